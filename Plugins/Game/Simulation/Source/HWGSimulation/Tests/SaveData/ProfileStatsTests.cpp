/*
 * Checks the answers that the profile and scenario stats interfaces give from a profile, a run
 * state and a database, and two edits of saved data: buying a gallery item and clearing viewed
 * ids. Reading tests build FStatsData, change its Db, Profile or Run, and ask through
 * Data.Stats(). That object reads the data anew at each call, so some tests change the data after
 * making it and expect the new answer. A context with a missing pointer, and an object without the
 * interface, must give fixed defaults instead.
 */
#include "LiveContent/LiveContentTime.h"
#include "LiveContent/LiveContentFixture.h"
#include "SaveData/ProfileStatsInterface.h"
#include "SaveData/SavedGameStats.h"
#include "SaveData/ScenarioStatsInterface.h"
#include "SaveDataGenerator.h"
#include "Simulation/SimEvent.h"
#include "StatsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	/** An answerer that hands out a context with one pointer missing. */
	class FPartialStats final : public IWGScenarioStatsInterface
	{
	public:
		explicit FPartialStats(FWGStatsContext InContext) : Context(InContext) {}
		FWGStatsContext GetStatsContext() const override { return Context; }
		FWGStatsContext Context;
	};

	/** Content that overrides one event: the dispatch must reach it. */
	class UContentStats : public UObject, public IWGProfileStatsInterface
	{
	public:
		// With an empty context, whatever this class does not override falls back to its default,
		// which sets the overridden 77 and Active apart from the default 0 and NotAllowed.
		FWGStatsContext GetStatsContext() const override { return {}; }
		int32 GetGalleryTokens_Implementation() const override { return 77; }
		ECommunityGoalStatus GetCommunityGoalEventStatus_Implementation() const override
		{
			return ECommunityGoalStatus::Active;
		}
	};
}

TEST(ProfileStats, AnIncompleteContextGivesEveryDefault)
{
	FStatsData Data(SampleSaveGameDB());
	// Each value differs from its default, such as music 3 against 13 and tokens 9 against 0, so
	// an answer taken from the data in spite of the missing pointer would show.
	Data.Profile.MainMenuMusic = 3;
	Data.Profile.GalleryTokens = 9;
	Data.Profile.LastNotificationPostTime = 1000;
	Data.Run.HuntingShotsFired = 4;
	Data.Run.AccessibilitySettings[0] = "on";
	// Each of the seven pointers missing in turn, then none set at all.
	for (int32 Missing = 0; Missing <= 7; ++Missing)
	{
		FWGStatsContext Context = Data.Context();
		// Addresses of the context's own pointers, so that clearing one through Fields changes
		// Context itself. This has to happen before FPartialStats takes its copy by value.
		const void** Fields[] = {(const void**)&Context.Owner,    (const void**)&Context.Visuals,
		                         (const void**)&Context.Profile,  (const void**)&Context.RunState,
		                         (const void**)&Context.GameDB,   (const void**)&Context.EventDatabase,
		                         (const void**)&Context.ActiveScenarios};
		if (Missing < 7)
		{
			*Fields[Missing] = nullptr;
		}
		else
		{
			Context = {};
		}
		FPartialStats Stats(Context);
		SCOPED_TRACE(Missing);
		EXPECT_EQ(uint8(Stats.GetMainMenuMusic_Implementation()), 13);
		// Output flags, texts and counts start with values the defaults do not have, so each has
		// to be written by the call.
		bool bPosted = true;
		// The default time is the start of 2020, the zero of the stored seconds; bPosted tells it
		// from a real post at that moment.
		EXPECT_EQ(Stats.GetLastNotifcationPostTime_Implementation(bPosted), FDateTime(2020, 1, 1));
		EXPECT_FALSE(bPosted);
		EXPECT_EQ(Stats.GetGalleryTokens_Implementation(), 0);
		EXPECT_EQ(Stats.GetHuntingAccuracyThisRun_Implementation(), -1);
		EXPECT_EQ(Stats.GetSkillChecksPercentageThisRun_Implementation(), 100);
		EXPECT_EQ(Stats.GetCommunityGoalEventStatus_Implementation(), ECommunityGoalStatus::NotAllowed);
		bool bEnabled = true;
		FString Value = "x";
		Stats.GetAccessibilitySetting_Implementation(EAccessibilitySetting(0), bEnabled, Value);
		EXPECT_FALSE(bEnabled);
		EXPECT_TRUE(Value.IsEmpty());
		int32 Central = 5;
		int32 Union = 5;
		Stats.GetCommunityGoalWins_Implementation(Central, Union);
		EXPECT_EQ(Central + Union, 0);
		const FCharacterData Character = Stats.GetCharacterDataThisRun_Implementation(0);
		EXPECT_TRUE(Character.bIsAlive && Character.bCanBeHealedByHerbal && Character.bCanBeScaredByBullet);
		EXPECT_FALSE(Character.bIsAbandoned);
		EXPECT_EQ(Stats.GetStepTrackerData_Implementation(), FStepTrackerSaveData());
		FContract_ID Contract(4);
		EXPECT_FALSE(Stats.IsContract_Implementation(Contract));
		EXPECT_EQ(Contract.GetIndex(), 4);
	}
	// The complete context answers from the data.
	const FDetachedStatsContext Stats = Data.Stats();
	EXPECT_EQ(uint8(Stats.GetMainMenuMusic_Implementation()), 3);
	EXPECT_EQ(Stats.GetGalleryTokens_Implementation(), 9);
}

