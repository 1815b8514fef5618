/*
 * Checks the raft course at three levels: laying and dropping tiles, choosing obstacle sets, and a
 * whole run. The first two tests drive a bare course and read its public state, with no world or
 * streamed levels behind it. The last one pairs the course with a run and hands both to RaftTick,
 * frame by frame, until the run completes. MakeCourse lays the start tile before it returns, so a
 * test can stream at once. Which pool tile or set is drawn is random, so the tests check bounds
 * and shares.
 */
#include "GameDB/GameDB.h"
#include "Minigames/MinigameFixture.h"
#include "Minigames/MinigameServices.h"
#include "Minigames/RaftCourse.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
	using D = ERaftObstacleSetDifficulty;

	// A tile of 1000 and one of 2000 in the pool; start and end tiles of 4000.
	RaftCourse MakeCourse(std::vector<int32>* Placed = nullptr)
	{
		FRaftCourseHost Host;
		if (Placed)
		{
			Host.Placed = [Placed](int32 Index, float) { Placed->push_back(Index); };
		}
		RaftCourse Course(4000.0f, 4000.0f, {1000.0f, 2000.0f}, Host);
		Course.LayStartTile();
		return Course;
	}
} // namespace

TEST(RaftCourse, LaysAheadDropsBehindAndEnds)
{
	SeedMinigameRand(3);
	std::vector<int32> Placed;
	RaftCourse Course = MakeCourse(&Placed);
	EXPECT_EQ(Course.PlacementCursor, 4000.0f);
	Course.Stream(0.0f, 0.0f, 30.0f, -2000.0f, 4000.0f);
	EXPECT_EQ(Course.ActiveTiles.size(), 1u) << "the start tile already reaches the view";
	// The view now reaches 1000 + 4000 = 5000, past the 4000 laid so far, so at least one pool
	// tile must follow. Its length is drawn, hence the lower bound.
	Course.Stream(1000.0f, 1.0f, 30.0f, -2000.0f, 4000.0f);
	EXPECT_GE(Course.PlacementCursor, 5000.0f);
	EXPECT_EQ(Course.ActiveTiles.front(), RaftCourse::StartIndex);
	// The rear limit is 6000 - 2000 = 4000, exactly the far edge of the start tile: touching the
	// limit is enough to be dropped.
	Course.Stream(6000.0f, 2.0f, 30.0f, -2000.0f, 4000.0f);
	EXPECT_NE(Course.ActiveTiles.front(), RaftCourse::StartIndex) << "dropped once the raft is past it";
	EXPECT_EQ(Course.BackEdge, 4000.0f);
	EXPECT_GE(Course.PlacementCursor, 10000.0f);
	for (int32 Index : Course.ActiveTiles)
	{
		EXPECT_TRUE(Course.Tile(Index).bLoadRequested);
	}

	// The end tile comes once due, however far ahead the cursor is, and closes the course.
	const float Cursor = Course.PlacementCursor;
	// The distance is unchanged and the cursor already covers 6000 + 4000, so only the time
	// reaching 30 can lay another tile.
	Course.Stream(6000.0f, 30.0f, 30.0f, -2000.0f, 4000.0f);
	EXPECT_TRUE(Course.bEndTilePlaced);
	EXPECT_EQ(Course.ActiveTiles.back(), RaftCourse::EndIndex);
	EXPECT_EQ(Course.PlacementCursor, Cursor + 4000.0f);
	Course.Stream(9000.0f, 31.0f, 30.0f, -2000.0f, 4000.0f);
	EXPECT_EQ(Course.ActiveTiles.back(), RaftCourse::EndIndex);
	EXPECT_EQ(Placed.front(), RaftCourse::StartIndex);

	// Endless: never; an empty pool: only the start tile.
	RaftCourse Endless = MakeCourse();
	// An end time of 0 makes the course endless, so even 999 s brings no end tile.
	Endless.Stream(50000.0f, 999.0f, 0.0f, -2000.0f, 4000.0f);
	EXPECT_FALSE(Endless.bEndTilePlaced);
	RaftCourse Bare(4000.0f, 4000.0f, {});
	Bare.LayStartTile();
	Bare.Stream(3000.0f, 1.0f, 0.0f, -2000.0f, 4000.0f);
	EXPECT_EQ(Bare.ActiveTiles, (std::vector<int32>{RaftCourse::StartIndex}));
	// The rear limit of 5000 lies past the start tile's edge at 4000, and an empty pool has
	// nothing to refill the course with.
	Bare.Stream(7000.0f, 1.0f, 0.0f, -2000.0f, 4000.0f);
	EXPECT_TRUE(Bare.ActiveTiles.empty());
}

