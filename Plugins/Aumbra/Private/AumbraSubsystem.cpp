/*
 * Connects one game instance to the process-wide sound engine. Init starts the engine and makes
 * the scene whose root emitter the later calls address; those calls queue work that a commit
 * releases, at once with Autocommit or later through Commit. Notifications come back the other
 * way: the engine's callback looks up a key in a table shared under a mutex, then posts a task
 * that broadcasts on the game thread. The key is entered at the first registration and leaves with
 * the destructor.
 */
#include "AumbraSubsystem.h"

#include "Core/GameThreadDelivery.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Modules/ModuleManager.h"
#include "api/AumbraEngine.h"
#include "api/EngineResultNames.h"

#include <map>
#include <mutex>

DEFINE_LOG_CATEGORY_STATIC(LogAumbraBridge, Log, All);

namespace
{
	// Puts a fixed text in place of a null name, since the result is printed with %s.
	const char* ResultText(uint32_t Code)
	{
		const char* Name = aumbra::GetEngineResultName(Code);
		return Name != nullptr ? Name : "(unnamed)";
	}

	// Notifications carry a key, not the subsystem: the engine's thread finds the subsystem's weak pointer under
	// the key, and a subsystem that has gone has taken its key away.
	struct FNotificationTargets
	{
		std::mutex Mutex;
		std::map<uintptr_t, TWeakObjectPtr<UAumbraSubsystem>> Targets;
		// Starts at 1 because a NotificationKey of 0 means that none was given. It only counts up,
		// so a late notification for a subsystem that has gone cannot reach a newer one.
		uintptr_t NextKey = 1;
	};

	FNotificationTargets& Targets()
	{
		// Allocated and never deleted, so a callback that comes while the process exits still
		// finds a live mutex and map.
		static FNotificationTargets* const Made = new FNotificationTargets();
		return *Made;
	}

	void AumbraNotificationCallback(const char* SetLabel, int32_t Type, const aumbra::NotificationContent* Event,
	                                void* UserData)
	{
		TWeakObjectPtr<UAumbraSubsystem> Target;
		{
			// The lock covers only the lookup and the copy of the weak pointer; it is released
			// before the texts are built and the task is posted.
			FNotificationTargets& All = Targets();
			std::lock_guard<std::mutex> Lock(All.Mutex);
			const auto Found = All.Targets.find(reinterpret_cast<uintptr_t>(UserData));
			if (Found == All.Targets.end())
			{
				return;
			}
			Target = Found->second;
		}
		// Both texts are UTF-8, as FString holds them.
		const FString Label(SetLabel ? SetLabel : "");
		// A missing event or text becomes an empty string. The task runs later, so it captures its
		// own copies rather than the engine's pointers.
		const FString Content(Event && Event->GetText() ? Event->GetText() : "");
		const EAumbraNotificationType Kind = static_cast<EAumbraNotificationType>(Type);
		AsyncTask(ENamedThreads::GameThread,
		          [Target, Label, Kind, Content]
		          {
			          // The weak pointer is resolved here, on the game thread, because the
			          // subsystem may have gone between posting and running.
			          if (UAumbraSubsystem* Subsystem = Target.Get())
			          {
				          Subsystem->BroadcastNotification(Label, Kind, Content);
			          }
		          });
	}

	bool IsSwitchedOff()
	{
		return FParse::Param(FCommandLine::Get(), "noaumbra");
	}
} // namespace

UAumbraSubsystem::~UAumbraSubsystem()
{
	if (NotificationKey != 0)
	{
		FNotificationTargets& All = Targets();
		std::lock_guard<std::mutex> Lock(All.Mutex);
		// Taken out under the lock, so a callback sees either the whole entry or none.
		All.Targets.erase(NotificationKey);
	}
}

void UAumbraSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	(void)Collection;
}

void UAumbraSubsystem::Deinitialize()
{
	aumbra::GetAumbraEngine().Shutdown();
}

void UAumbraSubsystem::Init(const FString& SetupBank, const TArray<FString>& AdditionalBanksToLoad)
{
	if (bInitialised || IsSwitchedOff())
	{
		return;
	}
	// Set before the engine starts, so a second Init returns at once even if this start fails.
	bInitialised = true;
	LogReceiver = std::make_shared<FSilentLogReceiver>();
	aumbra::AumbraCreationSettings Settings;
	const FString SetupPath = SetupBank.IsEmpty() ? FString("setup.aumbrabnk") : SetupBank;
	Settings.SetupBankPath = *SetupPath;
	Settings.SpeedOfSound = 343.3f;
	Settings.PreferredOutputBufferMilliseconds = 0.0f;
	Settings.UpdatePeriodMilliseconds = 16.0f;
	Settings.MixingRate = 44100;
	Settings.Log = LogReceiver;
	Settings.FileSystem = std::make_shared<FUnrealFileSystemAdapter>();
	aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
	// The engine's own messages go nowhere, so a start that fails is said here, or the game would go on mute
	// without a trace.
	if (const uint32_t Answer = Engine.Initialize(Settings); Answer != 0)
	{
		UE_LOG(LogAumbraBridge, Error, "the sound engine did not start over %s: 0x%08x %s", *SetupPath, Answer,
		       ResultText(Answer));
		return;
	}
	uint64_t SceneId = 0;
	// Fills RootEmitterId, which the action, variable and tag calls pass on; the scene's own id is
	// not kept.
	if (const uint32_t Answer = Engine.CreateScene(SceneId, RootEmitterId); Answer != 0)
	{
		UE_LOG(LogAumbraBridge, Error, "the sound engine made no scene: 0x%08x %s", Answer, ResultText(Answer));
		return;
	}
	for (const FString& Bank : AdditionalBanksToLoad)
	{
		uint32_t BankId = 0;
		// The answer is not looked at, so a bank that is refused does not keep the next ones from
		// being asked for.
		Engine.LoadBank(BankId, *Bank);
	}
	Engine.Commit();
}

