#pragma once

// A small game database for the minigames: the hunting, fishing and rafting tables filled with a few plausible rows.
// The tests, the benchmarks and `trekwood minigame` run over it, so a headless run shows real play.

#include "Core/Name.h"
#include "Minigames/RaftCourse.h"

#include <vector>

class AWGRaftMinigame;
struct GameDB;

/** Fills the minigame tables of Db (each left sorted as the loader leaves it); other tables are untouched. */
void FillMinigameFixture(GameDB& Db);

/**
 * Registers the level package Package as a raft tile for AWGRaftMinigame: a tile of Length with banks at X +-400 on
 * its ARaftTile, and one ARaftObstacleSet per entry of SetRocks (difficulty: its index % 3) with its rocks attached
 * as ARaftObstacles, spheres (level-space X, Y and Radius) that block every channel.
 */
void RegisterRaftTileLevel(FName Package, float Length, std::vector<std::vector<FRaftRockField::FRock>> SetRocks);

/**
 * A course for the fixture's rafts, standing in for the tile levels: three middle tiles of 2000 with SetsPerTile
 * obstacle sets each (a third per difficulty, 2, 4 or 6 rocks), start and end tiles of 4000 with one easy set, and
 * banks at 400 either side. Rocks are drawn from Seed; a laid tile's level counts as loaded at once.
 */
class FRaftFixtureCourse final : public IRaftCourseQueries
{
public:
	FRaftFixtureCourse(uint32 Seed, int32 SetsPerTile, const FRaftPoint& InStartLocation);
	FRaftFixtureCourse(const FRaftFixtureCourse&) = delete;
	FRaftFixtureCourse& operator=(const FRaftFixtureCourse&) = delete;

	FRaftSweepHit SweepSphere(const FRaftPoint& From, const FRaftPoint& To, float Radius) override;
	void TraceAllHitsAcross(float Y, float Z, float ToX, std::vector<float>& Out) override;

	RaftCourse Course;

private:
	static size_t Slot(int32 Index) { return size_t(Index + 2); }

	FRaftPoint StartLocation;
	std::vector<float> CentreY;                                         // per slot
	std::vector<std::vector<std::vector<FRaftRockField::FRock>>> Rocks; // [slot][set]: tile-local
	FRaftRockField Banks;
};

/**
 * The fixture's course as tile levels for AWGRaftMinigame, registered while this lives: start and end tiles of 4000
 * with one easy set, three middle tiles of 2000 with SetsPerTile obstacle sets each (a third per difficulty, 2, 4 or
 * 6 rocks) and banks at 400 either side. Rocks are drawn from Seed as FRaftFixtureCourse draws them.
 */
class FRaftFixtureLevels
{
public:
	FRaftFixtureLevels(uint32 Seed, int32 SetsPerTile);
	~FRaftFixtureLevels();
	FRaftFixtureLevels(const FRaftFixtureLevels&) = delete;
	FRaftFixtureLevels& operator=(const FRaftFixtureLevels&) = delete;

	/** Points Raft's start, end and middle tiles at these levels. */
	void Apply(AWGRaftMinigame& Raft) const;

private:
	std::vector<FName> Packages; // start, end, then the middle tiles
};
