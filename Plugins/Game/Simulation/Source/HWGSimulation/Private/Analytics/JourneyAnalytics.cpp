// Journey analytics' process-wide state, the mode switch, sessions and the journey lifecycle.

#include "Analytics/JourneyAnalytics.h"

#include "Analytics/SimulationAnalytics.h"
#include "GameDB/GameDBEnums.h"
#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/WGGameMode.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"

#include <mutex>

namespace
{
	const char* const GameStatsInstanceName = "GameGlobalStats";

	// Every free function below and both adapter classes at the end work on this one instance, so
	// a change made through one entry point shows in all of them.
	struct FJourneyAnalyticsState
	{
		EAnalyticsMode AnalyticsMode = EAnalyticsMode::Production;
		bool bFullAnalyticsData = false;
		bool bAnalyticsSessionStarted = false;
		// Set when a journey start or resume is recorded and cleared when its end is handled,
		// except that EndAnalyticsSession puts it back for a run that can be resumed.
		bool bJourneyTracked = false;
		// Creation of the game-statistics instance is tried once; this stays true after a failed
		// try and after ReleaseGameStatsProvider.
		bool bGameStatsProviderChecked = false;
		std::unique_ptr<IGameStatsInstance> GameStatsProvider;
		// Start of the span the next session report covers. TrackJourney and FlushSessionStats
		// move it; StartAnalyticsSession does not.
		FDateTime SessionStartTime = FDateTime::UtcNow();
	};

	FJourneyAnalyticsState& State()
	{
		static FJourneyAnalyticsState Value;
		return Value;
	}

	// Held by the session report for its whole run and by the session end, the one call that may come from the UI
	// thread at termination, so the two never interleave.
	std::recursive_mutex& AnalyticsMutex()
	{
		// Recursive because locked functions call each other: EndAnalyticsSession reaches
		// FlushSessionStats, and ResumeAnalyticsSession calls StartAnalyticsSession. A plain mutex
		// would deadlock there.
		static std::recursive_mutex Mutex;
		return Mutex;
	}

	IJourneyAnalyticsBackend* GBackend = nullptr;

	bool IsUsable(IJourneyRun* Run)
	{
		return Run != nullptr && Run->HasSimulation();
	}

	// The end of a tracked journey: the session report, then the end event named by the complete state.
	void EndTrackedJourney(IJourneyRun* Run)
	{
		if (State().bJourneyTracked && IsUsable(Run))
		{
			const ECompleteState Complete = Run->GetCompleteState();
			FlushSessionStats(*Run);
			// An unfinished run gives journeyInterrupted, which goes to the default provider
			// alone. A finished one, for example FailureWinter, gives journeyFailed and is also
			// sent to the game-statistics instance.
			const char* Name = Complete == ECompleteState::NotComplete ? "journeyInterrupted"
			                   : Complete == ECompleteState::Success   ? "journeyCompleted"
			                                                           : "journeyFailed";
			RecordJourneyEvent(Name, *Run, true, true, Complete != ECompleteState::NotComplete);
		}
		// Cleared even when the run was unusable and nothing was sent, so a later call cannot end
		// the same journey again.
		State().bJourneyTracked = false;
	}

	void TrackJourney(const char* Name, IJourneyRun& Run, bool bWithDates)
	{
		RecordJourneyEvent(Name, Run, bWithDates, false, false);
		State().bJourneyTracked = true;
		State().SessionStartTime = FDateTime::UtcNow();
	}
} // namespace

FJourneyRunRecord FJourneyRunRecord::FromSimulation(FSimulation& Simulation)
{
	FJourneyRunRecord Record;
	Record.Db = Simulation.GetGameDB();
	// The record points into the simulation's own run state, so it must not outlive the
	// simulation.
	Record.Run = &Simulation.GetRunState();
	return Record;
}

IJourneyRun* GetJourneyRunOfGameMode(AWGGameMode* GameMode)
{
	// Gives null for a null game mode or one that is not an IJourneyRun; the session and journey
	// functions accept that and skip the journey part.
	return dynamic_cast<IJourneyRun*>(GameMode);
}

