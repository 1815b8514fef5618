// Posting against a local http.server stub: request form, payload JSON, the answers the handler tells apart,
// probes over several addresses with repeats and cool-downs, redirects, keep-alive pings and the time-out.

#include "AnalyticsTestFixture.h"

#include <chrono>

namespace
{
	const char* const PayloadMembers = R"(['client_id', 'game_id', 'game_vgi', 'game_name', 'game_platform', 'version',
    'session_id', 'session_day', 'session_timestamp', 'session_duration', 'install_day', 'install_timestamp',
    'user_id', 'first_daily_session', 'events'])";
}

TEST_F(AnalyticsTest, PayloadPostsAndProbesHaveTheirFormOnTheWire)
{
	FHttpStub Stub;
	WriteEngineConfig(PostingConfig(Stub.Url("/a") + ";" + Stub.Url("/ingest")) +
	                  "IncludeUserId=true\nInstallTimestamp=true\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	ASSERT_TRUE(WaitForAnswers(0));
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	H.StartSession({}, "S-1");
	H.SetUserID("walker-7");
	Clock.Advance(FTimespan::FromSeconds(2.5));
	H.RecordEvent("camp", {FAnalyticsEventAttribute("category", "rest"), FAnalyticsEventAttribute("nights", int64(2))});
	H.FlushEvents();
	const FGuid Id = H.GetPendingPayloads().at(0).Id;
	ASSERT_TRUE(WaitForAnswers(1));
	EXPECT_TRUE(H.GetPendingPayloads().empty());

	const auto Seen = Stub.Requests();
	ASSERT_EQ(Seen.size(), 2u);
	for (const auto& Request : Seen)
	{
		EXPECT_EQ(Request.Method, "POST");
		EXPECT_EQ(Request.Header("Content-Type"), "application/json; charset=utf-8");
	}
	EXPECT_EQ(Seen[0].Path, "/ingest") << "the last address is probed first";
	EXPECT_EQ(Seen[0].Body, "{\"probe\":true}");
	EXPECT_FALSE(Seen[0].HasHeader("GUID"));
	EXPECT_EQ(Seen[1].Path, "/ingest");
	EXPECT_EQ(Seen[1].Header("GUID"), Id.ToString().ToStdString());
	// The body carries the user id; the log says where it went and how big it was, never what it held.
	EXPECT_EQ(CountLines("walker-7"), 0);
	EXPECT_EQ(CountLines(FString::Printf("Posting data to %s (%d bytes)", *Stub.Url("/ingest"),
	                                     static_cast<int32>(Seen[1].Body.size())).ToStdString()), 1);

	EXPECT_EQ(RunPython("import json\nrows = [json.loads(l) for l in open('" + Stub.LogPath().ToStdString() + "')]\n" +
	                    "p = json.loads(rows[1]['body'], object_pairs_hook=lambda p: p)\n"
	                    "assert [k for k, _ in p] == " + PayloadMembers + ", p\n" + R"(d = dict(p)
types = {'client_id': str, 'game_id': int, 'game_vgi': int, 'game_name': str, 'game_platform': str, 'version': str,
         'session_id': str, 'session_day': str, 'session_timestamp': int, 'session_duration': float,
         'install_day': str, 'install_timestamp': int, 'user_id': str, 'first_daily_session': bool, 'events': list}
for k, t in types.items():
    assert type(d[k]) is t, (k, d[k])
assert d['session_day'] == '2024-03-01' and d['session_timestamp'] == 1709296205, d
assert d['session_duration'] == 2.5 and d['user_id'] == 'walker-7' and d['session_id'] == 'S-1'
assert d['first_daily_session'] is True and '.' in d['version']
e = dict(d['events'][0])
assert e['name'] == 'camp' and e['category'] == 'rest' and dict(e['extra'][0]) == {'nights': 2}
print('ok')
)"), "ok\n");
}

TEST_F(AnalyticsTest, AnswersDecideWhetherAPayloadStays)
{
	const struct
	{
		const char* Name;
		const char* Statuses; // of "/ingest", or nullptr for a closed port
		size_t Requests;
		size_t PendingAfter;
	} Cases[] = {
	    {"200 delivers and posts the next at once", "[200]", 2, 0},
	    {"206 delivers", "[206]", 2, 0},
	    {"400 removes", "[400]", 2, 0},
	    {"503 keeps", "[503]", 1, 2},
	    {"closed port keeps", nullptr, 0, 2},
	};
	for (const auto& Case : Cases)
	{
		Output.Clear();
		FHttpStub Stub(std::string(R"({"routes": {"/ingest": {"statuses": )") + (Case.Statuses ? Case.Statuses : "[200]") +
		               "}}}");
		const FString Server = Case.Statuses ? Stub.Url("/ingest")
		                                     : FString::Printf("http://127.0.0.1:%d/ingest", FHttpStub::ClosedPort());
		WriteEngineConfig(PostingConfig(Server));
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		// Two payloads built before sign-in wait; sign-in hands them on, oldest first.
		for (const char* Name : {"older", "newer"})
		{
			H.RecordEvent(Name, {});
			H.FlushEvents();
			Clock.Advance(FTimespan::FromSeconds(1.0));
		}
		ASSERT_EQ(H.GetPendingPayloads().size(), 2u) << Case.Name;
		H.SetUserID("walker");
		const TArray<FVellmarkAnalyticsPayload> Pending = H.GetPendingPayloads();
		ASSERT_EQ(Pending.size(), 2u) << Case.Name;
		H.FlushEvents();
		ASSERT_TRUE(WaitForAnswers(static_cast<int>(std::max<size_t>(Case.Requests, 1)))) << Case.Name;
		PumpFramesUntil([] { return false; }, 0.3, 0.0f);
		const auto Seen = Stub.Requests();
		ASSERT_EQ(Seen.size(), Case.Requests) << Case.Name;
		EXPECT_EQ(H.GetPendingPayloads().size(), Case.PendingAfter) << Case.Name;
		if (Case.Requests == 2)
		{
			EXPECT_EQ(Seen[0].Header("GUID"), Pending[1].Id.ToString().ToStdString()) << "newest first";
			EXPECT_EQ(Seen[1].Header("GUID"), Pending[0].Id.ToString().ToStdString()) << Case.Name;
		}
		if (!Case.Statuses)
		{
			EXPECT_EQ(CountLines("No response from the server " + Server.ToStdString()), 1);
		}
	}
}

TEST_F(AnalyticsTest, TheConfiguredExitCodeEndsTheProcess)
{
	GTEST_FLAG_SET(death_test_style, "fast");
	FHttpStub Stub(R"({"routes": {"/ingest": {"statuses": [418], "body": "closed"}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")) + "ResponseExitCode=418\n");
	EXPECT_EXIT(
	    {
		    FLowLevelOutput::SetSink({});
		    FVellmarkAnalyticsDataHandler& H = Start();
		    H.StartSession({}, "S");
		    H.SetUserID("walker");
		    H.RecordEvent("last", {});
		    H.FlushEvents();
		    WaitForAnswers(1);
		    PumpFramesUntil([] { return false; }, 3.0, 0.0f);
	    },
	    ::testing::ExitedWithCode(0), "Request to exit from \\[.*/ingest\\] - code: 418\\. Payload: closed");
}

