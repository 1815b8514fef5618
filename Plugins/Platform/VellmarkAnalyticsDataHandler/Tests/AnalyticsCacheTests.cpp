// The file cache: the bytes of "events.cache" and "<n>.payload" against Python's, its limits, restore with ages
// and pre-sign-in payloads, and the reset switch.

#include "AnalyticsTestFixture.h"
#include "Misc/FileManager.h"
#include "VellmarkAnalyticsFormat.h"

namespace
{
	// Spells Text as a Python expression made of hex digits, so quotes, backslashes and line
	// breaks in an event need no escaping in the script: "A" becomes
	// bytes.fromhex('41').decode('utf-8').
	std::string PythonLiteral(const std::string& Text)
	{
		std::string Out = "bytes.fromhex('";
		static const char* Hex = "0123456789abcdef";
		// Unsigned matters here: the byte 0xE2 must index digits 14 and 2, while a signed char
		// would shift to a negative index.
		for (const unsigned char C : Text)
		{
			Out += Hex[C >> 4];
			Out += Hex[C & 15];
		}
		return Out + "').decode('utf-8')";
	}
} // namespace

TEST_F(AnalyticsTest, CacheFilesHoldExactlyTheEventsAndPayloadsNewestFirst)
{
	WriteEngineConfig("Enabled=true\nFileCache=true\n");
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.SetUserID("walker");
	H.RecordEvent("first", {FAnalyticsEventAttribute("place", "Quillmere \xE2\x80\x94 north")});
	H.RecordEvent("second", {});
	const TArray<FString> Events = H.GetCachedEvents();
	const std::string EventsPath = CacheFile("events.cache").ToStdString();
	// The file is opened in binary mode and compared whole, so a byte-order mark, a CR or a
	// missing last LF fails the test. The dash in "place" covers text beyond ASCII.
	EXPECT_EQ(RunPython("lines = [" + PythonLiteral(Events[0].ToStdString()) + ", " +
	                    PythonLiteral(Events[1].ToStdString()) + "]\n" + "data = open('" + EventsPath +
	                    "', 'rb').read()\nassert data == b''.join(l.encode('utf-8') + b'\\n' for l in lines), data\n"
	                    "print('ok')\n"),
	          "ok\n");

	H.FlushEvents();
	EXPECT_FALSE(IFileManager::Get().FileExists(FString(EventsPath))) << "no cached events, no events file";
	// 65 seconds carry into the next minute, 12:30:05 to 12:31:10, so the two payload files must
	// hold different times.
	Clock.Advance(FTimespan::FromSeconds(65.0));
	H.RecordEvent("third", {});
	H.FlushEvents();
	// Pending payloads come oldest first while the files are numbered newest first, so Pending[1]
	// is compared with 0.payload and Pending[0] with 1.payload.
	const TArray<FVellmarkAnalyticsPayload> Pending = H.GetPendingPayloads();
	ASSERT_EQ(Pending.size(), 2u);
	const std::string Dir = H.GetAnalyticsCacheDir().ToStdString();
	// The directory listing is compared too, so a leftover events file or temporary file fails the
	// test as well as wrong bytes do.
	EXPECT_EQ(RunPython("import datetime, os\nfmt = lambda d: d.strftime('%Y.%m.%d-%H.%M.%S')\n"
	                    "t0 = datetime.datetime(2024, 3, 1, 12, 30, 5)\n"
	                    "newer = ('walker\\n' + " + PythonLiteral(Pending[1].Body.ToStdString()) +
	                    " + '\\n' + fmt(t0 + datetime.timedelta(seconds=65))).encode()\n"
	                    "older = ('walker\\n' + " + PythonLiteral(Pending[0].Body.ToStdString()) +
	                    " + '\\n' + fmt(t0)).encode()\n"
	                    "d = '" + Dir + "'\n"
	                    "assert sorted(os.listdir(d)) == ['0.payload', '1.payload'], os.listdir(d)\n"
	                    "assert open(d + '/0.payload', 'rb').read() == newer\n"
	                    "assert open(d + '/1.payload', 'rb').read() == older\n"
	                    "assert older.endswith(b'2024.03.01-12.30.05')\nprint('ok')\n"),
	          "ok\n");
}

