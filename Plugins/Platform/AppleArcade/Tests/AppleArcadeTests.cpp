// The Apple Arcade settings store over the real Game Center subsystem (signed in offline, "nogc") and the real
// notification subsystem over its scripted centre: where local and roaming values live, the record texts of the
// configuration, the authorisation options, and the consent flow as the platform answers it.

#include "AppleArcadeSubsystem.h"

#include "AppleGameCenterSubsystem.h"
#include "CloudHelper.h"
#include "Core/Async.h"
#include "Core/DispatchQueue.h"
#include "EngineTestSupport.h"
#include "QueueTestSupport.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "FakeUserNotificationCenter.h"
#include "GameFramework/GameInstance.h"
#include "GameKitHelper.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/PlatformMisc.h"
#include "NotificationHelper.h"
#include "SavegameContainer.h"
#include "VellmarkBundleUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
	// The names are indexed by the enum's numeric value, so their order has to follow NotSet, Set,
	// Unavailable as 0, 1 and 2. The index is not checked, and a further status needs an entry
	// here too.
	const char* StatusName(EAppleArcadeSettingStatus Status)
	{
		static const char* const Names[] = {"NotSet", "Set", "Unavailable"};
		return Names[static_cast<uint8>(Status)];
	}

	// The class default object back to the built-in values, as a fresh process has it.
	void ResetSettings()
	{
		UAppleArcadeSettings::StaticClass();
		UAppleArcadeSettings& Live = *GetMutableDefault<UAppleArcadeSettings>();
		// A newly constructed object carries the built-in values. They are copied field by field,
		// so a setting added to the class has to be added here as well, or a change made by one
		// test would show up in the next.
		const UAppleArcadeSettings Fresh;
		Live.MainLevel = Fresh.MainLevel;
		Live.NextLevel = Fresh.NextLevel;
		Live.AllowSkipArcadeSplash = Fresh.AllowSkipArcadeSplash;
		Live.EnableAnalyticsConsent = Fresh.EnableAnalyticsConsent;
		Live.EnableNotificationsHandling = Fresh.EnableNotificationsHandling;
		Live.AuthorizeNotificationsAlert = Fresh.AuthorizeNotificationsAlert;
		Live.AuthorizeNotificationsSound = Fresh.AuthorizeNotificationsSound;
		Live.AuthorizeNotificationsBadge = Fresh.AuthorizeNotificationsBadge;
		Live.AuthorizeNotificationsProvisional = Fresh.AuthorizeNotificationsProvisional;
		Live.CanRequestNotificationPrePermission = Fresh.CanRequestNotificationPrePermission;
		Live.UserNotificationPermissionConfig = Fresh.UserNotificationPermissionConfig;
		Live.ArcadeSplashPresentedSettingConfig = Fresh.ArcadeSplashPresentedSettingConfig;
		Live.AllowNotificationsSettingConfig = Fresh.AllowNotificationsSettingConfig;
		Live.InitialGameplayCompleteSettingConfig = Fresh.InitialGameplayCompleteSettingConfig;
		Live.AllowAnalyticsSettingConfig = Fresh.AllowAnalyticsSettingConfig;
		Live.AllowDataCollectionSettingConfig = Fresh.AllowDataCollectionSettingConfig;
		Live.AllowRemoteContentUpdatesSettingConfig = Fresh.AllowRemoteContentUpdatesSettingConfig;
		Live.MostRecentCloudUserSettingConfig = Fresh.MostRecentCloudUserSettingConfig;
		Live.MostRecentGameCenterUserSettingConfig = Fresh.MostRecentGameCenterUserSettingConfig;
	}

	std::string Stored(const std::string& Section, const std::string& Key)
	{
		FString Value;
		return FPlatformMisc::GetStoredValue("Vellmark", FString(Section), FString(Key), Value) ? Value.ToStdString()
		                                                                                        : "<none>";
	}

	// Runs the real subsystems over three scripted platform fakes and a fixed clock. A test
	// adjusts Settings() and the fakes first, then calls Make, usually SignIn, and after each
	// asynchronous step Pump. What the Arcade subsystem announces is collected in Events.
	class AppleArcadeTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FApp::SetRunning(true);
			BuildSaveEncryptionKeyFromText("Fernhollow-Ash9");
			// Work posted to the main and background queues waits for a pump instead of running on
			// other threads, so callbacks arrive at points the test chooses.
			SetMainQueueMode(EDispatchQueueMode::Pumped);
			SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
			PreviousClock = FDateTimeClock::Set(&Clock);
			// InHours counts from this same hour, so its trigger dates lie in the future for any
			// positive number of hours.
			Clock.SetUtcNow(FDateTime(2026, 3, 1, 9, 0, 0));
			// These lambdas capture the fixture itself, which is why TearDown has to replace both
			// providers before the fixture is destroyed.
			FCloudContainerProvider::Set([this] { return Cloud; });
			FGameKitPlatformProvider::Set([this] { return Kit; });
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FUserNotificationCenterProvider::Set(Center);
			NotificationHelper::ResetForTesting();
			FVellmarkBundleUtils::ResetCachesForTesting();
			// Has to be in place before the Game Center subsystem starts its sign-in; the user it
			// then reports is DummyUser.
			FCommandLine::Set("-nogc");
			ResetSettings();
		}
		void TearDown() override
		{
			// A test that never called Make has no instance. When there is one, it goes first,
			// while the fakes and providers its subsystems were built on are still installed.
			if (Instance)
			{
				Instance->Shutdown();
				Instance.reset();
			}
			// Work left over from the shutdown runs here against this test's fakes; whatever still
			// waits for the game thread is then dropped, so it cannot run inside the next test.
			Pump();
			FGameThreadTaskQueue::Get().DiscardPending();
			NotificationHelper::ResetForTesting();
			FUserNotificationCenterProvider::Set(nullptr);
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FCloudContainerProvider::Set(nullptr);
			FGameKitPlatformProvider::Set(nullptr);
			FDateTimeClock::Set(PreviousClock);
			FCommandLine::Set("");
			ResetSettings();
			FVellmarkBundleUtils::ResetCachesForTesting();
			BuildSaveEncryptionKeyFromText("");
			FApp::SetRunning(false);
		}

		// The Arcade subsystem is added first: it makes the other two itself before it binds to them.
		UAppleArcadeSubsystem& Make(bool bWithGameCenter = true)
		{
			// Assigning destroys an instance from an earlier call, and with it every subsystem
			// reference that call handed out. A test that calls Make twice shuts the first
			// instance down beforehand.
			Instance = std::make_unique<UGameInstance>();
			Instance->AddSubsystemClass<UAppleArcadeSubsystem>();
			if (bWithGameCenter)
			{
				Instance->AddSubsystemClass<UAppleGameCenterSubsystem>();
			}
			Instance->AddSubsystemClass<UAppleNotificationSubsystem>();
			Instance->Init();
			UAppleArcadeSubsystem& Arcade = *Instance->GetSubsystem<UAppleArcadeSubsystem>();
			// The subsystem exists only after Init, so an event raised directly during Init is not
			// recorded. Events from work that Init queued are, because the pump comes after these
			// bindings.
			Arcade.OnSettingsUpdated.AddLambda([this] { Events.push_back("SettingsUpdated"); });
			Arcade.OnRequestedNotificationPermission.AddLambda([this] { Events.push_back("RequestedPermission"); });
			Pump();
			return Arcade;
		}
		UAppleGameCenterSubsystem* GameCenter() const { return Instance->GetSubsystem<UAppleGameCenterSubsystem>(); }
		// Game Center signs in offline and reports its roaming settings.
		void SignIn()
		{
			GameCenter()->Begin(3, false);
			Pump();
		}

		// A callback from one queue may post to another, so the queues are run until all are quiet
		// rather than once each.
		void Pump() { RunQueuesUntilQuiet({&Cloud->Queue(), &Kit->Queue(), &Center->Queue()}); }
		// Swapping empties the record, so each call returns just the events since the previous
		// one. Calling it and ignoring the result discards what a setup step raised.
		std::vector<std::string> Heard()
		{
			std::vector<std::string> Out;
			Out.swap(Events);
			return Out;
		}
		static UAppleArcadeSettings& Settings() { return *GetMutableDefault<UAppleArcadeSettings>(); }

		// Declared first, so it is constructed before the other members and destroyed after them.
		FScopedEngineFolders Folders;
		FFixedDateTimeClock Clock;
		// The clock that was active before SetUp; TearDown puts it back because Clock dies with
		// the fixture.
		const IDateTimeClock* PreviousClock = nullptr;
		std::shared_ptr<FFakeCloudContainer> Cloud = std::make_shared<FFakeCloudContainer>();
		std::shared_ptr<FFakeGameKitPlatform> Kit = std::make_shared<FFakeGameKitPlatform>();
		std::shared_ptr<FFakeUserNotificationCenter> Center = std::make_shared<FFakeUserNotificationCenter>();
		std::unique_ptr<UGameInstance> Instance;
		std::vector<std::string> Events;
	};

	// Builds a trigger the given number of hours after the fixed 09:00 start: InHours(2) is 11:00
	// UTC. The sum has to stay below 24, so 14 is the largest usable argument. The allowed local
	// window spans the whole day, which keeps the machine's time zone from shifting the date.
	FNotificationTriggerDate InHours(int32 Hours)
	{
		FNotificationTriggerDate Date;
		Date.StartUTC = FDateTime(2026, 3, 1, 9 + Hours, 0, 0);
		Date.EarliestLocalTime = FTimespan(0, 0, 0);
		Date.LatestLocalTime = FTimespan(23, 59, 59);
		Date.NumberOfRepeatOccurrences = 1;
		return Date;
	}
}

