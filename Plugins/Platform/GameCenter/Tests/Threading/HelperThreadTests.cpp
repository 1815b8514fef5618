// The helpers with every queue on its own thread: the game thread saves and reads settings while CloudKit's queue
// fills and reads the record cache, and reads the access point while the main queue changes it.

#include "CloudHelper.h"
#include "FakeCloudKitContainer.h"
#include "FakeGameKitPlatform.h"
#include "GameKitHelper.h"
#include "HelperTestSupport.h"

#include <thread>

namespace
{
	// Switches the main and background queues to threads of their own for the length of one test.
	// Queue modes, providers, helpers, sent results and the encryption key belong to the whole
	// process, so TearDown puts them back for the test that runs next.
	class HelperThreads : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FApp::SetRunning(true);
			BuildSaveEncryptionKeyFromText("Brackenholt-Weir4");
			SetMainQueueMode(EDispatchQueueMode::Threaded);
			SetBackgroundQueueMode(EDispatchQueueMode::Threaded);
			FSentResults::Clear();
		}
		void TearDown() override
		{
			// The main queue's tasks use the helpers: let them finish first.
			GetMainQueue().Flush();
			CloudHelper::ResetForTesting();
			GameKitHelper::ResetForTesting();
			FCloudContainerProvider::Set(nullptr);
			FGameKitPlatformProvider::Set(nullptr);
			SetMainQueueMode(EDispatchQueueMode::Pumped);
			SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
			FSentResults::Clear();
			FApp::SetRunning(false);
			BuildSaveEncryptionKeyFromText("");
		}

		// Waits, without sleeping, until Done holds or the queues have run dry many times over.
		static bool WaitFor(FDispatchQueue& Framework, const std::function<bool()>& Done)
		{
			// An answer posted by the framework's queue lands on the main queue, so flushing in
			// this order carries it through within one round. The round limit makes a lost answer
			// end in a failed test instead of a hang.
			for (int32 Round = 0; Round < 100000 && !Done(); ++Round)
			{
				Framework.Flush();
				GetMainQueue().Flush();
				std::this_thread::yield();
			}
			// Asked once more after the loop, so a condition met in the last round still counts.
			return Done();
		}
	};
} // namespace

TEST_F(HelperThreads, GameThreadSavesWhileCloudKitLoads)
{
	auto Fake = std::make_shared<FFakeCloudContainer>("iCloud.com.example.trail", EDispatchQueueMode::Threaded);
	FCloudContainerProvider::Set([Fake] { return Fake; });
	CloudHelper& Helper = CloudHelper::SharedCloudHelper();
	Helper.RegisterAsyncCallback(&FSentResults::Receive);
	Helper.InitCloud();
	Helper.AuthenticateLocalPlayer();
	ASSERT_TRUE(WaitFor(Fake->Queue(), [&] { return Helper.IsCloudAvailable(); }));

	FGameCenterSavegame Record;
	Record.GameContext = "Tarnwick";
	TArray<uint8> Image;
	ASSERT_TRUE(SerializeSave(Record, Image));
	// At 7 records a batch, the 40 seeded saves need at least six batches (five of 7 and one of
	// 5), which gives the saves below more chances to fall in the middle of the load.
	Fake->Private().SetBatchSize(7);
	for (int32 Index = 0; Index < 40; ++Index)
	{
		Fake->Private().AddRecord({"Savegame", FString::Printf("old-%02d", Index), Image, "", FDateTime(), ""});
	}
	// Posted instead of called, so that the load starts on the main queue's thread while this
	// thread goes on to the loop of saves.
	GetMainQueue().Async([&Helper] { Helper.LoadSaves(); });
	for (int32 Index = 0; Index < 40; ++Index)
	{
		Helper.SaveData(FString::Printf("new-%02d", Index), "", Image);
		// True for 0, 10, 20 and 30, so four settings files with different names are written.
		if (Index % 10 == 0)
		{
			Helper.LoadSettings();
			Helper.SaveSettingsFiles({{FString::Printf("player%d", Index), "{}"}});
		}
	}
	ASSERT_TRUE(WaitFor(Fake->Queue(), [] { return FSentResults::OfKind(5).size() == 40 && !FSentResults::OfKind(3).empty(); }));
	for (const FSaveReturn& Saved : FSentResults::Read<FSaveReturn>(5))
	{
		EXPECT_TRUE(Saved.Success) << *Saved.Message;
	}
	EXPECT_TRUE(FSentResults::One<FLoadSavegamesReturn>(3).Success);
	// Only a lower bound: the 40 seeded saves must be there, but how many new ones the load also
	// sees depends on timing.
	EXPECT_GE(FSentResults::One<FLoadSavegamesReturn>(3).Savegames.size(), 40u);
	// 40 seeded saves, 40 new saves and 4 settings files.
	EXPECT_EQ(Fake->Private().NumRecords(), 84);
}

TEST_F(HelperThreads, GameThreadReadsTheAccessPointWhileTheMainQueueMovesIt)
{
	auto Kit = std::make_shared<FFakeGameKitPlatform>(EDispatchQueueMode::Threaded);
	FGameKitPlatformProvider::Set([Kit] { return Kit; });
	GameKitHelper& Helper = GameKitHelper::SharedGameKitHelper();
	Helper.RegisterAsyncCallback(&FSentResults::Receive);
	Helper.SetLeaderboardSupportEnabled(true);
	GetMainQueue().Async([&Helper] { Helper.AuthenticateLocalPlayer(); });
	for (int32 Index = 0; Index < 200; ++Index)
	{
		// Index is captured by value because the task may run after the loop has moved on. Even
		// rounds show the access point and odd ones hide it.
		GetMainQueue().Async([&Helper, Index] { Helper.ShowAccessPoint(Index % 2 == 0, Index % 4, true, true); });
		// The answer depends on timing and is not checked; the call is here to read the state
		// while the main queue may be changing it.
		Helper.IsAccessPointShown();
		// Whole frames only: hidden (nothing) or shown.
		const FScreenRect Box = Helper.GetAccessPointBoundingBox();
		EXPECT_TRUE(Box.Width == 0.0 || (Box.Width == 48.0 && Box.Height == 48.0));
		// Off for every third index and on otherwise. The last index, 199, leaves it on.
		Helper.SetLeaderboardSupportEnabled(Index % 3 != 0);
		EXPECT_EQ(Helper.GetDeviceModel(), "iPhone");
	}
	ASSERT_TRUE(WaitFor(Kit->Queue(), [] { return !FSentResults::OfKind(1).empty(); }));
	EXPECT_TRUE(FSentResults::One<FAuthenticateReturn>(1).Success);
}
