/*
 * Checks the statistics of a running game by calling the interface's implementations directly.
 * Each test owns its data, builds an answerer over it once, then edits the run, database, visuals
 * or events and asks again. The answers follow the edits because the context holds pointers to
 * that data, not copies. The database is the test's own copy, so changing its rows leaves the
 * shared sample alone.
 */
#include "SaveData/ScenarioStatsInterface.h"
#include "SaveDataGenerator.h"
#include "Simulation/SimPartyMember.h"
#include "StatsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// The least an answerer needs: a stored context. Its pointers lead into the FStatsData it was
	// built from, which must therefore outlive it; the tests declare Data before Stats for this.
	class FRunStats final : public IWGScenarioStatsInterface
	{
	public:
		explicit FRunStats(const FStatsData& Data) : Context(Data.Context()) {}
		FWGStatsContext GetStatsContext() const override { return Context; }
		FWGStatsContext Context;
	};

	// Takes the name from the visuals and the variant from the party member, so a test can see
	// that both arrived for the same index. The rest keeps its defaults.
	FCharacterData FakeBuildCharacterData(const GameDB&, const FPartyMember& Member, const FCharacterVisual& Visual)
	{
		FCharacterData Data;
		Data.Name = Visual.Name;
		Data.VisualVariant = FClassVisualVariant_ID(int32(Member.VisualVariant));
		return Data;
	}

	constexpr uint32 Hour = 3600;
	constexpr uint32 Day = 86400;
}

TEST(ScenarioStats, PercentagesAndCountsOfTheRun)
{
	FStatsData Data(SampleSaveGameDB());
	FRunStats Stats(Data);
	struct FCase
	{
		uint32 Done;
		uint32 Succeeded;
		int32 Accuracy;
		int32 SkillChecks;
	};
	// With nothing done the two percentages differ: accuracy answers -1, skill checks 100.
	// Otherwise the fraction is cut off, not rounded: 2 of 3 gives 66, not 67.
	const FCase Cases[] = {
		{0, 0, -1, 100},
		{4, 3, 75, 75},
		{3, 2, 66, 66},
		{4, 4, 100, 100},
		// 100 x 50,000,000 passes 2^32: the percentage must not wrap.
		{100'000'000, 50'000'000, 50, 50},
	};
	for (const FCase& Case : Cases)
	{
		Data.Run.HuntingShotsFired = Case.Done;
		Data.Run.HuntingShotsHit = Case.Succeeded;
		Data.Run.SkillChecksPerformed = Case.Done;
		Data.Run.SkillChecksSucceeded = Case.Succeeded;
		EXPECT_EQ(Stats.GetHuntingAccuracyThisRun_Implementation(), Case.Accuracy) << Case.Succeeded << "/" << Case.Done;
		EXPECT_EQ(Stats.GetSkillChecksPercentageThisRun_Implementation(), Case.SkillChecks);
	}
	Data.Run.WagonDamage = {0, 1, 2, 2, 3};
	EXPECT_EQ(Stats.GetWagonDamageThisRun_Implementation(), (FWagonDamage{1, 2}));
	// The exhausted oxen are not taken off the total: 6 with 2 exhausted answers 6 and 2, not 4
	// and 2.
	Data.Run.OxenCount = 6;
	Data.Run.OxenExhaustedCount = 2;
	EXPECT_EQ(Stats.GetOxenCountsThisRun_Implementation(), (FOxenCounts{6, 2}));
	Data.Run.Quests = {FQuestState{}, FQuestState{}};
	Data.Run.Quests[0].Quest = 4;
	Data.Run.Quests[1].Quest = 1;
	// The quests come back in the run's order, not sorted by number.
	EXPECT_EQ(Stats.GetActiveQuests_Implementation(), (TArray<FQuest_ID>{FQuest_ID(4), FQuest_ID(1)}));
	// Animals count as rare when their row names an achievement.
	ASSERT_GE(Data.Db.CollectableAnimals.size(), 2u);
	// Row 0 holds the null achievement and so is common; any other value, here null plus one,
	// makes row 1 rare. The answers add up animals, 5 and 2, rather than counting rows.
	Data.Db.CollectableAnimals[0].Achievement = Data.Db.GlobalNulls.GuidebookAchievement;
	Data.Db.CollectableAnimals[1].Achievement = Data.Db.GlobalNulls.GuidebookAchievement + 1;
	Data.Run.AnimalsCollectedThisRun.assign(Data.Db.CollectableAnimals.size(), 0);
	Data.Run.AnimalsCollectedThisRun[0] = 5;
	Data.Run.AnimalsCollectedThisRun[1] = 2;
	int32 Common = -1;
	int32 Rare = -1;
	Stats.GetAnimalsCollectedThisRun_Implementation(Common, Rare);
	EXPECT_EQ(Common, 5);
	EXPECT_EQ(Rare, 2);
}

