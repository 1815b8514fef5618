// The run start: launches, the stored run and the new one, zen, contracts and their seeds, debug options.

#include "GameModeTestWorld.h"

#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameMode/GameModeRunStart.h"
#include "Misc/MessageDialog.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"

#include <filesystem>
#include <fstream>

namespace
{
	using namespace GameModeTest;

	struct FRunStart : ::testing::Test
	{
		std::unique_ptr<GameDB> Db;
		FEventDatabase Events;
		std::unique_ptr<FScriptedHost> Host;
		uint32 Willow = 0;

		void SetUp() override { Load(FGameDBTestDocument()); }

		void Load(const FGameDBTestDocument& Document)
		{
			Db = std::make_unique<GameDB>();
			FGameDBLoadDiagnostics Why;
			ASSERT_TRUE(Document.Load(*Db, &Why)) << Why.Describe();
			Events = FEventDatabase();
			FEventScriptLoadReport Report;
			ASSERT_TRUE(LoadEventScripts(Events, *Db, std::string(TREKWOOD_SOURCE_DIR) + "/Content/", Report))
			    << Report.Failure;
			Willow = uint32(Db->Globals.TrekwoodScenario);
		}

		/** A new content and game mode; Text is what it answers RequestLoadGameString with. */
		FRunStartResult Start(const FRunLaunch& Launch, const FString& Text = FString(),
		                      FRunDebugOptions* Debug = nullptr, uint32 PlatformSeed = 7)
		{
			Host = std::make_unique<FScriptedHost>(PlatformSeed);
			if (!Text.IsEmpty())
			{
				Host->Saves.push_back(Text);
			}
			return StartLevelRun(*Host, *Db, Events, Launch, Debug);
		}

		bool Heard(const char* Event) const { return Host->Lines.find(Event) != std::string::npos; }

		/** A run of the journey taken past the shop to its first location, and the autosave written there. */
		FString SavedAtLocation()
		{
			EXPECT_TRUE(Start(FRunLaunch::ForScenario(Willow)).bStarted);
			for (int32 I = 0; I < 4; ++I)
			{
				Host->AddCharacter(Host->GetRandomCharacters(1).front());
			}
			Host->CharacterSetupComplete();
			Host->ShopCheckout();
			EXPECT_EQ(Host->GetGameState(), EGameState::Location);
			// The run's first weather: a run without one reads back with its scenario's.
			Host->GetRunState().Weather = uint32(Db->Scenarios[Willow].DefaultWeather);
			Host->Saves.clear();
			Host->AutosaveRun();
			EXPECT_EQ(Host->Saves.size(), 1u);
			return Host->Saves.empty() ? FString() : Host->Saves.back();
		}
	};

