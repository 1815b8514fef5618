/*
 * Tests the command type tables and the text and JSON forms of commands without a run, then
 * executes commands in a small goods world and compares the run state afterwards. The tests with a
 * run share one fixture, whose constructor adds item use rows to the database. A table case
 * usually calls Rebuild for a fresh run, writes the state it needs straight into Run(), sends one
 * command by its numeric code and reads back goods, characters or event counts. The boolean result
 * counts as much as the state, since a command can be handled and change nothing, or be refused
 * after changing something.
 */
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimWagon.h"

#include "GoodsTestWorld.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <set>

using namespace GoodsTestWorld;

namespace
{
	constexpr uint32 ClothesUse = 2; // ItemUses rows: the first trait item use
	// The crate's use row points at this number and the tests put it in AvailableEvents, so both
	// must name the same event for the use to succeed.
	constexpr uint32 DressEvent = 3; // GeneratedEventScripts rows
	constexpr int32 U = UnplacedPosition;
	using E = FInventoryEntry;

	// gtest's Test has a private Run of its own, so the using declaration is needed: without it a
	// plain Run() would be ambiguous between the two bases.
	struct FCommandsTest : ::testing::Test, FGoodsFixture
	{
		using FGoodsFixture::Run;
		FCommandsTest()
		{
			// Uses keyed by item: the crate is the clothes use, aimed at a member.
			Db->ItemUses.resize(3);
			// Other items take the first two rows, so the crate's use has to be found by its Name
			// and not by being row 0.
			Db->ItemUses[0].Name = int32(Jerky);
			Db->ItemUses[1].Name = int32(Beans);
			Db->ItemUses[ClothesUse].Name = int32(Crate);
			// Makes the second word of command 13 a party slot, which is why a target of 7 can be
			// refused.
			Db->ItemUses[ClothesUse].IsTargeted = true;
			Db->ItemUses[ClothesUse].Event = int32(DressEvent);
			// Comes after the rows are filled, so the world is set up with the item uses already
			// in the database.
			Rebuild();
		}
		std::vector<E>& Inventory() { return Run().Inventory; }
		size_t Count(ESimEventType Type) const { return Take(Type).size(); }
	};

	FSimDebugCommand Debug(uint32 Type, uint32 A = 0, uint32 B = 0, uint32 C = 0) { return {Type, A, B, C}; }
	// Command words are uint32, so a float travels as its bit pattern: 2.5f becomes 0x40200000,
	// where a plain conversion would give 2.
	uint32 Bits(float Value) { return std::bit_cast<uint32>(Value); }
}

TEST(SimCommandTable, ListsEveryTypeOnceWithItsPayload)
{
	// Shared by both passes, so a debug command may not reuse the name of a normal one either.
	// ParseSimCommand gets only a name and has to tell from it which kind is meant.
	std::set<std::string_view> Names;
	for (const bool bDebug : {false, true})
	{
		const uint32 Count = bDebug ? SimDebugCommandTypeCount : SimCommandTypeCount;
		for (uint32 Code = 0; Code < Count; ++Code)
		{
			const FSimCommandTypeInfo* Info = FindSimCommandTypeInfo(Code, bDebug);
			// Must be an ASSERT, as the lines below dereference Info.
			ASSERT_NE(Info, nullptr);
			EXPECT_EQ(Info->Code, Code);
			EXPECT_TRUE(Names.insert(Info->Name).second) << Info->Name << " is listed twice";
			// Compares pointers: looking up by name has to lead to the very entry that the code
			// led to.
			EXPECT_EQ(FindSimCommandTypeInfoByName(Info->Name), Info);
			// A type no state answers must have a generic rule, or nothing could ever handle it.
			EXPECT_TRUE(Info->bGeneric || !Info->States.empty()) << Info->Name;
		}
		EXPECT_EQ(FindSimCommandTypeInfo(Count, bDebug), nullptr);
	}
	EXPECT_EQ(FindSimCommandTypeInfo(uint32(ESimCommandType::SetPriorityFood), false)->Words[1].Name, "Index");
	EXPECT_EQ(FindSimCommandTypeInfo(uint32(ESimCommandType::SetAccessibilityOption), false)->Payload.Kind,
	          ESimCommandWordKind::Text);
}

