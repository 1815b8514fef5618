// The Game Center subsystem driven as the content drives it, with the real helpers over the CloudKit and GameKit
// fakes, the real jobs and real files under temporary user folders. Each scenario is a script of content calls and
// fake answers; it is judged by the delegates the content heard, in order, and by the save files left.

#include "GameCenterTestSupport.h"
#include "QueueTestSupport.h"

#include "AppleGameCenterSubsystem.h"
#include "CloudHelper.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "GameCenterSavegameLibrary.h"
#include "GameKitHelper.h"
#include "VellmarkBundleUtils.h"

#include "Core/Async.h"
#include "Core/DateTime.h"
#include "Core/DispatchQueue.h"
#include "GameFramework/GameInstance.h"
#include "GameFramework/World.h"
#include "Misc/App.h"
#include "Misc/Base64.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Misc/PlatformVersion.h"
#include "Misc/PropertyList.h"
#include "UMG/Texture2D.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <optional>

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
	// Turns a reason into the word used in the event strings. The table is indexed by the enum's
	// numeric value, so the names must stand in the enum's order, and a new reason needs its name
	// at the same position here.
	const char* ReasonName(ESaveFailureReason Reason)
	{
		static const char* const Names[] = {"None",         "Conflict",      "NoCloud",      "LocalDeviceFull",
		                                    "CloudDeviceFull", "FutureVersion", "NetworkError", "Unknown"};
		return Names[static_cast<int32>(Reason)];
	}

	// Shared fixture: real subsystem and helpers, with only the container, the GameKit platform,
	// the clock and the folders replaced. Tests start the subsystem with Make or Start, let queued
	// work run with Pump, and compare what Heard returns with the expected events.
	class GameCenterSubsystem : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FApp::SetRunning(true);
			Folders.emplace();
			BuildSaveEncryptionKeyFromText("Fernhollow-Ash9");
			// In pumped mode queued work waits until Pump runs it. That lets a test look at the
			// state between a call and its answer, for example that a save is still in progress
			// right after Save returns.
			SetMainQueueMode(EDispatchQueueMode::Pumped);
			SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
			PreviousClock = FDateTimeClock::Set(&Clock);
			// Time stands still unless a test advances the clock, so two settings changed without
			// an Advance between them carry exactly the same time.
			Clock.SetUtcNow(FDateTime(2026, 3, 1, 9, 0, 0));
			Cloud = std::make_shared<FFakeCloudContainer>();
			Kit = std::make_shared<FFakeGameKitPlatform>();
			Kit->SetLocalPlayer({true, "G:Player7", "Wren", false});
			// The providers return whatever the members hold at the moment of the call. A test may
			// therefore put a new fake into Kit and reset the helper, and the next helper gets the
			// new fake.
			FCloudContainerProvider::Set([this] { return Cloud; });
			FGameKitPlatformProvider::Set([this] { return Kit; });
			// The helpers are shared across tests, so they are reset once the providers are in
			// place. Otherwise a helper could still hold the fake of an earlier test.
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FCommandLine::Set("");
		}
		void TearDown() override
		{
			// Several tests shut their instance down themselves and then reset the pointer, so an
			// empty pointer here means there is nothing left to shut down. The shutdown comes
			// before the fakes and folders go, because the subsystem still uses them.
			if (Instance)
			{
				Instance->Shutdown();
				Instance.reset();
			}
			// A task left on the game thread's queue would otherwise run in the next test's first
			// Pump, against objects that are gone by then.
			FGameThreadTaskQueue::Get().DiscardPending();
			// The full-disk scenarios replace this process-wide query and do not all put it back,
			// so it is cleared for every test.
			SavegameContainer::SetFreeSpaceQueryForTesting(nullptr);
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FCloudContainerProvider::Set(nullptr);
			FGameKitPlatformProvider::Set(nullptr);
			FDateTimeClock::Set(PreviousClock);
			FCommandLine::Set("");
			// The folders go only after the instance and the helpers are finished, so nothing
			// still works on files below them.
			Folders.reset();
			BuildSaveEncryptionKeyFromText("");
			FApp::SetRunning(false);
		}

		// Creates the game instance with the subsystem and listens to it, but does not call Begin,
		// so a test can act before the sign-in. The reference belongs to Instance and is dead once
		// Instance is reset; a test that needs a second one shuts the first down beforehand.
		UAppleGameCenterSubsystem& Make()
		{
			Instance = std::make_unique<UGameInstance>();
			Instance->AddSubsystemClass<UAppleGameCenterSubsystem>();
			Instance->Init();
			// Sets the key text again after Init, so that from here on FilesIn, InCloud and
			// PutInCloud work with the same key as the subsystem, whatever Init did to it.
			BuildSaveEncryptionKeyFromText("Fernhollow-Ash9");
			UAppleGameCenterSubsystem& Made = *Instance->GetSubsystem<UAppleGameCenterSubsystem>();
			Listen(Made);
			return Made;
		}

		// Begins (online unless told otherwise) and lets the sign-in and both loads finish.
		UAppleGameCenterSubsystem& Start(bool bOnline = true, int32 Version = 3)
		{
			// Make subscribes before Begin, so the events of the sign-in and of both loads are
			// recorded as well. A test that cares only about later events calls Heard once to drop
			// them.
			UAppleGameCenterSubsystem& Made = Make();
			Made.Begin(Version, bOnline);
			Pump();
			return Made;
		}

		// Writes the events of five delegates as short strings into one list, so a test can check
		// the order across delegates, for example "ICloudUser _claimer" before "SavegamesLoaded
		// 1". Avatars, leaderboards, public data and the presenting state are not recorded here;
		// the tests for those add their own listeners.
		void Listen(UAppleGameCenterSubsystem& Sub)
		{
			Sub.OnGameCenterUserChange.AddLambda([this](FUserDetails User)
			                                     { Events.push_back("GameCenterUser " + User.UserID.ToStdString()); });
			Sub.OnICloudUserChange.AddLambda([this](FUserDetails User)
			                                 { Events.push_back("ICloudUser " + User.UserID.ToStdString()); });
			Sub.OnSavegamesLoaded.AddLambda([this](TArray<FGameCenterSavegamePair> Pairs)
			                                { Events.push_back("SavegamesLoaded " + std::to_string(Pairs.size())); });
			Sub.OnSavegameSaved.AddLambda(
			    [this](bool bSuccess, ESaveFailureReason Reason, FGameCenterSavegamePair Pair)
			    {
				    Events.push_back(std::string("Saved ") + (bSuccess ? "true " : "false ") + ReasonName(Reason));
				    // The pairs are kept beside the strings because a string carries only success
				    // and reason. Heard does not empty this list, so back() is the latest save
				    // answer even after the events were taken.
				    SavedPairs.push_back(Pair);
			    });
			Sub.OnRoamingSettingsUpdated.AddLambda([this] { Events.push_back("SettingsUpdated"); });
		}

		// Runs every queue and the game thread's tasks until all are quiet.
		void Pump() { RunQueuesUntilQuiet({&Cloud->Queue(), &Kit->Queue()}); }

		// Takes the events heard so far.
		std::vector<std::string> Heard()
		{
			// Swapping empties the list while handing it over, so each call returns only what was
			// heard since the one before.
			std::vector<std::string> Out;
			Out.swap(Events);
			return Out;
		}

		static FString SaveDir(const FString& UserKey) { return GetUserSaveDir(UserKey, false); }
		// Saves made while no iCloud user is known land in this folder, which is why the offline
		// tests look here.
		static FString UnclaimedDir() { return GetUserSaveDir("Unclaimed", false); }
		// The records in a save folder, by file name.
		static TArray<FGameCenterSavegame> FilesIn(const FString& Dir)
		{
			TArray<FGameCenterSavegame> Out;
			TArray<FString> Names;
			IFileManager::Get().FindFiles(Names, Dir, ".save");
			// The names are sorted so that the result does not depend on the order in which the
			// file system lists them. Tombstones are ordinary files here, so deleted records are
			// counted too.
			std::sort(Names.begin(), Names.end());
			for (const FString& Name : Names)
			{
				TArray<uint8> Image = ReadBytes(Dir + Name);
				FGameCenterSavegame Record;
				// A file that does not decrypt fails the test but is still added to the result, so
				// the count always matches the number of files.
				EXPECT_TRUE(DecryptSave(Record, Image)) << *Name;
				Out.push_back(Record);
			}
			return Out;
		}

		static FGameCenterSavegame NewSave(const char* Data)
		{
			FGameCenterSavegame Save = UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave();
			Save.Data = Data;
			return Save;
		}

		// Puts a record into iCloud as another device would have saved it.
		FString PutInCloud(const FGameCenterSavegame& Save)
		{
			// Goes past the subsystem and writes straight into the fake's private database. The
			// UUID is the record name, so a save that is already there is replaced, and the copy
			// the subsystem last matched is out of date afterwards.
			TArray<uint8> Image;
			EXPECT_TRUE(SerializeSave(Save, Image));
			FCloudRecord Record;
			Record.RecordType = "Savegame";
			Record.RecordName = Save.UUID;
			Record.Data = Image;
			return Cloud->Private().AddRecord(Record)->ChangeTag;
		}
		std::optional<FGameCenterSavegame> InCloud(const FString& UUID) const
		{
			// Returns nothing both when the record is missing and when it has no data. A record
			// that is there but does not decrypt fails the test instead.
			const std::optional<FCloudRecord> Record = Cloud->Private().GetRecord(UUID);
			if (!Record || !Record->Data)
			{
				return std::nullopt;
			}
			TArray<uint8> Image = *Record->Data;
			FGameCenterSavegame Save;
			EXPECT_TRUE(DecryptSave(Save, Image));
			return Save;
		}

		void DiskFull()
		{
			// Makes every free space query succeed with an answer of 10, too little for any save.
			// It holds until the query is set back to nullptr, so a script can free the disk again
			// halfway through.
			SavegameContainer::SetFreeSpaceQueryForTesting([](const FString&, uint64& Free, int64&)
			                                               {
				                                               Free = 10;
				                                               return true;
			                                               });
		}

		// Optional, so that SetUp and TearDown decide when the temporary folders appear and
		// vanish, not the fixture's constructor and destructor.
		std::optional<FScopedEngineFolders> Folders;
		FFixedDateTimeClock Clock;
		const IDateTimeClock* PreviousClock = nullptr;
		std::shared_ptr<FFakeCloudContainer> Cloud;
		std::shared_ptr<FFakeGameKitPlatform> Kit;
		std::unique_ptr<UGameInstance> Instance;
		std::vector<std::string> Events;
		std::vector<FGameCenterSavegamePair> SavedPairs;
	};

	// The event expected when the fake container's account answers. The id after the space is also
	// the user key of the save and settings folders in the online tests.
	const std::string CloudUser = "ICloudUser _a1b2c3d4e5f60718293a4b5c6d7e8f90";
} // namespace

