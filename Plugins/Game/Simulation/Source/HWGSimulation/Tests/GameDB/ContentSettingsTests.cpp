// Content-pipeline, version, analytics and settings tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// The loaded rows hold settings keys as plain integers, so expected enum names go through this
	// cast before they are compared.
	int32 Key(ESettingsKeys Value)
	{
		return static_cast<int32>(Value);
	}

	// A Loads case pairs an edit of the document with checks on the loaded database; a Fails case
	// pairs an edit with the table, and sometimes the column, to be reported. Values passed to
	// SetColumn are JSON text, so a string carries its own quotes: R"("B")" is the string B, while
	// "7" is a number.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "NegativeRatioAndVersionsStoredAsZero",
		        [](D& Doc)
		        {
			        // Negative input is not an error in these columns: -0.5 and -3 both load as
			        // zero, while the 7 beside them passes through unchanged.
			        Doc.SetColumn("GlobalLegacyConversions", nullptr, "GreaseWearEventsToDaysRemainingRatio", "-0.5");
			        Doc.SetColumn("GlobalVersions", nullptr, "UpdateVersionCurrent", "-3");
			        Doc.SetColumn("GlobalVersions", nullptr, "UpdateVersionMax", "7");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.GlobalLegacyConversions.GreaseWearEventsToDaysRemainingRatio, 0.0f);
			        EXPECT_EQ(Db.GlobalVersions.UpdateVersionCurrent, 0);
			        EXPECT_EQ(Db.GlobalVersions.UpdateVersionMax, 7);
		        }),
		    Fails(
		        "IntegerRatioFails",
		        [](D& Doc)
		        { Doc.SetColumn("GlobalLegacyConversions", nullptr, "GreaseWearEventsToDaysRemainingRatio", "2"); },
		        "GlobalLegacyConversions", "GreaseWearEventsToDaysRemainingRatio"),
		    Fails(
		        "FractionalVersionFails",
		        [](D& Doc) { Doc.SetColumn("GlobalVersions", nullptr, "UpdateVersionMax", "3.0"); }, "GlobalVersions",
		        "UpdateVersionMax"),
		    Loads(
		        "ProductionStateOrderKeepsSignAndFlagsAreOneOrMore",
		        [](D& Doc)
		        {
			        // Order is signed and keeps its -7, unlike the version numbers above, which
			        // stop at zero.
			        Doc.SetColumn("ProductionStates", "A", "Order", "-7");
			        // A flag is true from 1 upwards, not for every nonzero number: 5 and 1 give
			        // true, -1 gives false. Reading it as a plain integer-to-bool conversion would
			        // turn row B's -1 into true.
			        Doc.SetColumn("ProductionStates", "A", "DisableEditing", "5");
			        Doc.SetColumn("ProductionStates", "A", "LockTextFields", "1");
			        Doc.SetColumn("ProductionStates", "B", "DisableEditing", "-1");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.ProductionStates[0].Order, -7);
			        EXPECT_TRUE(Db.ProductionStates[0].DisableEditing);
			        EXPECT_TRUE(Db.ProductionStates[0].LockTextFields);
			        // The edit leaves this column alone, so the expectation rests on the value row
			        // A has in the sample document.
			        EXPECT_FALSE(Db.ProductionStates[0].ValidateStringsMarkedActive);
			        EXPECT_FALSE(Db.ProductionStates[1].DisableEditing);
		        }),
		    Fails(
		        "JsonBooleanFlagFails",
		        [](D& Doc) { Doc.SetColumn("ProductionStates", "B", "DisableEditing", "true"); }, "ProductionStates",
		        "DisableEditing"),
		    Loads(
		        "StringProductionStatesSortByteWise",
		        [](D& Doc)
		        {
			        // By bytes, 'A' is 0x41, 'B' 0x42 and 'a' 0x61, so the order is A, AB, B, a. A
			        // case-insensitive sort would move "a" up beside "A", and the index checks
			        // below would fail.
			        AppendRowCopy(Doc, "StringProductionStates", "A", "a", {{"DisplayString", R"("lower")"}});
			        AppendRowCopy(Doc, "StringProductionStates", "A", "AB", {{"Colour", R"("#FF0000")"}});
		        },
		        [](const GameDB& Db)
		        {
			        // An assertion rather than an expectation, because the lines below index up to
			        // row 3 and must not run on a shorter table.
			        ASSERT_EQ(Db.StringProductionStates.size(), 4u);
			        EXPECT_EQ(Db.StringProductionStates[0].Name, "A");
			        EXPECT_EQ(Db.StringProductionStates[1].Name, "AB");
			        EXPECT_EQ(Db.StringProductionStates[1].Colour, "#FF0000");
			        EXPECT_EQ(Db.StringProductionStates[2].Name, "B");
			        EXPECT_EQ(Db.StringProductionStates[3].DisplayString, "lower");
		        }),
		    Loads(
		        "SettingsDefaultsSortByKeyValueAndIgnoreAThirdPart",
		        [](D& Doc)
		        {
			        // The whole table is replaced, so the four rows here are the only ones to
			        // expect. "General#Language#x" has a third part, which must not affect the key
			        // it loads as.
			        Doc.SetTable("SettingsDefaults", R"({
					    "General#VAVDilemmasEnabled": {"Value": "1"},
					    "General#ShareGravestones": {"Value": "0"},
					    "General#Language#x": {"Value": "en"},
					    "General#MasterVolume": {"Value": "0.8"}})");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.SettingsDefaults;
			        ASSERT_EQ(Rows.size(), 4u);
			        // Alphabetical order would put Language first; MasterVolume leads because rows
			        // are ordered by the number of the enum value.
			        EXPECT_EQ(Rows[0].Key, Key(ESettingsKeys::MasterVolume));
			        EXPECT_EQ(Rows[0].Value, "0.8");
			        EXPECT_EQ(Rows[1].Key, Key(ESettingsKeys::Language));
			        EXPECT_EQ(Rows[1].Value, "en");
			        EXPECT_EQ(Rows[2].Key, Key(ESettingsKeys::ShareGravestones));
			        // The remaining row is VAVDilemmasEnabled. Its number is written out, so
			        // renumbering that enum value breaks this check even if the sort still works.
			        EXPECT_EQ(Rows[3].Key, 25);
			        for (const auto& Row : Rows)
			        {
				        EXPECT_EQ(Row.Section, 0);
			        }
		        }),
		    Fails(
		        "SettingsKeyWithoutSecondPartFails",
		        [](D& Doc) { Doc.SetTable("SettingsDefaults", R"({"General": {"Value": ""}})"); }, "SettingsDefaults"),
		    Fails(
		        "SettingsKeyWithEmptySecondPartFails",
		        [](D& Doc) { Doc.SetTable("SettingsDefaults", R"({"General#": {"Value": ""}})"); }, "SettingsDefaults"),
		    Fails(
		        "SettingsKeyWithEmptyFirstPartFails",
		        [](D& Doc) { Doc.SetTable("SettingsDefaults", R"({"#MasterVolume": {"Value": ""}})"); },
		        "SettingsDefaults"),
		    Fails(
		        "SettingsKeyInAnotherSectionFails",
		        [](D& Doc) { Doc.SetTable("SettingsDefaults", R"({"Audio#MasterVolume": {"Value": ""}})"); },
		        "SettingsDefaults"),
		    Fails(
		        "SettingsKeyNamesAreCaseSensitive",
		        [](D& Doc) { Doc.SetTable("SettingsDefaults", R"({"General#mastervolume": {"Value": ""}})"); },
		        "SettingsDefaults"),
		    Loads(
		        "AnalyticsAndDefaultsResolveToRowIndexes",
		        [](D& Doc)
		        {
			        // Location2 moves to B while Location1 keeps its sample value, so the checks
			        // for 0 and 1 also show that the two columns resolve separately.
			        Doc.SetColumn("GlobalAnalytics", nullptr, "RouteDecisionLocation2", R"("B")");
			        Doc.SetColumn("GlobalDefaults", nullptr, "EventStyle", R"("B")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.GlobalAnalytics.RouteDecisionLocation1, 0);
			        EXPECT_EQ(Db.GlobalAnalytics.RouteDecisionLocation2, 1);
			        // Ties the index back to a name: 1 is right only while row 1 of Locations is
			        // B.
			        EXPECT_EQ(Db.Locations[1].Name, "B");
			        EXPECT_EQ(Db.GlobalDefaults.EventStyle, 1);
		        }),
		    Fails(
		        "AnalyticsLocationThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("GlobalAnalytics", nullptr, "RouteDecisionLocation1", R"("Nowhere")"); },
		        "GlobalAnalytics", "RouteDecisionLocation1"),
		    Fails(
		        "EventStyleGivenAsRowIndexFails",
		        [](D& Doc) { Doc.SetColumn("GlobalDefaults", nullptr, "EventStyle", "0"); }, "GlobalDefaults",
		        "EventStyle"),
		};
	}
} // namespace

GAMEDB_TABLE_CASES(ContentSettingsTables, Cases);
