// The local store on real files under temporary Application Support, Documents and Caches folders: folder layout,
// both migrations, the clean-up list, the loader, the save jobs, the settings files (checked with Python's codecs),
// document publishing, the result road and the list order. No pool is installed, so every job runs inline.

#include "GameCenterTestSupport.h"

#include "GameCenterLocalStore.h"
#include "GameCenterSavegameLibrary.h"

#include "Core/DateTime.h"
#include "Misc/Base64.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <memory>

using ::testing::Contains;
using ::testing::HasSubstr;

namespace
{
	// Jobs report through Sink, whose handler appends code and JSON text to Results, and Last
	// reads the newest of them back as a struct. Because jobs run inline, the result is there as
	// soon as QueueWork returns. Each test has its own temporary folders and its own captured log.
	class LocalStore : public ::testing::Test
	{
	protected:
		// The key is built before any save is written, since Put and the jobs write and read save
		// files under it.
		void SetUp() override
		{
			BuildSaveEncryptionKeyFromText("Lamplit");
			Sink->Bind([this](int32 Code, const FString& Text) { Results.emplace_back(Code, Text); });
		}
		void TearDown() override { BuildSaveEncryptionKeyFromText(""); }

		// The fixed UUID replaces the one from CreateNewSave, so tests can name files and compare
		// lists. The default data shows up in Listed as S1=d.
		static FGameCenterSavegame Save(const char* UUID, const char* Data = "d")
		{
			FGameCenterSavegame Savegame = UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave();
			Savegame.UUID = UUID;
			Savegame.Data = Data;
			return Savegame;
		}

		// A failed ASSERT leaves only this function: the failure is recorded, but the calling test
		// runs on.
		static void Put(const FString& Path, const FGameCenterSavegame& Savegame)
		{
			ASSERT_EQ(WriteSaveFile(Savegame, Path), ESaveFailureReason::None) << *Path;
		}

		// One text for each save, such as Same=first, or U(u)=a for an unclaimed one. Sorting
		// makes the comparison independent of the order in which files were read.
		static TArray<std::string> Listed(const FLoadSavegamesReturn& Result)
		{
			TArray<std::string> Out;
			for (const FGameCenterSavegame& Savegame : Result.Savegames)
			{
				Out.push_back(Savegame.UUID.ToStdString() + (Savegame.IsUnclaimed ? "(u)" : "") + "=" +
				              Savegame.Data.ToStdString());
			}
			std::sort(Out.begin(), Out.end());
			return Out;
		}

		// Looks only at the newest result, so it must be called before another job reports. With
		// no result at all it records a failure and returns a default T instead of reading from an
		// empty list.
		template <typename T>
		T Last(int32 Code)
		{
			EXPECT_FALSE(Results.empty());
			T Result;
			if (!Results.empty())
			{
				EXPECT_EQ(Results.back().first, Code);
				EXPECT_TRUE(JsonStringToStruct(Results.back().second.View(), Result)) << *Results.back().second;
			}
			return Result;
		}

		// Searches the whole log of the test at any level, so a match may come from an earlier
		// step.
		bool Logged(const char* Text) const
		{
			for (const auto& Message : Log.GetMessages())
			{
				if (Message.Text.Contains(Text, ESearchCase::CaseSensitive))
				{
					return true;
				}
			}
			return false;
		}

		// Saves and settings live here now; older trees stand under Documents for saves and under
		// Caches for settings. These paths end in a slash, which is why names are appended
		// directly.
		FString AppSupport() const { return GetApplicationSupportDirectory(); }
		FString Documents() const { return GetDocumentsDirectory(); }

		// Members are destroyed in reverse order, so the temporary folders outlast the sink and
		// the log capture.
		FScopedEngineFolders Folders;
		FScopedAppleSDKLogCapture Log;
		FGameCenterCallbackSinkRef Sink = MakeShared<FGameCenterCallbackSink>();
		TArray<std::pair<int32, FString>> Results;
	};
}