// ---- Start and sign-in --------------------------------------------------------------------------------------------

TEST_F(GameCenterSubsystem, OfflineStartsReachNoHelperAndSimulateTheSignIn)
{
	// There are two ways to be offline, and both must look the same to the content: the -nogc
	// switch, and Begin called with the cloud turned off.
	for (const bool bNoGC : {true, false})
	{
		SCOPED_TRACE(bNoGC ? "nogc" : "cloud off");
		FCommandLine::Set(bNoGC ? "-nogc" : "");
		UAppleGameCenterSubsystem& Sub = Make();
		// Until a sign-in has answered, the player counts as underage. The simulated sign-in turns
		// this to false, as checked further down.
		EXPECT_TRUE(Sub.IsGameCenterUserUnderage());
		// The second argument equals bNoGC. With -nogc the content asks for online and the command
		// line overrules it; without the switch the content itself asks for offline.
		Sub.Begin(3, !bNoGC ? false : true);
		Pump();
		std::vector<std::string> Got = Heard();
		ASSERT_EQ(Got.size(), 4u);
		EXPECT_EQ(Got[0], "GameCenterUser DummyUser");
		EXPECT_EQ(Got[1], "ICloudUser ");
		// The two loads run as separate jobs, so only the sign-in events before them have a fixed
		// order.
		EXPECT_THAT((std::vector<std::string>{Got.begin() + 2, Got.end()}),
		            ::testing::UnorderedElementsAre("SavegamesLoaded 0", "SettingsUpdated"));
		EXPECT_FALSE(Sub.IsGameCenterUserUnderage());
		EXPECT_FALSE(Sub.IsOnlineEnabled());
		EXPECT_TRUE(Sub.IsFirstGameplaySession());
		// The fakes count what reaches them. Zero calls show that the offline path is decided
		// before the helpers, not answered by them with an error.
		EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::Authenticate), 0);
		EXPECT_EQ(Cloud->Private().NumQueries(), 0);
		EXPECT_EQ(Cloud->Private().NumModifyOperations(), 0);

		// A second Begin changes nothing.
		Sub.Begin(9, true);
		Pump();
		EXPECT_THAT(Heard(), IsEmpty());
		EXPECT_EQ(Sub.GetGameSaveVersion(), 3);
		// The second pass makes its own instance, so this one is shut down first and the helpers
		// are reset, leaving nothing of the first pass behind.
		Instance->Shutdown();
		Instance.reset();
		CloudHelper::ResetForTesting();
		GameKitHelper::ResetForTesting();
	}
}

TEST_F(GameCenterSubsystem, OverrideSaveVersionReadsTheNumberRightAfterTheWord)
{
	// The number may follow the word directly or after a space. With "=7" the word is found but no
	// digit follows, so the result is 0 and not "no override". Letter case does not matter, the
	// word must come right after the dash, and a number too large for int32 stops at the largest
	// value.
	const struct
	{
		const char* CommandLine;
		std::optional<int32> Version;
	} Cases[] = {
	    {"-overridesaveversion7", 7},    {"-overridesaveversion 7", 7}, {"-overridesaveversion=7", 0},
	    {"-OverrideSaveVersion12 -x", 12}, {"-xoverridesaveversion7", std::nullopt}, {"", std::nullopt},
	    {"-overridesaveversion99999999999", std::numeric_limits<int32>::max()},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(ParseOverrideSaveVersion(Case.CommandLine), Case.Version) << Case.CommandLine;
	}
	FCommandLine::Set("-overridesaveversion 7");
	// The command line wins over the version the content passes: Begin gets 3, but the subsystem
	// reports 7.
	EXPECT_EQ(Start(false, 3).GetGameSaveVersion(), 7);
}

TEST_F(GameCenterSubsystem, OnlineSignInRunsGameCenterThenICloudThenTheLoads)
{
	UAppleGameCenterSubsystem& Sub = Start();
	const std::vector<std::string> Got = Heard();
	ASSERT_EQ(Got.size(), 4u);
	EXPECT_THAT((std::vector<std::string>{Got.begin(), Got.begin() + 2}), ElementsAre("GameCenterUser G:Player7", CloudUser));
	// Separate jobs answer the saves and the settings.
	EXPECT_THAT((std::vector<std::string>{Got.begin() + 2, Got.end()}),
	            ::testing::UnorderedElementsAre("SavegamesLoaded 0", "SettingsUpdated"));
	EXPECT_EQ(Sub.GetGameCenterUser().Username, "Wren");
	EXPECT_FALSE(Sub.IsGameCenterUserUnderage());

	// An answer whose id differs only in letter case is no change: nothing is raised, the name stays.
	Sub.HandleAuthenticate([] {
		// The answer is handed to the subsystem directly, because the fake platform would report
		// the same player with the same spelling.
		FAuthenticateReturn Again;
		Again.User = {"g:PLAYER7", "Other"};
		Again.Underage = true;
		return Again;
	}());
	EXPECT_THAT(Heard(), IsEmpty());
	EXPECT_EQ(Sub.GetGameCenterUser().Username, "Wren");
	// The underage flag is taken from each answer, even when the user counts as unchanged and no
	// event is raised.
	EXPECT_TRUE(Sub.IsGameCenterUserUnderage());
}

TEST_F(GameCenterSubsystem, ResultsAfterDeinitializeGoNowhere)
{
	Start(false);
	// Results reach the subsystem through this global callback. It is set while the subsystem
	// lives and must be empty after the shutdown, or a late answer would be passed to a destroyed
	// object.
	ASSERT_TRUE(GGameCenterResultCallback.IsSet());
	Heard();
	Instance->Shutdown();
	Instance.reset();
	EXPECT_FALSE(GGameCenterResultCallback.IsSet());
	ReportGameCenterResult(1, MakeAuthenticateReturn(true, "", "G:Late", "Late", false));
	Pump();
	EXPECT_THAT(Heard(), IsEmpty());
}

// ---- Saving -------------------------------------------------------------------------------------------------------

