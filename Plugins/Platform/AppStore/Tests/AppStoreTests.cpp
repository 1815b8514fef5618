// The App Store module against a lookup service on 127.0.0.1 (the HTTP test stub): the update check once per run and
// its answers as a table, the review prompt once per build across runs, the store page's links; the address and the
// version order as tables.

#include "AppStoreSubsystem.h"
#include "StorePlatform.h"

#include "EngineTestSupport.h"
#include "GameFramework/GameInstance.h"
#include "Http/Http.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PlatformMisc.h"
#include "Misc/PlatformVersion.h"
#include "VellmarkBundleUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AppStoreLookup, AddressesEscapeTheirValuesAndVersionsOrderByTheirNumbers)
{
	// Base, value, country, key and the expected address. The last row puts separators into the
	// values: the slash in the country becomes %2F and the ampersand %26, so neither can split the
	// path or the query.
	const std::tuple<const char*, const char*, const char*, const char*, const char*> Addresses[] = {
	    {"https://store.example", "com.fernhollow.trail", "gb", "bundleId",
	     "https://store.example/gb/lookup?bundleId=com.fernhollow.trail"},
	    {"https://store.example/", "com.fernhollow.trail", "", "bundleId",
	     "https://store.example/lookup?bundleId=com.fernhollow.trail"},
	    {"https://store.example", "1446", "", "id", "https://store.example/lookup?id=1446"},
	    {"https://store.example", "a&b=c d#e+f", "g/b", "id", "https://store.example/g%2Fb/lookup?id=a%26b%3Dc%20d%23e%2Bf"},
	};
	for (const auto& [Base, Value, Country, Key, Expected] : Addresses)
	{
		EXPECT_EQ(AppStoreLookup::BuildURL(Base, Value, Country, Key), FString(Expected)) << Expected;
	}

	// 1.02 equals 1.2 because leading zeros are dropped. The runs in the last row are too long for
	// a 64-bit integer, and their final digit decides before .1 and .9 are reached.
	const std::tuple<const char*, const char*, int32> Orders[] = {
	    {"1.9", "1.10", -1},  {"1.10", "1.9", 1},     {"2.0", "2.0", 0},       {"2.0", "2.0.1", -1},
	    {"1.0", "1.0.0", -1}, {"1.02", "1.2", 0},     {"10", "9", 1},          {"", "1", -1},
	    {"1.a", "1.b", -1},   {"3", "3b", -1},        {"99999999999999999999999.1", "99999999999999999999998.9", 1},
	};
	for (const auto& [A, B, Expected] : Orders)
	{
		EXPECT_EQ(AppStoreLookup::CompareVersions(A, B), Expected) << A << " against " << B;
		// The swapped pair must give the opposite sign, which covers the branches for both sides.
		EXPECT_EQ(AppStoreLookup::CompareVersions(B, A), -Expected) << B << " against " << A;
	}
}

namespace
{
	// The query of each request, in order, from the stub's log.
	std::vector<std::string> Queries(const FHttpStub& Stub)
	{
		// The log is read as one JSON object per line; a line that does not parse or has no text
		// query is skipped.
		std::vector<std::string> Out;
		std::istringstream Lines(ReadTextFile(Stub.LogPath()));
		std::string Line;
		while (std::getline(Lines, Line))
		{
			rapidjson::Document Entry;
			if (!Entry.Parse(Line.c_str()).HasParseError() && Entry.IsObject() && Entry.HasMember("query") &&
			    Entry["query"].IsString())
			{
				Out.push_back(Entry["query"].GetString());
			}
		}
		return Out;
	}

	// Escapes quotes and backslashes only, so Text must hold no control characters such as line
	// breaks, which JSON does not allow inside a string.
	std::string Quoted(const std::string& Text)
	{
		std::string Out = "\"";
		for (const char C : Text)
		{
			if (C == '"' || C == '\\')
			{
				Out += '\\';
			}
			Out += C;
		}
		return Out + "\"";
	}