TEST_F(LocalStore, SaveAndSettingsFoldersAreBase64OfTheKey)
{
	struct FCase
	{
		const char* Key;
		bool bOld;
		const char* Ending;
	} Cases[] = {
	    {"Unclaimed", false, "/User/Application Support/Savegames/VW5jbGFpbWVk/"},
	    {"Unclaimed", true, "/User/Documents/Savegames/VW5jbGFpbWVk/"},
	    {"???a", false, "/Savegames/Pz8/YQ==/"},
	    {"Unknown", false, "/Savegames/VW5rbm93bg==/"},
	    {"", false, "/Application Support/Savegames/"},
	};
	for (const FCase& Case : Cases)
	{
		const FString Dir = GetUserSaveDir(Case.Key, Case.bOld);
		EXPECT_TRUE(Dir.EndsWith(Case.Ending, ESearchCase::CaseSensitive)) << Case.Key << " -> " << Dir;
		EXPECT_TRUE(Dir.StartsWith("/")) << Dir;
	}
	EXPECT_TRUE(Logged("User Save Dir = "));
	// For settings, an empty id and exactly Unknown share NoCloudUser. Save folders have no such
	// rule and encode Unknown like any other key.
	for (const char* Id : {"", "Unknown"})
	{
		EXPECT_TRUE(GetUserSettingsDir(Id).EndsWith("/Application Support/Settings/NoCloudUser/", ESearchCase::CaseSensitive));
	}
	// The match is case-sensitive, so the lower-case spelling is encoded as an ordinary id.
	EXPECT_TRUE(GetUserSettingsDir("unknown").EndsWith("/Settings/dW5rbm93bg==/", ESearchCase::CaseSensitive));
	EXPECT_TRUE(Logged("User Settings Dir = "));
}

TEST_F(LocalStore, KeyWhoseBase64HoldsASlashIsStoredDeeperAndReadBack)
{
	// Writer and loader must build the path from the key in the same way, or a save under a nested
	// folder would never be found again.
	QueueWork(new FWriteSaveWork(Save("S1"), ESaveType::LocalOnly, Sink, "???a"));
	EXPECT_TRUE(IFileManager::Get().FileExists(AppSupport() + "Savegames/Pz8/YQ==/S1.save"));
	QueueWork(new FLoadSavesWork(Sink, "???a"));
	const auto Loaded = Last<FLoadSavegamesReturn>(2);
	EXPECT_TRUE(Loaded.Success);
	EXPECT_EQ(Listed(Loaded), (TArray<std::string>{"S1=d"}));
}

TEST_F(LocalStore, MigrationMovesTheOldTreeAndTheCurrentCopyWins)
{
	// No old folder: nothing happens and nothing is logged.
	MigrateSavegameFolder();
	EXPECT_TRUE(Log.GetMessages().empty());
	// With nothing to move, the new folder is not created either.
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(AppSupport() + "Savegames"));

	// The folder name has to be the one the load job derives from player-7, or the files placed
	// here would not be listed.
	const FString User = FBase64::Encode(FString("player-7")) + "/";
	Put(AppSupport() + "Savegames/" + User + "Both.save", Save("Both", "current"));
	Put(Documents() + "Savegames/" + User + "Both.save", Save("Both", "old"));
	Put(Documents() + "Savegames/" + User + "OldOnly.save", Save("OldOnly", "old"));

	// Nothing calls the migration here; the load job runs it before it lists the saves.
	QueueWork(new FLoadSavesWork(Sink, "player-7"));
	EXPECT_EQ(Listed(Last<FLoadSavegamesReturn>(2)), (TArray<std::string>{"Both=current", "OldOnly=old"}));
	// The old tree goes as a whole, including the old copy of Both.save that was not taken over.
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(Documents() + "Savegames"));
	EXPECT_TRUE(IFileManager::Get().FileExists(AppSupport() + "Savegames/" + User + "OldOnly.save"));
	// Files are copied under a .new name first, and none of these may be left once the move is
	// done.
	EXPECT_FALSE(IFileManager::Get().FileExists(AppSupport() + "Savegames/" + User + "OldOnly.save.new"));
	EXPECT_TRUE(Logged("File already exists at destination"));
	EXPECT_TRUE(Logged("Migrating Directory <"));
}