TEST_F(AnalyticsTest, PayloadFileLimitsKeepOnlyWhatFits)
{
	const struct
	{
		const char* Name;
		std::string Lines;
		// Selects how the limit is worked out below; it is not itself a number of bytes.
		int SizeLimit; // 0: none; -1: the newest payload + 21 - 1; 1: exactly the newest payload + 21
		size_t Files;
	} Cases[] = {
	    {"no limit", "", 0, 2},
	    {"MaxCachedPayloads 0 keeps none", "MaxCachedPayloads=0\n", 0, 0},
	    {"MaxCachedPayloads 1 keeps the newest", "MaxCachedPayloads=1\n", 0, 1},
	    {"limit below the first payload plus 21", "", -1, 0},
	    {"limit of exactly the first payload plus 21", "", 1, 1},
	};
	for (const auto& Case : Cases)
	{
		WriteEngineConfig("Enabled=true\nFileCache=true\n" + Case.Lines);
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.SetUserID("walker");
		// Two payloads of one event each, a second apart, so that "newest" is well defined.
		for (const char* Name : {"a", "b"})
		{
			H.RecordEvent(Name, {});
			H.FlushEvents();
			Clock.Advance(FTimespan::FromSeconds(1.0));
		}
		if (Case.SizeLimit != 0)
		{
			const FVellmarkAnalyticsPayload Newest = H.GetPendingPayloads().back();
			FVellmarkAnalyticsConfig Config = H.GetConfig();
			// The size of the payload's file: 21 is the two LFs plus the 19 characters of the
			// creation time. With the 6 bytes of "walker" and a body of 200, First is 227; a limit
			// of 226 keeps no file and 227 keeps one.
			const int64 First = Newest.UserId.NumBytes() + Newest.Body.NumBytes() + 21;
			Config.CachedPayloadsSizeLimit = Case.SizeLimit < 0 ? First - 1 : First;
			H.SetConfig(Config);
			H.RecordEvent("c", {});
			H.FlushEvents(); // a save under the new limit; the newest is now "c", of the same size
		}
		// At the exact limit the newest payload uses up all the room, so the older ones get no
		// file.
		EXPECT_EQ(VellmarkAnalytics::FindPayloadFiles(H.GetAnalyticsCacheDir()).size(), Case.Files) << Case.Name;
		EXPECT_GE(H.GetPendingPayloads().size(), 2u) << Case.Name << ": memory keeps what the disk does not";
		// The next case starts with an empty cache.
		Handler.reset();
		// The switch makes this extra start delete the case's files; it is cleared right after, so
		// that the next case's own start runs without it.
		FCommandLine::Set("-ResetAnalyticsCache=true");
		Start();
		FCommandLine::Set("");
	}
}

TEST_F(AnalyticsTest, RestoreDropsOldPayloadsAndHandsPreSignInOnesToTheNextUser)
{
	FHttpStub Stub;
	// The age limit is in days: of the payloads written below, the one of three days is dropped
	// and those of one day stay.
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")) + "FileCache=true\nMaxPayloadAge=2\n");
	{
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		// No user id is set in this block, so the flushed payload is saved with an empty one. The
		// event recorded after the flush stays in the events file instead.
		H.RecordEvent("before sign-in", {});
		H.FlushEvents();
		H.RecordEvent("still cached", {});
		Handler.reset();
	}
	const FString Dir = FVellmarkBundleUtils::GetCacheDirRootPath() + "/" + Instance + "/";
	// Written as an older release would have: another user's payloads, one three days and one a day old.
	WriteTextFile(Dir + "1.payload", "ranger\n{\"old\":1}\n2024.02.27-12.30.05");
	// 2024 is a leap year, so 29 February is one day before the clock's 1 March and 27 February is
	// three.
	WriteTextFile(Dir + "2.payload", "ranger\n{\"recent\":1}\n2024.02.29-12.30.05");
	WriteTextFile(Dir + "3.payload", "only one line");
	// One second older than 2.payload, which fixes its place after that one in the newest-first
	// order checked below.
	WriteTextFile(Dir + "named.payload", "ranger\n{\"named\":1}\n2024.02.29-12.30.04");
	Clock.Advance(FTimespan::FromHours(1.0));

	// Five payload files are on disk at this point; dropping the old one and the one-line one
	// leaves the three expected.
	FVellmarkAnalyticsDataHandler& H = Start();
	EXPECT_EQ(H.GetCachedEvents().size(), 1u);
	const TArray<FVellmarkAnalyticsPayload> Other = H.GetOtherPayloads();
	ASSERT_EQ(Other.size(), 3u) << "the old one and the short file are left out";
	EXPECT_EQ(Other[0].UserId, FString("")) << "newest first: the pre-sign-in payload";
	EXPECT_EQ(Other[1].Body, FString("{\"recent\":1}"));
	EXPECT_EQ(Other[2].Body, FString("{\"named\":1}")) << "any *.payload name is read";
	EXPECT_EQ(CountLines("Restored 1 cached events and 3 cached payloads"), 1);

	H.StartSession({}, "S2");
	// Setting the user claims only the payload with the empty id, so the others go from three to
	// two while "ranger" keeps both of his.
	H.SetUserID("walker");
	ASSERT_EQ(H.GetPendingPayloads().size(), 2u) << "the handed-on payload and the cached event built after it";
	EXPECT_EQ(H.GetOtherPayloads().size(), 2u) << "the other user's stay aside";
	H.FlushEvents();
	// One answer for each of the two pending payloads; only after both can the pending list be
	// empty.
	ASSERT_TRUE(WaitForAnswers(2));
	EXPECT_TRUE(H.GetPendingPayloads().empty());
	EXPECT_NE(Stub.Requests().back().Body.find("before sign-in"), std::string::npos) << "the older one went last";
	// Only the other user's payloads are left on disk, under the numbered names.
	EXPECT_EQ(VellmarkAnalytics::FindPayloadFiles(H.GetAnalyticsCacheDir()), (TArray<FString>{"0.payload", "1.payload"}));
}

