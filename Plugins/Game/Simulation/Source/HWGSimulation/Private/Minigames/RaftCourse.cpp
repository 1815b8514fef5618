/*
 * Lays a raft course as a queue of tiles, picks the obstacle set shown on each, and steps a run
 * along it. RaftTick fixes the order: refresh the tiles, move the run, then stream from the new
 * distance. BackEdge and PlacementCursor bound the laid stretch, and the host's callbacks carry
 * out the placing, removing and switching.
 */
#include "Minigames/RaftCourse.h"

#include "Minigames/MinigameServices.h"

#include <algorithm>
#include <cmath>

// Picks evenly among the candidates in one pass: the first is taken, the second replaces it with
// chance 1/2, the third with 1/3. Each candidate costs one draw; -1 means there was none.
int32 RaftReservoirPick(int32 Count, const std::function<bool(int32)>& IsCandidate)
{
	int32 Choice = -1;
	int32 K = 0;
	for (int32 I = 0; I < Count; ++I)
	{
		if (!IsCandidate(I))
		{
			continue;
		}
		const int32 Draw = int32(std::floor(MinigameRandFraction() * float(K + 1)));
		// A fraction of exactly 1 gives K + 1, which the min brings back to K.
		if (std::min(K, Draw) == K)
		{
			Choice = I;
		}
		++K;
	}
	return Choice;
}

RaftCourse::RaftCourse(float StartLength, float EndLength, const std::vector<float>& MiddleLengths,
                       FRaftCourseHost InHost)
	: Host(std::move(InHost))
{
	StartTile.Length = StartLength;
	EndTile.Length = EndLength;
	for (float Length : MiddleLengths)
	{
		for (int32 Copy = 0; Copy < TileCopies; ++Copy)
		{
			Pool.push_back({Length, false, false, false, {}});
		}
	}
	ActiveTiles.reserve(Pool.size() + 2);
}

void RaftCourse::Lay(int32 Index)
{
	FRaftCourseTile& Laid = Tile(Index);
	ActiveTiles.push_back(Index);
	Laid.bLoadRequested = true;
	if (Host.Placed)
	{
		// With the cursor at 4000 and a length of 2000, the centre is 5000 and the next tile
		// starts at 6000.
		Host.Placed(Index, PlacementCursor + Laid.Length * 0.5f);
	}
	PlacementCursor += Laid.Length;
	Laid.bPendingRefresh = true;
}

void RaftCourse::LayStartTile()
{
	Lay(StartIndex);
}

void RaftCourse::Refresh(int32 Index, ERaftObstacleSetDifficulty Wanted)
{
	FRaftCourseTile& Target = Tile(Index);
	// The tile stays pending while its level loads, so a later tick refreshes it.
	if (!Target.bPendingRefresh || !Target.bLoaded)
	{
		return;
	}
	auto Switch = [&](int32 Set, bool bActive) {
		Target.Sets[size_t(Set)].bActive = bActive;
		if (Host.SetSwitched)
		{
			Host.SetSwitched(Index, Set, bActive);
		}
	};
	const int32 Count = int32(Target.Sets.size());
	for (int32 Set = 0; Set < Count; ++Set)
	{
		if (Target.Sets[size_t(Set)].bActive)
		{
			Switch(Set, false);
		}
	}
	// Everything was switched off first, so at most one set is on; with no set of the wanted
	// difficulty the tile stays empty.
	const int32 Chosen =
		RaftReservoirPick(Count, [&Target, Wanted](int32 Set) { return Target.Sets[size_t(Set)].Difficulty == Wanted; });
	if (Chosen >= 0)
	{
		Switch(Chosen, true);
	}
	Target.bPendingRefresh = false;
}

void RaftCourse::RefreshAll(ERaftObstacleSetDifficulty Wanted)
{
	for (int32 Index = 0; Index < int32(Pool.size()); ++Index)
	{
		Refresh(Index, Wanted);
	}
	Refresh(StartIndex, Wanted);
	Refresh(EndIndex, Wanted);
}