TEST_F(LocalStore, FailedCopyKeepsTheOldFileAndTreeAndTheSaveIsStillListed)
{
	const FString User = FBase64::Encode(FString("player-7")) + "/";
	Put(Documents() + "Savegames/" + User + "Stuck.save", Save("Stuck", "old"));
	Put(Documents() + "Savegames/" + User + "Fine.save", Save("Fine", "old"));
	// A folder where the ".new" copy must go makes the copy fail whoever runs the test.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(AppSupport() + "Savegames/" + User + "Stuck.save.new", true));

	QueueWork(new FLoadSavesWork(Sink, "player-7"));
	// Stuck is still only in the old folder, so the loader has to read that place as well as the
	// current one.
	EXPECT_EQ(Listed(Last<FLoadSavegamesReturn>(2)), (TArray<std::string>{"Fine=old", "Stuck=old"}));
	EXPECT_THAT(ErrorsOf(Log), Contains("Failed to copy to .new file"));
	// The old file is the only copy after a failed move, so neither it nor its folder may be
	// removed.
	EXPECT_TRUE(IFileManager::Get().FileExists(Documents() + "Savegames/" + User + "Stuck.save"));
	// The walk went on past the failure.
	EXPECT_TRUE(IFileManager::Get().FileExists(AppSupport() + "Savegames/" + User + "Fine.save"));
	// Removal goes file by file: Fine has arrived and leaves the old tree, although the tree
	// itself has to stay for Stuck.
	EXPECT_FALSE(IFileManager::Get().FileExists(Documents() + "Savegames/" + User + "Fine.save"));
}

TEST_F(LocalStore, SettingsTreeMigratesFromCachesAndStaysWhenACopyFails)
{
	// This is the folder of the empty id, which the load below asks for.
	const FString Relative = "Settings/NoCloudUser/";
	WriteTextFile(GetCachesDirectory() + Relative + "Moved.settings", "{\"settings\":{}}");
	WriteTextFile(GetCachesDirectory() + Relative + "Stuck.settings", "{\"settings\":{}}");
	// A folder standing where the .new copy must go makes this one file fail while its neighbour
	// can move.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(AppSupport() + Relative + "Stuck.settings.new", true));
	QueueWork(new FLoadSettingsWork(Sink, ""));
	EXPECT_TRUE(IFileManager::Get().FileExists(AppSupport() + Relative + "Moved.settings"));
	EXPECT_TRUE(IFileManager::Get().FileExists(GetCachesDirectory() + Relative + "Stuck.settings"));
	// A file that was moved leaves Caches even when another in the same folder could not be.
	EXPECT_FALSE(IFileManager::Get().FileExists(GetCachesDirectory() + Relative + "Moved.settings"));
	const auto Loaded = Last<FLoadSettingsFilesReturn>(14);
	EXPECT_EQ(Loaded.SettingsFiles.count("Moved"), 1u);

	// Once the obstacle is gone the next load finishes the move and removes the old tree.
	IFileManager::Get().DeleteDirectory(AppSupport() + Relative + "Stuck.settings.new");
	// Each load tries the migration again, so a failure is made good later without losing the
	// file.
	QueueWork(new FLoadSettingsWork(Sink, ""));
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(GetCachesDirectory() + "Settings"));
	EXPECT_EQ(Last<FLoadSettingsFilesReturn>(14).SettingsFiles.size(), 2u);
}

TEST_F(LocalStore, LoaderListsUnclaimedTwiceDuplicatesOnceAndSkipsDamagedFiles)
{
	// player-7 and the unclaimed folder are read together; only the saves from the latter are
	// marked as unclaimed.
	const FString User = "Savegames/" + FBase64::Encode(FString("player-7")) + "/";
	const FString Unclaimed = "Savegames/VW5jbGFpbWVk/";
	// The same UUID in the current and the old unclaimed folder gives two entries, unlike two
	// files in the player's own folder.
	Put(AppSupport() + Unclaimed + "U.save", Save("U", "a"));
	Put(Documents() + Unclaimed + "U.save", Save("U", "b"));
	// Two files holding one UUID (letter case differs): the first one read is listed.
	Put(AppSupport() + User + "A.save", Save("Same", "first"));
	Put(AppSupport() + User + "B.save", Save("same", "second"));
	// A file that cannot be read as a container is left out of the list without turning the result
	// into a failure.
	WriteTextFile(AppSupport() + User + "Broken.save", "not a container");

	// Called directly rather than through the job, so no migration merges the two unclaimed copies
	// before they are listed.
	const FLoadSavegamesReturn Result = LoadAllSaves("player-7");
	EXPECT_TRUE(Result.Success);
	EXPECT_EQ(Listed(Result), (TArray<std::string>{"Same=first", "U(u)=a", "U(u)=b"}));
	// Skipping a damaged file must not delete it.
	EXPECT_TRUE(IFileManager::Get().FileExists(AppSupport() + User + "Broken.save"));
}