TEST(AppleArcadeSettingsText, RecordsReadAndWriteAsStructTextAndBadTextKeepsTheRecord)
{
	const UAppleArcadeSettings Defaults;
	EXPECT_EQ(LexToString(Defaults.AllowAnalyticsSettingConfig),
	          "(Section=\"AppleArcade\",Key=\"AllowAnalytics\",DefaultValue=\"\",Type=Roaming,InheritFromLocal=False)");
	// This record prints no Type and no InheritFromLocal. It is one of the base records, which
	// have just a section, a key and a default value and are shared by all users.
	EXPECT_EQ(LexToString(Defaults.MostRecentCloudUserSettingConfig),
	          "(Section=\"AppleArcade\",Key=\"MostRecentCloudUser\",DefaultValue=\"\")");
	// Each expected text joins the key and the storage type, so one comparison covers both.
	const std::pair<const FAppleArcadeSettingConfig*, const char*> Full[] = {
	    {&Defaults.UserNotificationPermissionConfig, "UserNotificationPermission Local"},
	    {&Defaults.AllowNotificationsSettingConfig, "AllowNotifications Local"},
	    {&Defaults.InitialGameplayCompleteSettingConfig, "InitialGameplayComplete Roaming"},
	    {&Defaults.AllowDataCollectionSettingConfig, "AllowDataCollection Roaming"},
	    {&Defaults.AllowRemoteContentUpdatesSettingConfig, "AllowRemoteContentUpdates Roaming"},
	};
	for (const auto& [Record, Expected] : Full)
	{
		EXPECT_EQ(Record->Key + (Record->Type == EAppleArcadeSettingType::Local ? " Local" : " Roaming"), Expected);
		EXPECT_FALSE(Record->InheritFromLocal);
	}
	EXPECT_EQ(Defaults.ArcadeSplashPresentedSettingConfig.Key, "SplashPresented");
	EXPECT_EQ(Defaults.MostRecentGameCenterUserSettingConfig.Key, "MostRecentGameCenterUser");

	struct FCase
	{
		const char* Text;
		bool bRead;
		const char* Printed;
	};
	// The accepted texts show that spaces around tokens are ignored, type names may differ in
	// case, quotes are optional for a plain word, and a quoted value may hold commas, equals signs
	// and escaped quotes. The refused ones lack the parentheses, name an unknown field or type,
	// leave a quote open, or have a stray character after the closing quote.
	const FCase Cases[] = {
	    {"(Section=\"S\",Key=\"K\",DefaultValue=\"1\",Type=Local,InheritFromLocal=True)", true,
	     "(Section=\"S\",Key=\"K\",DefaultValue=\"1\",Type=Local,InheritFromLocal=True)"},
	    {" ( Key = \"a,b=\\\"c\\\"\" , Type=roaming ) ", true,
	     "(Section=\"AppleArcade\",Key=\"a,b=\\\"c\\\"\",DefaultValue=\"\",Type=Roaming,InheritFromLocal=False)"},
	    {"(Key=Plain)", true,
	     "(Section=\"AppleArcade\",Key=\"Plain\",DefaultValue=\"\",Type=Roaming,InheritFromLocal=False)"},
	    {"Key=\"K\"", false, ""},
	    {"(Key=\"K\",Colour=\"red\")", false, ""},
	    {"(Type=Cloud)", false, ""},
	    {"(Key=\"open)", false, ""},
	    {"(Key=\"K\"x)", false, ""},
	};
	for (const FCase& Case : Cases)
	{
		// Starting from a filled record makes two things visible: a field the text leaves out
		// keeps its value, as with (Key=Plain), where only the key changes, and a refused text
		// changes nothing, not even fields read before the error.
		FAppleArcadeSettingConfig Record = Defaults.AllowAnalyticsSettingConfig;
		EXPECT_EQ(LexTryParseString(Record, Case.Text), Case.bRead) << Case.Text;
		EXPECT_EQ(LexToString(Record), Case.bRead ? FString(Case.Printed) : LexToString(Defaults.AllowAnalyticsSettingConfig))
		    << Case.Text;
	}
}