TEST_F(AnalyticsTest, ProbesWalkTheListBackwardsRepeatAndThenReset)
{
	FHttpStub Stub(R"({"routes": {"/a": {"statuses": [503]}, "/b": {"statuses": [503]}, "/c": {"statuses": [503]}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/a") + ";" + Stub.Url("/b") + ";" + Stub.Url("/c")) + "ProbeRepeats=1\n");
	Start();
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Server address has been reset") == 1; }, 15.0, 0.0f));
	PumpFramesUntil([] { return false; }, 0.5, 0.0f);
	std::vector<std::string> Paths;
	for (const auto& Request : Stub.Requests())
	{
		Paths.push_back(Request.Path);
	}
	EXPECT_EQ(Paths, (std::vector<std::string>{"/c", "/b", "/a", "/c", "/b", "/a"}));
	EXPECT_EQ(CountLines("Repeating server probing, 1 attempt(s) left"), 1);
	EXPECT_EQ(CountLines("Probe: cannot find responsive server among 3 URLs"), 1);
	EXPECT_EQ(CountLines("Probe: starting again ..."), 1);
	EXPECT_EQ(CountLines("Probe: failed with 503 for"), 6);
	EXPECT_TRUE(Handler->GetCurrentServer().IsEmpty());
	AdvanceSeconds(5);
	EXPECT_EQ(Stub.Requests().size(), 6u) << "silence after the reset";
}

