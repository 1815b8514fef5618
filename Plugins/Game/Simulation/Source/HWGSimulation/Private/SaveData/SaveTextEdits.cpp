// The frame every save-text edit shares, the one table of edits, and the game's named calls over it.

#include "SaveData/SaveTextEdits.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "SaveData/SaveDataJson.h"
#include "SaveTextEditBodies.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <array>
#include <limits>

// Applies one change to a save held as text and returns the resulting text. The table ties a
// command name and a function name to a body and its argument check. RunSaveTextEdit checks the
// arguments, parses the text into fresh records, lets the body change them and prints them again;
// where nothing is written, the caller gets the input text back. The named functions below pack
// their parameters into FSaveEditArgs, go through Run by function name and unpack the results they
// need.
DEFINE_LOG_CATEGORY(LogSaveEdits);

FSaveEditRecords::FSaveEditRecords(const GameDB& InDb, const FEventDatabase& InEvents)
    : Db(InDb), Events(InEvents), Run(std::make_unique<FSimRunState>(InDb))
{
}

// Defaulted here, where SimRunState.h is included, because deleting the object Run owns needs the
// complete FSimRunState type.
FSaveEditRecords::~FSaveEditRecords() = default;

const char* SaveEditOutcomeName(ESaveEditOutcome Outcome)
{
	switch (Outcome)
	{
	case ESaveEditOutcome::Refused:
		return "refused";
	case ESaveEditOutcome::Unchanged:
		return "unchanged";
	case ESaveEditOutcome::Written:
		return "written";
	case ESaveEditOutcome::WriteFailed:
		return "not written";
	case ESaveEditOutcome::OutOfRange:
		return "out of range";
	}
	// Reached only by a value outside the cases above. Keeping it out of a default label lets
	// compilers warn when a new outcome has no name.
	return "?";
}

// Adds without wrapping round: 4294967290 tokens plus 10 stop at 4294967295. A zero or negative
// amount changes nothing, so this cannot be used to take tokens away.
uint32 AddGalleryTokens(uint32 Tokens, int64 Amount)
{
	if (Amount <= 0)
	{
		return Tokens;
	}
	// Summed in 64 bits, because a 32-bit sum would already have wrapped before the comparison
	// could see it.
	const int64 Sum = int64(Tokens) + Amount;
	return Sum >= int64(std::numeric_limits<uint32>::max()) ? std::numeric_limits<uint32>::max() : uint32(Sum);
}

namespace
{
	// Serves as a Skip in the table. A match ends the run as Unchanged before the save text is
	// parsed, though after the argument check.
	bool IsNullAchievement(const GameDB& Db, const FSaveEditArgs& Args)
	{
		return Args.Row == uint32(Db.GlobalNulls.GuidebookAchievement);
	}

	using namespace SaveEdits;
	// Short names that keep the table rows readable. Query matters to RunSaveTextEdit, which never
	// prints the records for that kind.
	constexpr ESaveEditKind Query = ESaveEditKind::Query;
	constexpr ESaveEditKind Edit = ESaveEditKind::Edit;

	// Arguments name the members of FSaveEditArgs that `trekwood save edit` fills, in order (SaveEdit.cpp reads
	// them): ROW, SET, CONDITION (rows), AMOUNT (a number), FLAG (true/false), TEXT, NAME... (the rest), TIME
	// (ISO 8601), VIEWED / UNLOCKS (LIST=ROW,ROW... words), STEPS (KEY=VALUE words).
	constexpr ESaveEditKind Reporting = ESaveEditKind::Reporting;
	constexpr FSaveEditCheck None = nullptr; // an edit whose arguments name nothing of the database

