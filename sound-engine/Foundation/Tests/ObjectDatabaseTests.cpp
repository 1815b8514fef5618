/*
 * Builds sound banks from short texts, adds them to and removes them from an object database, and
 * checks which description each id then leads to. Descriptions of one id form a chain through
 * GetNextOverride, higher priority first and, at equal priority, the latest filed first. Texts are
 * compared as hashes, and turning them back needs the global name table, so each test sets up the
 * engine globals before its database. The last test puts the database in the global slot and
 * follows an object that refreshes its description as banks come and go.
 */
#include "DataTestSupport.h"
#include "DescribedObject.h"
#include "Globals.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"

#include <gtest/gtest.h>

using namespace aumbra;

namespace
{
	NameId H(const char* Text)
	{
		return HashName(Text);
	}

	// The text is an array of two elements, the bank's id and priority, then its lists; "version"
	// is the member that sets the priority. Lists is pasted in unquoted and must be valid members.
	// A load failure is recorded, but the bank is returned all the same.
	SoundBankPtr MakeBank(const std::string& Id, const std::string& Priority, const std::string& Lists)
	{
		const std::string Text = "[{\"bank_id\": \"" + Id + "\", \"version\": " + Priority + "}, {" + Lists + "}]";
		auto Bank = MakeEngineObject<SoundBank>();
		EXPECT_EQ(Bank->LoadFromMemory(Text.data(), Text.size()), 0u) << Text;
		return Bank;
	}

	// A bank describing action "x" (tagged with the bank's text) and sound object "y".
	SoundBankPtr TaggedBank(const std::string& Id, uint32_t Priority, const std::string& Tag)
	{
		return MakeBank(Id, std::to_string(Priority),
		                "\"actions\": [{\"id\": \"x\", \"tag\": \"" + Tag + "\"}], \"containers\": [{\"id\": \"y\"}]");
	}

	// Texts in a bank are held as name hashes, so the tag comes back as a number to compare with
	// H. A null description gives 0; one that is not null must have a "tag" member, because the
	// result of FindKey is used unchecked.
	NameId TagOf(const ObjectDescriptionPtr& Description)
	{
		uint32_t Tag = 0;
		if (Description)
		{
			Description->FindKey(H("tag"))->GetUInt(Tag);
		}
		return Tag;
	}

	// The tags of the chain of action "x", head first.
	std::vector<std::string> Chain(const ObjectDatabase& Database)
	{
		std::vector<std::string> Tags;
		for (ObjectDescriptionPtr At = Database.GetActionDescription(H("x")); At; At = At->GetNextOverride())
		{
			// Names each tag through the global table, which must still hold the banks' texts at
			// this point.
			Tags.push_back(GNameTable.Get()->GetName(TagOf(At)));
		}
		return Tags;
	}