TEST_F(LocalStore, CleanupDeletesListedFilesInsideTheAppStorageOnly)
{
	WriteTextFile(Documents() + "old.dat", "x");
	WriteTextFile(Folders.UserDir() + "Library/cache.bin", "x");
	WriteTextFile(Folders.Temp().Path() + "outside.dat", "x");
	// Entries are split at semicolons and taken relative to Documents, and the empty one is passed
	// over. One step up to Library stays within the app's storage and is deleted, while two steps
	// up leave it and are refused.
	GConfig->SetString("Vellmark", "EngineFileCleanupList",
	                   "old.dat;;never-there.dat;../Library/cache.bin;../../outside.dat", GGameIni);
	CleanupEngineFiles();
	// GConfig is shared by the whole process, so the list is emptied to keep it from reaching
	// later tests.
	GConfig->SetString("Vellmark", "EngineFileCleanupList", "", GGameIni);

	EXPECT_FALSE(IFileManager::Get().FileExists(Documents() + "old.dat"));
	EXPECT_FALSE(IFileManager::Get().FileExists(Folders.UserDir() + "Library/cache.bin"));
	EXPECT_TRUE(IFileManager::Get().FileExists(Folders.Temp().Path() + "outside.dat"));
	EXPECT_TRUE(Logged("Cleaned up <old.dat>"));
	// A listed file that does not exist counts as cleaned up too.
	EXPECT_TRUE(Logged("Cleaned up <never-there.dat>"));
	EXPECT_TRUE(Logged("Cleaned up <../Library/cache.bin>"));
	EXPECT_FALSE(Logged("Cleaned up <../../outside.dat>"));
	// Four names are listed and three are logged as cleaned up, which leaves one error in all.
	EXPECT_EQ(ErrorsOf(Log).size(), 1u);
}

TEST_F(LocalStore, WriteSaveStampsTheTimeUsesUnclaimedForNoKeyAndTakingOwnershipRemovesTheUnclaimedCopy)
{
	// A fixed clock lets the stamp be compared exactly; the time is set by the write, whatever the
	// save held before.
	const FFixedDateTimeClock Fixed(FDateTime(2026, 5, 4, 3, 2, 1));
	FScopedDateTimeClock Clock(Fixed);
	// This job takes an empty key to mean the unclaimed folder, unlike the list job, which writes
	// to Savegames itself.
	QueueWork(new FWriteSaveWork(Save("S"), ESaveType::LocalOnly, Sink, ""));
	auto Written = Last<FSaveReturn>(5);
	EXPECT_TRUE(Written.Success);
	EXPECT_EQ(Written.SavegamePair.Savegame.LastModifiedTime, FDateTime(2026, 5, 4, 3, 2, 1));
	// A local-only save leaves the cloud half of the pair without a UUID.
	EXPECT_TRUE(Written.SavegamePair.CloudSave.UUID.IsEmpty());
	const FString UnclaimedFile = AppSupport() + "Savegames/VW5jbGFpbWVk/S.save";
	EXPECT_TRUE(IFileManager::Get().FileExists(UnclaimedFile));
	EXPECT_TRUE(Logged("Attempting to save to "));

	// Claimed, and again when the unclaimed copy is already gone: both count as done.
	for (int Round = 0; Round < 2; ++Round)
	{
		// The first round writes the player's copy and removes the unclaimed one. The second finds
		// nothing to remove, which must be neither a failure nor a logged error.
		QueueWork(new FWriteSaveWork(Save("S"), ESaveType::TakeOwnership, Sink, "player-7"));
		const auto Claimed = Last<FSaveReturn>(5);
		EXPECT_TRUE(Claimed.Success);
		EXPECT_EQ(Claimed.SaveType, ESaveType::TakeOwnership);
		EXPECT_FALSE(IFileManager::Get().FileExists(UnclaimedFile));
	}
	EXPECT_TRUE(ErrorsOf(Log).empty());
	EXPECT_TRUE(Logged("Deleted unclaimed file after taking ownership"));
}

