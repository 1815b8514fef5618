// Texts shared between threads: copies made and dropped on several threads at once.

#include "Internationalization/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

// Copies of one text made and dropped on several threads at once leave it intact (the count is shared by them all).
TEST(TextIdentity, CopiesMayCrossThreads)
{
	const FText Shared = FText::FromString(FString(std::string(48, 's')));
	TArray<FText> Kept(4);
	TArray<std::thread> Threads;
	for (size_t Thread = 0; Thread < Kept.size(); ++Thread)
	{
		Threads.emplace_back(
		    [&Shared, &Kept, Thread]
		    {
			    TArray<FText> Copies;
			    for (int32 Round = 0; Round < 2000; ++Round)
			    {
				    Copies.assign(8, Shared);
				    Copies.clear();
			    }
			    Kept[Thread] = Shared;
		    });
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (const FText& Text : Kept)
	{
		EXPECT_TRUE(Text.IdenticalTo(Shared));
	}
	EXPECT_EQ(Shared.ToString().ToStdString(), std::string(48, 's'));
}
