// The run start: launches, the stored run and the new one, zen, contracts and their seeds, debug options.

#include "GameModeTestWorld.h"

#include "Analytics/AnalyticsProvider.h"
#include "Analytics/JourneyAnalytics.h"
#include "EngineTestSupport.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameMode/GameModeRunStart.h"
#include "GameMode/HeadlessJourney.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/MessageDialog.h"
#include "Modules/ModuleManager.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveSlotKeys.h"
#include "Simulation/SimWaypoints.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

	// Not even the profile reads: the level plays a new run of the launch, built and started as one without a save
	// text is (the schedule days, the event-category candidates, the post-load event), that plays to its first
	// location, and nothing is ever saved over the text. A launch that names no scenario has no run to start at all.
	TEST_F(FRunStart, AnUnreadableProfileStartsANewRunAndWritesNothing)
	{
		const struct
		{
			const char* Why;
			std::string Text;
			ELoadResult Read;
		} Cases[] = {
		    {"not a save text", "{\"VersionSave\": ", ELoadResult::Error_Corrupt},
		    {"a newer version", "{\"VersionSave\": 99, \"VersionMin\": 99}", ELoadResult::Error_Version},
		};
		const uint32 Final = uint32(Db->Globals.FinalLocation);
		for (const bool bZen : {false, true})
		{
			ASSERT_TRUE(Start(FRunLaunch::ForScenario(Willow, bZen)).bStarted);
			const FSimRunState Fresh = Host->GetRunState();
			ASSERT_NE(Fresh.ScheduleDays.at(Final), 0u);
			ASSERT_FALSE(Fresh.EventCategoryCandidates.empty());
			for (const auto& Case : Cases)
			{
				const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow, bZen), FString(Case.Text));
				ASSERT_TRUE(Result.bStarted) << Case.Why << ": " << Result.Error;
				EXPECT_FALSE(Result.bResumed) << Case.Why;
				EXPECT_EQ(Result.LoadResult, Case.Read) << Case.Why << LoadResultName(Result.LoadResult);
				EXPECT_FALSE(Result.TextUnreadReason.IsEmpty()) << Case.Why;
				EXPECT_TRUE(Host->IsSimEnabled()) << Case.Why;
				EXPECT_TRUE(Heard("\"Event\":\"GameLoadComplete\",\"bIsLocationApproach\":false")) << Case.Why;
				EXPECT_TRUE(Host->LoadGameString.IsEmpty()) << Case.Why;
				const FSimRunState& Run = Host->GetRunState();
				EXPECT_EQ(Run.GameState, Fresh.GameState) << Case.Why;
				EXPECT_EQ(Run.Scenario, Willow) << Case.Why;
				EXPECT_EQ(Run.ScheduleDays, Fresh.ScheduleDays) << Case.Why;
				EXPECT_EQ(Run.EventCategoryCandidates.size(), Fresh.EventCategoryCandidates.size()) << Case.Why;
				EXPECT_EQ(Run.PendingEvents, Fresh.PendingEvents) << Case.Why;
				EXPECT_EQ(Run.Characters.size(), Fresh.Characters.size()) << Case.Why;
				EXPECT_EQ(Run.bNoAutosave, Fresh.bNoAutosave) << Case.Why;
				if (!bZen)
				{
					for (int32 I = 0; I < 4; ++I)
					{
						Host->AddCharacter(Host->GetRandomCharacters(1).front());
					}
					Host->CharacterSetupComplete();
					Host->ShopCheckout();
				}
				EXPECT_EQ(Host->GetGameState(), EGameState::Location) << Case.Why;
				EXPECT_EQ(Run.Location, uint32(Db->Scenarios[Willow].StartLocation)) << Case.Why;
				for (int32 Step = 0; Step < 30; ++Step)
				{
					Host->Tick(1.0f / 30.0f);
				}
				Host->AutosaveRun();
				Host->SaveAchievementProgress();
				ASSERT_EQ(Host->Saves.size(), 1u) << Case.Why;
				EXPECT_EQ(std::string(Host->Saves.front().View()), Case.Text) << Case.Why;
			}
		}
		const FRunStartResult NoScenario = Start(FRunLaunch::ForScenario(uint32(Db->GlobalNulls.Scenario)));
		EXPECT_FALSE(NoScenario.bStarted);
		EXPECT_FALSE(Host->IsSimEnabled());
		EXPECT_NE(NoScenario.Error.Find("names no scenario"), INDEX_NONE) << NoScenario.Error;
	}

	// The autosaves a played journey writes on the legs out of the river town, which have no waypoint map, read back
	// as they stand and resume on the route at their progress: the first save of the resumed run is the text it
	// loaded, and the party travels on from there.
	TEST_F(FRunStart, AMidLegSaveOnARouteWithoutAMapResumesOnTheRoute)
	{
		struct FMidLeg
		{
			FString Text;
			uint32 Route = 0;
			double Progress = 0.0;
		};
		std::vector<FMidLeg> MidLeg;
		FHeadlessJourneyOptions Options;
		Options.Scenario = Willow;
		Options.Seed = 3;
		Options.KeepSave = [&](const FString& Text) {
			rapidjson::Document Save;
			Save.Parse(Text.View().data(), Text.View().size());
			const auto Runs = Save.IsObject() ? Save.FindMember("VovovIza") : Save.MemberEnd();
			if (Runs == Save.MemberEnd() || !Runs->value.IsObject() || !Runs->value.HasMember("WillowRun"))
			{
				return true;
			}
			const rapidjson::Value& Run = Runs->value["WillowRun"];
			uint32 Route = 0;
			if (std::string_view(Run["GameState"].GetString()) == "Travelling" &&
			    FindRoutesRowIndex(*Db, Run["RoutePath"].GetString(), Route) &&
			    !RouteHasWaypointMap(*Db, Willow, Route))
			{
				MidLeg.push_back({Text, Route, Run["RouteProgress"].GetDouble()});
			}
			return true;
		};
		const FHeadlessJourneyResult Played = PlayHeadlessJourney(*Db, Events, Options);
		ASSERT_EQ(Played.End, EHeadlessJourneyEnd::Complete) << Played.Message;
		ASSERT_GE(MidLeg.size(), 2u);
		EXPECT_GT(MidLeg.back().Progress, 1.0) << "a save part way along a leg";

		for (const FMidLeg& Save : MidLeg)
		{
			SCOPED_TRACE(Save.Progress);
			FSimRunState Run(*Db);
			FSavedProfile Profile;
			FVisuals Visuals;
			FString OtherRuns;
			TArray<FString> Slots;
			FSaveDiagnostics Why;
			EXPECT_EQ(ReadSaveDataJson(Save.Text, "WillowRun", *Db, Events, Options.Clock, Run, Profile, Visuals,
			                           OtherRuns, Slots, 4, &Why),
			          ELoadResult::OK);
			EXPECT_TRUE(Why.Entries.empty()) << Why.Entries.front().Path << ": " << Why.Entries.front().Why;

			const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow), Save.Text);
			ASSERT_TRUE(Result.bResumed) << LoadResultName(Result.LoadResult);
			const FSimRunState& Resumed = Host->GetRunState();
			EXPECT_EQ(Host->GetGameState(), EGameState::Travelling);
			EXPECT_EQ(Resumed.RoutePath, Save.Route);
			EXPECT_FLOAT_EQ(Resumed.RouteProgress, float(Save.Progress));
			Host->Saves.clear();
			Host->AutosaveRun();
			ASSERT_EQ(Host->Saves.size(), 1u);
			EXPECT_EQ(std::string(Host->Saves.back().View()), std::string(Save.Text.View()));
			for (int32 Step = 0; Step < 600 && Host->GetGameState() == EGameState::Travelling; ++Step)
			{
				Host->Tick(1.0f / 30.0f);
			}
			EXPECT_EQ(Resumed.RoutePath, Save.Route);
			EXPECT_GT(Resumed.RouteProgress, float(Save.Progress));
		}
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

