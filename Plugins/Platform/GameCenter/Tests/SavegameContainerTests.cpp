// The container against images written by Python (zlib, struct, cryptography) and read back by openssl, the key
// builder, the damaged-image table and the free-space rule of a container file write.

#include "GameCenterTestSupport.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"

#include <gmock/gmock.h>

#include <fstream>
#include <rapidjson/document.h>

namespace
{
	// The array holds raw bytes with no terminator, so its size is passed along with the pointer;
	// the pointer alone would read on past the 32 bytes.
	FString KeyText(const std::array<uint8, 32>& Key)
	{
		return FString(reinterpret_cast<const char*>(Key.data()), Key.size());
	}

	// The script's fixtures, written once for the whole suite.
	class SavegameFixtures : public ::testing::Test
	{
	protected:
		// Runs once, before the first test of the suite: the script fills the folder with images
		// and payloads, and manifest.json tells the tests which cases exist and what to expect of
		// them.
		static void SetUpTestSuite()
		{
			Folder = new FTempDir();
			RunFixtureScript({"write", Folder->Path().ToStdString()});
			std::ifstream In((*Folder / "manifest.json").ToStdString());
			const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
			// Parse copies the strings into the document's own memory, so Manifest stays usable
			// after Text is gone.
			Manifest.Parse(Text.c_str());
			// A manifest that is missing or cut short gives text that does not parse to an object,
			// so setup stops here instead of in the first lookup of a member.
			ASSERT_TRUE(Manifest.IsObject());
		}
		static void TearDownTestSuite()
		{
			delete Folder;
			Folder = nullptr;
		}
		// The key is state shared by all tests of the process. Resetting it here also covers a
		// test that an ASSERT left early, which a reset at the end of the test body would not.
		void TearDown() override { BuildSaveEncryptionKeyFromText(""); }

		// Joins the case's name and the extension, so a case named "a" with ".save" is the file
		// "a.save" in the fixture folder. The temporary string lives until the whole expression is
		// done, which keeps c_str() valid for the join.
		static FString File(const rapidjson::Value& Case, const char* Extension)
		{
			return *Folder / (std::string(Case["name"].GetString()) + Extension).c_str();
		}

		// Static because every test gets a fresh fixture object, while the folder must last from
		// SetUpTestSuite to TearDownTestSuite.
		static inline FTempDir* Folder = nullptr;
		static inline rapidjson::Document Manifest;
	};
}

// The text is repeated until 32 bytes are full and the rest is cut. "abcde" goes in six times,
// which makes 30, and "ab" fills up; the 40-character text loses its last 8; the 16-character one
// fits exactly twice. With "?" for each non-ASCII character the second text has 9 characters:
// three rounds make 27, then "Tr?kw".
TEST(SavegameKey, BuildsThirtyTwoBytesFromTheKeyText)
{
	struct FCase
	{
		const char* Text;
		const char* Key;
	} Cases[] = {
	    {"abcde", "abcdeabcdeabcdeabcdeabcdeabcdeab"},
	    // One "?" per code point, however many UTF-8 bytes it takes.
	    {"Tr\xC3\xA9kwood\xF0\x9F\x98\x80", "Tr?kwood?Tr?kwood?Tr?kwood?Tr?kw"},
	    {"0123456789abcdefghijklmnopqrstuvwxyzABCD", "0123456789abcdefghijklmnopqrstuv"},
	    {"Quillmere-Ridge7", "Quillmere-Ridge7Quillmere-Ridge7"},
	};
	for (const FCase& Case : Cases)
	{
		const auto Key = SavegameContainer::MakeKey(Case.Text);
		// Has to be fatal, since the next line dereferences the optional.
		ASSERT_TRUE(Key.has_value()) << Case.Text;
		EXPECT_EQ(KeyText(*Key).ToStdString(), Case.Key);
	}
	// With no text there is nothing to repeat, so the result is no key at all.
	EXPECT_FALSE(SavegameContainer::MakeKey("").has_value());
}

