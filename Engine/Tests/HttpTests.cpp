// The HTTP module against a local Python http.server, also as a hostile server: verbs, headers and bodies both ways,
// redirects and their limits, every answer's bounds, body sinks, address rules, header texts, time-outs, cancelling
// and the reasons failures give. Requests started on other threads are in Threading/HttpThreadTests.cpp.

#include "EngineTestSupport.h"
#include "Http/Http.h"
#include "Http/HttpAddress.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

namespace
{
	struct FOutcome
	{
		bool bDone = false;
		bool bSucceeded = false;
		FHttpResponsePtr Response;
		std::thread::id Thread;
	};

	FHttpRequestPtr MakeRequest(const FString& Verb, const FString& Url, FOutcome& Outcome)
	{
		FHttpRequestPtr Request = FHttpModule::Get().CreateRequest();
		Request->SetVerb(Verb);
		Request->SetURL(Url);
		Request->OnProcessRequestComplete().BindLambda([&Outcome](FHttpRequestPtr, FHttpResponsePtr Response, bool bOk) {
			Outcome = {true, bOk, Response, std::this_thread::get_id()};
		});
		return Request;
	}

	FOutcome RunToEnd(const FHttpRequestPtr& Request, FOutcome& Outcome)
	{
		EXPECT_TRUE(Request->ProcessRequest());
		EXPECT_TRUE(PumpFramesUntil([&] { return Outcome.bDone; }, 10.0)) << "no completion";
		return Outcome;
	}

	double SecondsSince(std::chrono::steady_clock::time_point Start)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}
} // namespace

TEST(HttpTest, PostAndGetCarryHeadersAndBodiesBothWays)
{
	FHttpStub Stub(R"({"routes": {"/in": {"statuses": [201], "body": "taken"},
	                              "/bin": {"body_hex": "00ff7f0a80"}}})");
	FOutcome Posted;
	FHttpRequestPtr Post = MakeRequest("post", Stub.Url("/in"), Posted);
	Post->SetHeader("X-Trail", "first");
	Post->SetHeader("x-trail", "second"); // replaces, letter case ignored
	Post->SetContentAsString("{\"walk\":\"über\"}");
	RunToEnd(Post, Posted);
	ASSERT_TRUE(Posted.bSucceeded);
	EXPECT_EQ(Posted.Response->GetResponseCode(), 201);
	EXPECT_EQ(Posted.Response->GetContentAsString(), FString("taken"));
	EXPECT_EQ(Posted.Response->GetHeader("content-type"), FString("text/plain"));
	EXPECT_EQ(Posted.Response->GetURL(), Stub.Url("/in"));
	EXPECT_EQ(Post->GetStatus(), EHttpRequestStatus::Succeeded);

	FOutcome Got;
	RunToEnd(MakeRequest("GET", Stub.Url("/bin"), Got), Got);
	ASSERT_TRUE(Got.bSucceeded);
	EXPECT_EQ(Got.Response->GetContent(), (TArray<uint8>{0x00, 0xff, 0x7f, 0x0a, 0x80}));

	const auto Seen = Stub.Requests();
	ASSERT_EQ(Seen.size(), 2u);
	EXPECT_EQ(Seen[0].Method, "POST");
	EXPECT_EQ(Seen[0].Path, "/in");
	EXPECT_EQ(Seen[0].Header("X-Trail"), "second");
	EXPECT_EQ(Seen[0].Body, "{\"walk\":\"über\"}");
	EXPECT_EQ(Seen[1].Method, "GET");
	EXPECT_EQ(Seen[1].Body, "");
}

