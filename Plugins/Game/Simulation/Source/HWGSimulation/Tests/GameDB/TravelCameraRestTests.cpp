// Travel, camera and rest tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Builds the case list for the pace, ration, camera, rest and travel dialog tables. Each case
	// is given a test document to edit, through a lambda that changes one or a few cells or rows.
	// A Loads case then inspects the resulting GameDB, so its checks show how a value was bounded,
	// resolved or sorted. A Fails case instead names the table, and where a single cell is at
	// fault the column, that the load must report. Cases share no state, so their order in the
	// list carries no meaning.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "PaceTimesAreClampedIntoTheDay",
		        [](D& Doc)
		        {
			        // Values outside the day move to the nearest bound and don't wrap round. Hour
			        // 24 gives 23 and not 0, minute -5 gives 0, hour 25 gives 23 and minute 75
			        // gives 59.
			        Doc.SetColumn("Paces", "Steady", "StartHour", "24");
			        Doc.SetColumn("Paces", "Steady", "StartMinute", "-5");
			        Doc.SetColumn("Paces", "Steady", "EndHour", "25");
			        Doc.SetColumn("Paces", "Steady", "EndMinute", "75");
			        Doc.SetColumn("Paces", "Strenuous", "StartHour", "-1");
			        Doc.SetColumn("Paces", "Strenuous", "StartMinute", "30");
			        Doc.SetColumn("Paces", "Strenuous", "EndHour", "6");
			        Doc.SetColumn("Paces", "Strenuous", "EndMinute", "59");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.Paces[0].StartHour, 23);
			        EXPECT_EQ(Db.Paces[0].StartMinute, 0);
			        EXPECT_EQ(Db.Paces[0].EndHour, 23);
			        EXPECT_EQ(Db.Paces[0].EndMinute, 59);
			        // Each part is bounded by itself: a start of -1:30 becomes 0:30, with the
			        // minute left alone. The end of 6:59 is already in range and comes through
			        // unchanged.
			        EXPECT_EQ(Db.Paces[1].StartHour, 0);
			        EXPECT_EQ(Db.Paces[1].StartMinute, 30);
			        EXPECT_EQ(Db.Paces[1].EndHour, 6);
			        EXPECT_EQ(Db.Paces[1].EndMinute, 59);
		        }),
		    Loads(
		        "PaceSpeedsHaveFloorZeroPercentagesDoNot",
		        [](D& Doc)
		        {
			        Doc.SetColumn("Paces", "Steady", "MinSpeedMPH", "-2.5");
			        Doc.SetColumn("Paces", "Steady", "MaxSpeedMPH", "3.5");
			        // This column has the floor of zero like MinSpeedMPH, so -1.0 reads 0.
			        // StaminaGainPercent and WagonWearValue below keep their negative values.
			        Doc.SetColumn("Paces", "Steady", "OxenExhaustionPercent", "-1.0");
			        Doc.SetColumn("Paces", "Steady", "StaminaGainPercent", "-2.5");
			        Doc.SetColumn("Paces", "Steady", "WagonWearValue", "-0.5");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.Paces[0].MinSpeedMPH, 0.0f);
			        EXPECT_EQ(Db.Paces[0].MaxSpeedMPH, 3.5f);
			        EXPECT_EQ(Db.Paces[0].OxenExhaustionPercent, 0.0f);
			        EXPECT_EQ(Db.Paces[0].StaminaGainPercent, -2.5f);
			        EXPECT_EQ(Db.Paces[0].WagonWearValue, -0.5f);
		        }),
		    Loads(
		        "PacesSortByEnumValue",
		        [](D& Doc)
		        {
			        // After these edits the file order is Strenuous, Zen, Gruelling, Steady. None
			        // of it may survive the load, since rows are ordered by the number of their
			        // EPaceTypes value.
			        AppendRowCopy(Doc, "Paces", "Steady", "Zen", {{"Text", R"("zen")"}});
			        AppendRowCopy(Doc, "Paces", "Steady", "Gruelling", {{"Text", R"("gruelling")"}});
			        MoveRowToEnd(Doc, "Paces", "Steady");
		        },
		        [](const GameDB& Db)
		        {
			        ASSERT_EQ(Db.Paces.size(), 4u);
			        EXPECT_EQ(Db.Paces[0].Name, static_cast<int32>(EPaceTypes::Steady));
			        EXPECT_EQ(Db.Paces[1].Name, static_cast<int32>(EPaceTypes::Strenuous));
			        EXPECT_EQ(Db.Paces[2].Name, static_cast<int32>(EPaceTypes::Gruelling));
			        // The text shows that the whole row moved with its key, not just the Name.
			        EXPECT_EQ(Db.Paces[2].Text, "gruelling");
			        EXPECT_EQ(Db.Paces[3].Name, static_cast<int32>(EPaceTypes::Zen));
		        }),
		    Fails(
		        "PaceNameInOtherCaseFails", [](D& Doc) { AppendRowCopy(Doc, "Paces", "Steady", "steady"); }, "Paces"),
		    Loads(
		        "RationFoodHasFloorZeroMoraleLossDoesNot",
		        [](D& Doc)
		        {
			        Doc.SetColumn("Rations", "Filling", "FoodPerDay", "-1");
			        Doc.SetColumn("Rations", "Filling", "MoraleLossMin", "-1.5");
			        Doc.SetColumn("Rations", "Filling", "MoraleLossMax", "-2.5");
			        Doc.SetColumn("Rations", "Meager", "FoodPerDay", "3");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.Rations[0].FoodPerDay, 0);
			        // The minimum of -1.5 lies above the maximum of -2.5, and both are kept: the
			        // pair is neither swapped nor compared.
			        EXPECT_EQ(Db.Rations[0].MoraleLossMin, -1.5f);
			        EXPECT_EQ(Db.Rations[0].MoraleLossMax, -2.5f);
			        EXPECT_EQ(Db.Rations[1].FoodPerDay, 3);
		        }),
		    Fails(
		        "FractionalFoodPerDayFails", [](D& Doc) { Doc.SetColumn("Rations", "Meager", "FoodPerDay", "2.0"); },
		        "Rations", "FoodPerDay"),
		    Loads(
		        "CamerasResolveAndLerpTimeHasFloorZero",
		        [](D& Doc)
		        {
			        // The row key is nullptr because this table is a single row whose columns are
			        // addressed directly; GameDB likewise holds it as one struct and not as a
			        // vector.
			        Doc.SetColumn("GlobalCameras", nullptr, "BrokenDownCamera", R"("B")");
			        Doc.SetColumn("GlobalCameras", nullptr, "TravelLearpEasing", R"("EaseOut")");
			        Doc.SetColumn("GlobalCameras", nullptr, "TravelLerpTime", "-1.0");
			        Doc.SetColumn("GlobalRestSettings", nullptr, "StatChangeType", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        // No edit touches this column, so the 0 comes from the test document and shows
			        // that changing BrokenDownCamera leaves its neighbour alone.
			        EXPECT_EQ(Db.GlobalCameras.TravelCamera, 0);
			        EXPECT_EQ(Db.GlobalCameras.BrokenDownCamera, 1);
			        // Easing is matched by its name and stored as the number of the ECameraEasing
			        // value. The match minds case, as the failing "linear" case below shows.
			        EXPECT_EQ(Db.GlobalCameras.TravelLearpEasing, static_cast<int32>(ECameraEasing::EaseOut));
			        EXPECT_EQ(Db.GlobalCameras.TravelLerpTime, 0.0f);
			        EXPECT_EQ(Db.GlobalRestSettings.StatChangeType, 1);
		        }),
		    Fails(
		        "TravelCameraThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("GlobalCameras", nullptr, "TravelCamera", R"("Overhead")"); },
		        "GlobalCameras", "TravelCamera"),
		    Fails(
		        "UnknownEasingFails",
		        [](D& Doc) { Doc.SetColumn("GlobalCameras", nullptr, "TravelLearpEasing", R"("linear")"); },
		        "GlobalCameras", "TravelLearpEasing"),
		    Loads(
		        "TravelDialogEventsSortByScriptRow", [](D& Doc) { MoveRowToEnd(Doc, "TravelDialogEvents", "A"); },
		        [](const GameDB& Db)
		        {
			        // The row for "A" was moved to the end of the file, yet it must come first
			        // again because its script has row index 0.
			        ASSERT_EQ(Db.TravelDialogEvents.size(), 3u);
			        EXPECT_EQ(Db.TravelDialogEvents[0].EventToPlay, 0);
			        EXPECT_EQ(Db.TravelDialogEvents[1].EventToPlay, 1);
		        }),
		    Fails(
		        "TravelDialogEventThatNamesNoScriptFails", [](D& Doc) { Doc.SetRow("TravelDialogEvents", "Z", "{}"); },
		        "TravelDialogEvents"),
		    Fails(
		        "CameraTypeThatIsNoObjectFails", [](D& Doc) { Doc.SetRow("CameraTypes", "C", "1"); }, "CameraTypes"),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(TravelCameraRestTables, Cases());
