/*
 * Checks how JSON becomes a tree of property values, and how object descriptions built on such
 * trees load and link into override chains. JSON text is parsed, the cursor is moved onto the
 * root, and the reader fills a map while picking platform values and dropping switched-off
 * objects. The tree tests then look children up by hashed name and compare them with values built
 * by hand. The chain tests insert, remove and detach descriptions behind a head and compare the
 * priorities met on a walk from that head.
 */
#include "DataTestSupport.h"
#include "JsonParser.h"
#include "ObjectDescription.h"
#include "PropertyValue.h"
#include "SoundBank.h"

#include <gtest/gtest.h>

using namespace aumbra;

namespace
{
	NameId H(const char* Text)
	{
		return HashName(Text);
	}

	// Reads a JSON object the way a description's root is read, keeping the state for inspection.
	struct ReadTree
	{
		// The order matters: Next moves onto the root value, the tree must be a Map before members
		// are stored in it, and BeginObject and EndObject bracket the read. EXPECT is used because
		// the fatal ASSERT macros return from the function, which a constructor does not allow.
		// The outcome is kept rather than checked here, so each test can judge it.
		ReadTree(const std::string& Json, uint32_t PlatformId)
		{
			EXPECT_TRUE(Document.Parse(Json.c_str())) << Json;
			Document.Next();
			Tree.MakeContainer(PropertyKind::Map);
			Document.BeginObject();
			Outcome = Tree.ReadJsonObject(Document, PlatformId, State);
			Document.EndObject();
		}
		JsonPropertyDocument Document;
		PropertyValue Tree;
		JsonReadState State;
		Result Outcome = 0;
	};

	PropertyValue Float(float Value)
	{
		PropertyValue Made;
		Made.MakeFloat(Value);
		return Made;
	}

	// The other tests write JSON with these texts while the engine looks members up by number. If
	// a text and its key drifted apart, a member would be stored as an ordinary child instead of
	// taking effect.
	TEST(PropertyTree, MemberNamesIdentifyTheKeysTheEngineReads)
	{
		EXPECT_EQ(H(test::Member::Default), DefaultMemberKey);
		EXPECT_EQ(H(test::Member::Included), IncludeMemberKey);
		EXPECT_EQ(H(test::Member::Id), DescriptionKey::Id);
		EXPECT_EQ(H(test::Member::Label), DescriptionKey::Name);
		EXPECT_EQ(H(test::Member::Type), DescriptionKey::Type);
		EXPECT_EQ(H(test::Member::Properties), DescriptionKey::Settings);
		EXPECT_EQ(H(test::Member::BankId), BankHeaderKey::BankId);
		EXPECT_EQ(H(test::Member::Priority), BankHeaderKey::Priority);
		EXPECT_EQ(H(test::Member::Kind), BankHeaderKey::Kind);
		EXPECT_EQ(H(test::Member::DecodeStep), BankHeaderKey::DecodeStep);
		EXPECT_EQ(H(test::Member::FormatVersion), BankHeaderKey::FormatVersion);
		EXPECT_EQ(H(test::Member::Platform), BankHeaderKey::Platform);
	}