	// Replays short histories of adding and removing banks and compares the whole chain of "x",
	// not just its head, so a wrong order further down shows as well.
	TEST(ObjectDatabase, OverrideRulesAcrossBanks)
	{
		struct Step
		{
			char Op; // 'a' add a bank, 'r' remove a bank
			const char* Bank;
			// Priority and Tag are ignored for a removal.
			uint32_t Priority;
			const char* Tag;
			Result Expected;
		};
		struct Case
		{
			const char* What;
			std::vector<Step> Steps;
			std::vector<std::string> Chain; // of action x after the last step
		};
		// Adding a bank whose id is loaded replaces it unless the new priority is lower. In the
		// last case a1 at 20 sits below b at 25; the reload at 30 takes a1 out and files a2 above
		// b, giving a2, b with no trace of a1.
		const Case Cases[] = {
		    {"higher priority wins, loaded first", {{'a', "lo", 10, "lo", 0}, {'a', "hi", 20, "hi", 0}}, {"hi", "lo"}},
		    {"higher priority wins, loaded last", {{'a', "hi", 20, "hi", 0}, {'a', "lo", 10, "lo", 0}}, {"hi", "lo"}},
		    {"equal priority: the one filed last",
		     {{'a', "one", 10, "one", 0}, {'a', "two", 10, "two", 0}},
		     {"two", "one"}},
		    {"unload brings the earlier one back",
		     {{'a', "lo", 10, "lo", 0}, {'a', "hi", 20, "hi", 0}, {'r', "hi", 0, "", 0}},
		     {"lo"}},
		    {"unload from the middle",
		     {{'a', "a", 30, "a", 0}, {'a', "b", 20, "b", 0}, {'a', "c", 10, "c", 0}, {'r', "b", 0, "", 0}},
		     {"a", "c"}},
		    {"unload everything", {{'a', "a", 30, "a", 0}, {'r', "a", 0, "", 0}}, {}},
		    {"unload an unknown bank", {{'a', "a", 30, "a", 0}, {'r', "b", 0, "", Results::Failed}}, {"a"}},
		    {"lower-priority reload refused",
		     {{'a', "a", 20, "first", 0}, {'a', "a", 10, "second", Results::HigherPriorityLoaded}},
		     {"first"}},
		    {"same-priority reload replaces", {{'a', "a", 20, "first", 0}, {'a', "a", 20, "second", 0}}, {"second"}},
		    {"higher-priority reload replaces", {{'a', "a", 20, "first", 0}, {'a', "a", 30, "second", 0}}, {"second"}},
		    {"reload keeps other banks in their place",
		     {{'a', "a", 20, "a1", 0}, {'a', "b", 25, "b", 0}, {'a', "a", 30, "a2", 0}},
		     {"a2", "b"}},
		};
		for (const Case& Item : Cases)
		{
			// New globals and a new database per case, so no bank or name carries over.
			test::EngineGlobalsScope Globals;
			ObjectDatabase Database;
			for (const Step& Op : Item.Steps)
			{
				bool bBuses = false;
				const Result Got = Op.Op == 'a' ? Database.AddBank(TaggedBank(Op.Bank, Op.Priority, Op.Tag), bBuses)
				                                : Database.RemoveBank(H(Op.Bank));
				EXPECT_EQ(Got, Op.Expected) << Item.What << ": " << Op.Op << " " << Op.Bank;
			}
			EXPECT_EQ(Chain(Database), Item.Chain) << Item.What;
			// Each bank built here also describes "y", so "y" must be found just as long as some
			// bank is left.
			EXPECT_EQ(Database.GetSoundObjectDescription(H("y")) != nullptr, !Item.Chain.empty()) << Item.What;
		}
	}

	TEST(ObjectDatabase, RemovingABankRemovesAllItsDescriptionsOfOneId)
	{
		test::EngineGlobalsScope Globals;
		ObjectDatabase Database;
		bool bBuses = false;
		ASSERT_EQ(Database.AddBank(TaggedBank("base", 5, "base"), bBuses), 0u);
		// One bank describing x twice, in one list and across two lists of the same store.
		ASSERT_EQ(Database.AddBank(MakeBank("dup", "10",
		                                    "\"actions\": [{\"id\": \"x\", \"tag\": \"d1\"}, {\"id\": \"x\", \"tag\": "
		                                    "\"d2\"}], \"containers\": [{\"id\": \"z\"}], \"blend_tracks\": [{\"id\": "
		                                    "\"z\"}], \"buses\": [{\"id\": \"bus\"}, {\"id\": \"bus\"}]"),
		                           bBuses),
		          0u);
		// Within one bank the later description goes in front, d2 before d1, and base follows with
		// its lower priority of 5.
		EXPECT_EQ(Chain(Database), (std::vector<std::string>{"d2", "d1", "base"}));
		ASSERT_EQ(Database.RemoveBank(H("dup")), 0u);
		EXPECT_EQ(Chain(Database), (std::vector<std::string>{"base"}));
		// "z" was filed from both "containers" and "blend_tracks", which share one store, so the
		// removal has to take out both entries.
		EXPECT_EQ(Database.GetSoundObjectDescription(H("z")), nullptr);
		EXPECT_EQ(Database.FindDescription(BusListKey, H("bus")), nullptr);
	}