// Journey analytics as the run start tells them: the events a recording provider hears.
namespace
{
	class FJourneyNamesProvider : public IAnalyticsProvider
	{
	public:
		std::vector<std::string> Names;
		bool StartSession(const TArray<FAnalyticsEventAttribute>&) override { return true; }
		void EndSession() override {}
		FString GetSessionID() const override { return "S"; }
		bool SetSessionID(const FString&) override { return false; }
		void FlushEvents() override {}
		void SetUserID(const FString&) override {}
		FString GetUserID() const override { return ""; }
		void RecordEvent(const FString& Name, const TArray<FAnalyticsEventAttribute>&) override
		{
			Names.emplace_back(Name.View());
		}
	};

	std::shared_ptr<FJourneyNamesProvider> GJourneyNames;

	class FJourneyNamesModule : public IAnalyticsProviderModule
	{
	public:
		std::shared_ptr<IAnalyticsProvider>
		CreateAnalyticsProvider(const FAnalyticsProviderConfigurationDelegate&) const override
		{
			return GJourneyNames;
		}
	};
}

IMPLEMENT_MODULE(FJourneyNamesModule, RunStartJourneyNames)

// At namespace scope, so that the module's link function is the one the analytics module defines.
void LinkAnalyticsForRunStartTests()
{
	LINK_STATIC_MODULE(Analytics);
}