struct FSaveScenario
{
	// Becomes part of the generated test's name, so it may contain only letters, digits and
	// underscores and must be unique in the table.
	const char* Name;
	bool bOnline;
	// Runs after the start-up events were dropped. It gets the fixture as an argument because the
	// scripts are plain lambdas outside the class.
	std::function<void(class GameCenterSubsystemSaves&, UAppleGameCenterSubsystem&)> Script;
	// The events still unread after the script and a last Pump. What a script takes with Heard
	// itself must not be listed here, so an empty list can also mean that the script checked
	// everything.
	std::vector<std::string> Expected;
};

// Makes the fixture's protected members public, since the scripts in the table are not members and
// could not reach them otherwise. A script that needs another helper needs another using line
// here.
class GameCenterSubsystemSaves : public GameCenterSubsystem, public ::testing::WithParamInterface<FSaveScenario>
{
public:
	using GameCenterSubsystem::Cloud;
	using GameCenterSubsystem::Clock;
	using GameCenterSubsystem::DiskFull;
	using GameCenterSubsystem::FilesIn;
	using GameCenterSubsystem::Heard;
	using GameCenterSubsystem::InCloud;
	using GameCenterSubsystem::NewSave;
	using GameCenterSubsystem::Pump;
	using GameCenterSubsystem::PutInCloud;
	using GameCenterSubsystem::SavedPairs;
	using GameCenterSubsystem::SaveDir;
	using GameCenterSubsystem::Start;
	using GameCenterSubsystem::UnclaimedDir;
	// Folder of the fake's iCloud account. Scenarios that start offline have no such user and find
	// their files in UnclaimedDir.
	static FString UserDir() { return SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90"); }
};

TEST_P(GameCenterSubsystemSaves, Scenario)
{
	UAppleGameCenterSubsystem& Sub = Start(GetParam().bOnline);
	Heard();
	// An ASSERT that fails inside a script leaves only the script; the checks below still run and
	// may report follow-up failures.
	GetParam().Script(*this, Sub);
	Pump();
	EXPECT_THAT(Heard(), ElementsAreArray(GetParam().Expected));
	EXPECT_FALSE(Sub.IsSaveInProgress());
}

// In each entry the flag after the name tells whether the subsystem starts online, which decides
// the folder its files are in and whether a save also goes to iCloud.
const FSaveScenario SaveScenarios[] = {
    {"SaveDuringASaveIsSavedAgainWithTheNewestContent", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     FGameCenterSavegame Save = T.NewSave("first");
	     Sub.Save(Save);
	     EXPECT_TRUE(Sub.IsSaveInProgress());
	     Save.Data = "second";
	     // The second call comes while the first upload is still unanswered. It is not sent at
	     // once but follows when the first is done, hence two modify operations and two success
	     // events for one file and one record.
	     Sub.Save(Save);
	     T.Pump();
	     ASSERT_EQ(T.FilesIn(T.UserDir()).size(), 1u);
	     EXPECT_EQ(T.FilesIn(T.UserDir())[0].Data, "second");
	     // A confirmed save has its Hash cleared, in the file as well. A Hash that is still valid
	     // marks content whose saving was not confirmed, which the following scenarios rely on.
	     EXPECT_FALSE(T.FilesIn(T.UserDir())[0].Hash.IsValid());
	     EXPECT_EQ(T.InCloud(Save.UUID)->Data, "second");
	     EXPECT_EQ(T.Cloud->Private().NumModifyOperations(), 2);
     },
     {"Saved true None", "Saved true None"}},
    {"SaveLocalDuringACloudSaveWritesNothingUntilTheNextSave", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     FGameCenterSavegame Save = T.NewSave("cloud");
	     Sub.Save(Save);
	     Save.Data = "local";
	     // The list takes the new content at once, while the file keeps the content of the save
	     // under way. Nothing was pumped yet, so the file holding "cloud" also shows that Save
	     // writes locally before it returns.
	     Sub.SaveLocal(Save);
	     EXPECT_EQ(Sub.GetSavegames()[0].Savegame.Data, "local");
	     EXPECT_EQ(T.FilesIn(T.UserDir())[0].Data, "cloud");
	     T.Pump();
	     // Only the cloud save went up; the local-only change stays unconfirmed until the record's next save.
	     EXPECT_EQ(T.InCloud(Save.UUID)->Data, "cloud");
	     EXPECT_EQ(T.Cloud->Private().NumModifyOperations(), 1);
	     EXPECT_EQ(Sub.GetSavegames()[0].Savegame.Data, "local");
	     EXPECT_TRUE(Sub.GetSavegames()[0].Savegame.Hash.IsValid());
     },
     {"Saved true None"}},
    {"AFutureVersionIsRefusedAtOnceAndEndsTheSaveUnderWay", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     FGameCenterSavegame First = T.NewSave("first");
	     Sub.Save(First);
	     FGameCenterSavegame Future = T.NewSave("future");
	     // Version 2 is newer than this code can handle, so the save is refused before anything is
	     // written or sent.
	     Future.Version = 2;
	     Sub.Save(Future);
	     // Heard without a Pump: the refusal is reported inside the call to Save, not by a queued
	     // job.
	     EXPECT_THAT(T.Heard(), ElementsAre("Saved false FutureVersion"));
	     // The refusal also clears the in-progress state of the first save, although its upload is
	     // still running. That upload's answer arrives later and is the one "Saved true None" left
	     // in the expected list.
	     EXPECT_FALSE(Sub.IsSaveInProgress());
	     EXPECT_EQ(T.SavedPairs.back().Savegame.Data, "future");
	     T.Pump();
	     EXPECT_EQ(T.FilesIn(T.UserDir()).size(), 1u);
	     EXPECT_FALSE(T.InCloud(Future.UUID));
     },
     {"Saved true None"}},
    {"AFullDiskOnlineTellsLocalDeviceFullThenTheCloudAnswer", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     // Online, a failed local write does not stop the upload. One call to Save therefore gives
	     // two events, the local failure first and the iCloud answer second, and the content is in
	     // iCloud while no file exists.
	     T.DiskFull();
	     FGameCenterSavegame Save = T.NewSave("big");
	     Sub.Save(Save);
	     T.Pump();
	     EXPECT_THAT(T.FilesIn(T.UserDir()), IsEmpty());
	     EXPECT_EQ(T.InCloud(Save.UUID)->Data, "big");
     },
     {"Saved false LocalDeviceFull", "Saved true None"}},
    {"AFullDiskOfflineEndsTheSaveOnceAndKeepsTheHash", false,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     T.DiskFull();
	     FGameCenterSavegame Save = T.NewSave("big");
	     Sub.Save(Save);
	     T.Pump();
	     // Offline there is no second answer to wait for, so the local failure is the only event
	     // and ends the save.
	     EXPECT_THAT(T.Heard(), ElementsAre("Saved false LocalDeviceFull"));
	     EXPECT_FALSE(Sub.IsSaveInProgress());
	     EXPECT_TRUE(Sub.GetSavegames()[0].Savegame.Hash.IsValid());
	     // Save writes the new Hash into the caller's record, so the list and the caller can be
	     // compared. It stays valid because the content was never stored.
	     EXPECT_EQ(Sub.GetSavegames()[0].Savegame.Hash, Save.Hash);
	     EXPECT_THAT(T.FilesIn(T.UnclaimedDir()), IsEmpty());
	     // The next save starts at once.
	     SavegameContainer::SetFreeSpaceQueryForTesting(nullptr);
	     Sub.Save(Save);
	     T.Pump();
	     ASSERT_EQ(T.FilesIn(T.UnclaimedDir()).size(), 1u);
	     // Although the failed try left its Hash on the record, the file written by the successful
	     // retry carries no in-doubt hashes.
	     EXPECT_EQ(T.FilesIn(T.UnclaimedDir())[0].InDoubtSaveHashes.size(), 0u);
     },
     {"Saved true None"}},
    {"ACloudConflictIsReportedAsConflict", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     FGameCenterSavegame Save = T.NewSave("mine");
	     Sub.Save(Save);
	     T.Pump();
	     T.Heard();
	     // Another device saves over the record.
	     FGameCenterSavegame Theirs = *T.InCloud(Save.UUID);
	     Theirs.Data = "theirs";
	     // A new Hash makes this copy one that this device never sent, so it can only be taken for
	     // someone else's save.
	     Theirs.Hash = FGuid::NewGuid();
	     T.PutInCloud(Theirs);
	     // The content saves the listed record, which carries the tag of the copy it last matched.
	     Save = Sub.GetSavegames()[0].Savegame;
	     Save.Data = "mine again";
	     Sub.Save(Save);
	     T.Pump();
	     // The subsystem's tag is older than the record's, so the upload is turned down and the
	     // other device's copy stays. That copy is handed back as CloudSave, in the event and in
	     // the list, so the content has both versions at hand.
	     EXPECT_EQ(T.InCloud(Save.UUID)->Data, "theirs");
	     EXPECT_EQ(T.SavedPairs.back().CloudSave.Data, "theirs");
	     EXPECT_EQ(Sub.GetSavegames()[0].CloudSave.Data, "theirs");
     },
     {"Saved false Conflict"}},
    {"AnUnclaimedSaveIsClaimedAfterSignIn", false,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     FGameCenterSavegame Save = T.NewSave("early");
	     Sub.Save(Save);
	     T.Pump();
	     ASSERT_EQ(T.FilesIn(T.UnclaimedDir()).size(), 1u);
	     EXPECT_TRUE(T.FilesIn(T.UnclaimedDir())[0].IsUnclaimed);
	     EXPECT_THAT(T.Heard(), ElementsAre("Saved true None"));
	     // iCloud signs in later; the reload lists the unclaimed save, and the next save claims it.
	     FAuthenticateReturn Account;
	     Account.User = {"_claimer", "_claimer"};
	     // The subsystem was started offline, so the account answer is passed in by hand. A new
	     // iCloud user makes it load the saves and the settings again, as the three events show.
	     Sub.HandleCloudAccount(Account);
	     T.Pump();
	     EXPECT_THAT(T.Heard(), ElementsAre("ICloudUser _claimer", "SavegamesLoaded 1", "SettingsUpdated"));
	     Save = Sub.GetSavegames()[0].Savegame;
	     Save.Data = "claimed";
	     Sub.Save(Save);
	     T.Pump();
	     // Claiming moves the save: it is written to the user's folder, its file in the unclaimed
	     // folder goes, and the flag is cleared in both the file and the list.
	     EXPECT_THAT(T.FilesIn(T.UnclaimedDir()), IsEmpty());
	     const TArray<FGameCenterSavegame> Claimed = T.FilesIn(T.SaveDir("_claimer"));
	     ASSERT_EQ(Claimed.size(), 1u);
	     EXPECT_FALSE(Claimed[0].IsUnclaimed);
	     EXPECT_EQ(Claimed[0].Data, "claimed");
	     EXPECT_FALSE(Sub.GetSavegames()[0].Savegame.IsUnclaimed);
     },
     {"Saved true None"}},
    {"InDoubtHashesStopAtAHundred", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     T.Cloud->Private().SetModifyError(4); // network failure: no save is confirmed
	     FGameCenterSavegame Save = T.NewSave("x");
	     std::vector<FGuid> Hashes;
	     // Three saves more than the limit of 100. Every one fails, so each leaves another hash in
	     // doubt: those of saves 0 to 99 fill the list, and those of 100, 101 and 102 find no
	     // room.
	     for (int32 I = 0; I < 103; ++I)
	     {
		     Sub.Save(Save);
		     // Read after Save, because the call gives the record a new Hash each time.
		     Hashes.push_back(Save.Hash);
		     T.Pump();
	     }
	     const FGameCenterSavegame Listed = Sub.GetSavegames()[0].Savegame;
	     ASSERT_EQ(Listed.InDoubtSaveHashes.size(), 100u);
	     // The oldest are kept; the newest unconfirmed ones are not.
	     EXPECT_EQ(Listed.InDoubtSaveHashes.front(), Hashes[0]);
	     EXPECT_EQ(Listed.InDoubtSaveHashes.back(), Hashes[99]);
	     EXPECT_EQ(T.FilesIn(T.UserDir())[0].InDoubtSaveHashes.size(), 100u);
	     // Each failed save raised exactly one event. Taking them here is why the expected list of
	     // this entry is empty.
	     EXPECT_EQ(T.Heard().size(), 103u);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, GameCenterSubsystemSaves, ::testing::ValuesIn(SaveScenarios),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Reloading against iCloud -------------------------------------------------------------------------------------

TEST_F(GameCenterSubsystem, AReloadReconcilesLocalFilesWithICloud)
{
	UAppleGameCenterSubsystem& Sub = Start();
	const FString UserDir = SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90");

	// Only in iCloud: listed with equal halves and written locally.
	FGameCenterSavegame CloudOnly = NewSave("from the other device");
	CloudOnly.Version = 1;
	PutInCloud(CloudOnly);
	// Local with a tag, gone from iCloud: listed with a CloudSave marked deleted.
	FGameCenterSavegame Gone = NewSave("gone");
	// A tag means the save was matched with an iCloud record before. Together with the missing
	// record, this lets the reload tell a deletion elsewhere from a save that was never uploaded.
	Gone.Tag = "t-old";
	// Written directly into the folder under the name the subsystem uses, the UUID plus ".save",
	// so the reload finds it like a file of its own.
	ASSERT_EQ(WriteSaveFile(Gone, UserDir + Gone.UUID + ".save"), ESaveFailureReason::None);
	Heard();
	Sub.ReloadSaves();
	Pump();
	EXPECT_THAT(Heard(), ElementsAre("SavegamesLoaded 2"));
	for (const FGameCenterSavegamePair& Pair : Sub.GetSavegames())
	{
		if (Pair.Savegame.UUID == CloudOnly.UUID)
		{
			EXPECT_EQ(Pair.CloudSave.Data, "from the other device");
			EXPECT_EQ(Pair.Savegame.Data, Pair.CloudSave.Data);
		}
		else
		{
			EXPECT_EQ(Pair.Savegame.UUID, Gone.UUID);
			// Only the iCloud half is marked deleted. The local half and its file stay, so the
			// player's copy is not lost because another device removed the record.
			EXPECT_TRUE(Pair.CloudSave.Deleted);
			EXPECT_FALSE(Pair.Savegame.Deleted);
		}
	}
	EXPECT_EQ(FilesIn(UserDir).size(), 2u);
}

// An iCloud record that does not decrypt is neither a save nor a deletion: the local save keeps its pairing, its
// tombstone too, and nothing is listed or written for the record.
TEST_F(GameCenterSubsystem, AnICloudRecordThatDoesNotReadIsNeitherASaveNorADeletion)
{
	UAppleGameCenterSubsystem& Sub = Start();
	const FString UserDir = SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90");
	// Looks a pair up by UUID and returns a copy, since a reload rebuilds the list. When nothing
	// matches, the test fails and a blank pair comes back, so the lines after it can still run.
	auto Find = [&Sub](const FString& UUID)
	{
		for (const FGameCenterSavegamePair& Pair : Sub.GetSavegames())
		{
			if (Pair.Savegame.UUID == UUID)
			{
				return Pair;
			}
		}
		ADD_FAILURE() << "not listed: " << *UUID;
		return FGameCenterSavegamePair();
	};
	for (const bool bDeleted : {false, true})
	{
		SCOPED_TRACE(bDeleted ? "a tombstone" : "a save");
		FGameCenterSavegame Save = NewSave("my journey");
		Sub.Save(Save);
		Pump();
		// Taken from the list again, because the listed record carries the tag the upload was
		// given, while the script's own copy does not.
		Save = Find(Save.UUID).Savegame;
		ASSERT_FALSE(Save.Tag.IsEmpty()) << "uploaded";
		std::optional<FCloudRecord> Record = Cloud->Private().GetRecord(Save.UUID);
		ASSERT_TRUE(Record);
		// Keeps the record and its name but swaps the content for 64 equal bytes, which do not
		// decrypt as a save.
		Record->Data = TArray<uint8>(64, 0x3C);
		Cloud->Private().AddRecord(*Record);
		if (bDeleted)
		{
			// The deletion's own iCloud request fails: the tombstone waits for the next reload.
			Cloud->Private().SetItemError(Save.UUID, 10);
			Sub.DeleteSavegame(Save);
			Pump();
			Cloud->Private().ClearItemErrors();
		}
		// Taken after the deletion, so in the second round the tombstone is part of the files that
		// must still be there afterwards.
		const TArray<FGameCenterSavegame> FilesBefore = FilesIn(UserDir);
		FScopedAppleSDKLogCapture Log;
		Heard();
		Sub.ReloadSaves();
		Pump();
		// The second round also lists the first round's save, whose iCloud record has gone by then.
		EXPECT_THAT(Heard(), ElementsAre("SavegamesLoaded 1"));
		// A tombstone is not listed, so in the second round there is no pair to look for. The one
		// save listed then is the first round's.
		if (!bDeleted)
		{
			const FGameCenterSavegamePair Pair = Find(Save.UUID);
			EXPECT_EQ(Pair.Savegame.Tag, Save.Tag);
			EXPECT_FALSE(Pair.CloudSave.Deleted) << "iCloud holds a record: it is not called deleted";
			EXPECT_EQ(Pair.CloudSave.UUID, "");
		}
		for (const FGameCenterSavegamePair& Pair : Sub.GetSavegames())
		{
			EXPECT_NE(Pair.Savegame.UUID, "") << "no blank save is listed";
		}
		const TArray<FGameCenterSavegame> FilesAfter = FilesIn(UserDir);
		ASSERT_EQ(FilesAfter.size(), FilesBefore.size()) << "nothing is written for the record, the tombstone stays";
		// A blank record written by mistake would have an empty UUID and so the bare file name
		// ".save".
		EXPECT_FALSE(IFileManager::Get().FileExists(UserDir + ".save"));
		EXPECT_THAT(ErrorsOf(Log), Contains(HasSubstr("DecryptSave")));
		EXPECT_TRUE(Cloud->Private().GetRecord(Save.UUID)) << "the record is not deleted either";
		// Once the record is gone, this reload can settle the round: the first round's save is
		// then listed as deleted in iCloud, and the second round's tombstone can go.
		Cloud->Private().RemoveRecord(Save.UUID);
		Sub.ReloadSaves();
		Pump();
	}
}

TEST_F(GameCenterSubsystem, ADeletedRecordsTombstoneAsksICloudUntilICloudLacksIt)
{
	UAppleGameCenterSubsystem& Sub = Start();
	const FString UserDir = SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90");
	FGameCenterSavegame Save = NewSave("doomed");
	Sub.Save(Save);
	Pump();
	Save = Sub.GetSavegames()[0].Savegame;
	// iCloud will refuse the deletion once: the record stays there.
	Cloud->Private().SetItemError(Save.UUID, 10);
	Sub.DeleteSavegame(Save);
	// The save leaves the list within the call, before iCloud was asked. What stays is the file,
	// now a tombstone that remembers the deletion until iCloud has followed it.
	EXPECT_THAT(Sub.GetSavegames(), IsEmpty());
	Pump();
	ASSERT_EQ(FilesIn(UserDir).size(), 1u);
	EXPECT_TRUE(FilesIn(UserDir)[0].Deleted);
	ASSERT_TRUE(InCloud(Save.UUID));

	// iCloud still has it: the reload asks again and keeps the tombstone.
	Cloud->Private().ClearItemErrors();
	Heard();
	Sub.ReloadSaves();
	Pump();
	EXPECT_THAT(Heard(), ElementsAre("SavegamesLoaded 0"));
	EXPECT_FALSE(InCloud(Save.UUID));
	// The tombstone outlives the reload that deletes the record, because that reload still loaded
	// the record from iCloud. Only a later load that no longer finds it proves the deletion, and
	// without the tombstone a failed one would bring the save back.
	ASSERT_EQ(FilesIn(UserDir).size(), 1u);

	// Now iCloud lacks it: the tombstone goes.
	Sub.ReloadSaves();
	Pump();
	EXPECT_THAT(FilesIn(UserDir), IsEmpty());
}

TEST_F(GameCenterSubsystem, OfflineATombstoneIsRemovedOnReload)
{
	UAppleGameCenterSubsystem& Sub = Start(false);
	FGameCenterSavegame Save = NewSave("doomed");
	Sub.Save(Save);
	Pump();
	Save = Sub.GetSavegames()[0].Savegame;
	Sub.DeleteSavegame(Save);
	Pump();
	// Deleting leaves a tombstone offline too. With no iCloud to ask, the first reload removes it
	// instead of waiting for a confirmation, and no request is made.
	ASSERT_EQ(FilesIn(UnclaimedDir()).size(), 1u);
	Sub.ReloadSaves();
	Pump();
	EXPECT_THAT(FilesIn(UnclaimedDir()), IsEmpty());
	EXPECT_EQ(Cloud->Private().NumModifyOperations(), 0);
}

// ---- Roaming settings ---------------------------------------------------------------------------------------------

TEST_F(GameCenterSubsystem, TwoDevicesAgreeOnTheLaterValueAndEqualTimesKeepTheirOwn)
{
	// Each device has its own files and shares the one iCloud; each run is a fresh start on that device.
	FTempDir OtherDevice;
	const FString DeviceA = Folders->UserDir();
	const FString DeviceB = OtherDevice.Path() + "User/";
	// Plays one session on one device: it switches the user folder, resets the helpers, starts the
	// subsystem, runs the script and shuts down. Cloud stays the same object throughout, so it is
	// all the two devices share.
	auto Run = [&](const FString& Device, const std::function<void(UAppleGameCenterSubsystem&)>& Script)
	{
		FPaths::SetUserDir(Device);
		CloudHelper::ResetForTesting();
		GameKitHelper::ResetForTesting();
		UAppleGameCenterSubsystem& Sub = Start();
		Heard();
		Script(Sub);
		Pump();
		Instance->Shutdown();
		Instance.reset();
	};
	Run(DeviceA, [&](UAppleGameCenterSubsystem& A)
	    {
		    A.SetRoamingUserSetting("Volume", "3");
		    A.SetRoamingUserSetting("Music", "a");
		    Pump();
		    // Online every change ends its pass with the event.
		    EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated", "SettingsUpdated"));
	    });
	Run(DeviceB, [&](UAppleGameCenterSubsystem& B)
	    {
		    EXPECT_EQ(B.GetRoamingUserSetting("VOLUME", "none", false), "3");
		    B.SetRoamingUserSetting("Music", "b"); // the same moment as on A
		    // The Music value above was set before the clock moves, so it has the same time as the
		    // one on device A. Only the volume is five seconds newer and must win there.
		    Clock.Advance(FTimespan::FromSeconds(5));
		    B.SetRoamingUserSetting("volume", "7");
		    Pump();
		    EXPECT_EQ(B.GetRoamingUserSetting("Volume", "", false), "7");
		    EXPECT_TRUE(B.HasRoamingUserSetting("VoLuMe"));
		    // "Volume" from device A and "volume" set here are one setting, since names ignore
		    // letter case; with Music that makes two.
		    EXPECT_EQ(B.GetSettingsFiles().at("G:Player7").Settings.size(), 2u);
	    });
	Run(DeviceA, [&](UAppleGameCenterSubsystem& A)
	    {
		    EXPECT_EQ(A.GetRoamingUserSetting("volume", "", false), "7");
		    // Music has equal times on both sides, so neither replaces the other: A keeps "a" here
		    // and B keeps "b" in the last run. The later volume, "7", did cross over.
		    EXPECT_EQ(A.GetRoamingUserSetting("Music", "", false), "a");
	    });
	Run(DeviceB, [&](UAppleGameCenterSubsystem& B)
	    { EXPECT_EQ(B.GetRoamingUserSetting("Music", "", false), "b"); });
	// The second device's temporary folder is removed when this test's body ends, so the user
	// folder must point back to the fixture's own before TearDown.
	FPaths::SetUserDir(DeviceA);
}

TEST_F(GameCenterSubsystem, AStoredDefaultGivesWayToAnOldICloudValue)
{
	UAppleGameCenterSubsystem& Sub = Start();
	EXPECT_EQ(Sub.GetRoamingUserSetting("Speed", "1", false), "1");
	// With false as the last argument the default is only returned, and no settings file is
	// created for it. The next call passes true and does store it.
	EXPECT_THAT(Sub.GetSettingsFiles(), IsEmpty());
	EXPECT_EQ(Sub.GetRoamingUserSetting("Speed", "1", true), "1");
	Pump();
	FLoadSettingsFilesReturn FromCloud;
	FromCloud.Success = true;
	// The iCloud value is dated 2001 and the clock stands in 2026, yet the iCloud value wins. A
	// stored default must therefore count as older than any real change, or a fresh install would
	// overwrite what the player chose elsewhere.
	FromCloud.SettingsFiles["G:Player7"].Settings["speed"] = {"4", FDateTime(2001, 1, 1)};
	Sub.HandleCloudSettingsLoaded(FromCloud);
	Pump();
	EXPECT_EQ(Sub.GetRoamingUserSetting("Speed", "1", true), "4");
}

// A settings file that is not written is not taken as saved: no iCloud pass follows over the stale folder, and the
// failure is in the log. Once the file can be written the road runs as always.
TEST_F(GameCenterSubsystem, SettingsThatAreNotWrittenStartNoICloudPass)
{
	UAppleGameCenterSubsystem& Sub = Start();
	Heard();
	const FString Blocked = GetUserSettingsDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90") + "G:Player7.settings";
	// A folder with the name of the settings file makes the write fail in a way that does not
	// depend on rights or disk space.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(Blocked, true));
	const int32 QueriesBefore = Cloud->Private().NumQueries();
	FScopedAppleSDKLogCapture Log;
	Sub.SetRoamingUserSetting("Volume", "3");
	Pump();
	EXPECT_THAT(Heard(), IsEmpty());
	EXPECT_EQ(Cloud->Private().NumQueries(), QueriesBefore) << "the iCloud settings were not loaded";
	EXPECT_FALSE(Cloud->Private().GetRecord("G:Player7"));
	EXPECT_THAT(ErrorsOf(Log), Contains(HasSubstr("Failed to write settings file")));
	EXPECT_EQ(Sub.GetRoamingUserSetting("Volume", "", false), "3") << "the value stays in the map";

	ASSERT_TRUE(IFileManager::Get().DeleteDirectory(Blocked));
	Sub.SetRoamingUserSetting("Volume", "4");
	Pump();
	EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated"));
}

// The answers nobody waits on are still read: a failed rewrite after a merge and a failed iCloud settings save are
// logged with their reasons; the content still gets the merged list.
TEST_F(GameCenterSubsystem, FailedRewritesAndICloudSettingsSavesAreLoggedWithTheirReasons)
{
	UAppleGameCenterSubsystem& Sub = Start();
	const FString UserDir = SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90");
	FGameCenterSavegame CloudOnly = NewSave("from the other device");
	PutInCloud(CloudOnly);
	// A folder in the place of the save file: the merge can list the iCloud save but cannot write
	// it.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(UserDir + CloudOnly.UUID + ".save", true));
	Heard();
	{
		// Each capture covers only its own block, so a message from the first part cannot satisfy
		// the check in the second.
		FScopedAppleSDKLogCapture Log;
		Sub.ReloadSaves();
		Pump();
		EXPECT_THAT(Heard(), ElementsAre("SavegamesLoaded 1"));
		// Both texts must be found in the same log entry, so the general message has to carry the
		// reason with the path.
		EXPECT_THAT(ErrorsOf(Log), Contains(AllOf(HasSubstr("local saves not all written after the merge"),
		                                          HasSubstr("Failed to write <" + UserDir.ToStdString() +
		                                                    CloudOnly.UUID.ToStdString() + ".save>"))));
	}
	{
		Cloud->Private().SetModifyError(CloudErrorCode::PermissionFailure);
		FScopedAppleSDKLogCapture Log;
		Sub.SetRoamingUserSetting("Volume", "3");
		Pump();
		EXPECT_THAT(ErrorsOf(Log), Contains(HasSubstr("failed to save settings to iCloud: Unexpected error")));
		Cloud->Private().SetModifyError(0);
	}
}

TEST_F(GameCenterSubsystem, OfflineSettingsRaiseNothingAndStayWithTheirUserKey)
{
	// Make and not Start, because the first value must be set before Begin, while the player is
	// still unknown.
	UAppleGameCenterSubsystem& Sub = Make();
	// Before Game Center answers, values go under "NoGCUser" and stay there.
	Sub.SetRoamingUserSetting("Volume", "2");
	Sub.Begin(0, false);
	Pump();
	Heard();
	EXPECT_EQ(Sub.GetSettingsUserKey(), "DummyUser");
	Sub.SetRoamingUserSetting("Volume", "5");
	Pump();
	// Offline a change is stored without an event, unlike online, where every change ends in one.
	// An explicit reload still raises it, as the end of this test shows.
	EXPECT_THAT(Heard(), IsEmpty());
	EXPECT_EQ(Sub.GetSettingsFiles().at("NoGCUser").Settings.at("Volume").Value, "2");
	EXPECT_EQ(Sub.GetSettingsFiles().at("DummyUser").Settings.at("Volume").Value, "5");
	Sub.ReloadSettings();
	Pump();
	EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated"));
	// The value set before the sign-in is still under its own key after the reload. It is neither
	// lost nor merged into the signed-in user's settings, which hold "5".
	EXPECT_EQ(Sub.GetSettingsFiles().at("NoGCUser").Settings.at("Volume").Value, "2");
}

// ---- Public documents, files and leaderboards ---------------------------------------------------------------------

TEST_F(GameCenterSubsystem, PublicIdsAreDecimalBelowTwoToTheFiftyTwo)
{
	UAppleGameCenterSubsystem& Sub = Start();
	std::set<std::string> Seen;
	std::string First;
	bool bHighBitSeen = false;
	for (int32 I = 0; I < 200; ++I)
	{
		// The first id comes from a real save, so its answer can be followed to the delegate
		// below. The other 199 come straight from the generator.
		const std::string Id = (I == 0 ? Sub.SaveUniquePublicCloudData("route") : MakePublicRecordId()).ToStdString();
		ASSERT_FALSE(Id.empty());
		// Two to the power of 52 is 4503599627370496, a number of 16 digits, so no valid id is
		// longer.
		EXPECT_LE(Id.size(), 16u) << Id;
		EXPECT_EQ(Id.find_first_not_of("0123456789"), std::string::npos) << Id;
		// A leading zero would matter: the answer's record name is read with its base taken from
		// the prefix, so "017" would reach the content as 15, as the table at the end shows.
		EXPECT_TRUE(Id == "0" || Id[0] != '0') << Id;
		const unsigned long long Value = std::stoull(Id);
		EXPECT_LT(Value, 1ull << 52);
		// About half of 200 even draws are at or above two to the power of 51. Seeing none means
		// that the upper bits are not filled, not bad luck.
		bHighBitSeen = bHighBitSeen || Value >= (1ull << 51);
		Seen.insert(Id);
		First = I == 0 ? Id : First;
	}
	EXPECT_EQ(Seen.size(), 200u);
	// Values above 2^32 are reachable (half of all draws land in the top bit's half).
	EXPECT_TRUE(bHighBitSeen);

	std::vector<std::pair<bool, int64>> Saved;
	// Subscribing after the save is early enough, because its answer is still queued until the
	// Pump below.
	Sub.OnPublicDataSaved.AddLambda([&](bool bSuccess, bool, int64 Id) { Saved.emplace_back(bSuccess, Id); });
	Pump();
	ASSERT_EQ(Saved.size(), 1u);
	EXPECT_TRUE(Saved[0].first);
	EXPECT_EQ(std::to_string(Saved[0].second), First);
	EXPECT_TRUE(Cloud->Public().GetRecord(FString(std::to_string(Saved[0].second))));

	// The content gets the record name as a number: "0x1f" is read as hexadecimal and gives 31,
	// "017" as octal and gives 15, and a name without digits gives 0 while still counting as a
	// success.
	const struct
	{
		const char* RecordName;
		int64 Id;
	} Names[] = {{"123", 123}, {"0x1f", 31}, {"017", 15}, {"route", 0}};
	for (const auto& Name : Names)
	{
		Saved.clear();
		FSavePublicDataReturn Answer;
		Answer.Success = true;
		Answer.RecordName = Name.RecordName;
		Sub.HandlePublicDataSaved(Answer);
		ASSERT_EQ(Saved.size(), 1u);
		EXPECT_EQ(Saved[0].second, Name.Id) << Name.RecordName;
	}
}

TEST_F(GameCenterSubsystem, LoadFileReadsOnlyInsideTheAppsFolder)
{
	UAppleGameCenterSubsystem& Sub = Start(false);
	// Names are relative to the support folder, which lies directly below the user folder. One
	// step up still ends inside the app's folder and is read; two steps up reach the temporary
	// folder, where a real file waits that must not be returned.
	WriteTextFile(GetApplicationSupportDirectory() + "Notes/trail.txt", "cairns ahead");
	WriteTextFile(Folders->UserDir() + "Documents/map.txt", "beside");
	WriteTextFile(Folders->Temp().Path() + "outside.txt", "secret");
	const struct
	{
		const char* Name;
		const char* Text;
	} Cases[] = {
	    {"Notes/trail.txt", "cairns ahead"},
	    {"missing.txt", ""},
	    {"../Documents/map.txt", "beside"},
	    {"../../outside.txt", ""},
	    {"Notes/../../../outside.txt", ""},
	};
	for (const auto& Case : Cases)
	{
		// A refused path and a missing file look the same to the content: both give an empty text.
		EXPECT_EQ(Sub.LoadFile(Case.Name), Case.Text) << Case.Name;
	}
}

TEST_F(GameCenterSubsystem, LeaderboardEntriesReachTheContentInRankOrder)
{
	UAppleGameCenterSubsystem& Sub = Start(false);
	std::vector<std::string> Ranks;
	Sub.OnGetLeaderboardScores.AddLambda(
	    [&](FLeaderboardEntryArray Board)
	    {
		    for (const FLeaderboardEntry& Entry : Board.Entries)
		    {
			    Ranks.push_back(Entry.Rank.ToStdString());
		    }
	    });
	// The entries are passed in with the ranks 3, 1, 2, so the order heard shows that the
	// subsystem sorts them before it raises the event.
	HandleGKCallback(Sub, 10,
	                 MakeGetLeaderboardEntriesReturn(true, "", "ridge",
	                                                 {MakeLeaderboardEntry("a", "A", 10, 3, 0),
	                                                  MakeLeaderboardEntry("b", "B", 30, 1, 0),
	                                                  MakeLeaderboardEntry("c", "C", 20, 2, 0)}));
	EXPECT_THAT(Ranks, ElementsAre("1", "2", "3"));
}

TEST_F(GameCenterSubsystem, ScoresAndProgressReachGameKitAsTheContentGaveThem)
{
	GConfig->SetBool("Vellmark", "LeaderboardSupport", true, GGameIni);
	// GameKit knows the boards under the prefixed ids, while the content uses the short ones. The
	// fake is therefore filled with the prefix, and the calls below go without it.
	const FString Prefix = GameKitHelper::SharedGameKitHelper().GetGameCenterPrefix();
	// The seven days from 26 February end on 5 March, so the score dated 1 March belongs to the
	// occurrence that begins here.
	const FDateTime WeekStart(2026, 2, 26);
	Kit->AddClassicLeaderboard(Prefix + "lb.ridge");
	Kit->AddRecurringLeaderboard(Prefix + "rec.week", WeekStart, FTimespan::FromDays(7));
	Kit->SetScore(Prefix + "lb.ridge", {"G:Heron", "Heron"}, 900, 1);
	UAppleGameCenterSubsystem& Sub = Start();

	// The content's arrays may change at once: the helpers get copies. The third id has no score and is not posted.
	TArray<FString> Ids = {"lb.ridge", "lb.ridge", "lb.none"};
	TArray<int64> Scores = {120, 130};
	TArray<int64> Contexts = {3, 4, 5};
	Sub.PostLeaderboardScores(Ids, Scores, Contexts);
	// Emptied before the Pump, while the posts are still queued. Helpers that kept references
	// would find nothing to send.
	Ids.clear();
	Scores.clear();
	Sub.PostRecurringLeaderboardScores({"rec.week"}, {55}, {FDateTime(2026, 3, 1, 8, 30, 0)});
	TMap<FString, float> Progress = {{"ach.summit", 50.0f}, {"ach.ford", 12.5f}};
	Sub.PostAchievementsProgress(Progress);
	Progress.clear();
	Pump();

	TArray<FString> Posted;
	for (const FFakeGameKitPlatform::FSubmission& Submission : Kit->GetSubmissions())
	{
		Posted.push_back(FString::Printf("%s %lld/%llu", *Submission.LeaderboardID,
		                                 static_cast<long long>(Submission.Score),
		                                 static_cast<unsigned long long>(Submission.Context)));
	}
	// The ids pair up with the scores by position: 120 goes with context 3 and 130 with 4, and the
	// third id is left over. The recurring post takes no context from the content and arrives with
	// 0.
	EXPECT_THAT(Posted, ElementsAre(Prefix + "lb.ridge 120/3", Prefix + "lb.ridge 130/4", Prefix + "rec.week 55/0"));
	EXPECT_EQ(Kit->GetSubmissions().back().OccurrenceStart, WeekStart);
	const auto Achievements = Kit->GetAchievements();
	EXPECT_DOUBLE_EQ(Achievements.at(Prefix + "ach.summit"), 50.0);
	EXPECT_DOUBLE_EQ(Achievements.at(Prefix + "ach.ford"), 12.5);

	// The board read back reaches the content under the short id, in rank order.
	std::vector<std::string> Rows;
	Sub.OnGetLeaderboardScores.AddLambda(
	    [&](FLeaderboardEntryArray Board)
	    {
		    for (const FLeaderboardEntry& Entry : Board.Entries)
		    {
			    Rows.push_back((Board.ID + " " + Entry.Rank + ":" + Entry.UserID + ":" + Entry.Score).ToStdString());
		    }
	    });
	Sub.GetLeaderboardScores("lb.ridge");
	Pump();
	ASSERT_FALSE(Rows.empty());
	EXPECT_EQ(Rows.front(), "lb.ridge 1:G:Heron:900");
	// Of the two scores posted, 120 and 130, the better one stands on the board, behind the other
	// player's 900.
	EXPECT_EQ(Rows.back(), "lb.ridge 2:G:Player7:130");
	GConfig->SetBool("Vellmark", "LeaderboardSupport", false, GGameIni);
}

TEST_F(GameCenterSubsystem, TheAccessPointAndViewsReachGameKitOutsideTheRetailDemo)
{
	const struct
	{
		const char* Name;
		bool bRetailDemo;
		int32 System;
		bool bAvailable;
		int32 Location; // as the fake's access point was left
		bool bShown;
		FBox2D Box;
		int32 Views;
	} Cases[] = {
	    {"iOS 15", false, 15, true, 3, true, FBox2D({16.0f, 44.0f}, {64.0f, 92.0f}), 1},
	    // Before iOS 14 there is no access point, but the call still goes to the helper; the views open.
	    {"iOS 13", false, 13, false, 0, false, FBox2D({0.0f, 0.0f}, {0.0f, 0.0f}), 1},
	    {"retail demo", true, 15, false, 0, false, FBox2D({0.0f, 0.0f}, {0.0f, 0.0f}), 0},
	};
	const FString PreviousBundle = FMainBundle::GetBundleDir();
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FString Bundle = Folders->Temp().Path() + Case.Name + "/";
		// Each case gets its own bundle folder, because the retail demo flag is read from
		// Info.plist.
		WriteTextFile(Bundle + "Info.plist",
		              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
		                          "<key>CFBundleIdentifier</key><string>com.example.lanternway</string>"
		                          "<key>VellmarkRetailDemo</key>") +
		                  (Case.bRetailDemo ? "<true/>" : "<false/>") + "</dict></plist>\n");
		FMainBundle::SetBundleDir(Bundle);
		// The bundle's values are cached, so without this reset every case would see the flag of
		// the one before.
		FVellmarkBundleUtils::ResetCachesForTesting();
		FScopedPlatformOSVersion System(Case.System);
		// A fresh fake for each case, so that triggers and presented views are counted from zero.
		// The helper is reset below so that it picks this one up.
		Kit = std::make_shared<FFakeGameKitPlatform>();
		CloudHelper::ResetForTesting();
		GameKitHelper::ResetForTesting();

		// Offline: these features do not look at the cloud switch.
		UAppleGameCenterSubsystem& Sub = Start(false);
		EXPECT_EQ(Sub.IsRetailDemo(), Case.bRetailDemo);
		std::vector<bool> Presenting;
		Sub.OnIsPresentingGameCenter.AddLambda([&](bool bPresenting) { Presenting.push_back(bPresenting); });
		Sub.ShowAccessPoint(true, EAccessPointLocation::BottomTrailing, true, false);
		Sub.ActivateAccessPoint();
		Pump();
		EXPECT_EQ(Sub.IsAccessPointAvailable(), Case.bAvailable);
		EXPECT_EQ(Kit->GetAccessPointLocation(), Case.Location);
		EXPECT_EQ(Sub.IsAccessPointShown(), Case.bShown);
		// Activating is passed on only when the access point is really shown; the other two cases
		// must leave no trigger.
		EXPECT_EQ(Kit->GetAccessPointTriggers().size(), Case.bShown ? 1u : 0u);
		const FBox2D Box = Sub.GetAccessPointBoundingBox();
		EXPECT_TRUE(Box.bIsValid);
		EXPECT_EQ(Box.Min, Case.Box.Min);
		EXPECT_EQ(Box.Max, Case.Box.Max);

		Sub.ShowAchievements();
		Pump();
		EXPECT_EQ(Kit->GetRootViewController()->NumPresented(), Case.Views);
		// One "true" for each view that opened, so in the retail demo, where none opens, the list
		// is empty and the content is not told that anything is presented.
		EXPECT_EQ(Presenting, std::vector<bool>(Case.Views, true));
		Instance->Shutdown();
		Instance.reset();
	}
	FMainBundle::SetBundleDir(PreviousBundle);
	FVellmarkBundleUtils::ResetCachesForTesting();
}