	// Runs the subsystem in a real game instance against the stub and a recording platform. The
	// network type, platform, command line and update check are process-wide, so SetUp gives them
	// known values and TearDown puts them back.
	class AppStoreTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// IsUpdateAvailable sends nothing unless the HTTP module is loaded, so the module is
			// fetched before any test body runs.
			FHttpModule::Get();
			PreviousNetwork = FPlatformNetwork::GetNetworkConnectionType();
			FPlatformNetwork::SetNetworkConnectionType(ENetworkConnectionType::WiFi);
			FStorePlatformProvider::Set(Platform);
			// An earlier test in this process may have used up the one check.
			UAppStoreSubsystem::ResetUpdateCheckForTesting();
			FCommandLine::Set("");
			Bundle("1.9", "412");
			Configure("");
			Instance.AddSubsystemClass<UAppStoreSubsystem>();
			Instance.Init();
			Store = Instance.GetSubsystem<UAppStoreSubsystem>();
		}
		void TearDown() override
		{
			Instance.Shutdown();
			// With none set, the provider makes a new recorder on its next use and no longer holds
			// this test's one.
			FStorePlatformProvider::Set(nullptr);
			UAppStoreSubsystem::ResetUpdateCheckForTesting();
			FVellmarkBundleUtils::ResetCachesForTesting();
			FPlatformNetwork::SetNetworkConnectionType(PreviousNetwork);
			FCommandLine::Set("");
		}

		// Writes an Info.plist with these two versions. The short one is compared with the store's
		// version, the build one decides about the review prompt; MapsAppId is the key the store
		// page test looks up.
		void Bundle(const std::string& ShortVersion, const std::string& BuildVersion)
		{
			WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist",
			              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
			              "<key>CFBundleIdentifier</key><string>com.fernhollow.trail</string>"
			              "<key>CFBundleShortVersionString</key><string>" + ShortVersion + "</string>"
			              "<key>CFBundleVersion</key><string>" + BuildVersion + "</string>"
			              "<key>MapsAppId</key><string>com.fernhollow.maps</string>"
			              "</dict></plist>\n");
		}
		// The lookup service at the stub, plus the given lines of the game configuration.
		void Configure(const std::string& Extra, bool bWithService = true)
		{
			WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini",
			              "[/Script/AppStore.AppStoreSettings]\nLookupBaseURL=" +
			                  (bWithService ? Stub.Url("/").ToStdString() : std::string()) + "\n" + Extra);
			// Writing the file is not enough: the loaded configuration and cached bundle values
			// are dropped, then the settings object reads LookupBaseURL again.
			FConfigCacheIni::Get().UnloadAll();
			FVellmarkBundleUtils::ResetCachesForTesting();
			UAppStoreSettings::StaticClass();
			GetMutableDefault<UAppStoreSettings>()->LoadConfig();
		}
		// Path is given without the query, which the tests check through Queries instead.
		void Answer(const std::string& Path, int32 Status, const std::string& Body)
		{
			Stub.SetRules("{\"routes\": {" + Quoted(Path) + ": {\"statuses\": [" + std::to_string(Status) +
			              "], \"body\": " + Quoted(Body) + "}}}");
		}
		// Handlers run while frames are pumped, so a test calls this before it checks what an
		// answer did.
		static void Settle()
		{
			EXPECT_TRUE(PumpFramesUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; }));
		}

		// Members are destroyed in reverse order, so the folders outlive the stub and the game
		// instance.
		FScopedEngineFolders Folders;
		FHttpStub Stub;
		std::shared_ptr<FRecordingStorePlatform> Platform = std::make_shared<FRecordingStorePlatform>();
		ENetworkConnectionType PreviousNetwork = ENetworkConnectionType::Unknown;
		UGameInstance Instance;
		// Belongs to Instance; used between its Init and Shutdown.
		UAppStoreSubsystem* Store = nullptr;
	};
}

TEST_F(AppStoreTest, TheUpdateCheckAsksOncePerRunAndKeepsTheStoresAnswer)
{
	// Fixes the country, so the path is /gb/lookup whatever the machine's locale.
	Configure("[Debug]\nCurrentLocale=gb\n");
	Answer("/gb/lookup", 200, R"({"resultCount": 1, "results": [{"version": "1.10", "releaseNotes": "New river fords."}]})");
	// Both calls come before any frame is pumped, so no answer is known yet; the second must not
	// send another request.
	EXPECT_FALSE(Store->IsUpdateAvailable());
	EXPECT_FALSE(Store->IsUpdateAvailable());
	Settle();
	const std::vector<FHttpStub::FRequest> Sent = Stub.Requests();
	ASSERT_EQ(Sent.size(), 1u);
	EXPECT_EQ(Sent[0].Method, "GET");
	EXPECT_EQ(Sent[0].Path, "/gb/lookup");
	EXPECT_THAT(Queries(Stub), ElementsAre("bundleId=com.fernhollow.trail"));
	EXPECT_TRUE(Store->IsUpdateAvailable());
	EXPECT_EQ(Store->GetStoreReleaseNotes(), "New river fords.");
	// Kept for the run: later calls and other instances send nothing.
	UGameInstance Other;
	// A second game instance has its own subsystem but shares the process's answer.
	Other.AddSubsystemClass<UAppStoreSubsystem>();
	Other.Init();
	EXPECT_TRUE(Other.GetSubsystem<UAppStoreSubsystem>()->IsUpdateAvailable());
	Other.Shutdown();
	Settle();
	EXPECT_EQ(Stub.Requests().size(), 1u);
}