namespace
{
	TEST_F(FRunStart, JourneyAnalyticsHearWhetherTheRunWasLoadedFromTheSave)
	{
		const FString Saved = SavedAtLocation();
		std::string Unreadable(Saved.View());
		const size_t At = Unreadable.find("\"GameState\": \"Location\"");
		ASSERT_NE(At, std::string::npos);
		Unreadable.replace(At, 23, "\"GameState\": \"Nowhere\"");

		LinkAnalyticsForRunStartTests();
		FString Before;
		GConfig->GetString("Analytics", "ProviderModuleName", Before, GEngineIni);
		GConfig->SetString("Analytics", "ProviderModuleName", "RunStartJourneyNames", GEngineIni);
		FModuleManager::Get().LoadModule("Analytics");
		GJourneyNames = std::make_shared<FJourneyNamesProvider>();
		const struct
		{
			const char* Why;
			FString Text;
			bool bZen;
			const char* Heard;
		} Cases[] = {
		    {"a fresh start", FString(), false, "journeyStarted"},
		    {"the stored run", Saved, false, "journeyResumed"},
		    {"a run that does not read", FString(Unreadable), false, "journeyStarted"},
		    {"zen over the stored run", Saved, true, "journeyStarted"},
		};
		for (const auto& Case : Cases)
		{
			ResetJourneyAnalyticsForTesting();
			StartAnalyticsSession();
			GJourneyNames->Names.clear();
			const FRunStartResult Result = Start(FRunLaunch::ForScenario(Willow, Case.bZen), Case.Text);
			ASSERT_TRUE(Result.bStarted) << Case.Why << ": " << Result.Error;
			const bool bResumed = std::string(Case.Heard) == "journeyResumed";
			EXPECT_EQ(GJourneyNames->Names, std::vector<std::string>{Case.Heard}) << Case.Why;
			EXPECT_EQ(Host->GetRunState().bNewRun, !bResumed) << Case.Why;
			EXPECT_EQ(Result.bResumed, bResumed) << Case.Why;
			EXPECT_TRUE(IsJourneyTracked()) << Case.Why;
		}
		ResetJourneyAnalyticsForTesting();
		GConfig->SetString("Analytics", "ProviderModuleName", Before, GEngineIni);
		GJourneyNames.reset();
	}

