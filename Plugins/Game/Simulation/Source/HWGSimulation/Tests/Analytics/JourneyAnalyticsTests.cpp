// Journey analytics over a recording default provider (a provider module of the engine's "Analytics" module), a
// recording "GameGlobalStats" instance and bundle facts of the test's own, on a fixture run and on a real run.

#include "Analytics/JourneyAnalytics.h"

#include "EngineTestSupport.h"
#include "Events/EventDatabase.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameInstance/GameInstanceServices.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimSetup.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace
{
	// A copy of one event as a sink received it, with the attributes in the order they were sent.
	struct FRecordedEvent
	{
		FString Name;
		TArray<FAnalyticsEventAttribute> Attributes;

		// Gives the first match or null. The pointer leads into Attributes, so it is good only
		// while this event stays where it is.
		const FAnalyticsEventAttribute* Find(const char* Attribute) const
		{
			for (const FAnalyticsEventAttribute& A : Attributes)
			{
				if (A.GetName().Equals(Attribute))
				{
					return &A;
				}
			}
			return nullptr;
		}
		// The marker keeps a missing attribute apart from one sent with an empty value, which some
		// tests expect, as for "events.last2".
		FString Value(const char* Attribute) const
		{
			const FAnalyticsEventAttribute* A = Find(Attribute);
			return A ? A->GetValue() : FString("<absent>");
		}
		// Keeps the sending order, so one string comparison checks which attributes were sent, how
		// often and in what order.
		std::string Names() const
		{
			std::string Out;
			for (const FAnalyticsEventAttribute& A : Attributes)
			{
				Out += (Out.empty() ? "" : " ") + A.GetName().ToStdString();
			}
			return Out;
		}
	};

	// Both sinks, the default provider and the game statistics instance, record into this shape.
	// Assigning a fresh FRecorder empties the events and the counters together.
	struct FRecorder
	{
		std::vector<FRecordedEvent> Events;
		int Starts = 0, Ends = 0, Flushes = 0;

		// Returns the first event of that name; later ones of the same name need an index or
		// back(). Recording another event may move the vector's storage, so use the result before
		// the analytics are called again.
		const FRecordedEvent* Find(const char* Name) const
		{
			for (const FRecordedEvent& E : Events)
			{
				if (E.Name.Equals(Name))
				{
					return &E;
				}
			}
			return nullptr;
		}
		std::string EventNames() const
		{
			std::string Out;
			for (const FRecordedEvent& E : Events)
			{
				Out += (Out.empty() ? "" : " ") + E.Name.ToStdString();
			}
			return Out;
		}
	};

	class FRecordingProvider : public IAnalyticsProvider
	{
	public:
		FRecorder Log;
		// The increment comes before the comparison, so the call counts itself and reports success
		// in one step.
		bool StartSession(const TArray<FAnalyticsEventAttribute>&) override { return ++Log.Starts > 0; }
		void EndSession() override { ++Log.Ends; }
		FString GetSessionID() const override { return "S"; }
		bool SetSessionID(const FString&) override { return false; }
		void FlushEvents() override { ++Log.Flushes; }
		void SetUserID(const FString&) override {}
		FString GetUserID() const override { return ""; }
		void RecordEvent(const FString& Name, const TArray<FAnalyticsEventAttribute>& Attributes) override
		{
			Log.Events.push_back({Name, Attributes});
		}
	};

	// The module below is created by the module system and cannot be handed a fixture member, so
	// the provider travels through this global. Shared ownership lets the tests read the log while
	// the analytics hold the provider too.
	std::shared_ptr<FRecordingProvider> GProvider;

	// Answers a request for a provider with the one SetUp made, whatever configuration is passed.
	class FRecordingProviderModule : public IAnalyticsProviderModule
	{
	public:
		std::shared_ptr<IAnalyticsProvider>
		CreateAnalyticsProvider(const FAnalyticsProviderConfigurationDelegate&) const override
		{
			return GProvider;
		}
	};

	// Holds no records of its own: it writes through Log and Settings into the backend, so what
	// was recorded can still be read after the instance is released. Both pointers must be set
	// before the first call, as the methods use them unchecked.
	class FRecordingGameStats : public IGameStatsInstance
	{
	public:
		FRecorder* Log = nullptr;
		FAnalyticsModeSettings* Settings = nullptr;
		bool StartSession() override { return ++Log->Starts > 0; }
		void EndSession() override { ++Log->Ends; }
		void RecordEvent(const FString& Name, const TArray<FAnalyticsEventAttribute>& Attributes) override
		{
			Log->Events.push_back({Name, Attributes});
		}
		void FlushEvents() override { ++Log->Flushes; }
		FString GetSessionID() const override { return "G"; }
		void SetUserID(const FString&) override {}
		void SetClientId(const FString&) override {}
		void SetServerAddress(const FString&) override {}
		// Copies the settings out, because the test has no access to the instance itself.
		void ApplyModeSettings(const FAnalyticsModeSettings& In) override { *Settings = In; }
		bool IsActive() const override { return true; }
		void SetActive(bool) override {}
		void SetConsent(bool, bool) override {}
	};

	// Collects what reaches the analytics' second sink and the mode settings of both sinks. It
	// must outlive the instances it creates, since they point into it.
	class FRecordingBackend : public IJourneyAnalyticsBackend
	{
	public:
		FRecorder GameStats;
		FAnalyticsModeSettings ProviderSettings, GameStatsSettings;
		int ProviderApplied = 0;
		void ApplyProviderModeSettings(const FAnalyticsModeSettings& Settings) override
		{
			ProviderSettings = Settings;
			++ProviderApplied;
		}
		// Every instance shares the same recorder and settings, so counts such as Ends add up over
		// instances until a test replaces the recorder.
		std::unique_ptr<IGameStatsInstance> CreateGameStatsInstance() override
		{
			auto Instance = std::make_unique<FRecordingGameStats>();
			Instance->Log = &GameStats;
			Instance->Settings = &GameStatsSettings;
			return Instance;
		}
		void SendAutotestEvent(const FString&, bool) override {}
		bool IsPerformanceCollectorEnabled() override { return false; }
	};

	// Build facts a test can change between calls: bGold turns the build into a retail one,
	// bGameStats switches the second sink on or off.
	class FFacts : public IGameInstanceBundleFacts
	{
	public:
		bool bGold = false;
		bool bGameStats = true;
		FString BundleId = "com.example.trail";
		FString GetBundleIdentifier() override { return BundleId; }
		bool IsGold(bool) override { return bGold; }
		bool IsRetailDemo(bool) override { return false; }
		bool RequiresAppleArcade() override { return false; }
		bool GetPropertyAsBool(const FString& Key, bool DefaultValue) override
		{
			// Other keys get the caller's own default back, so the analytics behave as if those
			// properties were not set.
			return Key.Equals("GameGlobalStats") ? bGameStats : DefaultValue;
		}
	};

	// The 39 journey attributes in their order; cases name them by number.
	const char* const RowNames[] = {"value",
	                                "category",
	                                "analytics_mode",
	                                "full_data_enabled",
	                                "journey.start.date",
	                                "journey.date",
	                                "journey.distance",
	                                "route.final",
	                                "reason",
	                                "route.decision1",
	                                "route.decision2",
	                                "events.last1",
	                                "events.last2",
	                                "events.last3",
	                                "party",
	                                "wagon.id",
	                                "wagon.damage",
	                                "inventory.food",
	                                "total.time",
	                                "total.attempts",
	                                "total.success",
	                                "journey.score",
	                                "journey.xp",
	                                "journey.count.breakdown",
	                                "journey.count.trade",
	                                "journey.count.shopping",
	                                "journey.count.shopping.travelling",
	                                "journey.count.gravestones",
	                                "journey.count.gravestones.visited",
	                                "journey.count.hunting",
	                                "journey.count.hunting.opportunity",
	                                "journey.count.fishing",
	                                "journey.count.fishing.opportunity",
	                                "journey.animals.spawned",
	                                "journey.animals.collected",
	                                "journey.wagon.start",
	                                "journey.wagon.final",
	                                "hunting.pelts",
	                                "hunting.food"};

	// "1-2,5-7" as the attribute names of those rows, space-separated.
	std::string Rows(const std::string& Ranges)
	{
		// For "1-2,5-7" the first part gives rows 1 and 2, the second 5, 6 and 7: "value category
		// journey.start.date journey.date journey.distance".
		std::string Out;
		std::stringstream In(Ranges);
		std::string Part;
		while (std::getline(In, Part, ','))
		{
			const size_t Dash = Part.find('-');
			const int First = std::stoi(Part.substr(0, Dash));
			// A part without a dash, such as "15", is a range of one. The substr above then takes
			// the whole part, because its length argument is npos.
			const int Last = Dash == std::string::npos ? First : std::stoi(Part.substr(Dash + 1));
			for (int Row = First; Row <= Last; ++Row)
			{
				// Row numbers start at 1 and the array at 0. Nothing checks the range, so a number
				// above 39 would read past the array.
				Out += (Out.empty() ? "" : " ") + std::string(RowNames[Row - 1]);
			}
		}
		return Out;
	}

} // namespace

