// The main menu's summary of a save over the live-content fixture with four visible scenario types: "A" (scenario
// A, the null one), "Main" (M2 locked, WillowRun unlocked by default; UIOrder 3), "Side" (S1, S2, both locked;
// UIOrder 1) and a hidden type holding the weekly challenge's scenario B. Scenario inventory A starts with 40 coins.

#include "../LiveContent/LiveContentFixture.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/ContractLaunchSettings.h"
#include "GameInstance/GameInstanceTestSupport.h"
#include "SaveData/GameSaveDetails.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/WGLoadSave.h"
#include "SaveDataTestSupport.h"
#include "StoredRunSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
	// In the week of 2025-05-26, whose challenge (W1) is scenario B's.
	const FDateTime Now(2025, 5, 28, 12);

	struct FDetailsWorld
	{
		FFixedDateTimeClock Clock{Now};
		FScopedDateTimeClock Installed{Clock};
		std::unique_ptr<UWGGameInstance> Instance = std::make_unique<UWGGameInstance>();
		UWorld* World = nullptr;
		const GameDB& Db = Instance->GameDB;
		const FEventDatabase& Events = Instance->EventDatabase;

		FDetailsWorld()
		{
			RegisterGeneratedEpitaphTables();
			FGameDBTestDocument Document = MakeLiveContentFixture();
			for (const char* Type : {"Main", "Side", "Zhidden"})
			{
				CopyRow(Document, "ScenarioTypes", Type);
			}
			Document.SetColumn("ScenarioTypes", "Main", "UIOrder", "3");
			Document.SetColumn("ScenarioTypes", "Side", "UIOrder", "1");
			Document.SetColumn("ScenarioTypes", "Zhidden", "IsHidden", "1");
			for (const auto& [Scenario, Type] : {std::pair{"M2", "Main"}, {"S1", "Side"}, {"S2", "Side"}})
			{
				CopyRow(Document, "Scenarios", Scenario);
				Document.SetColumn("Scenarios", Scenario, "Type", (std::string("\"") + Type + "\"").c_str());
			}
			Document.SetColumn("Scenarios", "WillowRun", "Type", "\"Main\"");
			// A visible type of one scenario beside Main and Side: A (the sample gives its scenario A a hidden type of
			// the weekly challenge's).
			Document.SetColumn("Scenarios", "A", "Type", "\"A\"");
			Document.SetColumn("Scenarios", "B", "Type", "\"Zhidden\"");
			Document.SetColumn("GlobalWeeklyChallenges", nullptr, "WeeklyChallengeScenario", "\"B\"");
			Document.SetRow("ScenarioInventoryItems", "A#PurseCoins", R"({"Count": 40})");
			CopyRow(Document, "Contracts", "C1");
			for (const auto& [Contract, Order] : {std::pair{"U1", "5"}, {"U2", "5"}, {"U3", "1"}})
			{
				CopyRow(Document, "UnlockableContracts", Contract);
				Document.SetColumn("UnlockableContracts", Contract, "OrderIndex", Order);
			}
			Document.SetTable("PlayerRatings", R"({"0": {"Name": "R0", "Achievement": "A", "VisualLink": ""},
				"100": {"Name": "R1", "Achievement": "A", "VisualLink": ""},
				"300": {"Name": "R2", "Achievement": "A", "VisualLink": ""}})");
			FGameDBLoadDiagnostics Diagnostics;
			EXPECT_TRUE(Document.Load(Instance->GameDB, &Diagnostics)) << Diagnostics.Describe();
			FEventScriptLoadReport Report;
			EXPECT_TRUE(LoadEventScripts(Instance->EventDatabase, Db, TREKWOOD_SOURCE_DIR "/Content", Report));
			Instance->bDatabaseLoaded = true;
			World = NewObject<UWorld>(Instance.get(), FName("DetailsWorld"));
			World->SetGameInstance(Instance.get());
			Instance->SetWorld(World);
		}

		uint32 Scenario(const char* Name) const { return RowNamed(Db.Scenarios, Name); }

		FGeneratedSave MakeRun(uint32 Seed, const char* ScenarioName) const
		{
			return MakeStoredRun(Db, Events, Seed, Scenario(ScenarioName));
		}

		std::string Write(const FGeneratedSave& Save, const std::string& Others = {}) const
		{
			FString Out;
			EXPECT_TRUE(WriteSaveDataJson(Db, Events, *Save.Run, Save.Profile, Save.Visuals, FString(Others), Out));
			return Out.ToStdString();
		}

		/** A save with no run of its own whose profile is Profile and whose runs are Runs, in that order. */
		FString Save(const FSavedProfile& Profile, const std::vector<std::string>& Runs,
		             const std::function<void(FSimRunState&)>& Edit = nullptr) const
		{
			FGeneratedSave Outer;
			Outer.Run = std::make_unique<FSimRunState>(Db);
			Outer.Profile = Profile;
			if (Edit)
			{
				Edit(*Outer.Run);
			}
			std::string Joined;
			for (const std::string& Run : Runs)
			{
				Joined += (Joined.empty() ? "" : ",\n") + Run;
			}
			return FString(Write(Outer, Joined));
		}

		FGameSaveDetails Details(const FString& Text) const { return UWGLoadSave::GetGameSaveDetails(Text, World); }

		std::vector<std::string> Names(const TArray<FProfileScenario>& Entries) const
		{
			std::vector<std::string> Out;
			for (const FProfileScenario& Entry : Entries)
			{
				Out.push_back(Db.Scenarios[size_t(Entry.ScenarioID.GetIndex())].Name);
			}
			return Out;
		}
	};

	uint32 Seconds2020(FDateTime Time)
	{
		return uint32((Time - FDateTime(2020, 1, 1)).GetTicks() / ETimespan::TicksPerSecond);
	}
}