// Provisional authorisation needs no agreement from the player, so it yields options even with the
// pre-permission switch on. Without it, that switch holds the options back until the player has
// agreed.
TEST(AppleArcadeSettingsText, AuthorizationOptionsFollowTheSwitchesInOrder)
{
	using EO = EAuthorizationOption;
	struct FCase
	{
		bool bProvisional, bPrePermission, bAgreed, bAlert, bBadge, bSound;
		// No value means the system must not be asked yet, which differs from a list of options
		// that happens to be empty.
		std::optional<TArray<EO>> Expected;
	};
	// In the fourth row the player agreed and the badge is switched off, so Alert and Sound
	// remain, in that order. The third row differs mainly in the missing agreement and gives no
	// value.
	const FCase Cases[] = {
	    {true, false, false, true, true, true, TArray<EO>{EO::Provisional, EO::Alert, EO::Badge, EO::Sound}},
	    {true, true, false, true, true, true, TArray<EO>{EO::Provisional, EO::Alert, EO::Badge, EO::Sound}},
	    {false, true, false, true, true, true, std::nullopt},
	    {false, true, true, true, false, true, TArray<EO>{EO::Alert, EO::Sound}},
	    {false, false, false, false, true, false, TArray<EO>{EO::Badge}},
	};
	for (const FCase& Case : Cases)
	{
		UAppleArcadeSettings Config;
		Config.AuthorizeNotificationsProvisional = Case.bProvisional;
		Config.CanRequestNotificationPrePermission = Case.bPrePermission;
		Config.AuthorizeNotificationsAlert = Case.bAlert;
		Config.AuthorizeNotificationsBadge = Case.bBadge;
		Config.AuthorizeNotificationsSound = Case.bSound;
		EXPECT_EQ(AppleArcadeAuthorizationOptions(Config, Case.bAgreed), Case.Expected)
		    << Case.bProvisional << Case.bPrePermission << Case.bAgreed;
	}
}

