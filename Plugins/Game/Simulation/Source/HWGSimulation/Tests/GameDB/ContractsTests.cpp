// Contract tables: name-only sets, modifiers keyed by set and modifier type, the contracts, their schedules and
// the unlockable contracts.

#include "GameDBTableCases.h"

#include <algorithm>
#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// A complete modifier row with neutral arguments. It names neither the set nor the modifier
	// type, because both come from the row's key.
	const char* const ModifierRow = R"({"ArgInt1": 0, "ArgInt2": 0, "ArgInt3": 0, "ArgStr1": "", "ArgStr2": ""})";

	// The row body is the same one the loading cases use, which leaves the key as the reason for
	// the failure. No column is expected in the report, just the table.
	FGameDBTableCase BadModifierKey(const char* Name, const char* Key)
	{
		// The lambda copies the pointer, not the characters. That works because callers pass
		// string literals, which outlive the call; a temporary string's buffer would dangle by the
		// time the edit runs.
		return Fails(
		    Name, [Key](FDoc& D) { D.SetRow("ContractModifiers", Key, ModifierRow); }, "ContractModifiers");
	}

	// Returns the pairs in the order the rows were loaded, without sorting them, so that a
	// comparison with a list also checks the loader's order.
	std::vector<std::pair<int32, int32>> ModifierKeys(const GameDB& Db)
	{
		std::vector<std::pair<int32, int32>> Keys;
		for (const ContractModifiersRow& Row : Db.ContractModifiers)
		{
			Keys.emplace_back(Row.Contract, Row.Modifier);
		}
		return Keys;
	}

	const FGameDBTableCase ContractCases[] = {
	    Loads(
	        "SetsAcceptAnyObject",
	        [](FDoc& D)
	        {
		        // The body of a set row is not examined beyond being an object: an unfamiliar
		        // member holding an array is accepted, and so is an empty object. The two cases
		        // that follow show a string and a number being refused.
		        D.SetRow("ContractBountyConditionSets", "C", R"({"Anything": [1, 2]})");
		        D.SetRow("ContractModifierSets", "C", "{}");
	        },
	        [](const GameDB& Db)
	        {
		        // The sample's own sets come first; the new row is found by its name.
		        EXPECT_GE(IndexNamed(Db.ContractBountyConditionSets, "C"), 0);
		        EXPECT_GE(IndexNamed(Db.ContractModifierSets, "C"), 0);
	        }),
	    Fails(
	        "ConditionSetThatIsStringFails", [](FDoc& D) { D.SetRow("ContractBountyConditionSets", "C", R"("x")"); },
	        "ContractBountyConditionSets"),
	    Fails(
	        "ModifierSetThatIsNumberFails", [](FDoc& D) { D.SetRow("ContractModifierSets", "C", "3"); },
	        "ContractModifierSets"),
	    Loads(
	        "ModifiersSortBySetThenModifierValue",
	        [](FDoc& D)
	        {
		        // Removes the sample's modifiers first, because the check compares the complete
		        // list of keys. The rows are then added with set B first, so the expected order
		        // cannot come from the document.
		        D.SetTable("ContractModifiers", "{}");
		        D.SetRow("ContractModifiers", "B#NoHealing", ModifierRow);
		        D.SetRow("ContractModifiers", "A#NoHealing#ignored text", ModifierRow);
		        D.SetRow("ContractModifiers", "A#WaypointsHiddenAfterVisit", ModifierRow);
		        // The row is addressed by its full key text, including the third part that the
		        // loaded key drops.
		        D.SetColumn("ContractModifiers", "A#NoHealing#ignored text", "ArgInt1", "-9");
		        D.SetColumn("ContractModifiers", "A#NoHealing#ignored text", "ArgStr2", R"("Health")");
	        },
	        [](const GameDB& Db)
	        {
		        using K = std::pair<int32, int32>;
		        // "WaypointsHiddenAfterVisit" is 0 and "NoHealing" 3: values, not names, order the rows.
		        EXPECT_EQ(ModifierKeys(Db), (std::vector<K>{{0, 0}, {0, 3}, {1, 3}}));
		        // Row 1 is the pair {0, 3}, A#NoHealing, so this shows that the arguments stayed
		        // with their row through the sort.
		        EXPECT_EQ(Db.ContractModifiers[1].ArgInt1, -9);
		        EXPECT_EQ(Db.ContractModifiers[1].ArgStr2, "Health");
	        }),
	    Loads(
	        "ModifiersKeepRepeatedKeys",
	        [](FDoc& D)
	        { AppendRowCopy(D, "ContractModifiers", "A#WaypointsHiddenAfterVisit", "A#WaypointsHiddenAfterVisit"); },
	        [](const GameDB& Db)
	        {
		        // Set A is row 0 and "WaypointsHiddenAfterVisit" 0: both copies stay.
		        const std::vector<std::pair<int32, int32>> Keys = ModifierKeys(Db);
		        // Counts one pair instead of comparing the full list, since this case keeps
		        // whatever other modifiers the sample has. The original and its copy make 2; a
		        // loader that merged equal keys would give 1.
		        EXPECT_EQ(std::count(Keys.begin(), Keys.end(), std::pair<int32, int32>{0, 0}), 2);
	        }),
	    BadModifierKey("ModifierKeyWithoutTypeFails", "A"),
	    BadModifierKey("ModifierKeyEndingWithHashFails", "A#"),
	    BadModifierKey("ModifierKeyStartingWithHashFails", "#NoHealing"),
	    BadModifierKey("ModifierKeyWithUnknownTypeFails", "A#Healing"),
	    BadModifierKey("ModifierKeyWithUnknownSetFails", "C#NoHealing"),
	    Loads(
	        "ConditionColumnsAndSet",
	        [](FDoc& D)
	        {
		        D.SetColumn("ContractBountyConditions", "A", "ConditionSet", R"("B")");
		        D.SetColumn("ContractBountyConditions", "A", "ConditionType", R"("DontLetGetDiseaseStatus")");
		        // The smallest int32, to show that the argument columns take the full negative
		        // range without being clamped.
		        D.SetColumn("ContractBountyConditions", "A", "ArgInt3", "-2147483648");
		        D.SetColumn("ContractBountyConditions", "A", "ArgStr1", R"("Dysentery")");
	        },
	        [](const GameDB& Db)
	        {
		        const ContractBountyConditionsRow& A = Named(Db.ContractBountyConditions, "A");
		        EXPECT_EQ(A.ConditionSet, 1);
		        // The type name is stored as its enum number, so this literal has to follow any
		        // renumbering of the condition types.
		        EXPECT_EQ(A.ConditionType, 15);
		        // Written as a subtraction because 2147483648 does not fit in an int, so negating
		        // that literal would not be a plain int expression.
		        EXPECT_EQ(A.ArgInt3, -2147483647 - 1);
		        EXPECT_EQ(A.ArgStr1, "Dysentery");
	        }),
	    Fails(
	        "UnknownConditionTypeFails",
	        [](FDoc& D) { D.SetColumn("ContractBountyConditions", "B", "ConditionType", R"("Nothing")"); },
	        "ContractBountyConditions", "ConditionType"),
	    Loads(
	        "ContractClampsBoolsAndFloats",
	        [](FDoc& D)
	        {
		        // Integer and float columns treat negatives differently here: the score of -5 and
		        // the tokens of -1 become 0, but the multiplier keeps its -1.5.
		        D.SetColumn("Contracts", "A", "RequiredScore", "-5");
		        D.SetColumn("Contracts", "A", "GalleryTokensAwarded", "-1");
		        D.SetColumn("Contracts", "A", "WeatherDynamicEnabled", "2");
		        D.SetColumn("Contracts", "A", "UseRandomSeed", "-1");
		        D.SetColumn("Contracts", "A", "ScoreMultiplier", "-1.5");
		        // Despite its name, the chance has no upper limit at 1: 7.25 is expected back as
		        // given.
		        D.SetColumn("Contracts", "A", "WeatherDayChangeChance", "7.25");
		        D.SetColumn("Contracts", "B", "RequiredScore", "1200");
	        },
	        [](const GameDB& Db)
	        {
		        const ContractsRow& A = Named(Db.Contracts, "A");
		        EXPECT_EQ(A.RequiredScore, 0);
		        EXPECT_EQ(A.GalleryTokensAwarded, 0);
		        EXPECT_TRUE(A.WeatherDynamicEnabled);
		        EXPECT_FALSE(A.UseRandomSeed);
		        // Both -1.5 and 7.25 have exact binary forms, so comparing the floats for equality
		        // is sound. A value such as 0.1 would need the f suffix to match.
		        EXPECT_EQ(A.ScoreMultiplier, -1.5f);
		        EXPECT_EQ(A.WeatherDayChangeChance, 7.25f);
		        // The positive score on row B shows that the lower bound leaves ordinary values
		        // alone.
		        EXPECT_EQ(Named(Db.Contracts, "B").RequiredScore, 1200);
	        }),
	    Fails(
	        "ContractBoolAsLiteralFails",
	        [](FDoc& D) { D.SetColumn("Contracts", "A", "WeatherDynamicEnabled", "true"); }, "Contracts",
	        "WeatherDynamicEnabled"),
	    Loads(
	        "ContractModifiersResolveToSets",
	        [](FDoc& D)
	        {
		        D.SetColumn("Contracts", "B", "Modifier4", R"("B")");
		        D.SetColumn("Contracts", "B", "BaseScenario", R"("B")");
		        D.SetColumn("Contracts", "B", "EndLocation", R"("B")");
	        },
	        [](const GameDB& Db)
	        {
		        const ContractsRow& B = Named(Db.Contracts, "B");
		        EXPECT_EQ(B.Modifier4, 1);
		        // Modifier3 was not edited and still points to the sample's row 0, so setting
		        // Modifier4 has no effect on its neighbour.
		        EXPECT_EQ(B.Modifier3, 0);
		        EXPECT_EQ(B.BaseScenario, 1);
		        EXPECT_EQ(B.EndLocation, 1);
	        }),
	    Fails(
	        "ContractModifierNamingConditionSetFails",
	        [](FDoc& D)
	        {
		        // The name has to be new: A and B exist in both kinds of set, so using either
		        // would resolve and hide a lookup in the wrong table.
		        D.SetRow("ContractBountyConditionSets", "OnlyConditions", "{}");
		        D.SetColumn("Contracts", "A", "Modifier3", R"("OnlyConditions")");
	        },
	        "Contracts", "Modifier3"),
	    Loads(
	        "ExcludedScoreTypesByContractAndType",
	        [](FDoc& D)
	        { D.SetTable("ContractExcludeScoreTypes", R"({"B#Time": {}, "A#WagonCondition": {}, "A#Travel": {}})"); },
	        [](const GameDB& Db)
	        {
		        // The two column lists are read side by side: (0, 0) is A#Travel, (0, 8) is
		        // A#WagonCondition and (1, 1) is B#Time. The contract is compared first, which is
		        // why type 1 of contract B comes after type 8 of contract A.
		        EXPECT_EQ(Column(Db.ContractExcludeScoreTypes, &ContractExcludeScoreTypesRow::Contract),
		                  (std::vector<int32>{0, 0, 1}));
		        EXPECT_EQ(Column(Db.ContractExcludeScoreTypes, &ContractExcludeScoreTypesRow::ScoreType),
		                  (std::vector<int32>{0, 8, 1}));
	        }),
	    Fails(
	        "ExcludedScoreTypeWithoutTypeFails", [](FDoc& D) { D.SetRow("ContractExcludeScoreTypes", "A#", "{}"); },
	        "ContractExcludeScoreTypes"),
	    Loads(
	        "SchedulesKeepDateTextAndBounds",
	        [](FDoc& D)
	        {
		        D.SetTable("ContractSchedules", "{}");
		        // LengthHours is written 24.0 because the column refuses an integer literal, as a
		        // later case checks.
		        const char* Row =
		            R"({"LengthHours": 24.0, "Frequency": "Weekly", "FrequencyPeriod": 7, "Contract": "B"})";
		        D.SetRow("ContractSchedules", "2024-06-01T12:00:00", Row);
		        // The key is kept as text and not parsed as a date, so trailing words are allowed.
		        // The rows are added from latest to earliest to make the sort do some work.
		        D.SetRow("ContractSchedules", "2024-01-15 not checked", Row);
		        // Values below one are raised to one: 0.5 hours loads as 1.0, and the periods 0
		        // here and -3 on the 2023 row both load as 1.
		        D.SetColumn("ContractSchedules", "2024-01-15 not checked", "LengthHours", "0.5");
		        D.SetColumn("ContractSchedules", "2024-01-15 not checked", "FrequencyPeriod", "0");
		        D.SetColumn("ContractSchedules", "2024-01-15 not checked", "Frequency", R"("Yearly")");
		        D.SetRow("ContractSchedules", "2023", Row);
		        D.SetColumn("ContractSchedules", "2023", "FrequencyPeriod", "-3");
	        },
	        [](const GameDB& Db)
	        {
		        // Plain text order happens to match date order: "2023" precedes "2024" at the
		        // fourth character, then "01" precedes "06". The index checks below rely on these
		        // positions.
		        EXPECT_EQ(Column(Db.ContractSchedules, &ContractSchedulesRow::StartDate),
		                  (std::vector<std::string>{"2023", "2024-01-15 not checked", "2024-06-01T12:00:00"}));
		        EXPECT_EQ(Column(Db.ContractSchedules, &ContractSchedulesRow::LengthHours),
		                  (std::vector<float>{24.0f, 1.0f, 24.0f}));
		        EXPECT_EQ(Column(Db.ContractSchedules, &ContractSchedulesRow::FrequencyPeriod),
		                  (std::vector<int32>{1, 1, 7}));
		        // Row 1 had its frequency changed to Yearly, number 3; row 2 keeps Weekly from the
		        // shared text, number 1.
		        EXPECT_EQ(Db.ContractSchedules[1].Frequency, 3);
		        EXPECT_EQ(Db.ContractSchedules[2].Frequency, 1);
		        EXPECT_EQ(Db.ContractSchedules[2].Contract, 1);
	        }),
	    Fails(
	        "ScheduleLengthAsIntegerFails", [](FDoc& D) { D.SetColumn("ContractSchedules", "A", "LengthHours", "24"); },
	        "ContractSchedules", "LengthHours"),
	    Fails(
	        "ScheduleFrequencyAsNumberFails", [](FDoc& D) { D.SetColumn("ContractSchedules", "A", "Frequency", "1"); },
	        "ContractSchedules", "Frequency"),
	    Loads(
	        "UnlockableContractClampsAndSets",
	        [](FDoc& D)
	        {
		        // These integer columns share the same lower bound of zero, so one loop gives them
		        // -4 on row A, expected as 0, and 6 on row B, expected unchanged.
		        for (const char* Column :
		             {"OrderIndex", "Elite", "GalleryTokensPrice", "ContractsUnlockCost", "BountyGalleryTokensAwarded"})
		        {
			        D.SetColumn("UnlockableContracts", "A", Column, "-4");
			        D.SetColumn("UnlockableContracts", "B", Column, "6");
		        }
		        D.SetColumn("UnlockableContracts", "B", "Type", R"("Rafting")");
		        D.SetColumn("UnlockableContracts", "B", "BountyCondition2", R"("B")");
		        D.SetColumn("UnlockableContracts", "B", "Contract", R"("B")");
		        // A float column on the same row, left out of the loop because its negative value
		        // is kept.
		        D.SetColumn("UnlockableContracts", "A", "WeatherDayChangeChance", "-0.5");
	        },
	        [](const GameDB& Db)
	        {
		        const UnlockableContractsRow& A = Named(Db.UnlockableContracts, "A");
		        const UnlockableContractsRow& B = Named(Db.UnlockableContracts, "B");
		        EXPECT_EQ(A.OrderIndex, 0);
		        EXPECT_EQ(A.Elite, 0);
		        EXPECT_EQ(A.GalleryTokensPrice, 0);
		        EXPECT_EQ(A.ContractsUnlockCost, 0);
		        EXPECT_EQ(A.BountyGalleryTokensAwarded, 0);
		        EXPECT_EQ(A.WeatherDayChangeChance, -0.5f);
		        EXPECT_EQ(B.OrderIndex, 6);
		        EXPECT_EQ(B.BountyGalleryTokensAwarded, 6);
		        EXPECT_EQ(B.Type, 2);
		        // BountyCondition1 keeps the sample's row 0 while BountyCondition2 moves to row 1,
		        // so neighbouring conditions resolve independently.
		        EXPECT_EQ(B.BountyCondition1, 0);
		        EXPECT_EQ(B.BountyCondition2, 1);
		        EXPECT_EQ(B.Contract, 1);
	        }),
	    Fails(
	        "UnlockableBountyNamingSingleConditionFails",
	        [](FDoc& D)
	        {
		        // Creates a name that exists among the single conditions but not among the
		        // condition sets. The bounty columns resolve against the sets, so the load must
		        // fail even though a condition with that name is present.
		        AppendRowCopy(D, "ContractBountyConditions", "A", "SingleCondition");
		        D.SetColumn("UnlockableContracts", "A", "BountyCondition3", R"("SingleCondition")");
	        },
	        "UnlockableContracts", "BountyCondition3"),
	    Loads(
	        "GlobalDailyStatAdjustResolves",
	        [](FDoc& D)
	        { D.SetColumn("GlobalContractModifierSettings", nullptr, "DailyStatAdjustChangeType", R"("B")"); },
	        [](const GameDB& Db) { EXPECT_EQ(Db.GlobalContractModifierSettings.DailyStatAdjustChangeType, 1); }),
	};
} // namespace

GAMEDB_TABLE_CASES(ContractTables, ContractCases);