	// The fields run: command, function, argument words, description, body, check, kind, skip.
	// Trailing fields left out take the defaults of FSaveTextEdit. The function name must equal
	// the string its named function passes to Run, since Run looks it up at run time and
	// dereferences the result. The size is written out, so a new row needs the count raised with
	// it.
	const std::array<FSaveTextEdit, 32> Table{{
	    {"mark-achievement-seen", "MarkAchievementAsSeenInSaveJson", "ROW", "a completed achievement is no longer new",
	     &MarkAchievementAsSeen, &CheckAchievementRow, Edit, &IsNullAchievement},
	    {"mark-gallery-item-seen", "MarkGalleryItemAsSeenInSaveJson", "ROW", "a new gallery item becomes seen",
	     &MarkGalleryItemAsSeen, &CheckGalleryItemRow},
	    {"unlock-achievements", "UnlockAchievementsByNameInSaveJson", "NAME...",
	     "the named achievements get progress 100", &UnlockAchievementsByName, None},
	    {"buy-gallery-item", "BuyGalleryItemInSaveJson", "ROW AMOUNT",
	     "buys a random item of a gallery item type (AMOUNT: the draw's seed)", &BuyGalleryItem, &CheckGalleryPurchase,
	     Reporting},
	    {"buy-specific-gallery-item", "BuySpecificGalleryItemInSaveJson", "ROW", "buys one gallery item",
	     &BuySpecificGalleryItem, &CheckGalleryItemRow, Reporting},
	    {"set-gallery-tokens", "SetGalleryTokensInSaveJson", "AMOUNT", "the token balance",
	     &SetGalleryTokens, &CheckTokenCount},
	    {"award-step-progress", "AwardStepProgressInSaveJson", "",
	     "tokens for the landmarks walked past since the last award", &AwardStepProgress, None},
	    {"update-step-tracking", "UpdateStepTrackingDataInSaveJson", "STEPS", "the step tracker's totals",
	     &UpdateStepTrackingData, &CheckStepTotals},
	    {"set-wheelchair-user", "SetIsWheelchairUserInSaveJson", "FLAG", "", &SetIsWheelchairUser, None},
	    {"set-menu-music-shuffled", "SetIsMainMenuMusicShuffledInSaveJson", "FLAG", "", &SetIsMainMenuMusicShuffled,
	     None},
	    {"set-menu-music", "SetMainMenuMusicInSaveJson", "AMOUNT",
	     "the main menu's music (a value of EAumbraActions_Music)", &SetMainMenuMusic, &CheckMenuMusic},
	    {"set-visual-filter", "SetActiveVisualFilterInSaveJson", "ROW", "the gallery item used as visual filter",
	     &SetActiveVisualFilter, &CheckGalleryItemRow},
	    {"set-notification-time", "SetPostedNotificationTimeInSaveJson", "AMOUNT FLAG",
	     "the last posting time (2020 seconds); FLAG: the one-offs due since count as shown",
	     &SetPostedNotificationTime, &CheckNotificationTime},
	    {"set-content-viewed", "SetContentAsViewedInSaveJson", "VIEWED", "takes viewed ids out of the unviewed content",
	     &SetContentAsViewed, &CheckViewedContent},
	    {"set-progress-marker", "SetPlayerProgressMarkerInSaveJson", "ROW FLAG",
	     "sets or clears a progress marker (a value of EPlayerProgressMarkers)", &SetPlayerProgressMarker,
	     &CheckProgressMarker},
	    {"set-distance-units", "SetDistanceDisplayUnitsInSaveJson", "AMOUNT", "0 locale, 1 metric, 2 imperial",
	     &SetDistanceDisplayUnits, &CheckDistanceUnits},
	    {"set-step-progress-display", "SetStepTrackerProgressDisplayInSaveJson", "AMOUNT", "0 steps, 1 distance",
	     &SetStepTrackerProgressDisplay, &CheckProgressDisplay},
	    {"set-accessibility-option", "SetAccessibilityOptionInSaveJson", "ROW FLAG TEXT",
	     "enables (with its value) or disables an accessibility setting (a value of EAccessibilitySetting)",
	     &SetAccessibilityOption, &CheckAccessibilitySetting},
	    {"debug-unlock-items", "DebugUnlockItemsInSaveJson", "UNLOCKS", "unlocks characters, wagons, scenarios, items",
	     &DebugUnlockItems, &CheckUnlocks},
	    {"buy-unlockable-contract", "BuyUnlockableContractInSaveJson", "ROW", "", &BuyUnlockableContract,
	     &CheckContractRow, Reporting},
	    {"reward-unlockable-contract", "RewardPlayerForUnlockableContractInSaveJson", "ROW",
	     "a bought contract's one-time token reward", &RewardPlayerForUnlockableContract, &CheckContractRow,
	     Reporting},
	    {"mark-contract-purchase-seen", "MarkPurchasedContractAsSeenInSaveJson", "ROW", "",
	     &MarkPurchasedContractAsSeen, &CheckContractRow, Reporting},
	    {"is-bounty-condition-reached", "IsBountyConditionReachedInSaveJson", "ROW SET CONDITION", "",
	     &IsBountyConditionReached, &CheckBountyCondition, Query},
	    {"set-bounty-condition-reached", "SetBountyConditionReachedInSaveJson", "ROW SET CONDITION", "",
	     &SetBountyConditionReached, &CheckBountyCondition, Reporting},
	    {"is-bounty-condition-failed", "IsBountyConditionFailedInSaveJson", "ROW SET CONDITION", "",
	     &IsBountyConditionFailed, &CheckBountyCondition, Query},
	    {"set-bounty-condition-failed", "SetBountyConditionFailedInSaveJson", "ROW SET CONDITION", "",
	     &SetBountyConditionFailed, &CheckBountyCondition, Reporting},
	    {"reset-reached-bounty-conditions", "ResetReachedBountyConditionsInSaveJson", "ROW SET CONDITION",
	     "a recorded condition clears its whole set", &ResetReachedBountyConditions, &CheckBountyCondition},
	    {"reset-failed-bounty-conditions", "ResetFailedBountyConditionsInSaveJson", "ROW SET CONDITION",
	     "a recorded condition clears its whole set", &ResetFailedBountyConditions, &CheckBountyCondition},
	    {"receive-bounty-achievements", "ReceiveBountyConditionsAchievementsInSaveJson", "",
	     "the star achievements from every contract's reached condition sets", &ReceiveBountyConditionsAchievements,
	     None},
	    {"set-community-goal-team", "SetCommunityGoalTeamInSaveJson", "ROW TIME FLAG",
	     "joins team ROW (0 leaves) at TIME; FLAG: also outside an active period or when in a team",
	     &SetCommunityGoalTeam, &CheckCommunityGoalTeam},
	    {"complete-previous-community-goal", "CompletePreviousCommunityGoalInSaveJson", "TIME",
	     "pays out the finished period as judged at TIME", &CompletePreviousCommunityGoal, None},
	    {"set-community-goal-configuration", "SetCommunityGoalConfigurationInSaveJson", "ROW",
	     "a new configuration resets the membership", &SetCommunityGoalConfiguration,
	     &CheckCommunityGoalConfiguration},
	}};