TEST(HttpTest, RedirectsAreFollowedLikeTheDeviceStackWithinLimits)
{
	FHttpStub Stub(R"({"routes": {
		"/keep": {"statuses": [307], "location": "/final"},
		"/again": {"statuses": [308], "location": "/final"},
		"/other": {"statuses": [303], "location": "/final"},
		"/moved": {"statuses": [302], "location": "/final", "body": "moved"},
		"/loop": {"statuses": [302], "location": "/loop"},
		"/file": {"statuses": [307], "location": "file:///etc/hostname"},
		"/gopher": {"statuses": [302], "location": "gopher://127.0.0.1/1"},
		"/ftp": {"statuses": [301], "location": "ftp://127.0.0.1/x"},
		"/dict": {"statuses": [307], "location": "dict://127.0.0.1/d:x"},
		"/scp": {"statuses": [308], "location": "scp://127.0.0.1/x"}}})");
	const struct
	{
		const char* Path;
		bool bSucceeds;
		const char* FinalMethod; // what the last request the stub saw was
		const char* FinalBody;
		size_t Requests;
		bool bBodyLost;       // the answer is to a GET that no longer carries the post's body
		const char* Reason;   // a part of the failure's reason
	} Cases[] = {
	    {"/keep", true, "POST", "payload", 2, false, ""},
	    {"/again", true, "POST", "payload", 2, false, ""},
	    {"/other", true, "GET", "", 2, true, ""},
	    {"/moved", true, "GET", "", 2, true, ""},
	    // The first request and five redirects, as GETs after a 302.
	    {"/loop", false, "GET", "", 6, false, "more than 5 redirects"},
	    {"/file", false, "POST", "payload", 1, false, "file:///etc/hostname is refused: only http and https"},
	    {"/gopher", false, "POST", "payload", 1, false, "only http and https are followed"},
	    {"/ftp", false, "POST", "payload", 1, false, "only http and https are followed"},
	    {"/dict", false, "POST", "payload", 1, false, "only http and https are followed"},
	    {"/scp", false, "POST", "payload", 1, false, "only http and https are followed"},
	};
	size_t Before = 0;
	for (const auto& Case : Cases)
	{
		FOutcome Outcome;
		FHttpRequestPtr Request = MakeRequest("POST", Stub.Url(Case.Path), Outcome);
		Request->SetContentAsString("payload");
		RunToEnd(Request, Outcome);
		EXPECT_EQ(Outcome.bSucceeded, Case.bSucceeds) << Case.Path;
		if (Case.bSucceeds)
		{
			EXPECT_EQ(Outcome.Response->GetURL(), Stub.Url("/final")) << Case.Path;
			EXPECT_EQ(Outcome.Response->GetResponseCode(), 200) << Case.Path;
			EXPECT_EQ(Outcome.Response->LostBodyToRedirect(), Case.bBodyLost) << Case.Path;
			EXPECT_TRUE(Outcome.Response->GetContent().empty()) << Case.Path << ": a redirect's own body is no answer";
		}
		else
		{
			EXPECT_EQ(Outcome.Response, nullptr) << Case.Path;
			EXPECT_NE(Request->GetFailureReason().ToStdString().find(Case.Reason), std::string::npos)
			    << Case.Path << ": " << Request->GetFailureReason();
		}
		const auto Seen = Stub.Requests();
		ASSERT_EQ(Seen.size() - Before, Case.Requests) << Case.Path;
		EXPECT_EQ(Seen.back().Method, Case.FinalMethod) << Case.Path;
		EXPECT_EQ(Seen.back().Body, Case.FinalBody) << Case.Path;
		Before = Seen.size();
	}
}

