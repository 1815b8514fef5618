// `trekwood check`: the containers of the loaded banks, item by item, as the engine reads them: children that do
// not exist or cannot be made, blend items without an id, segments whose exit cue is not after their entry
// cue (they would play one pass only), and playlists whose mode is outside the table or whose settings make no
// selector.

#include "Check.h"

#include "BankKeys.h"
#include "Globals.h"
#include "ObjectDatabase.h"
#include "control/PlaylistSelector.h"
#include "objects/MusicSwitchContainer.h"
#include "objects/PlaylistContainer.h"
#include "objects/SegmentContainer.h"
#include "objects/SoundObjectFactory.h"

#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// Where each container class lists its children.
		struct FContainerRow
		{
			const char* ClassName;
			const char* What;
			uint32_t ListKey;
		};

		constexpr FContainerRow ContainerRows[] = {
		    {"LayerContainer", "layer", aumbra::Key::Tracks},
		    {"BlendContainer", "blend", aumbra::Key::Segments},
		    {"TimelineContainer", "timeline", aumbra::Key::Segments},
		    {"SegmentContainer", "segment", aumbra::Key::Tracks},
		    {"RandomContainer", "random container", aumbra::Key::Children},
		    {"SequenceContainer", "sequence container", aumbra::Key::Children},
		    {"SwitchContainer", "switch container", aumbra::Key::Children},
		    {"PlaylistContainer", "playlist", aumbra::Key::Children},
		    {"PlaylistContainerVariant", "playlist", aumbra::Key::Children},
		    {"MusicSwitchContainer", "music switch container", aumbra::Key::Children},
		};

		// A playlist whose join mode is outside the table admits no item, and one without a selector plays nothing.
		void CheckPlaylist(uint32_t Id, const aumbra::ObjectDescription& Description, std::vector<std::string>& Faults)
		{
			const std::string Name = "playlist " + SoundNameOf(Id);
			const auto Made = std::dynamic_pointer_cast<aumbra::PlaylistContainer>(aumbra::CreateSoundObject(Id, {}));
			if (Made && !aumbra::PlaylistContainer::IsKnownJoinMode(Made->GetJoinMode()))
			{
				Faults.push_back(Name + ": mode " + SoundHex(Made->GetJoinMode()) + " is not a playlist mode, so it plays nothing");
			}
			const aumbra::PropertyValue* Type = Description.FindKey(aumbra::Key::Type);
			uint32_t TypeId = 0;
			const aumbra::PropertyValue* Settings = Description.FindKey(aumbra::Key::Settings);
			if (!Type || !Type->GetUInt(TypeId) || !aumbra::CreatePlaylistSelector(TypeId, Settings && Settings->IsMap() ? Settings : nullptr))
			{
				Faults.push_back(Name + ": its settings make no selector, so it plays nothing");
			}
		}

		void CheckItems(uint32_t Id, const FContainerRow& Row, const aumbra::ObjectDescription& Description,
		                std::vector<std::string>& Faults)
		{
			const aumbra::PropertyValue* Settings = Description.FindKey(aumbra::Key::Settings);
			const aumbra::PropertyValue* List = Settings ? Settings->FindChild(Row.ListKey) : nullptr;
			const aumbra::PropertyArray* Items = nullptr;
			if (!List || !List->GetArray(Items))
			{
				return;
			}
			const std::string Name = std::string(Row.What) + " " + SoundNameOf(Id);
			for (size_t Index = 0; Index < Items->size(); ++Index)
			{
				const aumbra::PropertyValue* Item = (*Items)[Index].get();
				const aumbra::PropertyValue* ChildId = Item ? Item->FindChild(aumbra::Key::Id) : nullptr;
				uint32_t Child = 0;
				if (!ChildId || !ChildId->IsName() || !ChildId->GetUInt(Child))
				{
					Faults.push_back(Name + ": item " + std::to_string(Index + 1) + " has no id");
					continue;
				}
				if (!aumbra::GObjectDatabase.Get()->GetSoundObjectDescription(Child))
				{
					Faults.push_back(Name + ": child " + SoundNameOf(Child) + " does not exist");
				}
				else if (!aumbra::CreateSoundObject(Child, {}))
				{
					Faults.push_back(Name + ": child " + SoundNameOf(Child) + " cannot be made");
				}
			}
		}

		void CheckCueInterval(uint32_t Id, std::vector<std::string>& Faults)
		{
			const auto Made = std::dynamic_pointer_cast<aumbra::SegmentContainer>(aumbra::CreateSoundObject(Id, {}));
			int64_t Entry = 0;
			int64_t Exit = 0;
			if (Made && (Made->GetEntryCue(44100, Entry) != 0 || Made->GetExitCue(44100, Exit) != 0 || Exit <= Entry))
			{
				Faults.push_back("segment " + SoundNameOf(Id) + ": no exit cue after its entry cue, so it plays one pass");
			}
		}

		// A music switch container without rules or entries never changes its child, or never plays one.
		void CheckMusicSwitch(uint32_t Id, std::vector<std::string>& Faults)
		{
			const auto Made = std::dynamic_pointer_cast<aumbra::MusicSwitchContainer>(aumbra::CreateSoundObject(Id, {}));
			const std::string Name = "music switch container " + SoundNameOf(Id);
			if (!Made)
			{
				Faults.push_back(Name + ": cannot be made (no switch list)");
				return;
			}
			if (Made->GetRules().empty())
			{
				Faults.push_back(Name + ": no transition rules");
			}
			if (Made->GetEntries().empty())
			{
				Faults.push_back(Name + ": no switch entries");
			}
		}
	} // namespace

	void CheckSoundContainers(std::vector<std::string>& Faults)
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		for (const auto& [Id, Description] : Database->CopyDescriptions(aumbra::DescriptionStoreId::SoundObjects))
		{
			const std::string ClassName = aumbra::ChooseSoundObjectClass(*Description).ClassName;
			for (const FContainerRow& Row : ContainerRows)
			{
				if (ClassName != Row.ClassName)
				{
					continue;
				}
				CheckItems(Id, Row, *Description, Faults);
				if (Row.ListKey == aumbra::Key::Tracks && ClassName == "SegmentContainer")
				{
					CheckCueInterval(Id, Faults);
				}
				if (ClassName.starts_with("Playlist"))
				{
					CheckPlaylist(Id, *Description, Faults);
				}
				else if (ClassName == "MusicSwitchContainer")
				{
					CheckMusicSwitch(Id, Faults);
				}
			}
		}
	}
} // namespace Trekwood