TEST_F(LocalStore, FailedWritesAreReportedAndLeaveTheOldFileWhole)
{
	const FString Folder = GetUserSaveDir("player-7", false);
	Put(Folder + "Kept.save", Save("Kept", "old"));
	// The bytes are kept for comparison, because a failed write must not change a single one of
	// them.
	const TArray<uint8> Before = ReadBytes(Folder + "Kept.save");
	// Ten free bytes are too few for the save, so the job fails without touching the file already
	// there.
	SavegameContainer::SetFreeSpaceQueryForTesting([](const FString&, uint64& Free, int64&) {
		Free = 10;
		return true;
	});
	QueueWork(new FWriteSaveWork(Save("Kept", "new"), ESaveType::LocalThenCloud, Sink, "player-7"));
	// The replacement query is global, so it is taken off at once; the writes further down need
	// the real free space.
	SavegameContainer::SetFreeSpaceQueryForTesting(nullptr);
	const auto Result = Last<FSaveReturn>(5);
	EXPECT_FALSE(Result.Success);
	// A full device has a reason of its own, while the blocked path below gives only Unknown.
	EXPECT_EQ(Result.FailureReason, ESaveFailureReason::LocalDeviceFull);
	EXPECT_EQ(ReadBytes(Folder + "Kept.save"), Before);

	// A list whose first write fails (a folder stands at its path) and whose last succeeds.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(Folder + "Blocked.save", true));
	// An unclaimed save in the list to write is passed over, so no Skipped.save appears in the
	// player's folder.
	FGameCenterSavegame Unclaimed = Save("Skipped");
	Unclaimed.IsUnclaimed = true;
	FGameCenterSavegame Gone = Save("Gone");
	Gone.IsUnclaimed = true;
	Put(AppSupport() + "Savegames/VW5jbGFpbWVk/Gone.save", Gone);
	// The first list is written and the second deleted. Gone is removed from the unclaimed folder
	// because of its flag, and Kept from the player's folder.
	QueueWork(new FSaveLocalSavesWork(Sink, "player-7", {Save("Blocked"), Unclaimed, Save("Good")}, {Gone, Save("Kept")}));
	const auto List = Last<FSaveLocalSavesReturn>(4);
	// One failed write fails the whole result, even though Good is written after it and both
	// deletions are carried out.
	EXPECT_FALSE(List.Success);
	EXPECT_EQ(List.FailureReason, ESaveFailureReason::Unknown);
	EXPECT_TRUE(IFileManager::Get().FileExists(Folder + "Good.save"));
	EXPECT_FALSE(IFileManager::Get().FileExists(Folder + "Skipped.save"));
	EXPECT_FALSE(IFileManager::Get().FileExists(Folder + "Kept.save"));
	EXPECT_FALSE(IFileManager::Get().FileExists(AppSupport() + "Savegames/VW5jbGFpbWVk/Gone.save"));

	// The empty key is used as it is by the list job: the files land in Savegames/ itself.
	QueueWork(new FSaveLocalSavesWork(Sink, "", {Save("Bare")}, {}));
	EXPECT_TRUE(Last<FSaveLocalSavesReturn>(4).Success);
	EXPECT_TRUE(IFileManager::Get().FileExists(AppSupport() + "Savegames/Bare.save"));
}

