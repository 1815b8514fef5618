#pragma once

// The game's game instance: it lives as long as the app, holds the databases that every run reads, fixes the edition
// facts at start-up and keeps the device's own settings.

#include "Core/DateTime.h"
#include "Core/Delegates.h"
#include "Events/EventDatabase.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameFramework/Collision.h"
#include "GameFramework/GameInstance.h"
#include "GameFramework/World.h"
#include "GameInstance/SoundActions.h"
#include "GameMode/CharacterData.h"
#include "GameMode/PlatformRandom.h"
#include "Logging/LogMacros.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Misc/CoreDelegates.h"
#include "SaveData/DisplayPreferences.h"
#include "UObject/PrimaryAssetId.h"
#include "UObject/SoftObjectPath.h"

#include <atomic>
#include <string>

DECLARE_LOG_CATEGORY_EXTERN(LogWGGameInstance, Log, All);

class AActor;
class APlayerController;
class AWGGameMode;
class UObject;

// The values equal the engine's temperature severities, so a notification is stored unchanged.
enum class ETSTemperatureSeverityType : uint8
{
	TS_Unknown = 0,
	TS_Good = 1,
	TS_Bad = 2,
	TS_Serious = 3,
	TS_Critical = 4,
	TS_NumSeverities = 5,
};

enum class EHWGRHIFeatureLevel : uint8
{
	HWG_ES3_1 = 0,
	HWG_SM5 = 1,
	HWG_Unknown = 2,
};

DECLARE_DELEGATE_RetVal(UObject*, FGetStepTrackerDelegate);

struct FGuidebookAchievementEvents;
struct FStepTrackerData;
struct FUnviewedContent;

class UWGGameInstance : public UGameInstance
{
public:
	~UWGGameInstance() override;

	/** The engine's start-up, the edition facts, both databases and the app's handlers; a load failure is fatal. */
	void Init() override;
	/** Unbinds every handler Init bound, then the engine's shutdown. */
	void Shutdown() override;

	// Blueprint events, raised here; the content overrides them.
	virtual void PostInit() {}
	virtual void OnControllerConnect(int32 Index) { (void)Index; }
	virtual void OnControllerDisconnect(int32 Index) { (void)Index; }
	/** The Landmarks row the walk has reached at CurrentDistance; LocationId comes in as row 0. */
	virtual void GetCurrentStepLocation(const FMeters& CurrentDistance, int32& LocationId)
	{
		(void)CurrentDistance;
		(void)LocationId;
	}
	/** Whether HealthKit's step data is in use; IsActive comes in false. */
	virtual void IsHealthKitActive(bool& IsActive) { (void)IsActive; }

	// The app's lifecycle, controllers, thermal state and window.
	void OnAppWillTerminate();
	void OnAppWillEnterBackground();
	void OnAppHasEnteredForeground();
	void OnControllerConnectionChanged(bool bConnected, int32 UserId, int32 ControllerId);
	void OnTemperatureChanged(ETemperatureSeverity Severity);
	void HandleViewportActivated();
	void HandleViewportDeactivated();

	bool IsDatabaseLoaded() const { return bDatabaseLoaded; }
	/** WorldObject's game instance is one of the game whose databases have loaded. */
	static bool IsDatabaseLoaded(const UObject* WorldObject);

	// Edition facts and build facts.
	static bool IsGold();
	static bool IsBneBundle();
	static bool IsAppleArcade();
	static bool IsPlaytestBuild();
	static bool IsSplashMoviePlaying();
	static void StopSplashMovies();
	/** The retail-demo flag that Init fixes; false before. */
	static bool IsRetailDemoBuild() { return bRetailDemoBuild; }
	ETSTemperatureSeverityType GetCurrentTemperatureStateEnum() const { return TemperatureState; }
	FString GetCurrentTemperatureStateString() const;
	EHWGRHIFeatureLevel GetRHIFeatureLevel() const;

