// The makers and the dispatcher: each kind reaches its handler with the record its maker wrote, unreadable texts and
// kinds nobody handles change nothing, and the makers' rules (damaged images, tags, rank order, duplicate keys).

#include "GameCenterTestSupport.h"

#include "GameCenterSavegameLibrary.h"
#include "GameKitResults.h"
#include "Misc/App.h"

#include <gmock/gmock.h>

namespace
{
	// Records which handler ran and what it was given.
	class FRecordingHandler final : public IGameCenterResultHandler
	{
	public:
		// Grows with each handler call until a test clears it, whereas the slots below keep just
		// the latest record.
		TArray<FString> Calls;
		FAuthenticateReturn Authenticate;
		// Shared by the local and the cloud handler, as Authenticate and Settings are by their
		// pairs; the name in Calls tells which of the two ran.
		FLoadSavegamesReturn Savegames;
		FSaveReturn Saved;
		FLoadPublicDataReturn PublicData;
		FGetLeaderboardEntriesReturn Leaderboard;
		FLoadSettingsFilesReturn Settings;

		// Registration receives its text unparsed, so the text is logged with the name to show
		// that it arrived as sent.
		void HandleRegistration(const FString& Json) override { Calls.push_back("Registration:" + Json); }
		void HandleAuthenticate(const FAuthenticateReturn& R) override { Note("Authenticate", Authenticate, R); }
		void HandleLocalSavegamesLoaded(const FLoadSavegamesReturn& R) override { Note("LocalSavegames", Savegames, R); }
		void HandleCloudSavegamesLoaded(const FLoadSavegamesReturn& R) override { Note("CloudSavegames", Savegames, R); }
		void HandleLocalSavesWritten(const FSaveLocalSavesReturn&) override { Calls.push_back("LocalSavesWritten"); }
		void HandleSaved(const FSaveReturn& R) override { Note("Saved", Saved, R); }
		void HandlePublicDataSaved(const FSavePublicDataReturn&) override { Calls.push_back("PublicDataSaved"); }
		void HandlePublicDataLoaded(const FLoadPublicDataReturn& R) override { Note("PublicDataLoaded", PublicData, R); }
		void HandleLeaderboardEntries(const FGetLeaderboardEntriesReturn& R) override { Note("Leaderboard", Leaderboard, R); }
		void HandleAvatarLoaded(const FLoadAvatarReturn&) override { Calls.push_back("Avatar"); }
		void HandleCloudAccount(const FAuthenticateReturn& R) override { Note("CloudAccount", Authenticate, R); }
		void HandlePresentingGameCenter(const FIsPresentingGameCenterReturn&) override { Calls.push_back("Presenting"); }
		void HandleLocalSettingsLoaded(const FLoadSettingsFilesReturn& R) override { Note("LocalSettings", Settings, R); }
		void HandleCloudSettingsLoaded(const FLoadSettingsFilesReturn& R) override { Note("CloudSettings", Settings, R); }
		void HandleLocalSettingsSaved(const FSaveLocalSettingsReturn&) override { Calls.push_back("LocalSettingsSaved"); }
		void HandleCloudSettingsSaved(const FSaveCloudSettingsReturn&) override { Calls.push_back("CloudSettingsSaved"); }
		void HandleDocumentPublished(const FPublishDocumentReturn&) override { Calls.push_back("DocumentPublished"); }

	private:
		template <typename T>
		void Note(const char* Name, T& Slot, const T& Result)
		{
			Calls.push_back(Name);
			// The copy outlives the callback, so a test can inspect the record once the dispatcher
			// has returned.
			Slot = Result;
		}
	};

