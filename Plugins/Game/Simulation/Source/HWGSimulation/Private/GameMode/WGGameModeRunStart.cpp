// The engine shell's side of the run start: the launch from the game instance, the developer's overrides from the
// settings object (consumed there), and the fatal end of a run that cannot start.

#include "AutoPlay/WGAutoPlay.h"
#include "GameMode/GameModeRunStart.h"
#include "GameMode/WGGameMode.h"

#include "GameFramework/GameplayStatics.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "UObject/Object.h"

DEFINE_LOG_CATEGORY_STATIC(LogWGGameModeStart, Log, All);

namespace
{
	// Copies the settings into a plain struct and clears nothing here. The Pending members are the
	// ones the start may use up, and GiveBackDebugOptions carries their remaining values back
	// afterwards.
	FRunDebugOptions TakeDebugOptions(USimulationDebugSettings& Settings)
	{
		FRunDebugOptions Debug;
		// The results are ignored on purpose: without the switch on the command line the member
		// keeps its default.
		FParse::Value(FCommandLine::Get(), "-Scenario=", Debug.CommandLineScenario);
		FParse::Value(FCommandLine::Get(), "-Location=", Debug.CommandLineLocation);
		Debug.DebugProfile = Settings.DebugProfile;
		Debug.DebugScenario = Settings.DebugScenario;
		Debug.DebugLaunchLocation = Settings.DebugLaunchLocation;
		Debug.DebugLaunchContract = Settings.DebugLaunchContract;
		Debug.bZenMode = Settings.bZenMode;
		Debug.bAllowEvents = Settings.bAllowEvents;
		Debug.bAllowTravelEvents = Settings.bAllowTravelEvents;
		Debug.bAllowDeaths = Settings.bAllowDeaths;
		Debug.bAutoPlay = Settings.bAutoPlay;
		Debug.bTriggerDebugQuestEvents = Settings.bTriggerDebugQuestEvents;
		Debug.bAlwaysTriggerEventsRunningFromEditor = Settings.bAlwaysTriggerEventsRunningFromEditor;
		Debug.RandomSeed = Settings.RandomSeed;
		Debug.PendingDebugEvents = Settings.LaunchDebugEvents;
		Debug.PendingDebugProfile = Settings.LaunchDebugProfileText;
		Debug.PendingDebugLocation = Settings.LaunchDebugLocation;
		Debug.PendingDebugSave = Settings.PendingReloadSave;
		for (const EAccessibilitySetting Setting : Settings.ForcedAccessibilitySettings)
		{
			Debug.ForcedAccessibilitySettings.insert(uint32(Setting));
		}
		Debug.ContentDir = FPaths::ProjectContentDir();
		Debug.RootDir = FPaths::RootDir();
		return Debug;
	}

	// What the start consumed is gone from the settings object too (the configuration files keep it).
	void GiveBackDebugOptions(const FRunDebugOptions& Debug, USimulationDebugSettings& Settings)
	{
		// Only these six values travel back. The others, such as bZenMode or RandomSeed, are read
		// by the start but stay as they are in the settings for the next one.
		Settings.DebugProfile = Debug.DebugProfile;
		Settings.DebugScenario = Debug.DebugScenario;
		Settings.LaunchDebugEvents = Debug.PendingDebugEvents;
		Settings.LaunchDebugProfileText = Debug.PendingDebugProfile;
		Settings.LaunchDebugLocation = Debug.PendingDebugLocation;
		Settings.PendingReloadSave = Debug.PendingDebugSave;
	}
}

void AWGGameMode::BeginPlay()
{
	// Looked up before the base class begins play, but judged after it, so the base BeginPlay runs
	// even when there will be no run.
	UWGGameInstance* Instance = FindWGGameInstance(this);
	AGameModeBase::BeginPlay();
	if (Instance == nullptr || !Instance->IsDatabaseLoaded())
	{
		UE_LOG(LogWGGameModeStart, Error, TEXT("No run: %s"),
		       Instance == nullptr ? TEXT("the game instance is not the game's") : TEXT("the database is not loaded"));
		// QuitGame only requests the exit, so the simulation is switched off first for frames that
		// may still follow.
		SetSimEnabled(false);
		UKismetSystemLibrary::QuitGame(this);
		return;
	}
	// In every build: a developer's play speed runs the whole level faster or slower.
	const float PlaySpeed = GetDefault<USimulationDebugSettings>()->PlaySpeed;
	// Zero and negative speeds are ignored, and 1 leaves the time dilation the level already has.
	if (PlaySpeed > 0.0f && PlaySpeed != 1.0f && GetWorld() != nullptr)
	{
		GetWorld()->GetWorldSettings()->SetTimeDilation(PlaySpeed);
	}
	FRunLaunch Launch;
	Launch.Contract = UWGGameInstance::GetLaunchContractSettings(this);
	bool bZen = false;
	Launch.Scenario = uint32(UWGGameInstance::GetLaunchScenario(this, bZen).GetIndex());
	Launch.bZenMode = bZen;
	// A contract names its own scenario, which replaces the one read above; the zen flag from that
	// read stays.
	if (Launch.IsContract())
	{
		Launch.Scenario = uint32(Launch.Contract.Scenario.GetIndex());
	}
	Launch.StartingWeeklyChallengeBonusMoney = UWGGameInstance::GetStartingWeeklyChallengeBonusMoney(this);
	Launch.WeeklyChallengeTime = Instance->GetWeeklyChallengeTime();

	FRunStartResult Result;
	if (UWGGameInstance::IsGold())
	{
		Result = StartLevelRun(*this, Instance->GameDB, Instance->EventDatabase, Launch);
	}
	else
	{
		// The class default object outlives the level, so anything left in it is seen again by the
		// next start. That is why the options are taken before the run and written back after it,
		// even when the start failed.
		USimulationDebugSettings* Settings = GetMutableDefault<USimulationDebugSettings>();
		FRunDebugOptions Debug = TakeDebugOptions(*Settings);
		Result = StartLevelRun(*this, Instance->GameDB, Instance->EventDatabase, Launch, &Debug);
		GiveBackDebugOptions(Debug, *Settings);
	}
	if (!Result.bStarted)
	{
		// Copied into a std::string because a view need not end in a null character, which c_str()
		// guarantees.
		RaiseFatalError(std::string(Result.Error.View()).c_str());
		return;
	}
	// The developer's auto-play: the actor plays the run from the level's first frame.
	if (Result.bAutoPlay)
	{
		AWGAutoPlay::SetAutoPlayEnabled(true, this);
	}
	// Start-up step 14: the weather stat is a developer's tool, absent from distribution builds.
	if (!UWGGameInstance::IsGold())
	{
		RegisterWeatherDebugStat();
	}
}

// Runs for every end reason, including after a BeginPlay that returned early and in Gold builds,
// where no weather stat was registered. The journey analytics end while the base class has not yet
// ended play.
void AWGGameMode::EndPlay(EEndPlayReason::Type Reason)
{
	EndJourneyAnalytics(this);
	UnregisterWeatherDebugStat();
	AGameModeBase::EndPlay(Reason);
}

bool AWGGameMode::IsAutoPlayEnabled() const
{
	return AWGAutoPlay::IsAutoPlayEnabled(this);
}

// Without the game's own instance the answer is false, so classes stay locked.
bool AWGGameMode::GetAllCharacterClassesUnlocked() const
{
	const UWGGameInstance* Instance = FindWGGameInstance(this);
	return Instance != nullptr && Instance->GetAllCharacterClassesUnlocked();
}