TEST_F(AnalyticsTest, ACooldownDelaysTheSecondRoundInVirtualTime)
{
	FHttpStub Stub(R"({"routes": {"/a": {"statuses": [503]}, "/b": {"statuses": [503, 200]}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/a") + ";" + Stub.Url("/b")) + "ProbeRepeats=1\nProbeCooldown=30\n");
	Start();
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("will start again after 30 seconds cooldown") == 1; }, 10.0, 0.0f));
	EXPECT_EQ(Stub.Requests().size(), 2u);
	AdvanceSeconds(29);
	EXPECT_EQ(Stub.Requests().size(), 2u);
	AdvanceSeconds(1);
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	EXPECT_EQ(Stub.Requests().back().Path, "/b");
	EXPECT_EQ(Handler->GetCurrentServer(), Stub.Url("/b"));
}

TEST_F(AnalyticsTest, AfterAFailedProbeTheNextServersAnswerIsTakenAndThePostFollowsByTheTimer)
{
	// The failed probe arms the post timer while the next server's probe is out; that answer is no cool-down's.
	FHttpStub Stub(R"({"routes": {"/b": {"statuses": [503]}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/a") + ";" + Stub.Url("/b")) + "PostInterval=10\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("camp", {});
	H.FlushEvents();
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	EXPECT_EQ(CountLines("during cooldown"), 0);
	EXPECT_EQ(H.GetCurrentServer(), Stub.Url("/a"));
	AdvanceSeconds(9);
	EXPECT_EQ(H.GetPayloadPostsStarted(), 0) << "the post interval has not passed";
	AdvanceSeconds(1);
	ASSERT_TRUE(WaitForAnswers(1));
	EXPECT_TRUE(H.GetPendingPayloads().empty());
	EXPECT_EQ(H.GetPayloadPostsStarted(), 1);
	std::vector<std::pair<std::string, bool>> Seen;
	for (const auto& Request : Stub.Requests())
	{
		Seen.emplace_back(Request.Path, Request.HasHeader("GUID"));
	}
	EXPECT_EQ(Seen, (std::vector<std::pair<std::string, bool>>{{"/b", false}, {"/a", false}, {"/a", true}}))
	    << "each probed once, the payload to the one that answered";
}

TEST_F(AnalyticsTest, ARedirectedProbeMovesThePostsAndAFileRedirectFails)
{
	FHttpStub Stub(R"({"routes": {"/probe": {"statuses": [307], "location": "/second"},
	                              "/bad": {"statuses": [307], "location": "file:///etc/hostname"}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/unused") + ";" + Stub.Url("/probe")));
	FVellmarkAnalyticsDataHandler& H = Start();
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	EXPECT_EQ(H.GetCurrentServer(), Stub.Url("/second"));
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("moved", {});
	H.FlushEvents();
	ASSERT_TRUE(WaitForAnswers(1));
	EXPECT_EQ(Stub.Requests().back().Path, "/second");
	EXPECT_TRUE(H.GetPendingPayloads().empty());

	H.SetServerAddress(Stub.Url("/bad"));
	H.RecordEvent("refused", {});
	H.FlushEvents();
	ASSERT_TRUE(WaitForAnswers(2));
	EXPECT_EQ(CountLines("No response from the server"), 1);
	EXPECT_EQ(H.GetPendingPayloads().size(), 1u);
}

TEST_F(AnalyticsTest, APayloadAnswerDuringAProbeIsThePayloads)
{
	FHttpStub Stub(R"({"routes": {"/ingest": {"delay": 0.6}, "/p2": {"delay": 1.2}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")));
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("once", {});
	H.FlushEvents();
	ASSERT_TRUE(PumpFramesUntil([&] { return Stub.Requests().size() == 1; }, 5.0, 0.0f));
	H.SetServerAddress(Stub.Url("/p1") + ";" + Stub.Url("/p2"));
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	PumpFramesUntil([] { return false; }, 0.3, 0.0f);
	EXPECT_EQ(CountLines("Response [200]"), 1);
	EXPECT_TRUE(H.GetPendingPayloads().empty()) << "the payload's answer removed it";
	EXPECT_EQ(H.GetCurrentServer(), Stub.Url("/p2"));
	size_t Posts = 0;
	for (const auto& Request : Stub.Requests())
	{
		Posts += Request.HasHeader("GUID") ? 1 : 0;
	}
	EXPECT_EQ(Posts, 1u) << "nothing was sent twice";
}

