// Compiling expressions: what each form writes into the function code, the messages of each failure, and the
// values that count as 0.

#include "Events/EventFunctionCodes.h"
#include "Events/EventTestSupport.h"
#include "GameDB/GameDBEnums.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
	// The function code is a flat list of uint32, so a code is cast here to stand beside operand
	// words and indices in one expected vector.
	uint32 Word(EEventFunctionCode Code)
	{
		return static_cast<uint32>(Code);
	}

	// Expression is pasted in as raw JSON, so a name must bring its own quotes: "7" gives a
	// number, "\"Monday\"" a string. The script has no other member, so any code after the fixed
	// constants comes from this one expression.
	std::string Trigger(const std::string& Expression)
	{
		return R"({"TriggerCondition": )" + Expression + "}";
	}

	// A name for each kind and the word it stands for in the sample database.
	const std::map<EEventOperand, std::pair<const char*, uint32>>& SampleNames()
	{
		using enum EEventOperand;
		// The first of each pair is JSON text ready to paste into a call, quotes included; the
		// second is the word the compiler should write for it. An operand kind that a callable
		// code uses must have an entry here: one test asserts on a missing kind, another looks it
		// up with at(), which throws.
		static const std::map<EEventOperand, std::pair<const char*, uint32>> Names = {
	    {Item, {"\"B\"", 1}},      {ItemType, {"\"Food\"", 2}},
	    {Location, {"\"B\"", 1}},           {Pace, {"\"Strenuous\"", 1}},
	    {Ration, {"\"Meager\"", 1}},        {Route, {"\"B\"", 1}},
	    {Trait, {"\"Athletic\"", 1}},       {StatusEffect, {"\"B\"", 1}},
	    {StatusEffectType, {"\"Illness\"", 2}}, {ScenarioType, {"\"B\"", 1}},
	    {Name, {"\"\"", 0}},                {Quest, {"\"LostMare\"", 2}},
	    {QuestVariableOfQuest, {"\"MareFound\"", 2}}, {Region, {"\"B\"", 1}},
	    {Waypoint, {"\"B\"", 1}},           {Ethnicity, {"\"Black\"", 1}},
	    {Peoples, {"\"Default\"", 0}},      {BreakDown, {"\"WagonWheel\"", 1}},
	    {WagonDamageType, {"\"Exposed\"", 2}}, {Wagon, {"\"B\"", 1}},
	    {Cryptid, {"\"B\"", 1}},            {WeatherProfile, {"\"B\"", 1}},
	    {CharacterClass, {"\"B\"", 1}},     {Stat, {"\"Medical\"", 1}},
	    {StatChangeType, {"\"B\"", 1}},     {Difficulty, {"\"Hard\"", 2}},
	    {ContractModifierType, {"\"RevealAllWaypoints\"", 1}}, {GameState, {"\"Shop\"", 2}},
	    {EventControlFlag, {"\"B\"", 1}},   {GuidebookAchievement, {"\"B\"", 1}},
	    {AchievementState, {"\"Unlocked\"", 1}}, {WeeklyCommunityGoalTeam, {"\"CentralRailroad\"", 2}},
	    {CommunityGoal, {"\"B\"", 1}},      {AccessibilitySetting, {"\"DisableEventTimers\"", 1}},
		};
		return Names;
	}
} // namespace

// Operands are written before the call that uses them, so the outermost call comes last. A nested
// operand is stored as the index of its code, a named one as its value in place: Greater holds 4
// and 6, where CountItem and Integer begin, while CountItem holds 0, the row of "A".
TEST(EventCompiler, TheFirstScriptsConditionCompilesAfterTheFixedConstants)
{
	// This test reads the code from word 0, so it also pins the fixed constants, Integer 0 at
	// index 0 and Integer 1 at index 2. They fill four words, which is why other tests read from
	// 4.
	FEventDatabase Database;
	const FScriptLoad Load =
	    LoadScript(Database, Trigger(R"(["And", ["Greater", ["CountItem","A"], 0], ["IsPace","Steady"]])"));
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	using enum EEventFunctionCode;
	// CountItem at 4, Integer at 6, Greater at 8, IsPace at 11, And at 13.
	EXPECT_EQ(CodeFrom(Database, 0), (std::vector<uint32>{Word(Integer), 0, Word(Integer), 1, Word(CountItem), 0,
	                                                      Word(Integer), 0, Word(Greater), 4, 6, Word(IsPace), 0,
	                                                      Word(And), 8, 11}));
	EXPECT_EQ(Database.Events.at(0).TriggerCondition, 13u);
}

