// The event database's fixed entries, string interning and event lookup; the value sets and flow-state names
// that scripts use.

#include "Events/EventControlFlags.h"
#include "Events/EventDatabase.h"
#include "Events/EventLoadContext.h"
#include "Events/EventTestSupport.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/GameState.h"

#include <gtest/gtest.h>

#include <cstring>

// Checks what an event database holds at the start, how strings and function code are appended to
// it, how events are found by id, and how names and control flags are turned into numbers. Every
// test works on objects of its own, so tests do not depend on each other. Within a test the order
// counts: the index returned by interning or emitting depends on what was appended before. The
// parser tests let messages gather in one error text and compare it whole, so the order of their
// table rows is part of the expectation.
TEST(EventDatabase, StartsWithTheFixedEntriesOnly)
{
	const FEventDatabase Database;
	// Read as code, these are two constants: Integer (code 0) with value 0 at index 0, and Integer
	// with value 1 at index 2. The first function emitted later therefore stands at index 4.
	EXPECT_EQ(Database.FunctionCode, (std::vector<uint32>{0, 0, 0, 1}));
	ASSERT_EQ(Database.Nodes.size(), 1u);
	EXPECT_EQ(Database.Nodes[0].GetType(), EEventNodeType::DisplayPage);
	EXPECT_EQ(Database.Nodes[0].Next, 0u);
	EXPECT_EQ(Database.Strings, std::vector<std::string>{""});
	EXPECT_TRUE(Database.Events.empty());
	EXPECT_EQ(FEventDatabase::NoEvent, FEventDatabase().FindEventIndex(0));

	// The two stray words show that initialising replaces the contents instead of appending to
	// them.
	std::vector<uint32> Code = {9, 9};
	InitEventFunctionCode(Code);
	EXPECT_EQ(Code, Database.FunctionCode);
}

TEST(EventDatabase, EqualTextsShareOneStringUntilTheCachesAreCleared)
{
	FEventDatabase Database;
	// A null text is accepted and gets entry 0 without adding one, so the first real text below
	// gets index 1.
	EXPECT_EQ(InternEventString(Database, nullptr), 0u);
	EXPECT_EQ(InternEventString(Database, ""), 0u);
	EXPECT_EQ(InternEventString(Database, "Lantern"), 1u);
	EXPECT_EQ(InternEventString(Database, "Mare"), 2u);
	EXPECT_EQ(InternEventString(Database, "Lantern"), 1u);
	EXPECT_EQ(Database.Strings, (std::vector<std::string>{"", "Lantern", "Mare"}));
	Database.IncludeTexts[3] = "{}";
	ClearEventScriptCaches(Database);
	EXPECT_TRUE(Database.StringLookup.empty());
	EXPECT_TRUE(Database.IncludeTexts.empty());
	// Only the lookup and the include texts go. The strings stay, so indexes handed out earlier
	// remain in range.
	EXPECT_EQ(Database.Strings.size(), 3u);
}

TEST(EventDatabase, FindsEventsByIdWhereverTheyStand)
{
	const auto WithIds = [](std::initializer_list<uint32> Ids) {
		FEventDatabase Database;
		for (uint32 Id : Ids)
		{
			Database.Events.emplace_back().Id = Id;
		}
		return Database;
	};
	const FEventDatabase InOrder = WithIds({0, 1, 2});
	for (uint32 Id : {0u, 1u, 2u})
	{
		EXPECT_EQ(InOrder.FindEventIndex(Id), Id);
	}
	EXPECT_EQ(InOrder.FindEventIndex(3), FEventDatabase::NoEvent);
	// Position and id differ here, so an id cannot simply serve as index: 5 lies past the end of
	// two events, and 0 is a valid position whose event has id 5.
	const FEventDatabase Shuffled = WithIds({5, 3});
	EXPECT_EQ(Shuffled.FindEventIndex(3), 1u);
	EXPECT_EQ(Shuffled.FindEventIndex(5), 0u);
	EXPECT_EQ(Shuffled.FindEventIndex(0), FEventDatabase::NoEvent);
}