FAnalyticsModeSettings GetAnalyticsModeSettings(EAnalyticsMode Mode)
{
	FAnalyticsModeSettings Settings;
	// QA shares only the verbose flag with Development. Its cache, payload and interval values are
	// those of Production: -1, 10 and -1 instead of 1, 1 and 30.
	Settings.bVerbose = Mode == EAnalyticsMode::Development || Mode == EAnalyticsMode::QA;
	Settings.MaxCachedEvents = Mode == EAnalyticsMode::Development ? 1 : -1;
	Settings.MaxPayloadSize = 870400; // 850 KiB
	Settings.MaxCachedPayloads = Mode == EAnalyticsMode::Development ? 1 : 10;
	Settings.PostInterval = Mode == EAnalyticsMode::Development ? 30 : -1;
	return Settings;
}

void SetJourneyAnalyticsBackend(IJourneyAnalyticsBackend* Backend)
{
	// Setting the same back-end again keeps the existing game-statistics instance and its session.
	if (Backend != GBackend)
	{
		// The game-statistics instance is the outgoing back-end's (its module's code, its handler's timer): it goes
		// with it, and the next one makes its own when asked.
		std::lock_guard Lock(AnalyticsMutex());
		State().GameStatsProvider.reset();
		State().bGameStatsProviderChecked = false;
	}
	GBackend = Backend;
}

IJourneyAnalyticsBackend* GetJourneyAnalyticsBackend()
{
	return GBackend;
}

bool InitAnalytics()
{
	// The mode comes first so that the providers have their settings before their sessions start.
	SetAnalyticsMode(int32(UWGGameInstance::IsBneBundle() ? EAnalyticsMode::Development : EAnalyticsMode::Production));
	return StartAnalyticsSession();
}

void SetAnalyticsMode(int32 Mode)
{
	const bool bGold = UWGGameInstance::IsGold();
	// The number is not range-checked. Outside gold, a mode of 7 is stored as it is, and
	// GetAnalyticsEnvironmentName then answers NONE.
	const EAnalyticsMode Applied = bGold ? EAnalyticsMode::Production : EAnalyticsMode(Mode);
	State().AnalyticsMode = Applied;
	if (!bGold)
	{
		// A mode switch overwrites an earlier SetFullAnalyticsData: switching to QA after enabling
		// full data turns it off again. To combine the two, set the mode first.
		State().bFullAnalyticsData = Applied == EAnalyticsMode::Development;
	}
	// Out-of-range modes post as Production does.
	const FAnalyticsModeSettings Settings = GetAnalyticsModeSettings(Applied);
	if (FAnalytics::IsAvailable() && GBackend != nullptr)
	{
		GBackend->ApplyProviderModeSettings(Settings);
	}
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->ApplyModeSettings(Settings);
	}
}

void SetAnalyticsModeDevelopment()
{
	SetAnalyticsMode(int32(EAnalyticsMode::Development));
}

void SetAnalyticsModeQA()
{
	SetAnalyticsMode(int32(EAnalyticsMode::QA));
}

void SetAnalyticsModeProduction()
{
	SetAnalyticsMode(int32(EAnalyticsMode::Production));
}

EAnalyticsMode GetAnalyticsMode()
{
	return State().AnalyticsMode;
}

FString GetAnalyticsEnvironmentName(int32 Mode)
{
	switch (Mode)
	{
		case 0:
			return "Development";
		case 1:
			return "QA";
		case 2:
			return "Production";
		default:
			return "NONE";
	}
}

FString GetAnalyticsEnvironmentName()
{
	return GetAnalyticsEnvironmentName(int32(State().AnalyticsMode));
}

bool IsFullAnalyticsDataEnabled()
{
	return State().bFullAnalyticsData;
}