	// Settings of this device, kept apart from any savegame; a setting never stored reads as its database default.
	static void SetLocalDeviceSettings(ESettingsSections Section, const TMap<ESettingsKeys, FString>& KeyValues,
	                                   const FString& KeySuffix);
	static void SetLocalDeviceSetting(ESettingsSections Section, ESettingsKeys Key, const FString& Value,
	                                  const FString& KeySuffix);
	static void SetLocalDeviceDateTimeSetting(ESettingsSections Section, ESettingsKeys Key, const FDateTime& Value,
	                                          const FString& KeySuffix);
	static FDateTime GetLocalDeviceDateTimeSetting(ESettingsSections Section, ESettingsKeys Key,
	                                               const FString& KeySuffix);
	static FString GetLocalDeviceSetting(ESettingsSections Section, ESettingsKeys Key, const FString& KeySuffix,
	                                     const UObject* WorldObject);

	// Leaderboards: the content answers these events through the Game Center subsystem.
	virtual void ShowGameCenterLeaderboard(const FString& LeaderboardID) { (void)LeaderboardID; }
	virtual void GetGameCenterLeaderboardScores(const FString& LeaderboardID) { (void)LeaderboardID; }
	static FString GetLeaderboardIdentifier(ELeaderboards LeaderboardID);
	static void ShowLeaderboard(ELeaderboards LeaderboardID, const UObject* WorldObject);
	static void GetLeaderboardScores(ELeaderboards LeaderboardID, const UObject* WorldObject);

	// Analytics, passed on to the installed analytics.
	static FString GetAnalyticsSessionId();
	static FString GetAnalyticsProviderName() { return "GameGlobalStats"; }
	static FString GetCurrentAnalyticsMode();
	/** "Development", "QA" or "Production", letter case ignored; any other text changes nothing. */
	static void OverrideAnalyticsMode(const FString& ModeOverride);
	static bool IsConfiguredForFullAnalyticsData();
	static void ToggleFullAnalyticsData();
	static bool IsGameStatsActivated();
	static void SetGameStatsUserID(const FString& InUserID);
	static void SetGameStatsClientId(const FString& InClientId);
	/** Collection is off for an underage player; posting is passed on as given. */
	static void SetGameStatsUserConsent(bool IsCollectionEnabled, bool IsPostingAllowed, bool IsUnderaged);
	/** Stores "true" for the unsuffixed GameAnalyticsEnabled and GameAnalyticsPosting device settings. */
	static void ForceEnableAnalyticsConsent();

	// Sound shortcuts: each raises one of the Blueprint events below on WorldObject's game instance, which the content
	// forwards to the sound bridge's operation of the same arguments. A value outside its table raises the event with
	// an empty text; a WorldObject that reaches no UWGGameInstance raises nothing and logs a warning.
	static void StartAumbraMusicAction(EAumbraActions_Music Action, const UObject* WorldObject);
	static void StartAumbraUIAction(EAumbraActions_UI Action, const UObject* WorldObject);
	static void StartAumbraSfxAction(EAumbraActions_Sfx Action, const UObject* WorldObject);
	static void StartAumbraFoleyAction(EAumbraActions_Foley Action, const UObject* WorldObject);
	static void StartAumbraAmbientAction(EAumbraActions_Ambient Action, const UObject* WorldObject);
	/** VolumeValue clamped to 0..100 (not a number gives 100), passed on unscaled. */
	static void SetAumbraVolume(EVolumeTypes VolumeType, float VolumeValue, const UObject* WorldObject);
	/** Hour24 clamped to 0..24 (not a number gives 24). */
	static void SetAumbraTimeOfDay(float Hour24, const UObject* WorldObject);
	static void AddAumbraTag(EAumbraTags Tag, const UObject* WorldObject);
	static void RemoveAumbraTag(EAumbraTags Tag, const UObject* WorldObject);
	static void RemoveAllAumbraTags(const UObject* WorldObject);
	static void RegisterAumbraNotificationSet(EAumbraNotificationSets NotificationSet, const UObject* WorldObject);
	static void UnregisterAumbraNotificationSet(EAumbraNotificationSets NotificationSet, const UObject* WorldObject);