TEST(EventCompiler, ValuesConstantsAndNamesCompileToTheirCodes)
{
	using enum EEventFunctionCode;
	// (expression, the words it writes, its function index from the first of them)
	struct FCase
	{
		const char* Expression;
		// Indices inside these words are absolute positions in the function code, not offsets into
		// this list, so they count from 4.
		std::vector<uint32> Words;
		// The root is not the first word when it has nested operands. For the Add case the three
		// Integers take 4 to 9, Mul 10 to 12 and Add starts at 13, which is 4 + 9.
		uint32 IndexFromFirst;
	};
	const FCase Cases[] = {
	    {"7", {Word(Integer), 7}, 0},
	    {"-3", {Word(Integer), static_cast<uint32>(-3)}, 0},
	    {"2147483647", {Word(Integer), 2147483647u}, 0},
	    {"-2147483648", {Word(Integer), 0x80000000u}, 0},
	    {R"(["Add", 1, ["Mul", 2, 3]])",
	     {Word(Integer), 1, Word(Integer), 2, Word(Integer), 3, Word(Mul), 6, 8, Word(Add), 4, 10},
	     9},
	    {R"(["GroupAlive"])", {Word(GroupAlive)}, 0},
	    {R"("Monday")", {Word(WeekDayTag), 0}, 0},
	    {R"("Sunday")", {Word(WeekDayTag), 6}, 0},
	    {R"("March")", {Word(MonthTag), 2}, 0},
	    {R"(":FerryToll")", {Word(DBGlobal), 2}, 0},
	    // The quest of the script: "LostMare", whose variable is row 2.
	    {R"(["GetQuestValue", "LostMare", "MareFound"])", {Word(GetQuestValue), 2, 2}, 0},
	    {R"(["ScenarioValue", "Lanterns"])", {Word(ScenarioValue), 1}, 0},
	    {R"(["IsAchievementStatus", "B", "Completed"])", {Word(IsAchievementStatus), 1, 2}, 0},
	    {R"(["IsGameState", "MAX"])", {Word(IsGameState), 12}, 0},
	};
	for (const FCase& Case : Cases)
	{
		// A new database for each case makes its code start at word 4 again; with a shared one the
		// absolute indices in Words would shift from case to case.
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Trigger(Case.Expression));
		ASSERT_TRUE(Load.bLoaded) << Case.Expression << ": " << Load.Error;
		EXPECT_EQ(CodeFrom(Database, 4), Case.Words) << Case.Expression;
		EXPECT_EQ(Database.Events.at(0).TriggerCondition, 4 + Case.IndexFromFirst) << Case.Expression;
		EXPECT_TRUE(Load.Warnings.empty()) << Case.Expression;
	}
}

// "$" names a local, "@" a variable of the script's quest. A local may use those declared before
// it: Second reads First as Local 0, and the last one reads Second as Local 1.
TEST(EventCompiler, QuestAndLocalNamesResolveAgainstTheScript)
{
	using enum EEventFunctionCode;
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, R"({"Quest": "LostMare", "IsImportantTalk": "@MareFound",
		"Locals": {"First": 5, "Second": ["Add", "$First", "@MareFound"], "First": "$Second"}})");
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	const FEventDefinition& Event = Database.Events.at(0);
	// IsImportantTalk is compiled ahead of the locals, although both stand in the same object, so
	// its QuestValue takes the first free index.
	EXPECT_EQ(Event.IsImportantTalk, 4u);
	// The repeated key "First" does not replace the earlier one: both stay, in script order, as
	// locals 0 and 2 with the same name index.
	ASSERT_EQ(Event.Locals.size(), 3u);
	EXPECT_EQ(Database.Strings[Event.Locals[0].Name], "First");
	EXPECT_EQ(Event.Locals[2].Name, Event.Locals[0].Name);
	// QuestValue 2 (4), Integer 5 (6), Local 0 (8), QuestValue 2 (10), Add (12), then "$Second": Local 1 (15).
	EXPECT_EQ(CodeFrom(Database, 4), (std::vector<uint32>{Word(QuestValue), 2, Word(Integer), 5, Word(Local), 0,
	                                                      Word(QuestValue), 2, Word(Add), 8, 10, Word(Local), 1}));
	// InitialValue is the index of the root code, not of the first word written for the local:
	// Second begins at 8 with its operands, but its Add is at 12.
	EXPECT_EQ(Event.Locals[1].InitialValue, 12u);
	EXPECT_EQ(Event.Locals[2].InitialValue, 15u);
}