// Registers the module under the name that SetUp writes into the engine configuration; the two
// must agree.
IMPLEMENT_MODULE(FRecordingProviderModule, JourneyTestProvider)

class JourneyAnalyticsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LINK_STATIC_MODULE(Analytics);
		// The analytics keep their state outside the fixture, so whatever an earlier test left is
		// dropped before anything is installed.
		ResetJourneyAnalyticsForTesting();
		// Made anew for each test and before the analytics can ask the module for it; otherwise
		// they would be given null.
		GProvider = std::make_shared<FRecordingProvider>();
		// The setting has to stand before a session is started, as it tells the engine's analytics
		// which module supplies the default provider.
		GConfig->SetString("Analytics", "ProviderModuleName", "JourneyTestProvider", GEngineIni);
		FModuleManager::Get().LoadModule("Analytics");
		SetGameInstanceBundleFacts(&Facts);
		SetJourneyAnalyticsBackend(&Backend);

		// Weekly community-goal periods from 2024, so a run can take part in one.
		Doc.SetColumn("CommunityChallengePeriodSettings", "B", "HoursPerChallenge", "168");
		// Column values are changed in the document before Load, because Db is filled from the
		// document there and later changes need another Load.
		Doc.SetColumn("CommunityChallengePeriodSettings", "B", "StartYear", "2024");
		FGameDBLoadDiagnostics Why;
		ASSERT_TRUE(Doc.Load(Db, &Why)) << Why.Describe();
		// Built only once Db is loaded; the fixture run then looks up its rows in the same Db.
		State = std::make_unique<FSimRunState>(Db);
		FillFixtureRun();
	}
	// Runs before the fixture's members are destroyed, so the raw pointers to Backend and Facts
	// are withdrawn while both still exist. The reset comes first, with the two still installed.
	void TearDown() override
	{
		ResetJourneyAnalyticsForTesting();
		SetJourneyAnalyticsBackend(nullptr);
		SetGameInstanceBundleFacts(nullptr);
		GProvider.reset();
	}

	// An unknown name fails the test but does not stop it; the caller goes on with whatever index
	// the lookup left, which starts at 0.
	uint32 Row(bool (*Find)(const GameDB&, const char*, uint32&), const char* Name)
	{
		uint32 Out = 0;
		EXPECT_TRUE(Find(Db, Name, Out)) << Name;
		return Out;
	}

	void FillFixtureRun()
	{
		FSimRunState& S = *State;
		S.Scenario = Row(FindScenariosRowIndex, "WillowRun");
		// Times are a year and the seconds since it began. Ten full days and an hour fall on the
		// eleventh day, hence "1848.01.11".
		S.StartTime = {1848, 10 * SecondsPerDay + 3600};
		// Forty full days have passed: 31 of them are January, and the nine left over lead to 10
		// February, hence "1848.02.10".
		S.DateTime = {1848, 40 * SecondsPerDay};
		S.Wagon = Row(FindWagonsRowIndex, "Prairie");
		S.StartWagon = Row(FindWagonsRowIndex, "Wayfarer");
		S.RoutePath = Row(FindRoutesRowIndex, "CopperfordToThistlemere");
		S.RouteDecisionPartingOfRoads = Row(FindRoutesRowIndex, "CopperfordToLarkspur");
		S.RouteDecisionTwinIslandLookout = Row(FindRoutesRowIndex, "LarkspurToThistlemere");
		// The fraction is there to show that the reported distance is cut to 212 and not rounded
		// up to 213.
		S.MilesTraveled = 212.7f;
		S.ShoppingCount = 2;
		// The stops made while travelling are expected as the difference of the two counts, 5 - 2
		// = 3.
		S.ShoppingCountTotal = 5;

		// These start at 0, so a visual missing from the data would quietly select the first
		// variant.
		uint32 Woman = 0, Man = 0, Herbalist = 0;
		// Variants are sorted by class then visual: pick them by their rows' names.
		for (uint32 V = 0; V < Db.ClassVisualVariants.size(); ++V)
		{
			const FString Visual = Db.CharacterVisualDetails[size_t(Db.ClassVisualVariants[V].Visual)].Name;
			Woman = Visual.Equals("CooperWoman") ? V : Woman;
			Man = Visual.Equals("HerbalistMan") ? V : Man;
			Herbalist = Visual.Equals("HerbalistWoman") ? V : Herbalist;
		}
		FPartyMember First;
		First.VisualVariant = Woman;
		// Not a whole number, so that the rounding up of the reported health shows.
		First.Stats[SimStatHealth] = 3.2f;
		First.Stats[SimStatMorale] = 2.0f;
		// The first slot holds trait 1, which reads "Athletic"; the 0 in the second is the empty
		// slot.
		First.Traits = {1, 0};
		// One entry for each status effect in the data; without the resize the indexed write below
		// would be out of range.
		First.StatusEffects.resize(Db.StatusEffects.size());
		First.StatusEffects[Row(FindStatusEffectsRowIndex, "Marshchill")].DaysRemaining = 2.5f;
		FPartyMember Gone;
		// The one man in the party, so the word "Male" anywhere in the reported text would reveal
		// that this member was not left out.
		Gone.VisualVariant = Man;
		Gone.AbandonState = 4; // NotPresent
		FPartyMember Away;
		Away.VisualVariant = Herbalist;
		// This state reads "Away": unlike the member above, this one is still listed.
		Away.AbandonState = 2;
		// Below zero on purpose: the report has to show 0, not -1.
		Away.Stats[SimStatHealth] = -1.0f;
		S.Characters = {First, Gone, Away};

		Run.Db = &Db;
		Run.Run = State.get();
		// A single recent event, so the second and third "events.last" attributes have nothing to
		// name.
		Run.Stats.RecentEvents = {
		    FGeneratedEventScript_ID(int32(Row(FindGeneratedEventScriptsRowIndex, "LanternFork")))};
		Run.Profile.XP = 500;
		// The experience reported for the journey is the gain over this value, 500 - 380 = 120.
		Run.XPBeforeRunComplete = 380;
		const int32 Weekly = Db.GlobalWeeklyChallenges.WeeklyChallengeScenario;
		const FName WeeklyType(FString(Db.ScenarioTypes[size_t(Db.Scenarios[size_t(Weekly)].Type)].Name));
		// Seven attempts under the weekly scenario's type and three under another: a total of 3,
		// not 10, shows which were counted.
		Run.Profile.ScenarioStats[WeeklyType].AttemptCount = 7;
		Run.Profile.ScenarioStats[FName("Elsewhere")].AttemptCount = 3;
		Run.Profile.ScenarioStats[FName("Elsewhere")].SuccessfulAttemptCount = 1;
	}

	const FRecorder& Provider() const { return GProvider->Log; }

	FFacts Facts;
	FRecordingBackend Backend;
	FScopedEngineFolders Folders;
	// Time stands still unless a test advances it, so durations can be compared exactly. It is
	// declared before ClockGuard, which refers to it and is destroyed first.
	FFixedDateTimeClock Clock{FDateTime(2026, 5, 4, 9, 0, 0)};
	FScopedDateTimeClock ClockGuard{Clock};
	FGameDBTestDocument Doc;
	// Declared before State, so the run state built from it is destroyed first.
	GameDB Db;
	std::unique_ptr<FSimRunState> State;
	// Refers to Db and State by plain pointers, so changes a test makes to State show up in the
	// next report.
	FJourneyRunRecord Run;
};

