// The Game Center subsystem driven as the content drives it, with the real helpers over the CloudKit and GameKit
// fakes, the real jobs and real files under temporary user folders. Each scenario is a script of content calls and
// fake answers; it is judged by the delegates the content heard, in order, and by the save files left.

#include "GameCenterTestSupport.h"

#include "AppleGameCenterSubsystem.h"
#include "CloudHelper.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "GameCenterSavegameLibrary.h"
#include "GameKitHelper.h"

#include "Core/Async.h"
#include "Core/DateTime.h"
#include "Core/DispatchQueue.h"
#include "GameFramework/GameInstance.h"
#include "Misc/App.h"
#include "Misc/Base64.h"
#include "Misc/CommandLine.h"
#include "Misc/FileManager.h"
#include "Misc/Paths.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <optional>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
	// The table is indexed by the enum's value, so its order has to follow ESaveFailureReason; a
	// new reason needs its name at the same index.
	const char* ReasonName(ESaveFailureReason Reason)
	{
		static const char* const Names[] = {"None",         "Conflict",      "NoCloud",      "LocalDeviceFull",
		                                    "CloudDeviceFull", "FutureVersion", "NetworkError", "Unknown"};
		return Names[static_cast<int32>(Reason)];
	}

	// Work posted to the pumped queues and the fakes waits until a test calls Pump. A test
	// therefore acts, pumps, takes the events with Heard and compares them, and it can also look
	// at the state between an action and its answer.
	class GameCenterSubsystem : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FApp::SetRunning(true);
			Folders.emplace();
			BuildSaveEncryptionKeyFromText("Fernhollow-Ash9");
			SetMainQueueMode(EDispatchQueueMode::Pumped);
			SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
			// The global clock now points at a member of this fixture, so TearDown has to put the
			// previous one back before the fixture is destroyed.
			PreviousClock = FDateTimeClock::Set(&Clock);
			Clock.SetUtcNow(FDateTime(2026, 3, 1, 9, 0, 0));
			Cloud = std::make_shared<FFakeCloudContainer>();
			Kit = std::make_shared<FFakeGameKitPlatform>();
			// The id comes back in the GameCenterUser event and is also the key under which this
			// player's roaming settings are filed.
			Kit->SetLocalPlayer({true, "G:Player7", "Wren", false});
			FCloudContainerProvider::Set([this] { return Cloud; });
			FGameKitPlatformProvider::Set([this] { return Kit; });
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FCommandLine::Set("");
		}
		// Shuts the instance down while the fakes, the clock and the folders are still in place,
		// then discards the tasks it left so that none runs in the next test. A test that has
		// already reset Instance skips the first step.
		void TearDown() override
		{
			if (Instance)
			{
				Instance->Shutdown();
				Instance.reset();
			}
			FGameThreadTaskQueue::Get().DiscardPending();
			SavegameContainer::SetFreeSpaceQueryForTesting(nullptr);
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			// Both providers hold lambdas that capture this fixture, so they are cleared before it
			// goes.
			FCloudContainerProvider::Set(nullptr);
			FGameKitPlatformProvider::Set(nullptr);
			FDateTimeClock::Set(PreviousClock);
			FCommandLine::Set("");
			Folders.reset();
			BuildSaveEncryptionKeyFromText("");
			FApp::SetRunning(false);
		}

		// Creates the subsystem without calling Begin, so a test can look at the state before
		// sign-in; Start adds Begin and a pump. The delegates are hooked here, ahead of Begin, so
		// that the sign-in's own events are heard too.
		UAppleGameCenterSubsystem& Make()
		{
			Instance = std::make_unique<UGameInstance>();
			Instance->AddSubsystemClass<UAppleGameCenterSubsystem>();
			Instance->Init();
			// Repeats the key from SetUp once Init has run, so that the test's own reads and
			// writes of saves use a known key whatever the start-up set.
			BuildSaveEncryptionKeyFromText("Fernhollow-Ash9");
			UAppleGameCenterSubsystem& Made = *Instance->GetSubsystem<UAppleGameCenterSubsystem>();
			Listen(Made);
			return Made;
		}

		// Begins (online unless told otherwise) and lets the sign-in and both loads finish.
		UAppleGameCenterSubsystem& Start(bool bOnline = true, int32 Version = 3)
		{
			UAppleGameCenterSubsystem& Made = Make();
			Made.Begin(Version, bOnline);
			Pump();
			return Made;
		}

		// Turns each delegate into one line of text, so that a test compares order and content
		// together: a save refused for lack of space reads "Saved false LocalDeviceFull". The pair
		// of each save answer also goes to SavedPairs, which Heard does not empty.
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
				    SavedPairs.push_back(Pair);
			    });
			Sub.OnRoamingSettingsUpdated.AddLambda([this] { Events.push_back("SettingsUpdated"); });
		}

		// Runs every queue and the game thread's tasks until all are quiet.
		void Pump()
		{
			// Work in one queue can post to another, so rounds go on until one runs nothing at
			// all. The limit turns work that keeps reposting itself into a failure instead of a
			// hang.
			for (int32 Round = 0; Round < 10000; ++Round)
			{
				// C++ does not fix the order in which the operands of + are evaluated, so a test
				// must not count on which queue runs first within a round.
				const int32 Ran = Cloud->Queue().RunPending() + Kit->Queue().RunPending() +
				                  GetBackgroundQueue().RunPending() + GetMainQueue().RunPending() +
				                  FGameThreadTaskQueue::Get().ProcessPending();
				if (Ran == 0)
				{
					return;
				}
			}
			ADD_FAILURE() << "the queues never went quiet";
		}

		// Takes the events heard so far.
		std::vector<std::string> Heard()
		{
			std::vector<std::string> Out;
			// The swap empties Events, so the next call returns just what came after this one. A
			// bare Heard() is how tests throw away the events of their set-up.
			Out.swap(Events);
			return Out;
		}

		static FString SaveDir(const FString& UserKey) { return GetUserSaveDir(UserKey, false); }
		static FString UnclaimedDir() { return GetUserSaveDir("Unclaimed", false); }
		// The records in a save folder, by file name.
		static TArray<FGameCenterSavegame> FilesIn(const FString& Dir)
		{
			TArray<FGameCenterSavegame> Out;
			TArray<FString> Names;
			IFileManager::Get().FindFiles(Names, Dir, ".save");
			std::sort(Names.begin(), Names.end());
			for (const FString& Name : Names)
			{
				// Dir must end in a slash, as the name is appended as it is. A file that does not
				// decrypt fails the test but still adds a record, so the count stays that of the
				// .save files.
				TArray<uint8> Image = ReadBytes(Dir + Name);
				FGameCenterSavegame Record;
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
			TArray<uint8> Image;
			EXPECT_TRUE(SerializeSave(Save, Image));
			FCloudRecord Record;
			Record.RecordType = "Savegame";
			// The UUID is the name InCloud looks up, and it lets a test replace a record that is
			// already there, as the conflict scenario does.
			Record.RecordName = Save.UUID;
			Record.Data = Image;
			return Cloud->Private().AddRecord(Record)->ChangeTag;
		}
		// Empty when the record is missing or carries no data, so a test may use the result as a
		// plain yes or no. One that reads through the result must know that the record is there.
		std::optional<FGameCenterSavegame> InCloud(const FString& UUID) const
		{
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

		// Too little room for the saves written here. The query stays in force until it is set to
		// null, which one scenario does midway and TearDown does at the end.
		void DiskFull()
		{
			SavegameContainer::SetFreeSpaceQueryForTesting([](const FString&, uint64& Free, int64&)
			                                               {
				                                               Free = 10;
				                                               return true;
			                                               });
		}

		// Optional so that SetUp and TearDown decide when the temporary folders come and go, not
		// the construction and destruction of the fixture.
		std::optional<FScopedEngineFolders> Folders;
		FFixedDateTimeClock Clock;
		const IDateTimeClock* PreviousClock = nullptr;
		std::shared_ptr<FFakeCloudContainer> Cloud;
		std::shared_ptr<FFakeGameKitPlatform> Kit;
		std::unique_ptr<UGameInstance> Instance;
		std::vector<std::string> Events;
		std::vector<FGameCenterSavegamePair> SavedPairs;
	};

	// The event for the account the fake container reports by default. The same id names that
	// user's save folder, so this text and the folder ids used in the tests must change together.
	const std::string CloudUser = "ICloudUser _a1b2c3d4e5f60718293a4b5c6d7e8f90";
} // namespace