TEST(HttpTest, OnlyHttpAndHttpsAreFetchedAndHttpsNeverFallsBackToHttp)
{
	const struct
	{
		const char* From;
		const char* To;
		bool bAllowed;
	} Cases[] = {
	    {"http://a/x", "http://b/y", true},    {"http://a/x", "https://b/y", true},
	    {"https://a/x", "https://b/y", true},  {"https://a/x", "http://b/y", false},
	    {"HTTPS://a/x", "HTTP://b/y", false},  {"http://a/x", "file:///etc/passwd", false},
	    {"http://a/x", "ftp://b/y", false},    {"http://a/x", "b/y", false},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(IsHttpRedirectAllowed(Case.From, Case.To), Case.bAllowed) << Case.From << " -> " << Case.To;
		EXPECT_EQ(WhyHttpRedirectRefused(Case.From, Case.To).IsEmpty(), Case.bAllowed) << Case.From << " -> " << Case.To;
	}
	for (const char* Url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"})
	{
		FOutcome Outcome;
		RunToEnd(MakeRequest("GET", Url, Outcome), Outcome);
		EXPECT_FALSE(Outcome.bSucceeded) << Url;
	}
	FOutcome Outcome;
	FHttpRequestPtr Empty = MakeRequest("GET", "", Outcome);
	EXPECT_FALSE(Empty->ProcessRequest());
}

TEST(HttpTest, TimeOutsCutSilentServersPerRequestOrByTheDefault)
{
	FHttpStub Stub(R"({"routes": {"/slow": {"delay": 4.0}}})");
	const double OldDefault = FHttpModule::Get().GetHttpTimeout();
	for (const bool bOwnTimeout : {true, false})
	{
		FOutcome Outcome;
		FHttpRequestPtr Request = MakeRequest("POST", Stub.Url("/slow"), Outcome);
		if (bOwnTimeout)
		{
			Request->SetTimeout(0.4);
		}
		else
		{
			FHttpModule::Get().SetHttpTimeout(0.4);
		}
		const auto Start = std::chrono::steady_clock::now();
		RunToEnd(Request, Outcome);
		EXPECT_FALSE(Outcome.bSucceeded);
		EXPECT_LT(SecondsSince(Start), 3.0) << "own time-out " << bOwnTimeout;
	}
	FHttpModule::Get().SetHttpTimeout(OldDefault);
}

TEST(HttpTest, DefaultTimeOutComesFromTheEngineConfiguration)
{
	FScopedEngineFolders Folders;
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini", "[HTTP]\nHttpTimeout=7.5\n");
	FConfigCacheIni::Get().UnloadAll();
	FModuleManager::Get().UnloadModule("HTTP");
	EXPECT_FALSE(FHttpModule::IsLoaded());
	EXPECT_DOUBLE_EQ(FHttpModule::Get().GetHttpTimeout(), 7.5);
	EXPECT_TRUE(FHttpModule::IsLoaded());
	FModuleManager::Get().UnloadModule("HTTP");
	FConfigCacheIni::Get().UnloadAll();
}

TEST(HttpTest, CancelEndsARequestInFlightAsAFailure)
{
	FHttpStub Stub(R"({"routes": {"/slow": {"delay": 4.0}}})");
	FOutcome Outcome;
	FHttpRequestPtr Request = MakeRequest("GET", Stub.Url("/slow"), Outcome);
	ASSERT_TRUE(Request->ProcessRequest());
	EXPECT_FALSE(Request->ProcessRequest()) << "a request runs once at a time";
	ASSERT_TRUE(PumpFramesUntil([&] { return Stub.Requests().size() == 1; }));
	const auto Start = std::chrono::steady_clock::now();
	Request->CancelRequest();
	ASSERT_TRUE(PumpFramesUntil([&] { return Outcome.bDone; }));
	EXPECT_LT(SecondsSince(Start), 2.0);
	EXPECT_FALSE(Outcome.bSucceeded);
	EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
	EXPECT_EQ(FHttpModule::Get().NumActiveRequests(), 0);
}

TEST(HttpTest, AClosedPortGivesNoResponse)
{
	FOutcome Outcome;
	RunToEnd(MakeRequest("POST", FString::Printf("http://127.0.0.1:%d/x", FHttpStub::ClosedPort()), Outcome), Outcome);
	EXPECT_FALSE(Outcome.bSucceeded);
	EXPECT_EQ(Outcome.Response, nullptr);
}

TEST(HttpTest, UnloadingTheModuleFailsWhatIsStillUnderWay)
{
	FHttpStub Stub(R"({"routes": {"/slow": {"delay": 4.0}}})");
	FOutcome Outcome;
	FHttpRequestPtr Request = MakeRequest("GET", Stub.Url("/slow"), Outcome);
	ASSERT_TRUE(Request->ProcessRequest());
	ASSERT_TRUE(PumpFramesUntil([&] { return Stub.Requests().size() == 1; }));
	FModuleManager::Get().UnloadModule("HTTP");
	EXPECT_EQ(Request->GetStatus(), EHttpRequestStatus::Failed);
	EXPECT_FALSE(Request->ProcessRequest()) << "its module is gone";
	EXPECT_FALSE(Outcome.bDone);
}

TEST(HttpTest, EveryAnswerIsReadWithinItsBoundsAndOneOverABoundFailsSayingWhich)
{
	FHttpStub Stub(R"({"routes": {
		"/long": {"body_size": 2097152},
		"/endless": {"body_size": -1, "chunked": true},
		"/default": {"body_size": 16777217},
		"/headers": {"pad_headers": 80},
		"/exact": {"body_size": 1048576, "chunked": true}}})");
	constexpr uint64 MiB = uint64(1) << 20;
	const struct
	{
		const char* Path;
		std::optional<uint64> MaxBytes; // none: the module's default
		const char* Reason;             // empty: the answer is taken whole
	} Cases[] = {
	    {"/long", MiB, "the answer is larger than 1048576 bytes"},  // refused by its Content-Length
	    {"/endless", MiB, "the answer is larger than 1048576 bytes"}, // counted as it comes
	    {"/default", std::nullopt, "the answer is larger than 16777216 bytes"},
	    {"/headers", std::nullopt, "the answer's headers are larger than 65536 bytes"},
	    {"/exact", MiB, ""},
	};
	for (const auto& Case : Cases)
	{
		FOutcome Outcome;
		FHttpRequestPtr Request = MakeRequest("GET", Stub.Url(Case.Path), Outcome);
		if (Case.MaxBytes)
		{
			Request->SetMaxResponseBytes(*Case.MaxBytes);
		}
		RunToEnd(Request, Outcome);
		if (*Case.Reason == '\0')
		{
			ASSERT_TRUE(Outcome.bSucceeded) << Case.Path << ": " << Request->GetFailureReason();
			EXPECT_EQ(Outcome.Response->GetContent().size(), MiB) << Case.Path;
			continue;
		}
		EXPECT_FALSE(Outcome.bSucceeded) << Case.Path;
		EXPECT_EQ(Request->GetFailureReason(), FString(Case.Reason)) << Case.Path;
	}
}

