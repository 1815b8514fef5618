// A collection on the game thread while another thread records and flushes events on the collector's handler, as a
// thread may at termination: both take the cache folder's lock and the handler's own, and must do so in one order.
// A deadlock ends the process at a deadline instead of hanging the run; ThreadSanitizer names a wrong order even
// when the threads happen to miss each other.

#include "VellmarkCrashCollector.h"

#include "Core/Ticker.h"
#include "CrashCollectorTestSupport.h"
#include "EngineTestSupport.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/LowLevelOutput.h"
#include "Modules/ModuleManager.h"
#include "VellmarkAnalyticsDataHandler.h"
#include "VellmarkBundleUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
	// Ends the process when its owner has not finished by the deadline: a deadlocked test never returns by itself.
	class FDeadline
	{
	public:
		explicit FDeadline(std::chrono::seconds Limit)
		    : Watch(
		          [this, Limit]
		          {
			          std::unique_lock Lock(Mutex);
			          if (!Finished.wait_for(Lock, Limit, [this] { return bDone; }))
			          {
				          std::fprintf(stderr, "Deadlocked: not done after %lld s\n",
				                       static_cast<long long>(Limit.count()));
				          std::fflush(stderr);
				          ::_exit(3);
			          }
		          })
		{
		}
		~FDeadline()
		{
			{
				std::lock_guard Lock(Mutex);
				bDone = true;
			}
			Finished.notify_all();
			Watch.join();
		}

	private:
		std::mutex Mutex;
		std::condition_variable Finished;
		bool bDone = false;
		std::thread Watch;
	};
} // namespace

class CrashCollectionThreadTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Folder = PrepareCollectorStart(Folders);
		// Room for every payload of a round: none is dropped for the cap.
		WriteTextFile(Folders.ProjectDir() + "Config/DefaultEngine.ini",
		              "[VellmarkCrashCollector]\nMaxCachedPayloads=1000\n");
		FConfigCacheIni::Get().UnloadAll();
		PreviousSink = FLowLevelOutput::SetSink([](const FString&) {});
	}
	void TearDown() override
	{
		FFileHelper::SetWriteFaultHook(nullptr);
		FModuleManager::Get().UnloadModule("VellmarkCrashCollector");
		FLowLevelOutput::SetSink(PreviousSink);
		FCommandLine::Set("");
		FVellmarkBundleUtils::ResetCachesForTesting();
	}

	FScopedEngineFolders Folders;
	FString Folder;
	std::function<void(const FString&)> PreviousSink;
};

TEST_F(CrashCollectionThreadTest, CollectionsFinishWhileAnotherThreadRecordsAndFlushes)
{
	const FDeadline Deadline(std::chrono::seconds(120));
	constexpr int Rounds = 4;
	constexpr int EventsEach = 8;
	for (int Round = 0; Round < Rounds; ++Round)
	{
		SCOPED_TRACE(Round);
		std::filesystem::remove_all(Folder.ToStdString());
		const std::string Frame = "frame-of-round-" + std::to_string(Round);
		WriteTextFile(Folder + "/crash.report", CrashReportText(Frame));
		FModuleManager::Get().LoadModule("VellmarkAnalyticsDataHandler");
		FModuleManager::Get().LoadModule("VellmarkCrashCollector");
		UVellmarkCrashCollectorLibrary::SetUserId("scout");
		UVellmarkCrashCollectorLibrary::SetCrashCollectorEnabled(true);
		FVellmarkAnalyticsDataHandler* Handler = UVellmarkCrashCollectorLibrary::GetDataHandler();
		ASSERT_NE(Handler, nullptr);

		// The other thread starts once the collection writes its first payload file: its session is open by then,
		// and the other thread's first save comes while the collection still holds the folder.
		std::atomic<bool> bSaving{false};
		std::atomic<bool> bCollected{false};
		FFileHelper::SetWriteFaultHook(
		    [&](const FString& Path)
		    {
			    bSaving = bSaving.load() || Path.EndsWith(".payload");
			    return 0;
		    });
		std::thread Recorder(
		    [&]
		    {
			    while (!bSaving.load() && !bCollected.load())
			    {
				    std::this_thread::yield();
			    }
			    for (int Index = 0; Index < EventsEach; ++Index)
			    {
				    Handler->RecordEvent("worker", {FAnalyticsEventAttribute("value", FString(std::to_string(Index)))});
				    Handler->FlushEvents();
			    }
		    });
		// 5 s of ticker time: the collection is due.
		for (int Second = 0; Second < 5; ++Second)
		{
			FTicker::GetCoreTicker().Tick(1.0f);
		}
		bCollected = true;
		Recorder.join();
		FFileHelper::SetWriteFaultHook(nullptr);

		EXPECT_TRUE(bSaving.load()) << "the collection saved";
		EXPECT_FALSE(std::filesystem::exists((Folder + "/crash.report").ToStdString())) << "purged once sent";
		EXPECT_FALSE(std::filesystem::exists((Folder + "/crash.claimed").ToStdString()));
		int32 Sent = 0;
		int32 Kept = 0;
		for (const FVellmarkAnalyticsPayload& Payload : Handler->GetPendingPayloads())
		{
			const std::string& Body = Payload.Body.ToStdString();
			Sent += Body.find(Frame) != std::string::npos ? 1 : 0;
			for (size_t At = Body.find("\"name\":\"worker\""); At != std::string::npos;
			     At = Body.find("\"name\":\"worker\"", At + 1))
			{
				++Kept;
			}
		}
		EXPECT_EQ(Sent, 1);
		EXPECT_EQ(Kept, EventsEach) << "every event of the other thread is in a payload";
		FModuleManager::Get().UnloadModule("VellmarkCrashCollector");
	}
}