	// The slot key that RunSaveTextEdit gives the reader: the name of the null scenario, or an
	// empty string when that row lies outside the table.
	std::string NullSlotKey(const GameDB& Db)
	{
		const uint32 Null = uint32(Db.GlobalNulls.Scenario);
		return Null < Db.Scenarios.size() ? Db.Scenarios[Null].Name : std::string();
	}

	/** What reaches the caller: results only of an edit that took effect, the events appended. */
	void HandOver(FSaveEditResults& Out, FSaveEditResults& Local, bool bWritten)
	{
		// Copied even when nothing was written, because a query answers through bSuccessful and an
		// edit that changed nothing still reports its flag. The caller's location and date are
		// overwritten here too.
		Out.bSuccessful = Local.bSuccessful;
		Out.AwardedTokens = Local.AwardedTokens;
		Out.IsNewLocation = Local.IsNewLocation;
		Out.NewLocation = Local.NewLocation;
		Out.DateOfPreviousLocation = Local.DateOfPreviousLocation;
		// The item, events and rewards describe changes to the save, so they stay behind when the
		// text did not change.
		if (!bWritten)
		{
			return;
		}
		// An edit can write the save and still report no success; the caller's item is then kept.
		if (Local.bSuccessful)
		{
			Out.RecievedItem = Local.RecievedItem;
		}
		// Events go behind those the caller already holds, so one results object can gather them
		// over several edits.
		auto Append = [](auto& To, const auto& From) { To.insert(To.end(), From.begin(), From.end()); };
		Append(Out.Events.GuidebookAchievementCompleted, Local.Events.GuidebookAchievementCompleted);
		Append(Out.Events.GuidebookAchievementProgressUpdated, Local.Events.GuidebookAchievementProgressUpdated);
		// Rewards replace the caller's value instead of adding to it. Local gives them up, so it
		// must not be read for rewards afterwards.
		Out.Rewards = std::move(Local.Rewards);
	}
}