TEST(ScenarioStats, DaysOnTheTrailCountGameMidnightsAcrossYears)
{
	struct FCase
	{
		FSimDate Start;
		FSimDate Now;
		int32 Days;
	};
	// A date is a year and the seconds since its start, with 1 January as day 0. Two hours across
	// midnight count as 1 day, while 22 hours within one date count as 0. Day 364 is 31 December
	// in 1849, which is no leap year, so the last case crosses one midnight.
	const FCase Cases[] = {
		{{1848, 10 * Day + 23 * Hour}, {1848, 11 * Day + 1 * Hour}, 1},
		{{1848, 10 * Day + 1 * Hour}, {1848, 10 * Day + 23 * Hour}, 0},
		// 30 December 1848 (a leap year: day 364) to 2 January 1849.
		{{1848, 364 * Day + 12 * Hour}, {1849, 1 * Day}, 3},
		{{1849, 364 * Day}, {1850, 0}, 1},
	};
	FStatsData Data(SampleSaveGameDB());
	FRunStats Stats(Data);
	for (const FCase& Case : Cases)
	{
		Data.Run.StartTime = Case.Start;
		Data.Run.DateTime = Case.Now;
		EXPECT_EQ(Stats.GetDaysOnTrailThisRun_Implementation(), Case.Days) << Case.Start.Year << "+" << Case.Start.Seconds;
	}
}

TEST(ScenarioStats, PartyMembersThroughTheCharacterBuilder)
{
	FStatsData Data(SampleSaveGameDB());
	FRunStats Stats(Data);
	Data.Run.Characters.resize(2);
	Data.Run.Characters[1].VisualVariant = 7;
	Data.Visuals.Characters.resize(2);
	Data.Visuals.Characters[1].Name = FText::FromString("Ada");
	// The builder is set for the whole process, so it is taken out again below, before later tests
	// run.
	SetBuildCharacterDataFunction(&FakeBuildCharacterData);
	EXPECT_EQ(Stats.GetCharacterCountThisRun_Implementation(), 2);
	const FCharacterData Member = Stats.GetCharacterDataThisRun_Implementation(1);
	EXPECT_EQ(Member.Name.ToString(), "Ada");
	EXPECT_EQ(Member.VisualVariant.GetIndex(), 7);
	// Outside the party, or beyond the visuals: the default view.
	Data.Visuals.Characters.resize(1);
	// Index -1 is below the range, 1 is in the party but past the shortened visuals, and 2 is past
	// both. The fake builder is still set here, so these defaults come from the range checks.
	for (const int32 Index : {-1, 1, 2})
	{
		const FCharacterData Default = Stats.GetCharacterDataThisRun_Implementation(Index);
		EXPECT_TRUE(Default.bIsAlive && Default.bCanBeHealedByHerbal && Default.bCanBeScaredByBullet) << Index;
		EXPECT_TRUE(Default.Name.IsEmpty()) << Index;
	}
	SetBuildCharacterDataFunction(nullptr);
	// Stats discovered: the revealed flags of the stats not shown from the start.
	ASSERT_EQ(Data.Db.StatSettings.size(), 2u);
	// Only the first stat can count as discovered. Both characters have it revealed, so the answer
	// is 2: it adds up over the party instead of counting distinct stats, and the second stat adds
	// nothing.
	Data.Db.StatSettings[0].DefaultReveal = false;
	Data.Db.StatSettings[1].DefaultReveal = true;
	for (FPartyMember& Character : Data.Run.Characters)
	{
		Character.StatRevealed[Data.Db.StatSettings[0].Name] = true;
		Character.StatRevealed[Data.Db.StatSettings[1].Name] = true;
	}
	EXPECT_EQ(Stats.GetStatsDiscoveredThisRun_Implementation(), 2);
}

