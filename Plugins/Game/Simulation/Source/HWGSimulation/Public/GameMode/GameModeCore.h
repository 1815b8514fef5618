#pragma once

// The game mode's engine-free core: it owns the run's simulation, steps it at a fixed 1/30 s, turns the content's
// calls into commands (deferring those made while the simulation is busy), turns the simulation's events into the
// content's events and the game mode's own records, waits while the content plays something out, and saves. The
// content is reached only through the event virtuals of FWGGameModeEvents; the engine shell (AWGGameMode), the tests
// and the headless runner are its hosts.

#include "Analytics/JourneyAnalytics.h"
#include "Core/Containers.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "GameMode/CompleteState.h"
#include "GameMode/EventActorClasses.h"
#include "GameMode/GameModeContentTypes.h"
#include "GameMode/GameModeEvents.h"
#include "GameMode/GameModeGuidebook.h"
#include "GameMode/GameModeQueries.h"
#include "GameMode/GameModeRecords.h"
#include "GameMode/GameModeRunStart.h"
#include "GameMode/GameModeScore.h"
#include "GameMode/GameModeTypes.h"
#include "GameMode/PlatformRandom.h"
#include "Minigames/MinigameServices.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/ScenarioStatsInterface.h"
#include "Simulation/SimCommand.h"
#include "Simulation/SimEvent.h"
#include "Simulation/SimRiver.h"

#include <memory>
#include <vector>

struct FEventInstance;
struct FSimRunState;
class UObject;

/** The speech bubble the content shows next. */
struct FSpeechBubbleData
{
	FDisplayText DisplayText;
	ESpeechBubbleActorType Type{};
	ESpeechBubbleStyles Style{};
	float Duration = 0.0f;
	FString Channel;
	bool bQueue = false;
	bool bAnimateTalk = false;
	bool bCharacterFacing = false;
};

/** What a river-crossing attempt changed while it was recorded. */
struct FRiverCrossingRecord
{
	uint32 CrossingStart = 0; // second of the year
	FSimChangeRecord Changes;
};