// ---- Start and sign-in --------------------------------------------------------------------------------------------

TEST_F(GameCenterSubsystem, OfflineStartsReachNoHelperAndSimulateTheSignIn)
{
	// Two ways to be offline, each tried alone: the command-line switch while Begin asks for
	// online, and Begin told to stay offline without the switch.
	for (const bool bNoGC : {true, false})
	{
		SCOPED_TRACE(bNoGC ? "nogc" : "cloud off");
		FCommandLine::Set(bNoGC ? "-nogc" : "");
		UAppleGameCenterSubsystem& Sub = Make();
		EXPECT_TRUE(Sub.IsGameCenterUserUnderage());
		Sub.Begin(3, !bNoGC ? false : true);
		Pump();
		std::vector<std::string> Got = Heard();
		// An ASSERT, because the slice below starts at the third event and would run past the end
		// of a shorter list.
		ASSERT_EQ(Got.size(), 4u);
		EXPECT_EQ(Got[0], "GameCenterUser DummyUser");
		// The event is raised even without an iCloud account, with an empty id.
		EXPECT_EQ(Got[1], "ICloudUser ");
		EXPECT_THAT((std::vector<std::string>{Got.begin() + 2, Got.end()}),
		            ::testing::UnorderedElementsAre("SavegamesLoaded 0", "SettingsUpdated"));
		EXPECT_FALSE(Sub.IsGameCenterUserUnderage());
		EXPECT_FALSE(Sub.IsOnlineEnabled());
		EXPECT_TRUE(Sub.IsFirstGameplaySession());
		// The fakes count what reaches them, so the three zeros show that no sign-in, query or
		// change was asked of either service.
		EXPECT_EQ(Kit->NumCalls(EFakeGameKitCall::Authenticate), 0);
		EXPECT_EQ(Cloud->Private().NumQueries(), 0);
		EXPECT_EQ(Cloud->Private().NumModifyOperations(), 0);

		// A second Begin changes nothing.
		Sub.Begin(9, true);
		Pump();
		EXPECT_THAT(Heard(), IsEmpty());
		EXPECT_EQ(Sub.GetGameSaveVersion(), 3);
		// TearDown runs only after the whole loop, so the next round needs its own fresh instance
		// and helpers.
		Instance->Shutdown();
		Instance.reset();
		CloudHelper::ResetForTesting();
		GameKitHelper::ResetForTesting();
	}
}

