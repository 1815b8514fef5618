// The savegame library: making and stamping records, the conflict and version judgements, the user test, the
// leaderboard accessors and records.

#include "GameCenterTestSupport.h"

#include "GameCenterSavegameLibrary.h"

#include <gmock/gmock.h>

using Lib = UFGameCenterSavegameBlueprintFunctionLibrary;

TEST(SavegameLibrary, NewSavesHaveDistinctUpperHexIdentitiesAndVersionOne)
{
	const FGameCenterSavegame A = Lib::CreateNewSave();
	const FGameCenterSavegame B = Lib::CreateNewSave();
	EXPECT_NE(A.UUID, B.UUID);
	// MatchesRegex has to match the whole text, so this also fixes the length at 32 digits.
	EXPECT_THAT(A.UUID.ToStdString(), ::testing::MatchesRegex("[0-9A-F]{32}"));
	EXPECT_EQ(A.Version, 1);
	// The in-doubt hashes and the UUID are taken from A itself and so cannot differ; the
	// comparison covers the other members. The values go by position, so a member added or moved
	// in the record has to be followed here.
	EXPECT_EQ(JsonStructToString(FGameCenterSavegame{A.InDoubtSaveHashes, A.UUID, "", "", {}, {}, "", "", {}, false, "",
	                                                 false, 1, 0}),
	          JsonStructToString(A));
}

// The two arguments treat empty text differently: an empty UUID keeps the slot, while an empty
// game UUID is stored and clears the old one. The change is made in the caller's record and also
// returned.
TEST(SavegameLibrary, SetSaveUUIDsKeepsTheSlotForAnEmptyUUIDAndChangesTheCallersRecord)
{
	FGameCenterSavegame Save = Lib::CreateNewSave();
	const FString Slot = Save.UUID;
	const FGameCenterSavegame Result = Lib::SetSaveUUIDs(Save, "", "run-2");
	EXPECT_EQ(Save.UUID, Slot);
	EXPECT_EQ(Save.GameUUID, "run-2");
	EXPECT_EQ(Result.GameUUID, "run-2");
	Lib::SetSaveUUIDs(Save, "S2", "");
	EXPECT_EQ(Save.UUID, "S2");
	EXPECT_EQ(Save.GameUUID, "");
}

// The in-doubt list runs from oldest to newest. Acknowledging H2 drops H1 and H2 and leaves H3
// with the record's own hash. Acknowledging the own hash empties the list and resets that hash
// too, and an unknown hash changes nothing.
TEST(SavegameLibrary, AcknowledgingAHashClearsItAndEveryOlderOne)
{
	const FGuid H1(1, 0, 0, 0), H2(2, 0, 0, 0), H3(3, 0, 0, 0), Own(9, 9, 9, 9);
	struct FCase
	{
		const char* Name;
		FGuid Acknowledged;
		TArray<FGuid> InDoubt;
		FGuid Hash;
	} Cases[] = {
	    {"own hash", Own, {}, FGuid()},
	    {"middle in doubt", H2, {H3}, Own},
	    {"newest in doubt", H3, {}, Own},
	    {"unknown", FGuid(7, 0, 0, 0), {H1, H2, H3}, Own},
	};
	for (const FCase& Case : Cases)
	{
		FGameCenterSavegame Save;
		Save.InDoubtSaveHashes = {H1, H2, H3};
		Save.Hash = Own;
		AcknowledgeHash(Save, Case.Acknowledged);
		EXPECT_EQ(Save.InDoubtSaveHashes, Case.InDoubt) << Case.Name;
		EXPECT_EQ(Save.Hash, Case.Hash) << Case.Name;
	}

	FGameCenterSavegame Local;
	Local.Tag = "old";
	Local.Hash = Own;
	Local.InDoubtSaveHashes = {H1};
	FGameCenterSavegamePair Pair;
	Pair.CloudSave.Tag = "new";
	Pair.CloudSave.Hash = Own;
	// Takes over the cloud's tag and acknowledges the cloud's hash. That hash equals the local one
	// here, so both the hash and the list end up empty.
	const FGameCenterSavegame Result = Lib::UpdateTagFromCloud(Local, Pair);
	EXPECT_EQ(Local.Tag, "new");
	EXPECT_FALSE(Local.Hash.IsValid());
	EXPECT_TRUE(Local.InDoubtSaveHashes.empty());
	EXPECT_EQ(Result.Tag, "new");
}