	// The sample's third debug profile, with a leg under way and the broken-down event timer's bounds as given.
	TEST_F(FRunStart, ADebugProfileKeepsItsLegAndHoldsBackARunWithTimersOutOfRange)
	{
		const struct
		{
			const char* Why;
			const char* EventMin;
			const char* EventMax;
			bool bClamped;
		} Cases[] = {
		    {"the sample's bounds", "6.0", "12.0", false},
		    {"bounds past what a run counts down", "2000000.0", "3000000.0", true},
		};
		for (const auto& Case : Cases)
		{
			FGameDBTestDocument Document;
			Document.SetColumn("Globals", nullptr, "TimeBrokenDownEventTriggerMin", Case.EventMin);
			Document.SetColumn("Globals", nullptr, "TimeBrokenDownEventTriggerMax", Case.EventMax);
			Document.SetColumn("DebugProfiles", "WillowRunStart", "RouteChallengesCompleteSinceLastFort", "3");
			Document.SetColumn("DebugProfiles", "WillowRunStart", "LegRouteChallengesComplete", "2");
			Load(Document);
			uint32 Profile = 0;
			ASSERT_TRUE(FindDebugProfilesRowIndex(*Db, "WillowRunStart", Profile));
			Host = std::make_unique<FScriptedHost>(7);
			FSimRunState Run(*Db);
			const ELoadResult Result = ApplyDebugProfile(*Host, Profile, *Db, Events, Run, FString());
			EXPECT_EQ(Result == ELoadResult::OK_Recover_Major, Case.bClamped) << Case.Why << LoadResultName(Result);
			EXPECT_LE(Result, ELoadResult::OK_Recover_Major) << Case.Why;
			EXPECT_EQ(Run.GameState == uint32(EGameState::Init), Case.bClamped) << Case.Why;
			EXPECT_LE(Run.TimeUntilBrokenDownEvent, 1000000.0f) << Case.Why;
			EXPECT_EQ(Host->Visuals.CurrentLeg.RouteChallengesCompleteSinceLastFort, 3) << Case.Why;
			EXPECT_EQ(Host->Visuals.CurrentLeg.RouteChallengesComplete, 2) << Case.Why;
			EXPECT_EQ(Run.RouteChallengesSucceeded, 0u) << Case.Why;

			// Through the run start: a held-back run stays in Init, which the simulation will not start, and the
			// developer is told.
			FMessageDialog::ClearShown();
			FRunDebugOptions Debug;
			Debug.DebugProfile = "WillowRunStart";
			const FRunStartResult Started = Start(FRunLaunch::ForScenario(Willow), {}, &Debug);
			EXPECT_EQ(Started.bStarted, !Case.bClamped) << Case.Why << Started.Error;
			EXPECT_EQ(Host->IsSimEnabled(), !Case.bClamped) << Case.Why;
			bool bTold = false;
			for (const FShownMessageDialog& Shown : FMessageDialog::GetShown())
			{
				bTold = bTold || Shown.Message.StartsWith("Debug profile failed to load fully");
			}
			EXPECT_EQ(bTold, Result != ELoadResult::OK) << Case.Why;
		}
	}
}

// The character-setup draw against an independent model of it (random_characters_model.py) over the same rows.
namespace
{
	template <typename T, typename F>
	void WriteList(std::ostringstream& Out, const char* Key, const T& Items, F&& Write)
	{
		Out << '"' << Key << "\": [";
		bool bFirst = true;
		for (const auto& Item : Items)
		{
			Out << (bFirst ? "" : ", ");
			bFirst = false;
			Write(Item);
		}
		Out << "], ";
	}

	std::string TraitList(const TArray<ETraits>& Traits)
	{
		std::string Out = "[";
		for (size_t I = 0; I < Traits.size(); ++I)
		{
			Out += (I == 0 ? "" : ", ") + std::to_string(int32(Traits[I]));
		}
		return Out + "]";
	}