// Each callable code, called with a name of the sample database for every operand that names something, writes
// its code and one word per operand: the signature table and the operand lookups agree with the database.
TEST(EventCompiler, EveryCallableCodeCompilesWithItsOperands)
{
	// Counted so that the final check shows how many codes were really compiled; a signature
	// wrongly marked as data only would otherwise drop out of the loop unnoticed.
	uint32 Callable = 0;
	for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
	{
		// The result is dereferenced at once, so every code below EventFunctionCodeCount must have
		// a signature.
		const FEventFunctionSignature& Signature = *FindEventFunctionSignature(Code);
		// Data-only codes cannot be called by name; the failure cases below pin the message for
		// Integer and MonthTag.
		if (Signature.bDataOnly)
		{
			continue;
		}
		++Callable;
		std::string Call = std::string("[\"") + Signature.Name + "\"";
		// Expected collects the words in the order they are written, nested operands first.
		// Operands is kept apart because those words may only follow once the call's own code has
		// been added.
		std::vector<uint32> Expected;
		std::vector<uint32> Operands;
		for (uint32 Index = 0; Index < Signature.OperandCount; ++Index)
		{
			if (Signature.Operands[Index] == EEventOperand::Expr)
			{
				// Each nested operand is an Integer written just before the call.
				Call += ", " + std::to_string(Index + 40);
				// The index must be taken before the Integer is added to Expected. For a call with
				// two nested operands this gives 4 and then 6, and the call itself lands at 8.
				Operands.push_back(4 + static_cast<uint32>(Expected.size()));
				Expected.insert(Expected.end(), {Word(EEventFunctionCode::Integer), Index + 40});
				continue;
			}
			const auto Found = SampleNames().find(Signature.Operands[Index]);
			ASSERT_NE(Found, SampleNames().end()) << Signature.Name << " operand " << Index;
			Call += std::string(", ") + Found->second.first;
			Operands.push_back(Found->second.second);
		}
		Call += "]";
		Expected.push_back(Code);
		Expected.insert(Expected.end(), Operands.begin(), Operands.end());

		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Trigger(Call));
		ASSERT_TRUE(Load.bLoaded) << Call << ": " << Load.Error;
		EXPECT_EQ(CodeFrom(Database, 4), Expected) << Call;
	}
	// An exact count, so adding or removing a callable code means changing this number too.
	EXPECT_EQ(Callable, 149u);
}