TEST(GameSaveDetails, AnEmptyTextListsEveryVisibleTypeWithItsDefaults)
{
	const FDetailsWorld W;
	const FGameSaveDetails D = W.Details(FString());
	EXPECT_EQ(D.VersionCheck, ESaveVersion::Current);
	EXPECT_EQ(D.Result, ELoadResult::OK);
	EXPECT_EQ(D.GameInProgressScenario, -1);
	// Unlocked first (WillowRun stands for Main over the earlier, locked M2), then by UIOrder: A 0, Side 1.
	EXPECT_EQ(W.Names(D.Scenarios), (std::vector<std::string>{"WillowRun", "A", "S1"}));
	EXPECT_TRUE(D.Scenarios[0].bIsUnlocked);
	EXPECT_FALSE(D.Scenarios[2].bIsUnlocked);
	for (const FProfileScenario& Entry : D.Scenarios)
	{
		EXPECT_FALSE(Entry.bHasVovovIza);
		EXPECT_EQ(Entry.Result, ELoadResult::OK);
	}
	const TArray<FStartScenario>& Starts = D.Scenarios[0].StartScenarios;
	ASSERT_EQ(Starts.size(), 2u);
	EXPECT_EQ(Starts[0].ScenarioID.GetIndex(), int32(W.Scenario("M2")));
	EXPECT_FALSE(Starts[0].bIsUnlocked);
	EXPECT_TRUE(Starts[1].bIsUnlocked);
	EXPECT_EQ(Starts[1].StartMoney, 40);
	EXPECT_EQ(D.WeeklyChallengeScenario.ScenarioID.GetIndex(), int32(W.Scenario("B")));
	EXPECT_FALSE(D.WeeklyChallengeScenario.bHasVovovIza);
	EXPECT_EQ(D.GuidebookAchievements.size(), W.Db.GuidebookAchievements.size());
	EXPECT_EQ(D.GuidebookPages.size(), W.Db.GuidebookPages.size());
	EXPECT_EQ(D.PlayerXP + D.HighScore + D.TimePlayed + D.DeathCount + D.MilesTraveled + D.WeeklyRewardMoneyAquired, 0);
	EXPECT_TRUE(D.SaveSlotKeys.empty());
	// Outside a game of the game's class: the default record.
	UObject Stranger;
	const FGameSaveDetails None = UWGLoadSave::GetGameSaveDetails(FString(), &Stranger);
	EXPECT_EQ(None.VersionCheck, ESaveVersion::Error);
	EXPECT_EQ(None.Result, ELoadResult::Error_Corrupt);
	EXPECT_TRUE(None.Scenarios.empty());
	EXPECT_EQ(UWGLoadSave::GetCurrentSaveVersion(), 11);
}