// The span refers to the constant table in static storage, so it stays valid while the program
// runs.
std::span<const FSaveTextEdit> SaveTextEditTable()
{
	return Table;
}

// Accepts either name, so "set-menu-music" and "SetMainMenuMusicInSaveJson" find the same entry.
// The match is exact, and an unknown name gives null, which a caller with outside input has to
// test.
const FSaveTextEdit* FindSaveTextEdit(std::string_view Name)
{
	const auto Found = std::find_if(Table.begin(), Table.end(), [&](const FSaveTextEdit& Entry) {
		return Name == Entry.Command || Name == Entry.Function;
	});
	return Found != Table.end() ? &*Found : nullptr;
}

// An empty string means the arguments are accepted. An entry without a check accepts whatever it
// is given.
std::string SaveEditArgsFault(const FSaveTextEdit& Edit, const GameDB& Db, const FSaveEditArgs& Args)
{
	return Edit.Check != nullptr ? Edit.Check(Db, Args) : std::string();
}

// Goes from the cheapest test to the dearest: arguments, skip, parsing, body, printing. Text
// itself is never altered; the edited save is a new string, returned only with the outcome
// Written. A caller that must tell a refusal from an edit with nothing to do has to pass
// OutOutcome, because both return the input.
FString RunSaveTextEdit(const FSaveTextEdit& Edit, const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                        const FSaveEditArgs& Args, FSaveEditResults& OutResults, ESaveEditOutcome* OutOutcome)
{
	// Stands in when the caller passes no outcome, so the paths below can assign without testing
	// for null.
	ESaveEditOutcome Ignored = ESaveEditOutcome::Unchanged;
	ESaveEditOutcome& Outcome = OutOutcome != nullptr ? *OutOutcome : Ignored;
	// Cleared before the first return, so a results object used before cannot carry an old success
	// out of a run that stops early.
	OutResults.bSuccessful = false;
	// Comes before parsing and before the body, so a body runs only with arguments its check has
	// accepted.
	if (const std::string Fault = SaveEditArgsFault(Edit, Db, Args); !Fault.empty())
	{
		UE_LOG(LogSaveEdits, Warning, "%s: %s; the save text is left as it stands", Edit.Function, Fault.c_str());
		Outcome = ESaveEditOutcome::OutOfRange;
		return Text;
	}
	// A skipped edit counts as Unchanged, not as a fault, and logs nothing.
	if (Edit.Skip != nullptr && Edit.Skip(Db, Args))
	{
		Outcome = ESaveEditOutcome::Unchanged;
		return Text;
	}
	// New records for each run: nothing carries over from one edit to the next except the text the
	// caller passes on.
	FSaveEditRecords Records(Db, Events);
	// What is read into OtherRuns goes back to the writer below, so both calls must use the same
	// records. The current time here comes from the clock, not from Args.Time.
	const ELoadResult Result =
	    ReadSaveDataJson(Text, NullSlotKey(Db), Db, Events, FDateTime::UtcNow(), *Records.Run, Records.Profile,
	                     Records.Visuals, Records.OtherRuns, Records.SlotKeys, SaveReadProfileOnly | SaveReadKeepOtherRuns);
	// Empty text is let through whatever the reader reports, so an edit can work without an
	// earlier save. Otherwise only OK and OK_Recover_Minor go on; editing and reprinting any other
	// result could replace a save that was not fully understood.
	if (!Text.IsEmpty() && Result != ELoadResult::OK && Result != ELoadResult::OK_Recover_Minor)
	{
		// Said here, or a refused save would look like one with nothing to change.
		UE_LOG(LogSaveEdits, Warning, "%s: the save text reads as %s; it is left as it stands", Edit.Function,
		       LoadResultName(Result));
		Outcome = ESaveEditOutcome::Refused;
		return Text;
	}
	// The body reports into its own object, so the caller sees nothing until it is known whether
	// the text was written.
	FSaveEditResults Local;
	const bool bChanged = Edit.Body(Records, Args, Local);
	// A query stops here even if its body returns true. Its answer is in bSuccessful, and its
	// outcome is Unchanged.
	if (Edit.Kind == ESaveEditKind::Query || !bChanged)
	{
		HandOver(OutResults, Local, false);
		Outcome = ESaveEditOutcome::Unchanged;
		return Text;
	}
	FString Written;
	// The records are printed as a whole, not patched into the old text, so what the save keeps is
	// what the reader put into them.
	if (!WriteSaveDataJson(Db, Events, *Records.Run, Records.Profile, Records.Visuals, Records.OtherRuns, Written))
	{
		// Nothing the edit did is reported: the text it reports on was not written.
		UE_LOG(LogSaveEdits, Error, "%s: the edited save text does not print; the input text stands", Edit.Function);
		Outcome = ESaveEditOutcome::WriteFailed;
		// bSuccessful is still false from the start of the run. The item, events, location and
		// rewards keep what the caller put in, as HandOver is not called.
		OutResults.AwardedTokens = 0;
		OutResults.IsNewLocation = false;
		return Text;
	}
	// Only after printing has succeeded, so the reported events and rewards match the returned
	// text.
	HandOver(OutResults, Local, true);
	Outcome = ESaveEditOutcome::Written;
	return Written;
}