// Shows which source was used without looking at the key: an image is sealed under the key that
// BuildSaveEncryptionKey chose, then opened under a key made from the expected text. It opens only
// when both keys agree.
TEST(SavegameKey, ConfigurationValueFirstThenBundleIdentifierThenNone)
{
	FScopedEngineFolders Folders;
	WriteTextFile(Folders.Temp() / "Bundle/Info.plist",
	              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	              "<key>CFBundleIdentifier</key><string>com.example.ferrylight</string></dict></plist>\n");
	FMainBundle::SetBundleDir(Folders.Temp() / "Bundle");
	FGameCenterSavegame Record;
	Record.GameContext = "key source";
	TArray<uint8> Image;

	// Empty configuration value: the bundle identifier is the key text.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", "[Vellmark]\nEncryptionKey=\n");
	BuildSaveEncryptionKey();
	ASSERT_TRUE(SerializeSave(Record, Image));
	BuildSaveEncryptionKeyFromText("com.example.ferrylight");
	FGameCenterSavegame Read;
	// DecryptSave takes the buffer as a changeable reference, so it gets a copy and the image
	// stays as it was written.
	TArray<uint8> Copy = Image;
	EXPECT_TRUE(DecryptSave(Read, Copy));
	EXPECT_EQ(Read.GameContext, "key source");

	// The bundle identifier is still set at this point, so opening the image with "Lamplit" proves
	// that the configuration value wins when both are there.
	GConfig->SetString("Vellmark", "EncryptionKey", "Lamplit", GGameIni);
	BuildSaveEncryptionKey();
	ASSERT_TRUE(SerializeSave(Record, Image));
	BuildSaveEncryptionKeyFromText("Lamplit");
	Copy = Image;
	EXPECT_TRUE(DecryptSave(Read, Copy));

	// Neither: no all-zero key, and every read and write fails.
	GConfig->SetString("Vellmark", "EncryptionKey", "", GGameIni);
	// This folder has no Info.plist, which takes away the second source as well.
	FMainBundle::SetBundleDir(Folders.Temp() / "NoBundle");
	FScopedAppleSDKLogCapture Log;
	BuildSaveEncryptionKey();
	EXPECT_FALSE(HasSaveEncryptionKey());
	EXPECT_FALSE(SerializeSave(Record, Image));
	// Without a key the write must fail before it creates anything; the check for x.save below
	// relies on that.
	EXPECT_EQ(WriteSaveFile(Record, Folders.Temp() / "x.save"), ESaveFailureReason::Unknown);
	EXPECT_FALSE(DecryptSave(Read, Copy));
	EXPECT_FALSE(FPaths::FileExists(Folders.Temp() / "x.save"));
	EXPECT_THAT(ErrorsOf(Log), ::testing::Contains(::testing::HasSubstr("Savegame key is not set")));
	// The bundle folder is set for the whole process and would otherwise go on pointing into this
	// test's temporary folder.
	FMainBundle::SetBundleDir("");
}

// Checks both directions for each good image: sealing the script's payload must give the script's
// image, and reading that image must give the script's record.
TEST_F(SavegameFixtures, ScriptImagesReadAsTheScriptsRecordsAndTheContainerRebuildsThemByteForByte)
{
	FTempDir Ours;
	// A Python program is built up as text. Each round of the loop adds one comparison, so a
	// single Python run at the end judges all records.
	FString Expected = FString::Printf("import json\nwant = {c['name']: c['record'] for c in "
	                                   "json.load(open('%s', encoding='utf-8'))['good']}\nfailures = []\n",
	                                   *(*Folder / "manifest.json"));
	for (const auto& Case : Manifest["good"].GetArray())
	{
		SCOPED_TRACE(Case["name"].GetString());
		BuildSaveEncryptionKeyFromText(Case["keyText"].GetString());
		const TArray<uint8> Image = ReadBytes(File(Case, ".save"));
		const TArray<uint8> Payload = ReadBytes(File(Case, ".payload"));

		TArray<uint8> Sealed;
		FString Error;
		ASSERT_TRUE(SavegameContainer::Seal(Payload.data(), Payload.size(), Sealed, Error)) << *Error;
		// Equality of the bytes requires that the same key and payload always seal to the same
		// image, so any random or time-dependent part in the container would fail here.
		EXPECT_TRUE(Sealed == Image) << "the container layer differs from the script's image";

		FGameCenterSavegame Record;
		TArray<uint8> Copy = Image;
		ASSERT_TRUE(DecryptSave(Record, Copy, &Error)) << *Error;
		const FString Json = Ours / (std::string(Case["name"].GetString()) + ".json").c_str();
		ASSERT_TRUE(FFileHelper::SaveStringToFile(JsonStructToString(Record), Json));
		// Both sides are parsed before they are compared, so member order and white space in the
		// JSON do not count here.
		Expected += FString::Printf("if want['%s'] != json.load(open('%s', encoding='utf-8')): failures.append('%s')\n",
		                            Case["name"].GetString(), *Json, Case["name"].GetString());
	}
	// Joining an empty list gives an empty string, which Python treats as false, so "same" is
	// printed; otherwise the names of the failing cases appear in the test output.
	Expected += "print(' '.join(failures) or 'same')\n";
	EXPECT_EQ(RunPython(Expected.ToStdString()), "same\n");
}

