// Work that crosses threads: tasks posted to the game thread, log lines from other threads, names made at once.

#include "Core/Async.h"
#include "Core/Name.h"
#include "Core/Threading.h"
#include "EngineTestSupport.h"
#include "Logging/LogMacros.h"
#include "Logging/OutputDevice.h"
#include "Misc/PlatformMisc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Sets worker threads against the game-thread task queue, the log, the name table and the stored
// values, with the test's own thread acting as the game thread. Workers post tasks, log lines or
// make names, and report trouble through atomic counters. Work meant for the game thread waits
// until the test drains it by hand, with ProcessPending for tasks and FlushThreadedLogs for log
// lines. Workers are joined before the final checks read what they left.
TEST(GameThreadTasks, RunOnTheGameThreadInPostingOrder)
{
	constexpr int32 Threads = 4;
	constexpr int32 PerThread = 500;
	FGameThreadTaskQueue& Queue = FGameThreadTaskQueue::Get();
	// Touched only by tasks, so only ever on the game thread.
	TArray<TArray<int32>> Seen(Threads);
	std::atomic<int32> OffGameThread{0};
	std::atomic<bool> bDone{false};
	TArray<std::thread> Workers;
	std::atomic<int32> Finished{0};
	for (int32 Thread = 0; Thread < Threads; ++Thread)
	{
		Workers.emplace_back(
		    [&, Thread]
		    {
			    EXPECT_FALSE(IsInGameThread());
			    for (int32 Index = 0; Index < PerThread; ++Index)
			    {
				    AsyncTask(ENamedThreads::GameThread,
				              [&, Thread, Index]
				              {
					              if (!IsInGameThread())
					              {
						              ++OffGameThread;
					              }
					              // One list per worker, because the order is fixed only within a
					              // worker and not between workers.
					              Seen[Thread].push_back(Index);
				              });
			    }
			    // Raised after the last post, so a count of four means that all 2000 tasks have
			    // been queued.
			    ++Finished;
		    });
	}
	int32 Ran = 0;
	while (!bDone)
	{
		// Finished is read before the drain, so once it reaches four no new task can arrive behind
		// the ProcessPending calls that follow.
		bDone = Finished == Threads;
		Ran += Queue.ProcessPending();
	}
	Ran += Queue.ProcessPending();
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
	EXPECT_EQ(Ran, Threads * PerThread);
	EXPECT_EQ(OffGameThread, 0);
	for (const TArray<int32>& Indices : Seen)
	{
		ASSERT_EQ(Indices.size(), size_t(PerThread));
		for (int32 Index = 0; Index < PerThread; ++Index)
		{
			EXPECT_EQ(Indices[Index], Index);
		}
	}
	EXPECT_EQ(Queue.NumPending(), 0);
}

TEST(GameThreadTasks, LogLinesFromOtherThreadsWaitForTheGameThread)
{
	// A device that does not declare itself usable on any thread only ever runs on the game thread.
	struct FGameThreadDevice : FOutputDevice
	{
		using FOutputDevice::Serialize;
		// Keeps the line and counts a call from a wrong thread. Lines has no lock, so it relies on
		// the calls coming from the game thread alone.
		void Serialize(const char* Text, ELogVerbosity::Type, const FName&) override
		{
			if (!IsInGameThread())
			{
				++OffThread;
			}
			Lines.push_back(Text);
		}
		std::atomic<int32> OffThread{0};
		TArray<std::string> Lines;
	} GameOnly;
	FBufferedOutputDevice AnyThread;
	GLog->AddOutputDevice(&GameOnly);
	GLog->AddOutputDevice(&AnyThread);
	// Taken off so that the 150 test lines do not reach standard error; it is put back at the end.
	GLog->RemoveOutputDevice(GLog->GetStdErrDevice());

	TArray<std::thread> Workers;
	for (int32 Thread = 0; Thread < 3; ++Thread)
	{
		Workers.emplace_back(
		    [Thread]
		    {
			    for (int32 Index = 0; Index < 50; ++Index)
			    {
				    UE_LOG(LogTemp, Log, "worker %d line %d", Thread, Index);
			    }
		    });
	}
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
	EXPECT_EQ(AnyThread.GetLines().size(), 150u) << "an any-thread device hears every line at once";
	// The workers have ended, yet this device has heard nothing: its lines are held until the
	// flush.
	EXPECT_TRUE(GameOnly.Lines.empty());
	GLog->FlushThreadedLogs();
	EXPECT_EQ(GameOnly.Lines.size(), 150u);
	EXPECT_EQ(GameOnly.OffThread, 0);

	GLog->AddOutputDevice(GLog->GetStdErrDevice());
	GLog->RemoveOutputDevice(&AnyThread);
	// The checks above are EXPECT, which carries on after a failure, so both local devices leave
	// GLog before they are destroyed.
	GLog->RemoveOutputDevice(&GameOnly);
}