TEST_F(GameCenterSubsystem, OverrideSaveVersionReadsTheNumberRightAfterTheWord)
{
	// The word matches whatever its letter case, but only straight after the dash, so
	// "-xoverridesaveversion7" gives no version. A space before the number is skipped. "=7" does
	// not begin with a digit and reads as 0, which is still a version, unlike no match.
	// 99999999999 does not fit and is held at the int32 maximum, 2147483647.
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
	// Begin is given 3, so the 7 shows that the command line wins over the content's version.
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
		FAuthenticateReturn Again;
		Again.User = {"g:PLAYER7", "Other"};
		Again.Underage = true;
		return Again;
	}());
	EXPECT_THAT(Heard(), IsEmpty());
	EXPECT_EQ(Sub.GetGameCenterUser().Username, "Wren");
	// The flag is taken from the answer even though the user counts as unchanged.
	EXPECT_TRUE(Sub.IsGameCenterUserUnderage());
}

TEST_F(GameCenterSubsystem, ResultsAfterDeinitializeGoNowhere)
{
	Start(false);
	ASSERT_TRUE(GGameCenterResultCallback.IsSet());
	Heard();
	Instance->Shutdown();
	Instance.reset();
	EXPECT_FALSE(GGameCenterResultCallback.IsSet());
	// Stands for a reply that arrives after the shutdown: with the callback unset, it must neither
	// reach the old subsystem nor raise an event.
	ReportGameCenterResult(1, MakeAuthenticateReturn(true, "", "G:Late", "Late", false));
	Pump();
	EXPECT_THAT(Heard(), IsEmpty());
}

