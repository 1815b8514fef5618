#pragma once

// Profile edits of a save text outside a run. The content owns the text and hands it over for every change: each
// edit reads the whole text (profile only, the stored runs kept as text), changes the profile, prints a whole new
// text and returns it. An edit never loses or changes a stored run, never returns an empty text for a non-empty
// one, and reports no success for a change that was not written. Every edit is one entry of one table
// (SaveTextEditTable), which the named functions below and `trekwood save edit` both run.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "LiveContent/CommunityGoal.h"
#include "Logging/LogMacros.h"
#include "SaveData/GuidebookAchievementEvents.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/StepTotalsForSave.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogSaveEdits, Log, All);

struct GameDB;
struct FEventDatabase;
struct FSimRunState;
struct FStepTrackerData;
class UObject;

/** Rows to unlock at once, for testing content. */
struct FUnlockableItemList
{
	TArray<FCharacterClass_ID> Characters;
	TArray<FWagon_ID> Wagons;
	TArray<FScenario_ID> Scenarios;
	TArray<FItem_ID> Items;
	TArray<EEpitaphGroups> EpitaphGroups;
};

/** How one edit ended. */
enum class ESaveEditOutcome : uint8
{
	Refused,     // the text did not read well enough to edit; it stands
	Unchanged,   // nothing to change; the input text stands
	Written,     // the new text was printed
	WriteFailed, // the new text did not print; the input text stands
	OutOfRange,  // an argument names no row or value of the database; the text is not even read
};
const char* SaveEditOutcomeName(ESaveEditOutcome Outcome);

/** The records one edit reads the text into; they live for one call. */
struct FSaveEditRecords
{
	FSaveEditRecords(const GameDB& InDb, const FEventDatabase& InEvents);
	~FSaveEditRecords();

	const GameDB& Db;
	const FEventDatabase& Events;
	std::unique_ptr<FSimRunState> Run; // profile-scope members only; no run is read into it
	FSavedProfile Profile;
	FVisuals Visuals;
	FString OtherRuns; // every stored run as text
	TArray<FString> SlotKeys;
};

/** What an edit takes beyond the text; each entry reads the members its Arguments name. */
struct FSaveEditArgs
{
	uint32 Row = 0;       // the achievement, item, item type, contract, filter, marker, setting or configuration
	uint32 Set = 0;       // ContractBountyConditionSets row
	uint32 Condition = 0; // ContractBountyConditions row
	int64 Amount = 0;     // tokens, a time in 2020 seconds, an enum value
	bool bFlag = false;   // wheelchair, shuffled, mark seen, set, enable, force
	uint32 Seed = 0;      // the gallery draw's seed
	FString Text;         // an accessibility option's value
	std::vector<FString> Names; // achievement names, in the order given
	FDateTime Time;             // the community-goal clock
	FUnviewedContent Viewed;
	FUnlockableItemList Unlocks;
	FStepTotalsForSave Steps;
	const UObject* Owner = nullptr; // the game instance (notifications) or a world object (community goal)
};

/** What an edit hands back beyond the text. Only a written edit (or an accepted query) fills it. */
struct FSaveEditResults
{
	bool bSuccessful = false;
	FGalleryItem_ID RecievedItem;
	FGuidebookAchievementEvents Events;
	FCommunityGoalRewards Rewards;
	int32 AwardedTokens = 0;
	bool IsNewLocation = false;
	int32 NewLocation = 0; // Landmarks row
	FDateTime DateOfPreviousLocation;
};

/** True when the edit changed the records and the text is to be written. */
using FSaveEditBody = bool (*)(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results);

/**
 * Why Args do not fit the database (a row past its table, a value its enumeration does not declare, a number
 * outside its type); empty when they fit. A value that does not fit would be written as a name the reader refuses.
 */
using FSaveEditCheck = std::string (*)(const GameDB& Db, const FSaveEditArgs& Args);

enum class ESaveEditKind : uint8
{
	Edit,      // writes when its body reports a change
	Reporting, // an edit whose function also answers bSuccessful
	Query,     // answers in Results.bSuccessful; never writes
};

/** One edit: how `trekwood save edit` names it, the function the game calls, what it takes, what it does. */
struct FSaveTextEdit
{
	const char* Command;   // "set-gallery-tokens"
	const char* Function;  // "SetGalleryTokensInSaveJson"
	const char* Arguments; // the words the command takes, in order: "TOKENS"
	const char* Help;
	FSaveEditBody Body;
	FSaveEditCheck Check = nullptr; // null: nothing to check
	ESaveEditKind Kind = ESaveEditKind::Edit;
	/** When given and true, the text is handed back without even being read. */
	bool (*Skip)(const GameDB& Db, const FSaveEditArgs& Args) = nullptr;
};

/** Every edit, profile edits first, then the contracts, the bounty conditions and the community goal. */
std::span<const FSaveTextEdit> SaveTextEditTable();
/** The entry whose Command or Function is Name; null for none. */
const FSaveTextEdit* FindSaveTextEdit(std::string_view Name);