	TEST(ObjectDatabase, FailedReloadKeepsTheLoadedBank)
	{
		test::EngineGlobalsScope Globals;
		ObjectDatabase Database;
		bool bBuses = false;
		ASSERT_EQ(Database.AddBank(TaggedBank("a", 10, "old"), bBuses), 0u);
		// The same id again, with a lists element that is not an object.
		const std::string Text = "[{\"bank_id\": \"a\", \"version\": 10}, [1]]";
		auto Broken = MakeEngineObject<SoundBank>();
		// The loader accepts the text although its second element is an array; the fault comes out
		// when AddBank files the lists.
		ASSERT_EQ(Broken->LoadFromMemory(Text.data(), Text.size()), 0u);
		const SoundBankPtr Loaded = Database.FindBank(H("a"));
		// The priority equals the loaded one, so a sound bank would have replaced it. The refusal
		// must come before the old bank is taken out, or "old" would be lost.
		EXPECT_EQ(Database.AddBank(Broken, bBuses), Results::BadBankText);
		EXPECT_EQ(Database.FindBank(H("a")), Loaded);
		EXPECT_EQ(Chain(Database), (std::vector<std::string>{"old"}));
		// A bank added again after its document was released, as the engine does after adding: it stays as it was.
		ASSERT_EQ(Database.AddBank(TaggedBank("b", 10, "b"), bBuses), 0u);
		Database.FindBank(H("b"))->ReleaseDocument();
		// With the document gone there is nothing left to file. Treating this as a plain reload
		// would remove the bank first and leave nothing in its place.
		EXPECT_EQ(Database.AddBank(Database.FindBank(H("b")), bBuses), Results::Failed);
		EXPECT_NE(Database.FindBank(H("b")), nullptr);
		EXPECT_EQ(Chain(Database), (std::vector<std::string>{"b", "old"}));
	}