TEST_F(AnalyticsTest, PingsFollowSilenceOnly)
{
	FHttpStub Stub;
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")) + "KeepAliveInterval=10\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	AdvanceSeconds(9);
	EXPECT_EQ(Stub.Requests().size(), 0u);
	AdvanceSeconds(1);
	ASSERT_TRUE(PumpFramesUntil([&] { return Stub.Requests().size() == 1; }, 5.0, 0.0f));
	EXPECT_EQ(Stub.Requests()[0].Body, "{\"probe\":true}");
	EXPECT_FALSE(Stub.Requests()[0].HasHeader("GUID"));
	EXPECT_EQ(CountLines("Sending ping to server"), 1);
	AdvanceSeconds(5);
	H.RecordEvent("walk", {});
	H.FlushEvents(); // a post at 15 s
	ASSERT_TRUE(WaitForAnswers(2));
	AdvanceSeconds(5);
	EXPECT_EQ(Stub.Requests().size(), 2u) << "10 s since the ping but only 5 s since the post";
	AdvanceSeconds(5);
	ASSERT_TRUE(PumpFramesUntil([&] { return Stub.Requests().size() == 3; }, 5.0, 0.0f));
	EXPECT_EQ(Stub.Requests()[2].Body, "{\"probe\":true}");
}

TEST_F(AnalyticsTest, ASilentServerIsLeftAfterTwoSeconds)
{
	FHttpStub Stub(R"({"routes": {"/ingest": {"delay": 5.0}}})");
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")));
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("slow", {});
	const auto Begin = std::chrono::steady_clock::now();
	H.FlushEvents();
	ASSERT_TRUE(WaitForAnswers(1, 8.0));
	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
	EXPECT_GT(Seconds, 1.5);
	EXPECT_LT(Seconds, 4.0);
	EXPECT_EQ(CountLines("No response from the server"), 1);
	EXPECT_EQ(H.GetPendingPayloads().size(), 1u);
	EXPECT_EQ(FHttpModule::Get().GetHttpTimeout(), 60.0) << "the module's default is untouched";
}

TEST_F(AnalyticsTest, NonAsciiEventsRaiseAValidJsonDiagnostic)
{
	FHttpStub Stub;
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")) + "AnsiPurityCheck=true\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S\"1");
	H.RecordEvent("caf\xC3\xA9 \"stop\"", {FAnalyticsEventAttribute("category", "rest\\area")});
	ASSERT_TRUE(PumpFramesUntil([&] { return Stub.Requests().size() == 1; }, 5.0, 0.0f));
	EXPECT_EQ(H.GetCachedEvents().size(), 1u) << "the event itself is kept";
	EXPECT_EQ(CountLines("Non-ANSI character(s) detected in event JSON string. Diagnostic event (sent to "), 1);
	const auto Request = Stub.Requests()[0];
	EXPECT_EQ(Request.Header("GUID").size(), 32u);
	EXPECT_EQ(RunPython("import json\nrows = [json.loads(l) for l in open('" + Stub.LogPath().ToStdString() + "')]\n" +
	                    R"(p = json.loads(rows[0]['body'], object_pairs_hook=lambda p: p)
assert [k for k, _ in p] == ['client_id', 'game_id', 'game_vgi', 'game_name', 'game_platform', 'version', 'session_id',
    'session_day', 'session_timestamp', 'session_duration', 'install_day', 'first_daily_session', 'events'], p
d = dict(p)
assert d['session_id'] == 'S"1' and type(d['session_timestamp']) is int and d['session_timestamp'] == 1709296205
e = d['events'][0]
assert [k for k, _ in e] == ['category', 'name', 'value', 'event_uuid', 'timestamp', 'extra'], e
e = dict(e)
assert e['category'] == 'stability' and e['name'] == 'diagnostic'
assert e['event_uuid'] == [v for k, v in rows[0]['headers'] if k.lower() == 'guid'][0]
x = dict(e['extra'][0])
assert x == {'orig_category': 'rest\\area', 'orig_name': 'caf\u00e9 "stop"', 'orig_value': ''}, x
print('ok')
)"), "ok\n");
}