// Each case plays a journey from a reset state up to its moment, then compares the attribute names
// of the event with the listed rows. Only names are checked here; the next test looks at values.
TEST_F(JourneyAnalyticsTest, EachEventCarriesTheRowsOfItsMomentAndMode)
{
	enum EStep
	{
		Start,
		Resume,
		End
	};
	// Read the rows in blocks. Rows 3-4 appear in QA and Development, 5-7 in everything but a
	// start, 8-9 once the run is decided, 10-11 then only outside the weekly challenge, and 12-14
	// only after a failure. Rows 15-39 come with full data or with a decided run.
	const struct
	{
		const char* Name;
		EAnalyticsMode Mode;
		bool bFullData;
		EStep Step;
		ECompleteState Complete;
		bool bWeekly;
		const char* Event;
		const char* Expected;
		const char* GameStats; // rows to the GameGlobalStats instance, or nullptr for none
	} Cases[] = {
	    {"start in Production", EAnalyticsMode::Production, false, Start, ECompleteState::NotComplete, false,
	     "journeyStarted", "1-2", nullptr},
	    {"start with full data", EAnalyticsMode::Production, true, Start, ECompleteState::NotComplete, false,
	     "journeyStarted", "1-2,15-39", nullptr},
	    {"start in QA", EAnalyticsMode::QA, false, Start, ECompleteState::NotComplete, false, "journeyStarted", "1-4",
	     nullptr},
	    {"resume in Development", EAnalyticsMode::Development, true, Resume, ECompleteState::NotComplete, false,
	     "journeyResumed", "1-7,15-39", nullptr},
	    {"resume in Production", EAnalyticsMode::Production, false, Resume, ECompleteState::NotComplete, false,
	     "journeyResumed", "1-2,5-7", nullptr},
	    {"interrupted", EAnalyticsMode::Production, false, End, ECompleteState::NotComplete, false,
	     "journeyInterrupted", "1-2,5-7", nullptr},
	    {"interrupted with full data", EAnalyticsMode::QA, true, End, ECompleteState::NotComplete, false,
	     "journeyInterrupted", "1-7,15-39", nullptr},
	    {"completed", EAnalyticsMode::Production, false, End, ECompleteState::Success, false, "journeyCompleted",
	     "1-2,5-11,15-39", "1-2,5-6,8,15"},
	    {"completed weekly", EAnalyticsMode::Production, false, End, ECompleteState::Success, true, "journeyCompleted",
	     "1-2,5-9,15-39", "1-2,5-6,8,15"},
	    {"failed", EAnalyticsMode::Production, false, End, ECompleteState::FailureDeath, false, "journeyFailed",
	     "1-2,5-39", "1-2,5-6,8,15"},
	    {"failed weekly in QA", EAnalyticsMode::QA, false, End, ECompleteState::FailureWinter, true, "journeyFailed",
	     "1-9,12-39", "1-6,8,15"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The reset makes the analytics forget the previous case, and the two recorders are
		// emptied separately because the fixture owns them.
		ResetJourneyAnalyticsForTesting();
		GProvider->Log = FRecorder();
		Backend.GameStats = FRecorder();
		// Mode and full data are set before the session starts, so the start event is already sent
		// under them.
		SetAnalyticsMode(int32(Case.Mode));
		SetFullAnalyticsData(Case.bFullData);
		StartAnalyticsSession();
		// The result of the previous case is still in Run; every journey begins undecided and
		// receives its result just before the end.
		Run.CompleteState = ECompleteState::NotComplete;
		Run.bWeeklyChallenge = Case.bWeekly;
		// End cases begin as a fresh start, which is why "journeyStarted" leads the event list
		// expected below.
		BeginJourneyAnalytics(Case.Step == Resume, &Run);
		if (Case.Step == End)
		{
			Run.CompleteState = Case.Complete;
			EndJourneyAnalytics(&Run);
			EXPECT_EQ(Provider().EventNames(), std::string("journeyStarted gameSessionStats ") + Case.Event);
		}
		const FRecordedEvent* Event = Provider().Find(Case.Event);
		// A failed assertion leaves the test here, so the pointer is not used when it is null.
		ASSERT_NE(Event, nullptr);
		EXPECT_EQ(Event->Names(), Rows(Case.Expected));
		const FRecordedEvent* Stats = Backend.GameStats.Find(Case.Event);
		// Null is the expected outcome for starts, resumes and interruptions: the second sink
		// receives only decided runs.
		if (Case.GameStats == nullptr)
		{
			EXPECT_EQ(Stats, nullptr);
			continue;
		}
		ASSERT_NE(Stats, nullptr);
		EXPECT_EQ(Stats->Names(), Rows(Case.GameStats));
		// The list has no "journeyStarted": this sink hears of the journey first through the
		// statistics sent at its end.
		EXPECT_EQ(Backend.GameStats.EventNames(), std::string("gameSessionStats ") + Case.Event);
	}
}

TEST_F(JourneyAnalyticsTest, AttributesReadTheRunAsTheGameKnowsIt)
{
	StartAnalyticsSession();
	BeginJourneyAnalytics(false, &Run);
	// A failure that has no reason text of its own, which makes it the case for "unknown".
	Run.CompleteState = ECompleteState::FailureTargetScore;
	EndJourneyAnalytics(&Run);
	const FRecordedEvent* Failed = Provider().Find("journeyFailed");
	ASSERT_NE(Failed, nullptr);
	EXPECT_EQ(Failed->Value("reason"), "unknown");
	EXPECT_EQ(Failed->Value("category"), "journey");
	EXPECT_EQ(Failed->Value("value"), "WillowRun");
	EXPECT_EQ(Failed->Value("events.last1"), "LanternFork");
	EXPECT_EQ(Failed->Value("events.last2"), "");
	EXPECT_EQ(Failed->Value("events.last3"), "");
	EXPECT_EQ(Failed->Value("journey.start.date"), "1848.01.11");
	EXPECT_EQ(Failed->Value("journey.date"), "1848.02.10");
	EXPECT_EQ(Failed->Value("journey.distance"), "212");
	EXPECT_EQ(Failed->Value("route.final"), "CopperfordToThistlemere");
	EXPECT_EQ(Failed->Value("route.decision1"), "CopperfordToLarkspur");
	EXPECT_EQ(Failed->Value("journey.wagon.start"), "Wayfarer");
	EXPECT_EQ(Failed->Value("journey.wagon.final"), "Prairie");
	EXPECT_EQ(Failed->Value("total.attempts"), "3") << "the weekly challenge's type is left out";
	EXPECT_EQ(Failed->Value("total.success"), "1");
	EXPECT_EQ(Failed->Value("journey.xp"), "120");
	EXPECT_EQ(Failed->Value("journey.count.shopping.travelling"), "3");
	// The text "120" would look the same for a string and a number, so the attribute's type is
	// checked as well.
	EXPECT_EQ(Failed->Find("journey.xp")->AttrType, FAnalyticsEventAttribute::AttrTypeEnum::JsonFragment);

	// The member who is not present is left out; the empty trait slot reads "None"; the health of a dead member 0.
	const FSimRunState& S = *State;
	// The expected numbers are what the game's own stat lookup returns, rounded up, not the raw
	// 3.2 and 2.0 stored in the fixture.
	const int64 Health = int64(std::ceil(S.Characters[0].GetStatValue(Db, SimStatHealth).Value));
	const int64 Morale = int64(std::ceil(S.Characters[0].GetStatValue(Db, SimStatMorale).Value));
	const std::string Party = Failed->Value("party").ToStdString();
	EXPECT_NE(Party.find("{\"class\":\"Cooper\",\"health\":" + std::to_string(Health) + ",\"gender\":\"Female\""),
	          std::string::npos)
	    << Party;
	// The match runs to the closing brace, so it also fixes the order of the keys and that
	// "Marshchill" is the one effect listed.
	EXPECT_NE(Party.find("\"morale\":" + std::to_string(Morale) +
	                     ",\"abandoned\":\"None\",\"trait0\":\"Athletic\","
	                     "\"trait1\":\"None\",\"effects\":[{\"id\":\"Marshchill\","
	                     "\"time\":2.5}]}"),
	          std::string::npos)
	    << Party;
	// The stored health of this member is -1, and the report stops at 0.
	EXPECT_NE(Party.find("{\"class\":\"Herbalist\",\"health\":0,\"gender\":\"Female\""), std::string::npos) << Party;
	// No trait key stands between "abandoned" and "effects", because this member was given no
	// traits. The closing bracket shows that the member is the last in the list.
	EXPECT_NE(Party.find("\"abandoned\":\"Away\",\"effects\":[]}]"), std::string::npos) << Party;
	// The search is case-sensitive, so "Female" does not match.
	EXPECT_EQ(Party.find("Male"), std::string::npos) << "the member who is not present";

	const FRecordedEvent* Stats = Backend.GameStats.Find("journeyFailed");
	ASSERT_NE(Stats, nullptr);
	// The second sink gets a shorter party: class and health alone, with the same rounding and the
	// same member left out.
	EXPECT_EQ(Stats->Value("party").ToStdString(), "[{\"class\":\"Cooper\",\"health\":" + std::to_string(Health) +
	                                                   "},{\"class\":\"Herbalist\",\"health\":0}]");

	// A completed weekly challenge.
	BeginJourneyAnalytics(false, &Run);
	Run.CompleteState = ECompleteState::Success;
	Run.bWeeklyChallenge = true;
	EndJourneyAnalytics(&Run);
	// The reference leads into the event list and holds because nothing more is recorded in this
	// test.
	const FRecordedEvent& Completed = Provider().Events.back();
	EXPECT_EQ(Completed.Name, "journeyCompleted");
	EXPECT_EQ(Completed.Value("category"), "weekly");
	EXPECT_EQ(Completed.Value("reason"), "success");
	// For the weekly challenge the route decisions are left out altogether, not sent empty,
	// although the fixture run still has both.
	EXPECT_EQ(Completed.Find("route.decision1"), nullptr);
	EXPECT_EQ(Completed.Find("route.decision2"), nullptr);
	// Values outside the known range give empty text: 5 follows the last abandon state used here,
	// and 34 follows the last trait that has a name.
	EXPECT_EQ(AbandonReasonToString(5), "");
	EXPECT_EQ(TraitToString(33), "Resilient");
	EXPECT_EQ(TraitToString(34), "");
}

TEST_F(JourneyAnalyticsTest, SessionStatisticsCoverThePlaySinceTheLastReport)
{
	// The run takes part in this period's community goal, but has scored nothing yet.
	State->CommunityGoalConfiguration = Row(FindCommunityChallengePeriodSettingsRowIndex, "B");
	// Joined with a score of 0: the first report must not mention the goal, the second must once
	// there is a score.
	State->CommunityGoalTeam = 2;
	State->CommunityGoalJoinDate = State->LiveClock = 150000000;
	StartAnalyticsSession();
	BeginJourneyAnalytics(false, &Run);
	Clock.Advance(FTimespan::FromSeconds(7.0));
	// The way to the background ends the journey's report and keeps it tracked for the return.
	EndAnalyticsSession(&Run);
	EXPECT_EQ(Provider().EventNames(), "journeyStarted gameSessionStats journeyInterrupted");
	// The statistics are the middle one of the three events listed above.
	const FRecordedEvent& First = Provider().Events[1];
	// There is no "community_goal" here, although the run has joined one, because its score is
	// still 0.
	EXPECT_EQ(First.Names(), "value category duration stats.money.spent stats.rivercrossing.failure "
	                         "stats.gold.collected stats.nitro.mishaps effects fishing");
	// A whole number of seconds keeps its decimal part.
	EXPECT_EQ(First.Value("duration"), "7.0");
	EXPECT_EQ(First.Value("effects"), "[]");
	EXPECT_EQ(First.Value("fishing"), "[]");
	EXPECT_FALSE(IsAnalyticsSessionStarted());
	// The session is over but the journey is not; this is what lets the return below send
	// "journeyResumed" without a new start.
	EXPECT_TRUE(IsJourneyTracked());
	EXPECT_EQ(Provider().Ends, 1);

	// Time spent in the background. Were it counted, the next duration would be 112.5 instead of
	// 12.5.
	Clock.Advance(FTimespan::FromSeconds(100.0));
	ResumeAnalyticsSession(&Run);
	EXPECT_EQ(Provider().Events.back().Name, "journeyResumed");
	Clock.Advance(FTimespan::FromSeconds(12.5));
	// A reference into the run state: the values are written where the game would count them, and
	// the report later clears this same object.
	FSimSessionStats& Session = State->Session;
	Session.SessionMoneySpent = 40;
	Session.SessionNitroMishaps = 1;
	Session.SessionCommunityGoalScore = 9;
	Session.SessionStatusEffectCounts[Row(FindStatusEffectsRowIndex, "Marshchill")] = 2;
	Session.SessionFishCounts[Row(FindFishingFishsRowIndex, "B")] = 3;
	Run.CompleteState = ECompleteState::Success;
	EndJourneyAnalytics(&Run);
	// The statistics go out just before the event that ends the journey, so they are the last but
	// one.
	const FRecordedEvent& Second = Provider().Events[Provider().Events.size() - 2];
	EXPECT_EQ(Second.Name, "gameSessionStats");
	EXPECT_EQ(Second.Value("duration"), "12.5") << "from the return, not from the start";
	EXPECT_EQ(Second.Value("stats.money.spent"), "40");
	EXPECT_EQ(Second.Value("stats.nitro.mishaps"), "1");
	// The goal is named by its row in the data, not by an index, and the team is the value stored
	// in the run.
	EXPECT_EQ(Second.Value("community_goal"), "{\"event_id\":\"B\",\"team\":2,\"score\":9}");
	EXPECT_EQ(Second.Value("effects"), "[{\"id\":\"Marshchill\",\"count\":2}]");
	EXPECT_EQ(Second.Value("fishing"), "[{\"id\":\"B\",\"count\":3}]");
	EXPECT_EQ(Provider().Events.back().Name, "journeyCompleted");
	// Comparing with a fresh object covers all the counters at once, also those this test did not
	// set.
	EXPECT_EQ(State->Session, FSimSessionStats()) << "the report clears what it reported";
	EXPECT_FALSE(IsJourneyTracked());

	// Termination passes no run: nothing is read or reported, the sessions end.
	const size_t Before = Provider().Events.size();
	BeginJourneyAnalytics(false, &Run);
	EndAnalyticsSession(nullptr);
	// The one new event is the "journeyStarted" of the call above; ending without a run adds
	// neither statistics nor an interruption.
	EXPECT_EQ(Provider().Events.size(), Before + 1);
	EXPECT_FALSE(IsJourneyTracked());
	// One end for the way to the background and one for the termination; finishing the journey in
	// between did not end the session.
	EXPECT_EQ(Provider().Ends, 2);
	EXPECT_EQ(Backend.GameStats.Ends, 2);
}

TEST_F(JourneyAnalyticsTest, ModesTunePostingAndRetailBuildsStayInProduction)
{
	// A retail build asked for Development gets Production. The unknown mode 7 is called "NONE"
	// but is tuned like Production.
	const struct
	{
		int32 Asked;
		bool bGold;
		const char* Environment;
		bool bFullData;
		bool bVerbose;
		int64 MaxCachedEvents, MaxCachedPayloads, PostInterval;
	} Cases[] = {
	    {0, false, "Development", true, true, 1, 1, 30},    {1, false, "QA", false, true, -1, 10, -1},
	    {2, false, "Production", false, false, -1, 10, -1}, {0, true, "Production", false, false, -1, 10, -1},
	    {7, false, "NONE", false, false, -1, 10, -1},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Asked);
		ResetJourneyAnalyticsForTesting();
		// Set before the mode, since the mode asked for is turned into Production only if the
		// build counts as retail at that time.
		Facts.bGold = Case.bGold;
		SetAnalyticsMode(Case.Asked);
		EXPECT_EQ(GetAnalyticsEnvironmentName(), Case.Environment);
		EXPECT_EQ(IsFullAnalyticsDataEnabled(), Case.bFullData);
		// Both sinks have to receive the same tuning, so one loop checks the two copies.
		for (const FAnalyticsModeSettings* Settings : {&Backend.ProviderSettings, &Backend.GameStatsSettings})
		{
			EXPECT_EQ(Settings->bVerbose, Case.bVerbose);
			EXPECT_EQ(Settings->MaxCachedEvents, Case.MaxCachedEvents);
			// Not a column of the table, because it is the same in every mode.
			EXPECT_EQ(Settings->MaxPayloadSize, 870400);
			EXPECT_EQ(Settings->MaxCachedPayloads, Case.MaxCachedPayloads);
			EXPECT_EQ(Settings->PostInterval, Case.PostInterval);
		}
	}
	// A retail build freezes the full-data switch where it stands.
	Facts.bGold = false;
	// Turns full data on while the build is not yet retail. The second call then ends up in
	// Production, and the attempt to switch full data off has no effect, so it is still on.
	SetAnalyticsModeDevelopment();
	Facts.bGold = true;
	SetAnalyticsModeDevelopment();
	SetFullAnalyticsData(false);
	EXPECT_EQ(GetAnalyticsEnvironmentName(), "Production");
	EXPECT_TRUE(IsFullAnalyticsDataEnabled());

	// The GameGlobalStats instance is made once; after its release it is not made again.
	EXPECT_TRUE(EnsureGameStatsProvider());
	// "G" comes from the recording instance, so the id is passed through from it; after the
	// release the answer is "NONE".
	EXPECT_EQ(GetGameStatsSessionId(), "G");
	ReleaseGameStatsProvider();
	EXPECT_FALSE(EnsureGameStatsProvider());
	EXPECT_EQ(GetGameStatsSessionId(), "NONE");
	// Clears the memory of the release, so the refusal below is due to the switched-off property
	// and not to the instance having been given up.
	ResetJourneyAnalyticsForTesting();
	Facts.bGameStats = false;
	EXPECT_FALSE(EnsureGameStatsProvider());
	// The name does not depend on an instance being there.
	EXPECT_EQ(GetGameStatsProviderName(), "GameGlobalStats");
}