	// Blueprint events of the sound hand-off; SuspendAumbra and ResumeAumbra are for the content alone.
	virtual void StartAumbraAction(const FString& ActiondGUID) { (void)ActiondGUID; }
	virtual void SetAumbraVariable(const FString& VariableLabel, float Value)
	{
		(void)VariableLabel;
		(void)Value;
	}
	virtual void AddAumbraTagImpl(const FString& Tag) { (void)Tag; }
	virtual void RemoveAumbraTagImpl(const FString& Tag) { (void)Tag; }
	virtual void RemoveAllAumbraTagsImpl() {}
	virtual void RegisterAumbraNotificationSetImpl(const FString& NotificationSet) { (void)NotificationSet; }
	virtual void UnregisterAumbraNotificationSetImpl(const FString& NotificationSet) { (void)NotificationSet; }
	virtual void SuspendAumbra() {}
	virtual void ResumeAumbra() {}

	// Database queries for the menus. Members read this instance's database; the static ones reach it through
	// GetGameDBFromWorldObject, so without a game instance of the game their lists come back empty. A row handle
	// outside its table gives row 0's copy (or the defaults, for an empty table) and a warning.
	void GetGuidebookChapters(TArray<FGuidebookChapter_ID>& Chapters) const;
	void GetGuidebookPagesOfChapter(FGuidebookChapter_ID Chapter, TArray<FGuidebookPage_ID>& Pages) const;
	void GetGuidebookAchievementsOfPage(FGuidebookPage_ID Page, TArray<FGuidebookAchievement_ID>& Achievements) const;
	static int32 GetIndexFromChapterID(FGuidebookChapter_ID ID) { return ID.GetIndex(); }
	static int32 GetIndexFromPageID(FGuidebookPage_ID ID) { return ID.GetIndex(); }
	static int32 GetIndexFromAchievementID(FGuidebookAchievement_ID ID) { return ID.GetIndex(); }
	// Row lists append every row of their table to what the array holds.
	void GetDBItems(TArray<FItem_ID>& Items) const;
	void GetDBLocations(TArray<FLocation_ID>& Locations) const;
	void GetDBCharacterClasses(TArray<FCharacterClass_ID>& Items) const;
	void GetDBWagons(TArray<FWagon_ID>& Items) const;
	void GetDBScenarios(TArray<FScenario_ID>& Items) const;
	static void GetDBFishingFish(TArray<FFishingFish_ID>& Fish, const UObject* WorldObject);
	/** The animals that are not hidden. */
	static void GetDBCollectableAnimals(TArray<FCollectableAnimal_ID>& Animals, const UObject* WorldObject);
	static void GetDBCryptids(TArray<FCryptid_ID>& Cryptids, const UObject* WorldObject);
	static void GetDBGalleryItemTypes(TArray<FGalleryItemType_ID>& ItemTypes, const UObject* WorldObject);
	/** Replaces the array's contents; leaves it untouched without a game instance of the game. */
	static void GetAllPlayerRatingIDs(TArray<FPlayerRating_ID>& Chapters, const UObject* WorldObject);
	/** (width, height) in cells. */
	static FVector2D GetItemShapeSize(FItemShape_ID ShapeID, const UObject* WorldObject);
	/** The occupied cells (x, y), row by row. */
	static TArray<FVector2D> GetItemShapeData(FItemShape_ID ShapeID, const UObject* WorldObject);
	/** The trait's row, or row 0's when it has none. */
	static FTraitSetting GetTraitSettings(ETraits Trait, const UObject* WorldObject);
	/** The traits that exclude Trait or that it excludes, in table order, duplicates kept. */
	static TArray<ETraits> GetTraitExclusions(ETraits Trait, const UObject* WorldObject);
	static FLocationVisual_ID GetLocationVisualID(FLocation_ID Location, int32 Year, const UObject* WorldObject);
	// The enumerator's name; None out of range.
	static FName GetStatName(EStats Stat);
	static FName GetBreakDownName(EBreakDown BreakDown);
	static FName GetAbandonReasonName(EAbandonReasons AbandonReason);
	/** What a scenario shows before it starts: its difficulty, whether it has a shop, the visuals of its party. */
	static void GetScenarioDisplayDetails(FScenario_ID ScenarioID, EDifficulty& Difficulty, bool& bHasShop,
	                                      TArray<FName>& StartingCharacters, const UObject* WorldObject);
	/** The item of that key, or row 0's when none has it. */
	FItem GetItemFromName(const FString& Name) const;
	/** "/Game/" + PathString + "." + its last path component: "UI/Icons/Axe" gives "/Game/UI/Icons/Axe.Axe". */
	static FSoftObjectPath MakeGameDBSoftObjectPath(const FString& PathString);
	static TSoftObjectPtr<UObject> MakeGameDBSoftObjectPtr(const FString& PathString);
	/** A game instance of the game whose database has loaded (it has event scripts). */
	static bool CanAccessSimDB(const UObject* WorldObject);

