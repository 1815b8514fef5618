// Rafting minigame tables: number keys clamped to a range or floored, the one signed step index, and which raft
// settings are floored.

#include "GameDBRowTuples.h"
#include "GameDBTableCases.h"

namespace
{
	using FDoc = FGameDBTestDocument;
	using P = std::tuple<int32, int32>;

	// These tables differ in how they limit numbers: some clamp at both ends, some have a floor
	// alone and some keep the sign. Each case feeds values beyond the limits to pin down which
	// rule applies to which column.
	const FTableCase RaftingCases[] = {
	    {"ScoreCurveSpeedClampsAtBothEnds",
	     [](FDoc& D)
	     {
		     // Speed is limited to 0 to 100, so "250" becomes 100 and "-5" becomes 0. "abc" has no
		     // digits and also reads as 0.
		     D.SetTable("RaftScoreCurves", R"({"250": {"ScoreMultiplier": 1}, "-5": {"ScoreMultiplier": -2},
		                                       "abc": {"ScoreMultiplier": 3}, "40": {"ScoreMultiplier": 4}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The rows from "-5" and "abc" share speed 0 and keep their file order. The
		     // multiplier of the first, -2, is raised to 0.
		     EXPECT_EQ(Tuples(Db.RaftScoreCurves, &RaftScoreCurvesRow::Speed, &RaftScoreCurvesRow::ScoreMultiplier),
		               (std::vector<P>{{0, 0}, {0, 3}, {40, 4}, {100, 1}}));
	     }},
	    {"ScoreMultiplierTimesFloorAtZeroInFileOrder",
	     [](FDoc& D)
	     {
		     D.SetTable("RaftScoreMultiplierCurves", R"({"2500": {"ScoreMultiplier": 3}, "-5": {"ScoreMultiplier": 1},
		                                                 "0": {"ScoreMultiplier": 2}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Time has no upper limit here, so 2500 stays, unlike the speed key above. The -5
		     // becomes 0 and stays ahead of the real 0, as in the file.
		     EXPECT_EQ(Tuples(Db.RaftScoreMultiplierCurves, &RaftScoreMultiplierCurvesRow::Time,
		                      &RaftScoreMultiplierCurvesRow::ScoreMultiplier),
		               (std::vector<P>{{0, 1}, {0, 2}, {2500, 3}}));
	     }},
	    {"InitialDamagesFloorKeyAndValue",
	     [](FDoc& D)
	     {
		     D.SetTable(
		         "RaftInitialDamages",
		         R"({"50": {"RaftInitialDamage": 5}, "-1": {"RaftInitialDamage": -4}, "120": {"RaftInitialDamage": 9}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // The percent key has a floor but no cap: 120 is kept, while -1 with damage -4 turns
		     // into 0 with damage 0.
		     EXPECT_EQ(Tuples(Db.RaftInitialDamages, &RaftInitialDamagesRow::WagonDamageSlotPercent,
		                      &RaftInitialDamagesRow::RaftInitialDamage),
		               (std::vector<P>{{0, 0}, {50, 5}, {120, 9}}));
	     }},
	    {"SpeedCurvesClampTimeAndSpeed",
	     [](FDoc& D) {
		     // Both the time in the key and the speed in the row are clamped to 0 to 100, so
		     // "A#150" with speed 140 loads as 100 and 100.
		     D.SetTable("RaftSpeedCurves", R"({"B#0": {"Speed": 50}, "A#150": {"Speed": 140}, "A#10": {"Speed": -3}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, int32, int32>;
		     EXPECT_EQ(Tuples(Db.RaftSpeedCurves, &RaftSpeedCurvesRow::Raft, &RaftSpeedCurvesRow::Time,
		                      &RaftSpeedCurvesRow::Speed),
		               (std::vector<T>{{0, 10, 0}, {0, 100, 100}, {1, 0, 50}}));
	     }},
	    {"SpeedWithFractionFails", [](FDoc& D) { D.SetColumn("RaftSpeedCurves", "A#0", "Speed", "50.0"); },
	     "RaftSpeedCurves", "Speed"},
	    {"SpeedCurveRaftInOtherCaseFails", [](FDoc& D) { D.SetRow("RaftSpeedCurves", "a#1", R"({"Speed": 1})"); },
	     "RaftSpeedCurves", ""},
	    {"StepIndexKeepsItsSignAndSortsSigned",
	     [](FDoc& D)
	     {
		     // The step index is not floored, so -2 and -1 survive, but the multiplier is: -0.5
		     // loads as 0.
		     D.SetTable("RaftSpeedTimerMultipliers",
		                R"({"A#0": {"SpeedTimerMultiplier": 1.5}, "B#-1": {"SpeedTimerMultiplier": 0.5},
		                    "A#-2": {"SpeedTimerMultiplier": -0.5}, "A#3": {"SpeedTimerMultiplier": 2.0}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using T = std::tuple<int32, int32, float>;
		     // Steps are compared as signed numbers within a raft, which puts -2 before 0 and 3.
		     // Raft B's -1 still comes last, because the raft decides first.
		     EXPECT_EQ(Tuples(Db.RaftSpeedTimerMultipliers, &RaftSpeedTimerMultipliersRow::Raft,
		                      &RaftSpeedTimerMultipliersRow::StepIdx,
		                      &RaftSpeedTimerMultipliersRow::SpeedTimerMultiplier),
		               (std::vector<T>{{0, -2, 0.0f}, {0, 0, 1.5f}, {0, 3, 2.0f}, {1, -1, 0.5f}}));
	     }},
	    {"TimerMultiplierAsIntegerFails",
	     [](FDoc& D) { D.SetColumn("RaftSpeedTimerMultipliers", "A#0", "SpeedTimerMultiplier", "1"); },
	     "RaftSpeedTimerMultipliers", "SpeedTimerMultiplier"},
	    {"RaftFloorsTheSevenLeadingFloatsOnly",
	     [](FDoc& D)
	     {
		     // Two of the three floored floats get negative values, and TravelSpeedMax gets a
		     // valid one to show that it passes through unchanged.
		     D.SetColumn("Rafts", "A", "TravelSpeedMin", "-1.5");
		     D.SetColumn("Rafts", "A", "TravelSpeedMax", "8.5");
		     D.SetColumn("Rafts", "A", "CollisionAccelerationDelay", "-2.0");
		     D.SetColumn("Rafts", "A", "PartyEndOffset", "-1.5");
		     D.SetColumn("Rafts", "A", "InvulnerabilityTime", "-0.25");
		     D.SetColumn("Rafts", "A", "MaxCollisions", "-2");
		     D.SetColumn("Rafts", "A", "UseInitialDamage", "2");
		     D.SetColumn("Rafts", "B", "UseInitialDamage", "-1");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     const RaftsRow& A = Named(Db.Rafts, "A");
		     EXPECT_EQ(A.TravelSpeedMin, 0.0f);
		     EXPECT_EQ(A.TravelSpeedMax, 8.5f);
		     EXPECT_EQ(A.CollisionAccelerationDelay, 0.0f);
		     // This offset and the invulnerability time below are outside the floored group and
		     // keep their sign.
		     EXPECT_EQ(A.PartyEndOffset, -1.5f);
		     EXPECT_EQ(A.InvulnerabilityTime, -0.25f);
		     // MaxCollisions is an integer with its own floor of 0, apart from the rule for the
		     // floats.
		     EXPECT_EQ(A.MaxCollisions, 0);
		     EXPECT_TRUE(A.UseInitialDamage);
		     // A negative flag reads as false although it is not zero, while 2 reads as true. A
		     // plain test for nonzero would get this row wrong.
		     EXPECT_FALSE(Named(Db.Rafts, "B").UseInitialDamage);
	     }},
	    {"UseInitialDamageAsJsonTrueFails", [](FDoc& D) { D.SetColumn("Rafts", "A", "UseInitialDamage", "true"); },
	     "Rafts", "UseInitialDamage"},
	    {"FadeTimesStayNegative",
	     [](FDoc& D)
	     {
		     D.SetColumn("GlobalRaftingSettings", nullptr, "FadeTime", "-1.0");
		     D.SetColumn("GlobalRaftingSettings", nullptr, "FadeTransitionTime", "0.5");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     // Exact comparison works because -1.0 and 0.5 have exact float representations; a
		     // value such as 0.1 would need the f suffix to match.
		     EXPECT_EQ(Db.GlobalRaftingSettings.FadeTime, -1.0f);
		     EXPECT_EQ(Db.GlobalRaftingSettings.FadeTransitionTime, 0.5f);
	     }},
	};
} // namespace

// Registers the cases from the file that defines them, since the unnamed namespace hides the array
// elsewhere.
TABLE_CASES(RaftingTables, RaftingCases);