	TEST(ObjectDatabase, LookupsByKind)
	{
		test::EngineGlobalsScope Globals;
		ObjectDatabase Database;
		bool bBuses = false;
		// One bank with an entry in each kind of list, so the lookups below can be checked against
		// a single source.
		ASSERT_EQ(
		    Database.AddBank(MakeBank("k", "1",
		                              "\"actions\": [{\"id\": \"a\"}], \"containers\": [{\"id\": \"s1\"}], "
		                              "\"sound_objects_aej_8k9\": [{\"id\": \"s2\"}], \"buses\": [{\"id\": \"b1\"}, "
		                              "{\"id\": \"b2\"}], \"dsp\": [{\"id\": \"e\"}], \"driver\": [{\"id\": \"o\"}], "
		                              "\"compressors_wm94bp\": [{\"id\": \"c\"}], \"attenuations_c23x1nb\": [{\"id\": "
		                              "\"p1\"}, {\"id\": \"p2\"}], \"game_parameters\": [{\"id\": \"v\"}], "
		                              "\"state_sets\": [{\"id\": \"w\"}], \"actor_templates\": [{\"id\": \"t\"}], "
		                              "\"sources\": [{\"id\": \"m\"}], \"modulators\": [{\"id\": \"mod\"}], "
		                              "\"notifications\": [{\"id\": \"n\", \"label\": \"Music\"}, {\"label\": "
		                              "\"anon\"}]"),
		                     bBuses),
		    0u);
		// AddBank reports here that the bank brought buses.
		EXPECT_TRUE(bBuses);
		struct Case
		{
			uint32_t Kind;
			const char* Id;
			bool bFound;
		};
		// Kinds do not map one to one onto lists. 0x91ACA40B finds ids from two lists, 0x11667CD9
		// finds the output whatever id is asked for, and "n" is found under two kinds but not
		// under 0x6000B0D3. An unknown kind gives null, not an error.
		const Case Cases[] = {
		    {0x0548F1EF, "a", true},        {0x91ACA40B, "s1", true},  {0x91ACA40B, "s2", true},
		    {0xF534128C, "s2", false},      {0xFE00EAF3, "b2", true},  {0xE488E1E7, "e", true},
		    {0x11667CD9, "anything", true}, {0x125E65FD, "c", true},   {0xEC400E57, "p2", true},
		    {0xE84F8F13, "v", true},        {0x006ECC17, "w", true},   {0x9B518DA2, "t", true},
		    {0xD25D65F2, "m", true},        {0x060FE9F6, "mod", true}, {0x67FA10EB, "n", true},
		    {0x21B939CF, "n", true},        {0x6000B0D3, "n", false},  {0x0548F1EF, "missing", false},
		    {0x12345678, "a", false},
		};
		for (const Case& Item : Cases)
		{
			EXPECT_EQ(Database.FindDescription(Item.Kind, H(Item.Id)) != nullptr, Item.bFound)
			    << std::hex << Item.Kind << " " << Item.Id;
		}
		EXPECT_EQ(Database.FindOutputDescription()->GetIdValue(), H("o"));
		EXPECT_NE(Database.FindEffectDescription(H("e")), nullptr);
		EXPECT_NE(Database.GetCompressorDescription(H("c")), nullptr);
		EXPECT_NE(Database.GetEmitterTemplateDescription(H("t")), nullptr);
		EXPECT_NE(Database.FindSoundObjectDescription(H("s2")), nullptr);
		EXPECT_NE(Database.FindVariableDescription(H("v")), nullptr);
		EXPECT_NE(Database.FindSwitchDescription(H("w")), nullptr);
		EXPECT_NE(Database.FindMediaDescription(H("m")), nullptr);
		EXPECT_NE(Database.FindModulatorDescription(H("mod")), nullptr);
		EXPECT_NE(Database.FindNotificationSetDescription(0), nullptr) << "no id member files under id 0";
		EXPECT_EQ(*Database.GetChangeCounter(), 2u) << "one count per attenuation preset filed";

		DescriptionList Buses;
		ASSERT_EQ(Database.CopyBusDescriptions(Buses), 0u);
		ASSERT_EQ(Buses.size(), 2u);
		// Order matters for buses, so they are copied to a list; b2 was filed after b1 and comes
		// first.
		EXPECT_EQ(Buses.front().first, H("b2")) << "the newest bus first";
		DescriptionMap Presets;
		ASSERT_EQ(Database.CopyAttenuationDescriptions(Presets), 0u);
		EXPECT_EQ(Presets.size(), 2u);

		// From here on the test checks what a removal leaves behind: the change counter and the
		// notification sets stay, the rest asked for is gone.
		ASSERT_EQ(Database.RemoveBank(H("k")), 0u);
		EXPECT_EQ(*Database.GetChangeCounter(), 2u) << "removing leaves the counter";
		EXPECT_EQ(Database.FindOutputDescription(), nullptr);
		EXPECT_EQ(Database.CopyBusDescriptions(Buses), Results::NoBuses);
		EXPECT_EQ(Database.CopyAttenuationDescriptions(Presets), Results::NoAttenuationPresets);
		ASSERT_NE(Database.FindNotificationSetByName(H("Music")), nullptr) << "notification sets stay";
		EXPECT_EQ(Database.FindNotificationSetByName(H("Music"))->GetIdValue(), H("n"));
		EXPECT_EQ(Database.FindNotificationSetByName(H("Nothing")), nullptr);
		// An unknown list key is refused.
		EXPECT_EQ(Database.AddDescription(0x1234, ObjectDescription::Create(1, 1)), Results::UnknownListKey);
	}