TEST_F(AppleArcadeTest, TheConfigurationSetsSwitchesLevelsAndRecords)
{
	// The last entry is wrong on purpose: Nowhere is not a setting type, so that one record has to
	// be refused while the others are applied.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini",
	              "[/Script/AppleArcade.AppleArcadeSettings]\nMainLevel=Map:TrailIntro\nEnableNotificationsHandling=False\n"
	              "AllowAnalyticsSettingConfig=(Section=\"Consent\",Key=\"Analytics\",DefaultValue=\"1\",Type=Roaming,"
	              "InheritFromLocal=True)\nAllowNotificationsSettingConfig=(Type=Nowhere)\n");
	// Drops configuration already held in memory, so that LoadConfig reads the file just written.
	FConfigCacheIni::Get().UnloadAll();
	// Has to exist before LoadConfig, or the message about the refused record would go uncounted.
	FScopedLogCapture Log;
	Settings().LoadConfig();
	EXPECT_EQ(LexToString(Settings().MainLevel), "Map:TrailIntro");
	EXPECT_FALSE(Settings().EnableNotificationsHandling);
	EXPECT_EQ(LexToString(Settings().AllowAnalyticsSettingConfig),
	          "(Section=\"Consent\",Key=\"Analytics\",DefaultValue=\"1\",Type=Roaming,InheritFromLocal=True)");
	// The refused text left the built-in record standing, and the log quotes the offending entry
	// exactly once.
	EXPECT_EQ(Settings().AllowNotificationsSettingConfig.Key, "AllowNotifications");
	EXPECT_EQ(Log.CountContaining("AllowNotificationsSettingConfig=(Type=Nowhere)"), 1);

	// With notifications handling off nothing is bound and nothing is asked.
	UAppleArcadeSubsystem& Arcade = Make();
	Arcade.SetNotifications({FNotificationContent{"Camp", "Rest", 0, "", ""}}, {InHours(1)});
	Pump();
	// Status 2 is one that permits scheduling, as the table in the last test shows. A bound
	// subsystem would therefore receive a favourable answer here.
	Center->SetStatus(2);
	Instance->GetSubsystem<UAppleNotificationSubsystem>()->GetAuthorizationStatus();
	Pump();
	EXPECT_THAT(Center->GetPendingRequests(), IsEmpty());
}