TEST(HttpTest, ABodySinkTakesTheFinalAnswersBodyPieceByPieceAndMayStopIt)
{
	FHttpStub Stub(R"({"routes": {"/moved": {"statuses": [302], "location": "/big", "body": "moved there"},
	                              "/big": {"body_size": 300000, "chunked": true}}})");
	for (const bool bRefuse : {false, true})
	{
		FOutcome Outcome;
		FHttpRequestPtr Request = MakeRequest("GET", Stub.Url("/moved"), Outcome);
		size_t Bytes = 0;
		std::set<int32> Codes;
		std::string Seen;
		Request->SetBodySink(
		    [&](int32 Code, const uint8* Data, size_t Size, FString& OutReason)
		    {
			    Codes.insert(Code);
			    Bytes += Size;
			    Seen.append(reinterpret_cast<const char*>(Data), std::min<size_t>(Size, 16));
			    OutReason = "the disk is full";
			    return !bRefuse;
		    });
		RunToEnd(Request, Outcome);
		EXPECT_EQ(Codes, std::set<int32>{200}) << "a redirect's body is not the answer's";
		EXPECT_EQ(Seen.rfind("moved", 0), std::string::npos);
		if (bRefuse)
		{
			EXPECT_FALSE(Outcome.bSucceeded);
			EXPECT_EQ(Request->GetFailureReason(), FString("the disk is full"));
			continue;
		}
		ASSERT_TRUE(Outcome.bSucceeded) << Request->GetFailureReason();
		EXPECT_EQ(Bytes, 300000u);
		EXPECT_TRUE(Outcome.Response->GetContent().empty()) << "the sink took the body";
	}
}

