#pragma once

// Journey analytics: what a run does, told to the engine's default analytics provider and to the "GameGlobalStats"
// instance. All state is process-wide and every function runs on the game thread, except EndAnalyticsSession at
// termination (on the UI thread, with no run: see EndAnalyticsSession).
//
// The module reaches the run through IJourneyRun and the analytics plug-ins through IJourneyAnalyticsBackend, which
// the analytics module installs, so it depends on neither the game mode nor the plug-ins.

#include "Analytics/AnalyticsEventAttribute.h"
#include "Analytics/AnalyticsProvider.h"
#include "Core/Containers.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "GameMode/CompleteState.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SavedProfile.h"

#include <memory>

struct GameDB;
struct FSimRunState;
class FSimulation;
class AWGGameMode;

enum class EAnalyticsMode : int32
{
	Development = 0,
	QA = 1,
	Production = 2,
};

// What journey analytics reads of a run: the game mode's side of it.
class IJourneyRun
{
public:
	virtual ~IJourneyRun() = default;
	virtual bool HasSimulation() const = 0;
	// The calls below require a simulation.
	virtual const GameDB& GetGameDB() const = 0;
	virtual FSimRunState& GetRunState() = 0;
	virtual const FSavedProfile& GetSavedProfile() const = 0;
	virtual FCurrentRunStats GetCurrentRunStats() const = 0;
	virtual ECompleteState GetCompleteState() const = 0;
	virtual bool IsWeeklyChallenge() const = 0;
	// The run's current in-game date.
	virtual FDateTime GetDateTime() const = 0;
	virtual int32 GetScoreTotal() const = 0;
	virtual int32 GetXPBeforeRunComplete() const = 0;
};

// A run as the game mode holds it: the simulation's database and run state beside the game mode's own records.
// Over a live FSimulation (FromSimulation) or over a database and a run state of a test's own.
struct FJourneyRunRecord : IJourneyRun
{
	const GameDB* Db = nullptr;
	FSimRunState* Run = nullptr;
	FSavedProfile Profile;
	FCurrentRunStats Stats;
	ECompleteState CompleteState = ECompleteState::NotComplete;
	bool bWeeklyChallenge = false;
	int32 ScoreTotal = 0;
	int32 XPBeforeRunComplete = 0;

	static FJourneyRunRecord FromSimulation(FSimulation& Simulation);

	bool HasSimulation() const override { return Db != nullptr && Run != nullptr; }
	const GameDB& GetGameDB() const override { return *Db; }
	FSimRunState& GetRunState() override { return *Run; }
	const FSavedProfile& GetSavedProfile() const override { return Profile; }
	FCurrentRunStats GetCurrentRunStats() const override { return Stats; }
	ECompleteState GetCompleteState() const override { return CompleteState; }
	bool IsWeeklyChallenge() const override { return bWeeklyChallenge; }
	// The run state's date: 1 January of its year plus its seconds.
	FDateTime GetDateTime() const override;
	int32 GetScoreTotal() const override { return ScoreTotal; }
	int32 GetXPBeforeRunComplete() const override { return XPBeforeRunComplete; }
};

// The run behind a game mode: the game mode itself when it implements IJourneyRun, else null.
IJourneyRun* GetJourneyRunOfGameMode(AWGGameMode* GameMode);

// The posting settings of a mode; other configuration fields stay as they are.
struct FAnalyticsModeSettings
{
	bool bVerbose = false;
	int64 MaxCachedEvents = -1;
	int64 MaxPayloadSize = -1;
	int64 MaxCachedPayloads = -1;
	int64 PostInterval = -1;
};
FAnalyticsModeSettings GetAnalyticsModeSettings(EAnalyticsMode Mode);

// The "GameGlobalStats" data handler, as the analytics module exposes it.
class IGameStatsInstance
{
public:
	virtual ~IGameStatsInstance() = default;
	virtual bool StartSession() = 0;
	virtual void EndSession() = 0;
	virtual void RecordEvent(const FString& EventName, const TArray<FAnalyticsEventAttribute>& Attributes) = 0;
	virtual void FlushEvents() = 0;
	virtual FString GetSessionID() const = 0;
	virtual void SetUserID(const FString& UserId) = 0;
	virtual void SetClientId(const FString& ClientId) = 0;
	virtual void SetServerAddress(const FString& Addresses) = 0;
	virtual void ApplyModeSettings(const FAnalyticsModeSettings& Settings) = 0;
	virtual bool IsActive() const = 0;
	// Sets the active flag and applies the configuration.
	virtual void SetActive(bool bActive) = 0;
	// Sets the collection and posting flags and applies the configuration.
	virtual void SetConsent(bool bEnabled, bool bPosting) = 0;
};