TEST(ScenarioStats, ContractModifiersAndBountyConditions)
{
	FStatsData Data(SampleSaveGameDB());
	FRunStats Stats(Data);
	const uint32 RationScale = uint32(EContractModifierType::RationScale);
	Data.Run.ContractConfig.ID = 2;
	Data.Run.ContractConfig.UnlockableContractID = 3;
	// Two modifiers of one type tell the queries apart. Asking for the type joins the parameters
	// of both in order, giving 50 and 75, while the map has one entry per type and shows the later
	// one: 75 and no strings.
	Data.Run.ContractConfig.Modifiers = {{RationScale, {50}, {"Grösse"}}, {RationScale, {75}, {}}};
	FActiveBountyCondition Condition;
	Condition.ConditionType = 1;
	Condition.ContractID = 3;
	Condition.BountyConditionSetID = 4;
	Condition.BountyConditionID = 5;
	Condition.ConditionNumericParams = {9};
	Condition.ConditionStringParams = {"é"};
	Data.Run.ContractConfig.BountyConditions = {Condition, Condition};
	bool bHas = false;
	FContractModifierParams Params;
	Stats.GetContractModifierParameters_Implementation(EContractModifierType::RationScale, bHas, Params);
	EXPECT_TRUE(bHas);
	EXPECT_EQ(Params, (FContractModifierParams{{"Grösse"}, {50, 75}}));
	EXPECT_EQ(Stats.GetContractModifiers_Implementation(),
	          (FContractModifierMap{{EContractModifierType::RationScale, {{}, {75}}}}));
	// Without End the run is no contract, but the lists still answer.
	FContract_ID Contract;
	// The 8 shows whether the call writes its output: it stays while End is unset and becomes 3
	// afterwards. The contract's ID is written even when the answer is false.
	FUnlockableContract_ID Unlockable(8);
	EXPECT_FALSE(Stats.IsContract_Implementation(Contract));
	EXPECT_EQ(Contract.GetIndex(), 2);
	EXPECT_FALSE(Stats.IsUnlockableContract_Implementation(Unlockable));
	EXPECT_EQ(Unlockable.GetIndex(), 8);
	EXPECT_TRUE(Stats.HasBountyCondition_Implementation(EContractBountyConditionType(1)));
	EXPECT_TRUE(Stats.HasContractModifier_Implementation(EContractModifierType::RationScale));
	Data.Run.ContractConfig.End = 100;
	EXPECT_TRUE(Stats.IsContract_Implementation(Contract));
	EXPECT_TRUE(Stats.IsUnlockableContract_Implementation(Unlockable));
	EXPECT_EQ(Unlockable.GetIndex(), 3);
	const FContractBountyConditionParams Expected{FUnlockableContract_ID(3), FContractBountyConditionSet_ID(4),
	                                              FContractBountyCondition_ID(5), {"é"}, {9}};
	bool bFound = false;
	FContractBountyConditionParams First;
	Stats.GetFirstBountyConditionOfType_Implementation(EContractBountyConditionType(1), bFound, First);
	EXPECT_TRUE(bFound);
	EXPECT_EQ(First, Expected);
	// One entry is there beforehand and two conditions match, hence 3.
	TArray<FContractBountyConditionParams> All{Expected};
	Stats.GetBountyConditionsOfType_Implementation(EContractBountyConditionType(1), All);
	EXPECT_EQ(All.size(), 3u); // appended, not replaced
	// bFound is still true from the earlier call, so a type without conditions must set it to
	// false.
	Stats.GetFirstBountyConditionOfType_Implementation(EContractBountyConditionType(2), bFound, First);
	EXPECT_FALSE(bFound);
}

TEST(ScenarioStats, ScenarioEventNamesComeFromItsLocals)
{
	FStatsData Data(SampleSaveGameDB());
	FRunStats Stats(Data);
	Data.Run.Scenario = 0;
	const uint32 Event = uint32(Data.Db.Scenarios[0].Event);
	FEventDefinition Definition;
	Definition.Id = Event;
	// The table reaches just far enough for the scenario's event to sit at the index equal to its
	// Id.
	Data.Events.Events.assign(Event + 1, FEventDefinition{});
	for (uint32 Index = 0; Index < Event; ++Index)
	{
		Data.Events.Events[Index].Id = Event + 1; // none of the others is the scenario's
	}
	Data.Events.Strings = {"", "Score", "Bonus"};
	// Each local holds an index into Strings, and the names keep the order of the locals: 2 is
	// "Bonus", 1 is "Score", and 40 is past the three entries.
	Definition.Locals = {FEventLocal{2}, FEventLocal{1}, FEventLocal{40}};
	Data.Events.Events[Event] = Definition;
	const auto Names = [&] { return GetCurrentScenarioEventNames(Stats); };
	// An index past the table takes the first string.
	EXPECT_EQ(Names(), (TArray<FName>{FName("Bonus"), FName("Score"), FName("")}));
	Data.Events.Strings.clear();
	EXPECT_TRUE(Names().empty());
	// A string is put back so that the empty answer now comes from the missing locals, not from an
	// empty string table.
	Data.Events.Strings = {""};
	Data.Events.Events[Event].Locals.clear();
	EXPECT_TRUE(Names().empty());
	Data.Events.Events.clear();
	EXPECT_TRUE(Names().empty());
}
