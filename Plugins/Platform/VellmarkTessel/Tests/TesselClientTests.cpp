// The remote configuration client against its own stub service on 127.0.0.1: the service list, asset downloads with
// their ETag files, the queue, resets, refused addresses, a hostile service's answers (304s and 206s that would pin a
// wrong file, answers over their bounds, hops to other hosts, header injection through an ETag) and the reasons the
// client gives; the address rules and the number texts as tables; the subsystem's switch.

#include "TesselAddress.h"
#include "TesselClient.h"
#include "VellmarkTesselSubsystem.h"

#include "Core/Threading.h"
#include "Core/Ticker.h"
#include "EngineTestSupport.h"
#include "GameFramework/GameInstance.h"
#include "Http/Http.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"
#include "VellmarkBundleUtils.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

extern char** environ;

TEST(TesselAddress, JoinsLikePaths)
{
	struct FCase
	{
		std::initializer_list<FString> Parts;
		const char* Expected;
	};
	const FCase Cases[] = {
	    {{"a/", "b"}, "a/b"},          {{"a", "/b"}, "a/b"},           {{"a", "b"}, "a/b"},
	    {{"a\\", "b"}, "a\\b"},        {{"a", ""}, "a/"},              {{"a/", ""}, "a/"},
	    {{"", ""}, ""},                {{"", "b"}, "b"},               {{"a", "", "b"}, "a/b"},
	    {{"https://x/", "config", "c", "datacenters"}, "https://x/config/c/datacenters"},
	    {{"t/", "v1/assets", "c", "", "url"}, "t/v1/assets/c/url"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(TesselAddress::Join(Case.Parts), FString(Case.Expected)) << Case.Expected;
	}
}

TEST(TesselAddress, EscapesWhatAPathSegmentCannotHoldAndFetchesOnlyHttpsOrLoopbackHttp)
{
	const std::tuple<const char*, bool, const char*> Escapes[] = {
	    {"eu-west_1.a~b", false, "eu-west_1.a~b"}, {"a b", false, "a%20b"},       {"x/../y", false, "x%2F..%2Fy"},
	    {"maps/north.json", true, "maps/north.json"}, {"q?x#y%", true, "q%3Fx%23y%25"}, {"é", false, "%C3%A9"},
	};
	for (const auto& [Text, bKeepSlash, Expected] : Escapes)
	{
		EXPECT_EQ(TesselAddress::EscapePathSegment(Text, bKeepSlash), FString(Expected)) << Text;
	}
	const std::pair<const char*, bool> Addresses[] = {
	    {"https://cdn.example/a", true},       {"HTTPS://cdn.example/a", true},   {"http://127.0.0.1:8080/f", true},
	    {"http://localhost/f", true},          {"http://[::1]:9/f", true},        {"http://127.9.9.9/f", true},
	    {"http://cdn.example/f", false},       {"http://127.0.0.1.evil.example/", false},
	    {"http://user@127.0.0.1@evil.example/", false}, {"file:///etc/passwd", false},
	    {"ftp://127.0.0.1/f", false},          {"/files/a", false},               {"https://", false},
	};
	for (const auto& [Url, bFetchable] : Addresses)
	{
		EXPECT_EQ(TesselAddress::IsFetchableAddress(Url), bFetchable) << Url;
	}
}

TEST(TesselAddress, NumbersReadAsTheirExactDecimalText)
{
	const std::pair<const char*, const char*> Cases[] = {
	    {"5", "5"},
	    {"2.5", "2.5"},
	    {"5.0", "5"},
	    {"-0.0", "-0"},
	    {"0.1", "0.1"},
	    {"1.0000001", "1.0000001"},
	    {"1e-10", "0.0000000001"},
	    {"12345678901234567890", "12345678901234567890"},
	    {"-9223372036854775808", "-9223372036854775808"},
	    {"\"eu-west\"", "eu-west"},
	    {"true", "true"},
	};
	for (const auto& [Json, Expected] : Cases)
	{
		rapidjson::Document Value;
		Value.Parse(Json);
		ASSERT_FALSE(Value.HasParseError()) << Json;
		EXPECT_EQ(TesselAddress::JsonValueAsText(Value), std::optional<FString>(FString(Expected))) << Json;
	}
	// Huge numbers are written out whole, never cut to a buffer: the double's exact value, as Python's Decimal says.
	for (const char* Json : {"1e300", "1e308", "-1.7976931348623157e308"})
	{
		rapidjson::Document Value;
		Value.Parse(Json);
		const std::string Exact =
		    RunPython(std::string("from decimal import Decimal\nprint(format(Decimal(float('") + Json + "')), 'f'))");
		EXPECT_EQ(TesselAddress::JsonValueAsText(Value), std::optional<FString>(FString(Exact.substr(0, Exact.size() - 1))))
		    << Json;
	}
	for (const char* Json : {"null", "[1]", "{\"a\": 1}"})
	{
		rapidjson::Document Value;
		Value.Parse(Json);
		EXPECT_EQ(TesselAddress::JsonValueAsText(Value), std::nullopt) << Json;
	}
}

namespace
{
	class TesselClientTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FHttpModule::Get();
			FVellmarkBundleUtils::ResetCachesForTesting();
			Configure("Oru=" + Stub.Url("/").ToStdString() + "\nClientId=trail-client\n");
			Client->OnCompletion.BindLambda([this](const FGuid& Id, bool bSuccess) { Reports.emplace_back(Id, bSuccess); });
		}
		void TearDown() override { FVellmarkBundleUtils::ResetCachesForTesting(); }

		void Configure(const std::string& VellmarkSection)
		{
			WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", "[Vellmark]\n" + VellmarkSection);
			FConfigCacheIni::Get().UnloadAll();
		}
		// The chain's report, once it arrived (none after 10 s).
		std::optional<bool> WaitFor(const FGuid& Id)
		{
			PumpFramesUntil([&] { return Find(Id).has_value(); }, 10.0);
			return Find(Id);
		}
		std::optional<bool> Find(const FGuid& Id) const
		{
			for (const auto& [Reported, bSuccess] : Reports)
			{
				if (Reported == Id)
				{
					return bSuccess;
				}
			}
			return std::nullopt;
		}
		void StartServices()
		{
			const FGuid Id = Client->InitializeAPI("Oru", "");
			ASSERT_TRUE(Id.IsValid()) << Client->GetLastFailureReason();
			ASSERT_EQ(WaitFor(Id), true) << Client->GetLastFailureReason();
		}
		// The service list of the stand-in service at Service.
		void StartServicesFrom(const FHttpStub& Service)
		{
			Configure("Oru=" + Service.Url("/").ToStdString() + "\nClientId=trail-client\n");
			StartServices();
		}
		std::vector<std::string> Paths() const
		{
			std::vector<std::string> Out;
			for (const FHttpStub::FRequest& Request : Stub.Requests())
			{
				Out.push_back(Request.Path);
			}
			return Out;
		}
		FString Asset(const char* Name) const { return Folders.Temp() / "Assets/" + Name; }
		static std::string Read(const FString& Path)
		{
			FString Text;
			return FFileHelper::LoadFileToString(Text, Path) ? Text.ToStdString() : std::string("<missing>");
		}

		FScopedEngineFolders Folders;
		FHttpStub Stub{R"({"files": {"north.json": {"body": "{\"fish\": 3}", "etag": "\"v1\""}}})", TESSEL_STUB};
		std::shared_ptr<FTesselClient> Client = std::make_shared<FTesselClient>();
		std::vector<std::pair<FGuid, bool>> Reports;
	};
}

