// The services subsystem's sign-in handling, its reply handling and its start-up and shut-down, each scenario against
// a recording port whose call log is compared whole.

#include "ServicesTestFixture.h"
#include "Services/ConsentDecisions.h"
#include "Services/ServicesLog.h"
#include "Services/WGServicesSubsystem.h"

#include "EngineTestSupport.h"
#include "GameFramework/GameInstance.h"
#include "LiveContent/CommunityGoalClock.h"
#include "Misc/Base64.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/LowLevelOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
	using FLog = std::vector<std::string>;

	// The names of the four consents as the roaming settings hold them, without the user suffix
	// that the device settings carry.
	const FString Keys[] = {"GameAnalyticsEnabled", "GameAnalyticsPosting", "OnlineContentDownloadConsent",
	                        "OnlineContentPostingConsent"};

	class ServicesScenario : public FServicesPortTest
	{
	protected:
		// Adds to the base fixture's set-up, so that one must run first. With the property erased,
		// the port reports GlobalStatsDownload as missing and returns the caller's default for it.
		void SetUp() override
		{
			FServicesPortTest::SetUp();
			WriteGlobalStatsConfig("DownloadEnable=True\nDownloadIntervalMinutes=5\n");
			Script.Plist.erase("GlobalStatsDownload");
		}

		// All four switches stored with one value.
		void Switches(EUserSettingFlag Flag)
		{
			for (const FString& Key : Keys)
			{
				// The flag is stored as its number in text: NotSet is "0", TrueValue is "1" and
				// FalseValue is "2".
				Script.Roaming[Key] = FString::Printf("%d", static_cast<int32>(Flag));
			}
		}
		UWGServicesSubsystem& Start()
		{
			// The calls made during start-up are thrown away, so a scenario's log begins after
			// them. Tests change Script before this point and Port after it.
			StartInstance();
			Port->Take();
			return *Services;
		}
		// The calls since the last look; local-default reads are left out (GetUserSettingFlag's own test has them).
		FLog Calls()
		{
			FLog Out;
			for (std::string& Line : Port->Take())
			{
				// rfind with position 0 can match only at the very start of the line, so this is a
				// prefix test and a name further inside a line is kept.
				if (Line.rfind("GetLocalDeviceSetting", 0) != 0)
				{
					Out.push_back(std::move(Line));
				}
			}
			return Out;
		}
	};

	// The calls that open a sign-in for a player who is logged in, of age, and has analytics and
	// the statistics provider present.
	const FLog Ids = {"Analytics.SetUserID(G:Rowan)", "GameStats.SetUserID(G:Rowan)", "GameStats.SetClientId(trail-client)"};
	// Head is taken by value, so the shared Ids list stays unchanged.
	FLog Then(FLog Head, const FLog& Tail)
	{
		Head.insert(Head.end(), Tail.begin(), Tail.end());
		return Head;
	}
} // namespace

