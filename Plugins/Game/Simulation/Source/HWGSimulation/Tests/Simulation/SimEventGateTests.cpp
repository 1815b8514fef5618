// The gate in front of every event start, the category filter and the tag groups, over the small test journey with
// a quest, tag groups and a weather category added.

#include "Simulation/SimEventTriggers.h"

#include "Simulation/Simulation.h"

#include "SimTestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
	// GeneratedEventScripts rows (row 0 is the null script).
	constexpr uint32 Plain = 1, Opening = 2, FollowUp = 3, Spawner = 4, NeverTrue = 5, Whitelisted = 6;
	constexpr uint32 Ledger = 1; // Quests row; row 0 is the null quest
	constexpr uint32 ConstantZero = 0, ConstantOne = 2; // function indexes of the event database's constants
	constexpr uint32 Rain = 1, Dust = 2;                // EventTags rows
	constexpr uint32 OpenGroup = 0, NeedsRain = 1, NoDust = 2; // EventTagFilterGroupNames rows

	// IsRequired turns the meaning of a row around: true makes the event need the tag, false makes
	// the tag forbid the event.
	EventTagFilterGroupsRow TagRow(uint32 Group, uint32 Tag, bool bRequired)
	{
		EventTagFilterGroupsRow Row;
		Row.Name = int32(Group);
		Row.EventTag = int32(Tag);
		Row.IsRequired = bRequired;
		return Row;
	}

	// Seven events whose ids equal their positions, so Events.Events[Plain] is the event with id
	// Plain. Sim is declared last and so destroyed first, while the database and events it points
	// at still exist. Cases change those two after construction and rely on the simulation seeing
	// the changes.
	struct FGateWorld
	{
		std::unique_ptr<GameDB> Db = SimTestWorld::Make();
		FEventDatabase Events;
		std::unique_ptr<FSimulation> Sim;

		FGateWorld()
		{
			Db->GeneratedEventScripts.resize(7);
			Db->Quests.resize(2);
			Db->Quests[Ledger].Name = "Ledger";
			Db->GlobalNulls.Quest = 0;
			Db->QuestStartEvents.push_back({int32(Ledger), int32(Opening)});
			Db->Scenarios[1].Type = 1;
			// OpenGroup has no row here, so it neither requires nor forbids a tag and lets
			// everything through.
			Db->EventTagFilterGroups = {TagRow(NeedsRain, Rain, true), TagRow(NoDust, Dust, false)};
			Db->EventCategories.resize(2);
			Db->EventCategories[0].Name = "Trail";
			Db->EventCategories[1].Name = "Weather";
			EventCategoryEventsRow Listed;
			Listed.Category = 1;
			Listed.EventToPlay = int32(Plain);
			Db->EventCategoryEvents.push_back(Listed);
			for (uint32 Id = 0; Id < 7; ++Id)
			{
				FEventDefinition Event;
				Event.Id = Id;
				// A true condition leaves the decision to the other gate tests; NeverTrue alone
				// fails on its condition. The scenario's type is 1, so the whitelist of type 2
				// refuses until a case changes the scenario.
				Event.TriggerCondition = Id == NeverTrue ? ConstantZero : ConstantOne;
				Event.Quest = Id == Opening || Id == FollowUp ? Ledger : 0;
				Event.SpawnsVisuals = Id == Spawner;
				if (Id == Whitelisted)
				{
					Event.ScenarioTypeWhitelist = {2};
				}
				Events.Events.push_back(Event);
			}
			Sim = std::make_unique<FSimulation>(Db.get(), &Events);
			State().Scenario = 1;
			State().GameState = uint32(EGameState::Location);
		}

		FSimRunState& State() { return Sim->GetRunState(); }
		bool Available(uint32 Id, uint32 Trigger = uint32(EEventTriggerType::Talk))
		{
			return Sim->IsEventAvailable({Id, Trigger, 0, 0, 0, 0});
		}
	};

	struct FGateCase
	{
		const char* Name;
		std::function<void(FGateWorld&)> Arrange;
		uint32 Event;
		uint32 Trigger;
		bool bAvailable;
	};

	constexpr uint32 Talk = uint32(EEventTriggerType::Talk), Waypoint = uint32(EEventTriggerType::Waypoint);
	constexpr uint32 QuestTrigger = uint32(EEventTriggerType::Quest);

	// Puts the quest into the active list with just the given events enabled. An active quest is
	// judged by this set, so even its start event is refused unless it is listed.
	void StartLedger(FGateWorld& W, std::initializer_list<uint32> Enabled)
	{
		W.State().Quests.push_back({Ledger, 0, {}, TSet<uint32>(Enabled)});
	}
}