TEST_F(LocalStore, SettingsFilesRoundTripInBothEncodingsAndKeepDottedKeys)
{
	// The 900 milliseconds do not survive: the file holds 2026.03.01-12.30.05 and the loaded time
	// ends at second 5.
	FRoamingSettingsFile Plain;
	Plain.Settings.emplace("Volume", FSetting{"0.8", FDateTime(2026, 3, 1, 12, 30, 5, 900)});
	FRoamingSettingsFile Wide;
	// The accented letters do not fit ASCII, so this file is written as UTF-16 little-endian with
	// a byte order mark, while the plain ones stay ASCII.
	Wide.Settings.emplace("Name", FSetting{"Wanderer \xC3\xA9t\xC3\xA9", FDateTime(2026, 3, 1, 8, 0, 0)});
	// The key a.b checks that only the .settings ending is cut off on loading, not everything
	// after the first dot. The last entry has no settings, yet it must still get a file.
	TMap<FString, FRoamingSettingsFile> Map{{"a.b", Plain}, {"Wide", Wide}, {"NoGCUser", FRoamingSettingsFile{}}};
	QueueWork(new FSaveSettingsWork(Sink, "cloud-1", Map));
	EXPECT_TRUE(Last<FSaveLocalSettingsReturn>(16).Success);

	const FString Dir = GetUserSettingsDir("cloud-1");
	// Decoding outside the engine shows that the bytes themselves are right, not just that writer
	// and reader agree. The slice w[2:] steps over the two-byte mark.
	const std::string Checked = RunPython("import codecs, json\n"
	                                      "d = '" + Dir.ToStdString() + "'\n"
	                                      "a = open(d + 'a.b.settings', 'rb').read()\n"
	                                      "w = open(d + 'Wide.settings', 'rb').read()\n"
	                                      "e = open(d + 'NoGCUser.settings', 'rb').read()\n"
	                                      "print(json.loads(a.decode('ascii'))['settings']['Volume']['modified'])\n"
	                                      "print(w.startswith(codecs.BOM_UTF16_LE))\n"
	                                      "print(json.loads(w[2:].decode('utf-16-le'))['settings']['Name']['value'])\n"
	                                      "print(json.loads(e.decode('ascii')))\n");
	EXPECT_EQ(Checked, "2026.03.01-12.30.05\nTrue\nWanderer \xC3\xA9t\xC3\xA9\n{'settings': {}}\n");

	// A UTF-8 file written elsewhere, and one differing only in case from another.
	WriteTextFile(Dir + "Utf8.settings", "{\"settings\":{\"K\":{\"value\":\"\xE2\x9C\x93\",\"modified\":\"2026.01.02-03.04.05\"}}}");
	WriteTextFile(Dir + "wide.settings", "{\"settings\":{}}");
	// The text breaks off in the middle. Loading leaves this file out and still succeeds for the
	// others.
	WriteTextFile(Dir + "Damaged.settings", "{\"settings\":");
	QueueWork(new FLoadSettingsWork(Sink, "cloud-1"));
	const auto Loaded = Last<FLoadSettingsFilesReturn>(14);
	EXPECT_TRUE(Loaded.Success);
	EXPECT_STREQ(*Loaded.Message, "Settings loaded");
	TArray<std::string> Keys;
	for (const auto& [Key, File] : Loaded.SettingsFiles)
	{
		Keys.push_back(Key.ToStdString());
	}
	// Keys are compared without regard to case, so Wide and wide become one entry, and a.b sorts
	// before NoGCUser, which byte order would reverse.
	EXPECT_EQ(Keys, (TArray<std::string>{"a.b", "NoGCUser", "Utf8", "wide"}));
	EXPECT_EQ(Loaded.SettingsFiles.at("a.b").Settings.at("Volume").Modified, FDateTime(2026, 3, 1, 12, 30, 5));
	EXPECT_STREQ(*Loaded.SettingsFiles.at("Utf8").Settings.at("K").Value, "\xE2\x9C\x93");
	EXPECT_TRUE(Loaded.SettingsFiles.at("NoGCUser").Settings.empty());
}