TEST(ProfileStats, UnsignedCountsPastInt32ReadAsItsLargestValue)
{
	FStatsData Data(SampleSaveGameDB());
	// INT32_MAX is 2147483647. The first count fits, and its Count - 1 is the one value here that
	// must come through below the limit; the second count's Count - 1 is exactly the limit. A
	// plain cast would turn UINT32_MAX into -1.
	for (const uint32 Count : {uint32(INT32_MAX), uint32(INT32_MAX) + 1, 3000000000u, UINT32_MAX})
	{
		Data.Profile.GalleryTokens = Count;
		Data.Profile.CommunityGoalCentralWins = Count;
		Data.Profile.CommunityGoalUnionWins = Count - 1;
		const FDetachedStatsContext Stats = Data.Stats();
		EXPECT_EQ(Stats.GetGalleryTokens_Implementation(), INT32_MAX) << Count;
		int32 Central = 0;
		int32 Union = 0;
		Stats.GetCommunityGoalWins_Implementation(Central, Union);
		EXPECT_EQ(Central, INT32_MAX) << Count;
		EXPECT_EQ(Union, Count - 1 > uint32(INT32_MAX) ? INT32_MAX : int32(Count - 1)) << Count;
	}
}

TEST(ProfileStats, DispatchRunsTheContentsOverrideAndDefaultsForOtherObjects)
{
	UContentStats Content;
	UObject Plain;
	EXPECT_TRUE(ImplementsInterface<IWGProfileStatsInterface>(&Content));
	EXPECT_FALSE(ImplementsInterface<IWGProfileStatsInterface>(&Plain));
	EXPECT_EQ(IWGProfileStatsInterface::Execute_GetGalleryTokens(&Content), 77);
	EXPECT_EQ(uint8(IWGProfileStatsInterface::Execute_GetMainMenuMusic(&Content)), 13); // not overridden: default
	// An object without the interface, or a null one, gets the same defaults as an incomplete
	// context: 0 tokens and 100 percent.
	EXPECT_EQ(IWGProfileStatsInterface::Execute_GetGalleryTokens(&Plain), 0);
	EXPECT_EQ(IWGScenarioStatsInterface::Execute_GetSkillChecksPercentageThisRun(&Plain), 100);
	EXPECT_EQ(IWGProfileStatsInterface::Execute_GetGalleryTokens(nullptr), 0);
	// The community goal's library function answers through the same event, the content's override included.
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalEventStatus(&Content), ECommunityGoalStatus::Active);
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalEventStatus(&Plain), ECommunityGoalStatus::NotAllowed);
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalEventStatus(nullptr), ECommunityGoalStatus::NotAllowed);
}

