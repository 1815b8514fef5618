// The main menu's summary of a save text, read without a game mode: the profile once, then every scenario entry
// that stands for a run in progress reads that run again.

#include "SaveData/GameSaveDetails.h"

#include "GameDB/GameDB.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/CharacterDataBuilder.h"
#include "SaveData/ProfileStatsInterface.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/WGLoadSave.h"
#include "Simulation/SimRunState.h"

#include <algorithm>

namespace
{
	bool Contains(const std::vector<uint32>& Rows, uint32 Row)
	{
		return std::find(Rows.begin(), Rows.end(), Row) != Rows.end();
	}

	bool IsScenarioUnlocked(const FProfileScenarioContext& Context, uint32 Row, bool bUnlockedByDefault)
	{
		return bUnlockedByDefault || Context.ProfileState.ScenariosUnlocked.count(Row) != 0;
	}

	// Adds up the money rows of the scenario's inventory; several rows count together, and none
	// gives 0.
	int32 StartMoney(const GameDB& Db, const ScenariosRow& Scenario)
	{
		int32 Sum = 0;
		for (const ScenarioInventoryItemsRow& Item : Db.ScenarioInventoryItems)
		{
			if (Item.Name == Scenario.Inventory && Item.Item == Db.GlobalItems.Money)
			{
				Sum += Item.Count;
			}
		}
		return Sum;
	}

	/** Step 5 of the menu order: a run in progress of the type, else its first unlocked scenario, else its first. */
	bool ChooseScenarioOfType(const FProfileScenarioContext& Context, uint32 Type, uint32& OutRow)
	{
		const GameDB& Db = Context.Db;
		// Runs in progress win even over an unlocked scenario that stands earlier in the table.
		// The first match in the order of InProgress is taken.
		for (const uint32 Row : Context.InProgress)
		{
			if (Row < Db.Scenarios.size() && uint32(Db.Scenarios[Row].Type) == Type)
			{
				OutRow = Row;
				return true;
			}
		}
		bool bAny = false;
		for (uint32 Row = 0; Row < Db.Scenarios.size(); ++Row)
		{
			if (uint32(Db.Scenarios[Row].Type) != Type)
			{
				continue;
			}
			if (IsScenarioUnlocked(Context, Row, Db.Scenarios[Row].bIsUnlocked))
			{
				OutRow = Row;
				return true;
			}
			// Remembers the first locked scenario but goes on searching, since an unlocked one
			// further down is preferred.
			if (!bAny)
			{
				OutRow = Row;
				bAny = true;
			}
		}
		// False means that the type has no scenario at all; OutRow is then untouched and must not
		// be used.
		return bAny;
	}

	/** The last PlayerRatings row whose XP is not above XP (the table ascends); row 0 below the first. */
	uint32 PlayerRatingRow(const GameDB& Db, uint32 XP)
	{
		const auto& Ratings = Db.PlayerRatings;
		// An empty table gives 0 as well, so the result is not proof that such a row exists.
		if (Ratings.empty() || XP < uint32(Ratings[0].XP))
		{
			return 0;
		}
		for (uint32 Row = 1; Row < Ratings.size(); ++Row)
		{
			if (uint32(Ratings[Row].XP) > XP)
			{
				// With thresholds 0, 100 and 300, an XP of 150 stops at the third row and returns
				// 1; an XP of 300 passes them all and returns the last row, 2.
				return Row - 1;
			}
		}
		return uint32(Ratings.size() - 1);
	}

	int32 Signed(uint32 Value)
	{
		return int32(Value); // the menu's fields are 32-bit signed, as the reflected struct has them
	}

	// Makes one entry per table row, so locked contracts are listed too. A contract without stats
	// keeps the default values.
	void FillUnlockableContracts(const GameDB& Db, const FSavedProfile& Profile, FGameSaveDetails& Details)
	{
		for (uint32 Row = 0; Row < Db.UnlockableContracts.size(); ++Row)
		{
			FProfileUnlockableContract Entry;
			Entry.UnlockableContractID = FUnlockableContract_ID(int32(Row));
			Entry.bIsUnlocked = std::find(Profile.UnlockableContracts.begin(), Profile.UnlockableContracts.end(),
			                              Entry.UnlockableContractID) != Profile.UnlockableContracts.end();
			if (const FUnlockableContractStats* Stats = ProfileStats::FindUnlockableContractStats(Profile, Row, Db))
			{
				Entry.bIsCompleted = Stats->RewardReceived;
				Entry.bIsPurchaseSeen = Stats->IsPurchaseSeen;
				Entry.ReachedBountyConditions = Stats->ReachedBountyConditions;
				Entry.FailedBountyConditions = Stats->FailedBountyConditions;
			}
			Details.UnlockableContracts.push_back(std::move(Entry));
		}
		// Sorting by OrderIndex comes last, since up to here position and table row are the same.
		// The sort is stable, so contracts with equal order stay in table order. The IDs were made
		// from table rows and can index it unchecked.
		std::stable_sort(Details.UnlockableContracts.begin(), Details.UnlockableContracts.end(),
		                 [&Db](const FProfileUnlockableContract& A, const FProfileUnlockableContract& B)
		                 {
			                 return Db.UnlockableContracts[size_t(A.UnlockableContractID.GetIndex())].OrderIndex <
			                        Db.UnlockableContracts[size_t(B.UnlockableContractID.GetIndex())].OrderIndex;
		                 });
	}
}

