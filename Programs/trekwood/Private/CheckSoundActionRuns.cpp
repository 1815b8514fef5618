// `trekwood check`: every action of the sound banks started once in an offline engine over the content's banks,
// with a second rendered; an action that is no action, or an entry without its target or its target's output
// bus, is a fault of the content.

#include "Check.h"

#include "BankKeys.h"
#include "Clock.h"
#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "api/AumbraEngine.h"
#include "control/Action.h"
#include "objects/SoundObjectFactory.h"
#include "platform/AudioSession.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// The engine may log from any thread, so the list is guarded by Mutex.
		// CheckSoundActionRuns takes the same lock when it reads the list after shutdown.
		class FRunLog : public aumbra::LogCallback
		{
		public:
			void Log(const char*, uint32_t, const char* Message) override
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				// The text is copied into a std::string, so the caller's buffer need not outlive
				// the call.
				Messages.push_back(Message);
			}
			std::mutex Mutex;
			std::vector<std::string> Messages;
		};

		// Accepts a null Map and then returns false, so a FindChild result can be passed in
		// untested. When the key is absent or its value is no name, Out is left as it was; callers
		// therefore set it to 0 first.
		bool NameOf(const aumbra::PropertyValue* Map, uint32_t Key, uint32_t& Out)
		{
			const aumbra::PropertyValue* Value = Map ? Map->FindChild(Key) : nullptr;
			return Value && Value->IsName() && Value->GetUInt(Out);
		}

		// What keeps an entry of the action from running, empty when nothing does.
		std::string EntryFault(const aumbra::PropertyValue& Entry, const aumbra::SoundScene& Scene)
		{
			uint32_t Kind = 0;
			NameOf(&Entry, aumbra::Key::EntryKind, Kind);
			const aumbra::PropertyValue* Settings = Entry.FindChild(aumbra::Key::Param);
			uint32_t Target = 0;
			switch (Kind)
			{
			case aumbra::Key::EntryPlay:
			case aumbra::Key::EntryTrackedPlay:
			case aumbra::Key::EntryStop:
				// Play, tracked play and stop entries pass the same three tests in order: the
				// target is named, the database describes it, and its output bus stands in the
				// scene. The first that fails gives the text.
				if (!NameOf(Settings, aumbra::Key::EntryTarget, Target))
				{
					return "no target";
				}
				if (!aumbra::GObjectDatabase.Get()->FindSoundObjectDescription(Target))
				{
					return "no target " + SoundNameOf(Target);
				}
				// The bus is looked up in the scene that will run the action, not in the database,
				// so a bus that is described but not present in that scene is still a fault.
				if (!Scene.FindBusRaw(aumbra::FindOutputBusId(Target)))
				{
					return "no output bus for " + SoundNameOf(Target);
				}
				return "";
			case aumbra::Key::EntryPauseBus:
			case aumbra::Key::EntryResumeBus:
				// The order matters: Target is only looked up once NameOf has read it. A missing
				// name and a bus the scene lacks give the same text.
				if (!NameOf(Settings, aumbra::Key::Bus, Target) || !Scene.FindBusRaw(Target))
				{
					return "no bus";
				}
				return "";
			// These kinds are accepted without a look at their settings, as they name no single
			// target that could be missing.
			case aumbra::Key::EntryStopAll:
			case aumbra::Key::EntrySetParameter:
				return "";
			default:
				return "unknown kind " + SoundNameOf(Kind);
			}
		}
	} // namespace

	// Faults of single actions are gathered and the run goes on, so one call reports them all.
	// Only a failed bank listing or engine start returns early; without a sound folder the check
	// passes.
	bool CheckSoundActionRuns(FCheckContext& Context, std::string& Error)
	{
		const std::string Folder = SoundBankFolder(Context);
		std::error_code Ec;
		if (!std::filesystem::is_directory(Folder, Ec))
		{
			std::printf("Sound action runs: none (no sound banks)\n");
			return true;
		}
		std::vector<std::string> Banks;
		if (!ListSoundBankFiles(Folder, Banks, Error))
		{
			return false;
		}
		// The host's callback fills this in through a reference when the engine makes its output
		// unit. It has to stay in scope as long as the render loop pulls from it.
		std::shared_ptr<aumbra::ManualPullUnit> Unit;
		aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
		Engine.SetHost(aumbra::MakeManualPullHost([&Unit](const std::shared_ptr<aumbra::ManualPullUnit>& Made) { Unit = Made; }));
		auto Log = std::make_shared<FRunLog>();
		aumbra::AumbraCreationSettings Settings;
		// ListSoundBankFiles puts the setup bank first and fails without it, so front() exists
		// here. Banks must not change while Settings holds this pointer.
		Settings.SetupBankPath = Banks.front().c_str();
		Settings.MixingRate = 44100;
		Settings.Log = Log;
		Settings.FileSystem = std::make_shared<aumbra::PosixFileSystem>(Folder);
		if (const aumbra::Result Started = Engine.Initialize(Settings); Started != 0)
		{
			Error = "sound action runs: the engine did not start: " + SoundResultText(Started);
			return false;
		}
		uint64_t Scene = 0;
		uint64_t Root = 0;
		Engine.CreateScene(Scene, Root);
		// Starts at 1 because bank 0, the setup bank, already went to Initialize.
		for (size_t Index = 1; Index < Banks.size(); ++Index)
		{
			uint32_t Id = 0;
			Engine.LoadBank(Id, Banks[Index].c_str());
		}
		Engine.Commit();
		Engine.Update();

		std::vector<std::string> Faults;
		size_t Started = 0;
		// begin() below may only be dereferenced when there is a scene. The fault is recorded
		// instead of returned, so that Shutdown still runs.
		if (Engine.GetScenes().empty())
		{
			Faults.push_back("no scene could be made");
		}
		else
		{
			const aumbra::SoundScenePtr& Made = Engine.GetScenes().begin()->second;
			const aumbra::EmitterPtr RootEmitter = Made->GetRootEmitter();
			for (const aumbra::DescriptionListEntry& Action :
			     aumbra::GObjectDatabase.Get()->CopyDescriptions(aumbra::DescriptionStoreId::Actions))
			{
				const std::string Name = "action " + SoundNameOf(Action.first);
				const aumbra::ActionPtr Runnable = aumbra::Action::Create(Action.second, aumbra::NewInstanceId());
				if (!Runnable)
				{
					Faults.push_back(Name + ": not an action (no action description of that type)");
					continue;
				}
				const aumbra::PropertyValue* Entries = Action.second->FindKey(aumbra::Key::ActionEntries);
				const aumbra::PropertyArray* Items = nullptr;
				// An action without an entry array is no fault here; it is posted like the others.
				if (Entries && Entries->GetArray(Items))
				{
					for (const aumbra::PropertyValuePtr& Item : *Items)
					{
						uint32_t EntryId = 0;
						const std::string Fault = Item && Item->IsMap() ? EntryFault(*Item, *Made) : "an entry that is no map";
						if (!Fault.empty())
						{
							// Item may be null here, which NameOf accepts; EntryId then stays 0
							// and the fault is reported under that id.
							NameOf(Item.get(), aumbra::Key::Id, EntryId);
							Faults.push_back(Name + ": entry " + SoundNameOf(EntryId) + ": " + Fault);
						}
					}
				}
				// Posted even if some of its entries had faults, so Started counts the actions
				// that could be created, not the faultless ones.
				RootEmitter->PostAction(Runnable);
				++Started;
			}
			// One second of every action at once, pulled as a device would.
			for (uint32_t Pulled = 0; Pulled < 44100; Pulled += aumbra::GetFramesPerUpdate())
			{
				// The clock is set to the block's first frame before Update and Pull: frame 22050
				// gives 500000000 ns. The cast must come before the multiplication, since the
				// product passes 32 bits from frame 5 on.
				aumbra::SetManualClockNanoseconds(int64_t(Pulled) * 1000000000 / 44100);
				Engine.Update();
				Unit->Pull(aumbra::GetFramesPerUpdate());
			}
		}
		// Shutdown comes before the log is read, so messages logged while stopping are included.
		// They become warnings and do not change the result.
		Engine.Shutdown();
		{
			std::lock_guard<std::mutex> Lock(Log->Mutex);
			for (const std::string& Message : Log->Messages)
			{
				Context.Warnings.push_back("sound engine: " + Message);
			}
		}
		if (!Faults.empty())
		{
			// One line each, as the check prints its faults.
			for (const std::string& Fault : Faults)
			{
				Error += "sound action runs: " + Fault + "\n";
			}
			return false;
		}
		std::printf("Sound action runs: %zu actions started and a second rendered\n", Started);
		return true;
	}
} // namespace Trekwood