TEST_F(FCommandsTest, StateOnlyTypesAreRefusedByTheGenericHandler)
{
	// No flow state is in: every type that only a state answers is refused, the rest reach their rule.
	for (uint32 Code = 0; Code < SimCommandTypeCount; ++Code)
	{
		if (!FindSimCommandTypeInfo(Code, false)->bGeneric)
		{
			EXPECT_FALSE(Sim->ExecuteCommand(Cmd(Code))) << Code;
		}
	}
	// Codes start at 0, so the count itself is the first code without a type, and both handlers
	// have to refuse it.
	EXPECT_FALSE(Sim->ExecuteCommand(Cmd(SimCommandTypeCount)));
	EXPECT_FALSE(Sim->ExecuteDebugCommand(Debug(SimDebugCommandTypeCount)));
}

TEST(SimCommandTable, ReadsCommandTextsAndWritesThemBack)
{
	struct FCase
	{
		const char* Name;
		std::vector<std::string> Arguments;
		const char* Json; // nullptr: refused
	};
	// Arguments are typed by the command's table entry. "true" is written back as 1, the words
	// "large" and "print" join into one text with a space, and infinity becomes a string because
	// JSON has no number for it. OnPublicDataLoaded takes a route, a progress and then pairs: 1
	// and 3 form the single item [1,3], while a lone 1 is refused. Too few or too many arguments,
	// a negative pace and a value of 256 for SetAllowOnlineGravestones are refused as well.
	const FCase Cases[] = {
	    {"SetPace", {"3"}, R"({"Command":2,"Name":"SetPace","Pace":3})"},
	    {"MoveInventoryItem", {"1", "-1", "2", "0"},
	     R"({"Command":11,"Name":"MoveInventoryItem","Index":1,"X":-1,"Y":2,"Rotation":0})"},
	    {"SetSimTravelScale", {"inf"}, R"({"Command":33,"Name":"SetSimTravelScale","Scale":"Infinity"})"},
	    {"SetAccessibilityOption", {"4", "true", "large", "print"},
	     R"({"Command":44,"Name":"SetAccessibilityOption","Setting":4,"Enabled":1,"Value":"large print"})"},
	    {"OnPublicDataLoaded", {"2", "10.5", "1", "3"},
	     R"({"Command":38,"Name":"OnPublicDataLoaded","Drop":{"Route":2,"RouteProgress":10.5,"Items":[[1,3]]}})"},
	    {"SetEventsAllowed", {"1", "0"},
	     R"({"DebugCommand":15,"Name":"SetEventsAllowed","Events":1,"TravelEvents":0})"},
	    {"CheatKillCharacter", {"-1"}, R"({"DebugCommand":2,"Name":"CheatKillCharacter","Character":-1})"},
	    // The minigames' and the repair's answers, word by word as their callers fill them; the hunt's score is E.
	    {"EndRaft", {"2", "90"}, R"({"Command":28,"Name":"EndRaft","CollisionCount":2,"Score":90})"},
	    {"HuntingMinigameFinished", {"40", "3", "5", "4", "77"},
	     R"({"Command":29,"Name":"HuntingMinigameFinished","MeatGained":40,"PeltsGained":3,"ShotsFired":5,)"
	     R"("ShotsHit":4,"Score":77})"},
	    {"FishingMinigameFinished", {"2", "-15", "1"},
	     R"({"Command":30,"Name":"FishingMinigameFinished","MeatGained":2,"Score":-15,"BaitUsed":1})"},
	    {"RepairWagonSlot", {"7", "1", "2"}, R"({"Command":34,"Name":"RepairWagonSlot","RepairByItemId":7,"X":1,"Y":2})"},
	    {"HuntingMinigameFinished", {"40", "3", "5", "4"}, nullptr},
	    {"SetPace", {}, nullptr},
	    {"SetPace", {"1", "2"}, nullptr},
	    {"SetPace", {"-1"}, nullptr},
	    {"SetAllowOnlineGravestones", {"256"}, nullptr},
	    {"OnPublicDataLoaded", {"2", "10.5", "1"}, nullptr},
	    {"NoSuchCommand", {}, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		FParsedSimCommand Parsed;
		std::string Error;
		const bool bRead = ParseSimCommand(Case.Name, Case.Arguments, Parsed, Error);
		// An ASSERT, because a case that was read although it should be refused would reach the
		// comparison below with a null Json.
		ASSERT_EQ(bRead, Case.Json != nullptr) << Case.Name << ": " << Error;
		if (!bRead)
		{
			EXPECT_FALSE(Error.empty());
			continue;
		}
		// bDebug tells which of the two commands the parser filled in.
		const std::string Json =
		    Parsed.bDebug ? SimDebugCommandToJson(Parsed.DebugCommand) : SimCommandToJson(Parsed.Command);
		EXPECT_EQ(Json, Case.Json);
	}
	// A code without a table entry has no word names, so its five raw words are written as A to E
	// and the Name is left out.
	EXPECT_EQ(SimCommandToJson(Cmd(99, 1, 2)), R"({"Command":99,"A":1,"B":2,"C":0,"D":0,"E":0})");
}

TEST_F(FCommandsTest, MovingAndStackingGoods)
{
	struct FCase
	{
		const char* Name;
		std::vector<E> Before;
		FSimCommand Command;
		bool bHandled;
		std::vector<E> After;
		// In these cases the event follows whole entries: one moving into or out of the grid, or
		// one used up by stacking. Splitting 25 into 15 and 10 changes only the unpacked count and
		// posts none.
		size_t UnpackedEvents;
	};
	// Command 11 takes index, X, Y and rotation, and an X of -1 means unpack. Command 12 pours the
	// first entry onto the second up to the stack size of 10: 7 onto 8 moves 2 and leaves 5, while
	// 2 onto 8 uses up the source, so the entries after it move down one index.
	const FCase Cases[] = {
	    {"25 units into the grid: one stack of 10 placed, 15 left unpacked", {{Jerky, 25, U, U, 0}},
	     Cmd(11, 0, 1, 1, 0), true, {{Jerky, 15, U, U, 0}, {Jerky, 10, 1, 1, 0}}, 0},
	    {"an unpacked stack that fits whole moves in", {{Jerky, 4, U, U, 0}}, Cmd(11, 0, 2, 0, 0), true,
	     {{Jerky, 4, 2, 0, 0}}, 1},
	    {"unpacking a placed entry", {{Jerky, 4, 0, 0, 0}}, Cmd(11, 0, uint32(-1), 0, 0), true,
	     {{Jerky, 4, -999, -999, 0}}, 1},
	    {"unpacking an already unpacked entry posts nothing", {{Jerky, 4, U, U, 0}}, Cmd(11, 0, uint32(-1), 0, 0),
	     true, {{Jerky, 4, -999, -999, 0}}, 0},
	    {"a cell that is taken", {{Jerky, 4, 0, 0, 0}, {Beans, 1, U, U, 0}}, Cmd(11, 1, 0, 0, 0), false,
	     {{Jerky, 4, 0, 0, 0}, {Beans, 1, U, U, 0}}, 0},
	    {"an index past the goods", {}, Cmd(11, 0, 0, 0, 0), false, {}, 0},
	    {"7 onto 8 leaves 10 and 5", {{Jerky, 7, 0, 0, 0}, {Jerky, 8, 1, 0, 0}}, Cmd(12, 0, 1), true,
	     {{Jerky, 5, 0, 0, 0}, {Jerky, 10, 1, 0, 0}}, 0},
	    {"2 onto 8 leaves 10 and removes the source", {{Jerky, 2, 0, 0, 0}, {Jerky, 8, 1, 0, 0}}, Cmd(12, 0, 1), true,
	     {{Jerky, 10, 1, 0, 0}}, 1},
	    {"onto a full stack", {{Jerky, 2, 0, 0, 0}, {Jerky, 10, 1, 0, 0}}, Cmd(12, 0, 1), false,
	     {{Jerky, 2, 0, 0, 0}, {Jerky, 10, 1, 0, 0}}, 0},
	    {"onto another food", {{Jerky, 2, 0, 0, 0}, {Beans, 1, 1, 0, 0}}, Cmd(12, 0, 1), false,
	     {{Jerky, 2, 0, 0, 0}, {Beans, 1, 1, 0, 0}}, 0},
	    {"onto itself", {{Jerky, 2, 0, 0, 0}}, Cmd(12, 0, 0), false, {{Jerky, 2, 0, 0, 0}}, 0},
	};
	for (const FCase& Case : Cases)
	{
		// Each case needs a fresh world, or events posted by earlier cases would be counted too.
		Rebuild();
		Inventory() = Case.Before;
		EXPECT_EQ(Sim->ExecuteCommand(Case.Command), Case.bHandled) << Case.Name;
		// For the refused cases After equals Before, so a refusal must leave the goods untouched.
		EXPECT_EQ(Inventory(), Case.After) << Case.Name;
		EXPECT_EQ(Count(ESimEventType::UnpackedInventoryChanged), Case.UnpackedEvents) << Case.Name;
	}

	// Under NoInventoryRearrange a placed entry stays, outside the shop.
	Rebuild();
	Inventory() = {{Jerky, 4, 0, 0, 0}};
	Run().ContractConfig.Modifiers = {{uint32(EContractModifierType::NoInventoryRearrange), {}, {}}};
	// The target cell is free, as the same command succeeds in the shop below, so only the
	// modifier can be what refuses it here.
	EXPECT_FALSE(Sim->ExecuteCommand(Cmd(11, 0, 2, 2, 0)));
	Run().GameState = uint32(EGameState::Shop);
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(11, 0, 2, 2, 0)));
}