TEST(EventDatabase, EmitChecksTheOperandCount)
{
	std::vector<uint32> Code;
	InitEventFunctionCode(Code);
	EXPECT_EQ(EmitEventFunction(Code, EEventFunctionCode::Integer, 7), 4u);
	// A refused emit returns 0 and writes nothing: the Integer took words 4 and 5, and the next
	// good emit still lands at 6.
	EXPECT_EQ(EmitEventFunction(Code, EEventFunctionCode::Add, 7), 0u); // Add takes two
	const uint32 Two[] = {4, 4};
	EXPECT_EQ(EmitEventFunctionN(Code, EEventFunctionCode::Add, 2, Two), 6u);
	EXPECT_EQ(EmitEventFunctionN(Code, EEventFunctionCode::GroupAlive, 1, Two), 0u);
	// Without operands the pointer may be null. Add took words 6 to 8, so this one stands at 9.
	EXPECT_EQ(EmitEventFunctionN(Code, EEventFunctionCode::GroupAlive, 0, nullptr), 9u);
	EXPECT_EQ(Code, (std::vector<uint32>{0, 0, 0, 1, 0, 7, 7, 4, 4, 29}));
}

TEST(EventValueSets, NamesParseExactlyAndFailuresLeaveTheirValue)
{
	FTestLoadContext Test;
	FEventLoadContext& Context = Test.Context;
	std::string& Error = Test.Error;

	using FParse = bool (*)(FEventLoadContext&, const char*, uint32&);
	// (parser, name, result, value)
	const std::tuple<FParse, const char*, bool, uint32> Fixed[] = {
	    {&ParseUpdateValueName, "Percent", true, 2},
	    {&ParseUpdateValueName, "percent", false, 0},
	    {&ParseFacingValueName, "Right", true, 1},
	    {&ParseWaitName, "RealSeconds", true, 1},
	    {&ParseVisualStateName, "Stopped", true, 0},
	    {&ParseVisualStateName, "Parked", false, 1}, // Moving, not 0
	    {&ParseAddTimeTypeName, "DayStartOffset", true, 2},
	    {&ParseAddTimeTypeName, "Add ", false, 0},
	};
	for (const auto& [Parse, Name, bResult, Value] : Fixed)
	{
		// 99 is no expected value in either table, so a parser that leaves its output untouched is
		// noticed.
		uint32 Out = 99;
		EXPECT_EQ(Parse(Context, Name, Out), bResult) << Name;
		EXPECT_EQ(Out, Value) << Name;
	}
	EXPECT_EQ(Error, "Invalid update value name:percent\nInvalid visual state name:Parked\n"
	                 "Invalid add time type name:Add ");

	using FParseDefault = bool (*)(FEventLoadContext&, const char*, uint32&, uint32);
	const std::tuple<FParseDefault, const char*, bool, uint32> WithDefault[] = {
	    {&ParseMenuOptionType, "CharacterSelect", true, 1},
	    {&ParseUpdateValue, "Set", true, 1},
	    {&ParseStatusHealType, "Doctor", true, 2},
	    {&ParsePropSpawnEffect, "Animation", true, 2},
	    {&ParseRiverTravelType, "Ferry", true, 3},
	    {&ParseSkillCheckRevealTiming, "None", true, 6},
	    {&ParseAchievementSetType, "Set", true, 1},
	    {&ParseRouteChallengeState, "Failed", true, 3},
	    {&ParseRouteChallengeState, "Setup", false, 5},
	    {&ParseScenarioStatus, "Setup", true, 0},
	    {&ParseScenarioStatus, "Failed", true, 4},
	    {&ParseInventoryDamageType, "General", true, 2},
	    {&ParseInventoryDamageType, "", false, 5},
	};
	// Without this the messages of the first table would stand in front of those expected below.
	Error.clear();
	for (const auto& [Parse, Name, bResult, Value] : WithDefault)
	{
		uint32 Out = 99;
		// The fallback 5 is expected only in the failing rows, so it cannot be mistaken for a
		// parsed value.
		EXPECT_EQ(Parse(Context, Name, Out, 5), bResult) << Name;
		EXPECT_EQ(Out, Value) << Name;
	}
	EXPECT_EQ(Error, "Invalid enum name:Setup\nInvalid enum name:");
}

