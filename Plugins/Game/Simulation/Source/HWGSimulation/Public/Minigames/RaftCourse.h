#pragma once

// The raft's course, engine-free: a fixed pool of tiles laid ahead of the raft and dropped behind it, a start tile,
// an end tile after a run time, and on each laid tile one obstacle set of the wanted difficulty switched on. Tiles
// and sets are drawn with MinigameRand (the presentation source), so a seeded run replays. The actor mirrors the
// placements and switches onto its streaming levels through FRaftCourseHost.

#include "Core/CoreTypes.h"
#include "Minigames/RaftRun.h"

#include <functional>
#include <vector>

struct FRaftObstacleSet
{
	ERaftObstacleSetDifficulty Difficulty = ERaftObstacleSetDifficulty::Easy;
	bool bActive = false;
};

struct FRaftCourseTile
{
	float Length = 0.0f;
	/** The obstacle sets must be drawn again once the tile's level is loaded. */
	bool bPendingRefresh = false;
	bool bLoadRequested = false;
	/** Set by the host when the level has loaded; the sets are the level's, in its actor order. */
	bool bLoaded = false;
	std::vector<FRaftObstacleSet> Sets;
};

/** What the course tells the world it stands in; each may be left empty. */
struct FRaftCourseHost
{
	/** Tile was placed centred at course position CentreY and asked to load (Index: -1 start, -2 end, else pool). */
	std::function<void(int32 Index, float CentreY)> Placed;
	std::function<void(int32 Index)> Removed;
	std::function<void(int32 Index, int32 Set, bool bActive)> SetSwitched;
};

/** The reservoir choice among Count candidates: the k-th replaces the choice when min(k, floor(u (k + 1))) is k. */
int32 RaftReservoirPick(int32 Count, const std::function<bool(int32)>& IsCandidate);

class RaftCourse
{
public:
	static constexpr int32 TileCopies = 3;
	static constexpr int32 StartIndex = -1;
	static constexpr int32 EndIndex = -2;

	/** TileCopies pool tiles of each of MiddleLengths. */
	RaftCourse(float StartLength, float EndLength, const std::vector<float>& MiddleLengths, FRaftCourseHost InHost = {});

	/** Lays the start tile at the cursor. */
	void LayStartTile();
	/** Switches off the tile's active sets and on one of Wanted, when it is pending and loaded. */
	void Refresh(int32 Index, ERaftObstacleSetDifficulty Wanted);
	/** Refresh of the pool, then the start tile, then the end tile. */
	void RefreshAll(ERaftObstacleSetDifficulty Wanted);
	/** Drops tiles behind Distance + ViewNear, lays tiles up to Distance + ViewFar, and the end tile once due. */
	void Stream(float Distance, float RunTime, float TimeUntilEndTile, float ViewNear, float ViewFar);

	FRaftCourseTile& Tile(int32 Index) { return Index == StartIndex ? StartTile : (Index == EndIndex ? EndTile : Pool[size_t(Index)]); }
	const FRaftCourseTile& Tile(int32 Index) const
	{
		return Index == StartIndex ? StartTile : (Index == EndIndex ? EndTile : Pool[size_t(Index)]);
	}

	std::vector<FRaftCourseTile> Pool;
	FRaftCourseTile StartTile;
	FRaftCourseTile EndTile;
	/** Laid tiles, oldest first. */
	std::vector<int32> ActiveTiles;
	float BackEdge = 0.0f;
	float PlacementCursor = 0.0f;
	bool bEndTilePlaced = false;

private:
	void Lay(int32 Index);
	FRaftCourseHost Host;
};

/** A headless stand-in for the tile levels' collision: round rocks and banks parallel to the course, world units. */
class FRaftRockField final : public IRaftCourseQueries
{
public:
	struct FRock
	{
		float X = 0.0f;
		float Y = 0.0f;
		float Radius = 0.0f;
	};
	std::vector<FRock> Rocks;
	std::vector<float> Banks; // X of each bank

	/** Whether the sphere ends in Rock; the normal points from the rock to where the sphere started. */
	static FRaftSweepHit SweepRock(const FRock& Rock, const FRaftPoint& From, const FRaftPoint& To, float Radius);
	/** The first rock the sphere ends in. */
	FRaftSweepHit SweepSphere(const FRaftPoint& From, const FRaftPoint& To, float Radius) override;
	void TraceAllHitsAcross(float Y, float Z, float ToX, std::vector<float>& Out) override;
};

struct FRaftViewSettings
{
	float TileViewNear = -2000.0f;
	float TileViewFar = 4000.0f;
};

/** What a tick did that the host shows: the push marks, and whether the run left Loading. */
struct FRaftTickResult
{
	FRaftPushes Pushes;
	bool bInitialized = false;
};

/**
 * One tick of a run over its course, presentation aside: leaving Loading, the obstacle refresh, the scale factor,
 * the run step, the streaming, and the recovery clock of the blink. Nothing happens outside Pregame and Running.
 * AfterRefresh, when given, runs between the obstacle refresh and the scale factor (the actor's darkness update,
 * which draws from the same random source).
 */
FRaftTickResult RaftTick(RaftRun& Run, RaftCourse& Course, const FRaftViewSettings& View, float Seconds,
                         IRaftCourseQueries& World, const std::function<void()>& AfterRefresh = {});