	TEST(PropertyTree, ValuesAndThePlatformChoice)
	{
		test::EngineGlobalsScope Globals;
		const uint32_t Ios = H("ios");
		const std::string D = test::Member::Default;
		struct Case
		{
			std::string Json;
			uint32_t Platform;
			// The child "v" expected, or None to mean absent.
			PropertyValue Expected;
			// Needed beside Expected because None can also be a stored value: a null or an empty
			// text gives a child that is None, while a switched-off object gives no child at all.
			bool bPresent;
		};
		PropertyValue NameX;
		NameX.MakeName("x");
		// SetChild on a fresh value makes it a Map, so this equals what reading {"x": 5} gives.
		PropertyValue MapX;
		MapX.SetChild(H("x"), Float(5));
		// An object collapses to one value when it has a member for the platform or a default.
		// With ios asked for, default 1 and ios 2 give 2 in either order; with only android beside
		// the default, the result is 1. A repeated default keeps the first value, 1 and not 7. An
		// object with neither stays a Map. The included member goes through the same choice, so
		// default 1 with ios 0 switches the object off, and it is not stored when the object
		// stays.
		const Case Cases[] = {
		    {"{\"v\": 3}", Ios, Float(3), true},
		    {"{\"v\": true}", Ios, Float(1), true},
		    {"{\"v\": false}", Ios, Float(0), true},
		    {"{\"v\": \"x\"}", Ios, NameX, true},
		    {"{\"v\": \"\"}", Ios, PropertyValue(), true},
		    {"{\"v\": null}", Ios, PropertyValue(), true},
		    {"{\"v\": {\"" + D + "\": 1, \"ios\": 2}}", Ios, Float(2), true},
		    {"{\"v\": {\"ios\": 2, \"" + D + "\": 1}}", Ios, Float(2), true},
		    {"{\"v\": {\"" + D + "\": 1, \"x\": 5}}", Ios, Float(1), true},
		    {"{\"v\": {\"" + D + "\": 1, \"" + D + "\": 7}}", Ios, Float(1), true},
		    {"{\"v\": {\"x\": 5}}", Ios, MapX, true},
		    {"{\"v\": {\"ios\": 2, \"" + D + "\": 1}}", DefaultMemberKey, Float(1), true},
		    {"{\"v\": {\"android\": 2, \"" + D + "\": 1}}", Ios, Float(1), true},
		    {"{\"v\": {\"included\": 0, \"x\": 5}}", Ios, PropertyValue(), false},
		    {"{\"v\": {\"included\": false, \"x\": 5}}", Ios, PropertyValue(), false},
		    {"{\"v\": {\"included\": null, \"x\": 5}}", Ios, PropertyValue(), false},
		    {"{\"v\": {\"included\": 1, \"x\": 5}}", Ios, MapX, true},
		    {"{\"v\": {\"included\": {\"" + D + "\": 1, \"ios\": 0}, \"x\": 5}}", Ios, PropertyValue(), false},
		    {"{\"v\": {\"included\": {\"" + D + "\": 0, \"ios\": 1}, \"x\": 5}}", Ios, MapX, true},
		};
		for (const Case& Item : Cases)
		{
			ReadTree Read(Item.Json, Item.Platform);
			EXPECT_EQ(Read.Outcome, 0u) << Item.Json;
			const PropertyValue* Got = Read.Tree.FindChild(H("v"));
			// Presence is settled before the value is read, and a mismatch ends the whole test, so
			// later rows do not run.
			ASSERT_EQ(Got != nullptr, Item.bPresent) << Item.Json;
			if (Got)
			{
				EXPECT_TRUE(*Got == Item.Expected) << Item.Json;
			}
		}
	}

	TEST(PropertyTree, TypedReadsLeaveTheDefault)
	{
		test::EngineGlobalsScope Globals;
		ReadTree Read("{\"a\": 3, \"s\": \"text\"}", DefaultMemberKey);
		const PropertyValue* A = Read.Tree.FindChild(H("a"));
		ASSERT_NE(A, nullptr);
		// A marker value: still finding 77 after the failed read shows that GetUInt did not touch
		// its output.
		uint32_t UInt = 77;
		EXPECT_FALSE(A->GetUInt(UInt)) << "bank numbers are floats";
		EXPECT_EQ(UInt, 77u);
		float Value = 0;
		EXPECT_TRUE(A->GetFloat(Value));
		EXPECT_EQ(Value, 3.0f);
		const PropertyValue* S = Read.Tree.FindChild(H("s"));
		ASSERT_TRUE(S->GetUInt(UInt));
		EXPECT_EQ(UInt, H("text"));
		EXPECT_STREQ(GNameTable.Get()->GetName(UInt), "text") << "texts are interned";
		EXPECT_FALSE(S->GetFloat(Value));
		// Asking a Float for a child or an item gives null, so callers can probe a value without
		// checking its kind first.
		EXPECT_EQ(A->FindChild(1), nullptr);
		EXPECT_EQ(A->GetItem(0), nullptr);
		PropertyValue Integer;
		Integer.MakeInteger(9);
		EXPECT_FALSE(Integer.GetFloat(Value)) << "an Integer is not converted";
		EXPECT_EQ(Value, 3.0f);

		// 16777217 is 2^24 + 1. A float has 24 significant bits, so the number falls halfway
		// between two floats and rounds to the even one, 16777216.
		ReadTree Big("{\"n\": 16777217}", DefaultMemberKey);
		Big.Tree.FindChild(H("n"))->GetFloat(Value);
		EXPECT_EQ(Value, 16777216.0f) << "integers above 2^24 lose precision as floats";
	}

	TEST(PropertyTree, ArraysKeepTheirItems)
	{
		test::EngineGlobalsScope Globals;
		const std::string D = test::Member::Default;
		// Eight items go in and six come out. Dropping the null and the switched-off object closes
		// the gaps, so positions shift: "s" is third in the text but sits at index 1, and the
		// nested array moves from 7 to 5.
		ReadTree Read("{\"list\": [1, null, \"s\", {}, \"\", {\"ios\": 2}, {\"included\": 0}, [\"" + D + "\"]]}",
		              H("ios"));
		const PropertyArray* Items = nullptr;
		ASSERT_TRUE(Read.Tree.FindChild(H("list"))->GetArray(Items));
		ASSERT_EQ(Items->size(), 6u) << "null items and switched-off objects are left out";
		EXPECT_TRUE(*(*Items)[0] == Float(1));
		EXPECT_TRUE((*Items)[1]->IsName());
		EXPECT_TRUE((*Items)[2]->IsMap());
		EXPECT_TRUE((*Items)[3]->IsNone()) << "an empty text is kept as None";
		ASSERT_TRUE((*Items)[4]->IsMap()) << "an object item does not collapse";
		// As a named member, {"ios": 2} would have become the Float 2 on this platform. Inside an
		// array the object keeps its ios child.
		EXPECT_TRUE(*(*Items)[4]->FindChild(H("ios")) == Float(2));
		EXPECT_TRUE((*Items)[5]->IsArray());
		EXPECT_EQ(Read.Tree.FindChild(H("list"))->GetItem(6), nullptr);
	}