void SetFullAnalyticsData(bool bEnabled)
{
	// Ignored on gold, where SetAnalyticsMode leaves the flag alone as well, so it keeps its
	// initial false.
	if (!UWGGameInstance::IsGold())
	{
		State().bFullAnalyticsData = bEnabled;
	}
}

bool StartAnalyticsSession()
{
	std::lock_guard Lock(AnalyticsMutex());
	if (State().bAnalyticsSessionStarted)
	{
		return true;
	}
	if (FAnalytics::IsAvailable())
	{
		// Asks FAnalytics directly, because GetDefaultAnalyticsProvider returns null until
		// bAnalyticsSessionStarted is set further down.
		if (const std::shared_ptr<IAnalyticsProvider> Provider = FAnalytics::Get().GetDefaultConfiguredProvider())
		{
			Provider->StartSession({});
		}
	}
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->StartSession();
	}
	// Set even when no provider was found, so the session counts as started and the function
	// returns true either way.
	State().bAnalyticsSessionStarted = true;
	return true;
}

void ResumeAnalyticsSession(IJourneyRun* Run)
{
	std::lock_guard Lock(AnalyticsMutex());
	// Must come before TrackJourney: without a started session the default provider lookup gives
	// null and the resume event would be lost.
	StartAnalyticsSession();
	if (State().bJourneyTracked && IsUsable(Run))
	{
		TrackJourney("journeyResumed", *Run, true);
	}
}

void BeginJourneyAnalytics(bool bResumed, IJourneyRun* Run)
{
	if (!IsUsable(Run))
	{
		return;
	}
	std::lock_guard Lock(AnalyticsMutex());
	// A resumed journey reports its dates, a new one does not. Both restart the session clock.
	TrackJourney(bResumed ? "journeyResumed" : "journeyStarted", *Run, bResumed);
}

void EndJourneyAnalytics(IJourneyRun* Run)
{
	std::lock_guard Lock(AnalyticsMutex());
	EndTrackedJourney(Run);
}

void EndAnalyticsSession(IJourneyRun* Run)
{
	std::lock_guard Lock(AnalyticsMutex());
	if (!State().bAnalyticsSessionStarted)
	{
		return;
	}
	// Fetched while the session still counts as started, and kept for the EndSession call after
	// the journey has been closed.
	const std::shared_ptr<IAnalyticsProvider> Provider = GetDefaultAnalyticsProvider();
	const bool bGameStats = EnsureGameStatsProvider();
	if (Provider || bGameStats)
	{
		// The journey stays tracked when it ends here on the way to the background (and the run is still held at
		// the return), so that ResumeAnalyticsSession reports it again and its end is not lost.
		const bool bResumable = State().bJourneyTracked && IsUsable(Run);
		EndTrackedJourney(Run);
		State().bJourneyTracked = bResumable;
	}
	if (Provider)
	{
		Provider->EndSession();
	}
	if (bGameStats)
	{
		State().GameStatsProvider->EndSession();
	}
	// Cleared last, since the journey's closing events look the provider up again and would find
	// none once this is false.
	State().bAnalyticsSessionStarted = false;
}

bool IsJourneyTracked()
{
	return State().bJourneyTracked;
}

bool IsAnalyticsSessionStarted()
{
	return State().bAnalyticsSessionStarted;
}

FDateTime GetAnalyticsSessionStartTime()
{
	return State().SessionStartTime;
}

void RecordJourneyEvent(const FString& EventName, IJourneyRun& Run, bool bWithDates, bool bFlush, bool bAlsoGameStats)
{
	TArray<FAnalyticsEventAttribute> Attributes;
	BuildJourneyAttributes(Attributes, Run, State().bFullAnalyticsData, bWithDates, false);
	if (const std::shared_ptr<IAnalyticsProvider> Provider = GetDefaultAnalyticsProvider();
	    Provider && !EventName.IsEmpty())
	{
		Provider->RecordEvent(EventName, Attributes);
		if (bFlush)
		{
			Provider->FlushEvents();
		}
	}
	if (bAlsoGameStats && EnsureGameStatsProvider())
	{
		// The game-statistics instance gets a shorter attribute list, so the list is rebuilt from
		// empty instead of being reused.
		Attributes.clear();
		BuildJourneyAttributes(Attributes, Run, State().bFullAnalyticsData, bWithDates, true);
		State().GameStatsProvider->RecordEvent(EventName, Attributes);
		if (bFlush)
		{
			State().GameStatsProvider->FlushEvents();
		}
	}
}

