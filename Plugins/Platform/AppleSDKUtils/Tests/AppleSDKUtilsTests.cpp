// The platform log hook: silent by default, seen through an installed sink, callable from many threads at once.

#include "AppleSDKUtils.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(AppleSDKUtilsLog, DiscardsUntilASinkIsInstalled)
{
	FAppleSDKUtils::Log(2, "before any sink");
	FAppleSDKUtils::Log(0, static_cast<const char*>(nullptr));
	{
		FScopedAppleSDKLogCapture Capture;
		FAppleSDKUtils::Log(0, "saved slot 1");
		FAppleSDKUtils::Log(2, FString("upload failed: quota"));
		const auto Messages = Capture.GetMessages();
		ASSERT_EQ(Messages.size(), 2u);
		EXPECT_EQ(Messages[0].Level, 0);
		EXPECT_EQ(Messages[0].Text, FString("saved slot 1"));
		EXPECT_EQ(Messages[1].Level, 2);
		EXPECT_EQ(Messages[1].Text, FString("upload failed: quota"));
	}
	FScopedAppleSDKLogCapture Later;
	EXPECT_TRUE(Later.GetMessages().empty()) << "nothing was kept while no sink was installed";
}

TEST(AppleSDKUtilsLog, ManyThreadsWhileSinksComeAndGo)
{
	constexpr int Threads = 4;
	constexpr int PerThread = 2000;
	std::atomic<bool> bStop{false};
	std::vector<std::thread> Loggers;
	for (int Index = 0; Index < Threads; ++Index)
	{
		Loggers.emplace_back(
		    [&bStop, Index]
		    {
			    for (int Count = 0; Count < PerThread && !bStop; ++Count)
			    {
				    FAppleSDKUtils::Log(Index % 3, "from a worker");
			    }
		    });
	}
	size_t Seen = 0;
	for (int Round = 0; Round < 20; ++Round)
	{
		// A sink destroyed here must not be called afterwards; ASan and TSan see it if it were.
		FScopedAppleSDKLogCapture Capture;
		std::this_thread::yield();
		for (const auto& Message : Capture.GetMessages())
		{
			EXPECT_EQ(Message.Text, FString("from a worker"));
			++Seen;
		}
	}
	bStop = true;
	for (std::thread& Logger : Loggers)
	{
		Logger.join();
	}
	EXPECT_LE(Seen, size_t(Threads * PerThread));
}