TEST_F(SavegameFixtures, DamagedImagesFailWithTheReadersMessageAndLeaveTheRecord)
{
	for (const auto& Case : Manifest["damaged"].GetArray())
	{
		SCOPED_TRACE(Case["name"].GetString());
		// Damaged images are made under the short key; the wrong-key image is read under another.
		BuildSaveEncryptionKeyFromText(Case["keyText"].GetString());
		TArray<uint8> Image = ReadBytes(File(Case, ".save"));
		FScopedAppleSDKLogCapture Log;
		FGameCenterSavegame Record;
		Record.GameContext = "untouched";
		FString Error;
		EXPECT_FALSE(DecryptSave(Record, Image, &Error));
		bool bExpected = false;
		// A case may list several acceptable messages and one match is enough. Only the beginning
		// is compared, so a message may end in details that the manifest does not know.
		for (const auto& Message : Case["messages"].GetArray())
		{
			bExpected = bExpected || Error.StartsWith(Message.GetString(), ESearchCase::CaseSensitive);
		}
		EXPECT_TRUE(bExpected) << *Error;
		// The failure must be logged exactly once, in the same words the caller gets through
		// Error.
		EXPECT_THAT(ErrorsOf(Log), ::testing::ElementsAre(Error.ToStdString()));
		// A failed read must not leave a half-filled record, so nothing may be stored in it before
		// the image has proved good.
		EXPECT_EQ(Record.GameContext, "untouched");
	}
}

TEST(SavegameContainer, CppImagesDecodeWithOpensslAndPythonInFieldOrder)
{
	FTempDir Temp;
	// The script gets this text as it is, so it has to turn it into the same 32 bytes, "?"
	// replacements included.
	const char* const Key = "Tr\xC3\xA9kwood\xF0\x9F\x98\x80";
	BuildSaveEncryptionKeyFromText(Key);
	FGameCenterSavegame Record;
	// The four parts are written as eight hex digits each, without separators: 1, 2, 3 and
	// 0xABCDEF01 become 000000010000000200000003ABCDEF01.
	Record.InDoubtSaveHashes = {FGuid(1, 2, 3, 0xABCDEF01)};
	Record.UUID = "0F0E0D0C0B0A09080706050403020100";
	Record.GameUUID = "run-7";
	Record.GameContext = "Caf\xC3\xA9 \"quoted\"\n\ttabbed";
	Record.User = {"G:77", "Juniper Vale"};
	// Fractions of a second are not stored.
	Record.LastModifiedTime = FDateTime(2026, 3, 1, 12, 30, 5, 250);
	Record.Data = FString(std::string(3000, 'z'));
	Record.Tag = "t9";
	Record.Hash = FGuid(0xDEADBEEF, 0, 0x10, 0xFFFFFFFF);
	Record.Deleted = true;
	Record.DeviceModel = "Phone14,3";
	Record.IsUnclaimed = true;
	Record.Version = 1;
	Record.GameSaveVersion = 12;
	// Nothing has created deep/folder, so the write has to make the missing folders itself.
	ASSERT_EQ(WriteSaveFile(Record, Temp / "deep/folder/slot.save"), ESaveFailureReason::None);

	WriteTextFile(Temp / "want.json",
	              R"({"inDoubtSaveHashes": ["000000010000000200000003ABCDEF01"], "uUId": "0F0E0D0C0B0A09080706050403020100",)"
	              R"( "gameUUId": "run-7", "gameContext": "Café \"quoted\"\n\ttabbed",)"
	              R"( "user": {"userId": "G:77", "username": "Juniper Vale"}, "lastModifiedTime": "2026.03.01-12.30.05",)"
	              R"( "data": ")" + std::string(3000, 'z') +
	                  R"(", "tag": "t9", "hash": "DEADBEEF0000000000000010FFFFFFFF", "deleted": true,)"
	                  R"( "deviceModel": "Phone14,3", "isUnclaimed": true, "version": 1, "gameSaveVersion": 12})");
	const std::string Order = RunFixtureScript(
	    {"check", (Temp / "deep/folder/slot.save").ToStdString(), Key, (Temp / "want.json").ToStdString()});
	// Comparing parsed objects would not notice a changed member order, so the script prints the
	// names in the order it found them and that list is compared as text.
	EXPECT_EQ(Order, R"(["inDoubtSaveHashes", "uUId", "gameUUId", "gameContext", "user", "lastModifiedTime", "data", )"
	                 R"("tag", "hash", "deleted", "deviceModel", "isUnclaimed", "version", "gameSaveVersion"])"
	                 "\n");

	// And back: everything but the fraction of a second survives.
	TArray<uint8> Image = ReadBytes(Temp / "deep/folder/slot.save");
	FGameCenterSavegame Read;
	ASSERT_TRUE(DecryptSave(Read, Image));
	// The lambda drops the 250 milliseconds from Record before turning it into text, because the
	// stored time ends at 12.30.05.
	EXPECT_EQ(JsonStructToString(Read), [&] {
		Record.LastModifiedTime = FDateTime(2026, 3, 1, 12, 30, 5);
		return JsonStructToString(Record);
	}());
	BuildSaveEncryptionKeyFromText("");
}

