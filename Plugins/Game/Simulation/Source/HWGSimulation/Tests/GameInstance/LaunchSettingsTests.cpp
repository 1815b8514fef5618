// The launch settings of the next run and the live-content clocks of the game instance.

#include "GameInstance/GameInstanceTestSupport.h"
#include "LiveContent/LiveContentFixture.h"

#include "GameDB/GameDBEnums.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "GameMode/WGGameMode.h"
#include "LiveContent/LiveContentTime.h"

#include <gtest/gtest.h>

namespace
{
	// Contract "Trek" races WillowRun to the global final location over the modifier sets Speed, Rules, Speed,
	// Speed; unlockable contract "Bounty" runs it with the bounty sets Hunt, Hunt and A.
	FGameDBTestDocument ContractDocument()
	{
		// Trek's EndLocation is Thistlemere while WillowRun's FinalLocation is Larkspur, so the
		// launch settings show which of the two was used.
		FGameDBTestDocument Document;
		CopyRow(Document, "Contracts", "Trek");
		CopyRow(Document, "UnlockableContracts", "Bounty");
		CopyRow(Document, "ContractBountyConditions", "Kill3");
		// The numeric arguments 1 to 9 are all different, so a merged record shows which rows it
		// came from and in which order. WaypointsHiddenAfterVisit stands in both Speed and Rules
		// to make two rows share a type.
		Document.SetRow("ContractModifierSets", "Speed", "{}")
			.SetRow("ContractModifierSets", "Rules", "{}")
			.SetRow("ContractBountyConditionSets", "Hunt", "{}")
			.SetRow("ContractModifiers", "Speed#WaypointsHiddenAfterVisit",
		            R"({"ArgInt1": 1, "ArgInt2": 2, "ArgInt3": 3, "ArgStr1": "", "ArgStr2": ""})")
			.SetRow("ContractModifiers", "Speed#RevealAllWaypoints",
		            R"({"ArgInt1": 4, "ArgInt2": 5, "ArgInt3": 6, "ArgStr1": "", "ArgStr2": "Second"})")
			.SetRow("ContractModifiers", "Rules#WaypointsHiddenAfterVisit",
		            R"({"ArgInt1": 7, "ArgInt2": 8, "ArgInt3": 9, "ArgStr1": "Only", "ArgStr2": ""})")
			.SetColumn("Contracts", "Trek", "BaseScenario", R"("WillowRun")")
			.SetColumn("Contracts", "Trek", "StartLocation", R"("Emberfield")")
			.SetColumn("Contracts", "Trek", "EndLocation", R"("Thistlemere")")
			.SetColumn("Scenarios", "WillowRun", "FinalLocation", R"("Larkspur")")
			.SetColumn("Contracts", "Trek", "Modifier1", R"("Speed")")
			.SetColumn("Contracts", "Trek", "Modifier2", R"("Rules")")
			.SetColumn("Contracts", "Trek", "Modifier3", R"("Speed")")
			.SetColumn("Contracts", "Trek", "Modifier4", R"("Speed")")
			.SetColumn("ContractBountyConditions", "Kill3", "ConditionSet", R"("Hunt")")
			.SetColumn("ContractBountyConditions", "Kill3", "ArgStr2", R"("Wolves")")
			.SetColumn("UnlockableContracts", "Bounty", "Contract", R"("Trek")")
			.SetColumn("UnlockableContracts", "Bounty", "BountyCondition1", R"("Hunt")")
			.SetColumn("UnlockableContracts", "Bounty", "BountyCondition2", R"("Hunt")")
			.SetColumn("UnlockableContracts", "Bounty", "BountyCondition3", R"("A")");
		return Document;
	}

