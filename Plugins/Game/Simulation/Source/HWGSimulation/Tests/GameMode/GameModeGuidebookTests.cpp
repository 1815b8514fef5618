// The guidebook's counts over a small book: two chapters, three pages, four achievements and the null one.

#include "GameDB/GameDB.h"
#include "GameMode/GameModeGuidebook.h"
#include "Simulation/SimRunState.h"

#include <gtest/gtest.h>

namespace
{
	struct FGuidebookFixture : ::testing::Test
	{
		GameDB Db;
		std::unique_ptr<FSimRunSaveData> Run;

		FGuidebookFixture()
		{
			Db.PlayerRatings.resize(3);
			Db.PlayerRatings[1].XP = 100;
			Db.PlayerRatings[2].XP = 1000;
			Db.ScenarioTypes.resize(3);
			Db.ScenarioTypes[2].IsHidden = true;
			Db.GuidebookChapters.resize(2);
			Db.GuidebookPages.resize(3);
			Db.GuidebookPages[1].Chapter = 1;
			Db.GuidebookPages[2].Chapter = 1;
			// Row 0 is the null achievement; rows 1, 2 on page 1, 3 on page 2, 4 on page 0.
			Db.GuidebookAchievements.resize(5);
			const int32 Pages[] = {0, 1, 1, 2, 0};
			for (size_t Row = 0; Row < 5; ++Row)
			{
				Db.GuidebookAchievements[Row].Page = Pages[Row];
			}
			Db.GlobalNulls.GuidebookAchievement = 0;
			Db.CollectableAnimals.resize(4);
			Db.CollectableAnimals[3].Hidden = true;
			Db.FishingFishs.resize(3);
			Db.FishingFishs[0].TrophyThredsold = 30;
			Db.FishingFishs[1].TrophyThredsold = 30;
			Db.FishingFishs[2].ExcludedFromCollection = true;
			Run = std::make_unique<FSimRunSaveData>(Db);
		}
	};
}

TEST_F(FGuidebookFixture, CompletionPercentCountsEachKindOfStep)
{
	EXPECT_EQ(GetGuidebookCompletePercent(*Run, 0, Db), 0); // an empty profile
	Run->ScenarioTypesComplete = {1};
	Run->Achievements = {{1, true}, {3, false}};
	Run->TotalAnimals = {{0, 2}, {1, 0}, {3, 5}}; // a zero count and a hidden animal do not count
	Run->TotalFish = {{0, {1, 29}}, {2, {4, 90}}};  // below trophy length; an excluded fish
	int32 Completed = 0;
	int32 Total = 0;
	CountGuidebookCompletion(*Run, 100, Db, Completed, Total);
	EXPECT_EQ(Total, 4 + 2 * (2 + 2 + 4 + 3));
	EXPECT_EQ(Completed, 1 + 2 * (1 + 1 + 2 + 1));
	EXPECT_EQ(GetGuidebookCompletePercent(*Run, 100, Db), 42);
	Run->TotalFish[0] = {2, 30}; // at trophy length: both fish steps
	CountGuidebookCompletion(*Run, 100, Db, Completed, Total);
	EXPECT_EQ(Completed, 12);
}

TEST_F(FGuidebookFixture, StatesPagesAndCompletion)
{
	TArray<EAchievementVisualState> States;
	TArray<FPageProgress> Pages;
	ComputeGuidebookProgress(Db, *Run, States, Pages);
	using S = EAchievementVisualState;
	EXPECT_EQ(States, (TArray<S>{S::Locked, S::Unlocked, S::Unlocked, S::Unlocked, S::Unlocked}));
	EXPECT_EQ(Pages, TArray<FPageProgress>(3));

	Run->Achievements = {{1, true}, {2, false}, {4, false}, {99, true}}; // 99 lies outside the table
	ComputeGuidebookProgress(Db, *Run, States, Pages);
	EXPECT_EQ(States, (TArray<S>{S::Locked, S::New, S::Seen, S::Unlocked, S::Seen}));
	EXPECT_EQ(Pages, (TArray<FPageProgress>{{0, 1}, {1, 1}, {0, 0}}));
	EXPECT_EQ(GetGuidebookAchievementState(Db, *Run, 0), S::Locked);
	EXPECT_EQ(GetGuidebookAchievementState(Db, *Run, 99), S::Locked);

	const FGuidebookGroups ByPage = GroupGuidebookAchievementsByPage(Db);
	EXPECT_EQ(ByPage, (FGuidebookGroups{{4}, {1, 2}, {3}}));
	EXPECT_EQ(GroupGuidebookPagesByChapter(Db), (FGuidebookGroups{{0}, {1, 2}}));
	// Pages 0 and 1 are whole, New or Seen alike; chapter 1 still lacks page 2.
	EXPECT_EQ(ComputeGuidebookCompletion(Db, ByPage, GroupGuidebookPagesByChapter(Db), Run->Achievements),
	          (FGuidebookCompletion{1, 2, 2, 3, 4, 5}));

	TArray<int32> Progress;
	BuildGuidebookAchievementProgressArray(Db, {{2, 7}, {40, 1}}, Progress);
	EXPECT_EQ(Progress, (TArray<int32>{0, 0, 7, 0, 0}));
}