	// Presentation functions of the content.
	/** Metric or Imperial: the player's choice, else the device locale's region (US or GB give Imperial). */
	static EDistanceUnits GetDistanceDisplayUnits();
	/** The same answer, for the distance texts of native code. */
	static EDistanceUnits GetDistanceUnitsSetting() { return GetDistanceDisplayUnits(); }
	/** The player's choice; Steps without a game world. */
	static EStepTrackerProgressDisplay GetStepTrackerProgressDisplay();
	// Blueprint events that answer with the player's stored choices.
	virtual EDistanceUnits GetUserDistanceUnits() { return EDistanceUnits::Locale; }
	virtual EStepTrackerProgressDisplay GetUserStepTrackerProgressDisplay() { return EStepTrackerProgressDisplay::Steps; }
	/** A name holds at least one ASCII letter; nothing else is asked of it. WorldObject is not used. */
	static bool IsValidCharacterName(const FString& Name, const UObject* WorldObject);
	/** Class and look from a class visual variant, with the key and gender of its visual. */
	static void ChangeCharacterAppearance(FCharacterData& CharacterData, FCharacterClass_ID CharacterClassID,
	                                      FClassVisualVariant_ID ClassVisualVariantID, const UObject* WorldObject);
	static void ChangeCharacterName(FCharacterData& CharacterData, const FText& NewName, FCharacterName_ID NewSafeName);
	static void ChangeCharacterTraits(FCharacterData& CharacterData, const TArray<ETraits>& TraitsToSetup);
	/**
	 * Where the element OffsetFromCenterElement steps from the centre of a carousel stands, and its scale, walking
	 * outwards column by column; a column without a distance, scale or Y offset has 0, 1 and 0.
	 */
	static void GetCaroucelButtonPosAndScale(int32 OffsetFromCenterElement, FVector2D CenterElementSize,
	                                         const TArray<float>& ColumnDistances, const TArray<float>& ColumnScales,
	                                         const TArray<float>& ColumnOffsetsY, FVector2D& PositionOfDesiredElement,
	                                         float& ScaleOfDesiredElement);
	/** Whether the box reaches into the local player's view frustum (its near plane left out). */
	static bool IsBoxVisible(APlayerController* Player, const FVector& BoxOrigin, const FVector& BoxExtent);
	/** Puts the character on the ground under it and, when both its edges find ground, tilts it with the slope. */
	static FHitResult UpdatePositionAndTilt(AActor* Character, float CharacterWidth, ETraceTypeQuery GroundChannel);
	/** Drops the null entries and those of objects no longer alive, keeping the others' order. */
	static void RemoveInvalidEntries(TArray<UObject*>& InOut);
	// Launch settings of the next run (WGGameInstanceLaunchSettings.cpp). The static ones act on WorldObject's game
	// instance when it is of this class and do nothing (or answer the empty value) otherwise.
	/** A scenario launch; clears the contract. */
	static void SetLaunchScenario(FScenario_ID Scenario, bool bZenMode, int32 InStartingWeeklyChallengeBonusMoney,
	                              const UObject* WorldObject);
	static FScenario_ID GetLaunchScenario(const UObject* WorldObject, bool& bZenMode);
	/** A contract launch, Settings copied unchecked; the scenario becomes the null scenario, no zen mode, no bonus. */
	static void SetLaunchContract(const FContractLaunchSettings& Settings, const UObject* WorldObject);
	static FContractLaunchSettings GetLaunchContractSettings(const UObject* WorldObject);
	/** The unlockable contract from the contracts clock for 365 days. */
	static FContractLaunchSettings GetUnlockableContractSettings(FUnlockableContract_ID UnlockableContractID,
	                                                             const UObject* WorldObject);
	/** A scheduled occurrence from the contracts clock to its end; the empty value outside a game of this class. */
	static FContractLaunchSettings GetContractSettings(const FWGContractSchedulingInfo& ScheduledContract,
	                                                   const UObject* WorldObject);
	static int32 GetStartingWeeklyChallengeBonusMoney(const UObject* WorldObject);
	// Debug launch fields, on the debug settings' default object; nothing in a distribution build.
	static void SetLaunchDebugProfile(const FString& DebugProfile);
	/** Adds the event named by DebugEvent up to its first blank when the pair is a DebugEvents row. */
	void SetLaunchDebugEvent(const FString& Type, const FString& DebugEvent);
	/** False for an unknown location and in a distribution build. */
	bool SetLaunchDebugLocation(const FString& LocationName);
	void RestartLastContract(bool bValue) { LaunchContractSettings.bRestarted = bValue; }
	bool IsLastContractRestarted() const { return LaunchContractSettings.bRestarted; }
	void SetAllCharacterClassesUnlocked(bool bEnabled) { bAllCharacterClassesUnlocked = bEnabled; }
	bool GetAllCharacterClassesUnlocked() const { return bAllCharacterClassesUnlocked; }
	/** The scenario's intro event is a loaded event that runs a minigame on its own. */
	static bool IsStandaloneMinigame(FScenario_ID Scenario, const UObject* WorldObject);