TEST_F(AnalyticsTest, APostThatARedirectTurnedIntoAGetWithoutItsBodyIsNoDelivery)
{
	FHttpStub Stub(R"({"routes": {"/moved": {"statuses": [302], "location": "/sink"},
	                              "/gone": {"statuses": [301], "location": "/sink"},
	                              "/other": {"statuses": [303], "location": "/sink"},
	                              "/kept": {"statuses": [307], "location": "/sink"},
	                              "/again": {"statuses": [308], "location": "/sink"}}})");
	const struct
	{
		const char* Path;
		bool bDelivered;
	} Cases[] = {{"/moved", false}, {"/gone", false}, {"/other", false}, {"/kept", true}, {"/again", true}};
	for (const auto& Case : Cases)
	{
		Output.Clear();
		WriteEngineConfig(PostingConfig(Stub.Url(Case.Path)));
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.SetUserID("walker");
		H.RecordEvent("camp", {});
		const size_t Before = Stub.Requests().size();
		H.FlushEvents();
		ASSERT_TRUE(WaitForAnswers(1)) << Case.Path;
		EXPECT_EQ(H.GetPendingPayloads().empty(), Case.bDelivered) << Case.Path;
		const auto Seen = Stub.Requests();
		ASSERT_EQ(Seen.size(), Before + 2) << Case.Path;
		EXPECT_EQ(Seen.back().Path, "/sink") << Case.Path;
		EXPECT_EQ(Seen.back().Body.empty(), !Case.bDelivered) << Case.Path;
		EXPECT_EQ(CountLines("a redirect turned the post into a GET without its body"), Case.bDelivered ? 0 : 1)
		    << Case.Path;
	}
	// A probe answered that way found no server that takes posts.
	Output.Clear();
	WriteEngineConfig(PostingConfig(Stub.Url("/kept") + ";" + Stub.Url("/moved")));
	FVellmarkAnalyticsDataHandler& H = Start();
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	EXPECT_EQ(CountLines("Probe: failed for " + Stub.Url("/sink").ToStdString()), 1);
	EXPECT_EQ(H.GetCurrentServer(), Stub.Url("/sink")) << "the 307 hop that kept the body";
}

TEST_F(AnalyticsTest, AnAnswerOverItsBoundKeepsThePayloadAndTheLogQuotesAnEscapedExcerpt)
{
	const std::string Chatty = "taken\n[2026.01.01-00.00.00:000]Fake: Display: line\x1B[2J" + std::string(5000, 'z');
	FHttpStub Stub(R"({"routes": {"/huge": {"body_size": 1048576},
	                              "/endless": {"body_size": -1, "chunked": true},
	                              "/chatty": {"body": ")" + std::string("taken\\n[2026.01.01-00.00.00:000]Fake: Display: "
	                                                                     "line\\u001b[2J") + std::string(5000, 'z') +
	               R"("}}})");
	for (const char* Path : {"/huge", "/endless"})
	{
		Output.Clear();
		WriteEngineConfig(PostingConfig(Stub.Url(Path)));
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.SetUserID("walker");
		H.RecordEvent("camp", {});
		H.FlushEvents();
		ASSERT_TRUE(WaitForAnswers(1)) << Path;
		EXPECT_EQ(H.GetPendingPayloads().size(), 1u) << Path;
		EXPECT_EQ(CountLines("No response from the server " + Stub.Url(Path).ToStdString() +
		                     ": the answer is larger than 65536 bytes"),
		          1)
		    << Path;
	}
	Output.Clear();
	WriteEngineConfig(PostingConfig(Stub.Url("/chatty")));
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("camp", {});
	H.FlushEvents();
	ASSERT_TRUE(WaitForAnswers(1));
	EXPECT_TRUE(H.GetPendingPayloads().empty());
	EXPECT_EQ(CountLines("Fake: Display"), 1) << "inside the quoted answer, on the response's own line";
	for (const FString& Line : Output.GetLines())
	{
		const std::string Text = Line.ToStdString();
		EXPECT_LT(Text.size(), 600u) << Text.substr(0, 200);
		EXPECT_EQ(Text.find('\x1B'), std::string::npos) << Text.substr(0, 200);
		EXPECT_NE(Text.rfind("[", 0), std::string::npos) << "every line is the handler's own: " << Text.substr(0, 200);
	}
	EXPECT_EQ(CountLines("taken\\x0A[2026.01.01"), 1);
	EXPECT_EQ(CountLines(" ... (" + std::to_string(Chatty.size()) + " bytes)"), 1);
}

TEST_F(AnalyticsTest, APasswordInTheServerAddressNeverReachesTheLog)
{
	FHttpStub Stub;
	const std::string Root = Stub.Url("").ToStdString().substr(std::string("http://").size());
	WriteEngineConfig(PostingConfig(FString("http://walker:secret@" + Root + "/a;http://walker:secret@" + Root +
	                                        "/ingest")));
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("camp", {});
	ASSERT_TRUE(PumpFramesUntil([&] { return CountLines("Probe: success with") == 1; }, 10.0, 0.0f));
	H.FlushEvents();
	ASSERT_TRUE(WaitForAnswers(1));
	EXPECT_TRUE(H.GetPendingPayloads().empty());
	EXPECT_EQ(CountLines("secret"), 0);
	EXPECT_GE(CountLines("http://***@" + Root + "/ingest"), 3) << "set, probed and posted to, shown without it";
	EXPECT_EQ(Stub.Requests().back().Header("Authorization"), "Basic d2Fsa2VyOnNlY3JldA==") << "still sent";
}
