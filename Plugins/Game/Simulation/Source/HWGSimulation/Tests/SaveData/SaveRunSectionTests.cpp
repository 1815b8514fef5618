// The run object's own keys: each case edits one member of a written run and says what the read makes of it.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"
#include "SaveData/SaveRunSection.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveDataTestSupport.h"
#include "Simulation/GameState.h"
#include "Simulation/SimParty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace
{
	using FEdit = std::function<void(FSaveJsonValue& Run, FSaveJsonAllocator& Allocator)>;

	/** A Location run of a scenario whose script has variables, with one living member and a six-cell wagon. */
	struct FRunFixture
	{
		// Shared sample database, held by reference. The row numbers chosen below are valid for
		// this database and no other.
		const GameDB& Db = SampleSaveGameDB();
		FGeneratedSave Save;
		// The key the run is stored under inside "VovovIza". ReadEdited uses it both to find the
		// run to edit and to ask the reader for it.
		std::string Slot;
		std::string Text;

		// Starts from a generated save and pins down each member the cases depend on, so that an
		// edit is the one difference between a run that reads whole and the run under test. Slot
		// and Text are derived last, from the finished run.
		FRunFixture()
		{
			RegisterGeneratedEpitaphTables();
			Save = GenerateSave(Db, 7, 1, true);
			FSimRunState& Run = *Save.Run;
			Run.GameState = uint32(EGameState::Location);
			Run.WeeklyChallengeStartTime = 0;
			Run.ContractConfig = FActiveContractConfig();
			Run.Scenario = ScenarioWithVariables(2);
			// One value for each of the two variables that ScenarioWithVariables(2) asked for.
			// They differ so that the cases with reordered names can tell which value went where.
			Run.Variables = {10, 20};
			SetRunWagon(Db, Run, SixCellWagon());
			Run.Characters.resize(1);
			// The run and the visuals keep separate lists of party members that match by index, so
			// both are cut to the same length.
			Save.Visuals.Characters.resize(1);
			Run.Characters[0] = MakePartyMember(Db, 0, {});
			// The read ends by giving members who are alive and present the run's route as their
			// last one. Setting it here lets the whole Characters list compare equal after a round
			// trip.
			Run.Characters[0].LastRoute = Run.RoutePath;
			// The key depends on the scenario, the contract and the weekly start, so it can be
			// formed only after those are set. With an empty contract and a weekly start of 0 it
			// is neither a contract slot nor the weekly one.
			Slot = FormRunSlotKey(Db, Run);
			Text = WriteSave(Db, Save);
		}

		// Returns the first ordinary scenario whose script declares exactly Count variables. The
		// null row and the weekly challenge's scenario are passed over.
		uint32 ScenarioWithVariables(size_t Count) const
		{
			const FEventDatabase& Events = SaveTestEvents(Db);
			for (uint32 Row = 0; Row < Db.Scenarios.size(); ++Row)
			{
				const uint64 Script = Events.FindEventIndex(uint32(Db.Scenarios[Row].Event));
				// The order of the tests matters: Script is used as an index only after the null
				// scenario has been ruled out by the short circuit.
				if (Row != uint32(Db.GlobalNulls.Scenario) && Row != uint32(Db.GlobalWeeklyChallenges.WeeklyChallengeScenario) &&
				    Events.Events[size_t(Script)].Locals.size() == Count)
				{
					return Row;
				}
			}
			// ADD_FAILURE marks the test as failed but does not stop it, so a row still has to be
			// returned.
			ADD_FAILURE() << "no scenario whose script has " << Count << " variables";
			return 0;
		}
		uint32 SixCellWagon() const
		{
			for (uint32 Row = 0; Row < Db.Wagons.size(); ++Row)
			{
				// Any shape with six cells will do, 2 by 3 as well as 1 by 6, because the damage
				// cases below list cells by their position in one flat list.
				if (Db.Wagons[Row].Width * Db.Wagons[Row].Height == 6)
				{
					return Row;
				}
			}
			ADD_FAILURE() << "no wagon of six cells";
			return 0;
		}

		// Parses the stored text anew on each call, so an edit never carries over into the next
		// case, then writes the edited document out and reads that text as a save. The integer and
		// float cases rely on this trip through text keeping 1.0 apart from 1.
		FSaveReadBack ReadEdited(const FEdit& Edit) const
		{
			FSaveJsonDocument Document;
			EXPECT_TRUE(ParseSaveJson(Text, Document));
			// RapidJSON's operator[] needs the member to exist, so this line relies on Slot being
			// exactly the key the writer used.
			FSaveJsonValue& Run = Document["VovovIza"][Slot.c_str()];
			Edit(Run, Document.GetAllocator());
			std::string Edited;
			EXPECT_TRUE(JsonValueToString(Document, Edited));
			return ReadSave(Db, Edited, Slot, 0);
		}
	};

	// Built on the first call and then shared by the tests in this file. Treat it as read-only: a
	// test that needs a different run generates its own save, as the writer and version tests do.
	FRunFixture& Fixture()
	{
		static FRunFixture Instance;
		return Instance;
	}

	// For members the written run is known to hold; RapidJSON asserts on a name that is not there.
	FSaveJsonValue& Member(FSaveJsonValue& Object, const char* Name) { return Object[Name]; }
	// Replaces or adds. AddMember does not look for an existing name, so without the check an edit
	// could leave two members of the same name. Both branches move Value into the object, as
	// RapidJSON assignment does, and a new name is copied into the allocator.
	void Set(FSaveJsonValue& Object, const char* Name, FSaveJsonValue Value, FSaveJsonAllocator& Allocator)
	{
		if (Object.HasMember(Name))
		{
			Object[Name] = Value;
		}
		else
		{
			Object.AddMember(FSaveJsonValue(Name, Allocator), Value, Allocator);
		}
	}
	FSaveJsonValue Json(const char* Text, FSaveJsonAllocator& Allocator)
	{
		FSaveJsonDocument Document;
		Document.Parse(Text);
		EXPECT_FALSE(Document.HasParseError()) << Text;
		// A deep copy into the target's allocator. The local document owns the memory it parsed
		// into and frees it on return.
		return FSaveJsonValue(Document, Allocator);
	}
	// The edit captures Name and Value as bare pointers, so the text behind them must live until
	// the case has run. String literals do; text built at run time needs an owner that lasts that
	// long.
	FEdit SetMember(const char* Name, const char* Value)
	{
		return [=](FSaveJsonValue& Run, FSaveJsonAllocator& A) { Set(Run, Name, Json(Value, A), A); };
	}
	FEdit RemoveMember(const char* Name)
	{
		return [=](FSaveJsonValue& Run, FSaveJsonAllocator&) { Run.RemoveMember(Name); };
	}
	// Edits a member of the nested "Scenario" object; a null Value removes the member instead of
	// setting it.
	FEdit InScenario(const char* Name, const char* Value)
	{
		return [=](FSaveJsonValue& Run, FSaveJsonAllocator& A)
		{
			if (Value == nullptr)
			{
				Member(Run, "Scenario").RemoveMember(Name);
			}
			else
			{
				Set(Member(Run, "Scenario"), Name, Json(Value, A), A);
			}
		};
	}
	FEdit InRunStats(const char* Name, const char* Value)
	{
		return [=](FSaveJsonValue& Run, FSaveJsonAllocator& A) { Set(Member(Run, "RunStats"), Name, Json(Value, A), A); };
	}
	// Edits the first element of "Characters", the one party member the fixture has. As in
	// InScenario, a null Value removes the member.
	FEdit InMember(const char* Name, const char* Value)
	{
		return [=](FSaveJsonValue& Run, FSaveJsonAllocator& A)
		{
			FSaveJsonValue& First = Member(Run, "Characters")[0];
			if (Value == nullptr)
			{
				First.RemoveMember(Name);
			}
			else
			{
				Set(First, Name, Json(Value, A), A);
			}
		};
	}
	// Applies A, then B to the result, so one case can combine two edits, such as a damaged member
	// and a good one that should no longer be reached.
	FEdit Both(FEdit A, FEdit B)
	{
		return [=](FSaveJsonValue& Run, FSaveJsonAllocator& Allocator)
		{
			A(Run, Allocator);
			B(Run, Allocator);
		};
	}

	using FProbe = std::function<void(const FSaveReadBack&)>;
	struct FCase
	{
		const char* What;
		FEdit Edit;
		ELoadResult Expected;
		// Runs only for cases that expect the run to be kept; a case that expects Dropped has no
		// use for one.
		FProbe Probe = nullptr;
	};

	// Reads the fixture's save once per case with that case's edit, compares the result, and then
	// either checks that the run was given up or hands it to the probe.
	void RunCases(const std::vector<FCase>& Cases)
	{
		for (const FCase& Case : Cases)
		{
			const FSaveReadBack Back = Fixture().ReadEdited(Case.Edit);
			EXPECT_EQ(Back.Result, Case.Expected) << Case.What;
			// Relies on the order of ELoadResult: from Error_Version on the run is refused. A
			// refused read still returns a run object, and its Init state shows that nothing half
			// read was left in it.
			if (Case.Expected >= ELoadResult::Error_Version)
			{
				EXPECT_EQ(Back.Run->GameState, uint32(EGameState::Init)) << Case.What;
			}
			else if (Case.Probe)
			{
				// Probes do not know which case they belong to, so the trace puts the case's name
				// on their failures. An ASSERT inside a probe ends that probe and not the loop.
				SCOPED_TRACE(Case.What);
				Case.Probe(Back);
			}
		}
	}

	constexpr ELoadResult OK = ELoadResult::OK;
	constexpr ELoadResult Minor = ELoadResult::OK_Recover_Minor;
	// Short names for the tables: OK is read without complaint, Minor is a run kept with something
	// repaired or left out, Dropped is a run refused.
	constexpr ELoadResult Dropped = ELoadResult::Error_Version;
}