TEST_F(FCommandsTest, UsingAnItemDecidesEveryRefusalBeforeItsEffects)
{
	struct FCase
	{
		const char* Name;
		uint32 Target;
		bool bAvailable;
		bool bHandled;
	};
	const FCase Cases[] = {
	    {"the event may not start", 1, false, false},
	    {"the target is no party slot", 7, true, false},
	    {"the clothes change", 1, true, true},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		// Two crates, so that a successful use leaves one and front() still has an entry to read.
		Inventory() = {{Crate, 2, 0, 0, 0}};
		Sim->AvailableEvents = Case.bAvailable ? std::vector<uint32>{DressEvent} : std::vector<uint32>{};
		EXPECT_EQ(Sim->ExecuteCommand(Cmd(13, 0, Case.Target)), Case.bHandled) << Case.Name;
		const uint32 Clothes = Run().Characters[1].ClothesChangedCounter;
		EXPECT_EQ(Clothes, Case.bHandled ? 1u : 0u) << Case.Name;
		EXPECT_EQ(Count(ESimEventType::ApplyTraitsAfterClothesChanged), Case.bHandled ? 1u : 0u) << Case.Name;
		EXPECT_EQ(Inventory().front().Count, Case.bHandled ? 1 : 2) << Case.Name;
		EXPECT_EQ(Sim->Ran.size(), Case.bHandled ? 1u : 0u) << Case.Name;
	}
	// Sim still holds the last case of the table. That case has to be a handled one, because
	// otherwise Ran is empty and front() has nothing to return.
	const FPendingEvent Expected{DressEvent, uint32(EEventTriggerType::Item), 0, 1, 1u << 1, 0};
	EXPECT_EQ(Sim->Ran.front(), Expected);

	// The last unit of an entry before the priority food: the food stays chosen on its own entry.
	Rebuild();
	Sim->AvailableEvents = {DressEvent};
	Inventory() = {{Crate, 1, 0, 0, 0}, {Jerky, 5, 2, 0, 0}};
	// The food is remembered by item and by index. Using up the only crate removes entry 0, the
	// jerky slides from index 1 to 0, and the stored index has to follow.
	Run().PriorityFood = {Jerky, 1, true};
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(13, 0, 0)));
	EXPECT_EQ(Inventory(), (std::vector<E>{{Jerky, 5, 2, 0, 0}}));
	EXPECT_EQ(Run().PriorityFood, (FPriorityFood{Jerky, 0, true}));
}

