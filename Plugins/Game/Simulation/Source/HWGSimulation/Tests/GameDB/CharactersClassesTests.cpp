// Character and class tables.

#include "GameDB/GameDBEnums.h"
#include "GameDBTableCases.h"

#include <vector>

namespace
{
	// Each case edits the sample document and then expects one of two outcomes: Loads runs checks
	// on the resulting database, and Fails names the table, and where it applies the column, of
	// the expected error. Column values are written as JSON text, so a string carries its own
	// quotes, as in R"("Female")", while a number stands bare.
	std::vector<FGameDBTableCase> Cases()
	{
		using D = FGameDBTestDocument;
		return {
		    Loads(
		        "NameRequirementFlagsAndEnumsAreIndependent",
		        [](D& Doc)
		        {
			        // Gender is given although RequiresGender is 0, to show that the flag does not
			        // keep the enum from being read.
			        Doc.SetColumn("CharacterNames", "A", "RequiresGender", "0");
			        Doc.SetColumn("CharacterNames", "A", "Gender", R"("Female")");
			        // Flags are written as integers, and a negative one counts as off: 2 loads as
			        // true and the -1 of row B as false. A JSON true is refused, as the next case
			        // shows.
			        Doc.SetColumn("CharacterNames", "A", "UseInGenerator", "2");
			        Doc.SetColumn("CharacterNames", "A", "RequiresPeople", "1");
			        Doc.SetColumn("CharacterNames", "A", "People", R"("Cherokee")");
			        Doc.SetColumn("CharacterNames", "B", "UseInGenerator", "-1");
			        Doc.SetColumn("CharacterNames", "B", "Ethnicity", R"("Mexican")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_FALSE(Db.CharacterNames[0].RequiresGender);
			        EXPECT_EQ(Db.CharacterNames[0].Gender, static_cast<int32>(EGender::Female));
			        EXPECT_TRUE(Db.CharacterNames[0].UseInGenerator);
			        EXPECT_TRUE(Db.CharacterNames[0].RequiresPeople);
			        EXPECT_EQ(Db.CharacterNames[0].People, static_cast<int32>(EPeoples::Cherokee));
			        EXPECT_FALSE(Db.CharacterNames[1].UseInGenerator);
			        EXPECT_EQ(Db.CharacterNames[1].Ethnicity, static_cast<int32>(EEthnicity::Mexican));
		        }),
		    Fails(
		        "JsonBooleanFlagFails", [](D& Doc) { Doc.SetColumn("CharacterNames", "B", "UseInGenerator", "true"); },
		        "CharacterNames", "UseInGenerator"),
		    Fails(
		        "EmptyGenderNameFails", [](D& Doc) { Doc.SetColumn("CharacterNames", "A", "Gender", R"("")"); },
		        "CharacterNames", "Gender"),
		    Loads(
		        "VisualDetailEnumsShareValueNamesAcrossEnums",
		        [](D& Doc)
		        {
			        // Both columns get the same name on purpose. Each is resolved against its own
			        // enum, so the check below compares with EEthnicity and EPeoples separately.
			        Doc.SetColumn("CharacterVisualDetails", "B", "Ethnicity", R"("Mexican")");
			        Doc.SetColumn("CharacterVisualDetails", "B", "People", R"("Mexican")");
		        },
		        [](const GameDB& Db)
		        {
			        EXPECT_EQ(Db.CharacterVisualDetails[1].Ethnicity, static_cast<int32>(EEthnicity::Mexican));
			        EXPECT_EQ(Db.CharacterVisualDetails[1].People, static_cast<int32>(EPeoples::Mexican));
		        }),
		    Loads(
		        "ClassColumnsResolve",
		        [](D& Doc)
		        {
			        Doc.SetColumn("CharacterClasses", "B", "UnlockScenarioType", R"("B")");
			        // The decimal point matters: this column takes -1.0 but refuses the integer 1,
			        // which the next case covers.
			        Doc.SetColumn("CharacterClasses", "B", "TravelHygieneDayAdd", "-1.0");
			        Doc.SetColumn("CharacterClasses", "B", "NameMale", R"("CLASS_B_MALE")");
		        },
		        [](const GameDB& Db)
		        {
			        // The document holds the key of a scenario type and the loaded row holds its
			        // index, so "B" becomes 1. A key that names no row fails the load.
			        EXPECT_EQ(Db.CharacterClasses[1].UnlockScenarioType, 1);
			        EXPECT_EQ(Db.CharacterClasses[1].TravelHygieneDayAdd, -1.0f);
			        EXPECT_EQ(Db.CharacterClasses[1].NameMale, "CLASS_B_MALE");
		        }),
		    Fails(
		        "IntegerHygieneAddFails",
		        [](D& Doc) { Doc.SetColumn("CharacterClasses", "A", "TravelHygieneDayAdd", "1"); }, "CharacterClasses",
		        "TravelHygieneDayAdd"),
		    Fails(
		        "UnlockScenarioTypeThatNamesNoRowFails",
		        [](D& Doc) { Doc.SetColumn("CharacterClasses", "A", "UnlockScenarioType", R"("Z")"); },
		        "CharacterClasses", "UnlockScenarioType"),
		    Loads(
		        "ClassStatModifierReadsStatName",
		        [](D& Doc) {
			        // The new row copies A#Carpentry under another key. The key itself carries two
			        // columns: A becomes Name 0 and Wit becomes the Stat value, so a wrong case or
			        // an empty part on either side of the # fails the load.
			        AppendRowCopy(Doc, "ClassStatModifiers", "A#Carpentry", "A#Wit", {{"Amount", "-0.5"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ClassStatModifiers;
			        // Asserted because Rows[1] is read next. The row was appended to the table,
			        // yet it is expected at index 1, so its place in the document does not decide
			        // its place once loaded.
			        ASSERT_EQ(Rows.size(), 5u); // with the sample cast's two
			        EXPECT_EQ(Rows[1].Name, 0);
			        EXPECT_EQ(Rows[1].Stat, static_cast<int32>(EStats::Wit));
			        EXPECT_EQ(Rows[1].Amount, -0.5f);
		        }),
		    Fails(
		        "StatNameInLowerCaseFails",
		        [](D& Doc) { AppendRowCopy(Doc, "ClassStatModifiers", "A#Carpentry", "A#wit"); }, "ClassStatModifiers"),
		    Fails(
		        "ClassKeyWithEmptyStatFails",
		        [](D& Doc) { AppendRowCopy(Doc, "ClassStatModifiers", "A#Carpentry", "A#"); }, "ClassStatModifiers"),
		    Fails(
		        "StatWithEmptyClassFails",
		        [](D& Doc) { AppendRowCopy(Doc, "ClassStatModifiers", "A#Carpentry", "#Wit"); }, "ClassStatModifiers"),
		    Loads(
		        "ClassItemsSortByItemRowAndKeepNegativeAmounts",
		        [](D& Doc)
		        {
			        AppendRowCopy(Doc, "ClassItems", "A#A", "A#B", {{"Amount", "-3"}});
			        // Moving A#A behind the others makes the document order differ from the
			        // expected one. After loading, class A's items come first, item 0 before item
			        // 1, and class B's row is last.
			        MoveRowToEnd(Doc, "ClassItems", "A#A");
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ClassItems;
			        ASSERT_EQ(Rows.size(), 3u);
			        EXPECT_EQ(Rows[0].Item, 0);
			        EXPECT_EQ(Rows[1].Item, 1);
			        // Amounts have no floor at zero here: -3 is kept as it is.
			        EXPECT_EQ(Rows[1].Amount, -3);
			        EXPECT_EQ(Rows[2].Name, 1);
		        }),
		    Fails(
		        "FractionalItemAmountFails", [](D& Doc) { Doc.SetColumn("ClassItems", "B#B", "Amount", "1.5"); },
		        "ClassItems", "Amount"),
		    Loads(
		        "VisualVariantReadsTwoPartsOfThree",
		        [](D& Doc) {
			        // The key has three parts, and the middle one, B, is what gives Visual 1 in
			        // the check.
			        AppendRowCopy(Doc, "ClassVisualVariants", "A#A", "A#B#C", {{"Draftable", "1"}});
		        },
		        [](const GameDB& Db)
		        {
			        const auto& Rows = Db.ClassVisualVariants;
			        ASSERT_EQ(Rows.size(), 7u); // with the sample cast's four
			        EXPECT_EQ(Rows[1].Visual, 1);
			        EXPECT_TRUE(Rows[1].Draftable);
		        }),
		};
	}
} // namespace

// Takes the whole list from Cases(), so a new case needs only an entry there.
GAMEDB_TABLE_CASES(CharactersClassesTables, Cases());
