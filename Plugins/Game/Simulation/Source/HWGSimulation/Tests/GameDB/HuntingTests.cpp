// Hunting minigame tables: the angle key clamped to 0..359, floors of 0, 1.0 and the float nearest 0.1 against the
// unclamped offsets, animal groups sorted by row index, and hunting types as keys.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;

	const FTableCase HuntingCases[] = {
	    {"ProjectileAnglesClampTo359InFileOrder",
	     [](FDoc& D)
	     {
		     // Angles are clamped and not wrapped: 360 becomes 359 rather than 0, and -10 becomes
		     // 0 rather than 350. The clamp comes before the sort, so "360" and "359" end up with
		     // the same key and keep their file order, OffsetX 1.0 before 2.0. The sort is by
		     // number; as text, "359" would come before "90".
		     D.SetTable("HuntingProjectileAngles",
		                R"({"360": {"OffsetX": 1.0, "OffsetY": 0.0}, "-10": {"OffsetX": 0.0, "OffsetY": -3.5},
		                    "359": {"OffsetX": 2.0, "OffsetY": 0.0}, "90": {"OffsetX": 0.0, "OffsetY": 0.0}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, float, float>;
		     EXPECT_EQ(Tuples(Db.HuntingProjectileAngles, &HuntingProjectileAnglesRow::Angle,
		                      &HuntingProjectileAnglesRow::OffsetX, &HuntingProjectileAnglesRow::OffsetY),
		               (std::vector<T>{{0, 0.0f, -3.5f}, {90, 0.0f, 0.0f}, {359, 1.0f, 0.0f}, {359, 2.0f, 0.0f}}));
	     }},
	    {"GlobalSettingsFloorsOfZeroAndOne",
	     [](FDoc& D)
	     {
		     // Sizes and collision radii have a floor of 1.0, so 0.5 and -3.0 both load as 1.0,
		     // while 640.0 is kept. TurnRate has a floor of 0, and the projectile offset has none
		     // because it may point either way.
		     D.SetColumn("GlobalHuntingSettings", nullptr, "PlayAreaWidth", "0.5");
		     D.SetColumn("GlobalHuntingSettings", nullptr, "SpawnAreaHeight", "640.0");
		     D.SetColumn("GlobalHuntingSettings", nullptr, "HunterCollisionRadius", "-3.0");
		     D.SetColumn("GlobalHuntingSettings", nullptr, "TurnRate", "-2.0");
		     D.SetColumn("GlobalHuntingSettings", nullptr, "AnimalFadeTime", "0.75");
		     D.SetColumn("GlobalHuntingSettings", nullptr, "ProjectileCollisionOffsetX", "-2.0");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const GlobalHuntingSettingsRow& G = Db.GlobalHuntingSettings;
		     EXPECT_EQ(G.PlayAreaWidth, 1.0f);
		     EXPECT_EQ(G.PlayAreaHeight, 1.0f); // the sample's 0.0
		     EXPECT_EQ(G.SpawnAreaHeight, 640.0f);
		     EXPECT_EQ(G.HunterCollisionRadius, 1.0f);
		     EXPECT_EQ(G.ProjectileCollisionRadius, 1.0f);
		     EXPECT_EQ(G.TurnRate, 0.0f);
		     // A fade time of 0.75 is kept, which shows that the floor of 1.0 does not apply to
		     // this column.
		     EXPECT_EQ(G.AnimalFadeTime, 0.75f);
		     EXPECT_EQ(G.ProjectileCollisionOffsetX, -2.0f);
	     }},
	    {"PlayAreaAsIntegerFails",
	     [](FDoc& D) { D.SetColumn("GlobalHuntingSettings", nullptr, "PlayAreaWidth", "500"); },
	     "GlobalHuntingSettings", "PlayAreaWidth"},
	    {"SkillSettingsFloors",
	     [](FDoc& D)
	     {
		     // The skill level is the key and is clamped too, from -3 to 0. ProjectileSpeed has a
		     // floor of 1.0, the other three columns a floor of 0. Across the two rows each column
		     // gets one value below its floor and one above it, so both the clamp and the
		     // untouched value are checked.
		     D.SetTable("HuntingSkillSettings", R"({
		         "-3": {"ProjectileSpeed": 0.25, "MovementSpeed": 2.0, "ReloadTime": -1.0, "MoveTime": -0.5},
		         "2": {"ProjectileSpeed": 4.5, "MovementSpeed": -2.0, "ReloadTime": 0.5, "MoveTime": 1.5}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, float, float, float, float>;
		     EXPECT_EQ(Tuples(Db.HuntingSkillSettings, &HuntingSkillSettingsRow::HuntingSkillLevel,
		                      &HuntingSkillSettingsRow::ProjectileSpeed, &HuntingSkillSettingsRow::MovementSpeed,
		                      &HuntingSkillSettingsRow::ReloadTime, &HuntingSkillSettingsRow::MoveTime),
		               (std::vector<T>{{0, 1.0f, 2.0f, 0.0f, 0.0f}, {2, 4.5f, 0.0f, 0.5f, 1.5f}}));
	     }},
	    {"AnimalFloors",
	     [](FDoc& D)
	     {
		     // This row sets each number with a floor below it: Speed rises to 0.1, both radii to
		     // 1.0, Health to 1, and Food, Pelts and DeathMomentumTime to 0. Score 40 and the two
		     // negative collision offsets must come through unchanged.
		     D.SetRow("HuntingAnimals", "A", R"({"Visual": "B", "Speed": 0.0, "Food": -3, "Pelts": -1, "Score": 40,
		                                        "ObstacleCollisionRadius": 0.0, "CollisionRadius": 0.5,
		                                        "CollisionOffsetX": -4.0, "CollisionOffsetY": -0.5,
		                                        "DeathMomentumTime": -0.5, "Health": 0})");
		     // A speed of 0.05 is positive but still under the floor, so the test is against 0.1
		     // and not merely against zero.
		     D.SetColumn("HuntingAnimals", "B", "Speed", "0.05");
		     D.SetColumn("HuntingAnimals", "B", "Health", "-5");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const HuntingAnimalsRow& A = Named(Db.HuntingAnimals, "A");
		     EXPECT_EQ(A.Visual, 1);
		     // The comparison is exact, so the floor has to be the float 0.1f itself. A floor kept
		     // and compared as a double would not equal it.
		     EXPECT_EQ(A.Speed, 0.1f);
		     EXPECT_EQ(A.Food, 0);
		     EXPECT_EQ(A.Pelts, 0);
		     EXPECT_EQ(A.Score, 40);
		     EXPECT_EQ(A.ObstacleCollisionRadius, 1.0f);
		     EXPECT_EQ(A.CollisionRadius, 1.0f);
		     EXPECT_EQ(A.CollisionOffsetX, -4.0f);
		     EXPECT_EQ(A.CollisionOffsetY, -0.5f);
		     EXPECT_EQ(A.DeathMomentumTime, 0.0f);
		     EXPECT_EQ(A.Health, 1);
		     EXPECT_EQ(Named(Db.HuntingAnimals, "B").Speed, 0.1f);
		     EXPECT_EQ(Named(Db.HuntingAnimals, "B").Health, 1);
	     }},
	    {"AnimalSpeedAndHealthAboveTheirFloorsStay",
	     [](FDoc& D)
	     {
		     D.SetColumn("HuntingAnimals", "A", "Speed", "0.2");
		     // Health 1 sits exactly on its floor and must stay, while 3 lies above it and must
		     // not be pulled down.
		     D.SetColumn("HuntingAnimals", "A", "Health", "1");
		     D.SetColumn("HuntingAnimals", "B", "Health", "3");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_EQ(Named(Db.HuntingAnimals, "A").Speed, 0.2f);
		     EXPECT_EQ(Named(Db.HuntingAnimals, "A").Health, 1);
		     EXPECT_EQ(Named(Db.HuntingAnimals, "B").Health, 3);
	     }},
	    {"AnimalOfUnknownVisualFails", [](FDoc& D) { D.SetColumn("HuntingAnimals", "A", "Visual", R"("Z")"); },
	     "HuntingAnimals", "Visual"},
	    {"VisualCommentAsNumberFails", [](FDoc& D) { D.SetColumn("HuntingVisuals", "A", "Comment", "0"); },
	     "HuntingVisuals", "Comment"},
	    {"SpawningSettingsFloorEachBoundByItself",
	     [](FDoc& D)
	     {
		     // Each bound is raised to 0 by itself and the pairs are never compared. InitialMin 5
		     // stays above InitialMax 2, and SpawnWaitMax goes from -2.0 to 0.0 while SpawnWaitMin
		     // stays 3.0. Code that picks a value between the two can't assume that the minimum is
		     // the smaller one.
		     D.SetRow("HuntingSpawningSettings", "A",
		              R"({"InitialMin": 5, "InitialMax": 2, "MaxAnimals": -1, "SpawnWaitMin": 3.0,
		                  "SpawnWaitMax": -2.0, "RespawnWaitMin": -0.5, "RespawnWaitMax": 1.5})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const HuntingSpawningSettingsRow& A = Named(Db.HuntingSpawningSettings, "A");
		     EXPECT_EQ(A.InitialMin, 5);
		     EXPECT_EQ(A.InitialMax, 2);
		     EXPECT_EQ(A.MaxAnimals, 0);
		     EXPECT_EQ(A.SpawnWaitMin, 3.0f);
		     EXPECT_EQ(A.SpawnWaitMax, 0.0f);
		     EXPECT_EQ(A.RespawnWaitMin, 0.0f);
		     EXPECT_EQ(A.RespawnWaitMax, 1.5f);
	     }},
	    {"GroupMembersSortByTheAnimalsKeys",
	     [](FDoc& D)
	     {
		     // The copied animal sorts first, so the animals "0", "A", "B" have indexes 0, 1, 2.
		     // The groups are a separate table and keep "A" at 0 and "B" at 1.
		     CopyRow(D, "HuntingAnimals", "A", "0");
		     D.SetTable("HuntingAnimalsGroupMembers", R"({"A#B": {}, "B#A": {}, "A#0": {}, "A#A": {}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // A key is a group and an animal joined by "#", and rows sort by the group's index
		     // and then the animal's. Group "A" therefore lists animals 0, 1, 2 whatever the file
		     // order, and "B#A" comes last as {1, 1}.
		     EXPECT_EQ(Tuples(Db.HuntingAnimalsGroupMembers, &HuntingAnimalsGroupMembersRow::Group,
		                      &HuntingAnimalsGroupMembersRow::Animal),
		               (std::vector<P>{{0, 0}, {0, 1}, {0, 2}, {1, 1}}));
	     }},
	    {"GroupMemberOfUnknownAnimalFails", [](FDoc& D) { D.SetRow("HuntingAnimalsGroupMembers", "A#Z", "{}"); },
	     "HuntingAnimalsGroupMembers", ""},
	    {"GroupMemberOfUnknownGroupFails", [](FDoc& D) { D.SetRow("HuntingAnimalsGroupMembers", "Z#A", "{}"); },
	     "HuntingAnimalsGroupMembers", ""},
	    {"WaypointsKeyedByHuntingType",
	     [](FDoc& D)
	     { D.SetTable("HuntingWaypoints", R"({"Squirrel": {"Waypoint": "B"}, "None": {"Waypoint": "A"}})"); },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Rows sort by the number of the hunting type, so "None" at 0 comes before "Squirrel"
		     // at 13 although the file has them the other way round. The second number is the
		     // waypoint's index, 0 for "A" and 1 for "B".
		     EXPECT_EQ(Tuples(Db.HuntingWaypoints, &HuntingWaypointsRow::Type, &HuntingWaypointsRow::Waypoint),
		               (std::vector<P>{{0, 0}, {13, 1}}));
	     }},
	    {"HuntingTypeInOtherCaseFails", [](FDoc& D) { D.SetRow("HuntingWaypoints", "bison", R"({"Waypoint": "A"})"); },
	     "HuntingWaypoints", ""},
	    {"HuntingWaypointOfUnknownWaypointFails",
	     [](FDoc& D) { D.SetColumn("HuntingWaypoints", "None", "Waypoint", R"("Z")"); }, "HuntingWaypoints",
	     "Waypoint"},
	};
} // namespace

TABLE_CASES(HuntingTables, HuntingCases);
