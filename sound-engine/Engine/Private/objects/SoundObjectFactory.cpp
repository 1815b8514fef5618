/*
 * Turns sound-object ids into attached, initialized objects and answers questions about their
 * descriptions. CreateSoundObject fetches the description, ChooseSoundObjectClass picks a class
 * name from its type, inherited playlist setting or media, and the registry of makers builds the
 * object. Settings missing from a description are searched for along its chain of bases, nearest
 * first. The registry is shared between callers and guarded by one mutex, while descriptions come
 * from the global object database.
 */
#include "objects/SoundObjectFactory.h"

#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace aumbra
{
	namespace
	{
		// How a type's class is chosen.
		enum class ClassRule
		{
			Plain,
			// The alternative when the inherited playlist setting names the late variant.
			ByPlaylistMode,
			// The class for file media, the alternative for silence media.
			ByMediaType,
		};

		struct TypeRow
		{
			uint32_t Type;
			ClassRule Rule;
			const char* ClassName;
			// Null in rows with the Plain rule, which never read it; the other two rules need both
			// names.
			const char* Alternative;
		};

		// The sound-object types and the classes they make.
		constexpr TypeRow TypeTable[] = {
		    {Key::TypeLayerContainer, ClassRule::Plain, "LayerContainer", nullptr},
		    {Key::TypeBlendContainer, ClassRule::Plain, "BlendContainer", nullptr},
		    {Key::TypeSegmentContainer, ClassRule::Plain, "SegmentContainer", nullptr},
		    {Key::TypeTimelineContainer, ClassRule::Plain, "TimelineContainer", nullptr},
		    {Key::TypeRandomContainer, ClassRule::Plain, "RandomContainer", nullptr},
		    {Key::TypeSequenceContainer, ClassRule::Plain, "SequenceContainer", nullptr},
		    {Key::TypeSwitchContainer, ClassRule::Plain, "SwitchContainer", nullptr},
		    {Key::TypeMusicSwitch, ClassRule::Plain, "MusicSwitchContainer", nullptr},
		    {Key::TypePlaylistRandom, ClassRule::ByPlaylistMode, "PlaylistContainer", "PlaylistContainerVariant"},
		    {Key::TypePlaylistSequence, ClassRule::ByPlaylistMode, "PlaylistContainer", "PlaylistContainerVariant"},
		    {Key::TypeSwitchProxy, ClassRule::Plain, "SwitchProxyContainer", nullptr},
		    {Key::TypeMusicSegment, ClassRule::ByMediaType, "TempoMediaSound", "LoopedMediaSound"},
		    {Key::TypeSound, ClassRule::ByMediaType, "MediaSoundPlain", "LoopedMediaSound"},
		};

		// Guards the map returned by Classes(). Callers take it before calling Classes() and keep
		// it while they use the reference.
		std::mutex ClassMutex;
		std::map<std::string, SoundObjectMaker>& Classes()
		{
			// Filled on the first call, so no start-up order between source files matters.
			static std::map<std::string, SoundObjectMaker> Registered = BuiltInSoundObjectClasses();
			return Registered;
		}

		bool ReadName(const PropertyValue* Value, uint32_t& Out)
		{
			// The null test comes first, so results of FindKey and FindChild can be passed in
			// unchecked. A value that is not a name counts as absent.
			return Value && Value->IsName() && Value->GetUInt(Out);
		}

		// The text of a name id for messages: the name table's text, else the id in hex.
		std::string Describe(uint32_t Id)
		{
			const char* Text = GNameTable ? GNameTable.Get()->GetName(Id) : nullptr;
			if (Text)
			{
				return Text;
			}
			// The text needs ten characters and a terminator, so 16 bytes are enough: id 0x1f
			// becomes 0x0000001f.
			char Hex[16];
			std::snprintf(Hex, sizeof(Hex), "0x%08x", Id);
			return Hex;
		}
	} // namespace

	// Replaces any maker already held under the name, built-in ones included. An empty Maker
	// removes the name, after which CreateSoundObject returns null for descriptions that choose
	// it.
	void RegisterSoundObjectClass(const std::string& ClassName, SoundObjectMaker Maker)
	{
		std::lock_guard Lock(ClassMutex);
		if (Maker)
		{
			Classes()[ClassName] = std::move(Maker);
		}
		else
		{
			Classes().erase(ClassName);
		}
	}

	void ResetSoundObjectClasses()
	{
		std::lock_guard Lock(ClassMutex);
		// Drops added and replaced makers and brings back built-in ones that were removed.
		Classes() = BuiltInSoundObjectClasses();
	}

	bool IsSoundObjectClassRegistered(const std::string& ClassName)
	{
		std::lock_guard Lock(ClassMutex);
		return Classes().count(ClassName) != 0;
	}

	// Collects the bases from nearest to farthest, without the description itself. The walk ends
	// at a description with no parent name, at a base the database does not have, or at an id
	// already met. With A naming B, B naming C and C naming B, Bases holds B and C, CycleFrom is C
	// and CycleTo is B.
	BaseChain FollowBaseChain(const ObjectDescription& Description)
	{
		BaseChain Chain;
		const ObjectDatabase* Database = GObjectDatabase.Get();
		// Starting with the description's own id catches one that names itself as its base on the
		// first pass.
		std::vector<uint32_t> Seen{Description.GetIdValue()};
		const ObjectDescription* At = &Description;
		uint32_t BaseId = 0;
		while (Database && ReadName(At->FindKey(Key::Parent), BaseId))
		{
			if (std::find(Seen.begin(), Seen.end(), BaseId) != Seen.end())
			{
				Chain.bCycle = true;
				Chain.CycleFrom = Seen.back();
				Chain.CycleTo = BaseId;
				LogEngineError("FollowBaseChain", __LINE__, "the base descriptions of \"%s\" form a cycle: \"%s\" names \"%s\" again",
				               Describe(Description.GetIdValue()).c_str(), Describe(Chain.CycleFrom).c_str(),
				               Describe(BaseId).c_str());
				break;
			}
			ObjectDescriptionPtr Base = Database->GetSoundObjectDescription(BaseId);
			if (!Base)
			{
				break;
			}
			Seen.push_back(BaseId);
			// Bases keeps the description alive, because At still points to it after Base goes out
			// of scope at the end of this pass.
			Chain.Bases.push_back(Base);
			At = Base.get();
		}
		return Chain;
	}

	// Looks in the description first and then in its bases, and the first one holding the setting
	// wins. Out is left untouched when none has it, so a caller can load a default beforehand.
	Result FindInheritedSetting(const ObjectDescription& Description, PropertyValue& Out)
	{
		const auto Look = [&](const ObjectDescription& In)
		{
			const PropertyValue* Settings = In.FindKey(Key::Settings);
			const PropertyValue* Found = Settings ? Settings->FindChild(Key::PlaylistMode) : nullptr;
			if (Found)
			{
				Out.Assign(*Found);
			}
			return Found != nullptr;
		};
		if (Look(Description))
		{
			return 0;
		}
		// The temporary chain owns Bases, but Bases is a member of it, so the range-for keeps the
		// chain alive for the whole loop.
		for (const ObjectDescriptionPtr& Base : FollowBaseChain(Description).Bases)
		{
			if (Look(*Base))
			{
				return 0;
			}
		}
		return 0x80000006;
	}

	const ObjectDescription* FindSoundMedia(const ObjectDescription& Description)
	{
		const PropertyValue* Reference = Description.FindKey(Key::Source);
		uint32_t MediaId = 0;
		// MediaId is only set once the source entry is a map with a name as its id. All other
		// forms give null, the same answer as a missing database.
		if (!Reference || !Reference->IsMap() || !ReadName(Reference->FindChild(Key::Id), MediaId) || !GObjectDatabase)
		{
			return nullptr;
		}
		return GObjectDatabase.Get()->FindMediaDescription(MediaId);
	}

	Result GetSoundMediaType(const ObjectDescription& Description, uint32_t& OutType)
	{
		const ObjectDescription* Media = FindSoundMedia(Description);
		return Media && ReadName(Media->FindKey(Key::Type), OutType) ? 0 : 0x80000006;
	}

	// Leaves ClassName empty and sets WhyNot when no class fits. A cycle is reported in bCycle but
	// does not stop the choice, since the walk over the bases ends by itself.
	SoundObjectClassChoice ChooseSoundObjectClass(const ObjectDescription& Description)
	{
		SoundObjectClassChoice Choice;
		Choice.bCycle = FollowBaseChain(Description).bCycle;
		uint32_t Type = 0;
		ReadName(Description.FindKey(Key::Type), Type);
		const TypeRow* Row = nullptr;
		for (const TypeRow& Candidate : TypeTable)
		{
			if (Candidate.Type == Type)
			{
				// The scan runs to the end of the table, so the last row for a type would win if a
				// type were listed twice.
				Row = &Candidate;
			}
		}
		if (!Row)
		{
			Choice.WhyNot = "unknown type";
			return Choice;
		}
		switch (Row->Rule)
		{
		case ClassRule::Plain: Choice.ClassName = Row->ClassName; break;
		case ClassRule::ByPlaylistMode:
		{
			PropertyValue Mode;
			// This is the default for a chain without the setting, as FindInheritedSetting then
			// leaves Mode alone. Only EffectLate selects the alternative; all other values keep
			// the row's first class.
			Mode.MakeNameId(Key::EffectEarly);
			FindInheritedSetting(Description, Mode);
			uint32_t ModeId = 0;
			Choice.ClassName = ReadName(&Mode, ModeId) && ModeId == Key::EffectLate ? Row->Alternative : Row->ClassName;
			break;
		}
		case ClassRule::ByMediaType:
		{
			// A music segment with file media becomes a TempoMediaSound and with silence media a
			// LoopedMediaSound. Other media types give no class.
			uint32_t MediaType = 0;
			if (GetSoundMediaType(Description, MediaType) != 0)
			{
				Choice.WhyNot = "missing media";
			}
			else if (MediaType == Key::TypeFile)
			{
				Choice.ClassName = Row->ClassName;
			}
			else if (MediaType == Key::TypeSilence)
			{
				Choice.ClassName = Row->Alternative;
			}
			else
			{
				Choice.WhyNot = "media of another type";
			}
			break;
		}
		}
		return Choice;
	}

	// Returns null when the description is missing, no class fits, the class has no maker, the
	// maker yields nothing or Initialize fails.
	SoundObjectPtr CreateSoundObject(uint32_t SoundObjectId, const SoundObjectCreationContext& Context)
	{
		EnsureSoundObjectRandomSeeded();
		ObjectDescriptionPtr Description =
		    GObjectDatabase ? GObjectDatabase.Get()->GetSoundObjectDescription(SoundObjectId) : nullptr;
		if (!Description)
		{
			return nullptr;
		}
		const SoundObjectClassChoice Choice = ChooseSoundObjectClass(*Description);
		SoundObjectMaker Maker;
		{
			// The maker is copied under the lock and called after it is released. A maker may
			// therefore use the registry functions without locking the mutex twice, and removing
			// the class meanwhile does not destroy the copy being run.
			std::lock_guard Lock(ClassMutex);
			if (const auto Found = Classes().find(Choice.ClassName); !Choice.ClassName.empty() && Found != Classes().end())
			{
				Maker = Found->second;
			}
		}
		SoundObjectPtr Made = Maker ? Maker() : nullptr;
		if (!Made)
		{
			return nullptr;
		}
		// The object receives its own shared pointer and the context first, so Initialize runs on
		// one that is already attached.
		Made->AttachToTree(Made, Context);
		if (Made->Initialize(Description) != 0)
		{
			return nullptr;
		}
		return Made;
	}

	void AddRunningFlags(SoundObject& Object, uint8_t Flags)
	{
		Object.AddRunningFlags(Flags);
	}

	// The description's own bus comes before those of its bases. The result is 0 both for an
	// unknown id and when no bus is named.
	uint32_t FindOutputBusId(uint32_t SoundObjectId)
	{
		ObjectDescriptionPtr Description =
		    GObjectDatabase ? GObjectDatabase.Get()->GetSoundObjectDescription(SoundObjectId) : nullptr;
		if (!Description)
		{
			return 0;
		}
		const auto BusOf = [](const ObjectDescription& In, uint32_t& Out)
		{
			const PropertyValue* Settings = In.FindKey(Key::Settings);
			// A bus entry that is not a name is passed over and the search goes on to the next
			// base, unlike the playlist setting, where any value found ends the search.
			return Settings && ReadName(Settings->FindChild(Key::Bus), Out);
		};
		uint32_t Bus = 0;
		if (BusOf(*Description, Bus))
		{
			return Bus;
		}
		for (const ObjectDescriptionPtr& Base : FollowBaseChain(*Description).Bases)
		{
			if (BusOf(*Base, Bus))
			{
				return Bus;
			}
		}
		return 0;
	}
} // namespace aumbra