	TEST_F(FRunStart, ANewRunEntersCharacterSetupAndAsksForScores)
	{
		const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow));
		ASSERT_TRUE(Result.bStarted) << Result.Error;
		EXPECT_FALSE(Result.bResumed);
		EXPECT_EQ(Host->GetGameState(), EGameState::SetupCharacter);
		EXPECT_TRUE(Heard("\"Event\":\"RequestLoadGameString\""));
		EXPECT_TRUE(Heard("\"Event\":\"GetLeaderboardScores\""));
		EXPECT_TRUE(Heard("\"Event\":\"GameLoadComplete\",\"bIsLocationApproach\":false"));
		EXPECT_TRUE(Host->IsSimEnabled());
		EXPECT_EQ(Host->GetRunState().Scenario, Willow);
		EXPECT_EQ(Host->AchievementsByPage.size(), Db->GuidebookPages.size());
	}

	TEST_F(FRunStart, AScenarioPartyNeverEntersCharacterSetup)
	{
		FGameDBTestDocument Document;
		Document.SetRow("ScenarioCharacterTypes", "Cooper1",
		                R"({"Traits": "None", "AddCharacterItems": 1, "DisplayName": "B",
		                    "VisualVariant_Name": "Cooper", "VisualVariant_Visual": "CooperMan"})");
		Document.SetRow("ScenarioCharacterStatuses", "Dead", R"({"IsDead": 1, "AbandonState": "None"})");
		Document.SetRow("ScenarioCharacters", "WillowRun",
		                R"({"Character1": "Cooper1", "Character1Status": "A", "Character1Effects": "A",
		                    "Character1Reveals": "A", "Character2": "Cooper1", "Character2Status": "Dead",
		                    "Character2Effects": "A", "Character2Reveals": "A", "Character3": "Cooper1",
		                    "Character3Status": "A", "Character3Effects": "A", "Character3Reveals": "A",
		                    "Character4": "Cooper1", "Character4Status": "A", "Character4Effects": "A",
		                    "Character4Reveals": "A"})");
		Load(Document);
		const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow));
		ASSERT_TRUE(Result.bStarted) << Result.Error;
		EXPECT_EQ(Host->GetGameState(), EGameState::Shop);
		EXPECT_FALSE(Heard("GetLeaderboardScores"));
		const FSimRunState& Run = Host->GetRunState();
		ASSERT_EQ(Run.Characters.size(), 4u);
		ASSERT_EQ(Host->Visuals.Characters.size(), 4u);
		// The dead one keeps its place and its name.
		EXPECT_FALSE(Run.Characters[1].IsAlive());
		EXPECT_TRUE(Run.Characters[0].IsAlive());
		EXPECT_EQ(Host->Visuals.Characters[1].SafeName.GetIndex(), 1);
	}

	TEST_F(FRunStart, AStoredRunResumesAndSavesTheTextItLoaded)
	{
		const FString Saved = SavedAtLocation();
		ASSERT_FALSE(Saved.IsEmpty());
		const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow), Saved);
		ASSERT_TRUE(Result.bStarted) << Result.Error;
		EXPECT_TRUE(Result.bResumed);
		EXPECT_EQ(Host->GetGameState(), EGameState::Location);
		EXPECT_TRUE(Heard("\"Event\":\"GameLoadComplete\",\"bIsLocationApproach\":true"));
		EXPECT_FALSE(Heard("GetLeaderboardScores"));
		EXPECT_TRUE(Host->LoadGameString.IsEmpty());
		Host->Saves.clear();
		Host->AutosaveRun();
		ASSERT_EQ(Host->Saves.size(), 1u);
		EXPECT_EQ(std::string(Host->Saves.back().View()), std::string(Saved.View()));
	}

	TEST_F(FRunStart, AnUnreadableRunStartsANewOneWithTheStoredProfile)
	{
		const FString Saved = SavedAtLocation();
		// The profile carries on; the run under the journey's key is in no state a run can be in.
		std::string Text(Saved.View());
		const auto Replace = [&](const std::string& From, const std::string& To) {
			const size_t At = Text.find(From);
			ASSERT_NE(At, std::string::npos) << From;
			Text.replace(At, From.size(), To);
		};
		Replace("\"TotalMilesTraveled\": 0", "\"TotalMilesTraveled\": 77");
		Replace("\"GameState\": \"Location\"", "\"GameState\": \"Nowhere\"");
		const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow), FString(Text));
		ASSERT_TRUE(Result.bStarted) << Result.Error;
		EXPECT_FALSE(Result.bResumed) << LoadResultName(Result.LoadResult);
		EXPECT_EQ(Host->GetGameState(), EGameState::SetupCharacter);
		EXPECT_EQ(Host->GetRunState().TotalMilesTraveled, 77u);
	}

	TEST_F(FRunStart, AnUnreadableProfileFailsTheStartAndWritesNothing)
	{
		const struct
		{
			const char* Why;
			std::string Text;
		} Cases[] = {
		    {"not a save text", "{\"VersionSave\": "},
		    {"a newer version", "{\"VersionSave\": 99, \"VersionMin\": 99}"},
		};
		for (const auto& Case : Cases)
		{
			const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow), FString(Case.Text));
			EXPECT_FALSE(Result.bStarted) << Case.Why;
			EXPECT_TRUE(Result.Error.StartsWith("Failed to init simulation: ")) << Case.Why;
			EXPECT_FALSE(Host->IsSimEnabled()) << Case.Why;
			EXPECT_FALSE(Heard("GameLoadComplete")) << Case.Why;
			Host->AutosaveRun();
			ASSERT_EQ(Host->Saves.size(), 1u) << Case.Why;
			EXPECT_EQ(std::string(Host->Saves.front().View()), Case.Text) << Case.Why;
		}
		const FRunStartResult NoScenario = Start(FRunLaunch::ForScenario(uint32(Db->GlobalNulls.Scenario)));
		EXPECT_FALSE(NoScenario.bStarted);
		EXPECT_NE(NoScenario.Error.Find("names no scenario"), INDEX_NONE) << NoScenario.Error;
	}

	TEST_F(FRunStart, ZenIgnoresTheStoredRunAndIsNeverSaved)
	{
		const FString Saved = SavedAtLocation();
		const uint32 XP = Host->SavedProfile.XP;
		const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow, true), Saved);
		ASSERT_TRUE(Result.bStarted) << Result.Error;
		EXPECT_FALSE(Result.bResumed);
		EXPECT_EQ(Host->GetRunState().Characters.size(), 4u);
		EXPECT_EQ(Host->Visuals.Characters.size(), 4u);
		EXPECT_NE(Host->GetGameState(), EGameState::SetupCharacter);
		EXPECT_NE(Host->GetGameState(), EGameState::Shop);
		EXPECT_EQ(Host->SavedProfile.XP, XP);
		Host->Saves.clear();
		Host->AutosaveRun();
		EXPECT_TRUE(Host->Saves.empty());
	}

	TEST_F(FRunStart, ADebugLocationTakesATravellingRunOffTheTrail)
	{
		SavedAtLocation();
		uint32 Route = 0;
		ASSERT_TRUE(FindRoutesRowIndex(*Db, "EmberfieldToCopperford", Route));
		Host->RouteAnswer.Type = uint32(ESimCommandType::SetRoute);
		Host->RouteAnswer.A = Route;
		uint32 Map = 0, From = 0, To = 0, Connection = 0;
		ASSERT_TRUE(FindWaypointMapsRowIndex(*Db, "EmberfieldTrails", Map));
		ASSERT_TRUE(FindWaypointNodesRowIndex(*Db, "Ferngate", From));
		ASSERT_TRUE(FindWaypointNodesRowIndex(*Db, "Owlhollow", To));
		ASSERT_TRUE(FindWaypointConnectionsRowIndex(*Db, Map, From, To, Connection));
		Host->WaypointAnswer.Type = uint32(ESimCommandType::SetWaypoint);
		Host->WaypointAnswer.A = Connection;
		Host->Send(ESimCommandType::SetDepartLocation);
		for (int32 Tick = 0; Tick < 3000 && Host->GetGameState() != EGameState::Travelling; ++Tick)
		{
			Host->Tick(1.0f / 30.0f);
		}
		ASSERT_EQ(Host->GetGameState(), EGameState::Travelling);
		Host->Saves.clear();
		Host->AutosaveRun();
		ASSERT_FALSE(Host->Saves.empty());
		FRunDebugOptions Debug;
		Debug.DebugLaunchLocation = "Larkspur";
		const FString Travelling = Host->Saves.back();
		const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow), Travelling, &Debug);
		ASSERT_TRUE(Result.bStarted) << Result.Error;
		EXPECT_TRUE(Result.bResumed);
		EXPECT_EQ(Host->GetGameState(), EGameState::Location);
		uint32 Larkspur = 0;
		ASSERT_TRUE(FindLocationsRowIndex(*Db, "Larkspur", Larkspur));
		EXPECT_EQ(Host->GetRunState().Location, Larkspur);
	}

	TEST(FRunStartSeeds, AContractGivesEveryPlayerOneSeed)
	{
		const auto Modifier = [](uint32 Type) {
			FActiveContractModifier M;
			M.Type = Type;
			return M;
		};
		EXPECT_EQ(MakeContractSeed(1000000, 2, {Modifier(24), Modifier(8)}), 17776706u);
		EXPECT_EQ(MakeContractSeed(1000000, 2, {Modifier(8), Modifier(24)}), 34554690u);
		EXPECT_EQ(MakeContractSeed(1000000, 2, {}), 1000002u);
		// The shift wraps at 31: type 30 at place 1 is bit 0.
		EXPECT_EQ(MakeContractSeed(0, 0, {Modifier(0), Modifier(30)}), 0u ^ 1u ^ 1u);
	}

	TEST_F(FRunStart, TheDebugSeedIsUsedFromZeroUp)
	{
		FRunDebugOptions Zero;
		Zero.RandomSeed = 0;
		EXPECT_EQ(Start(FRunLaunch::ForScenario(Willow), {}, &Zero, 1).Seed, 0u);
		FRunDebugOptions Drawn;
		const uint32 First = Start(FRunLaunch::ForScenario(Willow), {}, &Drawn, 1).Seed;
		const uint32 Second = Start(FRunLaunch::ForScenario(Willow), {}, &Drawn, 2).Seed;
		EXPECT_NE(First, Second);
		EXPECT_EQ(Start(FRunLaunch::ForScenario(Willow), {}, &Drawn, 1).Seed, First);
	}

	TEST_F(FRunStart, ADebugProfileNameNeverLeavesTheDebugSaves)
	{
		const std::filesystem::path Root = std::filesystem::temp_directory_path() / "trekwood_run_start";
		std::filesystem::create_directories(Root / "DebugSaves");
		const FString Saved = SavedAtLocation();
		std::ofstream(Root / "DebugSaves" / "Kept.json") << Saved.View();
		std::ofstream(Root / "Outside.json") << Saved.View();
		for (const char* Name : {"Kept", "../Outside", "Kept.json", "", "a/b"})
		{
			EXPECT_EQ(IsDebugProfileFileName(FString(Name)), std::string(Name) == "Kept") << Name;
		}
		FMessageDialog::ClearShown();
		FRunDebugOptions Debug;
		Debug.RootDir = FString(Root.string());
		Debug.DebugProfile = "../Outside";
		EXPECT_FALSE(Start(FRunLaunch::ForScenario(Willow), {}, &Debug).bResumed);
		ASSERT_EQ(FMessageDialog::GetShown().size(), 1u);
		EXPECT_TRUE(Debug.DebugProfile.IsEmpty());
		Debug.DebugProfile = "Kept";
		const FRunStartResult Kept = Start(FRunLaunch::ForScenario(Willow), {}, &Debug);
		EXPECT_TRUE(Kept.bResumed);
		EXPECT_TRUE(Kept.bDebugOverride);
		EXPECT_EQ(Host->GetGameState(), EGameState::Location);
		std::filesystem::remove_all(Root);
	}
}