TEST_F(AppleArcadeTest, LocalValuesLiveUnderTheUserAndBaseRecordsUnderTheirSection)
{
	UAppleArcadeSubsystem& Arcade = Make();
	EXPECT_EQ(Arcade.GetCurrentUser().UserID, "Unknown");
	// Broadcasting the user directly skips the sign-in. The ID holds equals signs on purpose: they
	// turn into underscores in the section name, so a=b= is stored under a_b_.
	GameCenter()->OnGameCenterUserChange.Broadcast(FUserDetails{"a=b=", "Ann"});
	EXPECT_EQ(Arcade.GetCurrentUser().Username, "Ann");

	FAppleArcadeSettingConfig Record = Settings().AllowNotificationsSettingConfig;
	// Begins with a value the call is not expected to return, so the NotSet below proves that the
	// getter wrote the status.
	EAppleArcadeSettingStatus Status = EAppleArcadeSettingStatus::Unavailable;
	EXPECT_FALSE(Arcade.GetAllowNotifications(Status));
	EXPECT_STREQ(StatusName(Status), "NotSet");
	// A stored false has to stay distinguishable from no value at all: both read as false, but
	// this one is kept as "0" and reports Set.
	Arcade.SetBoolSetting(false, Record);
	EXPECT_EQ(Stored("generic/AppleArcade/a_b_", "AllowNotifications"), "0");
	EXPECT_FALSE(Arcade.GetBoolSetting(Record, Status));
	EXPECT_STREQ(StatusName(Status), "Set");

	// Numbers are taken from the start of the text. "12abc" reads as 12, "x" as 0, and "-3.5" as
	// -3 for an integer, so the fraction is cut off and not rounded down to -4.
	const std::tuple<const char*, int32, float> Numbers[] = {{"12", 12, 12.0f}, {"12abc", 12, 12.0f},
	                                                          {"x", 0, 0.0f},   {"-3.5", -3, -3.5f}};
	for (const auto& [Text, Integer, Float] : Numbers)
	{
		Arcade.SetStringSetting(Text, Record);
		EXPECT_EQ(Arcade.GetIntegerSetting(Record, Status), Integer) << Text;
		EXPECT_EQ(Arcade.GetFloatSetting(Record, Status), Float) << Text;
	}
	// Whole floats keep one decimal, so 2 is stored as "2.0", and 0.1 is stored in its short form
	// instead of the longer digits of the nearest float.
	const std::pair<float, const char*> Floats[] = {{2.0f, "2.0"}, {0.5f, "0.5"}, {-7.0f, "-7.0"}, {0.1f, "0.1"}};
	for (const auto& [Value, Text] : Floats)
	{
		Arcade.SetFloatSetting(Value, Record);
		EXPECT_EQ(Stored("generic/AppleArcade/a_b_", "AllowNotifications"), Text);
	}
	Arcade.SetIntegerSetting(-40, Record);
	EXPECT_EQ(Stored("generic/AppleArcade/a_b_", "AllowNotifications"), "-40");

	// Shared by every user: the record's section alone.
	UAppleArcadeSubsystem::SetMostRecentGameCenterUser("G:Player7");
	// These accessors are static and work without a user, which fits records whose section carries
	// no user part.
	UAppleArcadeSubsystem::SetArcadeSplashPresented(true);
	EXPECT_EQ(Stored("generic/AppleArcade", "MostRecentGameCenterUser"), "G:Player7");
	EXPECT_EQ(UAppleArcadeSubsystem::GetMostRecentGameCenterUser(Status), "G:Player7");
	EXPECT_TRUE(UAppleArcadeSubsystem::GetArcadeSplashPresented(Status));
	EXPECT_EQ(UAppleArcadeSubsystem::GetMostRecentCloudUser(Status), "");
	EXPECT_STREQ(StatusName(Status), "NotSet");
}