TEST(ProfileStats, CollectionsLeaveOutEmptyHiddenAndUndiscoveredEntries)
{
	FStatsData Data(SampleSaveGameDB());
	ASSERT_GE(Data.Db.CollectableAnimals.size(), 3u);
	ASSERT_GE(Data.Db.Cryptids.size(), 2u);
	Data.Db.CollectableAnimals[0].Hidden = false;
	Data.Db.CollectableAnimals[1].Hidden = false;
	Data.Db.CollectableAnimals[2].Hidden = true;
	// Row 0 is visible but has a count of 0 and drops out, row 1 stays with its 3, and row 2 drops
	// out as hidden despite its 2.
	Data.Run.TotalAnimals = {{0, 0}, {1, 3}, {2, 2}, {40, 1}}; // row 40 is past the table: shown
	Data.Db.Cryptids[0].RequiredEncounters = 3;
	Data.Db.Cryptids[1].RequiredEncounters = 3;
	// Discovery needs the full number: 3 of 3 is enough for row 0, 2 of 3 is not for row 1. The
	// encounters query further down returns all three counts unfiltered.
	Data.Run.CryptidEncounters = {{0, 3}, {1, 2}, {9, 5}}; // row 9 is past the table: never discovered
	Data.Run.TotalFish = {{1, {4, 250}}};
	FDetachedStatsContext Stats = Data.Stats();
	EXPECT_EQ(Stats.GetCollectedAnimals_Implementation(),
	          (FCollectedAnimalMap{{FCollectableAnimal_ID(1), 3}, {FCollectableAnimal_ID(40), 1}}));
	EXPECT_EQ(Stats.GetDiscoveredCryptids_Implementation(), FCryptidSet{FCryptid_ID(0)});
	EXPECT_EQ(Stats.GetCryptidEncounters_Implementation(),
	          (FCryptidEncounterMap{{FCryptid_ID(0), 3}, {FCryptid_ID(1), 2}, {FCryptid_ID(9), 5}}));
	EXPECT_EQ(Stats.GetCollectedFish_Implementation(), (FCollectedFishMap{{FFishingFish_ID(1), {4, 250}}}));
}

TEST(ProfileStats, WeeklyRewardsAreSortedByTargetAndCountOnlyThisPeriodsBest)
{
	// The edits go into the document before Load builds the database. The tiers ask for 500, 100
	// and 300, so tier order and score order differ and the result has to be sorted: 100, 300,
	// 500.
	FGameDBTestDocument Document = MakeLiveContentFixture();
	Document.SetColumn("WeeklyChallenges", "W2", "Tier1Score", "500")
		.SetColumn("WeeklyChallenges", "W2", "Tier2Score", "100")
		.SetColumn("WeeklyChallenges", "W2", "Tier3Score", "300")
		.SetRow("WeeklyRewardGroupItems", "Prizes#Tier3#ItemA", R"({"Min": 1, "Max": 1})");
	GameDB Db;
	ASSERT_TRUE(Document.Load(Db));
	FStatsData Data(Db);
	const FDateTime May1(2024, 5, 1, 12);
	const uint32 Scenario = uint32(Data.Db.GlobalWeeklyChallenges.WeeklyChallengeScenario);
	// Records are kept by the name of the scenario's type, not of the scenario, so the weekly
	// scenario is followed to its type first.
	const FName TypeName(std::string_view(Data.Db.ScenarioTypes[uint32(Data.Db.Scenarios[Scenario].Type)].Name));
	Data.Profile.ScenarioStats[TypeName].HighScores.Total = 300;
	Data.Profile.MostRecentWeeklyChallengeTime = DateTimeToSeconds2020(May1);
	FDetachedStatsContext Stats = Data.Stats();
	using enum EWeeklyRewardRecieveState;
	const auto Shape = [](const TArray<FWeeklyRewardState>& Rewards) {
		std::vector<std::pair<int32, EWeeklyRewardRecieveState>> Out;
		for (const FWeeklyRewardState& Reward : Rewards)
		{
			Out.emplace_back(Reward.RewardInfo.TargetScore, Reward.RecievedState);
		}
		return Out;
	};
	using FShape = std::vector<std::pair<int32, EWeeklyRewardRecieveState>>;
	// The best score of 300 reaches a target that equals it, so 100 and 300 count as received and
	// 500 does not.
	EXPECT_EQ(Shape(Stats.GetWeeklyRewards_Implementation(May1)),
	          (FShape{{100, PreviouslyRecieved}, {300, PreviouslyRecieved}, {500, NotRecieved}}));
	// Another week: the best score belongs to an earlier period.
	EXPECT_EQ(Shape(Stats.GetWeeklyRewards_Implementation(May1 + FTimespan::FromDays(21))),
	          (FShape{{100, NotRecieved}, {300, NotRecieved}, {500, NotRecieved}}));
}