TEST(SavegameContainer, ReadingFillsOnlyTheMembersPresentInAnyLetterCase)
{
	BuildSaveEncryptionKeyFromText("abcde");
	const std::string Text = R"({"UUID": "AB", "GAMEUUID": "run", "User": {"USERID": "G:1"}, "VERSION": 1})";
	TArray<uint8> Payload(Text.begin(), Text.end());
	// The payload ends in a zero byte that counts towards its size, so it is added before sealing.
	Payload.push_back(0);
	TArray<uint8> Image;
	FString Error;
	ASSERT_TRUE(SavegameContainer::Seal(Payload.data(), Payload.size(), Image, Error));
	FGameCenterSavegame Record;
	// These two members do not occur in the JSON. Their preset values must come through the read
	// unchanged, which shows that the reader does not reset the record first.
	Record.GameContext = "kept";
	Record.GameSaveVersion = 4;
	ASSERT_TRUE(DecryptSave(Record, Image));
	EXPECT_EQ(Record.UUID, "AB");
	EXPECT_EQ(Record.GameUUID, "run");
	EXPECT_EQ(Record.User.UserID, "G:1");
	// The nested user object has no name in it, so the value of a new record remains.
	EXPECT_EQ(Record.User.Username, "Unknown");
	EXPECT_EQ(Record.Version, 1);
	EXPECT_EQ(Record.GameContext, "kept");
	EXPECT_EQ(Record.GameSaveVersion, 4);
	BuildSaveEncryptionKeyFromText("");
}

TEST(SavegameContainer, RefusesAPayloadAboveTheReadersCap)
{
	BuildSaveEncryptionKeyFromText("abcde");
	FGameCenterSavegame Record;
	// Data alone has as many characters as the cap allows, and the JSON around it takes the
	// payload over. A run of one letter compresses to very little, so the limit has to be applied
	// to the uncompressed size.
	Record.Data = FString(std::string(SavegameContainer::MaxPayloadBytes, 'a'));
	FScopedAppleSDKLogCapture Log;
	TArray<uint8> Image;
	EXPECT_FALSE(SerializeSave(Record, Image));
	EXPECT_TRUE(Image.empty());
	EXPECT_THAT(ErrorsOf(Log), ::testing::ElementsAre("Failed to serialize savegame"));
	BuildSaveEncryptionKeyFromText("");
}