TEST(SaveRunSection, TheFixtureRunReadsBackWhole)
{
	const FRunFixture& F = Fixture();
	const FSaveReadBack Back = ReadSave(F.Db, F.Text, F.Slot, SaveReadKeepOtherRuns);
	// Must hold before the run's members are compared, so it ends the test instead of only
	// recording a failure.
	ASSERT_EQ(Back.Result, ELoadResult::OK);
	EXPECT_EQ(Back.Run->Variables, F.Save.Run->Variables);
	EXPECT_EQ(Back.Run->Characters, F.Save.Run->Characters);
	EXPECT_EQ(Back.Run->WagonDamage, F.Save.Run->WagonDamage);
	// Writer order of the run object's own keys, the world groups' keys in between.
	const std::vector<ESaveKey> Keys = RunSectionKeys();
	size_t Last = 0;
	for (const ESaveKey Key : Keys)
	{
		// The search starts at the previous key's position, so a key written too early is not
		// found and fails below. The quotes and the colon keep a string value of the same spelling
		// from matching.
		const size_t At = F.Text.find("\"" + std::string(SaveKeyView(Key)) + "\":", Last);
		if (Key == ESaveKey::WeeklyChallengeStartTime || Key == ESaveKey::WeeklyChallengeScenario ||
		    Key == ESaveKey::AchievementProgress || Key == ESaveKey::AchievementsCompletedThisRun ||
		    Key == ESaveKey::OnlineGravestone || Key == ESaveKey::Analytics || Key == ESaveKey::TimesTalkedToNPC)
		{
			// Skipped before Last moves, so an optional key, found or not, does not shift the
			// starting point for the next one.
			continue; // written only when not empty
		}
		ASSERT_NE(At, std::string::npos) << SaveKeyView(Key);
		Last = At;
	}
}