TEST(HttpTest, AnAddressRuleJudgesTheFirstAddressAndEveryHopAlike)
{
	FHttpStub Stub(R"({"routes": {"/inside": {"statuses": [302], "location": "/outside"},
	                              "/hop": {"statuses": [307], "location": "/fine"}}})");
	const auto Rule = [](const FString& Url)
	{ return Url.ToStdString().find("/outside") != std::string::npos ? FString("not this server's") : FString(); };
	const struct
	{
		const char* Path;
		const char* Reason; // empty: fetched
		std::vector<std::string> Seen;
	} Cases[] = {
	    {"/inside", "the redirect to %s/outside is refused: not this server's", {"/inside"}},
	    {"/outside", "the address %s/outside is refused: not this server's", {}},
	    {"/hop", "", {"/hop", "/fine"}},
	};
	size_t Before = 0;
	for (const auto& Case : Cases)
	{
		FOutcome Outcome;
		FHttpRequestPtr Request = MakeRequest("GET", Stub.Url(Case.Path), Outcome);
		Request->SetAddressRule(Rule);
		RunToEnd(Request, Outcome);
		const std::string Root = Stub.Url("").ToStdString();
		EXPECT_EQ(Outcome.bSucceeded, *Case.Reason == '\0') << Case.Path;
		EXPECT_EQ(Request->GetFailureReason(), FString::Printf(Case.Reason, Root.c_str())) << Case.Path;
		std::vector<std::string> Seen;
		const auto All = Stub.Requests();
		for (size_t Index = Before; Index < All.size(); ++Index)
		{
			Seen.push_back(All[Index].Path);
		}
		EXPECT_EQ(Seen, Case.Seen) << Case.Path;
		Before = All.size();
	}
}

TEST(HttpTest, HeaderTextsWithControlCharactersAreNeitherSentNorKept)
{
	FHttpStub Stub(R"({"routes": {"/tag": {"headers": [["ETag", "\"abc\"\rX-Evil: injected"],
	                                                   ["X-Fine", "plain\tvalue"]]}}})");
	FOutcome Outcome;
	FHttpRequestPtr Request = MakeRequest("GET", Stub.Url("/tag"), Outcome);
	const std::pair<const char*, std::string> Refused[] = {
	    {"If-None-Match", "\"abc\"\r\nX-Evil: injected"}, {"If-None-Match", "\"abc\"\nX-Evil: injected"},
	    {"If-None-Match", std::string("a\0b", 3)},          {"Bad Name", "v"},
	    {"Bad:Name", "v"},                                  {"", "v"},
	};
	for (const auto& [Name, Value] : Refused)
	{
		EXPECT_FALSE(Request->SetHeader(Name, FString(Value))) << Name << " " << Value;
	}
	EXPECT_TRUE(Request->SetHeader("If-None-Match", "\"abc\""));
	RunToEnd(Request, Outcome);
	ASSERT_TRUE(Outcome.bSucceeded) << Request->GetFailureReason();
	EXPECT_EQ(Request->GetAllHeaders(), TArray<FString>{"If-None-Match: \"abc\""});
	const auto Seen = Stub.Requests();
	ASSERT_EQ(Seen.size(), 1u);
	EXPECT_FALSE(Seen[0].HasHeader("X-Evil"));
	EXPECT_EQ(Seen[0].Header("If-None-Match"), "\"abc\"");
	// The answer's header that hides a CR is dropped whole (curl refuses a NUL itself); the others stay.
	EXPECT_EQ(Outcome.Response->GetHeader("ETag"), FString());
	EXPECT_EQ(Outcome.Response->GetHeader("X-Evil"), FString());
	EXPECT_EQ(Outcome.Response->GetHeader("X-Fine"), FString("plain\tvalue"));
}