// Stats are stored per scenario type, so all scenarios of a type share one record. The result is
// null for a row outside the table and has to be checked before use.
const FScenarioStats* FindScenarioStats(const FSavedProfile& Profile, uint32 Row, const GameDB& Db)
{
	return Row < Db.Scenarios.size()
	           ? ProfileStats::FindScenarioTypeStats(Profile, uint32(Db.Scenarios[Row].Type), Db)
	           : nullptr;
}

// Fills one scenario's menu entry in two stages: lock and completion come from the profile already
// read, the details of the run from a second read of the text under this scenario's name. That
// second read happens only for rows listed in InProgress.
void BuildProfileScenario(FProfileScenario& Out, const FProfileScenarioContext& Context, uint32 Row,
                          bool bUnlockedByDefault)
{
	const GameDB& Db = Context.Db;
	// Clears what the caller passed in, as the early returns below leave many fields unset.
	Out = FProfileScenario();
	Out.ScenarioID = FScenario_ID(int32(Row));
	Out.bIsUnlocked = IsScenarioUnlocked(Context, Row, bUnlockedByDefault);
	// Completion is recorded per type, so finishing one scenario marks the others of its type as
	// completed too.
	Out.bIsCompleted =
	    Row < Db.Scenarios.size() && Context.ProfileState.ScenarioTypesComplete.count(uint32(Db.Scenarios[Row].Type)) != 0;
	if (Row >= Db.Scenarios.size() || !Contains(Context.InProgress, Row))
	{
		return;
	}
	// These are throwaway targets for the reader. The profile read here is not used; the entry
	// takes only the run and its visuals.
	FSimRunState Run(Db);
	FSavedProfile Profile;
	FVisuals Visuals;
	FString OtherRuns;
	TArray<FString> Slots;
	Out.Result = ReadSaveDataJson(Context.SaveText, Db.Scenarios[Row].Name, Db, Context.Events, Context.Now, Run,
	                              Profile, Visuals, OtherRuns, Slots, 0);
	// The entry keeps the error in Result and its lock state, but shows no run.
	if (Out.Result == ELoadResult::Error_Version || Out.Result == ELoadResult::Error_Corrupt)
	{
		return;
	}
	// Set only after a successful read, so it tells that the run fields below were filled.
	Out.bHasVovovIza = true;
	Out.YearTrail = int32(Run.DateTime.Year);
	Out.Location = FLocation_ID(int32(Run.Location));
	Out.TravelProgress = Run.ScenarioTravelProgress;
	// The picture depends on the year as well as the place, so YearTrail has to be set before
	// this.
	Out.LocationVisual = FLocationVisual_ID(int32(FindLocationVisualsRow(Db, Run.Location, Out.YearTrail)));
	// The reader holds as many visual entries as party members; the bound only guards a short list.
	for (size_t Index = 0; Index < Visuals.Characters.size() && Index < Run.Characters.size(); ++Index)
	{
		Out.Characters.push_back(BuildCharacterData(Db, Run.Characters[Index], Visuals.Characters[Index]));
	}
}