// A seeded run of the sample journey, as the game mode holds it.
TEST_F(JourneyAnalyticsTest, ARealRunIsReportedFromStartToEnd)
{
	// The sample has no gold: a pouch of it, so the goods count what the run collects.
	Doc.SetRow("Items", "GoldPouch",
	           R"({"PluralName": "Items_PluralName", "Description": "Items_Description", "Type": "Gold",
	               "StackCount": 50, "YearShopAvailable": 0, "BaseCost": 1, "TradeValue": 0.0, "TradeForValue": 0.0,
	               "Score": 0, "Weight": 0.0, "RationMoraleRestore": 0.0, "RationPriority": 0.0,
	               "RationMoraleGain": 0.0, "GravestoneMaxDropCount": 0, "SlotDamagePercent": 0, "RiverLossPercent": 0,
	               "GeneralDamagePercent": 0, "VisualLink": "", "UIOrder": 0, "GUID": 990, "DestroyOnDroppedEvent": 0,
	               "Shape": "A", "UnlockScenarioType": "A", "DroppedEvent": "A"})");
	// Db is loaded again because SetUp filled it before the new item existed; the simulation is
	// built from it only afterwards.
	FGameDBLoadDiagnostics Why;
	ASSERT_TRUE(Doc.Load(Db, &Why)) << Why.Describe();
	FEventDatabase Events;
	FSimulation Sim(&Db, &Events);
	Sim.InstallFlowStates();
	SetUpNewRun(Sim, uint32(Db.Globals.TrekwoodScenario), 7);
	ASSERT_TRUE(Sim.StartRun());
	// Sends one command and passes back its result, so each step can be asserted. Arguments left
	// out are 0.
	const auto Send = [&](ESimCommandType Type, uint32 A = 0, uint32 B = 0)
	{
		FSimCommand Command;
		Command.Type = uint32(Type);
		Command.A = A;
		Command.B = B;
		return Sim.ExecuteCommand(Command);
	};
	for (const char* Look : {"CooperMan", "HerbalistWoman"})
	{
		uint32 Variant = 0;
		// A variant is found by class and visual together. The class follows from the first letter
		// of the look, so another look added to the list must fit that rule.
		ASSERT_TRUE(FindClassVisualVariantsRowIndex(
		    Db, Row(FindCharacterClassesRowIndex, Look[0] == 'C' ? "Cooper" : "Herbalist"),
		    Row(FindCharacterVisualDetailsRowIndex, Look), Variant));
		ASSERT_TRUE(Send(ESimCommandType::AddCharacter, Variant));
	}
	ASSERT_TRUE(Send(ESimCommandType::CharacterSetupComplete));
	// Taken from the simulation once the party is set up, since the start event already describes
	// the party.
	FJourneyRunRecord Live = FJourneyRunRecord::FromSimulation(Sim);
	SetAnalyticsModeDevelopment();
	StartAnalyticsSession();
	BeginJourneyAnalytics(false, &Live);
	const FSimRunState& S = Sim.GetRunState();
	const FRecordedEvent* Started = Provider().Find("journeyStarted");
	ASSERT_NE(Started, nullptr);
	EXPECT_EQ(Started->Value("value"), FString(Db.Scenarios[S.Scenario].Name));
	EXPECT_EQ(Started->Value("analytics_mode"), "Development");
	EXPECT_EQ(Started->Value("full_data_enabled"), "true");
	EXPECT_EQ(Started->Value("wagon.id"), FString(Db.Wagons[S.Wagon].Name));
	size_t Present = 0;
	for (const FPartyMember& Member : S.Characters)
	{
		// State 4 means not present; such members must not appear in the reported party either.
		Present += Member.AbandonState != 4 ? 1 : 0;
	}
	const std::string Party = Started->Value("party").ToStdString();
	size_t Objects = 0;
	// Each member's object opens with its class, so counting that opening counts the members.
	// Searching on from At + 1 keeps the same match from being found twice.
	for (size_t At = Party.find("{\"class\""); At != std::string::npos; At = Party.find("{\"class\"", At + 1))
	{
		++Objects;
	}
	EXPECT_EQ(Objects, Present);
	// Guards against an empty comparison: with no members at all, the check above would hold as 0
	// == 0.
	EXPECT_EQ(Present, 2u);

	ASSERT_TRUE(Send(ESimCommandType::AddItem, Row(FindItemsRowIndex, "GoldPouch"), 4));
	// Not a gold item, so its 9 must stay out of the gold count.
	ASSERT_TRUE(Send(ESimCommandType::AddItem, Row(FindItemsRowIndex, "PurseCoins"), 9));
	ASSERT_TRUE(Send(ESimCommandType::AddItem, Row(FindItemsRowIndex, "GoldPouch"), 2));
	Live.CompleteState = ECompleteState::Success;
	EndJourneyAnalytics(&Live);
	// The two lots of gold add up, 4 + 2 = 6; with the coins included it would be 15.
	EXPECT_EQ(Provider().Find("gameSessionStats")->Value("stats.gold.collected"), "6");
	// Read from the simulation itself, which shows that the report cleared the live run and not a
	// copy.
	EXPECT_EQ(Sim.GetRunState().Session.SessionGoldCollected, 0u);
	EXPECT_NE(Backend.GameStats.Find("journeyCompleted"), nullptr);
}

TEST(AnalyticsNumbers, DoublesAreWrittenAsTheIngestionReadsThem)
{
	// Whole numbers keep ".0". Plain notation still holds just below 1e15, as 999999986991104.0
	// shows, while -2e15 and 1e16 take an exponent with nine decimals. JSON has no NaN, so that
	// becomes "null".
	const struct
	{
		double Value;
		const char* Text;
	} Cases[] = {{12.5, "12.5"},
	             {3.0, "3.0"},
	             {1e16, "1.000000000e+16"},
	             {std::nan(""), "null"},
	             {-0.25, "-0.25"},
	             {999999986991104.0, "999999986991104.0"},
	             {-2e15, "-2.000000000e+15"}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FormatAnalyticsNumber(Case.Value), Case.Text) << Case.Value;
	}
}