TEST(EventValueSets, EnumValuesAreReadFromJsonStrings)
{
	FTestLoadContext Test;
	FEventLoadContext& Context = Test.Context;
	std::string& Error = Test.Error;
	rapidjson::Document Values;
	Values.Parse(R"([3, "WagonWheel", "wagonwheel", null])");

	int32 Out = 42;
	EXPECT_FALSE(ReadEnumValue(Context, Values[0], GEBreakDownNames, Out));
	// A value that is no string leaves the output alone, whereas an unknown name, further down,
	// overwrites the earlier 1 with 0.
	EXPECT_EQ(Out, 42);
	EXPECT_EQ(Error, "Json is not a string");
	EXPECT_TRUE(ReadEnumValue(Context, Values[1], GEBreakDownNames, Out));
	EXPECT_EQ(Out, 1);
	EXPECT_FALSE(ReadEnumValue(Context, Values[2], GEBreakDownNames, Out));
	EXPECT_EQ(Out, 0);
	EXPECT_FALSE(ReadEnumValue(Context, Values[3], GEBreakDownNames, Out));
	EXPECT_EQ(Error, "Json is not a string\nBad DB value:wagonwheel\nJson is not a string");
}

TEST(EventValueSets, FlowStatesAndControlFlags)
{
	const std::pair<const char*, int> States[] = {{"Init", 0}, {"EventDispatch", 10}, {"MAX", 12},
	                                             {"init", -1}, {"", -1},          {nullptr, -1}};
	for (const auto& [Name, Value] : States)
	{
		// Complete has the value 11, which no row expects from a successful parse, so 11
		// afterwards means that the failure left the state as it was.
		EGameState State = EGameState::Complete;
		EXPECT_EQ(GameStateFromString(Name, State), Value >= 0) << (Name ? Name : "null");
		EXPECT_EQ(static_cast<int>(State), Value >= 0 ? Value : 11) << (Name ? Name : "null");
	}

	uint32 Mask = 0;
	FEventControlFlags::Set(Mask, 31, true);
	FEventControlFlags::Set(Mask, 0, true);
	// Flags are bit numbers from 0 to 31. Number 32 must be ignored, as shifting a 32-bit value by
	// 32 is undefined in C++; bits 31 and 0 alone give 0x80000001.
	FEventControlFlags::Set(Mask, 32, true);
	EXPECT_EQ(Mask, 0x80000001u);
	EXPECT_TRUE(FEventControlFlags::IsSet(Mask, 31));
	EXPECT_FALSE(FEventControlFlags::IsSet(Mask, 32));
	FEventControlFlags::Set(Mask, 31, false);
	EXPECT_EQ(Mask, 1u);
	FEventControlFlags::Reset(Mask);
	EXPECT_EQ(Mask, 0u);
}

TEST(EventDatabase, AnEmptyRecordLeavesTheNodePayloadAsItWas)
{
	// A node type without fields must not write the indeterminate byte of its empty record into the payload: a
	// stray first word would read as a condition or a link when the node's type is changed or compared.
	FEventNode Node;
	// A known filler in the whole payload makes a write by Set visible.
	std::memset(Node.Payload, 0xAB, sizeof(Node.Payload));
	Node.Set(FEventNodeNoFields{});
	for (const uint8 Byte : Node.Payload)
	{
		ASSERT_EQ(Byte, 0xAB);
	}
}