TEST(SaveRunSection, HeaderAndScenarioRules)
{
	// The fixture writes 10 for Stage and 20 for Distance, and values are matched to variables
	// through VariableNames. Naming them Distance, Stage makes Distance 10 and Stage 20, which in
	// the script's order is {20, 10}. Naming them Stage, Gone keeps 10 for Stage, loses the 20,
	// and leaves Distance at 0.
	RunCases({
	    {"VersionMin 12 is for a newer reader", SetMember("VersionMin", "12"), Dropped},
	    {"VersionMin missing", RemoveMember("VersionMin"), Dropped},
	    {"VersionMin 11 without VersionSave, no MinSaveVersion", Both(SetMember("VersionMin", "11"), RemoveMember("VersionSave")), OK},
	    {"VersionSave as text", SetMember("VersionSave", "\"11\""), Dropped},
	    {"Random of 9 words", SetMember("Random", "[1,2,3,4,5,6,7,8,9]"), Dropped},
	    {"Random of 11 words", SetMember("Random", "[1,2,3,4,5,6,7,8,9,10,11]"), Dropped},
	    {"Random with a negative word", SetMember("Random", "[1,2,3,4,5,6,7,8,9,-1]"), Dropped},
	    {"Random restores the sequence", SetMember("Random", "[1,2,3,4,5,6,7,8,9,3]"), OK,
	     [](const FSaveReadBack& B)
	     {
		     // The ten words are eight of Q, then Carry, then Index: from 1 to 9 and a final 3,
		     // Q[7] is 8, Carry is 9 and Index is 3. That is why lists of nine or eleven words are
		     // refused.
		     EXPECT_EQ(B.Run->Random.Q[7], 8u);
		     EXPECT_EQ(B.Run->Random.Carry, 9u);
		     EXPECT_EQ(B.Run->Random.Index, 3u);
	     }},
	    {"GameState Shop", SetMember("GameState", "\"Shop\""), Dropped},
	    {"StartTime of three numbers", SetMember("StartTime", "[1850, 3, 4]"), Dropped},
	    {"RunSeed negative", SetMember("RunSeed", "-5"), Dropped},
	    {"Status unknown", InScenario("Status", "\"Paused\""), Dropped},
	    {"Variables without VariableNames", InScenario("VariableNames", nullptr), Dropped},
	    {"VariableNames without Variables", InScenario("Variables", nullptr), Dropped},
	    // A run saved before its script first ran (the autosave at the shop's checkout) holds no values yet.
	    {"both lists missing for a script with variables", Both(InScenario("Variables", nullptr), InScenario("VariableNames", nullptr)), OK,
	     [](const FSaveReadBack& B) { EXPECT_TRUE(B.Run->Variables.empty()); }},
	    {"names in another order are matched by name", InScenario("VariableNames", "[\"Distance\", \"Stage\"]"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->Variables, (std::vector<int32>{20, 10})); }},
	    {"a name gone from the script loses its value; the new one reads 0", InScenario("VariableNames", "[\"Stage\", \"Gone\"]"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->Variables, (std::vector<int32>{10, 0})); }},
	    {"a name that is not text before a match", InScenario("VariableNames", "[1, \"Stage\"]"), Dropped},
	    {"CharactersUserLimit of another kind leaves it", InScenario("CharactersUserLimit", "-1"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->CharactersUserLimit, 0u); }},
	    {"ScenarioScore as text sets 0", InScenario("ScenarioScore", "\"9\""), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Visuals.ScenarioScore, 0); }},
	});
}