TEST(ProfileStats, ScenarioAndContractRecordsByRowName)
{
	FStatsData Data(SampleSaveGameDB());
	const uint32 GoneFishin = uint32(Data.Db.GlobalScenarioTypes.GoneFishin);
	const uint32 Other = GoneFishin == 0 ? 1 : 0;
	FScenarioStats Recorded;
	Recorded.HighScores.Total = 900;
	Recorded.AttemptCount = 4;
	Recorded.SuccessfulAttemptCount = 2;
	Recorded.SuccessfulEmigrantCount = 7;
	// Names compare without letter case.
	Data.Profile.ScenarioStats[FName(FString(Data.Db.ScenarioTypes[Other].Name).ToUpper())] = Recorded;
	Data.Profile.ScenarioStats[FName(std::string_view(Data.Db.ScenarioTypes[GoneFishin].Name))] = Recorded;
	Data.Profile.ContractStats[FName(std::string_view(Data.Db.Contracts[0].Name))].Total = 55;
	FDetachedStatsContext Stats = Data.Stats();
	EXPECT_EQ(Stats.GetPlayerStatsForScenario_Implementation(FScenarioType_ID(int32(Other))), Recorded);
	// The fishing journey's scores come from the weekly region's leaderboard, absent here; its counts stay.
	FScenarioStats Fishing = Recorded;
	// Only the scores go back to their defaults; the attempt, success and emigrant counts stay 4,
	// 2 and 7.
	Fishing.HighScores = {};
	EXPECT_EQ(Stats.GetPlayerStatsForScenario_Implementation(FScenarioType_ID(int32(GoneFishin))), Fishing);
	EXPECT_EQ(Stats.GetPlayerStatsForContract_Implementation(FContract_ID(0)).HighScores.Total, 55);
	EXPECT_EQ(Stats.GetPlayerStatsForScenario_Implementation(FScenarioType_ID(999)), FScenarioStats());
	// During a contract run the profile's records are not consulted.
	Data.Run.ContractConfig.End = 10;
	// The end time set above makes this a contract run, seen by the Stats object made earlier.
	// Both records still exist in the profile, 900 and 55, yet empty ones come back.
	EXPECT_EQ(Stats.GetPlayerStatsForScenario_Implementation(FScenarioType_ID(int32(Other))), FScenarioStats());
	EXPECT_EQ(Stats.GetPlayerStatsForContract_Implementation(FContract_ID(0)), FContractStats());
}