TEST_F(TesselClientTest, FindsTheDataCentreAndKeepsItsServiceList)
{
	EXPECT_EQ(Client->RequestAsset(Asset("north.json"), "north.json", false), FGuid())
	    << "no service list yet: nothing starts";
	StartServices();
	EXPECT_EQ(Paths(), (std::vector<std::string>{"/config/trail-client/datacenters",
	                                             "/config/trail-client/datacenters/eu-west/urls"}));
	EXPECT_EQ(Client->GetURL("TESSEL"), Stub.Url("/"));
	EXPECT_EQ(Client->GetURL("status"), FString("ok"));
	EXPECT_EQ(Client->GetURL("missing"), FString());

	// Numbers read as text, members that have no text are skipped, and only the first data centre counts; its name
	// is one escaped path segment.
	Stub.SetRules(R"({"datacenters": [{"name": "us/east 2"}, {"name": "eu-west"}],
	                  "services": {"tessel": "{self}/", "retries": 5, "ratio": 2.5, "on": true,
	                               "none": null, "list": [1], "map": {"a": 1}, "": "x"}})");
	StartServices();
	EXPECT_EQ(Paths().back(), "/config/trail-client/datacenters/us%2Feast%202/urls");
	const TMap<FString, FString> Expected = {
	    {"on", "true"}, {"ratio", "2.5"}, {"retries", "5"}, {"tessel", Stub.Url("/")}};
	EXPECT_EQ(Client->GetServices(), Expected);

	// An empty object empties the list and is a success; an answer of the wrong form keeps it and fails.
	Stub.SetRules(R"({"services": {}})");
	StartServices();
	EXPECT_TRUE(Client->GetServices().empty());
	Stub.SetRules(R"({"services": {"tessel": "{self}/"}})");
	StartServices();
	Stub.SetRules(R"({"services": ["tessel"]})");
	const FGuid Failed = Client->InitializeAPI("Oru", "");
	EXPECT_EQ(WaitFor(Failed), false);
	EXPECT_EQ(Client->GetURL("tessel"), Stub.Url("/"));
	Stub.SetRules(R"({"datacenters": [{"name": ""}]})");
	EXPECT_EQ(WaitFor(Client->InitializeAPI("Oru", "")), false);
}