// A case arranges a fresh world in which a plain event would pass, so the expected answer depends
// on the change it makes. The rows also fix precedence: a finished quest is refused although its
// event is still enabled, and alternative triggering lifts the trigger condition but neither the
// null script nor the finished quest.
TEST(EventGate, TestsRunInTheirOrder)
{
	const std::vector<FGateCase> Cases = {
	    {"a plain event", [](FGateWorld&) {}, Plain, Talk, true},
	    {"an unknown id", [](FGateWorld&) {}, 77, Talk, false},
	    {"the null script", [](FGateWorld&) {}, 0, Talk, false},
	    {"events not allowed", [](FGateWorld& W) { W.State().bEventsAllowed = false; }, Plain, Talk, false},
	    {"whitelist without the scenario's type", [](FGateWorld&) {}, Whitelisted, Talk, false},
	    {"whitelist with the scenario's type", [](FGateWorld& W) { W.Db->Scenarios[1].Type = 2; }, Whitelisted, Talk,
	     true},
	    {"spawner while travelling after the approach began",
	     [](FGateWorld& W) {
		     // While an event runs, the state it will return to counts: Event with Travelling to
		     // resume is treated as travelling. Once the approach has begun, an event that spawns
		     // visuals is then refused.
		     W.State().GameState = uint32(EGameState::Event);
		     W.State().StateToResume = uint32(EGameState::Travelling);
		     W.State().bApproachNotBegun = false;
	     },
	     Spawner, Talk, false},
	    {"spawner while travelling before the approach",
	     [](FGateWorld& W) { W.State().GameState = uint32(EGameState::Travelling); }, Spawner, Talk, true},
	    {"spawner at a location after the approach began",
	     [](FGateWorld& W) { W.State().bApproachNotBegun = false; }, Spawner, Talk, true},
	    {"an unstarted quest's start event", [](FGateWorld&) {}, Opening, Talk, true},
	    {"an unstarted quest's other event", [](FGateWorld&) {}, FollowUp, Talk, false},
	    {"an active quest's enabled event", [](FGateWorld& W) { StartLedger(W, {FollowUp}); }, FollowUp, Talk, true},
	    {"an active quest's start event, not enabled", [](FGateWorld& W) { StartLedger(W, {FollowUp}); }, Opening,
	     Talk, false},
	    {"a finished quest",
	     [](FGateWorld& W) {
		     StartLedger(W, {Opening});
		     W.State().CompletedQuests.insert(Ledger);
	     },
	     Opening, Talk, false},
	    {"a disabled trigger type", [](FGateWorld& W) { W.State().TriggerGroupSwitches[Waypoint] = true; }, Plain,
	     Waypoint, false},
	    {"a switch of another type", [](FGateWorld& W) { W.State().TriggerGroupSwitches[Waypoint] = true; }, Plain,
	     Talk, true},
	    {"a displayed quest under the Quest switch",
	     [](FGateWorld& W) {
		     // The Quest switch stops even a Talk trigger when the event's quest is displayed; for
		     // an undisplayed quest the same switch has no effect.
		     W.Db->Quests[Ledger].DisplayAsQuest = true;
		     W.State().TriggerGroupSwitches[QuestTrigger] = true;
	     },
	     Opening, Talk, false},
	    {"an undisplayed quest under the Quest switch",
	     [](FGateWorld& W) { W.State().TriggerGroupSwitches[QuestTrigger] = true; }, Opening, Talk, true},
	    {"a false trigger condition", [](FGateWorld&) {}, NeverTrue, Talk, false},
	    {"alternative triggering passes the condition",
	     [](FGateWorld& W) { W.State().bAlternativeTriggering = true; }, NeverTrue, Talk, true},
	    {"alternative triggering keeps the null script",
	     [](FGateWorld& W) { W.State().bAlternativeTriggering = true; }, 0, Talk, false},
	    {"alternative triggering keeps a finished quest",
	     [](FGateWorld& W) {
		     W.State().bAlternativeTriggering = true;
		     W.State().CompletedQuests.insert(Ledger);
	     },
	     Opening, Talk, false},
	};
	for (const FGateCase& Case : Cases)
	{
		FGateWorld World;
		Case.Arrange(World);
		// The copy is taken after Arrange, so a difference afterwards can come only from the gate.
		// Availability is a question and must leave the run as it was.
		const FSimRunState Before = World.State();
		EXPECT_EQ(World.Available(Case.Event, Case.Trigger), Case.bAvailable) << Case.Name;
		EXPECT_TRUE(World.State() == Before) << Case.Name << ": the gate changed the run";
	}
}