TEST(ProfileStats, GalleryItemsAccessibilityAndPlainReads)
{
	FStatsData Data(SampleSaveGameDB());
	ASSERT_EQ(Data.Db.GalleryItems.size(), 2u);
	Data.Db.GalleryItems[0].UnlockedByDefault = true;
	Data.Db.GalleryItems[1].UnlockedByDefault = false;
	// Item 1 is listed twice, as New and then as Seen, and must come back once, as Seen. Item 0 is
	// not listed at all but appears because it is unlocked by default, also as Seen.
	Data.Profile.GalleryItems = {{FGalleryItem_ID(1), EAchievementVisualState::New},
	                             {FGalleryItem_ID(2), EAchievementVisualState::Seen}, // past the table
	                             {FGalleryItem_ID(1), EAchievementVisualState::Seen}};
	Data.Run.AccessibilitySettings = {{1, ""}, {2, "Grösse ✓"}};
	Data.Profile.UnlockableContracts = {FUnlockableContract_ID(3)};
	Data.Profile.ProgressMarkers = {2};
	FDetachedStatsContext Stats = Data.Stats();
	EXPECT_EQ(Stats.GetUnlockedGalleryItems_Implementation(),
	          (TArray<FGalleryItemInfo>{{FGalleryItem_ID(0), EAchievementVisualState::Seen},
	                                    {FGalleryItem_ID(1), EAchievementVisualState::Seen}}));
	struct FCase
	{
		uint32 Setting;
		bool bEnabled;
		const char* Value;
	};
	// Having an entry is what enables a setting, not its text: 1 has an empty value and is on,
	// while 3 has no entry, is off and must have its stale text cleared.
	for (const FCase& Case : {FCase{1, true, ""}, FCase{2, true, "Grösse ✓"}, FCase{3, false, ""}})
	{
		bool bEnabled = !Case.bEnabled;
		FString Value = "stale";
		Stats.GetAccessibilitySetting_Implementation(EAccessibilitySetting(Case.Setting), bEnabled, Value);
		EXPECT_EQ(bEnabled, Case.bEnabled) << Case.Setting;
		EXPECT_TRUE(Value.Equals(Case.Value, ESearchCase::CaseSensitive)) << Case.Setting << ": " << *Value;
	}
	EXPECT_TRUE(Stats.IsUnlockableContractUnlocked_Implementation(FUnlockableContract_ID(3)));
	EXPECT_FALSE(Stats.IsUnlockableContractUnlocked_Implementation(FUnlockableContract_ID(0)));
	EXPECT_TRUE(Stats.HasProgressMarker_Implementation(EPlayerProgressMarkers(2)));
	EXPECT_FALSE(Stats.HasProgressMarker_Implementation(EPlayerProgressMarkers(1)));
	// 86400 seconds are one day, counted from the start of 2020.
	Data.Profile.LastNotificationPostTime = 86400;
	bool bPosted = false;
	EXPECT_EQ(Stats.GetLastNotifcationPostTime_Implementation(bPosted), FDateTime(2020, 1, 2));
	EXPECT_TRUE(bPosted);
}

TEST(ProfileStats, ScoreFlagsByScoreType)
{
	FPlayerScoreFlags Flags;
	// A pointer to member names the field that each score type should select. The last case is a
	// value outside the listed types, which falls back to the travel flag.
	const std::pair<EScoreTypes, bool FPlayerScoreFlags::*> Cases[] = {
		{EScoreTypes::Travel, &FPlayerScoreFlags::bTravel},
		{EScoreTypes::Time, &FPlayerScoreFlags::bTime},
		{EScoreTypes::Character, &FPlayerScoreFlags::bCharacter},
		{EScoreTypes::Money, &FPlayerScoreFlags::bMoney},
		{EScoreTypes::FinalLocation, &FPlayerScoreFlags::bFinalLocation},
		{EScoreTypes::Special, &FPlayerScoreFlags::bSpecial},
		{EScoreTypes::AnimalsFound, &FPlayerScoreFlags::bAnimalsFound},
		{EScoreTypes::Scenario, &FPlayerScoreFlags::bScenario},
		{EScoreTypes::WagonCondition, &FPlayerScoreFlags::bWagonCondition},
		{EScoreTypes(200), &FPlayerScoreFlags::bTravel},
	};
	for (const auto& [Type, Flag] : Cases)
	{
		// Compares addresses, not values, because two flags with equal values could not tell which
		// field was returned.
		EXPECT_EQ(&GetScoreFlag(Flags, Type), &(Flags.*Flag)) << int(Type);
	}
}