void RaftCourse::Stream(float Distance, float RunTime, float TimeUntilEndTile, float ViewNear, float ViewFar)
{
	// With BackEdge 0, a front tile of 4000 and ViewNear -1000, the tile goes once Distance
	// reaches 5000.
	while (!ActiveTiles.empty() && Distance + ViewNear >= BackEdge + Tile(ActiveTiles.front()).Length)
	{
		const int32 Oldest = ActiveTiles.front();
		BackEdge += Tile(Oldest).Length;
		Tile(Oldest).bLoadRequested = false;
		if (Host.Removed)
		{
			Host.Removed(Oldest);
		}
		ActiveTiles.erase(ActiveTiles.begin());
	}
	while (!bEndTilePlaced && PlacementCursor < Distance + ViewFar)
	{
		const int32 Free = RaftReservoirPick(int32(Pool.size()),
		                                     [this](int32 Index) { return !Pool[size_t(Index)].bLoadRequested; });
		// Every pool tile is in use; laying resumes when one is released behind the raft.
		if (Free < 0)
		{
			break;
		}
		Lay(Free);
	}
	if (TimeUntilEndTile != 0.0f && RunTime >= TimeUntilEndTile && !bEndTilePlaced)
	{
		bEndTilePlaced = true;
		Lay(EndIndex);
	}
}

FRaftSweepHit FRaftRockField::SweepRock(const FRock& Rock, const FRaftPoint& From, const FRaftPoint& To, float Radius)
{
	const float Reach = Rock.Radius + Radius;
	const float DX = To.X - Rock.X;
	const float DY = To.Y - Rock.Y;
	// Tests the end point only, not the path between; just touching is no hit. The direction
	// returned points from the rock to From and is not normalised.
	if (!(DX * DX + DY * DY < Reach * Reach))
	{
		return {};
	}
	const float SX = From.X - Rock.X;
	const float SY = From.Y - Rock.Y;
	return {true, SX * SX + SY * SY < Reach * Reach, SX, SY};
}

FRaftSweepHit FRaftRockField::SweepSphere(const FRaftPoint& From, const FRaftPoint& To, float Radius)
{
	for (const FRock& Rock : Rocks)
	{
		if (const FRaftSweepHit Hit = SweepRock(Rock, From, To, Radius); Hit.bBlockingHit)
		{
			return Hit;
		}
	}
	return {};
}

void FRaftRockField::TraceAllHitsAcross(float, float, float ToX, std::vector<float>& Out)
{
	for (float Bank : Banks)
	{
		if ((ToX < 0.0f) == (Bank < 0.0f) && std::abs(Bank) <= std::abs(ToX))
		{
			Out.push_back(Bank);
		}
	}
}

FRaftTickResult RaftTick(RaftRun& Run, RaftCourse& Course, const FRaftViewSettings& View, float Seconds,
                         IRaftCourseQueries& World, const std::function<void()>& AfterRefresh)
{
	FRaftTickResult Result;
	if (Run.RaftState == ERaftState::Loading)
	{
		Course.Refresh(RaftCourse::StartIndex, Run.WantedDifficulty());
		Result.bInitialized = Run.FinishLoading();
	}
	if (Run.RaftState != ERaftState::Pregame && Run.RaftState != ERaftState::Running)
	{
		return Result;
	}
	Course.RefreshAll(Run.WantedDifficulty());
	if (AfterRefresh)
	{
		AfterRefresh();
	}
	Run.StepScale(Seconds);
	Result.Pushes = Run.Step(Seconds, World);
	Course.Stream(Run.Distance, Run.RunTime, Run.RaftRow().TimeUntilEndTile, View.TileViewNear, View.TileViewFar);
	// The two flags differ for one tick only, so the run hears of the end tile once.
	if (Course.bEndTilePlaced && !Run.bEndTilePlaced)
	{
		Run.EndTileLaid(Course.PlacementCursor);
	}
	Run.AdvanceRecovery(Seconds);
	return Result;
}