TEST(GameSaveDetails, RunsInProgressStandForTheirTypes)
{
	const FDetailsWorld W;
	const GameDB& Db = W.Db;
	FGeneratedSave Weekly = W.MakeRun(61, "B");
	Weekly.Run->WeeklyChallengeStartTime = Seconds2020(FDateTime(2025, 5, 26));
	FGeneratedSave Second = W.MakeRun(62, "S2");
	Second.Run->ScenarioTravelProgress = 0.375f; // the menu's continue entry shows it
	const FGeneratedSave First = W.MakeRun(63, "S1");
	FGeneratedSave Contract = W.MakeRun(64, "M2");
	Contract.Run->ContractConfig.ID = RowNamed(Db.Contracts, "C1");
	Contract.Run->ContractConfig.Start = Seconds2020(FDateTime(2025, 1, 1));
	Contract.Run->ContractConfig.End = Seconds2020(FDateTime(2030, 1, 1));
	const std::string ContractSlot = FormRunSlotKey(Db, *Contract.Run);
	// The weekly run's key comes first: it never becomes the run to continue. S2 comes before S1.
	FSavedProfile Profile;
	Profile.XP = 150;
	Profile.TimePlayed = 3600;
	Profile.UnlockableContracts = {FUnlockableContract_ID(int32(RowNamed(Db.UnlockableContracts, "U2")))};
	Profile.UnlockableContractStats[FName("U2")].RewardReceived = true;
	Profile.ScenarioStats[FName("Main")].HighScores.Total = 900;
	const FString Text = W.Save(Profile,
	                            {StoredRunText(W.Write(Weekly), "B"), StoredRunText(W.Write(Second), "S2"),
	                             StoredRunText(W.Write(Contract), ContractSlot), StoredRunText(W.Write(First), "S1")},
	                            [&](FSimRunState& Run)
	                            {
		                            Run.ScenariosUnlocked.insert(W.Scenario("S2"));
		                            Run.ScenarioTypesComplete.insert(RowNamed(Db.ScenarioTypes, "Side"));
		                            Run.TotalMilesTraveled = 1234;
		                            Run.RewardedItems[uint32(Db.GlobalItems.Money)] = 75;
	                            });
	const FGameSaveDetails D = W.Details(Text);
	ASSERT_EQ(D.Result, ELoadResult::OK);
	EXPECT_EQ(D.VersionCheck, ESaveVersion::Current);
	EXPECT_EQ(D.SaveSlotKeys, (std::vector<std::string>{"B", "S2", ContractSlot, "S1"}));
	// S2 stands for Side (S1 has no entry); unlocked through the profile, Side now sorts first by its UIOrder.
	EXPECT_EQ(W.Names(D.Scenarios), (std::vector<std::string>{"S2", "WillowRun", "A"}));
	ASSERT_EQ(D.GameInProgressScenario, 0);
	const FProfileScenario& Side = D.Scenarios[0];
	EXPECT_TRUE(Side.bHasVovovIza);
	EXPECT_TRUE(Side.bIsCompleted);
	EXPECT_TRUE(Side.bIsUnlocked);
	ASSERT_EQ(Side.StartScenarios.size(), 2u);
	EXPECT_FALSE(Side.StartScenarios[0].bIsUnlocked); // S1
	EXPECT_TRUE(Side.StartScenarios[1].bIsUnlocked);
	EXPECT_EQ(Side.YearTrail, int32(Second.Run->DateTime.Year));
	EXPECT_EQ(Side.Location.GetIndex(), int32(Second.Run->Location));
	EXPECT_FLOAT_EQ(Side.TravelProgress, Second.Run->ScenarioTravelProgress);
	// The record's own progress is that of the run to continue, whichever entry was built last.
	EXPECT_FLOAT_EQ(D.ScenarioTravelProgress, 0.375f);
	EXPECT_EQ(Side.Characters.size(), Second.Run->Characters.size());
	EXPECT_FALSE(D.Scenarios[1].bHasVovovIza); // M2's only run is a contract run
	EXPECT_TRUE(D.WeeklyChallengeScenario.bHasVovovIza);
	EXPECT_EQ(D.WeeklyChallengeScenario.YearTrail, int32(Weekly.Run->DateTime.Year));

	FContractLaunchSettings Launch;
	Launch.Scenario = FScenario_ID(int32(W.Scenario("M2")));
	Launch.ContractConfig = Contract.Run->ContractConfig;
	EXPECT_TRUE(UWGLoadSave::HasSavedContractInstance(D, Launch, W.World));
	Launch.ContractConfig.End = 0; // the plain run of M2 is not there
	EXPECT_FALSE(UWGLoadSave::HasSavedContractInstance(D, Launch, W.World));

	EXPECT_EQ(D.PlayerRating.GetIndex(), 1);
	EXPECT_EQ(D.SecondsPlayed, 3600);
	EXPECT_EQ(D.TimePlayed, 3600);
	EXPECT_EQ(D.HighScore, 900); // the main trail's type
	EXPECT_EQ(D.MilesTraveled, 1234);
	EXPECT_EQ(D.WeeklyRewardMoneyAquired, 75);
	// By OrderIndex, the two of equal index in table order; only U2 bought, and rewarded.
	ASSERT_EQ(D.UnlockableContracts.size(), Db.UnlockableContracts.size());
	std::vector<std::string> Order;
	for (const FProfileUnlockableContract& Entry : D.UnlockableContracts)
	{
		Order.push_back(Db.UnlockableContracts[size_t(Entry.UnlockableContractID.GetIndex())].Name);
		EXPECT_EQ(Entry.bIsUnlocked, Order.back() == "U2");
		EXPECT_EQ(Entry.bIsCompleted, Order.back() == "U2");
	}
	EXPECT_EQ(std::vector<std::string>(Order.end() - 3, Order.end()), (std::vector<std::string>{"U3", "U1", "U2"}));
}

