// The HTTP module against a local Python http.server: verbs, headers and bodies both ways, redirects and their
// limits, time-outs and cancelling. Requests started on other threads are in Threading/HttpThreadTests.cpp.

#include "EngineTestSupport.h"
#include "Http/Http.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <chrono>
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
		"/other": {"statuses": [303], "location": "/final"},
		"/loop": {"statuses": [302], "location": "/loop"},
		"/file": {"statuses": [307], "location": "file:///etc/hostname"}}})");
	const struct
	{
		const char* Path;
		bool bSucceeds;
		const char* FinalMethod; // what the last request the stub saw was
		const char* FinalBody;
		size_t Requests;
	} Cases[] = {
	    {"/keep", true, "POST", "payload", 2},
	    {"/other", true, "GET", "", 2},
	    {"/loop", false, "GET", "", 6}, // the first request and five redirects, as GETs after a 302
	    {"/file", false, "POST", "payload", 1},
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
		}
		else
		{
			EXPECT_EQ(Outcome.Response, nullptr) << Case.Path;
			EXPECT_FALSE(Request->GetFailureReason().IsEmpty()) << Case.Path;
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