// Every entry that can be is written; the record fails and names the keys refused and the files not written.
TEST_F(LocalStore, SettingsKeysThatCouldLeaveTheFolderAreRefusedAndFailedWritesReported)
{
	// Six keys are refused: five from the loop and the one with a NUL. Player.One is a plain name
	// despite its dot, and Blocked passes the key check but fails when written.
	TMap<FString, FRoamingSettingsFile> Map;
	for (const char* Key : {"../escape", "a/b", "a\\b", "..", "tab\there", "Player.One"})
	{
		Map.emplace(Key, FRoamingSettingsFile{});
	}
	// The length is given because a plain literal would end at the NUL, and the key would then be
	// the harmless nul.
	Map.emplace(FString(std::string("nul\0x", 5)), FRoamingSettingsFile{});
	const FString Dir = GetUserSettingsDir("cloud-1");
	// A folder at the path of the file makes the write itself fail.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(Dir + "Blocked.settings", true));
	Map.emplace("Blocked", FRoamingSettingsFile{});
	QueueWork(new FSaveSettingsWork(Sink, "cloud-1", Map));
	const auto Result = Last<FSaveLocalSettingsReturn>(16);
	EXPECT_FALSE(Result.Success);
	// Files that could not be written come first and refused keys second. The expected text is put
	// together from pieces so that the NUL inside it is kept.
	EXPECT_EQ(Result.Message, FString("Settings not written: <Blocked>; Settings keys refused: <..>, <../escape>, "
	                                  "<a/b>, <a\\b>, <") +
	                              FString(std::string("nul\0x", 5)) + ">, <tab\there>");

	TArray<FString> Written;
	// The search covers all of Application Support, so a file that ../escape had put beside the
	// user's folder would be found as well.
	IFileManager::Get().FindFilesRecursive(Written, AppSupport(), "*", true, false);
	ASSERT_EQ(Written.size(), 1u);
	EXPECT_TRUE(Written[0].EndsWith("/Player.One.settings"));
	const auto Errors = ErrorsOf(Log);
	EXPECT_EQ(std::count(Errors.begin(), Errors.end(), "Refused settings key that is not a plain file name"), 6);
	EXPECT_THAT(Errors, Contains(HasSubstr("Failed to write settings file <" + (Dir + "Blocked.settings").ToStdString())));

	// With the blockage gone, that file is written and the record is whole.
	Map.clear();
	Map.emplace("Blocked", FRoamingSettingsFile{});
	ASSERT_TRUE(IFileManager::Get().DeleteDirectory(Dir + "Blocked.settings"));
	QueueWork(new FSaveSettingsWork(Sink, "cloud-1", Map));
	const auto Whole = Last<FSaveLocalSettingsReturn>(16);
	EXPECT_TRUE(Whole.Success);
	EXPECT_EQ(Whole.Message, "");
}