namespace
{
	FString Run(const char* Function, const FString& Text, const GameDB& Db, const FEventDatabase& Events,
	            const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		// Function must be a name in the table: the lookup gives null for anything else, and it is
		// dereferenced at once.
		return RunSaveTextEdit(*FindSaveTextEdit(Function), Text, Db, Events, Args, Results);
	}

	// For edits whose result is the text alone. The outcome is not passed on either, so only the
	// log tells a refused save or a bad argument from an edit that changed nothing.
	FString Run(const char* Function, const FString& Text, const GameDB& Db, const FEventDatabase& Events,
	            const FSaveEditArgs& Args)
	{
		FSaveEditResults Results;
		return Run(Function, Text, Db, Events, Args, Results);
	}

	// Packs the row arguments. Set and Condition matter to the bounty edits and stay 0 for the
	// others.
	FSaveEditArgs RowArgs(uint32 Row, uint32 Set = 0, uint32 Condition = 0)
	{
		FSaveEditArgs Args;
		Args.Row = Row;
		Args.Set = Set;
		Args.Condition = Condition;
		return Args;
	}

	// Amount is 64 bits wide, so callers can pass int32, uint8 or uint32 values without changing
	// them, negative ones included.
	FSaveEditArgs AmountArgs(int64 Amount, bool bFlag = false)
	{
		FSaveEditArgs Args;
		Args.Amount = Amount;
		Args.bFlag = bFlag;
		return Args;
	}

	/** An edit with a success flag and, optionally, achievement events. */
	FString RunReporting(const char* Function, const FString& Text, const GameDB& Db, const FEventDatabase& Events,
	                     const FSaveEditArgs& Args, bool& bSuccessful, FGuidebookAchievementEvents* OutEvents = nullptr)
	{
		// Starts with empty results, so the events copied below are those of this run alone.
		FSaveEditResults Results;
		FString Out = Run(Function, Text, Db, Events, Args, Results);
		// Assigned on every path, so the caller's flag need not be set beforehand. It is false
		// after a bad argument, a refused text or a failed write.
		bSuccessful = Results.bSuccessful;
		// Without OutEvents, events the edit raises are dropped.
		if (OutEvents != nullptr)
		{
			// Appended, so events the caller collected earlier stay in front.
			auto Append = [](auto& To, const auto& From) { To.insert(To.end(), From.begin(), From.end()); };
			Append(OutEvents->GuidebookAchievementCompleted, Results.Events.GuidebookAchievementCompleted);
			Append(OutEvents->GuidebookAchievementProgressUpdated, Results.Events.GuidebookAchievementProgressUpdated);
		}
		return Out;
	}
}

FString MarkAchievementAsSeenInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Achievement)
{
	return Run("MarkAchievementAsSeenInSaveJson", Text, Db, Events, RowArgs(Achievement));
}

FString MarkGalleryItemAsSeenInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, uint32 Item)
{
	return Run("MarkGalleryItemAsSeenInSaveJson", Text, Db, Events, RowArgs(Item));
}

FString UnlockAchievementsByNameInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                           const TSet<FString>& Names, FGuidebookAchievementEvents& OutEvents)
{
	FSaveEditArgs Args;
	Args.Names.assign(Names.begin(), Names.end());
	// The success flag is dropped; the caller learns what was unlocked from OutEvents.
	bool bIgnored = false;
	return RunReporting("UnlockAchievementsByNameInSaveJson", Text, Db, Events, Args, bIgnored, &OutEvents);
}

FString BuyGalleryItemInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, uint32 ItemType,
                                 uint32 Seed, bool& bSuccessful, FGalleryItem_ID& RecievedItem,
                                 FGuidebookAchievementEvents& OutEvents)
{
	// The item type travels as the row, the seed in a field of its own.
	FSaveEditArgs Args = RowArgs(ItemType);
	Args.Seed = Seed;
	FSaveEditResults Results;
	// Putting in the caller's item and events first keeps them when the purchase fails: HandOver
	// replaces the item only after a successful, written purchase and adds events behind those
	// already there. Starting with empty results would wipe both on the way out.
	Results.RecievedItem = RecievedItem;
	Results.Events = std::move(OutEvents);
	FString Out = Run("BuyGalleryItemInSaveJson", Text, Db, Events, Args, Results);
	bSuccessful = Results.bSuccessful;
	RecievedItem = Results.RecievedItem;
	// Gives back the list moved out above, with any new events behind the old ones. This has to
	// happen on every path, since OutEvents was emptied by the move.
	OutEvents = std::move(Results.Events);
	return Out;
}

FString BuySpecificGalleryItemInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                         uint32 Item, bool& bSuccessful, FGuidebookAchievementEvents& OutEvents)
{
	return RunReporting("BuySpecificGalleryItemInSaveJson", Text, Db, Events, RowArgs(Item), bSuccessful, &OutEvents);
}

FString SetGalleryTokensInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, int32 Tokens)
{
	// A negative count keeps its sign in Amount, so the check sees the number the caller gave.
	return Run("SetGalleryTokensInSaveJson", Text, Db, Events, AmountArgs(Tokens));
}

FString AwardStepProgressInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                    int32& AwardedTokens, bool& IsNewLocation, int32& NewLocation,
                                    FDateTime& DateOfPreviousLocation)
{
	FSaveEditResults Results;
	// The caller's location and date come back unchanged from a run that stops before HandOver,
	// such as one with an unreadable text or a failed write. A run that merely changes nothing
	// still overwrites them with what the body left.
	Results.NewLocation = NewLocation;
	Results.DateOfPreviousLocation = DateOfPreviousLocation;
	FString Out = Run("AwardStepProgressInSaveJson", Text, Db, Events, FSaveEditArgs(), Results);
	// Zero after a failed write, even if the body had counted tokens, so the game does not
	// announce tokens the save lacks.
	AwardedTokens = Results.AwardedTokens;
	IsNewLocation = Results.IsNewLocation;
	NewLocation = Results.NewLocation;
	DateOfPreviousLocation = Results.DateOfPreviousLocation;
	return Out;
}

FString UpdateStepTrackingDataInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                         const FStepTrackerData& Data)
{
	FSaveEditArgs Args;
	// The tracker's data is turned into the totals Args.Steps holds before the run, so the check
	// and the body both work on the converted values.
	Args.Steps = StepTotalsForSave(Data);
	return Run("UpdateStepTrackingDataInSaveJson", Text, Db, Events, Args);
}