TEST(SaveRunSection, StatisticsContractAndAchievements)
{
	const GameDB& Db = Fixture().Db;
	const std::string Event = Db.GeneratedEventScripts[1].Name;
	const std::string Modifier = EContractModifierTypeToString(1);
	// Static because the edit holds only a pointer to the text. It is assigned in a separate
	// statement, so the text is built again if the test is repeated in one process.
	static std::string RecentThenUnknown;
	RecentThenUnknown = "[\"" + Event + "\", \"NoSuchEvent\"]";
	static std::string Modifiers;
	// Two modifiers of the same type, the first without NumericParams, which shows that the
	// parameters are optional while the type is not.
	Modifiers = "[{\"Type\": \"" + Modifier + "\"}, {\"Type\": \"" + Modifier + "\", \"NumericParams\": [1, -2]}]";
	RunCases({
	    {"RecentEvents with an unknown name", Both(InRunStats("RecentEvents", RecentThenUnknown.c_str()), InRunStats("HuntingTimesRun", "4")), Minor,
	     [](const FSaveReadBack& B)
	     {
		     // One unknown name empties the whole list, although the name before it is a real
		     // event.
		     EXPECT_TRUE(B.Visuals.CurrentRunStats.RecentEvents.empty());
		     EXPECT_EQ(B.Visuals.CurrentRunStats.HuntingStats.TimesRun, 0); // not read after it
	     }},
	    {"HuntingTimesRun 2.0 skips the later counts", Both(InRunStats("HuntingTimesRun", "2.0"), InRunStats("CollectableAnimalsCollected", "3")), Minor,
	     [](const FSaveReadBack& B)
	     {
		     // 2.0 is a float in JSON and the count wants an integer. Reading the statistics stops
		     // there, so the 3 set for the collected animals is not reached and stays 0.
		     EXPECT_EQ(B.Visuals.CurrentRunStats.HuntingStats.TimesRun, 0);
		     EXPECT_EQ(B.Visuals.CurrentRunStats.CollectableAnimalStats.Collected, 0);
	     }},
	    {"RunStats that is no object", SetMember("RunStats", "[]"), Minor},
	    {"ContractConfig as an array sets only the modifiers", SetMember("ContractConfig", Modifiers.c_str()), OK,
	     [](const FSaveReadBack& B)
	     {
		     // In the array form each element is a modifier. The other members of the contract
		     // have no place in it and keep their empty values.
		     ASSERT_EQ(B.Run->ContractConfig.Modifiers.size(), 2u);
		     EXPECT_EQ(B.Run->ContractConfig.Modifiers[1].NumericParams, (std::vector<int32>{1, -2}));
		     EXPECT_EQ(B.Run->ContractConfig.End, 0u);
		     EXPECT_TRUE(B.Run->ContractConfig.BountyConditions.empty());
	     }},
	    {"ContractConfig Start -1", SetMember("ContractConfig", "{\"Start\": -1}"), Dropped},
	    {"ContractConfig Start 3.0", SetMember("ContractConfig", "{\"Start\": 3.0}"), Dropped},
	    {"ContractConfig {} is the empty record", SetMember("ContractConfig", "{}"), OK},
	    {"a modifier without a type", SetMember("ContractConfig", "[{\"NumericParams\": [1]}]"), Dropped},
	    {"AchievementProgress naming no achievement", SetMember("AchievementProgress", "{\"NoSuchAchievement\": 1}"), Dropped},
	    {"AchievementProgress null", SetMember("AchievementProgress", "null"), Dropped},
	    {"AchievementsCompletedThisRun skips what does not name a row", SetMember("AchievementsCompletedThisRun", "[\"Nope\", 4]"), OK,
	     [](const FSaveReadBack& B) { EXPECT_TRUE(B.Run->AchievementsCompletedThisRun.empty()); }},
	    {"Analytics null", SetMember("Analytics", "null"), Dropped},
	    {"Analytics absent keeps the null routes and wagon", RemoveMember("Analytics"), OK,
	     [&Db](const FSaveReadBack& B)
	     {
		     // With the whole object absent both members hold the null rows of the database, which
		     // need not be row 0.
		     EXPECT_EQ(B.Run->RouteDecisionPartingOfRoads, uint32(Db.GlobalNulls.Route));
		     EXPECT_EQ(B.Run->StartWagon, uint32(Db.GlobalNulls.Wagon));
	     }},
	    {"Analytics with a route of no row", SetMember("Analytics", "{\"RouteDecisionTwinIslandLookout\": \"Nowhere\", \"TradeCount\": 3}"), OK,
	     [&Db](const FSaveReadBack& B)
	     {
		     // An unknown route gives the null route and reading goes on, so the TradeCount behind
		     // it still arrives. This differs from RunStats, where a bad member stops the rest.
		     EXPECT_EQ(B.Run->RouteDecisionTwinIslandLookout, uint32(Db.GlobalNulls.Route));
		     EXPECT_EQ(B.Run->TradeCount, 3u);
	     }},
	    {"a counter of another kind reads 0", SetMember("HuntingShotsHit", "-3"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->HuntingShotsHit, 0u); }},
	    {"TimesTalkedToNPC with a fraction keeps the rest", SetMember("TimesTalkedToNPC", "{\"x\": 2, \"y\": 1.5}"), Minor, [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->TimesTalkedToNPC, (TMap<std::string, int32>{{"x", 2}})); }},
	    {"TimesTalkedToNPC that is no object", SetMember("TimesTalkedToNPC", "[2]"), Minor,
	     [](const FSaveReadBack& B) { EXPECT_TRUE(B.Run->TimesTalkedToNPC.empty()); }},
	});
}