// Each enclosing call adds its own line with the zero-based index of the bad operand. In the Clamp
// case "x" fails first, then Add reports index 1, then Clamp index 2.
TEST(EventCompiler, FailuresAppendTheirMessagesInnermostFirst)
{
	// The message is a std::string because the last case contains a null character; it is built
	// with its length of 32, since a plain C string would end at the "A".
	const std::pair<const char*, std::string> Cases[] = {
	    {R"([])", "Function array is empty"},
	    {R"([5, 1])", "Function name is not a string"},
	    {R"(["Add", 1])", "Function type bad number of arguments:Add need: 2"},
	    {R"(["GroupAlive", 1])", "Function type bad number of arguments:GroupAlive need: 0"},
	    {R"(["Integer", 5])", "Function type is data only:Integer"},
	    {R"(["MonthTag", 5])", "Function type is data only:MonthTag"},
	    {R"(["add", 1, 2])", "Invalid function code name:add\nFailed to find function name"},
	    {R"(["Not", ["Nope"]])",
	     "Invalid function code name:Nope\nFailed to find function name\nFunction has bad parameter:Not index: 0"},
	    {R"(["Clamp", 1, 2, ["Add", 1, "x"]])",
	     "Unknown date value: x\nFunction has bad parameter:Add index: 1\nFunction has bad parameter:Clamp index: 2"},
	    {R"("monday")", "Unknown date value: monday"},
	    {R"("")", "Unknown date value: "},
	    {R"("$Nope")", "Unknown local variable: Nope"},
	    {R"("@")", "Unknown quest variable: "},
	    {R"("@MareFound")", "Unknown quest variable: MareFound"}, // not a variable of the GlobalNulls quest
	    {R"(":Nope")", "Unknown global variable: Nope"},
	    {R"(["IsPace", 3])", "Invalid DB pace in:IsPace: expected string"},
	    {R"(["IsPace", "Slow"])", "Invalid DB pace type in:IsPace:Slow"},
	    {R"(["IsWaypointType", "Nope"])", "Invalid DB aypoint in:IsWaypointType:Nope"},
	    {R"(["HasCharacterTrait", 1, 0])", "Invalid DB trait type in:HasCharacterTrait expected a string"},
	    {R"(["IsEthnicity", null, 0])", "Invalid DB EthnicityName in:IsEthnicity- expected string"},
	    {R"(["HasContractModifier", 1])", "Invalid DB Difficulty in:HasContractModifier- expected string"},
	    {R"(["HasContractModifier", "Nope"])", "Invalid DB ContractModifierType in:HasContractModifier:Nope"},
	    {R"(["GetQuestValue", 1, "A"])", "Invalid DB QuestName in:GetQuestValue: expected string"},
	    {R"(["GetQuestValue", "LostMare", "A"])", "Invalid DB quest variable in:GetQuestValue:A"},
	    {R"(["GetQuestValue", "LostMare", 2])", "Invalid QuestVariableParamName in:GetQuestValue: expected string"},
	    {R"(["ScenarioValue", 1])", "Invalid ScenarioVariableName in:ScenarioValue: expected string"},
	    {R"(["IsGameState", "travelling"])", "Invalid DB GameState in:IsGameState:travelling"},
	    {R"(["IsAchievementStatus", "A", "Done"])", "Invalid EAchievementState value in:IsAchievementStatus:Done"},
	    {R"(["IsAchievementStatus", "A", 1])", "Invalid DB item type in:IsAchievementStatus- expected string"},
	    {R"(["ControlFlagEnabled", 1])",
	     "Invalid DB Event Control Flag type in:ControlFlagEnabled expected a string"},
	    {R"(["ControlFlagEnabled", "a"])", "Invalid DB EventControlFlag type in:ControlFlagEnabled:a"},
	    {"[\"CountItem\", \"A\\u0000B\"]", std::string("Invalid DB item in:CountItem:A\0B", 32)},
	};
	for (const auto& [Expression, Message] : Cases)
	{
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Trigger(Expression));
		EXPECT_FALSE(Load.bLoaded) << Expression;
		// The whole text is compared, including the closing line that names the member being
		// compiled, so an extra or missing message fails the case.
		EXPECT_EQ(Load.Error, Message + "\nFailure to function for TriggerCondition") << Expression;
		// A script that fails to compile must not leave a half-built event behind.
		EXPECT_TRUE(Database.Events.empty());
	}
}

TEST(EventCompiler, EveryOperandKindThatScriptsNameHasBothMessages)
{
	// Each named operand of each callable code given a number, then a name nothing has: a kind without its
	// messages would show here (under the sanitizers, as a null read).
	for (uint32 Code = 0; Code < EventFunctionCodeCount; ++Code)
	{
		const FEventFunctionSignature& Signature = *FindEventFunctionSignature(Code);
		// The data-only test sits in the loop condition, so such codes run no iteration at all.
		for (uint32 Index = 0; !Signature.bDataOnly && Index < Signature.OperandCount; ++Index)
		{
			const EEventOperand Kind = Signature.Operands[Index];
			if (Kind == EEventOperand::Expr)
			{
				continue;
			}
			// The number takes the "expected a string" path, the unknown name the lookup path;
			// each kind has a message for both.
			for (const char* Bad : {"17", "\"Zz\""})
			{
				if (Kind == EEventOperand::Name && Bad[0] == '"')
				{
					continue; // any text is a name
				}
				std::string Call = std::string("[\"") + Signature.Name + "\"";
				for (uint32 Other = 0; Other < Signature.OperandCount; ++Other)
				{
					const EEventOperand OtherKind = Signature.Operands[Other];
					Call += ", ";
					// All other operands are valid, so the one at Index is the only possible cause
					// of the failure. With Index 1 of a call taking an expression and a pace, the
					// text would be 0 followed by the bad value.
					Call += Other == Index ? Bad : OtherKind == EEventOperand::Expr ? "0" : SampleNames().at(OtherKind).first;
				}
				FEventDatabase Database;
				const FScriptLoad Load = LoadScript(Database, Trigger(Call + "]"));
				EXPECT_FALSE(Load.bLoaded) << Call;
				// The bad value is a direct operand of the outermost call, so its message must
				// open the error text, and the next check wants the function's name in it after a
				// colon.
				EXPECT_EQ(Load.Error.find("Invalid"), 0u) << Call << ": " << Load.Error;
				EXPECT_NE(Load.Error.find(std::string(":") + Signature.Name), std::string::npos) << Call << ": " << Load.Error;
			}
		}
	}
}