TEST_F(AppleArcadeTest, RoamingValuesComeFromGameCenterAndMayInheritTheLocalOne)
{
	struct FCase
	{
		const char* Name;
		const char* Roaming;
		const char* Local;
		bool bInherit;
		const char* Value;
		const char* Status;
		const char* RoamingAfter;
	};
	// A roaming value wins over a local one. In the second row only the local "1" exists and
	// inheritance is on, so the read gives "1" with status Set, and afterwards the roaming store
	// holds "1" too. With inheritance off, or with nothing stored locally, the record's default
	// comes back with NotSet and the roaming store stays empty.
	const FCase Cases[] = {
	    {"roaming value", "x", "1", true, "x", "Set", "x"},
	    {"inherits the local value", nullptr, "1", true, "1", "Set", "1"},
	    {"does not inherit", nullptr, "1", false, "dflt", "NotSet", nullptr},
	    {"nothing to inherit", nullptr, nullptr, true, "dflt", "NotSet", nullptr},
	};
	UAppleArcadeSubsystem& Arcade = Make();
	SignIn();
	UAppleGameCenterSubsystem& Roaming = *GameCenter();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAppleArcadeSettingConfig Record;
		Record.Section = "AppleArcade";
		// Every row gets a key of its own, so a value stored by one row cannot be found by the
		// next.
		Record.Key = FString("Case") + Case.Name;
		Record.DefaultValue = "dflt";
		Record.Type = EAppleArcadeSettingType::Roaming;
		Record.InheritFromLocal = Case.bInherit;
		if (Case.Roaming)
		{
			Arcade.SetStringSetting(Case.Roaming, Record);
		}
		if (Case.Local)
		{
			// Same section and key with just the type changed: this is the local counterpart that
			// inheritance looks for.
			FAppleArcadeSettingConfig Local = Record;
			Local.Type = EAppleArcadeSettingType::Local;
			Arcade.SetStringSetting(Case.Local, Local);
		}
		EAppleArcadeSettingStatus Status = EAppleArcadeSettingStatus::Unavailable;
		// The read has to come before the check of the roaming store, since the inheriting row
		// expects the value to be there afterwards.
		EXPECT_EQ(Arcade.GetStringSetting(Record, Status), Case.Value);
		EXPECT_STREQ(StatusName(Status), Case.Status);
		EXPECT_EQ(Roaming.HasRoamingUserSetting(Record.Key), Case.RoamingAfter != nullptr);
		if (Case.RoamingAfter)
		{
			EXPECT_EQ(Roaming.GetRoamingUserSetting(Record.Key, "", false), Case.RoamingAfter);
		}
	}

	// Without Game Center roaming records are unavailable, and setting one does nothing.
	Instance->Shutdown();
	// From here on Arcade and Roaming refer to objects that no longer exist; only Alone may be
	// used.
	UAppleArcadeSubsystem& Alone = Make(/*bWithGameCenter=*/false);
	FAppleArcadeSettingConfig Record = Settings().AllowAnalyticsSettingConfig;
	Record.DefaultValue = "dflt";
	Alone.SetStringSetting("1", Record);
	// Starts as Set, so Unavailable below can only come from the getter. The value returned is
	// still the record's default.
	EAppleArcadeSettingStatus Status = EAppleArcadeSettingStatus::Set;
	EXPECT_EQ(Alone.GetStringSetting(Record, Status), "dflt");
	EXPECT_STREQ(StatusName(Status), "Unavailable");
}