	TEST(ObjectDatabase, BankMedia)
	{
		test::EngineGlobalsScope Globals;
		ObjectDatabase Database;
		bool bBuses = false;
		std::shared_ptr<std::vector<NameId>> Ids;
		EXPECT_EQ(Database.CollectBankMedia(H("media"), Ids), Results::BankNotLoaded);
		ASSERT_EQ(Database.AddBank(MakeBank("media", "5", "\"sources\": [{\"id\": \"m1\"}, {\"id\": \"m2\"}]"), bBuses),
		          0u);
		ASSERT_EQ(Database.AddBank(MakeBank("plain", "5", "\"actions\": [{\"id\": \"a\"}]"), bBuses), 0u);
		ASSERT_EQ(Database.CollectBankMedia(H("media"), Ids), 0u);
		// The ids are expected in ascending order of their hashes, not in the order the bank lists
		// them.
		std::vector<NameId> Expected = {H("m1"), H("m2")};
		std::sort(Expected.begin(), Expected.end());
		EXPECT_EQ(*Ids, Expected);
		auto Untouched = Ids;
		EXPECT_EQ(Database.CollectBankMedia(H("plain"), Ids), Results::NoBankMedia);
		EXPECT_EQ(Ids, Untouched) << "the output is untouched on failure";
		ASSERT_EQ(Database.AddBank(MakeBank("over", "9", "\"sources\": [{\"id\": \"m1\"}, {\"id\": \"m2\"}]"), bBuses),
		          0u);
		// Both media of this bank now have a description of priority 9 in front of the bank's own
		// at 5, which leaves none to report.
		EXPECT_EQ(Database.CollectBankMedia(H("media"), Ids), Results::NoBankMedia)
		    << "media overridden by a bank of higher priority are not the bank's";
	}

	TEST(ObjectDatabase, ParameterAndSwitchValueResolution)
	{
		test::EngineGlobalsScope Globals;
		ObjectDatabase Database;
		bool bBuses = false;
		// Holds faulty entries on purpose: a parameter whose id is the number 4, a state that is
		// not an object, a "Grass" whose id is a number, and a set whose "states" is no list.
		ASSERT_EQ(
		    Database.AddBank(MakeBank("p", "5",
		                              "\"game_parameters\": [{\"id\": \"speed_var\", \"label\": \"Speed\"}, "
		                              "{\"id\": 4, \"label\": \"Broken\"}], "
		                              "\"state_sets\": [{\"id\": \"ground_sw\", \"label\": \"Ground\", \"states\": "
		                              "[5, {\"label\": \"Grass\", \"id\": 3}, {\"label\": \"Grass\", \"id\": "
		                              "\"grass_id\"}, {\"label\": \"Snow\", \"id\": \"snow_id\"}]}, "
		                              "{\"id\": \"flat_sw\", \"label\": \"Flat\", \"states\": 5}]"),
		                     bBuses),
		    0u);
		struct Case
		{
			uint32_t Kind;
			const char* Name;
			Result Expected;
			const char* Id;
		};
		// Each kind is searched for itself, so "Speed" is unknown as a switch. "Broken" has a
		// matching label, but its numeric id cannot serve as a name. A kind that is neither
		// variable nor switch gives a result of its own.
		const Case Cases[] = {
		    {ParameterKindVariable, "Speed", 0, "speed_var"},
		    {ParameterKindSwitch, "Ground", 0, "ground_sw"},
		    {ParameterKindSwitch, "Speed", Results::UnknownParameterName, ""},
		    {ParameterKindVariable, "Broken", Results::UnknownParameterName, ""},
		    {0x0548F1EF, "Speed", Results::BadParameterKind, ""},
		};
		for (const Case& Item : Cases)
		{
			NameId Id = 0;
			EXPECT_EQ(Database.ResolveParameterId(Item.Kind, H(Item.Name), Id), Item.Expected) << Item.Name;
			if (Item.Expected == 0)
			{
				EXPECT_EQ(Id, H(Item.Id)) << Item.Name;
			}
		}
		struct ValueCase
		{
			const char* Switch;
			const char* Value;
			Result Expected;
			const char* Id;
		};
		// For "Grass" the search passes over the 5 and the entry with id 3 and goes on to the
		// second "Grass", whose id is a name. An unknown switch, an unknown value and a malformed
		// list share the result Missing.
		const ValueCase ValueCases[] = {
		    {"ground_sw", "Grass", 0, "grass_id"},       {"ground_sw", "Snow", 0, "snow_id"},
		    {"ground_sw", "Sand", Results::Missing, ""}, {"flat_sw", "Grass", Results::Missing, ""},
		    {"nothing", "Grass", Results::Missing, ""},
		};
		for (const ValueCase& Item : ValueCases)
		{
			PropertyValue Value;
			EXPECT_EQ(Database.ResolveSwitchValue(H(Item.Switch), H(Item.Value), Value), Item.Expected) << Item.Value;
			if (Item.Expected == 0)
			{
				uint32_t Id = 0;
				EXPECT_TRUE(Value.IsName());
				Value.GetUInt(Id);
				EXPECT_EQ(Id, H(Item.Id));
			}
		}
	}