	// Live-content clocks (WGGameInstanceClocks.cpp): 0 ticks outside a game instance of this class.
	static void RefreshWeeklyChallengeTime(const UObject* WorldObject);
	static void Debug_SetWeeklyChallengeTime(const FDateTime& DebugTime, const UObject* WorldObject);
	static FDateTime GetWeeklyChallengeCurrentTime(const UObject* WorldObject);
	/** Moves the fishing and the contracts clock alike; 0 ticks ends the override. Acts in every build. */
	static void Debug_SetFishingTimeOverride(const FDateTime& DebugTime, const UObject* WorldObject);
	/** The override, else the device's local time. */
	static FDateTime GetFishingCurrentTime(const UObject* WorldObject);
	/** The override, else UTC. */
	static FDateTime GetContractsCurrentTime(const UObject* WorldObject);
	static EWeekDays GetDayOfWeek(const FDateTime& Date);
	FDateTime GetWeeklyChallengeTime() const { return WeeklyChallengeTime; }

	// Profile setters (WGGameInstanceProfileSetters.cpp): each edits LoadString with this instance's databases and
	// returns the new text; a few first update the running game mode.
	FString MarkAchievementAsSeen(FGuidebookAchievement_ID Achievement, const FString& LoadString);
	FString UnlockAchievementsByName(const TSet<FString>& AchievementNames, const FString& LoadString,
	                                 FGuidebookAchievementEvents& AchievementEvents);
	FString MarkGalleryItemAsSeen(FGalleryItem_ID Item, const FString& LoadString);
	/** The draw's seed comes from ProfileRandom. */
	FString BuyGalleryItem(FGalleryItemType_ID ItemType, const FString& LoadString, bool& bSuccessful,
	                       FGalleryItem_ID& RecievedItem, FGuidebookAchievementEvents& AchievementEvents);
	FString BuySpecificGalleryItem(FGalleryItem_ID Item, const FString& LoadString, bool& bSuccessful,
	                               FGuidebookAchievementEvents& AchievementEvents);
	/** Below 0 counts as 0; LoadString unchanged in a distribution build. */
	FString Cheat_SetGalleryTokens(int32 Amount, const FString& LoadString);
	FString BuyUnlockableContract(FUnlockableContract_ID UnlockableContract, const FString& LoadString,
	                              bool& bSuccessful, FGuidebookAchievementEvents& AchievementEvents);
	FString RewardPlayerForUnlockableContract(FUnlockableContract_ID UnlockableContractID, const FString& LoadString,
	                                          bool& bSuccessful);
	FString MarkPurchasedContractAsSeen(FUnlockableContract_ID UnlockableContractID, const FString& LoadString,
	                                    bool& bSuccessful);
	/** LoadString itself, with bSuccessful false, when the condition was recorded already or nothing was written. */
	FString SetBountyConditionReached(FUnlockableContract_ID UnlockableContractID,
	                                  FContractBountyConditionSet_ID ContractBountyConditionSetID,
	                                  FContractBountyCondition_ID ContractBountyConditionID, const FString& LoadString,
	                                  bool& bSuccessful, FGuidebookAchievementEvents& AchievementEvents);
	/** As SetBountyConditionReached; a recorded failure raises ShowConditionFailedPopup. */
	FString SetBountyConditionFailed(FUnlockableContract_ID UnlockableContractID,
	                                 FContractBountyConditionSet_ID FailedConditionSetID,
	                                 FContractBountyCondition_ID FailedConditionID, const FString& LoadString,
	                                 bool& bSuccessful);
	FString ReceiveBountyConditionsAchievements(const FString& LoadString, FGuidebookAchievementEvents& AchievementEvents);
	/** A set with every condition reached keeps its star; a partly reached set loses it; every failure is cleared. */
	FString ResetContractBountyConditions(FUnlockableContract_ID UnlockableContractID, const FString& LoadString,
	                                      const UObject* WorldObject);
	FString AwardStepProgress(const FString& LoadString, int32& AwardedTokens, bool& IsNewLocation,
	                          int32& NewLocation, FDateTime& DateOfPreviousLocation);
	FString UpdateStepTrackingData(const FString& LoadString, const FStepTrackerData& Data);
	FString SetIsWheelchairUser(const FString& LoadString, bool IsWheelchairUser);
	FString SaveIsMainMenuMusicShuffled(bool bIsMainMenuMusicShuffled, const FString& LoadString);
	FString SaveMainMenuMusic(EAumbraActions_Music Music, const FString& LoadString);
	FString SaveActiveVisualFilter(FGalleryItem_ID VisualFilterID, const FString& LoadString);
	FString SetPostedNotificationTime(const FString& LoadString, const FDateTime& PostedDateUTC,
	                                  bool MarkPreviousNotificationsAsSeen);
	FString SetContentAsViewed(const FUnviewedContent& ViewedContent, const FString& LoadString);
	FString EnableAccessibilityOption(EAccessibilitySetting Setting, const FString& OptionalValue,
	                                  const FString& LoadString);
	FString DisableAccessibilityOption(EAccessibilitySetting Setting, const FString& LoadString);
	FString SetPlayerProgressMarker(EPlayerProgressMarkers Marker, const FString& LoadString);
	FString ClearPlayerProgressMarker(EPlayerProgressMarkers Marker, const FString& LoadString);
	FString SetDistanceDisplayUnits(EDistanceUnits Units, const FString& LoadString);
	FString SetStepTrackerProgressDisplay(EStepTrackerProgressDisplay ProgressDisplay, const FString& LoadString);
	// Bounty-condition queries; they never change the text.
	bool IsReachedBountyCondition(FUnlockableContract_ID UnlockableContractID,
	                              FContractBountyConditionSet_ID ContractBountyConditionSetID,
	                              FContractBountyCondition_ID ContractBountyConditionID, const FString& LoadString);
	bool IsFailedBountyCondition(FUnlockableContract_ID UnlockableContractID,
	                             FContractBountyConditionSet_ID ContractBountyConditionSetID,
	                             FContractBountyCondition_ID ContractBountyConditionID, const FString& LoadString);
	/** Every condition of the set reached (true for a set without conditions). */
	bool IsReachedBountyConditionSet(FUnlockableContract_ID UnlockableContractID,
	                                 FContractBountyConditionSet_ID ContractBountyConditionSetID,
	                                 const FString& LoadString);
	bool IsFailedBountyConditionSet(FUnlockableContract_ID UnlockableContractID,
	                                FContractBountyConditionSet_ID ContractBountyConditionSetID,
	                                const FString& LoadString);
	/** The set's conditions in table order. */
	TArray<FContractBountyCondition_ID> GetContractBountyConditionIdList(
	    FContractBountyConditionSet_ID ContractBountyConditionSetID) const;
	/** The contract's three condition sets; three null rows for a row outside the table. */
	static TArray<FContractBountyConditionSet_ID> GetContractsConditionSetIDs(FUnlockableContract_ID UnlockableContractID,
	                                                                          const UObject* WorldObject);
	/** Blueprint event: a bounty condition of the contract failed. */
	virtual void ShowConditionFailedPopup(FUnlockableContract_ID UnlockableContractID,
	                                      FContractBountyConditionSet_ID FailedConditionSetID)
	{
		(void)UnlockableContractID;
		(void)FailedConditionSetID;
	}
	/** The chance of the profile's draws (the gallery): seeded from entropy; tests give a seed. */
	FPlatformRandom ProfileRandom = FPlatformRandom::FromEntropy();