TEST(EventGate, TagGroups)
{
	FGateWorld World;
	const GameDB& Db = *World.Db;
	// One forbidden tag is enough to fail, even beside others, and a repeated required tag counts
	// like a single one. Group 99 has no rows and passes, the same as OpenGroup.
	struct FCase
	{
		std::vector<uint32> Tags;
		uint32 Group;
		bool bPasses;
	} Cases[] = {
	    {{}, OpenGroup, true},   {{Dust}, OpenGroup, true},     {{}, NeedsRain, false},  {{Rain}, NeedsRain, true},
	    {{Dust}, NeedsRain, false}, {{}, NoDust, true},         {{Dust}, NoDust, false}, {{Rain, Dust}, NoDust, false},
	    {{Rain}, NoDust, true},  {{Rain, Rain}, NeedsRain, true}, {{}, 99, true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(PassesEventTagFilter(Db, Case.Tags, Case.Group), Case.bPasses)
		    << "group " << Case.Group << " over " << Case.Tags.size() << " tags";
	}
}

TEST(EventGate, CategoryFilter)
{
	struct FCase
	{
		const char* Name;
		std::function<void(FGateWorld&)> Arrange;
		uint32 Event;
		bool bPasses;
	};
	const std::vector<FCase> Cases = {
	    {"no weather, no groups", [](FGateWorld&) {}, Plain, true},
	    {"an unknown id", [](FGateWorld&) {}, 77, false},
	    {"the null script", [](FGateWorld&) {}, 0, false},
	    {"events not allowed", [](FGateWorld& W) { W.State().bEventsAllowed = false; }, Plain, false},
	    {"dynamic weather bans a weather event",
	     [](FGateWorld& W) { W.Db->Scenarios[1].bWeatherDynamicEnabled = true; }, Plain, false},
	    {"dynamic weather keeps other events",
	     [](FGateWorld& W) { W.Db->Scenarios[1].bWeatherDynamicEnabled = true; }, Opening, true},
	    {"an active contract without dynamic weather governs",
	     [](FGateWorld& W) {
		     // Plain is listed under Weather, and the scenario's dynamic weather alone would ban
		     // it. With End set the contract is active, and its own flag, left false, takes the
		     // place of the scenario's.
		     W.Db->Scenarios[1].bWeatherDynamicEnabled = true;
		     W.Db->Contracts.resize(1);
		     W.State().ContractConfig.End = 100;
	     },
	     Plain, true},
	    {"a contract with dynamic weather bans",
	     [](FGateWorld& W) {
		     W.Db->Contracts.resize(1);
		     W.Db->Contracts[0].WeatherDynamicEnabled = true;
		     W.State().ContractConfig.End = 100;
	     },
	     Plain, false},
	    {"bounty conditions make the unlockable contract govern",
	     [](FGateWorld& W) {
		     W.Db->Contracts.resize(1);
		     // Contracts[0] would ban the event, but a bounty condition makes the flag of the
		     // unlockable contract count, and that one is left false. Reading the wrong table
		     // would turn the result around.
		     W.Db->Contracts[0].WeatherDynamicEnabled = true;
		     W.Db->UnlockableContracts.resize(1);
		     W.State().ContractConfig.End = 100;
		     W.State().ContractConfig.BountyConditions.resize(1);
	     },
	     Plain, true},
	    {"the scenario's tag group", [](FGateWorld& W) { W.Db->Scenarios[1].EventTagGroup = NeedsRain; }, Plain,
	     false},
	    {"the route's group at its start",
	     [](FGateWorld& W) {
		     W.Db->Routes[1].EventTagGroup = NeedsRain;
		     W.State().RoutePath = 1;
		     // The route's group applies at the location the route starts from. With the run at
		     // River instead, the next case passes although route 1 still asks for Rain.
		     W.State().Location = SimTestWorld::Start;
	     },
	     Plain, false},
	    {"the route's group away from its start",
	     [](FGateWorld& W) {
		     W.Db->Routes[1].EventTagGroup = NeedsRain;
		     W.State().RoutePath = 1;
		     W.State().Location = SimTestWorld::River;
	     },
	     Plain, true},
	    {"the zen group under the zen launch",
	     [](FGateWorld& W) {
		     W.Db->GlobalZenSettings.EventTagRequirements = NeedsRain;
		     // bNoAutosave is what marks the zen launch here; without it the zen group is not
		     // consulted.
		     W.State().bNoAutosave = true;
	     },
	     Plain, false},
	    {"the zen group outside it",
	     [](FGateWorld& W) { W.Db->GlobalZenSettings.EventTagRequirements = NeedsRain; }, Plain, true},
	    {"a tagged event passes the groups",
	     [](FGateWorld& W) {
		     W.Db->Scenarios[1].EventTagGroup = NeedsRain;
		     W.Events.Events[Plain].Tags = {Rain};
	     },
	     Plain, true},
	};
	for (const FCase& Case : Cases)
	{
		FGateWorld World;
		// A route that does not start at River keeps route groups out of the other cases. This has
		// to come before Arrange, which overrides both fields for the two route cases.
		World.State().RoutePath = 3; // StartFinal, which does not start at River
		World.State().Location = SimTestWorld::River;
		Case.Arrange(World);
		EXPECT_EQ(World.Sim->PassesEventFilters(Case.Event), Case.bPasses) << Case.Name;
	}
}

TEST(EventGate, ImportanceIsTheFunctionsValueOnly)
{
	FGateWorld World;
	World.Events.Events[Plain].IsImportantTalk = ConstantOne;
	World.Events.Events[FollowUp].IsImportantTalk = ConstantOne;
	World.Events.Events[0].IsImportantTalk = ConstantOne;
	// With events not allowed the gate would refuse Plain, and FollowUp's quest has not started.
	// Both are still important, so importance must not be taken to mean that an event may start.
	World.State().bEventsAllowed = false;
	EXPECT_TRUE(World.Sim->IsEventImportant({Plain, 8, 0, 0, 0, 0}));
	EXPECT_TRUE(World.Sim->IsEventImportant({FollowUp, 8, 0, 0, 0, 0})) << "the quest rule is not applied";
	EXPECT_FALSE(World.Sim->IsEventImportant({Opening, 8, 0, 0, 0, 0}));
	EXPECT_FALSE(World.Sim->IsEventImportant({0, 8, 0, 0, 0, 0})) << "the null script";
	EXPECT_FALSE(World.Sim->IsEventImportant({77, 8, 0, 0, 0, 0}));
}

TEST(EventGate, RequestCopiedByItsSourceKind)
{
	FGateWorld World;
	World.Db->LocationNPCs.resize(2);
	World.Db->LocationNPCs[0].Visual = 5;
	World.Db->LocationNPCs[1].Visual = 6;
	// The source kind decides what the last two numbers mean. Kinds 1 and 2 copy the first as the
	// target mask, and kind 2 keeps the second as extra. Kind 3 reads the first as a LocationNPCs
	// row, lists its visual and sets mask 16, the bit 1 << 4. Kinds 0 and 4 copy neither.
	struct FCase
	{
		FPendingEvent Request;
		uint32 Mask;
		uint32 Extra;
		std::vector<uint32> Npcs;
	} Cases[] = {
	    {{Plain, 8, 0, 0, 3, 9}, 0, 0, {}},
	    {{Plain, 8, 0, 1, 3, 9}, 3, 0, {}},
	    {{Plain, 8, 0, 2, 3, 9}, 3, 9, {}},
	    {{Plain, 8, 0, 3, 1, 9}, 16, 0, {6}},
	    {{Plain, 8, 0, 3, 40, 9}, 16, 0, {5}}, // out of range reads as row 0
	    {{Plain, 8, 0, 4, 3, 9}, 0, 0, {}},
	};
	for (const FCase& Case : Cases)
	{
		FEventInstance Instance;
		// Old locals are put in to show that copying a request clears them, so a reused instance
		// does not pass values on to its next event.
		Instance.LocalValues = {1, 2};
		CopyEventRequest(*World.Db, Case.Request, 4, Instance);
		EXPECT_EQ(Instance.Request, Case.Request);
		EXPECT_EQ(Instance.EventIndex, 4u);
		EXPECT_EQ(Instance.TargetMask, Case.Mask) << "source kind " << Case.Request.SourceKind;
		EXPECT_EQ(Instance.SourceExtra, Case.Extra) << "source kind " << Case.Request.SourceKind;
		EXPECT_EQ(Instance.NpcList, Case.Npcs) << "source kind " << Case.Request.SourceKind;
		EXPECT_TRUE(Instance.LocalValues.empty());
	}
}

TEST(EventGate, TriggerTypeNames)
{
	EXPECT_EQ(EventTriggerTypeCount, 28u);
	uint32 Type = 99;
	// Going from number to name and back covers both ends of the range, 0 and 27. The first number
	// past it has no name and yields null, and null in turn is refused as a name.
	for (uint32 Expected : {0u, 4u, 7u, 27u})
	{
		ASSERT_TRUE(EventTriggerTypeFromString(GetEventTriggerTypeName(Expected), Type));
		EXPECT_EQ(Type, Expected);
	}
	EXPECT_STREQ(GetEventTriggerTypeName(4), "DEBUG_DISABLE_MAX");
	EXPECT_STREQ(GetEventTriggerTypeName(26), "GoldFever");
	EXPECT_EQ(GetEventTriggerTypeName(28), nullptr);
	EXPECT_FALSE(EventTriggerTypeFromString("Ford", Type));
	EXPECT_FALSE(EventTriggerTypeFromString(nullptr, Type));
}