	// Stands in for an engine object and counts the change notices, so a test can tell a refresh
	// that changed something from one that did not.
	class Recorder : public DescribedObject
	{
	public:
		explicit Recorder(NameId Id) { Reference.DescriptionId = Id; }
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<Recorder>; }
		void OnDescriptionChanged() override { ++Changes; }
		int Changes = 0;
	};

	TEST(DescribedObject, FollowsBankChanges)
	{
		test::EngineGlobalsScope Globals;
		// RefreshDescription is given a kind and no database, so it works on the global one, which
		// has to exist before the first refresh.
		GObjectDatabase.Create();
		ObjectDatabase& Database = *GObjectDatabase.Get();
		bool bBuses = false;
		ASSERT_EQ(Database.AddBank(TaggedBank("lo", 10, "lo"), bBuses), 0u);
		auto Object = MakeEngineObject<Recorder>(H("x"));
		uint32_t Id = 0;
		// The constructor sets just the id to look for; the description itself arrives with the
		// first refresh.
		EXPECT_EQ(Object->GetDescriptionId(Id), Results::Missing) << "no description before the first refresh";
		EXPECT_EQ(Object->SetFlags(1, 1), Results::FlagsNotSupported);

		Object->RefreshDescription(0x0548F1EF);
		EXPECT_EQ(Object->Changes, 1);
		ASSERT_EQ(Object->GetDescriptionId(Id), 0u);
		EXPECT_EQ(Id, H("x"));
		Object->RefreshDescription(0x0548F1EF);
		EXPECT_EQ(Object->Changes, 1) << "the same description and version change nothing";

		ASSERT_EQ(Database.AddBank(TaggedBank("hi", 20, "hi"), bBuses), 0u);
		Object->RefreshDescription(0x0548F1EF);
		EXPECT_EQ(Object->Changes, 2);
		// The bank of priority 20 now heads the chain of "x", so the same id leads to another
		// description.
		EXPECT_EQ(TagOf(Object->GetDescriptionRef().Description), H("hi"));

		ASSERT_EQ(Database.RemoveBank(H("hi")), 0u);
		ASSERT_EQ(Database.RemoveBank(H("lo")), 0u);
		// Both flags start as true, so the checks below prove that the call writes them.
		bool bFound = true;
		bool bChanged = true;
		// A copy, so the static call leaves the object's own reference as it was.
		DescriptionRef Reference = Object->GetDescriptionRef();
		DescribedObject::RefreshDescriptionRef(0x0548F1EF, Reference, bFound, bChanged);
		EXPECT_FALSE(bFound);
		EXPECT_FALSE(bChanged);
		Object->RefreshDescription(0x0548F1EF);
		EXPECT_EQ(Object->Changes, 2) << "not found keeps the old description";
		// The object still holds the description after its bank has been removed, so its content
		// stays readable.
		EXPECT_EQ(TagOf(Object->GetDescriptionRef().Description), H("hi"));

		// A description whose id member is a Float has no description id.
		ASSERT_EQ(Database.AddBank(MakeBank("f", "1", "\"actions\": [{\"id\": 3}]"), bBuses), 0u);
		// A numeric id files the description under 0, which is why an object asking for id 0 finds
		// it and gets its notice.
		auto Numbered = MakeEngineObject<Recorder>(0);
		Numbered->RefreshDescription(0x0548F1EF);
		EXPECT_EQ(Numbered->Changes, 1);
		EXPECT_EQ(Numbered->GetDescriptionId(Id), Results::Missing);
		// The objects go before the database, and the database before the globals scope that ends
		// with the test.
		Object.reset();
		Numbered.reset();
		GObjectDatabase.Destroy();
	}
} // namespace