TEST(GameThreadTasks, NamesAndStoredValuesAreSafeAcrossThreads)
{
	FScopedEngineFolders Folders;
	TArray<std::thread> Workers;
	std::atomic<int32> Failures{0};
	for (int32 Thread = 0; Thread < 4; ++Thread)
	{
		Workers.emplace_back(
		    [&, Thread]
		    {
			    for (int32 Index = 0; Index < 20; ++Index)
			    {
				    // Index % 5 makes all four workers ask for the same five names at once, and
				    // the spelling in capitals must give an equal name.
				    const FName Name(FString::Printf("SharedName%d", Index % 5));
				    const FName Upper(FString::Printf("SHAREDNAME%d", Index % 5));
				    if (Name != Upper)
				    {
					    ++Failures;
				    }
				    // Every worker writes keys of its own, such as T2_7 with the value 7, so a key
				    // missing afterwards means that one write lost another's.
				    if (!FPlatformMisc::SetStoredValue("Vellmark", "Threads", FString::Printf("T%d_%d", Thread, Index),
				                                       FString::FromInt(Index)))
				    {
					    ++Failures;
				    }
			    }
		    });
	}
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
	EXPECT_EQ(Failures, 0);
	for (int32 Thread = 0; Thread < 4; ++Thread)
	{
		FString Value;
		ASSERT_TRUE(FPlatformMisc::GetStoredValue("Vellmark", "Threads", FString::Printf("T%d_19", Thread), Value));
		EXPECT_EQ(Value, FString("19"));
	}
}

TEST(GameThreadTasks, NamesReadAndCompareWhileOtherThreadsMakeMore)
{
	// Several thousand new names at once: the table grows by blocks while every thread reads and orders its own.
	constexpr int32 Threads = 4;
	constexpr int32 PerThread = 1500;
	TArray<std::thread> Workers;
	std::atomic<int32> Failures{0};
	for (int32 Thread = 0; Thread < Threads; ++Thread)
	{
		Workers.emplace_back(
		    [&, Thread]
		    {
			    FName Previous;
			    for (int32 Index = 0; Index < PerThread; ++Index)
			    {
				    // The padding to five digits makes text order match number order: 00009 sorts
				    // before 00010, while a bare 9 would sort after 10.
				    const FString Text = FString::Printf("GrowingName_%d_%05d", Thread, Index);
				    const FName Name(Text);
				    // A name must give back its text, equal its upper-case form, follow the one
				    // before it and sort after its bare prefix. Previous is still empty at index
				    // 0, so the order check starts at 1.
				    if (Name.ToString() != Text || FName(Text.ToUpper()) != Name || (Index > 0 && !(Previous < Name)) ||
				        Name.Compare(FName("GrowingName_")) <= 0)
				    {
					    ++Failures;
				    }
				    Previous = Name;
			    }
		    });
	}
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
	EXPECT_EQ(Failures, 0);
}