TEST_F(AppStoreTest, AnyAnswerButANewerStoreVersionIsNoUpdateAndABadOneSaysSoInTheLog)
{
	struct FCase
	{
		const char* Local;
		int32 Status;
		const char* Body;
		bool bUpdate;
		const char* Notes;
		// Empty when the row expects no particular log line.
		const char* LogLine;
	};
	// The third row keeps the notes of an older version. The 500 row carries a newer version to
	// show that the status alone refuses it. The number 9 is read as an empty version, hence the
	// empty quotes in its log line, and the notes given as 7 stay empty.
	const FCase Cases[] = {
	    {"1.9", 200, R"({"results": [{"version": "1.10"}]})", true, "", ""},
	    {"2.0", 200, R"({"results": [{"version": "2.0.1", "releaseNotes": "Ferries."}]})", true, "Ferries.", ""},
	    {"1.10", 200, R"({"results": [{"version": "1.9", "releaseNotes": "Old."}]})", false, "Old.", ""},
	    {"2.0", 200, R"({"results": [{"version": "2.0"}]})", false, "", ""},
	    {"1.0", 500, R"({"results": [{"version": "9.0"}]})", false, "", "no update known (status 500)"},
	    {"1.0", 200, R"({"results": [{"version": "9.0")", false, "", "is not a JSON object"},
	    {"1.0", 200, R"({"results": []})", false, "", "no update known (the answer has no result)"},
	    {"1.0", 200, R"({"results": {"version": "9.0"}})", false, "", "the answer has no result"},
	    {"1.0", 200, R"({"results": [{"version": 9}]})", false, "", "\"\" is not a version number"},
	    {"1.0", 200, R"({"results": [{"version": "9.0; rm -rf /", "releaseNotes": 7}]})", false, "",
	     "\"9.0; rm -rf /\" is not a version number"},
	    {"1.0", 200, R"({"results": [{"version": "9..0"}]})", false, "", "is not a version number"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Body);
		UAppStoreSubsystem::ResetUpdateCheckForTesting();
		// Overrides the short version of the Info.plist for this row.
		Configure(std::string("[Debug]\nBundleVersion=") + Case.Local + "\n");
		Answer("/lookup", Case.Status, Case.Body);
		FScopedLogCapture Log;
		// Starts the check and is false even in rows with an update; the call after Settle gives
		// the row's result.
		EXPECT_FALSE(Store->IsUpdateAvailable());
		Settle();
		EXPECT_EQ(Store->IsUpdateAvailable(), Case.bUpdate);
		EXPECT_EQ(Store->GetStoreReleaseNotes(), Case.Notes);
		if (*Case.LogLine)
		{
			EXPECT_EQ(Log.CountContaining(Case.LogLine), 1) << Case.LogLine;
		}
	}
	// One request per row: the second call in each row sent none.
	EXPECT_EQ(Stub.Requests().size(), std::size(Cases));
}

TEST_F(AppStoreTest, TheUpdateCheckSendsNothingWithoutAnIdentityOrAService)
{
	// An empty override still replaces the 1.9 of the Info.plist, which leaves no local version to
	// compare.
	Configure("[Debug]\nBundleVersion=\n");
	EXPECT_FALSE(Store->IsUpdateAvailable());
	// The first half used up the run's check although it sent nothing.
	UAppStoreSubsystem::ResetUpdateCheckForTesting();
	Configure("", /*bWithService=*/false);
	FScopedLogCapture Log;
	EXPECT_FALSE(Store->IsUpdateAvailable());
	EXPECT_EQ(Log.CountContaining("LookupBaseURL is not set"), 1);
	Settle();
	EXPECT_THAT(Stub.Requests(), IsEmpty());
}

TEST_F(AppStoreTest, TheReviewIsRequestedOncePerBuildAcrossRuns)
{
	EXPECT_TRUE(Store->CanRequestStoreReview());
	Store->RequestStoreReview();
	EXPECT_FALSE(Store->CanRequestStoreReview());
	// Refused by the stored build, so the list below still has a single entry.
	Store->RequestStoreReview();
	EXPECT_THAT(Platform->GetReviewRequests(), ElementsAre("scene Main"));
	FString Stored;
	// Reads the stored value directly, which pins the place where it persists between runs.
	ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "generic/Review", "LastReviewedVersion", Stored));
	EXPECT_EQ(Stored, "412");

	// A later run of the same build asks nothing; a new build asks again, in each key window's scene.
	FVellmarkBundleUtils::ResetCachesForTesting();
	// The caches are gone, so the refusal comes from the stored 412.
	EXPECT_FALSE(Store->CanRequestStoreReview());
	Bundle("1.9", "412.0");
	// "Side" is not a key window and must get no prompt.
	Platform->SetWindows({{false, "Side"}, {true, "Main"}, {true, "Second"}});
	EXPECT_TRUE(Store->CanRequestStoreReview());
	Store->RequestStoreReview();
	EXPECT_THAT(Platform->GetReviewRequests(), ElementsAre("scene Main", "scene Main", "scene Second"));

	// Older systems have no scenes.
	Bundle("1.9", "413");
	{
		// Version 13 is below the limit of 14. Two key windows are still set, yet a single prompt
		// without a scene is expected.
		FScopedPlatformOSVersion Older(13);
		Store->RequestStoreReview();
	}
	EXPECT_EQ(Platform->GetReviewRequests().back(), "plain");
}