namespace
{
	class FPlainHost : public TRecordingGameModeHost<FWGGameModeCore>
	{
	public:
		FPlainHost() : TRecordingGameModeHost(FPlatformRandom(3)) {}
	};

	TEST_F(FRunStart, TheStateCameraFollowsTheGameState)
	{
		FPlainHost Plain;
		ASSERT_TRUE(StartLevelRun(Plain, *Db, Events, FRunLaunch::ForScenario(Willow)).bStarted);
		// Character setup has no camera of its own: the name stays as it was.
		EXPECT_TRUE(Plain.StateCameraName.IsNone());
		for (int32 I = 0; I < 4; ++I)
		{
			Plain.AddCharacter(Plain.GetRandomCharacters(1).front());
		}
		Plain.CharacterSetupComplete();
		Plain.ShopCheckout();
		ASSERT_EQ(Plain.GetGameState(), EGameState::Location);
		const FSimRunState& Run = Plain.GetRunState();
		const uint32 Visuals = FindLocationVisualsRow(*Db, Run.Location, int32(Run.DateTime.Year));
		ASSERT_LT(Visuals, Db->LocationVisuals.size());
		const std::string& Expected = Db->CameraTypes[uint32(Db->LocationVisuals[Visuals].Camera)].Name;
		EXPECT_EQ(std::string(Plain.StateCameraName.ToString().View()), Expected);
	}
}

// The statistics' context lists the runs the save holds, whether the run resumes one of them or is a zen run.
TEST_F(FRunStart, TheSavesRunsAreTheActiveScenarios)
{
	const FString Saved = SavedAtLocation();
	const FString Key(FormSaveSlotKey(*Db, Willow, FActiveContractConfig(), false));
	struct FCase
	{
		const char* Name;
		FString Text;
		bool bZen;
		TArray<FString> Expected;
	};
	const FCase Cases[] = {
	    {"Resumed", Saved, false, {Key}},
	    {"Zen", Saved, true, {Key}},
	    {"NoSave", FString(), false, {}},
	};
	for (const FCase& Case : Cases)
	{
		FRunLaunch Launch = FRunLaunch::ForScenario(Willow);
		Launch.bZenMode = Case.bZen;
		ASSERT_TRUE(Start(Launch, Case.Text).bStarted) << Case.Name;
		EXPECT_EQ(Host->ActiveScenarios, Case.Expected) << Case.Name;
		EXPECT_EQ(Host->GetStatsContext().ActiveScenarios, &Host->ActiveScenarios) << Case.Name;
	}
}