TEST_F(GameCenterSubsystem, AvatarsArriveAsBgraTexturesOrAsAFailure)
{
	const FString Png = Folders->Temp().Path() + "photo.png";
	// Builds a PNG from hex digits. Colour type 6 is RGBA with eight digits a pixel and type 2 is
	// RGB with six; the height follows from the number of pixels, so width 2 with four pixels
	// gives 2 by 2.
	auto MakePng = [&](const char* ColourType, const char* Width, const char* Pixels)
	{
		RunFixtureScript({"png", Png.ToStdString(), ColourType, Width, Pixels});
		return ReadBytes(Png);
	};
	const struct
	{
		const char* Name;
		TArray<uint8> Photo;
		const char* Player;
		int32 Width;
		int32 Height;
		// The pixels expected in the texture, with red and blue swapped and alpha kept: the first
		// RGBA pixel ff000080 becomes 0000ff80. RGB input gets ff as its alpha, so 0a141e becomes
		// 1e140aff.
		const char* Bgra; // empty: no texture
	} Cases[] = {
	    {"RGBA", MakePng("6", "2", "ff00008000ff00ff0000ffff10203040"), "G:Player7", 2, 2,
	     "0000ff8000ff00ffff0000ff30201040"},
	    // An empty data chunk is legal and carries nothing.
	    {"an empty IDAT first", [&] { TArray<uint8> Photo = MakePng("6", "2", "ff00008000ff00ff0000ffff10203040");
	                                  const uint8 Empty[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
	                                  // Byte 33 is where the first chunk after the header starts:
	                                  // 8 bytes of signature plus 25 for the IHDR chunk, made of
	                                  // length, type, 13 bytes of data and checksum.
	                                  Photo.insert(Photo.begin() + 33, std::begin(Empty), std::end(Empty));
	                                  return Photo; }(),
	     "G:Player7", 2, 2, "0000ff8000ff00ffff0000ff30201040"},
	    {"RGB gains an opaque alpha", MakePng("2", "1", "0a141e28323c"), "G:Player7", 1, 2, "1e140aff3c3228ff"},
	    {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "G:Player7", 0, 0, ""},
	    {"a PNG cut short", [&] { TArray<uint8> Cut = MakePng("6", "2", "ff00008000ff00ff0000ffff10203040");
	                             // Forty bytes keep the signature and the whole IHDR chunk but end
	                             // inside the head of the next one, so the size is known while the
	                             // pixels are missing.
	                             Cut.resize(40);
	                             return Cut; }(),
	     "G:Player7", 0, 0, ""},
	    {"a player never met", MakePng("6", "1", "01020304"), "G:Stranger", 0, 0, ""},
	    // Wider than any photo: refused before its pixels are allocated.
	    {"4097 pixels wide", MakePng("6", "4097", std::string(4097 * 8, 'f').c_str()), "G:Player7", 0, 0, ""},
	};
	UAppleGameCenterSubsystem& Sub = Start();
	struct FHeard
	{
		bool bSuccess = false;
		FString UserID;
		UTexture2D* Texture = nullptr;
	};
	std::vector<FHeard> Answers;
	Sub.OnAvatarLoaded.AddLambda([&](bool bSuccess, FString UserID, UTexture2D* Texture)
	                             { Answers.push_back({bSuccess, UserID, Texture}); });
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Answers.clear();
		Kit->SetPhoto(Case.Player, Case.Photo);
		Sub.LoadAvatar(Case.Player);
		Pump();
		ASSERT_EQ(Answers.size(), 1u);
		EXPECT_EQ(Answers[0].UserID, Case.Player);
		EXPECT_EQ(Answers[0].bSuccess, *Case.Bgra != 0);
		// A failure still answers exactly once and names the player, but carries no texture.
		if (*Case.Bgra == 0)
		{
			EXPECT_EQ(Answers[0].Texture, nullptr);
			continue;
		}
		ASSERT_NE(Answers[0].Texture, nullptr);
		const UTexture2D& Texture = *Answers[0].Texture;
		EXPECT_EQ(Texture.GetSizeX(), Case.Width);
		EXPECT_EQ(Texture.GetSizeY(), Case.Height);
		EXPECT_EQ(Texture.GetPixelFormat(), EPixelFormat::PF_B8G8R8A8);
		EXPECT_EQ(Texture.GetResourceUpdates(), 1);
		std::string Hex;
		for (const uint8 Byte : Texture.GetMipData())
		{
			Hex += FString::Printf("%02x", Byte).ToStdString();
		}
		EXPECT_EQ(Hex, Case.Bgra);
	}

	// A successful answer whose text is not Base64 is a failure too.
	Answers.clear();
	// Passed in directly to reach the decoding step with a text the helper would not produce from
	// a photo.
	HandleGKCallback(Sub, 11, MakeLoadAvatarReturn(true, "Avatar loaded", "G:Player7", "%%% not base64"));
	ASSERT_EQ(Answers.size(), 1u);
	EXPECT_FALSE(Answers[0].bSuccess);
	EXPECT_EQ(Answers[0].Texture, nullptr);
}