TEST_F(TesselClientTest, AnAnswerNestedTooDeepIsAFailedRequestThatKeepsTheServiceList)
{
	StartServices();
	// A plain server answers the data centres with 200,000 arrays in one another.
	const std::string Deep = std::string(200000, '[') + std::string(200000, ']');
	FHttpStub Hostile(R"({"routes": {"/config/trail-client/datacenters": {"body": ")" + Deep + R"("}}})");
	Configure("Oru=" + Hostile.Url("/").ToStdString() + "\nClientId=trail-client\n");
	EXPECT_EQ(WaitFor(Client->InitializeAPI("Oru", "")), false);
	EXPECT_EQ(Hostile.Requests().size(), 1u);
	EXPECT_EQ(Client->GetURL("tessel"), Stub.Url("/"));
}

TEST_F(TesselClientTest, DownloadsAnAssetAndSendsItsETagNextTime)
{
	StartServices();
	const FGuid First = Client->RequestAsset(Asset("north.json"), "north.json", false);
	EXPECT_EQ(WaitFor(First), true);
	EXPECT_EQ(Read(Asset("north.json")), "{\"fish\": 3}");
	EXPECT_EQ(Read(Asset("north.json") + ".etag"), "\"v1\"");
	EXPECT_FALSE(Stub.Requests().back().HasHeader("If-None-Match"));

	// Unchanged: 304, a success, and the file is not touched.
	WriteTextFile(Asset("north.json"), "kept");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), true);
	EXPECT_EQ(Stub.Requests().back().Header("If-None-Match"), "\"v1\"");
	EXPECT_EQ(Read(Asset("north.json")), "kept");

	// An ETag file whose asset is gone is not sent.
	IFileManager::Get().Delete(Asset("north.json"));
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), true);
	EXPECT_FALSE(Stub.Requests().back().HasHeader("If-None-Match"));
	EXPECT_EQ(Read(Asset("north.json")), "{\"fish\": 3}");

	// A new body without an ETag takes the old ETag file with it, so no later 304 confirms the wrong file.
	Stub.SetRules(R"({"files": {"north.json": {"body": "{\"fish\": 4}", "etag": null}}})");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), true);
	EXPECT_EQ(Read(Asset("north.json")), "{\"fish\": 4}");
	EXPECT_FALSE(IFileManager::Get().FileExists(Asset("north.json") + ".etag"));
}

TEST_F(TesselClientTest, FailedDownloadsLeaveTheOldFileWhole)
{
	StartServices();
	WriteTextFile(Asset("north.json"), "old");
	struct FCase
	{
		const char* Name;
		const char* Rules;
	};
	const FCase Cases[] = {
	    {"an empty body", R"({"files": {"north.json": {"body": "", "etag": "\"v2\""}}})"},
	    {"a server error", R"({"files": {"north.json": {"body": "x", "status": 500}}})"},
	    {"a dropped connection", R"({"files": {"north.json": {"drop": true}}})"},
	    {"no download address", R"({"status": {"/v1/assets/trail-client/north.json/url": 404}})"},
	    {"a file:// address", R"({"asset_url": "file:///etc/hostname"})"},
	    {"an http address of another host", R"({"asset_url": "http://cdn.example/north.json"})"},
	};
	for (const FCase& Case : Cases)
	{
		Stub.SetRules(Case.Rules);
		const size_t Before = Stub.Requests().size();
		EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), false) << Case.Name;
		EXPECT_EQ(Read(Asset("north.json")), "old") << Case.Name;
		if (std::string(Case.Rules).find("asset_url") != std::string::npos)
		{
			EXPECT_EQ(Stub.Requests().size(), Before + 1) << Case.Name << ": only the address was asked for";
		}
	}
	// An empty asset name still asks for an address ("url" right after the client id), then fails.
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "", false)), false);
	EXPECT_EQ(Paths().back(), "/v1/assets/trail-client/url");
}