void FlushSessionStats(IJourneyRun& Run)
{
	std::lock_guard Lock(AnalyticsMutex());
	static const FString EventName = "gameSessionStats";
	// Leaves the clock and the counters untouched, so nothing is marked as reported that was not.
	if (!Run.HasSimulation())
	{
		return;
	}
	TArray<FAnalyticsEventAttribute> Attributes;
	BuildSessionStatsAttributes(Attributes, Run);
	if (const std::shared_ptr<IAnalyticsProvider> Provider = GetDefaultAnalyticsProvider())
	{
		Provider->RecordEvent(EventName, Attributes);
	}
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->RecordEvent(EventName, Attributes);
	}
	// Clock and counters restart together, after the attributes were built from them, so the next
	// report covers only what happens from here on. This happens even if no provider took the
	// event.
	State().SessionStartTime = FDateTime::UtcNow();
	Run.GetRunState().Session.Reset();
}

void RecordAnalyticsError(const FString& Message)
{
	if (const std::shared_ptr<IAnalyticsProvider> Provider = GetDefaultAnalyticsProvider())
	{
		Provider->RecordError(Message);
	}
}

void SendAutotestEvent(const FString& EventName, bool bFlushFirst)
{
	if (GBackend != nullptr)
	{
		GBackend->SendAutotestEvent(EventName, bFlushFirst);
	}
}

std::shared_ptr<IAnalyticsProvider> GetDefaultAnalyticsProvider()
{
	// Callers get null both without the analytics module and outside a session, so events recorded
	// before StartAnalyticsSession or after EndAnalyticsSession do not reach the default provider.
	if (!FAnalytics::IsAvailable() || !State().bAnalyticsSessionStarted)
	{
		return nullptr;
	}
	return FAnalytics::Get().GetDefaultConfiguredProvider();
}

bool EnsureGameStatsProvider()
{
	FJourneyAnalyticsState& S = State();
	if (!S.bGameStatsProviderChecked)
	{
		// Marked before the conditions are tested, so a try without bundle facts or a back-end is
		// not repeated until a different back-end is set. Both should therefore be in place before
		// the first call, which may be an innocent-looking getter such as GetGameStatsSessionId.
		S.bGameStatsProviderChecked = true;
		IGameInstanceBundleFacts* Facts = GetGameInstanceBundleFacts();
		if (Facts != nullptr && Facts->GetPropertyAsBool(GameStatsInstanceName, false) && GBackend != nullptr)
		{
			S.GameStatsProvider = GBackend->CreateGameStatsInstance();
		}
	}
	return S.GameStatsProvider != nullptr;
}

IGameStatsInstance* GetGameStatsProvider()
{
	// Does not create the instance, unlike the functions that go through EnsureGameStatsProvider.
	// The pointer is borrowed and dangles after a release or a change of back-end.
	return State().GameStatsProvider.get();
}

FString GetGameStatsProviderName()
{
	return GameStatsInstanceName;
}

FString GetGameStatsSessionId()
{
	return EnsureGameStatsProvider() ? State().GameStatsProvider->GetSessionID() : FString("NONE");
}

void SetGameStatsEnabled(bool bEnabled)
{
	// SetActive is called only on a real change, so repeating the current value has no effect on
	// the instance.
	if (EnsureGameStatsProvider() && State().GameStatsProvider->IsActive() != bEnabled)
	{
		State().GameStatsProvider->SetActive(bEnabled);
	}
}

void SetGameStatsServerAddress(const FString& Addresses)
{
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->SetServerAddress(Addresses);
	}
}