	// A game instance of the game's class over the contract document, in a world with one actor to ask through.
	class LaunchSettings : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Installed before Init, so start-up already asks the fake.
			SetGameInstanceBundleFacts(&Facts);
			// With a value set, IsGold answers false whatever default the caller passes; left
			// unset, it would return that default.
			Facts.Distribution = false;
			// The engine loop takes ownership of the instance. This plain pointer serves the tests
			// until Game.Exit in TearDown.
			Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstance>()));
			FGameDBLoadDiagnostics Diagnostics;
			// Loaded after Init and straight into the running instance, whose database the static
			// functions reach through Thing. When the load fails, the test body does not run, but
			// TearDown still does.
			ASSERT_TRUE(ContractDocument().Load(Instance->GameDB, &Diagnostics)) << Diagnostics.Describe();
			Thing = Game.GetWorld()->SpawnActor<AActor>("Thing");
		}
		void TearDown() override
		{
			// The game ends while the fake is still installed; after that the global pointer to
			// the Facts member can be cleared.
			Game.Exit();
			SetGameInstanceBundleFacts(nullptr);
			// The debug settings are one default object shared by the whole process, so what a
			// test wrote there would show up in the next one.
			USimulationDebugSettings* Debug = GetMutableDefault<USimulationDebugSettings>();
			Debug->DebugProfile.Empty();
			Debug->LaunchDebugProfileText.Empty();
			Debug->LaunchDebugEvents.clear();
			Debug->LaunchDebugLocation.Empty();
		}

		const GameDB& Db() const { return Instance->GameDB; }

		FFakeBundleFacts Facts;
		FEngineLoop Game;
		UWGGameInstance* Instance = nullptr;
		AActor* Thing = nullptr;
	};
}

TEST_F(LaunchSettings, AContractCollectsOneRecordPerModifierType)
{
	const FDateTime Start(2024, 5, 1, 12);
	// The times are passed in, so no clock takes part in this result.
	const FContractLaunchSettings Settings =
		MakeContractLaunchSettings(Db(), RowNamed(Db().Contracts, "Trek"), Start, Start + FTimespan::FromDays(1));
	EXPECT_EQ(Settings.Scenario.GetIndex(), int32(RowNamed(Db().Scenarios, "WillowRun")));
	EXPECT_EQ(Settings.StartLocation.GetIndex(), int32(RowNamed(Db().Locations, "Emberfield")));
	const FActiveContractConfig& Config = Settings.ContractConfig;
	EXPECT_EQ(Config.EndLocation, RowNamed(Db().Locations, "Larkspur")); // the global final location: the scenario's
	EXPECT_EQ(Config.Start, DateTimeToSeconds2020(Start));
	EXPECT_EQ(Config.End, DateTimeToSeconds2020(Start + FTimespan::FromDays(1)));
	EXPECT_EQ(Config.ID, RowNamed(Db().Contracts, "Trek"));
	// Speed has two modifier rows and Rules has one. These three rows have two types between them,
	// hence two records.
	ASSERT_EQ(Config.Modifiers.size(), 2u);
	// Sets listed three times count once; two sets with one type make one record of six numbers.
	const uint32 Hidden = uint32(EContractModifierType::WaypointsHiddenAfterVisit);
	const uint32 Reveal = uint32(EContractModifierType::RevealAllWaypoints);
	const FActiveContractModifier* HiddenRecord = Config.FindModifier(Hidden);
	const FActiveContractModifier* RevealRecord = Config.FindModifier(Reveal);
	ASSERT_TRUE(HiddenRecord && RevealRecord);
	// The Rules row gives 7, 8, 9 and the Speed row then adds 1, 2, 3, although the contract names
	// Speed first, in Modifier1.
	EXPECT_EQ(HiddenRecord->NumericParams, (std::vector<int32>{7, 8, 9, 1, 2, 3})); // table order: Rules < Speed
	EXPECT_EQ(Config.Modifiers[0].Type, Hidden); // the type that appears first in the table
	// Empty texts after the last filled one are dropped: Rules gives "Only" and an empty text,
	// Speed gives two empty ones, and a single text remains.
	EXPECT_EQ(HiddenRecord->StringParams, (std::vector<std::string>{"Only"}));
	EXPECT_EQ(RevealRecord->NumericParams, (std::vector<int32>{4, 5, 6}));
	EXPECT_EQ(RevealRecord->StringParams, (std::vector<std::string>{"", "Second"})); // the empty first text kept
	// The document does hold bounty conditions, but a contract launched directly brings none; they
	// come with an unlockable contract.
	EXPECT_FALSE(Config.HasBountyConditions());
	EXPECT_EQ(Config.UnlockableContractID, 0u);

	// Times before 2020 give 0, so an end before 2020 launches no contract; an unknown row gives the empty value.
	EXPECT_FALSE(MakeContractLaunchSettings(Db(), 0, FDateTime(2019, 1, 1), FDateTime(2019, 6, 1)).ContractConfig.IsActive());
	EXPECT_EQ(MakeContractLaunchSettings(Db(), 99, Start, Start), FContractLaunchSettings());
}