TEST_F(FCommandsTest, PaceRationsAndTravelScale)
{
	Db->Paces.resize(3);
	Db->Paces[1].Name = int32(EPaceTypes::Strenuous);
	Db->Paces[2].Name = int32(EPaceTypes::Gruelling);
	// The command names a pace by row while the modifier lists names. Row 1 is Strenuous, which is
	// not listed, so NextPace stays 0; row 2 is Gruelling and is taken.
	Run().ContractConfig.Modifiers = {{uint32(EContractModifierType::AllowedPaceTypes), {}, {"Steady", "Gruelling"}}};
	Run().NextPace = 0;
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(2, 1))) << "an unlisted pace is handled";
	EXPECT_EQ(Run().NextPace, 0u) << "but changes nothing";
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(2, 2)));
	EXPECT_EQ(Run().NextPace, 2u);

	// This list works the other way round: it names what is forbidden. The refused ration still
	// counts as handled, like the pace above.
	Run().ContractConfig.Modifiers = {{uint32(EContractModifierType::DisableRationType), {}, {"Meager"}}};
	Db->Rations[0].Name = int32(ERationTypes::Filling);
	Db->Rations[Meagre].Name = int32(ERationTypes::Meager);
	Run().Ration = 0;
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(3, Meagre)));
	EXPECT_EQ(Run().Ration, 0u);

	// Only a finite scale above 0 is accepted. NaN needs its own case because it compares false
	// with everything, so a test for "0 or less" alone would let it through.
	const float Scales[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
	                        std::numeric_limits<float>::quiet_NaN(), 0.0f, -2.0f};
	for (const float Scale : Scales)
	{
		EXPECT_FALSE(Sim->ExecuteCommand(Cmd(33, Bits(Scale)))) << Scale;
	}
	EXPECT_EQ(Run().TravelTimeScale, 1.0f);
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(33, Bits(2.5f))));
	EXPECT_EQ(Run().TravelTimeScale, 2.5f);
}