	TEST_F(FRunStart, TheSetupDrawMatchesAnIndependentModelOfIt)
	{
		for (const uint32 PlatformSeed : {1u, 7u, 2024u})
		{
			ASSERT_TRUE(Start(FRunLaunch::ForScenario(Willow), {}, nullptr, PlatformSeed).bStarted);
			const GameDB& D = *Db;
			std::ostringstream Out;
			Out << "{\"platform_seed\": " << PlatformSeed << ", \"scenario_type\": " << D.Scenarios[Willow].Type
			    << ", \"null_scenario_type\": " << D.GlobalNulls.ScenarioType << ", \"include_locked\": false, ";
			const FSimRunState& Run = Host->GetRunState();
			WriteList(Out, "scenario_types_complete", Run.ScenarioTypesComplete, [&](uint32 V) { Out << V; });
			WriteList(Out, "classes_unlocked", Run.CharacterClassesUnlocked, [&](uint32 V) { Out << V; });
			WriteList(Out, "classes", D.CharacterClasses,
			          [&](const CharacterClassesRow& R) { Out << "{\"unlock\": " << R.UnlockScenarioType << '}'; });
			WriteList(Out, "class_limits", D.CharacterClassesForScenarios, [&](const CharacterClassesForScenariosRow& R) {
				Out << "{\"class\": " << R.Class << ", \"scenario\": " << R.Scenario << ", \"min\": " << R.MinAppearances
				    << ", \"max\": " << R.MaxAppearances << '}';
			});
			WriteList(Out, "variants", D.ClassVisualVariants, [&](const ClassVisualVariantsRow& R) {
				Out << "{\"class\": " << R.Name << ", \"visual\": " << R.Visual
				    << ", \"draftable\": " << (R.Draftable ? "true" : "false") << '}';
			});
			WriteList(Out, "visuals", D.CharacterVisualDetails, [&](const CharacterVisualDetailsRow& R) {
				Out << "{\"gender\": " << R.Gender << ", \"ethnicity\": " << R.Ethnicity << ", \"people\": " << R.People
				    << '}';
			});
			WriteList(Out, "traits", D.TraitSettings, [&](const TraitSettingsRow& R) {
				Out << "{\"trait\": " << R.Name << ", \"weight\": " << R.TraitBalanceWeighting
				    << ", \"startup\": " << (R.IsStartup ? "true" : "false") << '}';
			});
			WriteList(Out, "exclusions", D.TraitExclusions,
			          [&](const TraitExclusionsRow& R) { Out << '[' << R.Name << ", " << R.Excludes << ']'; });
			WriteList(Out, "names", D.CharacterNames, [&](const CharacterNamesRow& R) {
				const auto Flag = [](bool B) { return B ? "true" : "false"; };
				Out << "{\"use\": " << Flag(R.UseInGenerator) << ", \"requires\": {\"gender\": " << Flag(R.RequiresGender)
				    << ", \"ethnicity\": " << Flag(R.RequiresEthnicity) << ", \"people\": " << Flag(R.RequiresPeople)
				    << "}, \"gender\": " << R.Gender << ", \"ethnicity\": " << R.Ethnicity << ", \"people\": " << R.People
				    << '}';
			});
			Out.precision(9);
			Out << "\"weight_limit\": " << D.GlobalTraitSettings.WeightLimit
			    << ", \"weight_increase\": " << D.GlobalTraitSettings.WeightIncrease << ", \"batches\": [";

			// Four to choose from; two of them join; three more with those two in the party.
			for (const int32 Batch : {0, 1})
			{
				std::ostringstream Party, Taken;
				for (const FPartyMember& Member : Host->GetRunState().Characters)
				{
					Party << (Party.tellp() > 0 ? ", " : "") << "{\"look\": " << Member.VisualVariant << ", \"traits\": [";
					for (size_t I = 0; I < Member.Traits.size(); ++I)
					{
						Party << (I == 0 ? "" : ", ") << Member.Traits[I];
					}
					Party << "]}";
				}
				for (const FCharacterVisual& Visual : Host->Visuals.Characters)
				{
					Taken << (Taken.tellp() > 0 ? ", " : "") << Visual.SafeName.GetIndex();
				}
				const TArray<FCharacterData> Drawn = Host->GetRandomCharacters(Batch == 0 ? 4 : 3);
				Out << (Batch == 0 ? "" : ", ") << "{\"party\": [" << Party.str() << "], \"taken_names\": ["
				    << Taken.str() << "], \"drawn\": [";
				for (size_t I = 0; I < Drawn.size(); ++I)
				{
					const FCharacterData& C = Drawn[I];
					Out << (I == 0 ? "" : ", ") << "{\"look\": " << C.VisualVariant.GetIndex()
					    << ", \"class\": " << C.Class.GetIndex() << ", \"traits\": " << TraitList(C.Traits)
					    << ", \"name\": " << C.SafeName.GetIndex() << '}';
				}
				Out << "]}";
				if (Batch == 0)
				{
					ASSERT_EQ(Drawn.size(), 4u);
					Host->AddCharacter(Drawn[0]);
					Host->AddCharacter(Drawn[2]);
					ASSERT_EQ(Host->GetRunState().Characters.size(), 2u);
				}
			}
			Out << "]}";

			const std::filesystem::path Dump =
			    std::filesystem::temp_directory_path() / ("trekwood_setup_draw_" + std::to_string(PlatformSeed) + ".json");
			std::ofstream(Dump) << Out.str();
			const std::string Model = std::string(TREKWOOD_SOURCE_DIR) +
			                          "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/GameMode/random_characters_model.py";
			const std::string Output = RunPython("import runpy, sys\nsys.argv = ['model', r'" + Dump.string() +
			                                         "']\nrunpy.run_path(r'" + Model + "', run_name='__main__')\n",
			                                     "/usr/bin/python3");
			EXPECT_EQ(Output, "ok\n") << "platform seed " << PlatformSeed;
			std::filesystem::remove(Dump);
		}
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