/** Edit.Check of Args: why they do not fit the database, empty when they do. */
std::string SaveEditArgsFault(const FSaveTextEdit& Edit, const GameDB& Db, const FSaveEditArgs& Args);

/**
 * Runs Edit over Text: refuses Args that do not fit the database (OutOfRange, logged, the input text handed back,
 * bSuccessful false); reads it as the null scenario's slot with SaveReadProfileOnly | SaveReadKeepOtherRuns, at
 * the engine clock's now; accepts OK, OK_Recover_Minor and the empty text; calls the body; writes when it reports
 * a change. Returns the new text when written, else the input text. Results reaches OutResults only when the edit
 * was written, or unchanged, or a query whose read was accepted; otherwise OutResults is left as the caller gave it
 * apart from bSuccessful, which becomes false. A refused non-empty text is logged with its load result.
 */
FString RunSaveTextEdit(const FSaveTextEdit& Edit, const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                        const FSaveEditArgs& Args, FSaveEditResults& OutResults,
                        ESaveEditOutcome* OutOutcome = nullptr);

/** Whether the player's Team won a finished period: Central only when ahead, any other team on a tie too. */
bool CommunityGoalTeamWon(EWeeklyCommunityGoalTeams Team, int64 UnionProgress, int64 CentralProgress);

/** Adds Amount to a token balance: a negative amount adds nothing, the sum stops at the largest u32. */
uint32 AddGalleryTokens(uint32 Tokens, int64 Amount);

// The game's calls. Each is RunSaveTextEdit of its table entry; out parameters are written as it says.

FString MarkAchievementAsSeenInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Achievement);
FString MarkGalleryItemAsSeenInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Item);
FString UnlockAchievementsByNameInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                           const TSet<FString>& Names, FGuidebookAchievementEvents& OutEvents);
/** Seed: the gallery draw's, from the caller's source of chance. */
FString BuyGalleryItemInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, uint32 ItemType,
                                 uint32 Seed, bool& bSuccessful, FGalleryItem_ID& RecievedItem,
                                 FGuidebookAchievementEvents& OutEvents);
FString BuySpecificGalleryItemInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                         uint32 Item, bool& bSuccessful, FGuidebookAchievementEvents& OutEvents);
FString SetGalleryTokensInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, int32 Tokens);
FString AwardStepProgressInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                    int32& AwardedTokens, bool& IsNewLocation, int32& NewLocation,
                                    FDateTime& DateOfPreviousLocation);
FString UpdateStepTrackingDataInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                         const FStepTrackerData& Data);
FString SetIsWheelchairUserInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, bool bValue);
FString SetIsMainMenuMusicShuffledInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                             bool bValue);
FString SetMainMenuMusicInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, uint8 Music);
FString SetActiveVisualFilterInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Filter);
FString SetPostedNotificationTimeInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                            const UObject* Owner, uint32 Time, bool bMarkPreviousNotificationsAsSeen);
FString SetContentAsViewedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                     const FUnviewedContent& Viewed);
FString SetPlayerProgressMarkerInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                          EPlayerProgressMarkers Marker, bool bSet);
FString SetDistanceDisplayUnitsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                          EDistanceUnits Units);
FString SetStepTrackerProgressDisplayInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                EStepTrackerProgressDisplay Display);
FString SetAccessibilityOptionInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                         EAccessibilitySetting Setting, bool bEnable, const FString& Value);
FString DebugUnlockItemsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                   const FUnlockableItemList& List);

FString BuyUnlockableContractInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Contract, bool& bSuccessful, FGuidebookAchievementEvents& OutEvents);
FString RewardPlayerForUnlockableContractInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                    uint32 Contract, bool& bSuccessful);
FString MarkPurchasedContractAsSeenInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                              uint32 Contract, bool& bSuccessful);
bool IsBountyConditionReachedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Contract, uint32 Set, uint32 Condition);
FString SetBountyConditionReachedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                            uint32 Contract, uint32 Set, uint32 Condition, bool& bSuccessful);
bool IsBountyConditionFailedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                       uint32 Contract, uint32 Set, uint32 Condition);
FString SetBountyConditionFailedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                           uint32 Contract, uint32 Set, uint32 Condition, bool& bSuccessful);
FString ResetReachedBountyConditionsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                               uint32 Contract, uint32 Set, uint32 Condition);
FString ResetFailedBountyConditionsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                              uint32 Contract, uint32 Set, uint32 Condition);
FString ReceiveBountyConditionsAchievementsInSaveJson(const FString& Text, const GameDB& Db,
                                                      const FEventDatabase& Events,
                                                      FGuidebookAchievementEvents& OutEvents);
FString SetCommunityGoalTeamInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                       EWeeklyCommunityGoalTeams Team, const FDateTime& Time, bool bForce);
/** Now: the community-goal clock at which the prior period is judged. */
FString CompletePreviousCommunityGoalInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                const FDateTime& Now, FCommunityGoalRewards& Rewards);
FString SetCommunityGoalConfigurationInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                uint32 Configuration);