TEST_F(FCommandsTest, RewardsQuestLogAndGravestones)
{
	Db->Scenarios[1].bCanUseWeeklyRewards = true;
	EXPECT_FALSE(Sim->ExecuteCommand(Cmd(35, Beans, 0)));
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(35, Beans, 5)));
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(36, Beans, 3)));
	EXPECT_EQ(CountInventoryItem(Inventory(), Beans), 3);
	// More than is left: 3 of the 5 granted were taken, so a claim of 9 yields the remaining 2.
	// That empties the list, and the next claim is refused.
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(36, Beans, 9)));
	EXPECT_EQ(CountInventoryItem(Inventory(), Beans), 5);
	EXPECT_TRUE(Run().RewardedItems.empty());
	EXPECT_FALSE(Sim->ExecuteCommand(Cmd(36, Beans, 1)));

	// Both numbers of the command must match. The second entry differs in its 8 and the third in
	// its 11, so only the first becomes seen.
	Run().QuestLogs[4] = {{10, 0, 7, {}, false}, {10, 0, 8, {}, false}, {11, 0, 7, {}, false}};
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(41, 4, 10, 7)));
	EXPECT_TRUE(Sim->ExecuteCommand(Cmd(41, 5, 10, 7))) << "handled when nothing matches";
	std::vector<bool> Seen;
	for (const FQuestLogEntry& Entry : Run().QuestLogs[4])
	{
		Seen.push_back(Entry.Seen);
	}
	EXPECT_EQ(Seen, (std::vector<bool>{true, false, false}));

	Run().bWaitingForSpeechBubbles = true;
	// Returns false and yet clears the flag, so a false result does not prove that nothing
	// changed.
	EXPECT_FALSE(Sim->ExecuteCommand(Cmd(40)));
	EXPECT_FALSE(Run().bWaitingForSpeechBubbles);

	// A gravestone at a location that no route ends at is not made, and the command says so.
	Db->GlobalGravestones.MaxLocalGravestones = 5;
	Run().Location = 99;
	Run().RouteProgress = 0.0f;
	Run().RoutePath = 0;
	EXPECT_FALSE(Sim->ExecuteCommand(Cmd(37)));
	EXPECT_TRUE(Run().Gravestone.empty());
}