// What journey analytics needs of the analytics plug-ins; installed by the analytics module.
class IJourneyAnalyticsBackend
{
public:
	virtual ~IJourneyAnalyticsBackend() = default;
	// The default provider's configuration takes the mode's settings.
	virtual void ApplyProviderModeSettings(const FAnalyticsModeSettings& Settings) = 0;
	// A new data handler "GameGlobalStats", initialised with its default configuration.
	virtual std::unique_ptr<IGameStatsInstance> CreateGameStatsInstance() = 0;
	// On the performance collector's handler: a flush first when asked, then the event.
	virtual void SendAutotestEvent(const FString& EventName, bool bFlushFirst) = 0;
	virtual bool IsPerformanceCollectorEnabled() = 0;
};

/** Installs the back-end (not owned; null removes it). A game-statistics instance made by the back-end it replaces is
 * dropped. Game thread. */
void SetJourneyAnalyticsBackend(IJourneyAnalyticsBackend* Backend);
IJourneyAnalyticsBackend* GetJourneyAnalyticsBackend();

// Modes and switches.
bool InitAnalytics();
void SetAnalyticsMode(int32 Mode);
void SetAnalyticsModeDevelopment();
void SetAnalyticsModeQA();
void SetAnalyticsModeProduction();
EAnalyticsMode GetAnalyticsMode();
FString GetAnalyticsEnvironmentName();
FString GetAnalyticsEnvironmentName(int32 Mode);
bool IsFullAnalyticsDataEnabled();
void SetFullAnalyticsData(bool bEnabled);

// Sessions and journeys. A null run, or one without a simulation, records nothing.
bool StartAnalyticsSession();
void ResumeAnalyticsSession(IJourneyRun* Run);
void BeginJourneyAnalytics(bool bResumed, IJourneyRun* Run);
void EndJourneyAnalytics(IJourneyRun* Run);
// Termination passes no run (the move to the background before it has ended the journey): then no run state is
// read, and only the providers' own sessions are ended.
void EndAnalyticsSession(IJourneyRun* Run);
bool IsJourneyTracked();
// The start of the play session the next session report covers.
FDateTime GetAnalyticsSessionStartTime();
bool IsAnalyticsSessionStarted();

void RecordJourneyEvent(const FString& EventName, IJourneyRun& Run, bool bWithDates, bool bFlush, bool bAlsoGameStats);
void BuildJourneyAttributes(TArray<FAnalyticsEventAttribute>& Out, IJourneyRun& Run, bool bFullData, bool bWithDates,
                            bool bForGameStats);
void FlushSessionStats(IJourneyRun& Run);
void BuildSessionStatsAttributes(TArray<FAnalyticsEventAttribute>& Out, IJourneyRun& Run);

void RecordAnalyticsError(const FString& Message);
void SendAutotestEvent(const FString& EventName, bool bFlushFirst);

// The providers.
std::shared_ptr<IAnalyticsProvider> GetDefaultAnalyticsProvider();
bool EnsureGameStatsProvider();
FString GetGameStatsProviderName();
FString GetGameStatsSessionId();
void SetGameStatsEnabled(bool bEnabled);
void SetGameStatsServerAddress(const FString& Addresses);
void SetGameStatsUserID(const FString& UserId);
void SetGameStatsClientId(const FString& ClientId);
void SetGameStatsUserConsent(bool bEnabled, bool bPosting);
void ReleaseGameStatsProvider();
IGameStatsInstance* GetGameStatsProvider();

FString AbandonReasonToString(int32 Reason);
FString TraitToString(int32 Trait);

// Back to program start (flags, mode, no GameGlobalStats instance, not yet checked); tests only.
void ResetJourneyAnalyticsForTesting();

class IGameInstanceAnalytics;
class ISimulationAnalytics;
// The game instance's and the simulation module's view of these functions, for the analytics module to install
// (SetGameInstanceAnalytics, SetSimulationAnalytics). A game mode reaches them through GetJourneyRunOfGameMode.
IGameInstanceAnalytics& GetJourneyGameInstanceAnalytics();
ISimulationAnalytics& GetJourneySimulationAnalytics();
