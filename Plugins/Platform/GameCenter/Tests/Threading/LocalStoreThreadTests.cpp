// The store's jobs on a real worker pool: results cross to the game thread as posted tasks, a job that outlives its
// subsystem still writes its files and delivers nothing, a posted result drops itself when its receiver has died,
// and the settings jobs of one folder write in the order they were made.

#include "GameCenterTestSupport.h"

#include "GameCenterLocalStore.h"
#include "GameCenterSavegameLibrary.h"

#include "Core/Async.h"
#include "Misc/FileManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
	// Holds a worker until opened, so a test decides what happens before the jobs behind it run.
	class FGateWork final : public IQueuedWork
	{
	public:
		explicit FGateWork(std::atomic<bool>& InOpen) : Open(InOpen) {}
		void DoThreadedWork() override { Body(); }
		void Abandon() override { Body(); }

	private:
		void Body()
		{
			while (!Open)
			{
				std::this_thread::yield();
			}
			delete this;
		}
		std::atomic<bool>& Open;
	};

	class LocalStoreThreads : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			BuildSaveEncryptionKeyFromText("Lamplit");
			GThreadPool = &Pool;
			FGameThreadTaskQueue::Get().DiscardPending();
		}
		void TearDown() override
		{
			Pool.WaitUntilIdle();
			GThreadPool = nullptr;
			GGameCenterResultCallback.Reset();
			FGameThreadTaskQueue::Get().DiscardPending();
			BuildSaveEncryptionKeyFromText("");
		}

		static FGameCenterSavegame Save(const char* UUID)
		{
			FGameCenterSavegame Savegame = UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave();
			Savegame.UUID = UUID;
			return Savegame;
		}

		FScopedEngineFolders Folders;
		FQueuedThreadPool Pool{4};
	};
}

TEST_F(LocalStoreThreads, ResultsArriveOnTheGameThreadAndDropWhenTheirReceiverOrSinkIsGone)
{
	auto Receiver = std::make_unique<UResultReceiver>();
	const TWeakObjectPtr<UResultReceiver> Weak(Receiver.get());
	GGameCenterResultCallback.Set([Weak](int32 Code, const FString& Text) { HandleGKCallbackOnGameThread(Weak, Code, Text); });
	auto Sink = MakeShared<FGameCenterCallbackSink>();
	Sink->Bind(&ReportGameCenterResult);

	QueueWork(new FLoadSavesWork(Sink, "hiker-3"));
	Pool.WaitUntilIdle();
	EXPECT_TRUE(Receiver->Kinds.empty()) << "applied only when the game thread pumps";
	EXPECT_EQ(FGameThreadTaskQueue::Get().ProcessPending(), 1);
	EXPECT_EQ(Receiver->Kinds, (TArray<int32>{2}));

	// Posted while the receiver lived, pumped after it died: the task drops itself.
	QueueWork(new FWriteSaveWork(Save("A"), ESaveType::LocalOnly, Sink, "hiker-3"));
	Pool.WaitUntilIdle();
	Receiver.reset();
	EXPECT_EQ(FGameThreadTaskQueue::Get().ProcessPending(), 1);

	// The sink goes while the job waits behind a busy pool: the file is written, nothing is posted.
	std::atomic<bool> Open{false};
	for (int32 Index = 0; Index < Pool.GetNumThreads(); ++Index)
	{
		Pool.AddQueuedWork(new FGateWork(Open));
	}
	QueueWork(new FWriteSaveWork(Save("Late"), ESaveType::LocalOnly, Sink, "hiker-3"));
	Sink.reset();
	Open = true;
	Pool.WaitUntilIdle();
	EXPECT_TRUE(IFileManager::Get().FileExists(GetUserSaveDir("hiker-3", false) + "Late.save"));
	EXPECT_EQ(FGameThreadTaskQueue::Get().NumPending(), 0);
}

TEST_F(LocalStoreThreads, SettingsJobsOfOneFolderWriteInCreationOrder)
{
	std::mutex Mutex;
	TArray<int32> Kinds;
	auto Sink = MakeShared<FGameCenterCallbackSink>();
	Sink->Bind([&](int32 Code, const FString&) {
		std::lock_guard Lock(Mutex);
		Kinds.push_back(Code);
	});
	constexpr int32 Jobs = 100;
	for (int32 Index = 0; Index < Jobs; ++Index)
	{
		FRoamingSettingsFile File;
		File.Settings.emplace("Step", FSetting{FString::FromInt(Index), FDateTime(2026, 1, 1)});
		// Every few a load of the same folder too, and a write of another folder beside them.
		QueueWork(new FSaveSettingsWork(Sink, "cloud-1", {{"Player", File}}));
		QueueWork(new FSaveSettingsWork(Sink, "cloud-2", {{"Player", File}}));
		if (Index % 8 == 0)
		{
			QueueWork(new FLoadSettingsWork(Sink, "cloud-1"));
		}
	}
	Pool.WaitUntilIdle();
	for (const char* Cloud : {"cloud-1", "cloud-2"})
	{
		const FLoadSettingsFilesReturn Loaded = LoadSettingsFiles(GetUserSettingsDir(Cloud));
		ASSERT_EQ(Loaded.SettingsFiles.count("Player"), 1u) << Cloud;
		EXPECT_STREQ(*Loaded.SettingsFiles.at("Player").Settings.at("Step").Value, "99") << Cloud;
	}
	std::lock_guard Lock(Mutex);
	EXPECT_EQ(Kinds.size(), static_cast<size_t>(2 * Jobs + (Jobs + 7) / 8));
}