TEST_F(FCommandsTest, DebugCommandsPickTheirMember)
{
	struct FCase
	{
		const char* Name;
		// Signed here but sent as a uint32 word, so -1 travels as 0xFFFFFFFF and has to be read
		// back as signed.
		int32 Character;
		std::vector<uint32> DeadBefore;
		uint32 Killed;
	};
	const FCase Cases[] = {
	    {"a slot", 2, {}, 2},
	    {"-1: the first living, present member", -1, {}, 0},
	    {"-1 skips the dead", -1, {0}, 1},
	    {"a slot past the party skips the dead", 9, {0, 1}, 2},
	};
	for (const FCase& Case : Cases)
	{
		Rebuild();
		for (uint32 Member : Case.DeadBefore)
		{
			// Zero health is what makes IsAlive report a member as dead.
			Run().Characters[Member].Stats[Health] = 0.0f;
		}
		EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(2, uint32(Case.Character)))) << Case.Name;
		EXPECT_FALSE(Run().Characters[Case.Killed].IsAlive()) << Case.Name;
		size_t Dead = 0;
		for (const FPartyMember& Member : Run().Characters)
		{
			Dead += Member.IsAlive() ? 0 : 1;
		}
		// Exactly one more death than before, so killing a second member along with the right one
		// would show.
		EXPECT_EQ(Dead, Case.DeadBefore.size() + 1) << Case.Name;
	}
	EXPECT_FALSE(Sim->ExecuteDebugCommand(Debug(4, uint32(-1)))) << "nobody to rejoin";

	// Command 6 sets bits and command 7 clears them: 0b101 without 0b100 leaves 0b001.
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(6, 0b101)));
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(7, 0b100)));
	EXPECT_EQ(Run().DebugFlags, 0b1u);
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(8, 9, 1))) << "a group past the switches is ignored";
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(8, 2, 1)));
	EXPECT_TRUE(Run().TriggerGroupSwitches[2]);
	// One word carries both switches, a byte each: the low byte 0 turns events off and the next
	// byte 1 keeps travel events on.
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(15, 0x0100)));
	EXPECT_FALSE(Run().bEventsAllowed);
	EXPECT_TRUE(Run().bTravelEventsAllowed);
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(13, 42)));
	EXPECT_EQ(Run().PendingEvents.back(),
	          (FPendingEvent{42, uint32(EEventTriggerType::CheatTriggered), 0, 0, 0, 0}));
}

TEST_F(FCommandsTest, OneEffectNamedForExhaustionAndForlornSettles)
{
	// Exhausted at no stamina, yet cured as forlorn by good spirits: each check used to undo the last without end.
	Db->GlobalStatusEffects.Forlorn = int32(Exhausted);
	// Full morale meets the cure for forlorn, while the stamina of 0 set next brings on
	// exhaustion, so the same effect is both added and removed.
	Run().Characters[0].Stats[Morale] = Run().Characters[0].StatMax[Morale];
	EXPECT_TRUE(Sim->ExecuteDebugCommand(Debug(5, 0, Stamina, Bits(0.0f))));
	// Getting here at all is part of the test, since the command has to return.
	EXPECT_EQ(Run().Characters[0].Stats[Stamina], Run().Characters[0].StatMin[Stamina]);
}