TEST(SavegameContainer, WriteNeedsTheImageAndSpareBytesFreeAndGoesOnWhenTheQueryFails)
{
	FScopedEngineFolders Folders;
	BuildSaveEncryptionKeyFromText("abcde");
	FGameCenterSavegame Record;
	Record.GameContext = "new";
	TArray<uint8> Image;
	ASSERT_TRUE(SerializeSave(Record, Image));
	// The limit is inclusive: with Required bytes free the write goes ahead, with one byte less it
	// is refused.
	const uint64 Required = Image.size() + SavegameContainer::SpareBytesForWrite;
	const FString Path = Folders.UserDir() + "Application Support/Savegames/u/slot.save";

	struct FCase
	{
		const char* Name;
		bool bQueryWorks;
		uint64 Free;
		ESaveFailureReason Result;
		const char* Error;
	} Cases[] = {
	    {"one byte short", true, Required - 1, ESaveFailureReason::LocalDeviceFull,
	     "Not enough space to write file: Required size <%llu> Avail space <%llu>"},
	    {"exactly enough", true, Required, ESaveFailureReason::None, nullptr},
	    {"query fails", false, 0, ESaveFailureReason::None, "Failed to get attributes of filesystem for path <%s> <5>"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Put back in each round, because a successful round has replaced the old content.
		ASSERT_TRUE(FFileHelper::SaveStringToFile("old save", Path));
		// The query refers to Case and must not be called after its round. The next round, and
		// then the block after the loop, install another one in time.
		SavegameContainer::SetFreeSpaceQueryForTesting([&](const FString& Asked, uint64& Free, int64& Code) {
			// Room is asked for on the application support folder, not on the save file's own
			// path.
			EXPECT_EQ(Asked, GetApplicationSupportDirectory());
			Free = Case.Free;
			Code = 5;
			return Case.bQueryWorks;
		});
		FScopedAppleSDKLogCapture Log;
		EXPECT_EQ(WriteSaveFile(Record, Path), Case.Result);
		const TArray<uint8> OnDisk = ReadBytes(Path);
		if (Case.Result == ESaveFailureReason::None)
		{
			EXPECT_TRUE(OnDisk == Image);
		}
		else
		{
			// A refused write must leave the earlier save whole.
			EXPECT_EQ(std::string(OnDisk.begin(), OnDisk.end()), "old save");
		}
		const FString Want = !Case.Error       ? FString()
		                     : Case.bQueryWorks ? FString::Printf(Case.Error, static_cast<unsigned long long>(Required),
		                                                          static_cast<unsigned long long>(Case.Free))
		                                        : FString::Printf(Case.Error, *GetApplicationSupportDirectory());
		// An empty Want stands for no logged error at all, not for an error with empty text.
		EXPECT_EQ(ErrorsOf(Log), Want.IsEmpty() ? std::vector<std::string>{} : std::vector<std::string>{Want.ToStdString()});
	}
	// The file alone is left in the folder: the write went through a temporary file beside it.
	TArray<FString> Left;
	IFileManager::Get().FindFiles(Left, Folders.UserDir() + "Application Support/Savegames/u/", "");
	EXPECT_EQ(Left, TArray<FString>{"slot.save"});
	// Asked directly, a failing query reads as all the room there is.
	{
		SavegameContainer::SetFreeSpaceQueryForTesting([](const FString&, uint64&, int64& Code) {
			Code = 5;
			return false;
		});
		FScopedAppleSDKLogCapture Log;
		// The largest value makes any comparison with the required size succeed, which is why a
		// write goes on when the query fails.
		EXPECT_EQ(GetFreeDiskSpace("/somewhere"), INT64_MAX);
		EXPECT_THAT(ErrorsOf(Log),
		            ::testing::ElementsAre("Failed to get attributes of filesystem for path </somewhere> <5>"));
	}
	// Takes the test query out again; the last check on free space below needs a real answer.
	SavegameContainer::SetFreeSpaceQueryForTesting(nullptr);

	// A path that cannot be a file: the write fails as Unknown.
	FScopedAppleSDKLogCapture Log;
	// The rounds above have left "u" behind as a folder, so no file can take its place. There is
	// enough room, hence Unknown and not LocalDeviceFull.
	EXPECT_EQ(WriteSaveFile(Record, Folders.UserDir() + "Application Support/Savegames/u"), ESaveFailureReason::Unknown);
	EXPECT_THAT(ErrorsOf(Log), ::testing::ElementsAre("Failed to write save file"));
	EXPECT_GT(GetFreeDiskSpace(Folders.UserDir()), 0);
	BuildSaveEncryptionKeyFromText("");
}