TEST_F(AppleArcadeTest, ASignInRaisesSettingsUpdatedOnlyOnceRoamingSettingsWereReported)
{
	UAppleArcadeSubsystem& Arcade = Make();
	// A user is known now, but no roaming settings have been reported, so listeners would read
	// incomplete values; nothing is raised yet.
	GameCenter()->OnGameCenterUserChange.Broadcast(FUserDetails{"G:Early", "Early"});
	EXPECT_THAT(Heard(), IsEmpty());
	// The offline sign-in reports the user, then the roaming settings.
	SignIn();
	// The sign-in reports both a user and the roaming settings, yet listeners hear a single event.
	EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated"));
	EXPECT_EQ(Arcade.GetCurrentUser().UserID, "DummyUser");
	// Once roaming settings have been reported, a further user change raises the event at once,
	// without a pump.
	GameCenter()->OnGameCenterUserChange.Broadcast(FUserDetails{"G:Later", "Later"});
	EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated"));
}

TEST_F(AppleArcadeTest, AnUndeterminedStatusAfterTheFirstPlayAsksWithTheDefaultOptions)
{
	// Status 0 stands for a player who has not decided yet. It is set before Make so that the
	// first status query already returns it.
	Center->SetStatus(0);
	UAppleArcadeSubsystem& Arcade = Make();
	// Not before the first play is complete.
	SignIn();
	EXPECT_THAT(Center->GetAuthorizationOptions(), IsEmpty());
	// This record is a roaming one, so it can be stored only with Game Center present.
	Arcade.SetInitialGameplayComplete(true);
	Center->SetUserGrants(true);
	// Kept locally under the current user. Before SignIn it would have gone to a different user's
	// section and not been found later.
	Arcade.SetAllowNotifications(true);
	Arcade.SetNotifications({FNotificationContent{"Camp", "Rest", 0, "", ""}}, {InHours(1)});
	Pump();
	using namespace EUserNotificationOption;
	// A single element means the system was asked once, with all four options combined into one
	// mask.
	EXPECT_THAT(Center->GetAuthorizationOptions(), ElementsAre(Provisional | Alert | Badge | Sound));
	// The grant asks for the status again, which now allows scheduling.
	ASSERT_EQ(Center->GetPendingRequests().size(), 1u);
	EXPECT_EQ(Center->GetPendingRequests()[0].Content.Title, "Camp");
	// The event comes from the sign-in. No permission event appears, because provisional
	// authorisation does not wait for the player's agreement.
	EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated"));
}