	// Reflected properties.
	FGetStepTrackerDelegate GetStepTracker;
	FPrimaryAssetId LevelToLoadOnAppEnterForeground;

	/** The outcome of the start-up loading. */
	bool bDatabaseLoaded = false;
	/** The one loaded game database; until start-up loads it, only the single-row tables' defaults. */
	::GameDB GameDB;
	/** The event scripts; until start-up loads them, only the fixed entries. */
	FEventDatabase EventDatabase;
	// Launch settings of the next run.
	uint32 LaunchScenario = 0;
	bool bLaunchZenMode = false;
	int32 StartingWeeklyChallengeBonusMoney = 0;
	FContractLaunchSettings LaunchContractSettings;
	// Live-content clocks.
	FDateTime WeeklyChallengeTime;
	FDateTime FishingTimeOverride;
	bool bAllCharacterClassesUnlocked = false;
	ETSTemperatureSeverityType TemperatureState = ETSTemperatureSeverityType::TS_Unknown;
	FDelegateHandle TemperatureChangeHandle;
	// Debug saves of this session (WGGameInstanceDebugSaves.cpp), outside distribution builds only.
	/** Called after every autosave with the text it wrote. */
	void RecordDebugSave(const FString& SaveText);
	/** Writes each recorded text, as UTF-8, to the user folder's "DebugSaves/Save_<local time><index>.json". */
	void WriteDebugSaves(bool SaveNow);
	/** Autosaves and keeps the text for the next game start; false when nothing was saved. */
	bool DebugSaveForReload();
	/** The debug saves of the content and the user folder, then the DebugProfiles rows; "auto_" names last. */
	TArray<FString> GetDebugProfiles() const;
	TArray<FString> GetGeneratedEventScripts() const;
	TArray<FString> GetGeneratedEventScriptTypes() const;
	/** Each script of the type, with " - " and its title when it has one. */
	TArray<FString> GetGeneratedEventScriptsByType(const FString& Type) const;
	int32 DebugSaveCount = 0;
	TArray<FString> RecentDebugSaves; // the last three, oldest first

private:
	AWGGameMode* GetWGGameMode() const;
	/** The database name Init loads: the DebugDatabase setting, else "GameDB". */
	static FString StartupDatabaseName();