TEST(SaveRunSection, WagonRules)
{
	const GameDB& Db = Fixture().Db;
	const float Ratio = Db.GlobalLegacyConversions.GreaseWearEventsToDaysRemainingRatio;
	// The days the fixture already has. The grease case needs them because the converted amount is
	// added to them and does not replace them.
	const uint32 GreaseDays = Fixture().Save.Run->WagonGreaseDays;
	// WagonDamage is read for the wagon's six cells only. In [0, 5, 2, 3, 9, 1, "x"] the 5 and the
	// 9 become 0 and the seventh entry is not looked at, so its being text does no harm. A
	// negative number inside the wagon refuses the run.
	RunCases({
	    {"WagonWear 1 (an integer) leaves the wear", SetMember("WagonWear", "1"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->WagonWear, 0.0f); }},
	    {"WagonWear 1.0 sets it", SetMember("WagonWear", "1.0"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->WagonWear, 1.0f); }},
	    {"WagonDamage outside 1-3 reads 0; cells past the wagon are ignored", SetMember("WagonDamage", "[0, 5, 2, 3, 9, 1, \"x\"]"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->WagonDamage, (std::vector<uint32>{0, 0, 2, 3, 0, 1})); }},
	    {"WagonDamage shorter than the wagon", SetMember("WagonDamage", "[3]"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->WagonDamage, (std::vector<uint32>{3, 0, 0, 0, 0, 0})); }},
	    {"WagonDamage with a negative cell", SetMember("WagonDamage", "[1, -1]"), Dropped},
	    {"Wagon naming no row", SetMember("Wagon", "\"NoSuchWagon\""), Dropped},
	    {"OxenCount missing", RemoveMember("OxenCount"), Dropped},
	    {"WagonGrease from an older save adds days", SetMember("WagonGrease", "3"), OK,
	     [=](const FSaveReadBack& B)
	     {
		     // The old count is multiplied by the ratio and rounded, but gives at least one day.
		     // With a ratio of 0.1, for example, 3 would come to 0.3, round to 0 and still add 1.
		     EXPECT_EQ(B.Run->WagonGreaseDays, GreaseDays + std::max(1u, uint32(std::round(3.0 * double(Ratio)))));
	     }},
	});
}