TEST_F(ServicesScenario, SignInScenariosMakeExactlyTheirCalls)
{
	struct FCase
	{
		const char* Name;
		std::function<void(FRecordingServicesPort&)> Setup;
		FLog Expected;
		// True runs an earlier game instance in the same process first, so the scenario begins
		// with the addresses already asked for.
		bool bAddressesAskedBefore = false;
	};
	// Builds a set-up step that writes one flag to all four switches. The inner lambda copies Flag
	// because it is stored in a case and runs after this call has returned.
	const auto All = [](EUserSettingFlag Flag)
	{
		return [Flag](FRecordingServicesPort& P)
		{
			for (const FString& Key : Keys)
			{
				P.Roaming[Key] = FString::Printf("%d", static_cast<int32>(Flag));
			}
		};
	};
	// Each list is complete and in order, so an additional call fails a case just as a missing one
	// does. In the consent lines the bits are enabled and posting, and analytics gets a third bit
	// for underage.
	const FCase Cases[] = {
	    {"not logged in: only the update check",
	     [](FRecordingServicesPort& P) { P.User = FUserDetails(); },
	     {"AppStore.IsUpdateAvailable"}},
	    {"underage: everything off, no user id handed over, no addresses",
	     [&](FRecordingServicesPort& P)
	     {
		     // All switches are on, so the zeros expected here come from the age alone.
		     All(EUserSettingFlag::TrueValue)(P);
		     P.bUnderage = true;
	     },
	     {"GameStats.SetClientId(trail-client)", "Analytics.SetUserConsent(0,0,1)", "GameStats.SetUserConsent(0,0)",
	      "AppStore.IsUpdateAvailable"}},
	    {"an empty user id counts as not logged in",
	     [](FRecordingServicesPort& P) { P.User.UserID = ""; },
	     {"AppStore.IsUpdateAvailable"}},
	    {"all NotSet: collection on, posting off, no addresses", All(EUserSettingFlag::NotSet),
	     Then(Ids, {"Analytics.SetUserConsent(1,0,0)", "GameStats.SetUserConsent(1,0)", "AppStore.IsUpdateAvailable"})},
	    {"all TrueValue, first sign-in: posting off until the reply, addresses asked", All(EUserSettingFlag::TrueValue),
	     Then(Ids, {"Analytics.SetUserConsent(1,0,0)", "GameStats.SetUserConsent(1,0)", "Tessel.Bind",
	                "Tessel.InitializeAPI(Oru,trail-client)", "AppStore.IsUpdateAvailable"})},
	    {"all TrueValue, addresses asked before: download, then full consent", All(EUserSettingFlag::TrueValue),
	     Then(Ids, {"Tessel.Bind", "Tessel.RequestAsset(globalStats.json,0)", "Analytics.SetUserConsent(1,1,0)",
	                "GameStats.SetUserConsent(1,1)", "AppStore.IsUpdateAvailable"}),
	     true},
	    {"the Info.plist switch off: full consent at once, nothing asked",
	     [&](FRecordingServicesPort& P)
	     {
		     All(EUserSettingFlag::TrueValue)(P);
		     P.Plist.erase("VellmarkTessel");
	     },
	     Then(Ids, {"Analytics.SetUserConsent(1,1,0)", "GameStats.SetUserConsent(1,1)", "AppStore.IsUpdateAvailable"})},
	    {"download consent alone asks for the addresses, in local analytics mode too",
	     [](FRecordingServicesPort& P)
	     {
		     // Only one consent is set, and it is enough to ask for the addresses. No consent
		     // lines are expected, since local analytics mode holds them back while the ids are
		     // still handed over.
		     P.Roaming["OnlineContentDownloadConsent"] = "1";
		     P.bStudioBundle = true;
		     FCommandLine::Set("-LocalAnalytics=true");
	     },
	     Then(Ids, {"Tessel.Bind", "Tessel.InitializeAPI(Oru,trail-client)", "AppStore.IsUpdateAvailable"})},
	    {"collection off with posting on: posting is forwarded as asked, no addresses",
	     [](FRecordingServicesPort& P)
	     {
		     // "2" is FalseValue and "1" is TrueValue. Only the analytics line changes, to 0,1,0;
		     // the statistics line stays at 1,0, because it follows the online content consents,
		     // which are NotSet here.
		     P.Roaming["GameAnalyticsEnabled"] = "2";
		     P.Roaming["GameAnalyticsPosting"] = "1";
	     },
	     Then(Ids, {"Analytics.SetUserConsent(0,1,0)", "GameStats.SetUserConsent(1,0)", "AppStore.IsUpdateAvailable"})},
	    {"a stored 257 is no TrueValue",
	     [](FRecordingServicesPort& P)
	     {
		     // 257 is 256 + 1, so cut down to one byte it would read as 1, which is TrueValue. The
		     // expected lines keep posting off and so require the whole number to be compared.
		     P.Roaming["GameAnalyticsPosting"] = "257";
		     P.Roaming["OnlineContentPostingConsent"] = "257";
	     },
	     Then(Ids, {"Analytics.SetUserConsent(1,0,0)", "GameStats.SetUserConsent(1,0)", "AppStore.IsUpdateAvailable"})},
	    {"without analytics or the game-statistics provider nothing reaches them",
	     [&](FRecordingServicesPort& P)
	     {
		     All(EUserSettingFlag::NotSet)(P);
		     P.bAnalytics = false;
		     P.bGameStatsProvider = false;
		     P.bAppStore = false;
	     },
	     {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetScript();
		UWGServicesSubsystem::ResetProcessStateForTesting();
		FCommandLine::Set("");
		Switches(EUserSettingFlag::NotSet);
		// Runs after the reset and the NotSet defaults, so a case states only what differs, and
		// before Start, so the instance sees it.
		Case.Setup(Script);
		Start();
		if (Case.bAddressesAskedBefore)
		{
			// As a subsystem of an earlier game instance of the process left it.
			Services->OnRoamingSettingsUpdated();
			Port->Take();
			// Only the instance is replaced. The process state is not reset here, so the new
			// instance finds the addresses already requested and goes directly to the download.
			StopInstance();
			Start();
		}
		// This event, and not Start, sets off the sign-in whose calls are compared.
		Services->OnRoamingSettingsUpdated();
		EXPECT_THAT(Calls(), ElementsAreArray(Case.Expected));
		// Follows the comparison, so the calls made by the shut-down are not in it.
		Instance->Shutdown();
		Instance.reset();
	}
}

TEST_F(ServicesScenario, SignInWaitsForTheRoamingSettingsAndThenRunsOnce)
{
	Switches(EUserSettingFlag::NotSet);
	Start();
	Services->OnGameCenterSignin(Script.User);
	// The sign-in is held back: until the roaming settings have arrived, the consents cannot be
	// read.
	EXPECT_THAT(Calls(), IsEmpty());
	FScopedLowLevelOutputCapture Output;
	Services->OnRoamingSettingsUpdated();
	// One set of calls, although both a sign-in and a settings event came in: the early one is not
	// replayed in addition.
	EXPECT_THAT(Calls(), ElementsAreArray(Then(Ids, {"Analytics.SetUserConsent(1,0,0)", "GameStats.SetUserConsent(1,0)",
	                                                 "AppStore.IsUpdateAvailable"})));
	const TArray<FString> Lines = Output.GetLines();
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_TRUE(Lines[0].EndsWith("LogVellmarkAnalytics: Display: SetUserAnalyticsConsent tes:Enabled:Not Posting\n"))
	    << *Lines[0];
	EXPECT_TRUE(Lines[1].EndsWith("LogGameGlobalStats: Display: SetUserGameStatsConsent login: Enabled:Not Posting\n"))
	    << *Lines[1];
	// A category turned down to Error writes nothing.
	LogVellmarkAnalyticsServices.SetVerbosity(ELogVerbosity::Error);
	Services->OnGameCenterSignin(Script.User);
	// Categories are shared by the whole process, so the level is put back before anything else
	// can depend on it.
	LogVellmarkAnalyticsServices.ResetFromDefault();
	// Two lines were there before and one is added. The statistics category still writes its line,
	// while the analytics category is silenced.
	EXPECT_EQ(Output.GetLines().size(), 3u);
}

TEST_F(ServicesScenario, ASettingFlagIsReadWithTheDeviceDefaultAndStoredOnFirstRead)
{
	Start();
	// The local key carries the Base64 of the id's UTF-8 bytes.
	Port->User.UserID = "G:Åsa";
	// "G:Åsa" has five characters but six bytes in UTF-8, because Å takes two. Six bytes make
	// eight Base64 characters without padding, which gives the suffix RzrDhXNh.
	Port->LocalSettings["GameAnalyticsPostingRzrDhXNh"] = "2";
	EXPECT_EQ(Services->GetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, false), EUserSettingFlag::FalseValue);
	// With nothing on the device, the local read returns an empty text. That counts as NotSet and
	// is stored as 0, while the first key takes over its "2".
	EXPECT_EQ(Services->GetUserSettingFlag(ESettingsKeys::GameAnalyticsEnabled, false), EUserSettingFlag::NotSet);
	EXPECT_THAT(Port->Take(), ElementsAre("GetLocalDeviceSetting(GameAnalyticsPostingRzrDhXNh)",
	                                      "StoreRoaming(GameAnalyticsPosting=2)",
	                                      "GetLocalDeviceSetting(GameAnalyticsEnabledRzrDhXNh)",
	                                      "StoreRoaming(GameAnalyticsEnabled=0)"));

	// A set writes directly and does not consult the device value first.
	Services->SetUserSettingFlag(ESettingsKeys::OnlineContentDownloadConsent, EUserSettingFlag::TrueValue, false);
	EXPECT_THAT(Port->Take(), ElementsAre("SetRoaming(OnlineContentDownloadConsent=1)"));

	// Signed out: nothing read or written unless signed-out use is allowed.
	Port->User = FUserDetails();
	// Being signed out has its own answer, distinct from NotSet, so a caller can tell a missing
	// player from a missing choice.
	EXPECT_EQ(Services->GetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, false), EUserSettingFlag::NotLoggedIn);
	Services->SetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, EUserSettingFlag::TrueValue, false);
	EXPECT_THAT(Port->Take(), IsEmpty());
	// The last argument allows use while signed out, and the value then reaches the roaming
	// settings as usual.
	Services->SetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, EUserSettingFlag::TrueValue, true);
	EXPECT_THAT(Port->Take(), ElementsAre("SetRoaming(GameAnalyticsPosting=1)"));

	Port->bGameInstanceOfGame = false;
	// The check on the game instance comes out on top: even with signed-out use allowed, the
	// answer is NotLoggedIn.
	EXPECT_EQ(Services->GetUserSettingFlag(ESettingsKeys::GameAnalyticsPosting, true), EUserSettingFlag::NotLoggedIn);
}