TEST_F(TesselClientTest, AssetNamesWithDotSegmentsAreRefusedBeforeAnyRequest)
{
	StartServices();
	WriteTextFile(Asset("north.json"), "present");
	const size_t Before = Stub.Requests().size();
	for (const char* Name : {"../../etc/passwd", "..", ".", "maps/./north.json", "maps/..", "maps\\..\\..\\x", "a//../b"})
	{
		EXPECT_EQ(Client->RequestAsset(Asset("north.json"), Name, false), FGuid()) << Name;
		EXPECT_EQ(Client->RequestAsset(Asset("north.json"), Name, true), FGuid()) << Name << ", file present";
	}
	EXPECT_EQ(Stub.Requests().size(), Before);
	EXPECT_EQ(Read(Asset("north.json")), "present");
	// Dots within a segment are part of the name: those are asked for (and not found).
	for (const char* Name : {"...", "..north.json", "maps/v1..2/north.json"})
	{
		const FGuid Id = Client->RequestAsset(Asset("other"), Name, false);
		EXPECT_TRUE(Id.IsValid()) << Name;
		EXPECT_EQ(WaitFor(Id), false) << Name;
	}
	EXPECT_GT(Stub.Requests().size(), Before);
}

TEST_F(TesselClientTest, NoETagCheckWithTheFilePresentReportsOnTheNextTickWithoutARequest)
{
	StartServices();
	WriteTextFile(Asset("north.json"), "present");
	const size_t Before = Stub.Requests().size();
	const FGuid Id = Client->RequestAsset(Asset("north.json"), "north.json", true);
	EXPECT_TRUE(Id.IsValid());
	EXPECT_FALSE(Find(Id).has_value()) << "not before the next tick";
	FTicker::GetCoreTicker().Tick(0.0f);
	EXPECT_EQ(Find(Id), true);
	EXPECT_EQ(Stub.Requests().size(), Before);
	// With the file absent it is fetched as usual.
	IFileManager::Get().Delete(Asset("north.json"));
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", true)), true);
	EXPECT_EQ(Read(Asset("north.json")), "{\"fish\": 3}");
}

TEST_F(TesselClientTest, RequestsQueueOneAtATimeAndAResetAbandonsItsChainsSilently)
{
	StartServices();
	Stub.SetRules(R"({"files": {"a": {"body": "A"}, "b": {"body": "B"}}})");
	const size_t Before = Stub.Requests().size();
	const FGuid A = Client->RequestAsset(Asset("a"), "a", false);
	const FGuid B = Client->RequestAsset(Asset("b"), "b", false);
	EXPECT_EQ(WaitFor(A), true);
	EXPECT_EQ(WaitFor(B), true);
	const std::vector<std::string> All = Paths();
	EXPECT_EQ(std::vector<std::string>(All.begin() + static_cast<std::ptrdiff_t>(Before), All.end()),
	          (std::vector<std::string>{"/v1/assets/trail-client/a/url", "/v1/assets/trail-client/b/url", "/files/a",
	                                    "/files/b"}));

	// A second start while the first is in flight: the first never reports, the second gets only its own answers,
	// and the old list stays until the new one replaces it.
	Stub.SetRules(R"({"delays": {"/config/trail-client/datacenters": 0.5},
	                  "services": {"tessel": "{self}/", "status": "second"}})");
	const FGuid Old = Client->InitializeAPI("Oru", "");
	EXPECT_EQ(Client->GetURL("status"), FString("ok"));
	const FGuid New = Client->InitializeAPI("Oru", "");
	EXPECT_EQ(WaitFor(New), true);
	PumpFramesUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; }, 5.0);
	EXPECT_FALSE(Find(Old).has_value());
	EXPECT_EQ(Client->GetURL("status"), FString("second"));
	EXPECT_EQ(std::count_if(Reports.begin(), Reports.end(), [&](const auto& R) { return R.first == New; }), 1);
}

TEST_F(TesselClientTest, NothingStartsWithoutABaseAddressOrANetwork)
{
	Configure("ClientId=trail-client\n");
	EXPECT_EQ(Client->InitializeAPI("Oru", ""), FGuid());
	Configure("Oru=" + Stub.Url("/").ToStdString() + "\n");
	FPlatformNetwork::SetNetworkConnectionType(ENetworkConnectionType::AirplaneMode);
	EXPECT_EQ(Client->InitializeAPI("Oru", ""), FGuid());
	FPlatformNetwork::SetNetworkConnectionType(ENetworkConnectionType::Ethernet);
	// The argument's client id wins over the configured one, and is kept.
	EXPECT_EQ(WaitFor(Client->InitializeAPI("Oru", "other id")), true);
	EXPECT_EQ(Paths().front(), "/config/other%20id/datacenters");
	EXPECT_EQ(Client->GetClientId(), FString("other id"));
	EXPECT_TRUE(Stub.Requests().size() == 2u);
}