TEST(EventCompiler, ValuesThatAreNoExpressionCountAsZeroWithAWarning)
{
	// The two large numbers lie just outside the 32-bit range, whose ends compile in the test
	// above. 1.0 is refused for its fraction part even though the warning prints it as 1. A null
	// counts as 0 silently, hence the nullptr.
	const std::pair<const char*, const char*> Cases[] = {
	    {"true", "TriggerCondition: true is no expression and counts as 0"},
	    {"false", "TriggerCondition: false is no expression and counts as 0"},
	    {"1.5", "TriggerCondition: the number 1.5 is no 32-bit integer and counts as 0"},
	    {"1.0", "TriggerCondition: the number 1 is no 32-bit integer and counts as 0"},
	    {"2147483648", "TriggerCondition: the number 2147483648 is no 32-bit integer and counts as 0"},
	    {"-2147483649", "TriggerCondition: the number -2147483649 is no 32-bit integer and counts as 0"},
	    {"{}", "TriggerCondition: an object is no expression and counts as 0"},
	    {"null", nullptr},
	};
	for (const auto& [Expression, Warning] : Cases)
	{
		FEventDatabase Database;
		const FScriptLoad Load = LoadScript(Database, Trigger(Expression));
		ASSERT_TRUE(Load.bLoaded) << Expression << ": " << Load.Error;
		// Index 0 is the fixed Integer 0, so the value needs no code of its own and the function
		// code stays at its four starting words.
		EXPECT_EQ(Database.Events.at(0).TriggerCondition, 0u) << Expression;
		EXPECT_EQ(Database.FunctionCode.size(), 4u) << Expression;
		EXPECT_EQ(Load.Error, "") << Expression;
		EXPECT_EQ(Load.Warnings, Warning ? std::vector<std::string>{Warning} : std::vector<std::string>{})
		    << Expression;
	}

	// Nested, in a local: the warning names the member the value stands in.
	FEventDatabase Database;
	const FScriptLoad Load = LoadScript(Database, R"({"Locals": {"Lamp": ["Add", 1, true]}})");
	ASSERT_TRUE(Load.bLoaded) << Load.Error;
	// The path stops at the local: neither Add nor the operand's position is given. The rest of
	// the expression still compiles.
	EXPECT_EQ(Load.Warnings, std::vector<std::string>{"Locals.Lamp: true is no expression and counts as 0"});
}

TEST(EventCompiler, NestingIsCappedInsteadOfExhaustingTheStack)
{
	// Builds Depth calls around a 1, so Nested(2) is ["Not", ["Not", 1]]. Only the calls count
	// towards the cap: MaxEventExpressionDepth of them still load.
	const auto Nested = [](uint32 Depth) {
		std::string Text;
		for (uint32 Level = 0; Level < Depth; ++Level)
		{
			Text += "[\"Not\", ";
		}
		Text += "1";
		Text.append(Depth, ']');
		return Text;
	};
	FEventDatabase Database;
	const FScriptLoad Fits = LoadScript(Database, Trigger(Nested(MaxEventExpressionDepth)));
	EXPECT_TRUE(Fits.bLoaded) << Fits.Error.substr(0, 200);

	// One call too many checks the exact edge; 100000 checks that the refusal comes at the cap and
	// not after descending through the whole text.
	for (const uint32 Depth : {MaxEventExpressionDepth + 1, 100000u})
	{
		FEventDatabase Deep;
		const FScriptLoad Load = LoadScript(Deep, Trigger(Nested(Depth)));
		EXPECT_FALSE(Load.bLoaded);
		// rfind with position 0 matches only at the start. The lines of the other enclosing calls
		// follow, so only the opening is compared, and the printed text is cut to 200 characters.
		EXPECT_EQ(Load.Error.rfind("Function nesting deeper than 64 calls in:Not\nFunction has bad parameter:Not index: 0\n",
		                           0),
		          0u)
		    << Load.Error.substr(0, 200);
	}
}