TEST(HttpTest, AFailureSaysWhy)
{
	// A self-signed certificate of openssl's own, served over TLS on loopback.
	FTempDir Keys;
	const std::string Cert = (Keys.Path() + "cert.pem").ToStdString();
	const std::string Key = (Keys.Path() + "key.pem").ToStdString();
	ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout '" + Key +
	                       "' -out '" + Cert + "' >/dev/null 2>&1")
	                          .c_str()),
	          0);
	FHttpStub Tls(R"({"tls": {"cert": ")" + Cert + R"(", "key": ")" + Key + R"("}})");
	FHttpStub Slow(R"({"routes": {"/slow": {"delay": 4.0}}})");
	const struct
	{
		FString Url;
		double Timeout;
		const char* Reason;
	} Cases[] = {
	    {FString::Printf("https://127.0.0.1:%d/x", Tls.Port()), 10.0, "certificate"},
	    {FString::Printf("http://127.0.0.1:%d/x", FHttpStub::ClosedPort()), 10.0, "127.0.0.1"},
	    {Slow.Url("/slow"), 0.5, "timed out"},
	    {"gopher://127.0.0.1/1", 10.0, "only http and https addresses are fetched"},
	};
	for (const auto& Case : Cases)
	{
		FOutcome Outcome;
		FHttpRequestPtr Request = MakeRequest("GET", Case.Url, Outcome);
		Request->SetTimeout(Case.Timeout);
		RunToEnd(Request, Outcome);
		EXPECT_FALSE(Outcome.bSucceeded) << Case.Url;
		EXPECT_NE(Request->GetFailureReason().ToStdString().find(Case.Reason), std::string::npos)
		    << Case.Url << ": " << Request->GetFailureReason();
	}
	EXPECT_TRUE(Tls.Requests().empty()) << "nothing was sent over the refused connection";
}

TEST(HttpAddress, LogsShowNoUserInfoAndHeaderTextsAreJudged)
{
	const std::pair<const char*, const char*> Shown[] = {
	    {"http://user:secret@127.0.0.1:8/post", "http://***@127.0.0.1:8/post"},
	    {"https://a@b@host/x?y=@z", "https://***@host/x?y=@z"},
	    {"http://host/p@q", "http://host/p@q"},
	    {"http://host", "http://host"},
	    {"no address", "no address"},
	    {"http://h/\x1B[31mred\n", "http://h/\\x1B[31mred\\x0A"},
	};
	for (const auto& [Url, Expected] : Shown)
	{
		EXPECT_EQ(HttpAddress::ForLog(Url), FString(Expected)) << Url;
	}
	for (const char* Name : {"ETag", "If-None-Match", "x-a.b_c~!#$%&'*+^`|"})
	{
		EXPECT_TRUE(HttpAddress::IsHeaderName(Name)) << Name;
	}
	for (const std::string& Name : {std::string(""), std::string("a b"), std::string("a:b"), std::string("a\0b", 3),
	                               std::string("\xC3\xA9")})
	{
		EXPECT_FALSE(HttpAddress::IsHeaderName(Name)) << Name;
	}
	EXPECT_TRUE(HttpAddress::IsHeaderValue("\"abc\" W/\tok \xC3\xA9"));
	for (const std::string& Value : {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3),
	                                std::string("\x7F"), std::string("\x1B")})
	{
		EXPECT_FALSE(HttpAddress::IsHeaderValue(Value)) << Value;
	}
}
