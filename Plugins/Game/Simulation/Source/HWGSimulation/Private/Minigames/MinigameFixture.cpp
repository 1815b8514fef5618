/*
 * Fills a game database with small fixed tables and builds raft courses from seeded random rocks,
 * in two forms. FRaftFixtureCourse keeps the course in memory and answers sweeps itself, with
 * tiles counting as loaded the moment they are placed. FRaftFixtureLevels instead registers level
 * packages whose builders spawn tiles, obstacle sets and obstacles with collision bodies, and
 * Apply points a raft minigame at them. Both take their rocks from DrawFixtureSets, so the order
 * of the random draws decides the layout that a seed gives.
 */
#include "Minigames/MinigameFixture.h"

#include "GameDB/GameDB.h"
#include "GameFramework/ActorState.h"
#include "GameFramework/LevelStreaming.h"
#include "Minigames/RaftMinigame.h"

#include "Simulation/SimRandom.h"

#include <cmath>
#include <iterator>

void FillMinigameFixture(GameDB& Db)
{
	// Hunting: a field of 1600 x 900 inside a spawn band of 2000 x 1200.
	GlobalHuntingSettingsRow& Hunting = Db.GlobalHuntingSettings;
	Hunting.SpawnProjectileTime = 0.1f;
	Hunting.HunterCollisionRadius = 24.0f;
	Hunting.ProjectileCollisionRadius = 6.0f;
	Hunting.ProjectileCollisionOffsetX = 0.0f;
	Hunting.ProjectileCollisionOffsetY = 0.0f;
	Hunting.PlayAreaWidth = 1600.0f;
	Hunting.PlayAreaHeight = 900.0f;
	Hunting.SpawnAreaWidth = 2000.0f;
	Hunting.SpawnAreaHeight = 1200.0f;
	Hunting.AnimalFadeTime = 1.5f;
	// Animals refer to their visual by position in this table, so the row order matters: Hunter_F
	// holds 1, which is why Mossbuck names 2 and Tusker 3.
	Db.HuntingVisuals = {{"Burrowhare", ""}, {"Hunter_F", ""}, {"Mossbuck", ""}, {"Tusker", ""}};
	//                    Name          Visual Speed Food Pelts Score Obst  Coll  OffX OffY Momentum Health
	Db.HuntingAnimals = {{"Burrowhare", 0, 260.0f, 2, 1, 5, 14.0f, 16.0f, 0.0f, 4.0f, 0.4f, 1},
	                     {"Mossbuck", 2, 150.0f, 40, 2, 20, 30.0f, 34.0f, 0.0f, 10.0f, 0.8f, 2},
	                     {"Tusker", 3, 110.0f, 60, 1, 30, 36.0f, 40.0f, 0.0f, 8.0f, 0.6f, 3}};
	Db.HuntingAnimalsGroups = {{"Fenland"}, {"Pinewood"}};
	// Pairs of group and animal row: Fenland gets Burrowhare and Tusker, Pinewood gets all three
	// animals.
	Db.HuntingAnimalsGroupMembers = {{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
	//                           Level Projectile Movement Reload Move
	Db.HuntingSkillSettings = {{0, 700.0f, 180.0f, 0.9f, 0.3f}, {1, 800.0f, 220.0f, 0.7f, 0.25f},
	                           {2, 900.0f, 260.0f, 0.5f, 0.2f}};
	//                               Name   Min Max MaxAnimals SpawnMin SpawnMax RespawnMin RespawnMax
	Db.HuntingSpawningSettings = {{"Plenty", 4, 7, 8, 1.0f, 3.0f, 2.0f, 4.0f},
	                              {"Sparse", 1, 3, 3, 3.0f, 6.0f, 4.0f, 8.0f}};
	// The other tables are assigned whole, but this one is appended to, so without the clear a
	// second call would double it.
	Db.HuntingProjectileAngles.clear();
	for (int32 Angle = 0; Angle < 360; Angle += 45)
	{
		const float Radians = float(Angle) * 3.14159265f / 180.0f;
		// Eight points on a circle of radius 30: angle 0 gives (30, 0) and angle 90 about (0, 30).
		Db.HuntingProjectileAngles.push_back({Angle, 30.0f * std::cos(Radians), 30.0f * std::sin(Radians)});
	}

	// Fishing: two groups of members.
	Db.FishingFisherVisuals = {{"FisherGuest"}, {"FisherPlayer"}};
	Db.FishingSkillSettings = {{0, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {1, 1.5f, 1.2f, 0.8f, 0.8f, 0.8f}};
	Db.FishingFishGroupMembers = {{0, 1}, {0, 2}, {0, 2}, {2, 0}};

	// Rafting: two rafts with curves of their own.
	Db.GlobalRaftingSettings = {0.5f, 1.0f};
	//          Name   SpeedMin SpeedMax ToMax EndTile Difficulty Penalty Delay MaxColl PartyEnd Initial Invuln
	Db.Rafts = {{"Driftwood", 600.0f, 1200.0f, 20.0f, 30.0f, 30.0f, 0.5f, 1.0f, 3, 0.0f, true, 1.5f},
	            {"Ironpine", 800.0f, 1600.0f, 15.0f, 0.0f, 20.0f, 0.6f, 0.5f, 5, 0.0f, false, 1.0f}};
	// The first column is the raft's row in Rafts: three points for Driftwood, two for Ironpine.
	// Ironpine also has 0 as its end tile time, which RaftCourse::Stream takes as endless, so the
	// two rows cover both kinds of run.
	Db.RaftSpeedCurves = {{0, 0, 0}, {0, 50, 70}, {0, 100, 100}, {1, 0, 10}, {1, 100, 100}};
	Db.RaftScoreMultiplierCurves = {{0, 1}, {5000, 2}, {10000, 3}, {20000, 5}};
	Db.RaftSpeedTimerMultipliers = {{1, 0, 1.5f}, {1, 1, 2.0f}};
	Db.RaftInitialDamages = {{0, 0}, {25, 1}, {50, 2}};
	Db.RaftScoreCurves = {{0, 1}, {100, 2}};
}

namespace
{
	/** The obstacle sets of a tile of Length (a third per difficulty, 2, 4 or 6 rocks each; one easy set at an end). */
	std::vector<std::vector<FRaftRockField::FRock>> DrawFixtureSets(FSimRandom& Random, int32 Sets, bool bEndTile,
	                                                                float Length)
	{
		std::vector<std::vector<FRaftRockField::FRock>> Drawn;
		for (int32 Set = 0; Set < (bEndTile ? 1 : Sets); ++Set)
		{
			// Difficulty cycles 0, 1, 2 through the sets; with six sets each difficulty turns up
			// twice.
			const int32 Difficulty = bEndTile ? 0 : Set % 3;
			std::vector<FRaftRockField::FRock>& SetRocks = Drawn.emplace_back();
			for (int32 Rock = 0; Rock < 2 + 2 * Difficulty; ++Rock)
			{
				// A braced list is evaluated left to right, so each rock takes its three draws in
				// the order X, Y, radius and a seed repeats its course. For draws from 0 to 1, X
				// lies within 350 of the middle, Y within the tile, and the radius between 30 and
				// 60.
				SetRocks.push_back({(Random.NextFloat() - 0.5f) * 700.0f, (Random.NextFloat() - 0.5f) * Length,
				                    30.0f + 30.0f * Random.NextFloat()});
			}
		}
		return Drawn;
	}

	constexpr float FixtureEndLength = 4000.0f;
	constexpr float FixtureMiddleLength = 2000.0f;
	// Raising this needs another entry in FixtureLevelNames, or the static_assert there fails.
	constexpr int32 FixtureMiddleTiles = 3;
} // namespace

// The host callbacks capture this and write to Course and CentreY, so the object must stay at its
// address while the course is used. The third callback may be null because RaftCourse tests each
// one before calling it.
FRaftFixtureCourse::FRaftFixtureCourse(uint32 Seed, int32 SetsPerTile, const FRaftPoint& InStartLocation)
	: Course(FixtureEndLength, FixtureEndLength,
	         std::vector<float>(size_t(FixtureMiddleTiles), FixtureMiddleLength),
	         {[this](int32 Index, float Centre) {
		          CentreY[Slot(Index)] = Centre;
		          Course.Tile(Index).bLoaded = true;
	          },
	          [this](int32 Index) { Course.Tile(Index).bLoaded = false; }, nullptr}),
	  StartLocation(InStartLocation)
{
	FSimRandom Random(Seed);
	const size_t Slots = Course.Pool.size() + 2;
	// Sized before any tile can be laid, since the placed callback writes into it by slot.
	CentreY.assign(Slots, 0.0f);
	Rocks.resize(Slots);
	for (size_t S = 0; S < Slots; ++S)
	{
		// The two negative indices are the start and end tiles; pool tile 0 takes slot 2.
		const int32 Index = int32(S) - 2;
		FRaftCourseTile& Tile = Course.Tile(Index);
		Rocks[S] = DrawFixtureSets(Random, SetsPerTile, Index < 0, Tile.Length);
		for (size_t Set = 0; Set < Rocks[S].size(); ++Set)
		{
			// Must follow the same cycle as DrawFixtureSets, which chose the rock count by it.
			// Sets begin switched off until a refresh picks one.
			Tile.Sets.push_back({ERaftObstacleSetDifficulty(Index < 0 ? 0 : int32(Set) % 3), false});
		}
	}
	Banks.Banks = {StartLocation.X + 400.0f, StartLocation.X - 400.0f};
}

// Returns the first hit in laying order, not the nearest one, and passes over sets that are
// switched off.
FRaftSweepHit FRaftFixtureCourse::SweepSphere(const FRaftPoint& From, const FRaftPoint& To, float Radius)
{
	for (int32 Index : Course.ActiveTiles)
	{
		const FRaftCourseTile& Tile = Course.Tile(Index);
		for (size_t Set = 0; Set < Tile.Sets.size(); ++Set)
		{
			if (!Tile.Sets[Set].bActive)
			{
				continue;
			}
			for (const FRaftRockField::FRock& Rock : Rocks[Slot(Index)][Set])
			{
				// Rocks are stored relative to their tile's centre. In a tile centred at 2000, a
				// rock at Y -500 lies 1500 beyond the start.
				const FRaftRockField::FRock Placed{StartLocation.X + Rock.X,
				                                   StartLocation.Y + CentreY[Slot(Index)] + Rock.Y, Rock.Radius};
				const FRaftSweepHit Hit = FRaftRockField::SweepRock(Placed, From, To, Radius);
				if (Hit.bBlockingHit)
				{
					return Hit;
				}
			}
		}
	}
	return {};
}

void FRaftFixtureCourse::TraceAllHitsAcross(float Y, float Z, float ToX, std::vector<float>& Out)
{
	Banks.TraceAllHitsAcross(Y, Z, ToX, Out);
}

// Only stores a builder: it owns the length and the rocks, so each time it runs it spawns the same
// tile.
void RegisterRaftTileLevel(FName Package, float Length, std::vector<std::vector<FRaftRockField::FRock>> SetRocks)
{
	FLevelPackages::Get().Register(Package, [Length, SetRocks = std::move(SetRocks)](FLevelBuilder& Level) {
		ARaftTile* Tile = Level.SpawnActor<ARaftTile>({0, 0, 0});
		Tile->Length = Length;
		for (float Side : {-1.0f, 1.0f})
		{
			FCollisionBody Bank;
			// With a half thickness of 10 the inner faces stand at 400, where the in-memory course
			// has its banks.
			Bank.Center = FVector(Side * 410.0f, 0.0f, 0.0f);
			Bank.Extent = FVector(10.0f, Length * 0.5f, 500.0f);
			Level.AddBody(Bank, Tile);
		}
		for (size_t Index = 0; Index < SetRocks.size(); ++Index)
		{
			auto* Set = Level.SpawnActor<ARaftObstacleSet>({0, 0, 0});
			Set->Difficulty = ERaftObstacleSetDifficulty(Index % 3);
			for (const FRaftRockField::FRock& Rock : SetRocks[Index])
			{
				auto* Obstacle = Level.SpawnActor<ARaftObstacle>({Rock.X, Rock.Y, 0.0f});
				// Attached so that hiding a set, or turning off its collision, reaches its rocks
				// too.
				AttachActorToActor(Obstacle, Set);
				FCollisionBody Body;
				Body.Shape = ECollisionShape::Sphere;
				Body.Center = FVector(Rock.X, Rock.Y, 0.0f);
				Body.Extent = FVector(Rock.Radius, 0.0f, 0.0f);
				Level.AddBody(Body, Obstacle);
			}
		}
	});
}

namespace
{
	// The fixture's tile levels: the start, the end, then the middle tiles.
	constexpr const char* FixtureLevelNames[] = {"Start", "End", "Middle1", "Middle2", "Middle3"};
	static_assert(std::size(FixtureLevelNames) == size_t(2 + FixtureMiddleTiles));

	FName FixtureLevelPackage(size_t Tile) { return FName(FString("/Game/RaftFixture/") + FixtureLevelNames[Tile]); }

	FRaftTileInfo FixtureTileInfo(size_t Tile)
	{
		const float Length = Tile < 2 ? FixtureEndLength : FixtureMiddleLength;
		// Gives, for example, "/Game/RaftFixture/Middle1.Middle1"; the part before the dot must
		// equal the name from FixtureLevelPackage.
		const FString Path = FString("/Game/RaftFixture/") + FixtureLevelNames[Tile] + "." + FixtureLevelNames[Tile];
		return {Length, TSoftObjectPtr<UWorld>(FSoftObjectPath(Path))};
	}
} // namespace

FRaftFixtureLevels::FRaftFixtureLevels(uint32 Seed, int32 SetsPerTile)
{
	FSimRandom Random(Seed);
	for (size_t Tile = 0; Tile < std::size(FixtureLevelNames); ++Tile)
	{
		const FRaftTileInfo Info = FixtureTileInfo(Tile);
		Packages.push_back(FixtureLevelPackage(Tile));
		RegisterRaftTileLevel(Packages.back(), Info.Length, DrawFixtureSets(Random, SetsPerTile, Tile < 2, Info.Length));
	}
}

// The levels can be looked up only while this object lives, so keep it until the raft has stopped
// loading them.
FRaftFixtureLevels::~FRaftFixtureLevels()
{
	for (FName Package : Packages)
	{
		FLevelPackages::Get().Unregister(Package);
	}
}

// Call it before Start, which reads the lengths and keeps pointers to the elements of TileInfos
// that are replaced here.
void FRaftFixtureLevels::Apply(AWGRaftMinigame& Raft) const
{
	Raft.StartTileInfo = FixtureTileInfo(0);
	Raft.EndTileInfo = FixtureTileInfo(1);
	Raft.TileInfos.clear();
	for (size_t Tile = 2; Tile < std::size(FixtureLevelNames); ++Tile)
	{
		Raft.TileInfos.push_back(FixtureTileInfo(Tile));
	}
}