TEST(GameSaveDetails, VersionsRatingsAndDamage)
{
	const FDetailsWorld W;
	const std::string Fresh = W.Save(FSavedProfile(), {}).ToStdString();
	const auto WithVersion = [&](const char* Version)
	{
		std::string Text = Fresh;
		Text.replace(Text.find("\"VersionSave\": 11"), 17, std::string("\"VersionSave\": ") + Version);
		return FString(Text);
	};
	EXPECT_EQ(W.Details(WithVersion("12")).VersionCheck, ESaveVersion::Future);
	EXPECT_EQ(W.Details(WithVersion("10")).VersionCheck, ESaveVersion::Past);

	// A damaged text: the reader's error, an unknown version, and the lists still built from the defaults.
	const FGameSaveDetails Damaged = W.Details(FString("{\"VersionSave\": 11, \"Profile\": "));
	EXPECT_EQ(Damaged.Result, ELoadResult::Error_Corrupt);
	EXPECT_EQ(Damaged.VersionCheck, ESaveVersion::Error);
	EXPECT_EQ(W.Names(Damaged.Scenarios), (std::vector<std::string>{"WillowRun", "A", "S1"}));
	EXPECT_EQ(Damaged.UnlockableContracts.size(), W.Db.UnlockableContracts.size());
	EXPECT_EQ(Damaged.GameInProgressScenario, -1);

	// Ratings at XP 0, 100 and 300.
	const std::pair<uint32, int32> Ratings[] = {{0, 0}, {99, 0}, {150, 1}, {300, 2}, {1000, 2}};
	for (const auto& [XP, Row] : Ratings)
	{
		FSavedProfile Profile;
		Profile.XP = XP;
		EXPECT_EQ(W.Details(W.Save(Profile, {})).PlayerRating.GetIndex(), Row) << XP;
	}
	// Below the first row's XP the rating is row 0 too.
	GameDB Shifted = W.Db;
	Shifted.PlayerRatings[0].XP = 50;
	FSavedProfile Low;
	Low.XP = 20;
	EXPECT_EQ(BuildGameSaveDetails(W.Save(Low, {}), Shifted, W.Events, Now).PlayerRating.GetIndex(), 0);
}

TEST(GameSaveDetails, AnUnreadableRunIsShownWithoutItsRun)
{
	const FDetailsWorld W;
	const std::string Run = "\"S1\": {\"VersionMin\": 99}";
	const FGameSaveDetails D = W.Details(W.Save(FSavedProfile(), {Run}));
	EXPECT_EQ(D.Result, ELoadResult::OK);
	ASSERT_EQ(D.GameInProgressScenario, 2);
	const FProfileScenario& Side = D.Scenarios[2];
	EXPECT_EQ(W.Names({Side}), (std::vector<std::string>{"S1"}));
	EXPECT_FALSE(Side.bHasVovovIza);
	EXPECT_EQ(Side.Result, ELoadResult::Error_Version);
	EXPECT_TRUE(Side.Characters.empty());
}