	class GameKitResults : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Has to come before any maker is called, since makers return an empty text while the
			// engine is not running.
			FApp::SetRunning(true);
			BuildSaveEncryptionKeyFromText("Quillmere-Ridge7");
		}
		void TearDown() override
		{
			// The flag is static, so leaving it on would carry over into tests that run later in
			// the same process.
			FApp::SetRunning(false);
			BuildSaveEncryptionKeyFromText("");
		}

		// Builds a serialized save that differs from a new one in its context and its tag. The tag
		// inside the image matters, because some tests pass the maker another one beside it.
		static TArray<uint8> ImageOf(const FString& Context, const FString& Tag)
		{
			FGameCenterSavegame Record = UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave();
			Record.GameContext = Context;
			Record.Tag = Tag;
			TArray<uint8> Image;
			EXPECT_TRUE(SerializeSave(Record, Image));
			return Image;
		}

		FRecordingHandler Handler;
	};
}

TEST_F(GameKitResults, EachKindReachesItsHandler)
{
	const TArray<uint8> Image = ImageOf("slot", "");
	// Call is the one entry expected in Calls. The kinds jump from 7 to 10 because 8 and 9 have no
	// handler; the next test covers them.
	struct FCase
	{
		int32 Kind;
		FString Json;
		const char* Call;
	} Cases[] = {
	    {0, "anything", "Registration:anything"},
	    {1, MakeAuthenticateReturn(true, "ok", "G:1", "Ash", false), "Authenticate"},
	    {2, MakeLoadSavegamesReturn(true, "", {Image}, {"t"}), "LocalSavegames"},
	    {3, MakeLoadSavegamesReturn(true, "", {Image}, {"t"}), "CloudSavegames"},
	    {4, MakeGameKitReturn(true, ""), "LocalSavesWritten"},
	    {5, MakeSaveReturn(true, "", ESaveFailureReason::None, ESaveType::Cloud, nullptr, 0, "", nullptr, 0, ""), "Saved"},
	    {6, MakeSavePublicDataReturn(true, "", "rec", false), "PublicDataSaved"},
	    {7, MakeLoadPublicDataReturn(true, "", {}), "PublicDataLoaded"},
	    {10, MakeGetLeaderboardEntriesReturn(true, "", "lb", {}), "Leaderboard"},
	    {11, MakeLoadAvatarReturn(true, "", "G:1", "iVBO"), "Avatar"},
	    {12, MakeAuthenticateReturn(true, "", "_icloud", "", false), "CloudAccount"},
	    {13, MakeIsPresentingGameCenterReturn(true, "", true), "Presenting"},
	    {14, MakeLoadSettingsFilesReturn(true, "", {}), "LocalSettings"},
	    {15, MakeLoadSettingsFilesReturn(true, "", {}), "CloudSettings"},
	    {16, MakeGameKitReturn(true, ""), "LocalSettingsSaved"},
	    {17, MakeSaveCloudSettingsReturn(false, "Network error"), "CloudSettingsSaved"},
	    {18, R"({"success": true, "failureReason": 1})", "DocumentPublished"},
	};
	for (const FCase& Case : Cases)
	{
		// ElementsAre with a single value demands exactly one call, so entries from the row before
		// must go first.
		Handler.Calls.clear();
		HandleGKCallback(Handler, Case.Kind, Case.Json);
		EXPECT_THAT(Handler.Calls, ::testing::ElementsAre(Case.Call)) << "kind " << Case.Kind;
	}
	// Kinds 1 and 12 write to the same slot. Kind 12 ran later, so its "_icloud" has replaced
	// "G:1".
	EXPECT_EQ(Handler.Authenticate.User.UserID, "_icloud");
	EXPECT_EQ(Handler.Saved.SaveType, ESaveType::Cloud);
}

TEST_F(GameKitResults, UnreadableTextsAndUnhandledKindsChangeNothing)
{
	const FString Valid = MakeGameKitReturn(true, "fine");
	// The first four rows pair a good text with a kind nobody handles, and the others pair a
	// handled kind with a bad text, so each row has one reason to be dropped. {"user": "G:1"} is
	// valid JSON, but user must be a record and not a string. A failureReason of 300 is refused,
	// while 1 passes in the test above.
	const struct
	{
		int32 Kind;
		FString Json;
	} Cases[] = {
	    {8, Valid},  {9, Valid},  {19, Valid}, {-1, Valid},
	    {1, ""},     {1, "[]"},   {5, "not json"}, {1, R"({"user": "G:1"})"}, {18, R"({"failureReason": 300})"},
	};
	for (const auto& Case : Cases)
	{
		HandleGKCallback(Handler, Case.Kind, Case.Json);
		EXPECT_TRUE(Handler.Calls.empty()) << "kind " << Case.Kind << ": " << *Case.Json;
		Handler.Calls.clear();
	}
}