// ---- Saving -------------------------------------------------------------------------------------------------------

struct FSaveScenario
{
	// Also becomes the name of the GoogleTest case, so it has to be unique and hold only letters,
	// digits and underscores.
	const char* Name;
	bool bOnline;
	// Runs after the sign-in events have been dropped, and may leave work queued, since the test
	// pumps once more afterwards.
	std::function<void(class GameCenterSubsystemSaves&, UAppleGameCenterSubsystem&)> Script;
	// The events still unread after the script and the last pump. Those a script takes with Heard
	// are checked inside the script and do not belong here.
	std::vector<std::string> Expected;
};

// The scripts are lambdas outside the class and reach the fixture through a reference, so the
// using lines make its protected members public.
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
	static FString UserDir() { return SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90"); }
};

TEST_P(GameCenterSubsystemSaves, Scenario)
{
	UAppleGameCenterSubsystem& Sub = Start(GetParam().bOnline);
	Heard();
	// An ASSERT that fails inside a script returns from the script alone, so the checks below
	// still run.
	GetParam().Script(*this, Sub);
	Pump();
	EXPECT_THAT(Heard(), ElementsAreArray(GetParam().Expected));
	EXPECT_FALSE(Sub.IsSaveInProgress());
}

const FSaveScenario SaveScenarios[] = {
    {"SaveDuringASaveIsSavedAgainWithTheNewestContent", true,
     [](GameCenterSubsystemSaves& T, UAppleGameCenterSubsystem& Sub)
     {
	     FGameCenterSavegame Save = T.NewSave("first");
	     Sub.Save(Save);
	     EXPECT_TRUE(Sub.IsSaveInProgress());
	     Save.Data = "second";
	     // The first upload is still queued, so this save has to follow it rather than replace it:
	     // two modify operations and two answers, the last carrying "second".
	     Sub.Save(Save);
	     T.Pump();
	     ASSERT_EQ(T.FilesIn(T.UserDir()).size(), 1u);
	     EXPECT_EQ(T.FilesIn(T.UserDir())[0].Data, "second");
	     // The hash is cleared once iCloud has confirmed the content, so a valid hash marks a
	     // record as not yet confirmed. Other scenarios rely on the same reading.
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
	     Sub.SaveLocal(Save);
	     // The list takes the local change at once, while the file keeps the content of the save
	     // under way.
	     EXPECT_EQ(Sub.GetSavegames()[0].Savegame.Data, "local");
	     // Read before any pump: Save writes the file within the call, and it is the upload that
	     // waits in a queue.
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
	     // This is the record's own version, not the save version 3 given to Begin. A 2 is refused
	     // as coming from the future although it is below 3.
	     Future.Version = 2;
	     Sub.Save(Future);
	     EXPECT_THAT(T.Heard(), ElementsAre("Saved false FutureVersion"));
	     // The refusal ends the state of saving while the first record's upload is still queued.
	     // That upload is not cancelled: its answer comes with the pump and is the one event left
	     // in Expected.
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
	     T.DiskFull();
	     FGameCenterSavegame Save = T.NewSave("big");
	     Sub.Save(Save);
	     T.Pump();
	     // The failed file does not hold back the upload, so the record exists in iCloud alone and
	     // the content hears two answers, the local one first.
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
	     EXPECT_THAT(T.Heard(), ElementsAre("Saved false LocalDeviceFull"));
	     EXPECT_FALSE(Sub.IsSaveInProgress());
	     EXPECT_TRUE(Sub.GetSavegames()[0].Savegame.Hash.IsValid());
	     // The listed record keeps the hash of the attempt, which marks its content as still
	     // unconfirmed.
	     EXPECT_EQ(Sub.GetSavegames()[0].Savegame.Hash, Save.Hash);
	     EXPECT_THAT(T.FilesIn(T.UnclaimedDir()), IsEmpty());
	     // The next save starts at once.
	     SavegameContainer::SetFreeSpaceQueryForTesting(nullptr);
	     Sub.Save(Save);
	     T.Pump();
	     ASSERT_EQ(T.FilesIn(T.UnclaimedDir()).size(), 1u);
	     // Neither attempt leaves a hash in doubt here, unlike the failed uploads in
	     // InDoubtHashesStopAtAHundred.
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
	     // A new hash and a new change tag make this copy differ from the one the list last
	     // matched, which is what the next save runs into.
	     Theirs.Hash = FGuid::NewGuid();
	     T.PutInCloud(Theirs);
	     // The content saves the listed record, which carries the tag of the copy it last matched.
	     Save = Sub.GetSavegames()[0].Savegame;
	     Save.Data = "mine again";
	     Sub.Save(Save);
	     T.Pump();
	     // The other device's copy is not overwritten. It is handed back as CloudSave, in the
	     // event's pair and in the list, so that the content has both versions at hand.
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
	     // Hands the account straight to the subsystem, which was started offline. A changed
	     // account reloads both the saves and the settings.
	     Sub.HandleCloudAccount(Account);
	     T.Pump();
	     EXPECT_THAT(T.Heard(), ElementsAre("ICloudUser _claimer", "SavegamesLoaded 1", "SettingsUpdated"));
	     Save = Sub.GetSavegames()[0].Savegame;
	     Save.Data = "claimed";
	     Sub.Save(Save);
	     T.Pump();
	     // Claiming moves the record: the file in the unclaimed folder goes, and one in the
	     // account's folder takes its place with the mark cleared.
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
	     // Runs three attempts past the limit of 100: Hashes[0] to Hashes[99] stay in the list,
	     // and the last three find no room.
	     for (int32 I = 0; I < 103; ++I)
	     {
		     Sub.Save(Save);
		     Hashes.push_back(Save.Hash);
		     T.Pump();
	     }
	     const FGameCenterSavegame Listed = Sub.GetSavegames()[0].Savegame;
	     ASSERT_EQ(Listed.InDoubtSaveHashes.size(), 100u);
	     // The oldest are kept; the newest unconfirmed ones are not.
	     EXPECT_EQ(Listed.InDoubtSaveHashes.front(), Hashes[0]);
	     EXPECT_EQ(Listed.InDoubtSaveHashes.back(), Hashes[99]);
	     EXPECT_EQ(T.FilesIn(T.UserDir())[0].InDoubtSaveHashes.size(), 100u);
	     // One answer for each attempt, taken here, which is why Expected is empty.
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
	// The tag claims an earlier upload, so a record iCloud no longer has counts as deleted there
	// and not as one still to be sent.
	Gone.Tag = "t-old";
	ASSERT_EQ(WriteSaveFile(Gone, UserDir + Gone.UUID + ".save"), ESaveFailureReason::None);
	Heard();
	Sub.ReloadSaves();
	Pump();
	EXPECT_THAT(Heard(), ElementsAre("SavegamesLoaded 2"));
	for (const FGameCenterSavegamePair& Pair : Sub.GetSavegames())
	{
		// The pairs are told apart by UUID, so the test does not depend on the order of the list.
		if (Pair.Savegame.UUID == CloudOnly.UUID)
		{
			EXPECT_EQ(Pair.CloudSave.Data, "from the other device");
			EXPECT_EQ(Pair.Savegame.Data, Pair.CloudSave.Data);
		}
		else
		{
			EXPECT_EQ(Pair.Savegame.UUID, Gone.UUID);
			EXPECT_TRUE(Pair.CloudSave.Deleted);
			// The local half is not marked, so the record stays available to the content even
			// though iCloud has lost it.
			EXPECT_FALSE(Pair.Savegame.Deleted);
		}
	}
	// The record from iCloud has gained a file, and the one that is gone from iCloud has kept its
	// own.
	EXPECT_EQ(FilesIn(UserDir).size(), 2u);
}

TEST_F(GameCenterSubsystem, ADeletedRecordsTombstoneAsksICloudUntilICloudLacksIt)
{
	UAppleGameCenterSubsystem& Sub = Start();
	const FString UserDir = SaveDir("_a1b2c3d4e5f60718293a4b5c6d7e8f90");
	FGameCenterSavegame Save = NewSave("doomed");
	Sub.Save(Save);
	Pump();
	// Taken again from the list after the upload, so that the deletion is asked for with the
	// record as iCloud confirmed it.
	Save = Sub.GetSavegames()[0].Savegame;
	// iCloud will refuse the deletion once: the record stays there.
	Cloud->Private().SetItemError(Save.UUID, 10);
	Sub.DeleteSavegame(Save);
	// The list drops the record within the call. The file stays, marked as deleted, and is the
	// tombstone that the reloads below work from.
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
	// The deletion succeeded during this reload, but the reload had still found the record in
	// iCloud. It takes the next one to see that the record is gone.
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
	ASSERT_EQ(FilesIn(UnclaimedDir()).size(), 1u);
	// With no iCloud to ask, one reload is enough to drop the tombstone, where the online test
	// needs two.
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
	// One session on a device: sign in with that device's files, run the script, then pump so that
	// its last changes reach iCloud before the shutdown. Cloud and Clock are not reset, so they
	// carry over from run to run.
	auto Run = [&](const FString& Device, const std::function<void(UAppleGameCenterSubsystem&)>& Script)
	{
		// Has to come before Start, which loads the settings from this folder.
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
		    // Device B has no files of its own yet, so "3" can only have come through iCloud;
		    // "none" would mean it had not arrived. The name is found in any letter case.
		    EXPECT_EQ(B.GetRoamingUserSetting("VOLUME", "none", false), "3");
		    B.SetRoamingUserSetting("Music", "b"); // the same moment as on A
		    // Volume is now five seconds later than on A, so "7" replaces "3" on both devices.
		    // Music was set at the same time on both, so neither value is later: A keeps "a" and B
		    // keeps "b".
		    Clock.Advance(FTimespan::FromSeconds(5));
		    B.SetRoamingUserSetting("volume", "7");
		    Pump();
		    EXPECT_EQ(B.GetRoamingUserSetting("Volume", "", false), "7");
		    EXPECT_TRUE(B.HasRoamingUserSetting("VoLuMe"));
		    // "Volume" and "volume" are one setting, so with Music that makes two.
		    EXPECT_EQ(B.GetSettingsFiles().at("G:Player7").Settings.size(), 2u);
	    });
	Run(DeviceA, [&](UAppleGameCenterSubsystem& A)
	    {
		    EXPECT_EQ(A.GetRoamingUserSetting("volume", "", false), "7");
		    EXPECT_EQ(A.GetRoamingUserSetting("Music", "", false), "a");
	    });
	Run(DeviceB, [&](UAppleGameCenterSubsystem& B)
	    { EXPECT_EQ(B.GetRoamingUserSetting("Music", "", false), "b"); });
	// Puts the fixture's own folder back before OtherDevice goes out of scope.
	FPaths::SetUserDir(DeviceA);
}

TEST_F(GameCenterSubsystem, AStoredDefaultGivesWayToAnOldICloudValue)
{
	UAppleGameCenterSubsystem& Sub = Start();
	EXPECT_EQ(Sub.GetRoamingUserSetting("Speed", "1", false), "1");
	EXPECT_THAT(Sub.GetSettingsFiles(), IsEmpty());
	// The last argument makes the call store the default it returns. With false, as above, the
	// files stay empty.
	EXPECT_EQ(Sub.GetRoamingUserSetting("Speed", "1", true), "1");
	Pump();
	FLoadSettingsFilesReturn FromCloud;
	FromCloud.Success = true;
	// The date is 25 years before the clock's, yet this value wins: a stored default does not
	// count as a later change. The key also differs in letter case from the name asked for.
	FromCloud.SettingsFiles["G:Player7"].Settings["speed"] = {"4", FDateTime(2001, 1, 1)};
	Sub.HandleCloudSettingsLoaded(FromCloud);
	Pump();
	EXPECT_EQ(Sub.GetRoamingUserSetting("Speed", "1", true), "4");
}

TEST_F(GameCenterSubsystem, OfflineSettingsRaiseNothingAndStayWithTheirUserKey)
{
	// Make and not Start, because the first value has to be set before Begin.
	UAppleGameCenterSubsystem& Sub = Make();
	// Before Game Center answers, values go under "NoGCUser" and stay there.
	Sub.SetRoamingUserSetting("Volume", "2");
	Sub.Begin(0, false);
	Pump();
	Heard();
	EXPECT_EQ(Sub.GetSettingsUserKey(), "DummyUser");
	Sub.SetRoamingUserSetting("Volume", "5");
	Pump();
	// Offline a change raises no event of its own; the reload further down does.
	EXPECT_THAT(Heard(), IsEmpty());
	EXPECT_EQ(Sub.GetSettingsFiles().at("NoGCUser").Settings.at("Volume").Value, "2");
	EXPECT_EQ(Sub.GetSettingsFiles().at("DummyUser").Settings.at("Volume").Value, "5");
	Sub.ReloadSettings();
	Pump();
	EXPECT_THAT(Heard(), ElementsAre("SettingsUpdated"));
	// The reload leaves the value set before the sign-in under its own key and does not carry it
	// over to the signed-in user.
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
		// The first id comes from a real save, whose answer is checked further down; the other 199
		// come straight from the generator.
		const std::string Id = (I == 0 ? Sub.SaveUniquePublicCloudData("route") : MakePublicRecordId()).ToStdString();
		ASSERT_FALSE(Id.empty());
		// 2^52 is 4503599627370496, which has 16 digits.
		EXPECT_LE(Id.size(), 16u) << Id;
		EXPECT_EQ(Id.find_first_not_of("0123456789"), std::string::npos) << Id;
		// A leading zero would change the number on the way back: the names further down show that
		// "017" is read as octal and gives 15.
		EXPECT_TRUE(Id == "0" || Id[0] != '0') << Id;
		const unsigned long long Value = std::stoull(Id);
		EXPECT_LT(Value, 1ull << 52);
		bHighBitSeen = bHighBitSeen || Value >= (1ull << 51);
		Seen.insert(Id);
		First = I == 0 ? Id : First;
	}
	EXPECT_EQ(Seen.size(), 200u);
	// Values above 2^32 are reachable (half of all draws land in the top bit's half).
	EXPECT_TRUE(bHighBitSeen);

	std::vector<std::pair<bool, int64>> Saved;
	// The save made in the loop is still queued, so listening from here on misses nothing.
	Sub.OnPublicDataSaved.AddLambda([&](bool bSuccess, bool, int64 Id) { Saved.emplace_back(bSuccess, Id); });
	Pump();
	ASSERT_EQ(Saved.size(), 1u);
	EXPECT_TRUE(Saved[0].first);
	// The id returned at once, the id in the event and the name of the public record must be one
	// and the same.
	EXPECT_EQ(std::to_string(Saved[0].second), First);
	EXPECT_TRUE(Cloud->Public().GetRecord(FString(std::to_string(Saved[0].second))));

	// The prefix of a name chooses its base: "0x1f" is hexadecimal, 16 + 15 = 31, and "017" is
	// octal, 8 + 7 = 15. A name that holds no number gives 0, and the save still counts as
	// answered.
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
	WriteTextFile(GetApplicationSupportDirectory() + "Notes/trail.txt", "cairns ahead");
	WriteTextFile(Folders->UserDir() + "Documents/map.txt", "beside");
	// The file does exist, so the empty text expected for it below comes from the refusal and not
	// from a missing file.
	WriteTextFile(Folders->Temp().Path() + "outside.txt", "secret");
	// Names start from the application support folder, but the limit is the user folder around it.
	// One step up to Documents is allowed; two steps leave the user folder and give an empty text,
	// just as a missing file does. The last name goes down into Notes first, so the whole path has
	// to be resolved before it is judged.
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
	// The entries are handed over with ranks 3, 1 and 2, so the order below shows that they are
	// sorted before the content hears of them.
	HandleGKCallback(Sub, 10,
	                 MakeGetLeaderboardEntriesReturn(true, "", "ridge",
	                                                 {MakeLeaderboardEntry("a", "A", 10, 3, 0),
	                                                  MakeLeaderboardEntry("b", "B", 30, 1, 0),
	                                                  MakeLeaderboardEntry("c", "C", 20, 2, 0)}));
	EXPECT_THAT(Ranks, ElementsAre("1", "2", "3"));
}