// Each pass breaks one condition and keeps the other in order, so a refusal has one possible
// cause.
TEST_F(AppStoreTest, NoReviewWithTheSwitchOrWithoutANetworkAndNothingStored)
{
	for (const bool bSwitch : {true, false})
	{
		SCOPED_TRACE(bSwitch ? "nostorereview" : "no network");
		FCommandLine::Set(bSwitch ? "-nostorereview" : "");
		FPlatformNetwork::SetNetworkConnectionType(bSwitch ? ENetworkConnectionType::WiFi
		                                                   : ENetworkConnectionType::AirplaneMode);
		EXPECT_FALSE(Store->CanRequestStoreReview());
		Store->RequestStoreReview();
		FString Stored;
		// A refused request must not mark the build as asked, or its prompt would be lost once the
		// network is back.
		EXPECT_FALSE(FPlatformMisc::GetStoredValue("Vellmark", "generic/Review", "LastReviewedVersion", Stored));
	}
	EXPECT_THAT(Platform->GetReviewRequests(), IsEmpty());
}

TEST_F(AppStoreTest, TheStorePageOpensOnlyAnHttpsLinkThePlatformCanOpen)
{
	struct FCase
	{
		EAppStorePageType Type;
		const char* Path;
		const char* Body;
		const char* Query;
		bool bOpens;
	};
	// The second row offers both links to show that ContentID takes collectionViewUrl; the fifth
	// offers only the other one, so nothing opens. The http and file links are refused before the
	// platform is asked.
	const FCase Cases[] = {
	    {EAppStorePageType::BundleID, "/lookup", R"({"results": [{"trackViewUrl": "https://apps.example/maps"}]})",
	     "bundleId=com.fernhollow.maps", true},
	    {EAppStorePageType::ContentID, "/lookup",
	     R"({"results": [{"trackViewUrl": "https://apps.example/t", "collectionViewUrl": "https://apps.example/c"}]})",
	     "id=com.fernhollow.maps", true},
	    {EAppStorePageType::BundleID, "/lookup", R"({"results": [{"trackViewUrl": "http://apps.example/maps"}]})",
	     "bundleId=com.fernhollow.maps", false},
	    {EAppStorePageType::BundleID, "/lookup", R"({"results": [{"trackViewUrl": "file:///etc/hostname"}]})",
	     "bundleId=com.fernhollow.maps", false},
	    {EAppStorePageType::ContentID, "/lookup", R"({"results": [{"trackViewUrl": "https://apps.example/t"}]})",
	     "id=com.fernhollow.maps", false},
	    {EAppStorePageType::BundleID, "/lookup", R"({"results": []})", "bundleId=com.fernhollow.maps", false},
	};
	// Holds the openings of all rows so far, so a link opened by a row that should refuse it fails
	// the comparison too.
	TArray<FString> Expected;
	size_t Index = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Body);
		Answer(Case.Path, 200, Case.Body);
		// True also in rows that open nothing, because it reports the lookup and not the page.
		EXPECT_TRUE(Store->OpenStorePage("MapsAppId", Case.Type));
		Settle();
		ASSERT_EQ(Stub.Requests().size(), ++Index);
		EXPECT_EQ(Queries(Stub).back(), Case.Query);
		if (Case.bOpens)
		{
			Expected.push_back(Case.Type == EAppStorePageType::BundleID ? "https://apps.example/maps"
			                                                            : "https://apps.example/c");
		}
		EXPECT_EQ(Platform->GetOpenedURLs(), Expected);
	}
	// canOpenURL has the last word; a key the Info.plist lacks sends nothing.
	Platform->SetOpenableSchemes({});
	// The same link opened in the first row; now the empty scheme list alone stops it.
	Answer("/lookup", 200, R"({"results": [{"trackViewUrl": "https://apps.example/maps"}]})");
	EXPECT_TRUE(Store->OpenStorePage("MapsAppId", EAppStorePageType::BundleID));
	Settle();
	EXPECT_EQ(Platform->GetOpenedURLs(), Expected);
	EXPECT_FALSE(Store->OpenStorePage("NoSuchKey", EAppStorePageType::BundleID));
	Settle();
	// One more request for the link the platform refused, none for the missing key.
	EXPECT_EQ(Stub.Requests().size(), Index + 1);
}