TEST(ProfileEdits, BuyingAGalleryItemCountsTheGalleryAchievements)
{
	struct FCase
	{
		const char* Name;
		int32 Owned; // items before the purchase
		uint32 Progress;
		bool bResets;
		bool bCompleted;
		bool bProgressNotified;
		uint32 ProgressAfter; // in the run state; 0 when gone
	};
	// Target 12, NotificationPeriod 5.
	const FCase Cases[] = {
		{"9 to 10 notifies", 9, 9, false, false, true, 10},
		{"10 to 11 does not", 10, 10, false, false, false, 11},
		{"the target completes", 11, 11, false, true, false, 0},
		{"a resetting one keeps nothing", 9, 0, true, false, true, 0},
	};
	// A purchase adds one. 9 to 10 reaches a multiple of the period 5 and notifies, 11 does not,
	// and 12 is the target: the achievement completes and its progress entry goes. The resetting
	// one starts with nine items and no stored progress; it notifies too, but stores nothing.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		GameDB Db = SampleSaveGameDB();
		// One gallery achievement that is not the null row, and no meta achievement counting along.
		const uint32 Achievement = uint32(Db.GlobalNulls.GuidebookAchievement) == 0 ? 1 : 0;
		ASSERT_LT(Achievement, Db.GuidebookAchievements.size());
		Db.GalleryItemAchievements = {GalleryItemAchievementsRow{int32(Achievement)}};
		Db.GuidebookMetaPercentAchievements.clear();
		Db.GuidebookAchievements[Achievement].Target = 12;
		Db.GuidebookAchievements[Achievement].NotificationPeriod = 5;
		Db.GuidebookAchievements[Achievement].Resets = Case.bResets;
		// The price belongs to the item's type, not the item: 10 tokens less 4 leaves the 6
		// checked below.
		Db.GalleryItemTypes[uint32(Db.GalleryItems[1].Type)].UnlockCost = 4;
		FSimRunState Run(Db);
		FSavedProfile Profile;
		Profile.GalleryTokens = 10;
		// The same item repeated: the number of entries is what matters here, and id 0 cannot be
		// mistaken for the bought id 1.
		Profile.GalleryItems.assign(size_t(Case.Owned), {FGalleryItem_ID(0), EAchievementVisualState::Seen});
		if (Case.Progress != 0)
		{
			Run.AchievementProgress[Achievement] = Case.Progress;
		}
		FGuidebookAchievementEvents Events;
		PurchaseGalleryItemInProfile(Db, 1, Run, Profile, Events);
		EXPECT_EQ(Profile.GalleryTokens, 6u);
		EXPECT_EQ(Profile.GalleryItems.back(), (FGalleryItemInfo{FGalleryItem_ID(1), EAchievementVisualState::New}));
		const TArray<FGuidebookAchievement_ID> One{FGuidebookAchievement_ID(int32(Achievement))};
		EXPECT_EQ(Events.GuidebookAchievementCompleted, Case.bCompleted ? One : TArray<FGuidebookAchievement_ID>());
		EXPECT_EQ(Events.GuidebookAchievementProgressUpdated,
		          Case.bProgressNotified ? One : TArray<FGuidebookAchievement_ID>());
		EXPECT_EQ(Run.Achievements.count(Achievement) != 0, Case.bCompleted);
		const auto Progress = Run.AchievementProgress.find(Achievement);
		// A missing entry reads as 0, which covers both the completed achievement and the
		// resetting one.
		EXPECT_EQ(Progress != Run.AchievementProgress.end() ? Progress->second : 0u, Case.ProgressAfter);
	}
	// Without gallery achievements only the gallery and the tokens change.
	GameDB Db = SampleSaveGameDB();
	Db.GalleryItemAchievements.clear();
	FSimRunState Run(Db);
	FSavedProfile Profile;
	Profile.GalleryTokens = 50;
	FGuidebookAchievementEvents Events;
	PurchaseGalleryItemInProfile(Db, 0, Run, Profile, Events);
	EXPECT_EQ(Events, FGuidebookAchievementEvents());
	EXPECT_EQ(Profile.GalleryItems.size(), 1u);
	EXPECT_EQ(Profile.GalleryTokens, 50u - uint32(Db.GalleryItemTypes[uint32(Db.GalleryItems[0].Type)].UnlockCost));
}

// Unviewed is changed in place and the result tells whether anything was taken out. From {A, B}
// with {B, C} viewed, B goes, C is ignored as it was not there, and A stays, so the result is
// true. Without a common id, or with an empty set on either side, it is false and the set is
// unchanged.
TEST(ProfileEdits, RemoveViewedIdsTakesOnlyWhatWasViewed)
{
	using FSet = std::set<FCryptid_ID, FRowHandleLess>;
	const FCryptid_ID A(1), B(2), C(3);
	struct FCase
	{
		FSet Unviewed;
		FSet Viewed;
		bool bResult;
		FSet After;
	};
	const FCase Cases[] = {
		{{A, B}, {}, false, {A, B}},
		{{A, B}, {C}, false, {A, B}},
		{{}, {A}, false, {}},
		{{A, B}, {B, C}, true, {A}},
		{{A}, {A, B}, true, {}},
	};
	for (const FCase& Case : Cases)
	{
		FSet Unviewed = Case.Unviewed;
		EXPECT_EQ(RemoveViewedIds(Unviewed, Case.Viewed), Case.bResult);
		EXPECT_EQ(Unviewed, Case.After);
	}
}