// Builds the whole menu summary from a save text. The profile is read first, then the slot keys
// show which scenarios have runs, then the entries are built, sorted and searched for the run to
// continue. A failed read does not stop it: Result carries the error and the remaining fields are
// filled from what State and Profile hold.
FGameSaveDetails BuildGameSaveDetails(const FString& Text, const GameDB& Db, const FEventDatabase& Events,
                                      FDateTime Now)
{
	FGameSaveDetails Details;
	FSimRunState State(Db);
	FSavedProfile Profile;
	std::vector<uint32> InProgress;
	// An empty text is a new player, not an error. The code below then works on a fresh state and
	// profile, so the menu still lists its scenarios.
	if (Text.IsEmpty())
	{
		Details.VersionCheck = ESaveVersion::Current;
		Details.Result = ELoadResult::OK;
	}
	else
	{
		const uint32 Null = uint32(Db.GlobalNulls.Scenario);
		FVisuals Visuals;
		FString OtherRuns;
		TArray<FString> Slots;
		Details.Result = ReadSaveDataJson(Text, Null < Db.Scenarios.size() ? Db.Scenarios[Null].Name : std::string(),
		                                  Db, Events, Now, State, Profile, Visuals, OtherRuns, Slots,
		                                  SaveReadProfileOnly);
		// The same figure as TimePlayed below, but set only when there is a text.
		Details.SecondsPlayed = Signed(Profile.TimePlayed);
		int32 Version = 0;
		// The header is read on its own, as the version and slot keys do not come out of the
		// profile read above.
		if (ReadSaveDataHeader(Text, Version, Details.SaveSlotKeys))
		{
			Details.VersionCheck = SaveVersionOf(Version);
			ScenarioRowsFromSlotKeys(Db, Details.SaveSlotKeys, InProgress);
		}
		else
		{
			// Drops keys that a failed read may have left behind. InProgress stays empty, so no
			// scenario is shown as running.
			Details.SaveSlotKeys.clear();
		}
	}
	ComputeGuidebookProgress(Db, State, Details.GuidebookAchievements, Details.GuidebookPages);
	BuildGuidebookAchievementProgressArray(Db, State.AchievementProgress, Details.GuidebookAchievementProgress);

	// InProgress is complete at this point; the helpers below decide by it which runs to read.
	const FProfileScenarioContext Context{Db, Events, State, InProgress, Text, Now};
	for (uint32 Type = 0; Type < Db.ScenarioTypes.size(); ++Type)
	{
		uint32 Row = 0;
		// Each visible type gets one entry, represented by the scenario chosen for it. A type
		// without scenarios is left out.
		if (Db.ScenarioTypes[Type].IsHidden || !ChooseScenarioOfType(Context, Type, Row))
		{
			continue;
		}
		FProfileScenario Entry;
		BuildProfileScenario(Entry, Context, Row, Db.Scenarios[Row].bIsUnlocked);
		for (uint32 Other = 0; Other < Db.Scenarios.size(); ++Other)
		{
			const ScenariosRow& Scenario = Db.Scenarios[Other];
			if (uint32(Scenario.Type) == Type)
			{
				// Every scenario of the type is offered as a start, locked ones included, with its
				// own lock state and starting money.
				Entry.StartScenarios.push_back({FScenario_ID(int32(Other)),
				                                IsScenarioUnlocked(Context, Other, Scenario.bIsUnlocked),
				                                StartMoney(Db, Scenario)});
			}
		}
		Details.Scenarios.push_back(std::move(Entry));
	}
	// Unlocked first, then by the type's menu order; equal entries keep table order.
	const auto UIOrder = [&Db](const FProfileScenario& Entry)
	{ return Db.ScenarioTypes[size_t(Db.Scenarios[size_t(Entry.ScenarioID.GetIndex())].Type)].UIOrder; };
	// Must run before the search for the run in progress, which stores a position in this list.
	std::stable_sort(Details.Scenarios.begin(), Details.Scenarios.end(),
	                 [&UIOrder](const FProfileScenario& A, const FProfileScenario& B)
	                 {
		                 if (A.bIsUnlocked != B.bIsUnlocked)
		                 {
			                 return A.bIsUnlocked;
		                 }
		                 return UIOrder(A) < UIOrder(B);
	                 });

	const uint32 Weekly = uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario);
	// Looks at the first run that is not the weekly challenge and then stops. With the weekly one,
	// 4 and 7 in progress, only 4 is considered, even if it has no entry in the list.
	for (const uint32 Row : InProgress)
	{
		if (Row == Weekly)
		{
			continue;
		}
		if (Row != uint32(Db.GlobalNulls.Scenario))
		{
			const auto Found = std::find_if(Details.Scenarios.begin(), Details.Scenarios.end(),
			                                [Row](const FProfileScenario& Entry)
			                                { return uint32(Entry.ScenarioID.GetIndex()) == Row; });
			if (Found != Details.Scenarios.end())
			{
				// This is a position in the sorted list, not a scenario row. It keeps its default
				// when the run has no entry, for example because its type is hidden.
				Details.GameInProgressScenario = int32(Found - Details.Scenarios.begin());
				// The menu's continue button shows how far the run it continues has come.
				Details.ScenarioTravelProgress = Found->TravelProgress;
			}
		}
		break;
	}

	FillUnlockableContracts(Db, Profile, Details);
	// The weekly challenge has its own field and is built even without a run. The range check
	// guards the table access; the builder copes with an unknown row itself.
	BuildProfileScenario(Details.WeeklyChallengeScenario, Context, Weekly,
	                     Weekly < Db.Scenarios.size() && Db.Scenarios[Weekly].bIsUnlocked);

	Details.PlayerRating = FPlayerRating_ID(int32(PlayerRatingRow(Db, Profile.XP)));
	Details.GuidebookCompletePercent = GetGuidebookCompletePercent(State, Profile.XP, Db);
	// Without stats for the main scenario these three fields keep their defaults.
	if (const FScenarioStats* Main = FindScenarioStats(Profile, uint32(Db.Globals.TrekwoodScenario), Db))
	{
		Details.HighScore = Main->HighScores.Total;
		Details.SuccessfulEmigrantCount = Main->SuccessfulEmigrantCount;
		Details.SuccessfulAttemptCount = Main->SuccessfulAttemptCount;
	}
	Details.TimePlayed = Signed(Profile.TimePlayed);
	// Achievements are grouped by page and pages by chapter first, so that completion can be
	// counted on all three levels.
	const FGuidebookCompletion Guidebook = ComputeGuidebookCompletion(
	    Db, GroupGuidebookAchievementsByPage(Db), GroupGuidebookPagesByChapter(Db), State.Achievements);
	Details.GuidebookCompleteChapters = Guidebook.CompleteChapters;
	Details.GuidebookTotalChapters = Guidebook.TotalChapters;
	Details.GuidebookCompletePages = Guidebook.CompletePages;
	Details.GuidebookTotalPages = Guidebook.TotalPages;
	Details.GuidebookCompleteAchievements = Guidebook.CompleteAchievements;
	Details.GuidebookTotalAchievements = Guidebook.TotalAchievements;

	Details.ShortestRun = Signed(Profile.ShortestRun);
	Details.LongestRun = Signed(Profile.LongestRun);
	Details.DeathCount = Signed(Profile.DeathCount);
	Details.PlayerXP = Signed(Profile.XP);
	Details.ScenariosCompleted = Signed(Profile.ScenariosCompletedTotal);
	Details.FoodConsumed = Signed(Profile.FoodConsumed);
	Details.AnimalsCollected = Signed(Profile.AnimalsCollected);
	Details.MoneySpent = Signed(Profile.MoneySpent);
	Details.DysenteryDeaths = Signed(Profile.DysenteryDeathCount);
	Details.RouteChallengesCompleted = Signed(Profile.RouteChallengesCompleted);
	Details.EventsCompleteCount = Signed(State.EventsCompleteCount);
	Details.MilesTraveled = Signed(State.TotalMilesTraveled);
	const auto Money = State.RewardedItems.find(uint32(Db.GlobalItems.Money));
	// A lookup that finds nothing means that no money was rewarded, hence 0.
	Details.WeeklyRewardMoneyAquired = Money != State.RewardedItems.end() ? Money->second : 0;
	return Details;
}