	static inline bool bRetailDemoBuild = false;

	// Every row query of the content finds its database through GetGameDBFromWorldObject, which takes the last game
	// instance of this class that it found without asking the class again. That one is forgotten as soon as its
	// destruction begins, so that no other object made later at its address is taken for it.
	friend const ::GameDB* GetGameDBFromWorldObject(const UObject* WorldObject);
	/** The database of Found when it is one of this class (remembered for the next lookup), else the fallback. */
	static const ::GameDB* FindGameDBOf(const UGameInstance* Found);
	static inline std::atomic<const UWGGameInstance*> LastFoundByLookup{nullptr};
	bool bDestructionBegun = false;
};

/** The product identifier: [Vellmark] PId of the game configuration, else "generic"; read once and cached. */
const FString& GetVellmarkPId();
/** Forgets the cached product identifier, so the next call reads the configuration again. */
void ResetVellmarkPIdCache();
/** Forgets the bundle's edition facts read once (Bne bundle, playtest build), for a process that changes its bundle. */
void ResetBundleEditionCache();

/** ProjectContentDir + "/DB/" + Name + ".json" into Buffer, then the loader. False on a bad name or file. */
bool LoadGameDBFile(const FString& Name, GameDB& Db, TArray<uint8>& Buffer);
/** Reads every include script's text; a failure appends "Failure to load include:" + key + ": " + why + "\n" and
 * stops. */