	TEST(PropertyTree, WritesCopyDeeplyAndKeepChildIdentity)
	{
		PropertyValue Value = Float(4);
		EXPECT_TRUE(Value.SetChild(H("a"), Float(1)));
		EXPECT_TRUE(Value.IsMap()) << "SetChild turns a Float into a Map";
		// This pointer is held across the next SetChild. It stays usable because writing to an
		// existing name changes the child in place instead of replacing it.
		PropertyValue* Child = Value.FindChild(H("a"));
		EXPECT_TRUE(Value.SetChild(H("a"), Float(2)));
		EXPECT_EQ(Value.FindChild(H("a")), Child) << "the existing child keeps its identity";
		float Read = 0;
		EXPECT_TRUE(Child->GetFloat(Read));
		EXPECT_EQ(Read, 2.0f);

		PropertyValue Copy(Value);
		Copy.FindChild(H("a"))->MakeFloat(9);
		Value.FindChild(H("a"))->GetFloat(Read);
		EXPECT_EQ(Read, 2.0f) << "a copy shares no children";

		PropertyValue List;
		List.AppendItem(Value);
		List.AppendItem(List); // a copy of itself, taken before the append
		const PropertyArray* Items = nullptr;
		ASSERT_TRUE(List.GetArray(Items));
		EXPECT_EQ(Items->size(), 2u);
		EXPECT_TRUE(List.GetItem(1)->IsArray());
		// The nested list was copied while List held one item, so List is now [Value, [Value]] and
		// its inner list does not contain itself.
		EXPECT_TRUE(*List.GetItem(1)->GetItem(0) == Value);
		// The source lives inside the value being overwritten, so it has to be copied out before
		// the old children are released. The child was last set to 2, which is what remains.
		Value.Assign(*Value.FindChild(H("a")));
		EXPECT_TRUE(Value == Float(2)) << "assigning a value's own child";
		List.Clear();
		EXPECT_TRUE(List.IsNone());
	}

	TEST(ObjectDescription, LoadsAndSwitchesOff)
	{
		test::EngineGlobalsScope Globals;
		struct Case
		{
			const char* Json;
			Result Expected;
			uint32_t Id;
		};
		// An id counts only when it is text: the number 5 and a missing id both load with id value
		// 0. A switched-off object has its own result, distinct from the failure that a root which
		// is not an object gives.
		const Case Cases[] = {
		    {"{\"id\": \"door\", \"label\": \"Door\"}", 0, H("door")},
		    {"{\"id\": 5}", 0, 0},
		    {"{\"label\": \"x\"}", 0, 0},
		    {"{\"id\": \"door\", \"included\": 0}", Results::SwitchedOff, H("door")},
		    {"{\"id\": \"door\", \"included\": 1}", 0, H("door")},
		    {"[1]", Results::Failed, 0},
		};
		for (const Case& Item : Cases)
		{
			JsonPropertyDocument Document;
			ASSERT_TRUE(Document.Parse(Item.Json));
			Document.Next();
			ObjectDescriptionPtr Description = ObjectDescription::Create(H("bank"), 10);
			EXPECT_EQ(Description->LoadFromJson(Document, DefaultMemberKey), Item.Expected) << Item.Json;
			// This holds for each row, including those where the load failed or was switched off.
			EXPECT_EQ(Description->GetVersion(), 1u);
			if (Item.Expected == 0)
			{
				EXPECT_EQ(Description->GetIdValue(), Item.Id) << Item.Json;
				EXPECT_EQ(Description->FindKey(IncludeMemberKey), nullptr) << "the include member is not stored";
			}
		}
		// At the root, platform and default members stay ordinary children.
		JsonPropertyDocument Document;
		ASSERT_TRUE(Document.Parse(("{\"id\": \"a\", \"" + std::string(test::Member::Default) + "\": 3}").c_str()));
		Document.Next();
		ObjectDescriptionPtr Root = ObjectDescription::Create(H("bank"), 10);
		ASSERT_EQ(Root->LoadFromJson(Document, DefaultMemberKey), 0u);
		EXPECT_NE(Root->FindKey(DefaultMemberKey), nullptr);
	}