TEST_F(GameCenterSubsystem, TheModuleGivesEveryGameInstanceTheSubsystemAndItsSaveVersion)
{
	LINK_STATIC_MODULE(GameCenter);
	ASSERT_NE(FModuleManager::Get().LoadModule("GameCenter"), nullptr);
	// Made by hand and not with Make, which would add the subsystem class itself. Here it must
	// come from the loaded module.
	Instance = std::make_unique<UGameInstance>();
	UWorld* World = NewObject<UWorld>(Instance.get(), FName("World"));
	// IsValidVersion is given only a world, so the world must know its game instance for the
	// subsystem's save version to be found.
	World->SetGameInstance(Instance.get());
	Instance->SetWorld(World);
	Instance->Init();
	UAppleGameCenterSubsystem* Sub = Instance->GetSubsystem<UAppleGameCenterSubsystem>();
	ASSERT_NE(Sub, nullptr);
	Sub->Begin(4, false);
	Pump();

	// Version is judged first: 2 is Future even though the game's own version matches. With
	// version 1 the game save version decides against the 4 given to Begin, so 5 is Future and 3
	// is Past. Without the subsystem there is nothing to compare it with, and only Version counts.
	const struct
	{
		int32 Version;
		int32 GameSaveVersion;
		EGameCenterSaveVersion Judged;
		EGameCenterSaveVersion WithoutSubsystem;
	} Cases[] = {
	    {1, 4, EGameCenterSaveVersion::Current, EGameCenterSaveVersion::Current},
	    {1, 5, EGameCenterSaveVersion::Future, EGameCenterSaveVersion::Current},
	    {1, 3, EGameCenterSaveVersion::Past, EGameCenterSaveVersion::Current},
	    {2, 4, EGameCenterSaveVersion::Future, EGameCenterSaveVersion::Future},
	};
	for (const auto& Case : Cases)
	{
		FGameCenterSavegame Save = NewSave("v");
		Save.Version = Case.Version;
		Save.GameSaveVersion = Case.GameSaveVersion;
		EXPECT_EQ(UFGameCenterSavegameBlueprintFunctionLibrary::IsValidVersion(Save, World), Case.Judged)
		    << Case.Version << "/" << Case.GameSaveVersion;
	}

	// Unloaded, the module takes both back: a new game instance has no such subsystem and versions are judged alone.
	ASSERT_TRUE(FModuleManager::Get().UnloadModule("GameCenter"));
	for (const auto& Case : Cases)
	{
		FGameCenterSavegame Save = NewSave("v");
		Save.Version = Case.Version;
		Save.GameSaveVersion = Case.GameSaveVersion;
		FScopedAppleSDKLogCapture Quiet;
		EXPECT_EQ(UFGameCenterSavegameBlueprintFunctionLibrary::IsValidVersion(Save, World), Case.WithoutSubsystem);
	}
	UGameInstance Later;
	Later.Init();
	EXPECT_EQ(Later.GetSubsystem<UAppleGameCenterSubsystem>(), nullptr);
	// TearDown knows only Instance, so this local game instance has to be shut down here.
	Later.Shutdown();
}