TEST_F(GameKitResults, MakersGiveEmptyTextWhileTheEngineIsNotRunning)
{
	// SetUp switched this on, so it is turned off again before the makers run.
	FApp::SetRunning(false);
	EXPECT_EQ(MakeGameKitReturn(true, "x"), "");
	// ImageOf still succeeds with the engine stopped, so the empty text is the maker's doing and
	// not the result of a missing image.
	EXPECT_EQ(MakeLoadSavegamesReturn(true, "x", {ImageOf("a", "")}, {"t"}), "");
	EXPECT_EQ(MakeLeaderboardEntry("u", "n", 1, 2, 3), "");
	EXPECT_EQ(MakeAuthenticateReturn(true, "", "G:1", "Ash", false), "");
}

// A damaged image is neither a save nor a deletion: it is left out, and only its tag is told.
TEST_F(GameKitResults, ADamagedImageIsLeftOutAndOnlyItsTagIsTold)
{
	TArray<uint8> Damaged = ImageOf("second", "");
	// XOR with a non-zero mask is certain to change the byte, and the length stays right. Junk
	// below covers the other case, bytes that were never a save.
	Damaged.back() ^= 0x5A;
	const TArray<uint8> Junk(64, 0xA7);
	HandleGKCallback(Handler, 3,
	                 MakeLoadSavegamesReturn(true, "loaded", {ImageOf("first", "old"), Damaged, Junk}, {"t1", "t2", "t3"}));
	// ASSERT, because the lines below index the first element and would read past the end of an
	// empty array.
	ASSERT_EQ(Handler.Savegames.Savegames.size(), 1u);
	EXPECT_EQ(Handler.Savegames.Savegames[0].GameContext, "first");
	// The tag passed beside the image wins over the "old" stored inside it.
	EXPECT_EQ(Handler.Savegames.Savegames[0].Tag, "t1");
	EXPECT_THAT(Handler.Savegames.UnreadableTags, ::testing::ElementsAre("t2", "t3"));
	// Success is the flag given to the maker; two unreadable images out of three do not turn it
	// into a failure.
	EXPECT_TRUE(Handler.Savegames.Success);

	// A pair half whose image does not read names no record: default and untagged.
	HandleGKCallback(Handler, 5,
	                 MakeSaveReturn(true, "", ESaveFailureReason::None, ESaveType::Cloud, nullptr, 0, "", Junk.data(),
	                                Junk.size(), "t3"));
	EXPECT_EQ(Handler.Saved.SavegamePair.CloudSave.UUID, "");
	// The "t3" passed with the junk must not be attached to a default record, or it would look
	// like a save that exists.
	EXPECT_EQ(Handler.Saved.SavegamePair.CloudSave.Tag, "");
	EXPECT_EQ(Handler.Saved.SavegamePair.CloudSave.Version, -1);
}

