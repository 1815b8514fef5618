// HTTP requests started on several threads at once join the pump's queue and complete on the game thread.

#include "EngineTestSupport.h"
#include "Http/Http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace
{
	// Filled by a request's completion lambda and read by the test after pumping. The fields need
	// no lock, as completion is expected on the very thread that pumps.
	struct FOutcome
	{
		bool bDone = false;
		bool bSucceeded = false;
		std::thread::id Thread;
	};
} // namespace

TEST(HttpTest, RequestsStartedOnOtherThreadsCompleteOnTheGameThread)
{
	FHttpStub Stub;
	FHttpModule::Get();
	constexpr int Count = 4;
	FOutcome Outcomes[Count];
	FHttpRequestPtr Requests[Count];
	for (int Index = 0; Index < Count; ++Index)
	{
		// The lambda below keeps this reference, which names the array element and so stays valid
		// after the loop pass ends.
		FOutcome& Outcome = Outcomes[Index];
		Requests[Index] = FHttpModule::Get().CreateRequest();
		Requests[Index]->SetVerb("POST");
		Requests[Index]->SetURL(Stub.Url("/t" + std::to_string(Index)));
		Requests[Index]->OnProcessRequestComplete().BindLambda([&Outcome](FHttpRequestPtr, FHttpResponsePtr, bool bOk) {
			Outcome = {true, bOk, std::this_thread::get_id()};
		});
	}
	std::vector<std::thread> Threads;
	for (int Index = 0; Index < Count; ++Index)
	{
		// Index is captured by value, since the loop changes it while the thread may still be
		// starting.
		Threads.emplace_back([&, Index] { Requests[Index]->ProcessRequest(); });
	}
	for (std::thread& Thread : Threads)
	{
		// Joining first means that every request has been started before this thread begins to
		// pump.
		Thread.join();
	}
	ASSERT_TRUE(PumpFramesUntil([&] { return std::all_of(std::begin(Outcomes), std::end(Outcomes), [](const FOutcome& O) { return O.bDone; }); }, 10.0));
	for (const FOutcome& Outcome : Outcomes)
	{
		EXPECT_TRUE(Outcome.bSucceeded);
		EXPECT_EQ(Outcome.Thread, std::this_thread::get_id());
	}
	EXPECT_EQ(Stub.Requests().size(), static_cast<size_t>(Count));
}