TEST(SaveRunSection, PartyMemberRules)
{
	const GameDB& Db = Fixture().Db;
	// Made with the same arguments as the fixture's member, so it holds the values a stat keeps
	// when the save does not set it.
	const FPartyMember Built = MakePartyMember(Db, 0, {});
	const std::string Effect = Db.StatusEffects[1 % Db.StatusEffects.size()].Name;
	static std::string OnlyRemaining;
	OnlyRemaining = "{\"" + Effect + "\": {\"DaysRemaining\": 3.0}}";
	// Row 1, or row 0 if the table has a single row. It must be the same row that Effect was named
	// from.
	const uint32 EffectRow = 1 % uint32(Db.StatusEffects.size());
	// The IllnessHistory texts are temporaries whose pointers the edits keep. They live until the
	// end of this whole statement, and RunCases has finished with them by then. Storing the cases
	// first and running them later would leave those pointers dangling.
	RunCases({
	    {"Characters [] gives an empty party", SetMember("Characters", "[]"), OK,
	     [](const FSaveReadBack& B)
	     {
		     // The run's list and the visuals' list have to be emptied together because they match
		     // by index.
		     EXPECT_TRUE(B.Run->Characters.empty());
		     EXPECT_TRUE(B.Visuals.Characters.empty());
	     }},
	    {"Characters missing", RemoveMember("Characters"), Dropped},
	    {"an element that is no object", SetMember("Characters", "[1]"), Dropped},
	    {"a trait of no name", InMember("Traits", "[\"Unheard\"]"), Dropped},
	    {"Traits missing", InMember("Traits", nullptr), Dropped},
	    {"a class of no row", InMember("Class", "\"Nobody\""), Dropped},
	    {"Name missing", InMember("Name", nullptr), Dropped},
	    {"Stats missing", InMember("Stats", nullptr), Dropped},
	    {"Health of floats sets value, minimum and maximum", InMember("Stats", "{\"Health\": [5.0, 0.0, 6.0]}"), OK,
	     [&Built](const FSaveReadBack& B)
	     {
		     // The three numbers are value, minimum and maximum. What the save does not carry
		     // here, whether the stat is revealed and its chance to improve, stays as the member
		     // was built.
		     const FPartyMember& M = B.Run->Characters[0];
		     EXPECT_EQ(M.Stats[SimStatHealth], 5.0f);
		     EXPECT_EQ(M.StatMin[SimStatHealth], 0.0f);
		     EXPECT_EQ(M.StatMax[SimStatHealth], 6.0f);
		     EXPECT_EQ(M.StatRevealed[SimStatHealth], Built.StatRevealed[SimStatHealth]);
		     EXPECT_EQ(M.StatImproveChance[SimStatHealth], Built.StatImproveChance[SimStatHealth]);
	     }},
	    {"Health of integers keeps the built values", InMember("Stats", "{\"Health\": [5, 0, 6]}"), OK,
	     [&Built](const FSaveReadBack& B)
	     {
		     // Integers are not accepted as floats, and this is not reported: all three numbers of
		     // the entry are passed over and the built ones stay.
		     const FPartyMember& M = B.Run->Characters[0];
		     EXPECT_EQ(M.Stats[SimStatHealth], Built.Stats[SimStatHealth]);
		     EXPECT_EQ(M.StatMin[SimStatHealth], Built.StatMin[SimStatHealth]);
		     EXPECT_EQ(M.StatMax[SimStatHealth], Built.StatMax[SimStatHealth]);
	     }},
	    {"CanBeGunshy missing", InMember("CanBeGunshy", nullptr), Minor,
	     [](const FSaveReadBack& B) { EXPECT_TRUE(B.Run->Characters[0].CanBeGunshy); }},
	    {"TravelHygieneDays as an integer", InMember("TravelHygieneDays", "2"), Minor},
	    {"AbandonState Away", InMember("AbandonState", "\"Away\""), OK,
	     [](const FSaveReadBack& B)
	     {
		     // The expected state is looked up by name so that the test does not depend on the
		     // number behind it.
		     int32 Away = 0;
		     ASSERT_TRUE(EAbandonReasonsFromString("Away", Away));
		     EXPECT_EQ(B.Run->Characters[0].AbandonState, Away);
	     }},
	    {"AbandonState as a number is ignored", InMember("AbandonState", "2"), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Run->Characters[0].AbandonState, 0); }},
	    {"AbandonState of no name", InMember("AbandonState", "\"Elsewhere\""), Minor},
	    {"a status effect of no row", InMember("StatusEffects", "{\"NoSuchEffect\": {\"DaysRemaining\": 1.0}}"), Minor},
	    {"a status effect with only DaysRemaining", InMember("StatusEffects", OnlyRemaining.c_str()), OK,
	     [EffectRow](const FSaveReadBack& B)
	     {
		     const FStatusEffectSlot& Slot = B.Run->Characters[0].StatusEffects[EffectRow];
		     // The first number of the slot is DaysRemaining; the members that the save leaves out
		     // read as 0.
		     EXPECT_EQ(Slot, (FStatusEffectSlot{3.0f, 0.0f, 0.0f, 0.0f}));
	     }},
	    {"GravestonePhrase missing empties all three", Both(InMember("GravestoneHeading", "\"H\""), InMember("GravestonePhrase", nullptr)), OK,
	     [](const FSaveReadBack& B)
	     {
		     // The heading was set to "H" by the first edit and is still emptied, because the
		     // three gravestone texts are taken together or not at all.
		     EXPECT_TRUE(B.Visuals.Characters[0].GravestoneHeading.IsEmpty());
		     EXPECT_TRUE(B.Visuals.Characters[0].GravestoneAmendment.IsEmpty());
	     }},
	    {"DeathStatChange of no row is row 0", InMember("DeathStatChange", "\"NoSuchChange\""), OK,
	     [](const FSaveReadBack& B) { EXPECT_EQ(B.Visuals.Characters[0].DeathStatChange.GetIndex(), 0); }},
	    {"SafeName missing", InMember("SafeName", nullptr), Minor},
	    {"IllnessHistory of -1 is left out", InMember("IllnessHistory", ("{\"" + Effect + "\": -1}").c_str()), Minor,
	     [](const FSaveReadBack& B) { EXPECT_TRUE(B.Run->Characters[0].IllnessHistory.empty()); }},
	    {"IllnessHistory keeps what reads", InMember("IllnessHistory", ("{\"" + Effect + "\": 3, \"Nope\": 1}").c_str()), Minor, [EffectRow](const FSaveReadBack& B)
	     { EXPECT_EQ(B.Run->Characters[0].IllnessHistory, (TMap<uint32, int32>{{EffectRow, 3}})); }},
	});
}