// The engine call is made while the argument is evaluated, so Answer is already its result; 0
// means accepted, and a refused call commits nothing here.
void UAumbraSubsystem::CommitIf(uint32_t Answer, bool Autocommit)
{
	if (Answer == 0 && Autocommit)
	{
		aumbra::GetAumbraEngine().Commit();
	}
}

void UAumbraSubsystem::Commit()
{
	if (bInitialised)
	{
		aumbra::GetAumbraEngine().Commit();
	}
}

void UAumbraSubsystem::StartAction(const FString& ActiondGUID, bool Autocommit)
{
	if (bInitialised)
	{
		uint64_t InstanceId = 0;
		CommitIf(aumbra::GetAumbraEngine().StartAction(InstanceId, *ActiondGUID, RootEmitterId), Autocommit);
	}
}

void UAumbraSubsystem::SetVariable(const FString& VariableLabel, float Value, bool Autocommit)
{
	if (bInitialised)
	{
		CommitIf(aumbra::GetAumbraEngine().SetVariable(*VariableLabel, Value, RootEmitterId), Autocommit);
	}
}

void UAumbraSubsystem::AddTag(const FString& Tag, bool Autocommit)
{
	if (bInitialised)
	{
		CommitIf(aumbra::GetAumbraEngine().AddTag(*Tag, RootEmitterId), Autocommit);
	}
}

void UAumbraSubsystem::RemoveTag(const FString& Tag, bool Autocommit)
{
	if (bInitialised)
	{
		CommitIf(aumbra::GetAumbraEngine().RemoveTag(*Tag, RootEmitterId), Autocommit);
	}
}

void UAumbraSubsystem::RemoveAllTags(bool Autocommit)
{
	if (bInitialised)
	{
		CommitIf(aumbra::GetAumbraEngine().RemoveAllTags(RootEmitterId), Autocommit);
	}
}

// The flag follows what the engine accepted, so a Suspend before the engine runs does not swallow the first real one.
void UAumbraSubsystem::Suspend()
{
	// While the flag is set the engine is not asked again, so repeated calls add no further
	// suspensions. There is no Autocommit choice here: an accepted call is committed at once.
	if (!bSuspended && aumbra::GetAumbraEngine().Suspend() == 0)
	{
		bSuspended = true;
		aumbra::GetAumbraEngine().Commit();
	}
}

void UAumbraSubsystem::Resume()
{
	// A refused Resume leaves the flag set, so it can be tried again.
	if (bSuspended && aumbra::GetAumbraEngine().Resume() == 0)
	{
		bSuspended = false;
		aumbra::GetAumbraEngine().Commit();
	}
}

void UAumbraSubsystem::RegisterNotificationSet(const FString& NotificationSetLabel)
{
	if (!bInitialised)
	{
		return;
	}
	// One key serves all the sets this subsystem registers. It enters the table before the engine
	// is told of the set, so even an immediate notification finds its target.
	if (NotificationKey == 0)
	{
		FNotificationTargets& All = Targets();
		std::lock_guard<std::mutex> Lock(All.Mutex);
		NotificationKey = All.NextKey++;
		All.Targets[NotificationKey] = TWeakObjectPtr<UAumbraSubsystem>(this);
	}
	uint64_t RegistrationId = 0;
	aumbra::GetAumbraEngine().RegisterNotificationSet(RegistrationId, *NotificationSetLabel, &AumbraNotificationCallback,
	                                                  reinterpret_cast<void*>(NotificationKey));
}

void UAumbraSubsystem::UnRegisterNotificationSet(const FString& NotificationSetLabel)
{
	if (bInitialised)
	{
		// The key stays in the table, as other sets may still report under it.
		aumbra::GetAumbraEngine().UnregisterNotificationSet(*NotificationSetLabel, &AumbraNotificationCallback);
	}
}

void UAumbraSubsystem::BroadcastNotification(const FString& Label, EAumbraNotificationType Type, const FString& Content)
{
	if (OnNotificationReceived.IsBound())
	{
		OnNotificationReceived.Broadcast(Label, Type, Content);
	}
}

// The module's start-up makes every game instance create the subsystem; the engine starts only at Init.
class FAumbraModule : public IModuleInterface
{
public:
	void StartupModule() override { RegisterGameInstanceSubsystem<UAumbraSubsystem>(); }
	void ShutdownModule() override { UnregisterGameInstanceSubsystem<UAumbraSubsystem>(); }
};

IMPLEMENT_MODULE(FAumbraModule, Aumbra)