TEST_F(AppleArcadeTest, WithoutProvisionalTheContentAsksThePlayerFirst)
{
	// With provisional off and pre-permission on, AppleArcadeAuthorizationOptions gives no value
	// until the player's agreement is stored.
	Settings().AuthorizeNotificationsProvisional = false;
	Settings().CanRequestNotificationPrePermission = true;
	Center->SetStatus(0);
	UAppleArcadeSubsystem& Arcade = Make();
	SignIn();
	// Discards the SettingsUpdated raised by the sign-in, so the check below sees just what the
	// refresh caused.
	Heard();
	Arcade.SetInitialGameplayComplete(true);
	Arcade.RefreshNotifications();
	Pump();
	// The game is told to show its own question, and the system prompt stays unused.
	EXPECT_THAT(Heard(), ElementsAre("RequestedPermission"));
	EXPECT_THAT(Center->GetAuthorizationOptions(), IsEmpty());
	// Once the player agreed, the system is asked without provisional authorisation.
	Arcade.SetUserNotificationPermission(true);
	// The same refresh now finds the stored agreement, so it reaches the system instead of raising
	// the event again.
	Arcade.RefreshNotifications();
	Pump();
	using namespace EUserNotificationOption;
	EXPECT_THAT(Center->GetAuthorizationOptions(), ElementsAre(Alert | Badge | Sound));
	EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AppleArcadeTest, AllowingStatusesScheduleEachContentWithATriggerDateAfterClearing)
{
	// Added again before every row and expected in none of them, which shows that old requests are
	// cleared even when nothing new is scheduled.
	const FUserNotificationRequest Old{"old", {"Old", "", 0, "", false, ""}, 60.0, false};
	struct FCase
	{
		int32 PlatformStatus;
		bool bAllow;
		TArray<FString> Titles;
	};
	// Statuses 2, 3 and 4 schedule when the player allows it. Status 2 without a stored permission
	// schedules nothing, and neither does status 1 with the permission given.
	const FCase Cases[] = {
	    {2, true, {"Ford", "Fort"}}, {3, true, {"Ford", "Fort"}}, {4, true, {"Ford", "Fort"}},
	    {2, false, {}},              {1, true, {}},
	};
	UAppleArcadeSubsystem& Arcade = Make();
	SignIn();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.PlatformStatus);
		Center->AddRequest(Old, [](const FString&) {});
		Center->SetStatus(Case.PlatformStatus);
		if (Case.bAllow)
		{
			Arcade.SetAllowNotifications(true);
		}
		else
		{
			// Earlier rows stored the permission, so the signed-in user's whole local section is
			// removed. The setting then reads as not set, which must count as not allowed.
			FPlatformMisc::DeleteStoredSection("Vellmark", "generic/AppleArcade/DummyUser");
		}
		// Contents and dates are paired by position: Ford gets 10:00, Fort gets 11:00, and Farm
		// has no date left and is not scheduled.
		Arcade.SetNotifications({FNotificationContent{"Ford", "", 0, "", ""}, FNotificationContent{"Fort", "", 0, "", ""},
		                         FNotificationContent{"Farm", "", 0, "", ""}},
		                        {InHours(1), InHours(2)});
		Pump();
		TArray<FString> Titles;
		for (const FUserNotificationRequest& Request : Center->GetPendingRequests())
		{
			Titles.push_back(Request.Content.Title);
		}
		// The order of pending requests is not part of the check, so the titles are sorted; the
		// expected lists are written in sorted order.
		std::sort(Titles.begin(), Titles.end());
		EXPECT_EQ(Titles, Case.Titles);
	}
}