TEST(SaveRunSection, PartyMemberWriterLeavesOutWhatItMayOmit)
{
	const GameDB& Db = Fixture().Db;
	// A save of its own, since the shared fixture must stay unchanged.
	FGeneratedSave Save = GenerateSave(Db, 7, 1, true);
	FSimRunState& Run = *Save.Run;
	Run.WeeklyChallengeStartTime = 0;
	Run.Characters = {MakePartyMember(Db, 0, {})};
	Save.Visuals.Characters.resize(1);
	Save.Visuals.Characters[0] = FCharacterVisual();
	// The null row is the value the writer leaves out. A default-made ID need not be that row, so
	// it is set explicitly.
	Save.Visuals.Characters[0].DeathStatChange = FStatChangeType_ID(Db.GlobalNulls.StatChangeType);
	const uint32 Effect = 1 % uint32(Db.StatusEffects.size());
	// With 0 in the first place the 4 in the second is not written either, so the record is
	// expected to hold DaysImmune 2.0 and nothing else.
	Run.Characters[0].StatusEffects[Effect] = {0.0f, 4.0f, 2.0f, 0.0f};
	const std::string Text = WriteSave(Db, Save);
	const std::string EffectName = Db.StatusEffects[Effect].Name;
	// The searched text includes the writer's layout, ten spaces before the member and eight
	// before the closing brace. A change of indentation or nesting depth fails here even if the
	// values are right.
	EXPECT_NE(Text.find("\"" + EffectName + "\": {\n          \"DaysImmune\": 2.0\n        }"), std::string::npos) << Text;
	// A living member that is present carries no last route, and neither the null stat change nor an epitaph row.
	const size_t Party = Text.find("\"Characters\"");
	for (const char* Absent : {"\"LastRoute\"", "\"DeathStatChange\"", "\"GravestonePredefinedID\"", "\"AbandonState\""})
	{
		EXPECT_EQ(Text.find(Absent, Party), std::string::npos) << Absent;
	}
	// An empty list is still written, because a member without Traits is refused on reading. It
	// also guards the loop above: if "Characters" were not found, each of those searches would
	// miss and pass, and this one would fail.
	EXPECT_NE(Text.find("\"Traits\": []", Party), std::string::npos);
}