FString SetIsWheelchairUserInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, bool bValue)
{
	// The value travels in the flag; the 0 only fills the amount.
	return Run("SetIsWheelchairUserInSaveJson", Text, Db, Events, AmountArgs(0, bValue));
}

FString SetIsMainMenuMusicShuffledInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                             bool bValue)
{
	return Run("SetIsMainMenuMusicShuffledInSaveJson", Text, Db, Events, AmountArgs(0, bValue));
}

FString SetMainMenuMusicInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events, uint8 Music)
{
	return Run("SetMainMenuMusicInSaveJson", Text, Db, Events, AmountArgs(Music));
}

FString SetActiveVisualFilterInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Filter)
{
	return Run("SetActiveVisualFilterInSaveJson", Text, Db, Events, RowArgs(Filter));
}

FString SetPostedNotificationTimeInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                            const UObject* Owner, uint32 Time, bool bMarkPreviousNotificationsAsSeen)
{
	// Seconds as uint32 fit in the 64-bit amount, so times past the int32 range stay positive.
	FSaveEditArgs Args = AmountArgs(Time, bMarkPreviousNotificationsAsSeen);
	// Owner is handed on as a bare pointer inside the arguments, which live only for this call.
	Args.Owner = Owner;
	return Run("SetPostedNotificationTimeInSaveJson", Text, Db, Events, Args);
}

FString SetContentAsViewedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                     const FUnviewedContent& Viewed)
{
	FSaveEditArgs Args;
	Args.Viewed = Viewed;
	return Run("SetContentAsViewedInSaveJson", Text, Db, Events, Args);
}

FString SetPlayerProgressMarkerInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                          EPlayerProgressMarkers Marker, bool bSet)
{
	// The marker's enum value is the row and the flag chooses between setting and clearing, so
	// both directions share one table entry.
	FSaveEditArgs Args = RowArgs(uint32(Marker));
	Args.bFlag = bSet;
	return Run("SetPlayerProgressMarkerInSaveJson", Text, Db, Events, Args);
}

FString SetDistanceDisplayUnitsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                          EDistanceUnits Units)
{
	// The enum goes in as its number, the same form the command line uses, so one check covers
	// both.
	return Run("SetDistanceDisplayUnitsInSaveJson", Text, Db, Events, AmountArgs(int64(Units)));
}

FString SetStepTrackerProgressDisplayInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                EStepTrackerProgressDisplay Display)
{
	return Run("SetStepTrackerProgressDisplayInSaveJson", Text, Db, Events, AmountArgs(int64(Display)));
}

FString SetAccessibilityOptionInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                         EAccessibilitySetting Setting, bool bEnable, const FString& Value)
{
	FSaveEditArgs Args = RowArgs(uint32(Setting));
	Args.bFlag = bEnable;
	// The value is passed along when disabling too; the flag tells the body which of the two is
	// meant.
	Args.Text = Value;
	return Run("SetAccessibilityOptionInSaveJson", Text, Db, Events, Args);
}

FString DebugUnlockItemsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                   const FUnlockableItemList& List)
{
	FSaveEditArgs Args;
	Args.Unlocks = List;
	return Run("DebugUnlockItemsInSaveJson", Text, Db, Events, Args);
}

FString BuyUnlockableContractInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Contract, bool& bSuccessful, FGuidebookAchievementEvents& OutEvents)
{
	// bSuccessful is the body's own flag and is also handed over when nothing changed, so it does
	// not by itself prove that the text is new.
	return RunReporting("BuyUnlockableContractInSaveJson", Text, Db, Events, RowArgs(Contract), bSuccessful,
	                    &OutEvents);
}

FString RewardPlayerForUnlockableContractInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                    uint32 Contract, bool& bSuccessful)
{
	// No event list is passed, so achievement events from this edit would not reach the caller.
	return RunReporting("RewardPlayerForUnlockableContractInSaveJson", Text, Db, Events, RowArgs(Contract),
	                    bSuccessful);
}

FString MarkPurchasedContractAsSeenInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                              uint32 Contract, bool& bSuccessful)
{
	return RunReporting("MarkPurchasedContractAsSeenInSaveJson", Text, Db, Events, RowArgs(Contract), bSuccessful);
}

