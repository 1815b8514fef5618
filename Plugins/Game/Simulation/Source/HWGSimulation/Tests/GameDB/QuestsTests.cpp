// Quest tables: quests, variables keyed by quest and free text, and start events keyed by quest and event script.

#include "GameDBTableCases.h"

#include <utility>

namespace
{
	using FDoc = FGameDBTestDocument;

	// Returns the pairs in table order, so one comparison covers the quest index, the text and the
	// sorting.
	std::vector<std::pair<int32, std::string>> Variables(const GameDB& Db)
	{
		std::vector<std::pair<int32, std::string>> Out;
		for (const QuestVariablesRow& Row : Db.QuestVariables)
		{
			Out.emplace_back(Row.Quest, Row.VariableName);
		}
		return Out;
	}

	// Keys here have two parts, a quest that must exist and a second part that is either free text
	// or the name of an event script. Rows may be empty objects, because the key alone carries the
	// data.
	const FTableCase QuestCases[] = {
	    {"DisplayAsQuestIsAnIntegerBool",
	     [](FDoc& D)
	     {
		     // The flag has to be the integer 1 or 0 in these rows; the JSON literal true is
		     // refused by the next case.
		     D.SetColumn("Quests", "A", "DisplayAsQuest", "1");
		     D.SetColumn("Quests", "B", "DisplayAsQuest", "0");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     EXPECT_TRUE(Named(Db.Quests, "A").DisplayAsQuest);
		     EXPECT_FALSE(Named(Db.Quests, "B").DisplayAsQuest);
	     }},
	    {"DisplayAsQuestLiteralFails", [](FDoc& D) { D.SetColumn("Quests", "A", "DisplayAsQuest", "true"); }, "Quests",
	     "DisplayAsQuest"},
	    {"VariablesKeepTheirTextAndSortByQuestThenBytes",
	     [](FDoc& D) {
		     // The name runs up to the next "#", so "A#Found Map#rest" is stored as "Found Map",
		     // with its space and case kept.
		     D.SetTable("QuestVariables",
		                R"({"B#Found Map": {}, "A#found map": {}, "A#Found Map#rest": {}, "A#Found": {}})");
	     },
	     nullptr, nullptr,
	     [](const GameDB& Db)
	     {
		     using V = std::pair<int32, std::string>;
		     // The same name under two quests gives two rows; upper case sorts before lower case, a prefix first.
		     EXPECT_EQ(Variables(Db),
		               (std::vector<V>{{0, "Found"}, {0, "Found Map"}, {0, "found map"}, {1, "Found Map"}}));
	     }},
	    {"VariableWithoutNameFails", [](FDoc& D) { D.SetRow("QuestVariables", "A", "{}"); }, "QuestVariables", ""},
	    {"VariableWithEmptyNameFails", [](FDoc& D) { D.SetRow("QuestVariables", "A#", "{}"); }, "QuestVariables", ""},
	    {"VariableOfUnknownQuestFails", [](FDoc& D) { D.SetRow("QuestVariables", "C#Flag", "{}"); }, "QuestVariables",
	     ""},
	    {"VariableThatIsNoObjectFails", [](FDoc& D) { D.SetRow("QuestVariables", "A#Flag", "1"); }, "QuestVariables",
	     ""},
	    {"StartEventsByQuestThenEvent",
	     [](FDoc& D) { D.SetTable("QuestStartEvents", R"({"B#A": {}, "A#B": {}, "A#A#extra": {}})"); }, nullptr,
	     nullptr,
	     [](const GameDB& Db)
	     {
		     // The two columns are read side by side: the rows are (0, 0), (0, 1) and (1, 0).
		     // "B#A" is first in the file but last here, and "#extra" has no effect.
		     EXPECT_EQ(Column(Db.QuestStartEvents, &QuestStartEventsRow::Quest), (std::vector<int32>{0, 0, 1}));
		     EXPECT_EQ(Column(Db.QuestStartEvents, &QuestStartEventsRow::StartEvent), (std::vector<int32>{0, 1, 0}));
	     }},
	    {"StartEventOfUnknownScriptFails", [](FDoc& D) { D.SetRow("QuestStartEvents", "A#Z", "{}"); },
	     "QuestStartEvents", ""},
	};
} // namespace

// The macro needs the array itself in scope, so it stays below the definition.
TABLE_CASES(QuestTables, QuestCases);