TEST_F(TesselClientTest, TheSubsystemIsOffUnlessTheBundleSwitchesItOnAndReportsOnTheGameThread)
{
	FModuleManager::Get().LoadModule("VellmarkTessel");
	const auto Bundle = [&](bool bOn)
	{
		WriteTextFile(Folders.Temp() / "Bundle/Info.plist",
		              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
		                          "<key>VellmarkTessel</key>") +
		                  (bOn ? "<true/>" : "<false/>") + "</dict></plist>\n");
		FMainBundle::SetBundleDir(Folders.Temp() / "Bundle");
	};
	Bundle(false);
	{
		UGameInstance Instance;
		Instance.Init();
		UVellmarkTesselSubsystem* Tessel = Instance.GetSubsystem<UVellmarkTesselSubsystem>();
		ASSERT_NE(Tessel, nullptr);
		EXPECT_EQ(Tessel->GetClient(), nullptr);
		EXPECT_EQ(Tessel->InitializeAPI("Oru", ""), FGuid());
		EXPECT_EQ(Tessel->RequestAsset(Asset("a"), "a", false), FGuid());
		Instance.Shutdown();
	}
	Bundle(true);
	UGameInstance Instance;
	Instance.Init();
	UVellmarkTesselSubsystem* Tessel = Instance.GetSubsystem<UVellmarkTesselSubsystem>();
	ASSERT_NE(Tessel->GetClient(), nullptr);
	std::vector<std::pair<FGuid, bool>> Events;
	bool bOnGameThread = true;
	Tessel->ReceiveOnCompletion.AddLambda(
	    [&](const FGuid& Id, bool bSuccess)
	    {
		    bOnGameThread = bOnGameThread && IsInGameThread();
		    Events.emplace_back(Id, bSuccess);
	    });
	const FGuid Id = Tessel->InitializeAPI("Oru", "");
	PumpFramesUntil([&] { return !Events.empty(); }, 10.0);
	EXPECT_EQ(Events, (std::vector<std::pair<FGuid, bool>>{{Id, true}}));
	EXPECT_TRUE(bOnGameThread);
	EXPECT_EQ(Tessel->GetURL("tessel"), Stub.Url("/"));
	// A chain abandoned by the end of the subsystem never reports.
	Stub.SetRules(R"({"delays": {"/config/trail-client/datacenters": 0.3}})");
	Tessel->InitializeAPI("Oru", "");
	Instance.Shutdown();
	PumpFramesUntil([] { return FHttpModule::Get().NumActiveRequests() == 0; }, 5.0);
	EXPECT_EQ(Events.size(), 1u);
	FMainBundle::SetBundleDir("");
}

namespace
{
	// nginx serving one folder on a free 127.0.0.1 port: a real server's own ETag and If-None-Match handling. It runs
	// in the foreground without a master process, so it stays this user (tests run as root, and a worker would drop
	// to "nobody", which cannot read a private temporary folder).
	class FNginxServer
	{
	public:
		explicit FNginxServer(const FTempDir& Folder)
		    : Root(Folder.Path().ToStdString())
		    , Port(FHttpStub::ClosedPort())
		{
			IFileManager::Get().MakeDirectory(FString(Root + "www"), true);
			WriteTextFile(FString(Root + "nginx.conf"),
			              "daemon off;\nmaster_process off;\npid " + Root + "nginx.pid;\nerror_log " + Root +
			                  "error.log;\nevents {}\nhttp {\n  access_log off;\n  client_body_temp_path " + Root +
			                  "body;\n  proxy_temp_path " + Root + "proxy;\n  fastcgi_temp_path " + Root +
			                  "fastcgi;\n  uwsgi_temp_path " + Root + "uwsgi;\n  scgi_temp_path " + Root +
			                  "scgi;\n  server {\n    listen 127.0.0.1:" + std::to_string(Port) + ";\n    root " +
			                  Root + "www;\n  }\n}\n");
			const std::string Config = Root + "nginx.conf";
			const std::string ErrorLog = Root + "error.log";
			char* const Args[] = {const_cast<char*>("nginx"),       const_cast<char*>("-e"),
			                      const_cast<char*>(ErrorLog.c_str()), const_cast<char*>("-p"),
			                      const_cast<char*>(Root.c_str()),     const_cast<char*>("-c"),
			                      const_cast<char*>(Config.c_str()),   nullptr};
			// Debian puts it in /usr/sbin, which a non-login PATH may leave out.
			const char* Program = ::access("/usr/sbin/nginx", X_OK) == 0 ? "/usr/sbin/nginx" : "nginx";
			if (::posix_spawnp(&Pid, Program, nullptr, nullptr, Args, environ) != 0)
			{
				Pid = -1;
				return;
			}
			// Ready once it accepts connections.
			for (int Attempt = 0; Attempt < 200 && !Accepts(); ++Attempt)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(25));
			}
		}
		~FNginxServer()
		{
			if (Pid > 0)
			{
				::kill(Pid, SIGTERM);
				int Status = 0;
				::waitpid(Pid, &Status, 0);
			}
		}
		bool IsRunning() const { return Pid > 0 && Accepts(); }
		std::string Url(const std::string& Path) const { return "http://127.0.0.1:" + std::to_string(Port) + Path; }
		std::string File(const std::string& Name) const { return Root + "www/" + Name; }

	private:
		bool Accepts() const
		{
			const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
			sockaddr_in Address{};
			Address.sin_family = AF_INET;
			Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
			Address.sin_port = htons(static_cast<uint16_t>(Port));
			const bool bConnected = ::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0;
			::close(Socket);
			return bConnected;
		}

		std::string Root;
		int Port = 0;
		pid_t Pid = -1;
	};
}