bool LoadEventScriptFiles(const GameDB& Db, FEventDatabase& Events, TArray<uint8>& Buffer, FString& Errors);
/** Parses the script of "GeneratedEventScripts" row Index; failure texts (why a file was not read, else the
 * loader's messages) and warning texts (the loader's messages and warnings) go to Errors. */
bool LoadEventDatabaseFile(const GameDB& Db, uint32 Index, FEventDatabase& Events, TArray<uint8>& Buffer,
                           FString& Errors, int32 Mode);
/** The file of a script: the content's "Events" folder, the name and ".json"; "" for a name that would leave it. */
FString MakeEventScriptFilePath(const std::string& Name);
/** The class path of an event's visual script. */
FString MakeEventScriptAssetPath(const char* ScriptPath);
/** The engine's fatal error with Message; does not return. */
[[noreturn]] void RaiseFatalError(const char* Message);

/** The section a local device setting of Section lives in: the product id, then the section's name unless General. */
FString GetLocalDeviceSettingsSection(ESettingsSections Section);
/** The key's name, then Suffix, with every "=" made "_". */
FString MakeLocalDeviceSettingKey(ESettingsKeys Key, const FString& Suffix);

/**
 * The game database of the game instance that WorldObject's world belongs to, when that is a UWGGameInstance (or a
 * subclass); otherwise (a null object, an object outside a game world, another game instance class) the process-wide
 * fallback of GameDBFallback.h. Never null, never an error.
 *
 * Inline, as every row query calls it: the world's game instance is nearly always the one that the last lookup
 * found, whose database is then taken from the remembered pointer, so that the row copy after it waits only for a
 * comparison that the processor predicts, not for the chain of loads from the world object.
 */
inline const GameDB* GetGameDBFromWorldObject(const UObject* WorldObject)
{
	const UWorld* World = WorldObject ? WorldObject->GetWorld() : nullptr;
	const UGameInstance* Found = World ? World->GetGameInstance() : nullptr;
	const UWGGameInstance* Last = UWGGameInstance::LastFoundByLookup.load(std::memory_order_relaxed);
	if (Found == Last && Found != nullptr) [[likely]]
	{
		return &Last->GameDB;
	}
	return UWGGameInstance::FindGameDBOf(Found);
}

/** WorldObject's game instance when it is a UWGGameInstance (or a subclass), else null. */
UWGGameInstance* FindWGGameInstance(const UObject* WorldObject);