// An empty cloud UUID means there is no cloud copy, and then nothing else counts. With a copy, a
// deleted cloud save or a difference in either version is enough. Another hash is a conflict only
// if the tags differ too, letter case included, and the cloud's hash is not among the local
// in-doubt ones.
TEST(SavegameLibrary, ConflictNeedsACloudCopyThatIsDeletedOutOfSyncOrOfAnotherVersion)
{
	const FGuid A(1, 1, 1, 1), B(2, 2, 2, 2);
	struct FCase
	{
		const char* Name;
		TFunction<void(FGameCenterSavegame& Local, FGameCenterSavegame& Cloud)> Change;
		bool bConflicted;
	} Cases[] = {
	    {"no cloud copy, local deleted", [](auto& L, auto& C) { C.UUID = ""; L.Deleted = true; }, false},
	    {"same hash", [](auto&, auto&) {}, false},
	    {"cloud deleted", [](auto&, auto& C) { C.Deleted = true; }, true},
	    {"other hash, same tag", [&](auto&, auto& C) { C.Hash = B; }, false},
	    {"other hash, both tags empty", [&](auto& L, auto& C) { C.Hash = B; L.Tag = C.Tag = ""; }, false},
	    {"other hash, tag differs in case", [&](auto&, auto& C) { C.Hash = B; C.Tag = "T1"; }, true},
	    {"cloud hash in doubt", [&](auto& L, auto& C) { C.Hash = B; C.Tag = "t2"; L.InDoubtSaveHashes = {B}; }, false},
	    {"other version", [](auto&, auto& C) { C.Version = 2; }, true},
	    {"other game save version", [](auto&, auto& C) { C.GameSaveVersion = 3; }, true},
	};
	for (const FCase& Case : Cases)
	{
		FGameCenterSavegamePair Pair;
		// Both sides start out equal, so the verdict comes from nothing but the change that the
		// case makes.
		for (FGameCenterSavegame* Save : {&Pair.Savegame, &Pair.CloudSave})
		{
			Save->UUID = "S";
			Save->Hash = A;
			Save->Tag = "t1";
			Save->Version = 1;
		}
		Case.Change(Pair.Savegame, Pair.CloudSave);
		EXPECT_EQ(Lib::IsConflicted(Pair), Case.bConflicted) << Case.Name;
	}
}

// Version is measured against 1 and GameSaveVersion against the game's own number. With 5 as the
// game's number, 1/6 is Future, 1/4 is Past and 1/5 is Current, while 2/0 is Future and 0/5 is
// Past on Version alone. Without the number only Version decides, so 1/99 is Current.
TEST(SavegameLibrary, VersionJudgementWithAndWithoutTheGameSaveVersion)
{
	struct FCase
	{
		TOptional<int32> GameVersion;
		int32 Version;
		int32 GameSaveVersion;
		EGameCenterSaveVersion Result;
	} Cases[] = {
	    {5, 2, 0, EGameCenterSaveVersion::Future},  {5, 1, 6, EGameCenterSaveVersion::Future},
	    {5, 1, 4, EGameCenterSaveVersion::Past},    {5, 0, 5, EGameCenterSaveVersion::Past},
	    {5, 1, 5, EGameCenterSaveVersion::Current}, {{}, 2, 0, EGameCenterSaveVersion::Future},
	    {{}, 0, 0, EGameCenterSaveVersion::Past},   {{}, -1, 9, EGameCenterSaveVersion::Past},
	    {{}, 1, 99, EGameCenterSaveVersion::Current},
	};
	for (const FCase& Case : Cases)
	{
		// The source refers to the current case, so it has to be replaced or removed before the
		// table goes away; the reset after the loop does that.
		SetGameSaveVersionSource([&](const UObject*) { return Case.GameVersion; });
		FScopedAppleSDKLogCapture Log;
		FGameCenterSavegame Save;
		Save.Version = Case.Version;
		Save.GameSaveVersion = Case.GameSaveVersion;
		EXPECT_EQ(Lib::IsValidVersion(Save, nullptr), Case.Result) << Case.Version << "/" << Case.GameSaveVersion;
		// Judging without the game's version is an error worth seeing.
		EXPECT_EQ(ErrorsOf(Log).size(), Case.GameVersion ? 0u : 1u);
	}
	SetGameSaveVersionSource(nullptr);
	FGameCenterSavegame Save;
	Save.Version = 1;
	EXPECT_EQ(Lib::IsValidVersion(Save, nullptr), EGameCenterSaveVersion::Current);
}