TEST_F(LaunchSettings, AnUnlockableContractRunsAYearFromTheContractsClock)
{
	const FDateTime Now(2024, 5, 1, 12);
	// The installed clock says 2030 and the override says 2024, so a start in 2024 proves that the
	// override was used.
	FFixedDateTimeClock Clock(FDateTime(2030, 1, 1), FTimespan(2, 0, 0));
	FScopedDateTimeClock Installed(Clock);
	UWGGameInstance::Debug_SetFishingTimeOverride(Now, Thing);
	const uint32 Bounty = RowNamed(Db().UnlockableContracts, "Bounty");
	const FContractLaunchSettings Settings =
		UWGGameInstance::GetUnlockableContractSettings(FUnlockableContract_ID(int32(Bounty)), Thing);
	const FActiveContractConfig& Config = Settings.ContractConfig;
	EXPECT_EQ(Config.Start, DateTimeToSeconds2020(Now));
	// The year is a fixed 365 days: from 1 May 2024, 12:00 it ends on 1 May 2025, 12:00.
	EXPECT_EQ(Config.End, DateTimeToSeconds2020(Now + FTimespan::FromDays(365)));
	EXPECT_EQ(Config.UnlockableContractID, Bounty);
	// Rows of the sets Hunt and A in table order, never merged, each carrying the unlockable contract.
	ASSERT_EQ(Config.BountyConditions.size(), 3u);
	EXPECT_EQ(Config.BountyConditions[2].BountyConditionID, RowNamed(Db().ContractBountyConditions, "Kill3"));
	// The empty first text stays, so "Wolves" keeps its place as the second argument.
	EXPECT_EQ(Config.BountyConditions[2].ConditionStringParams, (std::vector<std::string>{"", "Wolves"}));
	for (const FActiveBountyCondition& Condition : Config.BountyConditions)
	{
		// ContractID holds the row in UnlockableContracts here, not the row of Trek in Contracts.
		EXPECT_EQ(Condition.ContractID, Bounty);
	}
}

TEST_F(LaunchSettings, AScenarioAndAContractLaunchClearEachOther)
{
	// Built once and launched twice, so the second launch can be compared with the same value.
	const FContractLaunchSettings Contract = MakeContractLaunchSettings(
		Db(), RowNamed(Db().Contracts, "Trek"), FDateTime(2024, 5, 1), FDateTime(2024, 5, 2));
	UWGGameInstance::SetLaunchContract(Contract, Thing);
	// Starts from a launch contract that is already set, so the empty contract settings below are
	// the work of this call.
	UWGGameInstance::SetLaunchScenario(FScenario_ID(2), true, 250, Thing);
	bool bZen = false;
	EXPECT_EQ(UWGGameInstance::GetLaunchScenario(Thing, bZen).GetIndex(), 2);
	EXPECT_TRUE(bZen);
	EXPECT_EQ(UWGGameInstance::GetStartingWeeklyChallengeBonusMoney(Thing), 250);
	EXPECT_EQ(UWGGameInstance::GetLaunchContractSettings(Thing), FContractLaunchSettings());

	UWGGameInstance::SetLaunchContract(Contract, Thing);
	// A cleared scenario is the database's own null row, so the expected index is read from the
	// database rather than written as a number.
	EXPECT_EQ(UWGGameInstance::GetLaunchScenario(Thing, bZen).GetIndex(), Db().GlobalNulls.Scenario);
	EXPECT_FALSE(bZen);
	// The bonus of 250 belonged to the scenario launch and goes with it.
	EXPECT_EQ(UWGGameInstance::GetStartingWeeklyChallengeBonusMoney(Thing), 0);
	EXPECT_EQ(UWGGameInstance::GetLaunchContractSettings(Thing), Contract);
	// The restart flag is written into the stored launch settings, where the usual getter finds
	// it.
	Instance->RestartLastContract(true);
	EXPECT_TRUE(UWGGameInstance::GetLaunchContractSettings(Thing).bRestarted);
}