	// Lists the priorities from the head to the end, and gives an empty list for a null head. Raw
	// pointers are enough for the walk because the chain itself keeps its followers alive.
	std::vector<uint32_t> ChainPriorities(const ObjectDescriptionPtr& Head)
	{
		std::vector<uint32_t> Priorities;
		for (const ObjectDescription* At = Head.get(); At; At = At->GetNextOverride().get())
		{
			Priorities.push_back(At->GetPriority());
		}
		return Priorities;
	}

	TEST(ObjectDescription, OverrideChains)
	{
		struct Case
		{
			const char* What;
			std::vector<uint32_t> Inserted; // behind a head of priority 50, banks "b0", "b1", ...
			int RemovedBank;                // index into Inserted, or -1
			std::vector<uint32_t> Expected;
			bool bRemovedFound;
		};
		// Insertion starts behind the head and goes in front of the first follower whose priority
		// is not higher. For 10, 30, 20 the chain grows from 50, 10 to 50, 30, 10 and then 50, 30,
		// 20, 10. Removing index 1 takes out bank "b1", the 30, and leaves 50, 20, 10. The head is
		// not compared, so 70 still lands behind 50.
		const Case Cases[] = {
		    {"ordered by priority", {10, 30, 20}, -1, {50, 30, 20, 10}, false},
		    {"equal priority goes in front", {30, 30}, -1, {50, 30, 30}, false},
		    {"remove from the middle", {10, 30, 20}, 1, {50, 20, 10}, true},
		    {"remove the last", {10, 30, 20}, 0, {50, 30, 20}, true},
		    {"remove a bank not in the chain", {10, 30}, 5, {50, 30, 10}, false},
		    {"higher than the head still goes behind it", {70}, -1, {50, 70}, false},
		};
		for (const Case& Item : Cases)
		{
			ObjectDescriptionPtr Head = ObjectDescription::Create(H("head"), 50);
			std::vector<ObjectDescriptionPtr> Inserted;
			for (size_t Index = 0; Index < Item.Inserted.size(); ++Index)
			{
				const std::string Bank = "b" + std::to_string(Index);
				Inserted.push_back(ObjectDescription::Create(H(Bank.c_str()), Item.Inserted[Index]));
				EXPECT_EQ(Head->InsertOverride(Inserted.back()), 0u);
			}
			if (Item.RemovedBank >= 0)
			{
				const std::string Bank = "b" + std::to_string(Item.RemovedBank);
				ObjectDescriptionPtr Removed = Head->RemoveOverride(H(Bank.c_str()));
				EXPECT_EQ(Removed != nullptr, Item.bRemovedFound) << Item.What;
				// The row that removes bank 5 gets null, and this check also keeps the index 5
				// from being used on the shorter Inserted list.
				if (Removed)
				{
					EXPECT_EQ(Removed, Inserted[size_t(Item.RemovedBank)]);
					EXPECT_EQ(Removed->GetNextOverride(), nullptr) << "a removed description keeps no link";
				}
			}
			EXPECT_EQ(ChainPriorities(Head), Item.Expected) << Item.What;
		}
		// The second of two equal priorities is the one in front.
		ObjectDescriptionPtr Head = ObjectDescription::Create(H("head"), 50);
		// Priorities alone cannot show which of two equal descriptions comes first, so this part
		// compares the pointers.
		ObjectDescriptionPtr First = ObjectDescription::Create(H("first"), 30);
		ObjectDescriptionPtr Second = ObjectDescription::Create(H("second"), 30);
		Head->InsertOverride(First);
		Head->InsertOverride(Second);
		EXPECT_EQ(Head->GetNextOverride(), Second);
		EXPECT_EQ(Head->RemoveOverride(0), Second) << "bank 0 matches the first one behind the head";

		ObjectDescriptionPtr Tail = ObjectDescription::Create(H("tail"), 20);
		Head->InsertOverride(Tail);
		// Second is already gone, so the chain here is 50, 30, 20. Detaching cuts it right behind
		// the head and hands back the 30 with the 20 still linked to it.
		ObjectDescriptionPtr Detached = Head->DetachOverrides();
		EXPECT_EQ(Detached, First);
		EXPECT_EQ(ChainPriorities(Detached), (std::vector<uint32_t>{30, 20}))
		    << "the detached part keeps its followers";
		EXPECT_EQ(ChainPriorities(Head), (std::vector<uint32_t>{50}));
		// A new head takes over an old chain whole.
		ObjectDescriptionPtr NewHead = ObjectDescription::Create(H("new"), 60);
		// Inserting a description that has followers keeps its link, so the 20 comes along behind
		// the 30.
		NewHead->InsertOverride(Detached);
		EXPECT_EQ(ChainPriorities(NewHead), (std::vector<uint32_t>{60, 30, 20}));
	}
} // namespace