class FWGGameModeCore : public FWGGameModeQueries,
                        public FWGGameModeEvents,
                        public IWGMinigameGameMode,
                        public IJourneyRun,
                        public IWGScenarioStatsInterface
{
public:
	/** The game's source of chance, which seeds CharacterRandom now; entropy in the game, a seed in tests. */
	explicit FWGGameModeCore(FPlatformRandom InPlatformRandom = FPlatformRandom::FromEntropy());
	~FWGGameModeCore() override;

	/**
	 * Starts the run set up in Sim (the run start sets it up, or a test with FSimSetup), then attaches it. False,
	 * with nothing kept, when the run does not start.
	 */
	bool StartSimulation(std::unique_ptr<FSimulation> Sim);
	/**
	 * Makes Sim, already started, the run's simulation: the dispatcher becomes its event sink and the character
	 * generator is seeded from the run (run seed + 1234).
	 */
	void AttachSimulation(std::unique_ptr<FSimulation> Sim);

	// The loop (called by the engine's tick with its dilated delta).
	void Tick(float DeltaSeconds);

	// The content's calls of the loop and the save timers.
	void SetSimEnabled(bool Enabled) { bSimEnabled = Enabled; }
	bool IsSimEnabled() const { return bSimEnabled; }
	bool IsEventPaused() const { return bEventPaused; }
	void SetEventContinue();
	void EndEvent();
	void SetLoadGameString(const FString& LoadData) { LoadGameString = LoadData; }
	void RequestAchievementSave() { RequestLoadGameString(); }
	FName GetCameraName() const { return CameraName; }
	int32 GetXPBeforeRunComplete() const override { return XPAtRunStart; }
	int32 GetXP() const { return int32(SavedProfile.XP); }
	int32 GetTimePlayed() const { return int32(SavedProfile.TimePlayed); }
	int32 GetSimRandomSeed() const;
	FCurrentRunStats GetCurrentRunStats() const override { return Visuals.CurrentRunStats; }
	EGameState GetGameState() const;
	EBreakDown GetBreakDownState() const;
	EEventVisualState GetEventVisualState() const { return EventVisualState; }
	float GetSimTravelScale() const;
	ECompleteState GetCompleteState() const override;

	// Saves.
	void AutosaveRun();
	void SaveAchievementProgress();

	// Commands. A command made while the simulation is inside one of its calls waits in a queue and runs, debug
	// commands first, as soon as that call returns.
	void QueueSimCommand(const FSimCommand& Command) override;
	void QueueSimDebugCommand(const FSimDebugCommand& Command);
	void FlushDeferredSimCommands();

#define P(Type, Name) , TGameModeEventArg<Type> Name
#define GM_COMMAND_CALL(Call, Params, Kind, Type, Words) void Call(GM_EVENT_REST(0 Params));
#include "GameMode/GameModeCommandCalls.inc"
#undef GM_COMMAND_CALL
#undef P
	// Cheats: the switches the debug menus read and set (the command-only cheats are rows of the table above).
	/** Through the debug queue, so a call made while the simulation is busy is not lost. */
	void CheatSetQuestDebugEventEnable(bool bEnabled);
	bool CheatGetQuestDebugEventEnable() const;
	bool CheatGetAlternativeTriggering() const;
	/** The four trigger groups with a disable switch; empty without a simulation. */
	TMap<FString, bool> CheatGetDisabledEventTriggers() const;
	void QueueEvent(FGeneratedEventScript_ID Event);
	void QueueEventFromString(const FString& Event);
	bool GetEventsAllowed() const;
	bool GetTravelEventsAllowed() const;
	bool GetDeathsAllowed() const;
	bool GetBreakdownsAllowed() const;
	bool GetWagonDamageAllowed() const;
	EHuntingType GetOverrideHunting() const;

	// The dispatcher: the simulation's event sink, its first stage, and what the content reads of its records.
	void DispatchSimEvents(const FSimEvent& Event);
	void DispatchLiveContentEvents(const FSimEvent& Event);

	/**
	 * The minigames raise the content's event through the game mode: the same signature in both bases, so that this
	 * default and the content's override each answer both.
	 */
	void ContractBountyConditionReached(TGameModeEventArg<FUnlockableContract_ID> UnlockableContractID,
	                                    TGameModeEventArg<FContractBountyConditionSet_ID> ContractBountyConditionSetID,
	                                    TGameModeEventArg<FContractBountyCondition_ID> ContractBountyConditionID) override
	{
		FWGGameModeEvents::ContractBountyConditionReached(UnlockableContractID, ContractBountyConditionSetID,
		                                                  ContractBountyConditionID);
	}

	// Native accessors.
	bool HasSimulation() const override { return Simulation != nullptr; }
	FSimulation& GetSimulation() const { return *Simulation; }
	const FSimRunState& GetRunState() const override;
	FSimRunState& GetRunState() override;
	const GameDB& GetGameDB() const override;
	FSavedProfile& GetSavedProfile() { return SavedProfile; }
	const FSavedProfile& GetSavedProfile() const override { return SavedProfile; }
	// What journey analytics reads of the run.
	bool IsWeeklyChallenge() const override;
	FDateTime GetDateTime() const override;
	int32 GetScoreTotal() const override { return GetRunScoreTotal(); }
	bool HasEventActor() const { return EventActor != nullptr; }
	/** The classes SpawnEventActor makes the running event's actor from, by the event data's script names. */
	FEventActorClasses& GetEventActorClasses() { return EventActorClasses; }

	// Run start.
	/** Asks the content for the scores of the leaderboard of the run scenario's type (GetLeaderboardScores). */
	void RequestStartLeaderboardScores();
	/** Appends each guidebook achievement to its page's list and each page to its chapter's, in row order. */
	void BuildGuidebookIndex();
	/** A weekly-challenge run of a new week zeroes the profile's weekly statistics and remembers the week. */
	void ResetWeeklyChallengeStats();
	/** The profile's record of a scenario's type, of a scenario type, of a contract; found, or added as zero. */
	static FScenarioStats& FindOrAddScenarioStats(FSavedProfile& Profile, const GameDB& Db, uint32 Scenario);
	static FScenarioStats& FindOrAddScenarioTypeStats(FSavedProfile& Profile, const GameDB& Db, uint32 ScenarioType);
	static FPlayerScoreInfo& FindOrAddContractStats(FSavedProfile& Profile, const GameDB& Db, uint32 Contract);
	// Party creation: random characters with their names, adding one, an empty slot, a trait draw on a budget.
	TArray<FCharacterData> GetRandomCharacters(int32 Count);
	void AddCharacter(const FCharacterData& Character);
	FCharacterData GenerateNotPresentCharacter() const;
	TArray<ETraits> GenerateRandomTraitsAccordingToPointsSum(int32 PointRestSum, int32 TraitsNum) const;
	// Other players' gravestones: a few scores of the leaderboard, then their shared documents.
	void OnGetLeaderboardScores(const FString& CurrentUserID, const FString& ID, const TArray<FString>& UserIDs,
	                            const TArray<FString>& Usernames, const TArray<int64>& Scores,
	                            const TArray<int64>& Ranks, const TArray<int64>& CustomDatas);
	void OnPublicDataLoaded(const FString& CurrentUserID, const TArray<FString>& IDs, const TArray<FString>& Datas);
	TMap<FString, FLeaderboardGravestone> LeaderboardGravestones;
	FGuidebookGroups AchievementsByPage; // the guidebook calls read these (GameModeGuidebook.cpp)
	FGuidebookGroups PagesByChapter;
	friend FRunStartResult StartLevelRun(FWGGameModeCore& GameMode, const GameDB& Db, const FEventDatabase& Events,
	                                     const FRunLaunch& Launch, FRunDebugOptions* Debug);

	// The members the content and the other records read.
	bool bSaveRequested = false;
	bool bSimEnabled = true;
	bool bEventPaused = false;
	float StepAccumulator = 0.0f;
	float EventModelTravelProgress = -1.0f;
	float PlaySecondFraction = 0.0f;
	FSavedProfile SavedProfile;
	EEventVisualState EventVisualState = EEventVisualState::Unknown;
	std::vector<FSimCommand> DeferredCommands;
	std::vector<FSimDebugCommand> DeferredDebugCommands;
	FName CameraName;
	FName StateCameraName;
	bool bLastLossWasDeath = false;
	int32 LastCharacterToDie = 0;
	int32 XPAtRunStart = 0;
	FString LoadGameString;
	FString ExtraSaveSections;
	bool bSaveTextUnread = false; // the level's save text did not read: nothing is saved over it
	float AchievementSaveHoldOff = 0.0f;
	float AchievementSaveDelay = 0.0f;
	TArray<FName> ScenarioVariableNames;
	TSet<FName> ChangedScenarioVariables;
	FSpeechBubbleData SpeechBubbleData;
	ERiverTravelType RiverTravelType{};
	uint32 RaftRow = 0;
	bool bRiverCrossingActive = false;
	FRiverCrossingRecord RiverCrossingChanges;
	TMap<uint32, TMap<uint32, FText>> RouteChallengeTexts;
	FPlatformRandom PlatformRandom;

	// Content queries and event menus: what the party sheet, wagon grid, location menu, maps, river screen and event
	// pages read of the run, and the calls that answer events. A bad index or row gives the default; the run changes
	// only through the command queue, except the two profile and limit setters and SetWeather, which act at once.
	// Run, party and calendar.
	float GoldFeverProgress() const;
	int32 GetMoneyAmount() const;
	bool HasPendingEvents() const;
	int32 GetOxenCount() const;
	int32 GetOxenExhaustedCount() const;
	float GetSimTravelSpeedMPH() const;
	FLocation_ID GetLocation() const;
	FScenario_ID GetScenario() const;
	bool IsPredefinedScenario() const;
	FContract_ID GetContract() const;
	FUnlockableContract_ID GetUnlockableContract() const;
	FRoute_ID GetRoute() const;
	float GetRouteProgress() const;
	int32 GetDaysStarving() const;
	void GetDaysUntilWinter(int32& Days, float& EffectIntensity, bool& bWinterEnabled) const;
	int32 GetScenarioCharactersUserLimit() const;
	void SetScenarioCharactersUserLimit(int32 CharactersUserLimit);
	void SetBountyConditionFailedDuringGameplay(FUnlockableContract_ID UnlockableContractID,
	                                            FContractBountyConditionSet_ID FailedConditionSetID,
	                                            FContractBountyCondition_ID FailedConditionID);
	bool WasCharacterRestedOnCurrentLocation(int32 CharacterIndex) const;
	TArray<FClassItem_ID> FindClassItemsForCharacterClass(FCharacterClass_ID CharacterClass) const;
	// Character stats and status effects.
	bool GetCharacterStatReveal(int32 Index, EStats Stat) const;
	int32 GetCharacterStat(int32 Index, EStats Stat, bool bStatusModified) const;
	int32 GetCharacterStatMin(int32 Index, EStats Stat, bool bStatusModified) const;
	int32 GetCharacterStatMax(int32 Index, EStats Stat, bool bStatusModified) const;
	bool GetHasCharacterStatusEffect(int32 Index, FStatusEffect_ID Effect) const;
	TArray<FStatusEffect_ID> GetCharacterStatusEffects(int32 Index) const;
	void GetCharacterStatusEffectDuration(int32 Index, FStatusEffect_ID Effect, float& DaysRemaining,
	                                      bool& bIsPersistent) const;
	void GetCharacterStatusEffectDaysPassed(int32 Index, FStatusEffect_ID Effect, float& DaysPassed,
	                                        bool& bIsPersistent) const;
	// Pace and rations.
	void GetPace(FPace_ID& CurrentPace, FPace_ID& NextPace) const;
	FPace_ID GetPaceFromType(EPaceTypes Type) const;
	void SetPace(EPaceTypes Type);
	void GetTimeToNextLocation(FPace_ID PaceID, int32& EstimatedDays) const;
	FRation_ID GetRations() const;
	FRation_ID GetRationsFromType(ERationTypes Ration) const;
	void SetRations(ERationTypes Ration);
	// Items and traits.
	void GetItemUseOptions(FItem_ID Item, bool& bIsUsable, bool& bIsUsableNow, bool& bEventIsBlocking,
	                       bool& bIsPrioritize, FItemUse_ID& ItemUse) const;
	bool GetCanCharacterUseItem(FItem_ID Item, int32 CharacterIndex, bool& bEventIsBlocking) const;
	void UseItemID(FItem_ID Item, int32 CharacterIndex);
	void GetItemForLuckyTrait(FItem_ID& Item, int32& Amount, bool& Success);
	void GetNumOfMessyNeatTransformations(int32 /*NumOfMessyNeatTransformations*/) const {}
	void GetTraitExclusions(ETraits Trait, TArray<FTraitExclusion>& Result) const;
	void GetStatsModifiersForTrait(ETraits Trait, TArray<FTraitStatModifier>& Result) const;
	void GetEvolutionaryTraitConfig(ETraits TraitToEvolve, TArray<FTraitEvolutionConfig>& Result) const;
	void GetAdditionalTraitApplyingConfig(ETraits Trait, FAdditionalTraitApplyingConfig& Result, bool& Success) const;
	void GetAnimalRelatedTraitConfig(ETraits Trait, FAnimalRelatedTraitConfig& Result, bool& Success) const;
	void GetStatusEffectTraitConfigs(FStatusEffect_ID StatusEffect, TArray<FStatusEffectsTraitConfig>& Result) const;
	void SetTrait(int32 CharacterIndex, ETraits NewTrait);
	void ChangeTrait(int32 CharacterIndex, ETraits OldTrait, ETraits NewTrait);
	void ApplyTraitModifierOnStat(int32 CharacterIndex, EStats Stat, float Value);
	// Wagon.
	// The party sheet reads its members through the statistics interface, so that a content override answers first.
	int32 GetCharacterCount() const { return GetCharacterCountThisRun_Implementation(); }
	FCharacterData GetCharacterData(int32 Index) const { return GetCharacterDataThisRun_Implementation(Index); }
	FWagon_ID GetWagon() const;
	bool HasWagonGreaseApplied(int32& GreaseAmount) const;
	TArray<EWagonDamageType> GetWagonDamage(int32& Limit) const;
	TArray<EWagonDamageType> GetWagonStartDamage(FWagon_ID WagonID) const;
	void GetWagonDamagePercent(int32& WeakenedPercent, int32& ExposedPercent) const;
	// Inventory.
	TArray<FInventoryItem> GetInventoryItems() const;
	int32 GetInventoryItemCount(FItem_ID Item) const;
	int32 GetInventoryTypeCount(EItemTypes Type) const;
	bool GetHasInventoryUnplaced() const;
	bool DoesInventoryFit(int32 InventoryIndex, FIntPoint Position, EInvRotation Rotation);
	int32 FindGridInventoryItem(FIntPoint Position) const;
	TArray<bool> GetInventoryFillGrid();
	void DroppedInventoryTypeHitGround(FItem_ID DroppedType);
	// Location, routes and waypoints.
	FLocationVisual GetLocationVisuals(FLocation_ID Location) const;
	TArray<FLocationNPC_ID> GetLocationNPCs(FLocation_ID Location) const;
	TArray<FLocationNPC_ID> GetLocationTalkNPCs() const;
	TArray<FLocationNPC_ID> GetLocationServicesNPCs() const;
	bool IsLocationTalkNPCImportant(FLocationNPC_ID NPC, ETalkEventType& ImportanceType) const;
	bool IsLocationTalkNPCImporant(FLocationNPC_ID NPC, ETalkEventType& ImportanceType) const
	{
		return IsLocationTalkNPCImportant(NPC, ImportanceType);
	}
	bool IsLocationServiceNPCImportant(FLocationNPC_ID NPC, ETalkEventType& ImportanceType) const;
	FLocationOptions GetLocationOptions() const;
	FRouteInfo MakeRouteInfo(FRoute_ID Route) const;
	TArray<FRouteInfo> GetRouteOptionInfos() const;
	FRouteInfo GetRouteInfo() const;
	FRouteInfo GetInfoForRoute(FRoute_ID Route) const { return MakeRouteInfo(Route); }
	FWaypointMapData GetWaypointMap() const;
	// River, raft and weather.
	FWeatherProfile_ID GetWeather() const;
	FName GetWeatherName() const;
	FSkyProfile_ID GetSky() const;
	FName GetSkyName() const;
	void IsCurrentWeatherAllowedFor(const FString& MinigameName, bool& bAllowed) const;
	FTimespan RescueTimeRemaining(bool& IsValid, bool& IsReadable) const;
	void SetEventModelTravelProgress(float CompleteAmount);
	int32 GetNumberOfEventCategories() const;
	int32 GetEventCategoryIndex(const FString& CategoryTitle) const;
	FString GetEventCategoryTitle(int32 CategoryIndex) const;
	FEventCategoryStateInfo GetEventCategoryState(int32 CategoryIndex) const;
	int32 GetAnimalsCounterThisRun(bool BirdsOnly) const;
	void SetAnimalsCounterThisRun(int32 Value, bool Bird, bool IgnoreAnimals);
	void GetPriorityFood(bool& Success, int32& Index, FItem_ID& ItemID) const;
	bool SetPriorityFood(FItem_ID ItemID, int32 FoodIndex);
	bool LocationHasRiver() const;
	FRiverInfo GetRiverInfo() const;
	ERiverTravelType GetRiverSelectedTravelType() const { return RiverTravelType; }
	float GetRiverSelectedTravelTypeSuccessChance();
	void LogRiverMetrics() const {}
	float GetRiverFordSuccessChance();
	float GetRiverCaulkSuccessChance();
	float GetRiverLengthOfRemainingSections() const;
	FRiverCrossing_ID GetCurrentRiverCrossingID() const;
	FRaft_ID GetRaftID() const { return FRaft_ID(int32(RaftRow)); }
	int32 GetRaftInitialDamage() const;
	void EndRaft(int32 CollisionCount, int32 Score);
	void RaftEnd(int32 CollisionCount);
	// Minigame hand-over.
	/** Queues command 29 with the meat and pelts under the contract's hunting scales, then releases the wait. */
	void HuntingMinigameFinished(const struct FWGHuntingMinigameResults& Results);
	/** Queues command 30 with the meat, score and bait used, then releases the wait. */
	void FishingMinigameFinished(const struct FWGFishingMinigameResults& Results);
	// The weather debug stat and the debug tools' weather calls.
	int32 BuildWeatherDebugText(FDebugCanvas& Canvas) const;
	/** Start-up step 14 outside distribution builds: "STAT_WEATHER" draws BuildWeatherDebugText; EndPlay removes it. */
	void RegisterWeatherDebugStat();
	void UnregisterWeatherDebugStat();
	FWeatherStatRegistration WeatherStatRegistration;
	TArray<FString> GetWeatherList() const;
	void SetWeather(const FString& WeatherName, bool bOnNewDay);
	// Event menus, pages and props.
	FEventMenuOptions GetEventMenuOptions() const;
	void SetMenuOption(int32 MenuIndex);
	FDisplayText GetDisplayPageData(bool& bOutAnimateTalk) const;
	FText GetDisplayPageNextButtonText() const;
	/** 0: a page comes before any menu or the end; 1: a menu, a script call or the end comes first; 2: not known. */
	int32 LookAheadForDisplayPage(uint32 Node, int32 Limit) const;
	FText GetEventTitle() const;
	FEventStyle_ID GetEventStyle() const;
	/** The running event's screen decoration (None without an event or one out of the enum's range). */
	EEventDecorationType GetEventDecorationType() const;
	/** The Quest of the running event's definition; the GlobalNulls quest without an event. */
	FQuest_ID GetEventQuest() const;
	/** With a river-crossing decoration, the Length of its RiverCrossings row; otherwise 0. */
	FRiverCrossEventDecoration GetRiverCrossDecoration() const;
	int32 GetEventVariable(const FName& Name) const;
	FNPCVisual GetEventNPCData() const;
	FNPCVisual GetEventNPCDataIndex(int32 Index) const;
	FName GetEventPropName() const;
	FPropVisual GetEventPropData() const;
	FName GetEventRemovePropPosition() const;
	FText DisplayPageNextPageButtonText = FText::FromString("Next");
	FText DisplayPageFinishedButtonText = FText::FromString("Finished");
	int32 DebugEventMenuOffset = 0;
	// Run completion and records (GameModeRecords.cpp, GameModeScore.cpp).
	FPlayerNewHighScoreInfo NewHighScores;
	FContractRewards ContractRewards;
	FContractRewards UnlockableContractRewards;
	FPlayerScoreInfo ContractHighScores;
	FLegVisualData LastCompletedLeg;
	TArray<FString> ActiveScenarios; // slot keys of the runs in progress, as the save read them
	FPlayerScoreInfo CalculateScore() const;
	FPlayerScoreFlags GetScoresUsed() const;
	FText GetPlayerRating() const;
	void GetAllPlayerRatingIDs(TArray<FPlayerRating_ID>& IDs) const;
	/** The statistics interfaces answer from the running game; all null without a simulation. */
	FWGStatsContext GetStatsContext() const override;
	FScenarioStats GetPlayerStatsForScenario_Implementation(FScenarioType_ID ScenarioTypeID) const override;
	FContractStats GetPlayerStatsForContract_Implementation(FContract_ID ContractID) const override;
	FUnlockableContractStats GetPlayerStatsForUnlockableContract_Implementation(
	    FUnlockableContract_ID UnlockableContractID) const override;
	TArray<FName> GetScenarioVariables_Implementation() const override { return ScenarioVariableNames; }
	void GetScenarioValue_Implementation(FName VariableName, bool& ValueExists, int32& Value) const override;
	/** Looks VariableName up as an existing name only: a name never made has no value. */
	void TryGetScenarioValue(const FString& VariableName, bool& ValueExists, int32& Value) const;
	// Guidebook; rows outside the tables answer the defaults and queue nothing.
	void GetGuidebookPageInfosOfChapter(FGuidebookChapter_ID Chapter, TArray<FGuidebookPageInfo>& Pages) const;
	void GetGuidebookAchievementInfosOfPage(FGuidebookPage_ID Page,
	                                        TArray<FGuidebookAchievementInfo>& Achievements) const;
	FGuidebookAchievementInfo GetGuidebookAchievementInfo(FGuidebookAchievement_ID AchievementID) const;
	EAchievementVisualState GetGuidebookAchievementVisualState(FGuidebookAchievement_ID Achievement) const;
	void GetGuidebookProgress(TArray<EAchievementVisualState>& OutAchievements, TArray<FPageProgress>& OutPages) const;
	void GetGuidebookAchievementsCompletedThisRun(TArray<FGuidebookAchievement_ID>& Achievements) const;
	void GetGuidebookCompletePercent(int32& CompletionPercent) const;
	FGuidebookCompletion GetGuidebookCompletion() const;
	void SetGuidebookProgress(FGuidebookAchievement_ID Achievement, int32 NewProgress);
	void IncrementGuidebookProgress(FGuidebookAchievement_ID Achievement, int32 IncreaseBy);
	void MarkGuidebookAchievementAsSeen(FGuidebookAchievement_ID Achievement);
	// Epitaphs and gravestones (GameModeGravestones.cpp); an index outside the party does nothing.
	void GetLastCharacterToDie(int32& Index) const { Index = LastCharacterToDie; }
	bool DoesCurrentLanguageUsePredefinedEpitaphs() const;
	/** False for a run that is never saved (zen), else the scenario's switch. */
	bool DoesScenarioAllowGravestones() const;
	bool GetAllowOnlineGravestones() const;
	void SetAllowOnlineGravestones(bool bAllow);
	bool IsEpitaphStringUnlocked(const FString& Key, bool& bLockable) const;
	void BuildEpitaph(int32 CharacterIndex, const FString& HeadingKey, const FString& PhraseKey,
	                  const FString& AmendmentKey, FText& Heading, FText& Phrase) const;
	void BuildPredefinedEpitaph(int32 CharacterIndex, FPredefinedEpitaph_ID ID, FText& Heading, FText& Phrase) const;
	void BuildGravestoneEventEpitaph(FText& Heading, FText& Phrase) const;
	void SetGravestone(int32 CharacterIndex, const FString& HeadingKey, const FString& PhraseKey,
	                   const FString& AmendmentKey);
	void SetGravestonePredefined(int32 CharacterIndex, FPredefinedEpitaph_ID ID);
	// The game instance's calls on a running game.
	void SetAccessibilityOption(EAccessibilitySetting Setting, bool bEnabled, const FString& Value);
	bool MarkGalleryItemAsSeenInProfile(uint32 Item);
	/** Marks the entry seen through the command queue, so a call made while the simulation is busy is kept. */
	void MarkQuestLogAsSeen(const FQuestLogID& LogID);

	// --- Run statistics, legs, rewards and the epitaph lists (GameModeGravestones.cpp, GameModeLegs.cpp,
	// GameModeProgress.cpp). Without a simulation the run's answers are the defaults. ---
	/** The unlocked keys of each epitaph table in the table's own order, formatted for the character. */
	TArray<FEpitaphOption> GetEpitaphHeadings(int32 CharacterIndex) const;
	TArray<FEpitaphOption> GetEpitaphPhrases(int32 CharacterIndex) const;
	TArray<FEpitaphOption> GetEpitaphAmendments(int32 CharacterIndex) const;
	TArray<FPredefinedEpitaphOption> GetPredefinedEpitaphs(int32 CharacterIndex) const;
	// The profile's counters and the run's.
	int32 GetDeathCount() const { return int32(SavedProfile.DeathCount); }
	int32 GetDysenteryDeathCount() const { return int32(SavedProfile.DysenteryDeathCount); }
	int32 GetScenariosCompleted() const { return int32(SavedProfile.ScenariosCompletedTotal); }
	int32 GetFoodConsumed() const { return int32(SavedProfile.FoodConsumed); }
	int32 GetAnimalsCollected() const { return int32(SavedProfile.AnimalsCollected); }
	int32 GetMoneySpent() const { return int32(SavedProfile.MoneySpent); }
	int32 GetRouteChallengesCompleted() const { return int32(SavedProfile.RouteChallengesCompleted); }
	int32 GetEventsCompleteCount() const;
	int32 GetMilesTraveled() const;
	int32 GetSurvivorCount() const;
	float GetScenarioTravelProgress() const;
	void GetWaypointCount(int32& WaypointCount, int32& WaypointTotal) const;
	// The statistics of the run scenario's type, asked through the profile statistics interface.
	void GetHighScores(FPlayerScoreInfo& HighScores) const { HighScores = GetCurrentScenarioStats().HighScores; }
	int32 GetHighScore() const { return GetCurrentScenarioStats().HighScores.Total; }
	FScenarioStats GetCurrentScenarioStats() const;
	FScenarioStats GetScenarioStats(FScenario_ID Scenario) const;
	int32 GetSuccessfulEmigrantCount() const { return GetCurrentScenarioStats().SuccessfulEmigrantCount; }
	int32 GetAttemptCount() const { return GetCurrentScenarioStats().AttemptCount; }
	int32 GetSuccessfulAttemptCount() const { return GetCurrentScenarioStats().SuccessfulAttemptCount; }
	void GetShortestRun(bool& bHasShortestRun, int32& ShortestRun) const;
	void GetLongestRun(bool& bHasLongestRun, int32& LongestRun) const;
	void GetNewHighScores(FPlayerNewHighScoreInfo& OutNewHighScores) const { OutNewHighScores = NewHighScores; }
	// Legs: the one under way, the last one closed, and a leg's map.
	void GetCurrentLeg(FLeg_ID& OutLegID) const;
	bool IsCurrentLocationEndOfLeg(FLeg_ID& OutLegID) const;
	int32 GetCurrentLegRouteChallengesAttempted() const { return Visuals.CurrentLeg.RouteChallengesAttempted; }
	int32 GetCurrentLegRouteChallengesComplete() const { return Visuals.CurrentLeg.RouteChallengesComplete; }
	void FindCurrentLegLeastDaysToComplete(bool& HasValue, int32& Value) const;
	int32 GetCurrentLegDays() const;
	int32 GetCurrentLegScore() const { return CalculateScore().Total - Visuals.CurrentLeg.ScoreAtStartOfLeg; }
	TArray<FLocation_ID> GetCurrentLegLocationPath() const { return Visuals.CurrentLeg.LocationPath; }
	FLegVisualData GetInfoForCurrentLeg() const;
	const TArray<FLegVisualData>& GetInfoForCompletedLegs() const { return Visuals.CompletedLegs; }
	int32 GetCompleteLegRouteChallengesAttemptedAtLocation() const { return LastCompletedLeg.RouteChallengesAttempted; }
	int32 GetCompleteLegRouteChallengesCompleteAtLocation() const { return LastCompletedLeg.RouteChallengesComplete; }
	int32 GetCompleteLegDaysAtLocation() const { return LastCompletedLeg.Days; }
	int32 GetCompleteLegScoreAtLocation() const { return CalculateScore().Total - LastCompletedLeg.ScoreAtStartOfLeg; }
	TArray<FLocation_ID> GetCompleteLegLocationPathAtLocation() const { return LastCompletedLeg.LocationPath; }
	int32 GetDaysTotal() const;
	void GetLegData(FLeg_ID Leg, TArray<FLegLocation_ID>& LegLocations, TArray<FRoute_ID>& LegRoutes) const;
	/** What a first completion of the run's scenario type unlocked; empty otherwise. */
	void GetNewlyUnlockedContent(TArray<FCharacterClass_ID>& CharacterClasses, TArray<FItem_ID>& Items,
	                             TArray<FWagon_ID>& Wagons) const;
	// Animals and fish; a row outside its table does nothing.
	void CollectAnimal(FCollectableAnimal_ID AnimalType);
	void CollectableAnimalsSpawned(FCollectableAnimal_ID AnimalType, int32 GroupSize);
	void ReportFishCaught(FFishingFish_ID Fish, int32 Length);
	bool IsStandaloneMinigame() const;
	// Progress markers and the visual filter, in the game mode's profile.
	bool HasSetProgressMarker(EPlayerProgressMarkers Marker) const;
	void SetProgressMarker(EPlayerProgressMarkers Marker) { SavedProfile.ProgressMarkers.insert(uint32(Marker)); }
	void ClearProgressMarker(EPlayerProgressMarkers Marker) { SavedProfile.ProgressMarkers.erase(uint32(Marker)); }
	void ClearAllProgressMarkers() { SavedProfile.ProgressMarkers.clear(); }
	void SetActiveVisualFilter(FGalleryItem_ID VisualFilterItem);
	// The quest log.
	TArray<FQuest_ID> GetQuestLogCategories() const;
	int32 GetUnseenQuestLogCount(FQuest_ID ForQuest) const;
	int32 GetUnseenQuestLogsTotal() const;
	void ClearUnseenQuestLogCount(FQuest_ID /*ForQuest*/) const {}
	TArray<FWGQuestLogEntry> GetLogsForQuest(FQuest_ID ForQuest) const;
	// The gallery and the contract rewards.
	bool HasGalleryItem(FGalleryItem_ID Item) const;
	void RewardGalleryItem(FGalleryItem_ID ItemID, const FString& RecievedFrom);
	/** Draws on a copy of the run's generator, so the run's own draws do not move. */
	bool RewardRandomGalleryItem(const FString& RecievedFrom);
	void GetGalleryReward(bool& DidReceiveReward, FGalleryItem_ID& ItemRecieved) const;
	const FContractRewards& GetContractRewards() const { return ContractRewards; }
	const FContractRewards& GetUnlockableContractRewards() const { return UnlockableContractRewards; }
	// --- end of run statistics, legs, rewards and epitaph lists ---

protected:
	// The engine and the neighbouring records, as seams the shell or a later part fills in.
	/** The object the game instance's sound shortcuts and clocks take as world context; null without a world. */
	virtual const UObject* GetWorldContext() const { return nullptr; }
	/** The live-content clock of a step: seconds since 2020-01-01 of the community-goal effective time. */
	virtual uint32 GetLiveClockSeconds() const;
	/** The fishing clock (local time) of a fishing minigame's configuration. */
	virtual FDateTime GetFishingTime() const;
	/**
	 * Loads the visual script class at AssetPath (from GetEventActorClasses) and spawns one actor of it; null when
	 * the class does not load.
	 */
	virtual std::unique_ptr<IWGEventActor> SpawnEventActor(const FString& AssetPath);
	/** The engine's on-screen debug message (green, newest on top). */
	virtual void ShowDebugScreenMessage(const FText& Text, float Seconds);
	/** Auto-play answers the packing check itself. */
	virtual bool IsAutoPlayEnabled() const { return false; }
	/** The save text the game instance keeps outside distribution builds. */
	virtual void RecordDebugSave(const FString& SaveText);
	virtual void SendAutotestEvent(const FString& EventName, int32 Value);
	// The statistics interface's run counters.
	virtual FOxenCounts GetOxenCountsThisRun() const;
	virtual FWagonDamage GetWagonDamageThisRun() const;
	// The leg records and the completion (GameModeRecords.cpp).
	virtual void RecordLegProgress();
	virtual void RecordRunCompletion();
	/** StateCameraName from the game state: the location's, the travel or the broken-down camera. */
	virtual void UpdateStateCameraName();
	/** The run's score total for the contract's target. */
	virtual int32 GetRunScoreTotal() const;
	// Run completion and records: the game instance's contracts, featured now and launched with.
	virtual FContractLaunchSettings GetScheduledContractSettings() const;
	virtual FContractLaunchSettings GetLaunchContractSettings() const;
	/** The completion's achievement thresholds: the score the completion recorded and the player's rating. */
	void RecordCompletionAchievements();
	int32 CompletionScoreTotal = 0;
	/**
	 * A written gravestone joins the profile together with its drop, so record i describes drop i: a store made
	 * while the simulation is busy waits for the deferred commands; a store that makes no drop keeps no record.
	 */
	void StoreGravestoneRecord(const GravestoneEpitaph& Record);
	void FinishGravestoneStores();
	TArray<GravestoneEpitaph> PendingGravestoneRecords;

	uint32 GetProfileXP() const override { return SavedProfile.XP; }

private:
	void StepOnce();
	void ReleasePause();
	void OnGameStateChange(const FSimEvent& Event);
	void OnEventStart(const FSimEvent& Event);
	void OnEventEnd();
	void OnCallScript(const FSimEvent& Event);
	void OnStatUpdate(const FSimEvent& Event);
	void OnSpeechBubble(const FSimEvent& Event);
	void OnScenarioUnlock(const FSimEvent& Event);
	void OnRouteChallengeStatus(const FSimEvent& Event);
	void OnHuntingStart(const FSimEvent& Event);
	void OnFishingStart(const FSimEvent& Event);
	void OnRandomSelection(const FSimEvent& Event, bool bWaypoint);
	void OnSceneControl(const FSimEvent& Event);
	void OnCrossingStart();
	void OnCrossingFailed();
	void OnDebugScreenMessage(const FSimEvent& Event);
	void OnSetCamera(const FSimEvent& Event);
	bool DispatchTableRow(const FSimEvent& Event);
	void SetVisualState(EEventVisualState State);
	/** Calls the function named by Command (its first word) on the event actor, waiting while it runs. */
	void CallEventActor(const FString& Command);
	/** The state the running event returns to. */
	EGameState GetOriginState() const;
	/** The event database's string Index, string 0 when out of range. */
	const std::string& GetEventString(uint32 Index) const;
	FName GetEventStringName(uint32 Index) const;
	/** The instance whose node raised the event: a nested run's while it runs, else the main event's. */
	FEventInstance& GetCurrentNodeInstance() const;
	const struct FEventNode* GetCurrentNode(uint32 NodeType) const;
	template <typename FCall>
	void ForEachCharacter(uint32 Mask, bool bFirstOnly, bool bWaitFlag, FCall Call);

	FEventActorClasses EventActorClasses;
	std::unique_ptr<IWGEventActor> EventActor;
};

/** True when Name is a plain function name: a letter or '_' and then letters, digits or '_'. */
bool IsEventActorFunctionName(std::string_view Name);