TEST_F(TesselClientTest, DownloadsFromARealServerWithItsOwnETag)
{
	FTempDir ServerFolder;
	FNginxServer Nginx(ServerFolder);
	ASSERT_TRUE(Nginx.IsRunning()) << "nginx did not start";
	WriteTextFile(FString(Nginx.File("south.json")), "{\"birds\": 12}");
	Stub.SetRules("{\"asset_url\": \"" + Nginx.Url("/south.json") + "\"}");
	StartServices();

	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("south.json"), "south.json", false)), true);
	EXPECT_EQ(Read(Asset("south.json")), "{\"birds\": 12}");
	const std::string ETag = Read(Asset("south.json") + ".etag");
	EXPECT_EQ(ETag.front(), '"') << "nginx's own ETag: " << ETag;

	// nginx answers the stored ETag with 304: a success that leaves the file as it is.
	WriteTextFile(Asset("south.json"), "kept");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("south.json"), "south.json", false)), true);
	EXPECT_EQ(Read(Asset("south.json")), "kept");
	EXPECT_EQ(Read(Asset("south.json") + ".etag"), ETag);
}

TEST_F(TesselClientTest, OnlyA200WritesAnAssetAndA304CountsOnlyForTheETagOfAFileThatIsThere)
{
	StartServices();
	struct FCase
	{
		const char* Name;
		const char* Rules;
		const char* Reason;
	};
	const FCase Cases[] = {
	    // No If-None-Match was sent: this 304 confirms nothing.
	    {"a 304 with no file", R"({"files": {"x": {"status": 304, "body": ""}}})",
	     "answered 304 (not modified) to a request that named no ETag"},
	    // Part of the asset, with an ETag that would confirm the part at every later start.
	    {"a 206", R"({"files": {"x": {"status": 206, "body": "PART", "etag": "\"full\""}}})",
	     "answered 206: only a 200 answer carries the asset"},
	    {"a 203", R"({"files": {"x": {"status": 203, "body": "elsewhere"}}})",
	     "answered 203: only a 200 answer carries the asset"},
	};
	for (const FCase& Case : Cases)
	{
		Stub.SetRules(Case.Rules);
		EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("x"), "x", false)), false) << Case.Name;
		EXPECT_FALSE(IFileManager::Get().FileExists(Asset("x"))) << Case.Name;
		EXPECT_FALSE(IFileManager::Get().FileExists(Asset("x") + ".etag")) << Case.Name;
		EXPECT_FALSE(Stub.Requests().back().HasHeader("If-None-Match")) << Case.Name;
		EXPECT_NE(Client->GetLastFailureReason().ToStdString().find(Case.Reason), std::string::npos)
		    << Case.Name << ": " << Client->GetLastFailureReason();
	}
	// An ETag file whose asset went away asks nothing, so a 304 for it is no success either.
	Stub.SetRules(R"({"files": {"x": {"body": "X", "etag": "\"x1\""}}})");
	ASSERT_EQ(WaitFor(Client->RequestAsset(Asset("x"), "x", false)), true);
	IFileManager::Get().Delete(Asset("x"));
	Stub.SetRules(R"({"files": {"x": {"status": 304, "body": ""}}})");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("x"), "x", false)), false);
	EXPECT_FALSE(IFileManager::Get().FileExists(Asset("x")));
}

namespace
{
	// The hostile side of the download: an http_stub the download address points at.
	std::string AssetUrlRules(const FHttpStub& Files, const std::string& Path)
	{
		return R"({"asset_url": ")" + Files.Url(Path).ToStdString() + R"("})";
	}
}

