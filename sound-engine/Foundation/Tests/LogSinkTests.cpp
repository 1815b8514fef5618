/*
 * Sends formatted messages through a log sink and compares what each recording callback received,
 * as text made of channel, level and message. One test uses a sink of its own, the other the
 * engine-wide one set up by EngineGlobalsScope.
 */
#include "DataTestSupport.h"
#include "LogSink.h"

#include <gtest/gtest.h>

using namespace aumbra;

namespace
{
	TEST(LogSink, DeliversWholeMessagesInOrderAndSkipsGoneCallbacks)
	{
		LogSink Sink;
		auto First = std::make_shared<test::RecordingLog>();
		auto Gone = std::make_shared<test::RecordingLog>();
		auto Second = std::make_shared<test::RecordingLog>();
		Sink.AddCallback(First);
		Sink.AddCallback(Gone);
		Sink.AddCallback(Second);
		Gone.reset();

		LogMessage(&Sink, "aumbra", 4, "[%s:%d] Failed to initialize (or start) task manager with code : 0x%x",
		           "Initialize", 42, 0x80010001u);
		// An empty message is not delivered, so both logs still hold exactly one entry.
		LogMessage(&Sink, "aumbra", 4, "%s", "");
		const std::string Expected =
		    "aumbra|4|[Initialize:42] Failed to initialize (or start) task manager with code : 0x80010001";
		EXPECT_EQ(First->Take(), std::vector<std::string>{Expected});
		EXPECT_EQ(Second->Take(), std::vector<std::string>{Expected});
	}

	TEST(LogSink, EngineErrorsGoToTheEngineSink)
	{
		test::EngineGlobalsScope Globals;
		LogEngineError("Load", 7, "bank %s", "x.aumbrabnk");
		EXPECT_EQ(Globals.Log->Take(), std::vector<std::string>{"aumbra|4|[Load:7] bank x.aumbrabnk"});
	}
} // namespace