bool IsBountyConditionReachedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                        uint32 Contract, uint32 Set, uint32 Condition)
{
	// Stays false when the contract row is refused or the text cannot be read, so false means "not
	// known to be reached". The returned text is ignored, as a query gives back its input.
	bool bReached = false;
	RunReporting("IsBountyConditionReachedInSaveJson", Text, Db, Events, RowArgs(Contract, Set, Condition), bReached);
	return bReached;
}

FString SetBountyConditionReachedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                            uint32 Contract, uint32 Set, uint32 Condition, bool& bSuccessful)
{
	return RunReporting("SetBountyConditionReachedInSaveJson", Text, Db, Events, RowArgs(Contract, Set, Condition),
	                    bSuccessful);
}

bool IsBountyConditionFailedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                       uint32 Contract, uint32 Set, uint32 Condition)
{
	bool bFailed = false;
	// The same route as the query for reached conditions, with the same false answer when the
	// arguments or the text are refused.
	RunReporting("IsBountyConditionFailedInSaveJson", Text, Db, Events, RowArgs(Contract, Set, Condition), bFailed);
	return bFailed;
}

FString SetBountyConditionFailedInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                           uint32 Contract, uint32 Set, uint32 Condition, bool& bSuccessful)
{
	return RunReporting("SetBountyConditionFailedInSaveJson", Text, Db, Events, RowArgs(Contract, Set, Condition),
	                    bSuccessful);
}

FString ResetReachedBountyConditionsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                               uint32 Contract, uint32 Set, uint32 Condition)
{
	// Takes a condition, not only a set, because the table entry clears the set through a
	// condition recorded in it.
	return Run("ResetReachedBountyConditionsInSaveJson", Text, Db, Events, RowArgs(Contract, Set, Condition));
}

FString ResetFailedBountyConditionsInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                              uint32 Contract, uint32 Set, uint32 Condition)
{
	return Run("ResetFailedBountyConditionsInSaveJson", Text, Db, Events, RowArgs(Contract, Set, Condition));
}

FString ReceiveBountyConditionsAchievementsInSaveJson(const FString& Text, const GameDB& Db,
                                                      const FEventDatabase& Events,
                                                      FGuidebookAchievementEvents& OutEvents)
{
	bool bIgnored = false;
	// Needs no arguments, as the edit goes over every contract. The flag is dropped, so OutEvents
	// alone shows what was completed.
	return RunReporting("ReceiveBountyConditionsAchievementsInSaveJson", Text, Db, Events, FSaveEditArgs(), bIgnored,
	                    &OutEvents);
}

FString SetCommunityGoalTeamInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                       EWeeklyCommunityGoalTeams Team, const FDateTime& Time, bool bForce)
{
	// The team's enum value is the row, and 0 stands for leaving the team.
	FSaveEditArgs Args = RowArgs(uint32(Team));
	// The moment of joining is the caller's choice, apart from the clock time RunSaveTextEdit
	// gives the reader.
	Args.Time = Time;
	Args.bFlag = bForce;
	return Run("SetCommunityGoalTeamInSaveJson", Text, Db, Events, Args);
}

FString CompletePreviousCommunityGoalInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                const FDateTime& Now, FCommunityGoalRewards& Rewards)
{
	FSaveEditArgs Args;
	// The period is judged at the caller's time, so it should be the same clock the game uses for
	// joining a team.
	Args.Time = Now;
	FSaveEditResults Results;
	// The caller's rewards go in first and come back as they were unless the edit was written;
	// then HandOver replaces them as a whole.
	Results.Rewards = Rewards;
	FString Out = Run("CompletePreviousCommunityGoalInSaveJson", Text, Db, Events, Args, Results);
	Rewards = std::move(Results.Rewards);
	return Out;
}

FString SetCommunityGoalConfigurationInSaveJson(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                                uint32 Configuration)
{
	// Run without results: the caller is not told whether the membership was reset, only given the
	// text to keep.
	return Run("SetCommunityGoalConfigurationInSaveJson", Text, Db, Events, RowArgs(Configuration));
}