TEST_F(LaunchSettings, DebugLaunchFieldsNeedKnownNamesAndATestBuild)
{
	// A writable reference that hides the fixture's const Db(), because the test edits a row.
	GameDB& Db = Instance->GameDB;
	// Row 0 is the event that the first call below selects; its profile text is expected in the
	// debug settings afterwards.
	Db.DebugEvents[0].Profile = "Party of four";
	USimulationDebugSettings* Debug = GetMutableDefault<USimulationDebugSettings>();
	Instance->SetLaunchDebugEvent("A", "A and the rest is ignored");
	Instance->SetLaunchDebugEvent("B", "A"); // no such pair
	Instance->SetLaunchDebugEvent("A", "Nowhere");
	// Three calls leave one entry: the two with unknown names changed neither the list nor the
	// profile text.
	EXPECT_EQ(Debug->LaunchDebugEvents, (TArray<FString>{"A"}));
	EXPECT_EQ(Debug->LaunchDebugProfileText, FString("Party of four"));
	EXPECT_FALSE(Instance->SetLaunchDebugLocation("Atlantis"));
	EXPECT_TRUE(Instance->SetLaunchDebugLocation("Copperford"));
	EXPECT_EQ(Debug->LaunchDebugLocation, FString("Copperford"));
	UWGGameInstance::SetLaunchDebugProfile("Tester");
	EXPECT_EQ(Debug->DebugProfile, FString("Tester"));

	// From here on IsGold answers true, and the three setters must leave the debug settings as
	// they are.
	Facts.Distribution = true;
	// Larkspur is a location in the database, so this refusal comes from the build and not from
	// the name.
	EXPECT_FALSE(Instance->SetLaunchDebugLocation("Larkspur"));
	Instance->SetLaunchDebugEvent("A", "A");
	UWGGameInstance::SetLaunchDebugProfile("Player");
	// The values set before the switch are still there, which shows that a refused call does not
	// clear a field either.
	EXPECT_EQ(Debug->LaunchDebugLocation, FString("Copperford"));
	EXPECT_EQ(Debug->LaunchDebugEvents.size(), 1u);
	EXPECT_EQ(Debug->DebugProfile, FString("Tester"));
}

TEST_F(LaunchSettings, AStandaloneMinigameIsTheScenariosIntroEventsFlag)
{
	GameDB& Db = Instance->GameDB;
	Db.Scenarios[0].IntroEvent = 3;
	Db.Scenarios[1].IntroEvent = 4;
	// Four entries have the indices 0 to 3, so event 3 of scenario 0 exists and event 4 of
	// scenario 1 lies just past the end.
	Instance->EventDatabase.Events.resize(4);
	Instance->EventDatabase.Events[3].Id = 3;
	Instance->EventDatabase.Events[3].RunsStandaloneMinigame = true;
	EXPECT_TRUE(UWGGameInstance::IsStandaloneMinigame(FScenario_ID(0), Thing));
	EXPECT_FALSE(UWGGameInstance::IsStandaloneMinigame(FScenario_ID(1), Thing)); // no such event loaded
	// A scenario index outside the table gives false instead of reading past it.
	EXPECT_FALSE(UWGGameInstance::IsStandaloneMinigame(FScenario_ID(99), Thing));
	// Scenario 0 gave true above; without an object there is no game instance to ask, and the
	// answer is false.
	EXPECT_FALSE(UWGGameInstance::IsStandaloneMinigame(FScenario_ID(0), nullptr));
}