TEST_F(AnalyticsTest, DamagedCacheLinesAreSkippedCountedAndNeverPosted)
{
	FHttpStub Stub;
	WriteEngineConfig(PostingConfig(Stub.Url("/ingest")) + "FileCache=true\n");
	{
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.RecordEvent("before", {});
		H.RecordEvent("after", {});
		Handler.reset();
	}
	const FString Path = FVellmarkBundleUtils::GetCacheDirRootPath() + "/" + Instance + "/events.cache";
	const TArray<FString> Written = VellmarkAnalytics::SplitLines(FString(ReadTextFile(Path)));
	// Two events give three elements, because the LF after the last event leaves an empty line at
	// the end.
	ASSERT_EQ(Written.size(), 3u);
	const std::string Before = Written[0].ToStdString(), After = Written[1].ToStdString();
	// Garbage between the two, and a copy cut short by a crash at the end.
	WriteTextFile(Path, Before + "\nnot an event\n" + After + "\n" + After.substr(0, After.size() / 2) + "\n");

	FVellmarkAnalyticsDataHandler& H = Start();
	EXPECT_EQ(H.GetCachedEvents(), (TArray<FString>{FString(Before), FString(After)}));
	EXPECT_EQ(CountLines("Skipped 2 damaged line(s) of " + Path.ToStdString()), 1);
	EXPECT_EQ(CountLines("Restored 2 cached events"), 1);
	H.StartSession({}, "S2");
	// Recording saves the events file again from memory, where the damaged lines were never taken
	// in.
	H.RecordEvent("third", {});
	// Starts at -1 so that the 0 expected below proves the parser set it.
	int32 Damaged = -1;
	EXPECT_EQ(VellmarkAnalytics::ParseEventsFile(FString(ReadTextFile(Path)), &Damaged).size(), 3u);
	EXPECT_EQ(Damaged, 0) << "the next save writes the file whole, without them";

	H.SetUserID("walker");
	H.FlushEvents();
	ASSERT_TRUE(WaitForAnswers(1));
	// Each line of the stub's log is a JSON request whose body is JSON text again, hence the two
	// loads. Names are gathered over all requests, so a damaged line posted in any of them would
	// show.
	EXPECT_EQ(RunPython("import json\nrows = [json.loads(l) for l in open('" + Stub.LogPath().ToStdString() + "')]\n"
	                    "print([e['name'] for r in rows for e in json.loads(r['body'])['events']])\n"),
	          "['before', 'after', 'third']\n");
}

TEST_F(AnalyticsTest, TheResetSwitchDeletesBothCaches)
{
	WriteEngineConfig("Enabled=true\nFileCache=true\n");
	{
		FVellmarkAnalyticsDataHandler& H = Start();
		H.StartSession({}, "S");
		H.RecordEvent("kept", {});
		H.FlushEvents();
		// Recorded after the flush, so that an events file exists beside the payload file.
		H.RecordEvent("cached", {});
	}
	// Both files must exist first, or their absence after the reset would prove nothing.
	ASSERT_TRUE(IFileManager::Get().FileExists(CacheFile("events.cache")));
	ASSERT_TRUE(IFileManager::Get().FileExists(CacheFile("0.payload")));
	FCommandLine::Set("-ResetAnalyticsCache=true");
	FVellmarkAnalyticsDataHandler& H = Start();
	EXPECT_TRUE(H.GetCachedEvents().empty());
	// Checked here because payloads restored before a user is set are held among the others, not
	// as pending.
	EXPECT_TRUE(H.GetOtherPayloads().empty());
	EXPECT_FALSE(IFileManager::Get().FileExists(CacheFile("events.cache")));
	EXPECT_FALSE(IFileManager::Get().FileExists(CacheFile("0.payload")));
}