int32 UWGLoadSave::GetCurrentSaveVersion()
{
	return CurrentSaveVersion;
}

// Without a game instance there are no tables to read the text with, so default details are
// returned.
FGameSaveDetails UWGLoadSave::GetGameSaveDetails(const FString& LoadStr, const UObject* WorldObject)
{
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	return Instance != nullptr ? BuildGameSaveDetails(LoadStr, Instance->GameDB, Instance->EventDatabase,
	                                                  UWGGameInstance::GetWeeklyChallengeCurrentTime(WorldObject))
	                           : FGameSaveDetails();
}

// Tells whether a run with exactly these contract settings is stored, by forming the key it would
// have and looking for it among the slot keys. It reads no save text itself and depends on
// SaveSlotKeys as BuildGameSaveDetails filled them; after a failed header read that list is empty
// and the answer is false.
bool UWGLoadSave::HasSavedContractInstance(const FGameSaveDetails& SaveDetails,
                                           const FContractLaunchSettings& ContractSettings, const UObject* WorldObject)
{
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	if (Instance == nullptr)
	{
		return false;
	}
	// The key is formed from both the scenario and the contract configuration, and is compared as
	// exact text.
	const std::string Key = FormSaveSlotKey(Instance->GameDB, uint32(ContractSettings.Scenario.GetIndex()),
	                                        ContractSettings.ContractConfig, false);
	return std::find(SaveDetails.SaveSlotKeys.begin(), SaveDetails.SaveSlotKeys.end(), Key) !=
	       SaveDetails.SaveSlotKeys.end();
}