TEST_F(LocalStore, PublishingCopiesBundleFilesByTheirLowerCasedNames)
{
	// The content under the bundle is stored in lower case. The source name is lowered before the
	// lookup, while the destination keeps the case it was given.
	const FString Content = FMainBundle::GetBundleDir() + "cookeddata/thetrekwood/content/";
	WriteTextFile(Content + "docs/readme.txt", "Trail notes\n");
	WriteTextFile(Content + "docs/empty.txt", "");
	// Longer than the 12 bytes that replace it, so anything left over from the old text would show
	// at the end.
	WriteTextFile(Documents() + "Replaced.txt", "old text that is longer");
	constexpr int64 Unknown = std::numeric_limits<int64>::max();
	// The text is 12 bytes long and 12 free bytes are refused, so there must be more space than
	// the file needs. A missing folder is not created, and a path out of Documents fails as a
	// write error. Lack of space alone has a reason of its own; the other failures keep None and
	// differ by message.
	struct FCase
	{
		const char* Source;
		const char* Destination;
		int64 FreeSpace;
		bool bSuccess;
		const char* Message;
		EPublishFailureReason Reason;
		const char* Written; // the target's text afterwards; null when it must not exist
	} Cases[] = {
	    {"Docs/ReadMe.TXT", "ReadMe.txt", Unknown, true, "Success", EPublishFailureReason::None, "Trail notes\n"},
	    {"docs/readme.txt", "Replaced.txt", 1000, true, "Success", EPublishFailureReason::None, "Trail notes\n"},
	    {"docs/empty.txt", "Empty.txt", Unknown, true, "Success", EPublishFailureReason::None, ""},
	    {"docs/missing.txt", "Missing.txt", Unknown, false, "Failure to open file", EPublishFailureReason::None, nullptr},
	    {"docs/readme.txt", "Tight.txt", 12, false, "Not enough space", EPublishFailureReason::NoSpace, nullptr},
	    {"docs/readme.txt", "NoFolder/ReadMe.txt", Unknown, false, "Failed to write to output",
	     EPublishFailureReason::None, nullptr},
	    {"docs/readme.txt", "../../Escaped.txt", Unknown, false, "Failed to write to output",
	     EPublishFailureReason::None, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		QueueWork(new FPublishDocumentWork(Sink, Case.Source, Case.Destination, Case.FreeSpace));
		const auto Result = Last<FPublishDocumentReturn>(18);
		EXPECT_EQ(Result.Success, Case.bSuccess) << Case.Destination;
		EXPECT_STREQ(*Result.Message, Case.Message) << Case.Destination;
		EXPECT_EQ(Result.FailureReason, Case.Reason) << Case.Destination;
		// For the escaping case this path resolves outside Documents, so the check below looks
		// where the file would have landed.
		const FString Target = Documents() + Case.Destination;
		if (Case.Written)
		{
			EXPECT_EQ(ReadTextFile(Target), Case.Written) << Case.Destination;
		}
		else
		{
			EXPECT_FALSE(IFileManager::Get().FileExists(Target)) << Case.Destination;
		}
	}
	EXPECT_TRUE(Logged("Attempting to publish: <"));
	EXPECT_TRUE(Logged("/cookeddata/thetrekwood/content/docs/readme.txt> to <"));
}

TEST_F(LocalStore, ResultsReachTheHandlerThroughTheCallbackAndDropWhenNothingListens)
{
	auto Receiver = std::make_unique<UResultReceiver>();
	// The callback set below holds only this weak pointer, so it does not keep the receiver alive.
	const TWeakObjectPtr<UResultReceiver> Weak(Receiver.get());
	FGameCenterCallbackSinkRef Bound = MakeShared<FGameCenterCallbackSink>();
	// A result passes from the sink to ReportGameCenterResult, from there to the global callback,
	// and on to the receiver.
	Bound->Bind(&ReportGameCenterResult);

	// No result callback yet: dropped.
	QueueWork(new FWriteSaveWork(Save("S"), ESaveType::LocalOnly, Bound, "p"));
	GGameCenterResultCallback.Set([Weak](int32 Code, const FString& Text) { HandleGKCallbackOnGameThread(Weak, Code, Text); });
	// On the game thread the result is applied before the call returns.
	QueueWork(new FWriteSaveWork(Save("S"), ESaveType::LocalOnly, Bound, "p"));
	// A single 5 shows that the first job's result was dropped and not kept until a callback was
	// set.
	EXPECT_EQ(Receiver->Kinds, (TArray<int32>{5}));

	// A sink gone before the job ends delivers nothing; the file is still written.
	auto* Orphan = new FSaveLocalSavesWork(Bound, "p", {Save("Late")}, {});
	const TWeakPtr<FGameCenterCallbackSink> Watch = Bound;
	Bound.reset();
	// The job was built with Bound but does not keep it alive; otherwise the sink would still
	// exist here.
	ASSERT_TRUE(Watch.expired());
	QueueWork(Orphan);
	EXPECT_TRUE(IFileManager::Get().FileExists(GetUserSaveDir("p", false) + "Late.save"));
	EXPECT_EQ(Receiver->Kinds, (TArray<int32>{5}));
	// The callback is global and would stay set for later tests.
	GGameCenterResultCallback.Reset();
	EXPECT_FALSE(GGameCenterResultCallback.IsSet());
}

TEST(SavegameListOrder, PlayersPairsFirstThenTheNewest)
{
	// Only the three fields the order looks at are filled: the user id of the local save and the
	// two modification times.
	const auto Pair = [](const char* User, FDateTime Local, FDateTime Cloud)
	{
		FGameCenterSavegamePair P;
		P.Savegame.User.UserID = User;
		P.Savegame.LastModifiedTime = Local;
		P.CloudSave.LastModifiedTime = Cloud;
		return P;
	};
	// The newer time of a pair counts: T1 with T3 goes before T2 with T2. The player's pair goes
	// first even when older, and gc-1 matches GC-1. Two pairs whose newest time is T2 give false,
	// as a sort needs for equal elements.
	const FDateTime T1(2026, 1, 1), T2(2026, 1, 2), T3(2026, 1, 3);
	struct FCase
	{
		FGameCenterSavegamePair A, B;
		bool bAFirst;
	} Cases[] = {
	    {Pair("GC-1", T1, T1), Pair("other", T3, T3), true},
	    {Pair("other", T3, T3), Pair("gc-1", T1, T1), false},
	    {Pair("other", T1, T3), Pair("other", T2, T2), true},
	    {Pair("GC-1", T2, T1), Pair("GC-1", T1, T3), false},
	    {Pair("other", T2, T2), Pair("other", T2, T1), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(CompareSavegamePairs("GC-1", Case.A, Case.B), Case.bAFirst);
	}
	// Empty ids match an empty player id.
	EXPECT_TRUE(CompareSavegamePairs("", Pair("", T1, T1), Pair("x", T3, T3)));
}