TEST_F(LaunchSettings, OneOverrideMovesTheFishingAndTheContractsClock)
{
	const FDateTime Utc(2024, 5, 1, 12);
	// The second argument is the local offset from UTC: 12:00 UTC is 05:00 local time.
	FFixedDateTimeClock Clock(Utc, -FTimespan(7, 0, 0));
	FScopedDateTimeClock Installed(Clock);
	// Without an override the two clocks differ: fishing follows local time, 05:00, and contracts
	// follow UTC, 12:00.
	EXPECT_EQ(UWGGameInstance::GetFishingCurrentTime(Thing), Utc - FTimespan(7, 0, 0)); // local
	EXPECT_EQ(UWGGameInstance::GetContractsCurrentTime(Thing), Utc);
	const FDateTime Debug(2021, 3, 15, 18);
	UWGGameInstance::Debug_SetFishingTimeOverride(Debug, Thing);
	// The override is returned as given, with no offset added for the local clock.
	EXPECT_EQ(UWGGameInstance::GetFishingCurrentTime(Thing), Debug);
	EXPECT_EQ(UWGGameInstance::GetContractsCurrentTime(Thing), Debug);
	Facts.Distribution = true; // the content decides when to offer it
	// A default FDateTime removes the override, and it does so even in a distribution build,
	// unlike the launch debug setters, which do nothing there.
	UWGGameInstance::Debug_SetFishingTimeOverride(FDateTime(), Thing);
	EXPECT_EQ(UWGGameInstance::GetFishingCurrentTime(Thing), Utc - FTimespan(7, 0, 0));

	// The weekly-challenge clock stands still until refreshed; a refresh overwrites a debug time.
	const FDateTime Started = UWGGameInstance::GetWeeklyChallengeCurrentTime(Thing);
	// Moves the installed clock to 4 May, 12:00 UTC; the stored weekly-challenge time must not
	// follow by itself.
	Clock.Advance(FTimespan::FromDays(3));
	EXPECT_EQ(UWGGameInstance::GetWeeklyChallengeCurrentTime(Thing), Started);
	UWGGameInstance::Debug_SetWeeklyChallengeTime(Debug, Thing);
	EXPECT_EQ(Instance->GetWeeklyChallengeTime(), Debug);
	UWGGameInstance::RefreshWeeklyChallengeTime(Thing);
	// The refresh takes UTC, 12:00 on 4 May, and not the local 05:00.
	EXPECT_EQ(UWGGameInstance::GetWeeklyChallengeCurrentTime(Thing), Utc + FTimespan::FromDays(3));

	// A second game with a plain UGameInstance: the static functions find no UWGGameInstance
	// there, so the override has no effect and the three clocks give 0 ticks.
	FEngineLoop OtherGame;
	OtherGame.Init(std::make_unique<UGameInstance>());
	AActor* Other = OtherGame.GetWorld()->SpawnActor<AActor>("Thing");
	UWGGameInstance::Debug_SetFishingTimeOverride(Debug, Other);
	EXPECT_EQ(UWGGameInstance::GetFishingCurrentTime(Other).GetTicks(), 0);
	EXPECT_EQ(UWGGameInstance::GetContractsCurrentTime(Other).GetTicks(), 0);
	EXPECT_EQ(UWGGameInstance::GetWeeklyChallengeCurrentTime(Other).GetTicks(), 0);
	OtherGame.Exit();
}

TEST(GameInstanceClocks, WeekdaysStartOnMonday)
{
	// 1 January 2020 was a Wednesday, so the list starts there and reaches Monday on the 6th.
	const EWeekDays Expected[] = {EWeekDays::Wednesday, EWeekDays::Thursday, EWeekDays::Friday, EWeekDays::Saturday,
	                              EWeekDays::Sunday,    EWeekDays::Monday,   EWeekDays::Tuesday};
	for (int32 Day = 0; Day < 7; ++Day)
	{
		// One minute before midnight, so a day taken by rounding up would come out as the next
		// one.
		EXPECT_EQ(UWGGameInstance::GetDayOfWeek(FDateTime(2020, 1, 1 + Day, 23, 59)), Expected[Day]) << Day;
	}
}