TEST_F(TesselClientTest, AHostileDownloadLeavesTheOldFileWholeAndSaysWhy)
{
	StartServices();
	WriteTextFile(Asset("north.json"), "old");
	WriteTextFile(Asset("north.json") + ".etag", "\"old\"");
	FHttpStub Files(R"({"routes": {
		"/big": {"body_size": 2097152},
		"/endless": {"body_size": -1, "chunked": true},
		"/hop": {"statuses": [302], "location": "http://files.example.org/files/x"},
		"/file": {"statuses": [302], "location": "file:///etc/passwd"},
		"/headers": {"pad_headers": 80}}})");
	Client->SetMaxAssetBytes(uint64(1) << 20);
	const std::pair<const char*, const char*> Cases[] = {
	    {"/big", "the answer is larger than 1048576 bytes"},
	    {"/endless", "the answer is larger than 1048576 bytes"},
	    {"/hop", "the redirect to http://files.example.org/files/x is refused: an address from an answer is fetched "
	             "only over https"},
	    {"/file", "the redirect to file:///etc/passwd is refused: only http and https are followed"},
	    {"/headers", "the answer's headers are larger than 65536 bytes"},
	};
	for (const auto& [Path, Reason] : Cases)
	{
		Stub.SetRules(AssetUrlRules(Files, Path));
		EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), false) << Path;
		EXPECT_EQ(Read(Asset("north.json")), "old") << Path;
		EXPECT_NE(Client->GetLastFailureReason().ToStdString().find(Reason), std::string::npos)
		    << Path << ": " << Client->GetLastFailureReason();
	}
	EXPECT_EQ(Read(Asset("north.json") + ".etag"), "\"old\"") << "a failed download keeps the old ETag";
	// Nothing but the five requests reached the stub; nothing went to the other host.
	EXPECT_EQ(Files.Requests().size(), 5u);
	std::error_code Ignored;
	size_t Temporaries = 0;
	for (const auto& Entry : std::filesystem::directory_iterator(Asset("").ToStdString(), Ignored))
	{
		Temporaries += Entry.path().filename().string().rfind("north.json", 0) == 0 ? 1 : 0;
	}
	EXPECT_EQ(Temporaries, 2u) << "the asset and its ETag, no temporary left behind";
}

TEST_F(TesselClientTest, AnETagThatCouldAddHeaderLinesIsNeitherKeptNorSent)
{
	StartServices();
	FHttpStub Files(R"({"routes": {"/tag": {"body": "tagged", "headers": [["ETag", "\"abc\"\rX-Evil: injected"]]}}})");
	Stub.SetRules(AssetUrlRules(Files, "/tag"));
	WriteTextFile(Asset("t") + ".etag", "\"stale\"");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("t"), "t", false)), true);
	EXPECT_EQ(Read(Asset("t")), "tagged");
	EXPECT_FALSE(IFileManager::Get().FileExists(Asset("t") + ".etag")) << "no ETag kept, and the stale one is gone";

	// An ETag file holding a line break is not sent (nor an X-Evil line with it), and goes.
	WriteTextFile(Asset("t") + ".etag", "\"v1\"\r\nX-Evil: injected");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("t"), "t", false)), true);
	const FHttpStub::FRequest Sent = Files.Requests().back();
	EXPECT_FALSE(Sent.HasHeader("If-None-Match"));
	EXPECT_FALSE(Sent.HasHeader("X-Evil"));
	EXPECT_FALSE(IFileManager::Get().FileExists(Asset("t") + ".etag"));
}

TEST_F(TesselClientTest, AnswersOfTheServiceAreReadWithinTheirBoundsAndAsOneRule)
{
	// A base that answers the service list with a name given twice, then one too large.
	const std::string Urls = "/config/trail-client/datacenters/eu/urls";
	FHttpStub Base(R"({"routes": {"/config/trail-client/datacenters": {"body": "[{\"name\": \"eu\"}]"},
	                  ")" + Urls + R"(": {"body": "{\"tessel\": \"first\", \"TESSEL\": \"second\"}"}}})");
	Configure("Oru=" + Base.Url("/").ToStdString() + "\nClientId=trail-client\n");
	StartServices();
	EXPECT_EQ(Client->GetURL("tessel"), FString("first")) << "a name given twice keeps its first value";

	Base.SetRules(R"({"routes": {"/config/trail-client/datacenters": {"body_size": 1048577}}})");
	EXPECT_EQ(WaitFor(Client->InitializeAPI("Oru", "")), false);
	EXPECT_EQ(Client->GetLastFailureReason(),
	          "The data centres: " + Base.Url("/config/trail-client/datacenters") +
	              " could not be fetched: the answer is larger than 1048576 bytes");
	EXPECT_EQ(Client->GetURL("tessel"), FString("first"));

	// A download address with the final line break of a plain-text answer is taken; one with a space inside is not.
	StartServicesFrom(Stub);
	Stub.SetRules(R"({"asset_url": "{self}/files/north.json\r\n",
	                  "files": {"north.json": {"body": "{\"fish\": 3}"}}})");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), true);
	Stub.SetRules(R"({"asset_url": "{self}/files/north json"})");
	EXPECT_EQ(WaitFor(Client->RequestAsset(Asset("north.json"), "north.json", false)), false);
	EXPECT_NE(Client->GetLastFailureReason().ToStdString().find("holds a space or a control character"),
	          std::string::npos)
	    << Client->GetLastFailureReason();
}