TEST_F(GameKitResults, SaveReturnReadsEachHalfFromItsImageAndTakesOnlyANonEmptyTag)
{
	// The image carries the tag "kept" and the maker is given an empty one, so the stored tag has
	// to survive. The damaged-image test shows the opposite case, where "t1" replaces "old".
	const TArray<uint8> Local = ImageOf("local", "kept");
	HandleGKCallback(Handler, 5,
	                 MakeSaveReturn(false, "no room", ESaveFailureReason::LocalDeviceFull, ESaveType::LocalThenCloud,
	                                Local.data(), Local.size(), "", nullptr, 0, "ignored"));
	// A reference into the handler's slot, so it shows this result only until another kind 5
	// callback overwrites it.
	const FGameCenterSavegamePair& Pair = Handler.Saved.SavegamePair;
	EXPECT_EQ(Handler.Saved.FailureReason, ESaveFailureReason::LocalDeviceFull);
	EXPECT_EQ(Handler.Saved.Message, "no room");
	EXPECT_EQ(Pair.Savegame.GameContext, "local");
	EXPECT_EQ(Pair.Savegame.Tag, "kept");
	// The cloud half has a null image of size 0, so it stays at its defaults and the tag "ignored"
	// is dropped with it.
	EXPECT_EQ(Pair.CloudSave.UUID, "");
	EXPECT_EQ(Pair.CloudSave.Version, -1);
	EXPECT_EQ(Pair.CloudSave.Tag, "");
}

TEST_F(GameKitResults, LeaderboardEntriesArriveInRankOrder)
{
	// The entries go in with ranks 3, 1 and 2, followed by a text that is no entry at all.
	HandleGKCallback(Handler, 10,
	                 MakeGetLeaderboardEntriesReturn(true, "", "weekly.miles",
	                                                 {MakeLeaderboardEntry("c", "Cy", 10, 3, 0),
	                                                  MakeLeaderboardEntry("a", "Ana", 30, 1, 7),
	                                                  MakeLeaderboardEntry("b", "Bo", 20, 2, 0), "unreadable"}));
	const FLeaderboardEntryArray& Board = Handler.Leaderboard.Entries;
	EXPECT_EQ(Board.ID, "weekly.miles");
	TArray<FString> Order;
	for (const FLeaderboardEntry& Entry : Board.Entries)
	{
		// Joining id and rank lets one matcher check the order, the pairing and the number of
		// entries together.
		Order.push_back(Entry.UserID + "/" + Entry.Rank);
	}
	// The unreadable text is left out, not shown as a blank player of rank "0".
	EXPECT_THAT(Order, ::testing::ElementsAre("a/1", "b/2", "c/3"));
	// The maker takes this as the number 7, but the record holds it as text, as it does the rank.
	EXPECT_EQ(Board.Entries[0].CustomData, "7");
}

TEST_F(GameKitResults, LaterDuplicateKeysReplaceEarlierOnesAndUnreadableSettingsAreLeftOut)
{
	// Keys are compared without regard to case, so "Rec1" and "REC1" are one record. The later one
	// replaces the spelling of the key as well as the value.
	HandleGKCallback(Handler, 7, MakeLoadPublicDataReturn(true, "", {{"Rec1", "a"}, {"rec2", "b"}, {"REC1", "c"}}));
	EXPECT_THAT(Handler.PublicData.Records,
	            ::testing::ElementsAre(::testing::Pair("REC1", "c"), ::testing::Pair("rec2", "b")));

	FRoamingSettingsFile File;
	// The earlier file has a modification time and the later "U1" has none, which lets the last
	// check tell replacing from merging.
	File.Settings["Volume"] = {"0.5", FDateTime(2026, 1, 2, 3, 4, 5)};
	HandleGKCallback(Handler, 15,
	                 MakeLoadSettingsFilesReturn(true, "", {{"u1", JsonStructToString(File)}, {"u2", "{broken"},
	                                                        {"U1", R"({"settings": {"volume": {"value": "0.9"}}})"}}));
	// Three files go in and one remains: "u2" cannot be read, and "U1" takes the place of "u1".
	ASSERT_EQ(Handler.Settings.SettingsFiles.size(), 1u);
	// Both lookups ignore case as well: "u1" finds the file sent as "U1", and "VOLUME" finds
	// "volume".
	const FSetting& Volume = Handler.Settings.SettingsFiles.at("u1").Settings.at("VOLUME");
	EXPECT_EQ(Volume.Value, "0.9");
	// An empty time shows that the later file replaced the earlier one whole; a merge would have
	// kept the 2026 date beside the new value 0.9.
	EXPECT_EQ(Volume.Modified, FDateTime());
}