TEST_F(ServicesScenario, StartUpAndShutDownCallInOrder)
{
	Script.bAppCenter = true;
	Script.Plist["AppCenter"] = "secret-is-not-read-here";
	Script.Plist["ProjectRevision"] = "r4821";
	Script.Plist["VellmarkRetailDemo"] = "true";
	FCommandLine::Set("-AnalyticsServerAddress=https://pinned.example/a;https://pinned.example/b");
	// Built by hand because Start would discard the start-up calls that are compared here.
	Instance = std::make_unique<UGameInstance>();
	Instance->AddSubsystemClass<UWGServicesSubsystem>();
	Instance->Init();
	Services = Instance->GetSubsystem<UWGServicesSubsystem>();
	// The id differs from run to run, so it is read back and put into the expected lines. Its form
	// is checked separately: 128 bits at four bits a digit make 32 hexadecimal digits.
	const std::string Id = Services->GetSessionId().ToStdString();
	EXPECT_EQ(Id.size(), 32u);
	EXPECT_EQ(Id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << Id;
	// The pinned text is passed on whole, with both addresses and the semicolon between them, and
	// before Game Center is initialised. The project revision serves as the AppCenter user id, and
	// the demo map follows from the retail demo switch.
	EXPECT_THAT(Port->Take(),
	            ElementsAre("InitTessel", "InitAnalytics",
	                        "Analytics.SetServerAddress(https://pinned.example/a;https://pinned.example/b)",
	                        "InitGameCenter", "BindGameCenter", "AppCenter.SetCrashesEnabled(1)", "AppCenter.SetUserId(r4821)",
	                        "Arcade.SetStartLevels(Map:/Game/Demo/Maps/L_DemoIntro)", "Performance.Start(" + Id + ")",
	                        "LogCollector.Start(" + Id + ")"));
	EXPECT_TRUE(GetIsCommunityGoalAllowedDelegate().IsBound());
	Instance->Shutdown();
	// No Tessel.Unbind is expected, because without a sign-in nothing was bound.
	EXPECT_THAT(Port->Take(), ElementsAre("Performance.End", "LogCollector.End"));
	EXPECT_FALSE(GetIsCommunityGoalAllowedDelegate().IsBound());
	Instance.reset();
}

TEST_F(ServicesScenario, AStartThatStartedNothingIsAskedAgainAtTheNextSignIn)
{
	Switches(EUserSettingFlag::TrueValue);
	Start();
	// An empty id is how the port says that no request was started, so the attempt must not count
	// as made.
	Port->InitializeAnswer = FGuid();
	Services->OnRoamingSettingsUpdated();
	EXPECT_FALSE(UWGServicesSubsystem::IsTesselInitRequested());
	Port->Take();
	Port->InitializeAnswer = FGuid(9, 9, 9, 9);
	Services->OnGameCenterSignin(Port->User);
	// Tessel.Bind is absent, since the first attempt has already bound the completion. Posting
	// stays off because this request still waits for its reply.
	EXPECT_THAT(Calls(), ElementsAreArray(Then(Ids, {"Analytics.SetUserConsent(1,0,0)", "GameStats.SetUserConsent(1,0)",
	                                                 "Tessel.InitializeAPI(Oru,trail-client)", "AppStore.IsUpdateAvailable"})));
	EXPECT_TRUE(UWGServicesSubsystem::IsTesselInitRequested());
	Instance->Shutdown();
	// Unbinding comes first, so no completion can reach the subsystem while its sessions are being
	// ended.
	EXPECT_THAT(Port->Take(), ElementsAre("Tessel.Unbind", "Performance.End", "LogCollector.End"));
	Instance.reset();
}

TEST_F(ServicesScenario, AFirstStartForwardsNoPostingBeforeTheReplyWhateverThePasses)
{
	// Keeps just the two lines that switch posting on and drops the rest, so the order of the
	// other calls plays no part in this test.
	const auto PostingForwarded = [](const FLog& Log)
	{
		FLog Out;
		for (const std::string& Line : Log)
		{
			if (Line == "Analytics.SetUserConsent(1,1,0)" || Line == "GameStats.SetUserConsent(1,1)")
			{
				Out.push_back(Line);
			}
		}
		return Out;
	};
	struct FCase
	{
		const char* Name;
		TMap<FString, FString> Urls;
		// What the reply itself sets off. After a ShutDown that is nothing.
		FLog PostingAfterReply;
	};
	const FCase Cases[] = {
	    {"addresses", {{"game-analytics", "https://a.example/"}},
	     {"Analytics.SetUserConsent(1,1,0)", "GameStats.SetUserConsent(1,1)"}},
	    {"ShutDown", {{"status", "ShutDown"}}, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetScript();
		UWGServicesSubsystem::ResetProcessStateForTesting();
		// A fresh user folder: nothing stored yet, the device's own consents all yes.
		for (const FString& Key : Keys)
		{
			// The device entry needs the user's suffix. Under the bare key the consent would not
			// be found and would read as NotSet.
			Script.LocalSettings[Key + FBase64::Encode(Script.User.UserID)] = "1";
		}
		Start();
		// Each first read stores its default, and the event that raises replays the sign-in.
		for (int32 Pass = 0; Pass < 5; ++Pass)
		{
			Services->OnRoamingSettingsUpdated();
		}
		const FLog BeforeReply = Calls();
		EXPECT_THAT(PostingForwarded(BeforeReply), IsEmpty());
		// Every one of the five passes forwards collection without posting, yet the addresses are
		// asked for only once: repeated events must not start a second request.
		EXPECT_EQ(std::count(BeforeReply.begin(), BeforeReply.end(), "Analytics.SetUserConsent(1,0,0)"), 5);
		EXPECT_EQ(std::count(BeforeReply.begin(), BeforeReply.end(), "Tessel.InitializeAPI(Oru,trail-client)"), 1);

		Port->Urls = Case.Urls;
		// The reply is recognised by its id, so the id of the pending request is passed back.
		Services->OnTesselRequestCompletion(Services->GetTesselInitRequestId(), true);
		EXPECT_THAT(PostingForwarded(Calls()), ElementsAreArray(Case.PostingAfterReply));
		// From the reply on, a pass forwards posting as the switches say.
		Services->OnRoamingSettingsUpdated();
		// Expected for both cases, ShutDown included: a later pass depends on the reply having
		// arrived and on the switches, not on the status it named.
		EXPECT_THAT(PostingForwarded(Calls()),
		            ElementsAre("Analytics.SetUserConsent(1,1,0)", "GameStats.SetUserConsent(1,1)"));
		Instance->Shutdown();
		Instance.reset();
	}
}

TEST_F(ServicesScenario, RepliesOfTheRemoteService)
{
	struct FCase
	{
		const char* Name;
		TMap<FString, FString> Urls;
		// Put in force only for the reply; the start and the first sign-in run with an empty
		// command line.
		const char* CommandLine;
		bool bStudio;
		bool bSuccess;
		FLog Expected;
	};
	// Names no status, so the lookup returns an empty text, and that lets both consents through.
	const TMap<FString, FString> Full = {{"game-analytics", "https://a.example/"}, {"game-data", "https://d.example/"}};
	// Analytics and game statistics each look up their own address and then the status, which is
	// why the status appears twice. An address that comes back empty is not applied: the ShutDown
	// case has no SetServerAddress line.
	const FCase Cases[] = {
	    {"addresses and no status: applied, posting forwarded, then the download", Full, "", false, true,
	     {"Tessel.GetURL(game-analytics)", "Analytics.SetServerAddress(https://a.example/)", "Tessel.GetURL(status)",
	      "Analytics.SetUserConsent(1,1,0)", "Tessel.GetURL(game-data)", "GameStats.SetServerAddress(https://d.example/)",
	      "Tessel.GetURL(status)", "GameStats.SetUserConsent(1,1)", "Tessel.RequestAsset(globalStats.json,0)"}},
	    {"ShutDown in mixed case: both switched off, the download still follows",
	     {{"status", "ShutDown"}}, "", false, true,
	     {"Tessel.GetURL(game-analytics)", "Tessel.GetURL(status)", "Analytics.Activate(0)", "Tessel.GetURL(game-data)",
	      "Tessel.GetURL(status)", "GameStats.SetEnabled(0)", "Tessel.RequestAsset(globalStats.json,0)"}},
	    {"a pinned analytics address keeps the reply away from analytics", Full,
	     "-AnalyticsServerAddress=https://pinned.example/", false, true,
	     {"Tessel.GetURL(game-data)", "GameStats.SetServerAddress(https://d.example/)", "Tessel.GetURL(status)",
	      "GameStats.SetUserConsent(1,1)", "Tessel.RequestAsset(globalStats.json,0)"}},
	    {"local analytics mode: only the download", Full, "-LocalAnalytics=1", true, true,
	     {"Tessel.RequestAsset(globalStats.json,0)"}},
	    {"a failed request changes nothing", Full, "", false, false, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ResetScript();
		Script.bStudioBundle = Case.bStudio;
		Switches(EUserSettingFlag::TrueValue);
		UWGServicesSubsystem::ResetProcessStateForTesting();
		FCommandLine::Set("");
		Start();
		// Sends the request for the addresses, so that there is a pending id to answer below. Its
		// own calls are then dropped.
		Services->OnRoamingSettingsUpdated();
		Port->Take();
		// Set after the request has gone out. Set earlier, a pinned address or local mode could
		// change the sign-in too, and the case would no longer be about the reply alone.
		FCommandLine::Set(Case.CommandLine);
		Port->Urls = Case.Urls;
		Services->OnTesselRequestCompletion(Services->GetTesselInitRequestId(), Case.bSuccess);
		EXPECT_THAT(Calls(), ElementsAreArray(Case.Expected));
		Instance->Shutdown();
		Instance.reset();
	}
}

TEST_F(ServicesScenario, AfterAFailedReplyTheNextSignInForwardsPostingWithoutAskingAgain)
{
	Switches(EUserSettingFlag::TrueValue);
	Start();
	Services->OnRoamingSettingsUpdated();
	// A failure also ends the wait, so posting is no longer held back. The request still counts as
	// made.
	Services->OnTesselRequestCompletion(Services->GetTesselInitRequestId(), false);
	Port->Take();
	// Another request's completion changes nothing either.
	Services->OnTesselRequestCompletion(FGuid(7, 7, 7, 7), true);
	// An id that is not the pending one is ignored even though it reports success.
	EXPECT_THAT(Calls(), IsEmpty());
	Services->OnGameCenterSignin(Port->User);
	// Full consent on both lines, with neither InitializeAPI nor RequestAsset among the calls: the
	// failed request is not repeated, and no download is tried at this sign-in.
	EXPECT_THAT(Calls(), ElementsAreArray(Then(Ids, {"Analytics.SetUserConsent(1,1,0)", "GameStats.SetUserConsent(1,1)",
	                                                 "AppStore.IsUpdateAvailable"})));
}

TEST_F(ServicesScenario, CommunityGoalsNeedAQualifyingPlayerWithBothOnlineConsents)
{
	struct FCase
	{
		const char* Download;
		const char* Posting;
		bool bUnderage;
		bool bExpected;
	};
	// Only "1" is a yes. "0" (not set) and "2" (refused) both block the goals, and being underage
	// blocks them even with both consents given.
	const FCase Cases[] = {{"1", "1", false, true}, {"1", "0", false, false}, {"0", "1", false, false},
	                       {"1", "1", true, false}, {"1", "2", false, false}};
	// One instance serves all cases, so the answer has to be worked out from the current settings
	// at each call and not remembered from the start.
	Start();
	for (const FCase& Case : Cases)
	{
		Port->Roaming["OnlineContentDownloadConsent"] = Case.Download;
		Port->Roaming["OnlineContentPostingConsent"] = Case.Posting;
		Port->bUnderage = Case.bUnderage;
		EXPECT_EQ(IsCommunityGoalAllowed(), Case.bExpected) << Case.Download << Case.Posting << Case.bUnderage;
	}
	// The delegate stops answering once the subsystem is gone.
	Port->bUnderage = false;
	// The download consent is still "1" from the last case, so with this the player qualifies
	// again. The false below can then only come from the subsystem being gone.
	Port->Roaming["OnlineContentPostingConsent"] = "1";
	Instance->Shutdown();
	Instance.reset();
	EXPECT_FALSE(IsCommunityGoalAllowed());
}