TEST_F(TesselClientTest, BaseAddressesThatCannotWorkAreRefusedSayingWhy)
{
	const std::pair<std::string, const char*> Cases[] = {
	    {Stub.Url("/?x=1").ToStdString(), "has a query or fragment ('?' or '#')"},
	    {Stub.Url("/#top").ToStdString(), "has a query or fragment ('?' or '#')"},
	};
	for (const auto& [Base, Reason] : Cases)
	{
		Configure("Oru=" + Base + "\nClientId=trail-client\n");
		EXPECT_EQ(Client->InitializeAPI("Oru", ""), FGuid()) << Base;
		EXPECT_NE(Client->GetLastFailureReason().ToStdString().find(Reason), std::string::npos)
		    << Base << ": " << Client->GetLastFailureReason();
	}
	EXPECT_TRUE(Stub.Requests().empty());
	// A local file is no service: the request starts, reads nothing and fails with the reason.
	Configure("Oru=file:///etc/passwd\nClientId=trail-client\n");
	EXPECT_EQ(WaitFor(Client->InitializeAPI("Oru", "")), false);
	EXPECT_NE(Client->GetLastFailureReason().ToStdString().find("only http and https addresses are fetched"),
	          std::string::npos)
	    << Client->GetLastFailureReason();
	Configure("Oru=" + FString::Printf("http://127.0.0.1:%d/", FHttpStub::ClosedPort()).ToStdString() + "\n");
	EXPECT_EQ(WaitFor(Client->InitializeAPI("Oru", "")), false);
	EXPECT_NE(Client->GetLastFailureReason().ToStdString().find("could not be fetched: "), std::string::npos)
	    << Client->GetLastFailureReason();
}

TEST_F(TesselClientTest, APasswordInTheBaseAddressNeverReachesTheVerboseLog)
{
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini", "[Tessel]\nVerbose=true\n");
	const std::string Base = Stub.Url("/").ToStdString();
	Configure("Oru=http://walker:secret@" + Base.substr(std::string("http://").size()) + "\nClientId=trail-client\n");
	auto Verbose = std::make_shared<FTesselClient>();
	ASSERT_TRUE(Verbose->IsVerbose());
	std::optional<bool> Outcome;
	Verbose->OnCompletion.BindLambda([&](const FGuid&, bool bSuccess) { Outcome = bSuccess; });
	FScopedLogCapture Log;
	Verbose->InitializeAPI("Oru", "");
	ASSERT_TRUE(PumpFramesUntil([&] { return Outcome.has_value(); }, 10.0));
	EXPECT_EQ(Outcome, true);
	EXPECT_EQ(Log.CountContaining("secret"), 0);
	EXPECT_GT(Log.CountContaining("http://***@127.0.0.1"), 0);
	EXPECT_EQ(Stub.Requests().front().Header("Authorization"), "Basic d2Fsa2VyOnNlY3JldA==") << "still sent";
}

TEST_F(TesselClientTest, AnAssetStreamsIntoACallersOutputWholeAndUnconditionally)
{
	StartServices();
	struct FOutput : FTesselClient::IAssetOutput
	{
		std::string Bytes;
		std::vector<bool> Closes;
		bool Write(const uint8* Data, size_t Size, FString&) override
		{
			Bytes.append(reinterpret_cast<const char*>(Data), Size);
			return true;
		}
		bool Close(bool bWhole, FString&) override
		{
			Closes.push_back(bWhole);
			return true;
		}
	};
	auto Output = std::make_shared<FOutput>();
	EXPECT_EQ(WaitFor(Client->RequestAssetInto("north.json", Output)), true);
	EXPECT_EQ(Output->Bytes, "{\"fish\": 3}");
	EXPECT_EQ(Output->Closes, std::vector<bool>{true});
	EXPECT_FALSE(Stub.Requests().back().HasHeader("If-None-Match"));
	// A failed fetch closes the output as not whole.
	Stub.SetRules(R"({"files": {"north.json": {"status": 500, "body": "broken"}}})");
	auto Failed = std::make_shared<FOutput>();
	EXPECT_EQ(WaitFor(Client->RequestAssetInto("north.json", Failed)), false);
	EXPECT_EQ(Failed->Bytes, "");
	EXPECT_EQ(Failed->Closes, std::vector<bool>{false});
}