TEST(RaftCourse, RefreshSwitchesOnOneSetOfTheWantedDifficulty)
{
	SeedMinigameRand(11);
	RaftCourse Course = MakeCourse();
	FRaftCourseTile& Start = Course.StartTile;
	Start.Sets = {{D::Easy, true}, {D::Hard, false}, {D::Medium, false}, {D::Hard, false}, {D::Hard, true}};
	Course.Refresh(RaftCourse::StartIndex, D::Hard);
	EXPECT_TRUE(Start.Sets[0].bActive) << "nothing happens before the level has loaded";
	Start.bLoaded = true;

	std::array<int32, 5> Chosen{};
	for (int32 Round = 0; Round < 3000; ++Round)
	{
		Start.bPendingRefresh = true;
		Course.Refresh(RaftCourse::StartIndex, D::Hard);
		int32 Active = 0;
		for (size_t Set = 0; Set < Start.Sets.size(); ++Set)
		{
			if (Start.Sets[Set].bActive)
			{
				++Active;
				++Chosen[Set];
				EXPECT_EQ(Start.Sets[Set].Difficulty, D::Hard);
			}
		}
		ASSERT_EQ(Active, 1);
		EXPECT_FALSE(Start.bPendingRefresh);
	}
	for (size_t Set : {1u, 3u, 4u})
	{
		// Three of the five sets are hard, so each expects 3000 / 3 = 1000 picks. The standard
		// deviation is about 26, which leaves 120 as a wide margin.
		EXPECT_NEAR(Chosen[Set], 1000, 120) << "uniform among the candidates";
	}
	Start.bPendingRefresh = true;
	Course.Refresh(RaftCourse::StartIndex, D::Medium);
	EXPECT_TRUE(Start.Sets[2].bActive);
}

TEST(RaftCourse, TicksLeaveLoadingAndRunToTheEnd)
{
	// The start tile's level loaded or not by the first tick: the run moves on either way.
	for (bool bLoadedAtOnce : {false, true})
	{
		GameDB Db;
		FillMinigameFixture(Db);
		FRaftRunSettings Settings;
		Settings.StartLocation = {};
		RaftRun Run(Db, 0, Settings, {}, nullptr, nullptr);
		RaftCourse Course = MakeCourse();
		Course.StartTile.Sets = {{D::Easy, false}};
		Course.StartTile.bLoaded = bLoadedAtOnce;
		FRaftRockField World;
		Run.Start();
		const FRaftTickResult First = RaftTick(Run, Course, {}, 1.0f / 60.0f, World);
		EXPECT_TRUE(First.bInitialized) << bLoadedAtOnce;
		EXPECT_EQ(Run.RaftState, ERaftState::Pregame);
		// Pregame is reached either way, but a set can only be switched on if its level was there
		// by the first tick.
		EXPECT_EQ(Course.StartTile.Sets[0].bActive, bLoadedAtOnce);
		Run.EndPregame();
		int32 Frames = 0;
		for (; Frames < 60 * 60 && Run.RaftState == ERaftState::Running; ++Frames)
		{
			RaftTick(Run, Course, {}, 1.0f / 60.0f, World);
		}
		// The end tile is due at 30 s; the raft then crosses into it and waits 4 s.
		EXPECT_EQ(Run.RaftState, ERaftState::Complete);
		EXPECT_GT(Frames, 60 * 34);
		EXPECT_TRUE(Run.bEndTilePlaced);
		// The cursor stands at the far edge of the end tile, 4000 long, so the raft comes to rest
		// at the tile's middle.
		EXPECT_EQ(Run.Distance, Course.PlacementCursor - 2000.0f);
	}
}