TEST(SaveRunSection, WeeklyStartOutsideTheDateTimeRangeIsRefused)
{
	FDateTime Out;
	// The offsets count from the start of 2020. Going back 2020 years of 366 days ends before year
	// 1 and is refused; 7900 years of 365 days reach about the year 9914, still inside FDateTime's
	// last year of 9999.
	const struct
	{
		int64 Seconds;
		bool bInRange;
	} Cases[] = {
	    {0, true},
	    {86400, true},
	    {int64(1) << 40, false}, // once multiplied into ticks it would pass int64
	    {INT64_MAX, false},
	    {INT64_MIN, false},
	    {-int64(2020) * 366 * 86400, false},
	    {int64(7900) * 365 * 86400, true},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(WeeklyChallengeStartDateTime(Case.Seconds, Out), Case.bInRange) << Case.Seconds;
	}
	// 86401 seconds are one day and one second, which checks the starting point of the count as
	// well as its unit.
	ASSERT_TRUE(WeeklyChallengeStartDateTime(86400 + 1, Out));
	EXPECT_EQ(Out, FDateTime(2020, 1, 2, 0, 0, 1));
}

TEST(SaveRunSection, VersionSaveBelowTheScenariosMinimumIsRefused)
{
	FGameDBTestDocument Document;
	// The minimum has to be in the document before it is loaded, so this test needs a database of
	// its own.
	Document.SetColumn("Scenarios", "WillowRun", "MinSaveVersion", "11");
	GameDB Db;
	FGameDBLoadDiagnostics Why;
	ASSERT_TRUE(Document.Load(Db, &Why)) << Why.Describe();
	// Done here as well because this test can be run alone, without the shared fixture having been
	// built.
	RegisterGeneratedEpitaphTables();
	FGeneratedSave Save = GenerateSave(Db, 9, 1, true);
	FSimRunState& Run = *Save.Run;
	uint32 WillowRun = 0;
	ASSERT_TRUE(FindScenariosRowIndex(Db, "WillowRun", WillowRun));
	Run.Scenario = WillowRun;
	// Without a contract and without a weekly start the run's slot key is the bare scenario name,
	// which the reads below ask for.
	Run.ContractConfig = FActiveContractConfig();
	Run.WeeklyChallengeStartTime = 0;
	Run.Variables = {1, 2};
	const std::string Text = WriteSave(Db, Save);
	// The unedited save must read first; otherwise the refusals below could have a cause other
	// than VersionSave.
	EXPECT_EQ(ReadSave(Db, Text, "WillowRun", 0).Result, ELoadResult::OK);
	// The casts give both elements one type, which the braced list needs: a string literal and
	// nullptr alone would not agree. A null stands for removing the member, and for a scenario
	// with a minimum that counts as too old.
	for (const char* VersionSave : {static_cast<const char*>("10"), static_cast<const char*>(nullptr)})
	{
		FSaveJsonDocument Edited;
		// Parsed again in each round so that the change to one copy does not reach the next.
		ASSERT_TRUE(ParseSaveJson(Text, Edited));
		FSaveJsonValue& Object = Edited["VovovIza"]["WillowRun"];
		if (VersionSave == nullptr)
		{
			Object.RemoveMember("VersionSave");
		}
		else
		{
			Object["VersionSave"].SetInt(std::atoi(VersionSave));
		}
		std::string Out;
		ASSERT_TRUE(JsonValueToString(Edited, Out));
		const FSaveReadBack Back = ReadSave(Db, Out, "WillowRun", 0);
		EXPECT_EQ(Back.Result, ELoadResult::Error_Version) << (VersionSave ? VersionSave : "missing");
		EXPECT_EQ(Back.Profile.XP, Save.Profile.XP); // the profile stays
	}
}