TEST(SavegameLibrary, UsersAndLeaderboardNumbers)
{
	const struct
	{
		const char* UserID;
		bool bLoggedIn;
	} Users[] = {{"", false}, {"Unknown", false}, {"unknown", true}, {"G:1", true}};
	// Only the empty text and the exact spelling "Unknown" count as not logged in; "unknown" is
	// taken for a real identifier.
	for (const auto& Case : Users)
	{
		FUserDetails User{Case.UserID, "Name"};
		EXPECT_EQ(Lib::IsLoggedIn(User), Case.bLoggedIn) << Case.UserID;
	}
	EXPECT_FALSE(Lib::IsLoggedIn(*std::make_unique<FUserDetails>()));

	// Leading white space and a sign are accepted, reading stops at the first character that is
	// not a digit, and text without a number gives 0. Values out of range stop at the nearest
	// int64 limit instead of wrapping round.
	const struct
	{
		const char* Text;
		int64 Number;
	} Numbers[] = {
	    {"", 0},
	    {"abc", 0},
	    {"0", 0},
	    {" 42x", 42},
	    {"\t+7", 7},
	    {"-15", -15},
	    {"9999999999999999999999", INT64_MAX},
	    {"-9999999999999999999999", INT64_MIN},
	    {"18446744073709551615", INT64_MAX},
	};
	for (const auto& Case : Numbers)
	{
		FLeaderboardEntry Entry;
		// One text goes into all three members, so the three accessors must follow the same rules.
		Entry.Score = Entry.Rank = Entry.CustomData = Case.Text;
		EXPECT_EQ(Lib::GetScore(Entry), Case.Number) << Case.Text;
		EXPECT_EQ(Lib::GetRank(Entry), Case.Number) << Case.Text;
		EXPECT_EQ(Lib::GetCustomData(Entry), Case.Number) << Case.Text;
	}

	// The record keeps the unsigned score in full as text; only GetScore, which returns a signed
	// number, cuts it down to INT64_MAX.
	FLeaderboardEntry Entry = MakeLeaderboardEntryRecord("G:1", "Ash", UINT64_MAX, 3, 0);
	EXPECT_EQ(Entry.Score, "18446744073709551615");
	EXPECT_EQ(Lib::GetScore(Entry), INT64_MAX);
	EXPECT_EQ(Lib::GetUserId(Entry), "G:1");
	EXPECT_EQ(Lib::GetUsername(Entry), "Ash");
	const FLeaderboardEntry Default;
	EXPECT_EQ(Default.Score + Default.Rank + Default.CustomData, "000");
}

TEST(SavegameLibrary, ScoreMapsHoldAsManyScoresAsTheShortestList)
{
	// Ids are kept whole, while scores and contexts are paired up: two scores against five
	// contexts leave two of each.
	const FLeaderboardScoreMap Map = FLeaderboardScoreMap::Make({"a", "b", "c"}, {-5, 6}, {1, 2, 3, 4, 5});
	EXPECT_THAT(Map.Ids, ::testing::ElementsAre("a", "b", "c"));
	EXPECT_THAT(Map.Scores, ::testing::ElementsAre("-5", "6"));
	EXPECT_THAT(Map.Contexts, ::testing::ElementsAre("1", "2"));

	// One id against two scores leaves one score, but both timestamps stay. INT64_MIN must come
	// out with all its digits, since it has no positive counterpart in int64.
	const FRecurringLeaderboardScoreMap Recurring =
	    FRecurringLeaderboardScoreMap::Make({"a"}, {INT64_MIN, 1}, {FDateTime(2026, 1, 1), FDateTime(2026, 1, 8)});
	EXPECT_THAT(Recurring.Ids, ::testing::ElementsAre("a"));
	EXPECT_THAT(Recurring.Scores, ::testing::ElementsAre("-9223372036854775808"));
	EXPECT_EQ(Recurring.Timestamps.size(), 2u);
}