TEST(AnalyticsFormatTest, PayloadFilesReadBackAsWritten)
{
	VellmarkAnalytics::FCachedPayloadFile File;
	ASSERT_TRUE(VellmarkAnalytics::ParsePayloadFile(
	    VellmarkAnalytics::FormatPayloadFile("", "{\"a\":1}", FDateTime(2024, 3, 1, 12, 30, 5)), File));
	EXPECT_EQ(File.UserId, FString(""));
	EXPECT_EQ(File.Body, FString("{\"a\":1}"));
	EXPECT_TRUE(File.bHasCreated);
	EXPECT_EQ(File.Created, FDateTime(2024, 3, 1, 12, 30, 5));
	// The CR before each LF is dropped, and a third line that is no date still lets the parse
	// succeed. File is reused from above, where bHasCreated was true, so the false below shows
	// that the flag is written again.
	ASSERT_TRUE(VellmarkAnalytics::ParsePayloadFile("u\r\nbody\r\nnot a date", File));
	EXPECT_EQ(File.Body, FString("body"));
	EXPECT_FALSE(File.bHasCreated);
	EXPECT_FALSE(VellmarkAnalytics::ParsePayloadFile("u", File));
	// The empty line between the two events is passed over.
	EXPECT_EQ(VellmarkAnalytics::ParseEventsFile("{}\n\n{\"b\":2}\n"), (TArray<FString>{"{}", "{\"b\":2}"}));
}

TEST(AnalyticsFormatTest, OnlyWholeJsonObjectsAreEvents)
{
	// 200000 nested arrays: a parser that recursed once per level could run out of stack here.
	const std::string Deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
	// The refused texts include trailing content, other JSON kinds and a byte that UTF-8 never
	// uses. The one with a NUL is built with its length, 9, so the characters after the seven of
	// the object stay in it; a check stopping at the NUL would wrongly accept it.
	const std::pair<std::string, bool> Cases[] = {
	    {"{\"name\":\"camp\",\"extra\":[{}]}", true},
	    {" {\"a\":1} ", true},
	    {Deep, true},
	    {"{\"name\":\"ca", false},
	    {"{\"a\":1}}", false},
	    {"{} {}", false},
	    {"[1]", false},
	    {"\"text\"", false},
	    {"garbage", false},
	    {"{\"a\":\"\xff\"}", false},
	    {std::string("{\"a\":1}\0{", 9), false},
	    {Deep.substr(0, Deep.size() - 1), false},
	};
	for (const auto& [Line, bObject] : Cases)
	{
		// The message is cut to 40 characters, as the deep cases are over 400000 long.
		EXPECT_EQ(VellmarkAnalytics::IsJsonObjectText(FString(Line)), bObject) << Line.substr(0, 40);
	}
	int32 Damaged = -1;
	// The array and the cut-off object are the two damaged lines; the empty line is not counted,
	// and the last object is accepted once its CR is dropped.
	EXPECT_EQ(VellmarkAnalytics::ParseEventsFile("{\"a\":1}\n[2]\n\n{\"b\":\n{}\r\n", &Damaged),
	          (TArray<FString>{"{\"a\":1}", "{}"}));
	EXPECT_EQ(Damaged, 2);
}

TEST_F(AnalyticsTest, SwitchingTheFileCacheWritesOrDeletesTheFiles)
{
	WriteEngineConfig("Enabled=true\n");
	// Started without the file cache, so the payload and the event below exist only in memory
	// until the switch.
	FVellmarkAnalyticsDataHandler& H = Start();
	H.StartSession({}, "S");
	H.RecordEvent("built", {});
	H.FlushEvents();
	H.RecordEvent("cached", {});
	// A copy of the handler's configuration, so edits take effect only through SetConfig.
	FVellmarkAnalyticsConfig Config = H.GetConfig();
	Config.bFileCache = true;
	H.SetConfig(Config);
	EXPECT_EQ(CountLines("SetConfig set IsFileCacheEnabled to Enabled"), 1);
	// Turning the cache on must write at once what was recorded before, with no further event or
	// flush.
	EXPECT_EQ(VellmarkAnalytics::ParseEventsFile(FString(ReadTextFile(CacheFile("events.cache")))), H.GetCachedEvents());
	EXPECT_EQ(VellmarkAnalytics::FindPayloadFiles(H.GetAnalyticsCacheDir()), TArray<FString>{"0.payload"});
	Config.bFileCache = false;
	H.SetConfig(Config);
	EXPECT_FALSE(IFileManager::Get().FileExists(CacheFile("events.cache")));
	EXPECT_TRUE(VellmarkAnalytics::FindPayloadFiles(H.GetAnalyticsCacheDir()).empty());
	EXPECT_EQ(H.GetCachedEvents().size(), 1u) << "memory keeps both";
	EXPECT_EQ(H.GetPendingPayloads().size(), 1u);
}