void SetGameStatsUserID(const FString& UserId)
{
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->SetUserID(UserId);
	}
}

void SetGameStatsClientId(const FString& ClientId)
{
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->SetClientId(ClientId);
	}
}

void SetGameStatsUserConsent(bool bEnabled, bool bPosting)
{
	if (EnsureGameStatsProvider())
	{
		State().GameStatsProvider->SetConsent(bEnabled, bPosting);
	}
}

void ReleaseGameStatsProvider()
{
	std::lock_guard Lock(AnalyticsMutex());
	// The checked flag stays set, so later calls find no instance and do nothing instead of
	// creating a new one during shutdown.
	State().GameStatsProvider.reset();
}

// The save data and the game instance name these the same way: the game database's enum names.
FString AbandonReasonToString(int32 Reason)
{
	return EAbandonReasonsToString(Reason);
}

FString TraitToString(int32 Trait)
{
	return ETraitsToString(Trait);
}

void ResetJourneyAnalyticsForTesting()
{
	std::lock_guard Lock(AnalyticsMutex());
	State().GameStatsProvider.reset();
	// Puts mode, flags and session clock back to their defaults. GBackend lives outside this state
	// and is kept.
	State() = FJourneyAnalyticsState();
}

namespace
{
	class FJourneyGameInstanceAnalytics final : public IGameInstanceAnalytics
	{
	public:
		// The leading :: selects the free function; without it the method would call itself
		// without end. The same holds for the other forwards of equal name.
		void InitAnalytics() override { ::InitAnalytics(); }
		void EndAnalyticsSession(AWGGameMode* GameMode) override
		{
			::EndAnalyticsSession(GetJourneyRunOfGameMode(GameMode));
		}
		void ResumeAnalyticsSession(AWGGameMode* GameMode) override
		{
			::ResumeAnalyticsSession(GetJourneyRunOfGameMode(GameMode));
		}
		bool IsPerformanceCollectorEnabled() override
		{
			// Answered by the back-end itself, and false while none is set.
			return GBackend != nullptr && GBackend->IsPerformanceCollectorEnabled();
		}
		FString GetGameStatsSessionId() override { return ::GetGameStatsSessionId(); }
		FString GetAnalyticsEnvironmentName() override { return ::GetAnalyticsEnvironmentName(); }
		void SetAnalyticsModeDevelopment() override { ::SetAnalyticsModeDevelopment(); }
		void SetAnalyticsModeQA() override { ::SetAnalyticsModeQA(); }
		void SetAnalyticsModeProduction() override { ::SetAnalyticsModeProduction(); }
		bool IsFullAnalyticsDataEnabled() override { return ::IsFullAnalyticsDataEnabled(); }
		void SetFullAnalyticsData(bool bEnabled) override { ::SetFullAnalyticsData(bEnabled); }
		bool EnsureGameStatsProvider() override { return ::EnsureGameStatsProvider(); }
		void SetGameStatsUserID(const FString& UserId) override { ::SetGameStatsUserID(UserId); }
		void SetGameStatsClientId(const FString& ClientId) override { ::SetGameStatsClientId(ClientId); }
		void SetGameStatsUserConsent(bool bCollection, bool bPosting) override
		{
			::SetGameStatsUserConsent(bCollection, bPosting);
		}
	};

	// Holds no state of its own; the simulation reaches the shared analytics state through it.
	class FJourneySimulationAnalytics final : public ISimulationAnalytics
	{
	public:
		void RecordAnalyticsError(const FString& Text) override { ::RecordAnalyticsError(Text); }
		void ReleaseGameStatsProvider() override { ::ReleaseGameStatsProvider(); }
	};
} // namespace

IGameInstanceAnalytics& GetJourneyGameInstanceAnalytics()
{
	static FJourneyGameInstanceAnalytics Instance;
	return Instance;
}

ISimulationAnalytics& GetJourneySimulationAnalytics()
{
	static FJourneySimulationAnalytics Instance;
	return Instance;
}
