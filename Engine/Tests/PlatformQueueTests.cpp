// The main queue in pumped mode, named time zones against python's zoneinfo, the OS-version switch and on-screen
// messages as log lines.

#include "Core/DispatchQueue.h"
#include "EngineTestSupport.h"
#include "GameFramework/OnScreenDebug.h"
#include "Misc/PlatformVersion.h"
#include "Misc/TimeZone.h"

#include <gtest/gtest.h>

#include <sstream>

// Drives time and platform state by hand, so the results do not depend on the machine's clock or
// settings. The queue runs work only inside RunPending and Advance, and its virtual time moves by
// the amount given. Time zones are compared with Python's zoneinfo over a year and then at the
// awkward hours, while scoped objects swap the local zone and the OS version and put them back
// when they end.
TEST(DispatchQueue, PumpedRunsOnlyWhenToldInDueOrder)
{
	FDispatchQueue Queue("test");
	TArray<FString> Ran;
	Queue.AsyncAfter(FTimespan::FromSeconds(2), [&] { Ran.push_back("late"); });
	Queue.AsyncAfter(FTimespan::FromSeconds(1), [&] { Ran.push_back("early"); });
	Queue.Async(
	    [&]
	    {
		    EXPECT_TRUE(Queue.IsCurrent());
		    Ran.push_back("now");
		    // Work queued from a running task still belongs to the same RunPending call, which
		    // therefore counts 2.
		    Queue.Async([&] { Ran.push_back("chained"); });
	    });
	EXPECT_TRUE(Ran.empty());
	EXPECT_FALSE(Queue.IsCurrent());
	EXPECT_EQ(Queue.RunPending(), 2);
	EXPECT_EQ(Ran, (TArray<FString>{"now", "chained"}));
	// One millisecond short of the first due time, so nothing runs.
	EXPECT_EQ(Queue.Advance(FTimespan::FromMilliseconds(999)), 0);
	EXPECT_EQ(Queue.Advance(FTimespan::FromSeconds(5)), 2);
	EXPECT_EQ(Ran, (TArray<FString>{"now", "chained", "early", "late"}));
	// Time moves by the full amount even past the last task: 999 + 5000 milliseconds.
	EXPECT_EQ(Queue.GetVirtualTime(), FTimespan::FromMilliseconds(5999));
}

TEST(TimeZone, OffsetsAndLocalTimesMatchZoneinfoAcrossChanges)
{
	const std::string Program = R"(
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
zones = ["CET", "America/New_York", "Australia/Sydney", "UTC"]
base = datetime(2024, 1, 1, tzinfo=timezone.utc)
for zone in zones:
    for hour in range(0, 366 * 24, 7):
        t = base + timedelta(hours=hour, minutes=30)
        print(zone, int(t.timestamp()), int(t.astimezone(ZoneInfo(zone)).utcoffset().total_seconds()))
)";
	std::istringstream Lines(RunPython(Program));
	std::string Zone;
	int64 Unix = 0;
	int64 Offset = 0;
	int32 Checked = 0;
	while (Lines >> Zone >> Unix >> Offset)
	{
		const auto Tz = FTimeZone::Find(Zone.c_str());
		ASSERT_TRUE(Tz) << Zone;
		const FDateTime Utc = FDateTime::FromUnixTimestamp(Unix);
		ASSERT_EQ(Tz->GetUtcOffset(Utc).GetTotalSeconds(), Offset) << Zone << " " << Unix;
		// This holds because no sample falls in the second pass of a repeated hour, where ToUtc
		// would give the first. For CET that pass holds 01:30 UTC on 2024-10-27, hour 7201 of the
		// year, and 7201 is no multiple of 7. Check this again when changing the step or the
		// zones.
		ASSERT_EQ(Tz->ToUtc(Tz->ToLocal(Utc)), Utc) << Zone << " " << Unix;
		++Checked;
	}
	// Without this the test would pass if Python printed nothing. Steps of 7 hours over 366 days
	// give 1255 samples a zone, 5020 in all.
	EXPECT_GT(Checked, 4 * 1000);
}

TEST(TimeZone, GapsFoldsAndBadNames)
{
	const auto Cet = FTimeZone::Find("CET");
	ASSERT_TRUE(Cet);
	// 02:30 on 2024-03-31 does not exist; 02:30 on 2024-10-27 happens twice.
	EXPECT_EQ(Cet->ToUtc(FDateTime(2024, 3, 31, 2, 30)), FDateTime(2024, 3, 31, 1, 30));
	// Both readings use the offset in force before the change: +1 in the gap gives 01:30 UTC, and
	// +2 in the fold gives 00:30 UTC, the first pass.
	EXPECT_EQ(Cet->ToUtc(FDateTime(2024, 10, 27, 2, 30)), FDateTime(2024, 10, 27, 0, 30));
	for (const char* Bad : {"", "/etc/passwd", "../zoneinfo/CET", "Europe/../../etc", "No/Such_Zone"})
	{
		FString Error;
		EXPECT_FALSE(FTimeZone::Find(Bad, &Error)) << Bad;
		EXPECT_FALSE(Error.IsEmpty()) << Bad;
	}
	FString Error;
	// The magic is right, but the header's counts are all 0xFF bytes and ask for far more data
	// than follows.
	EXPECT_FALSE(FTimeZone::FromTZif("broken", std::string("TZif2") + std::string(60, '\xff'), &Error));
	EXPECT_FALSE(Error.IsEmpty());
	{
		FScopedLocalTimeZone Local("CET");
		// The clock looks up the local zone at each Now: 10:00 UTC reads 12:00 in CET summer time
		// and 06:00 once the inner scope sets New York.
		FZonedDateTimeClock Clock(FDateTime(2024, 7, 1, 10, 0));
		EXPECT_EQ(Clock.Now(), FDateTime(2024, 7, 1, 12, 0));
		{
			FScopedLocalTimeZone Inner("America/New_York");
			EXPECT_EQ(Clock.Now(), FDateTime(2024, 7, 1, 6, 0));
		}
		EXPECT_EQ(FTimeZone::GetLocal()->GetName(), "CET");
	}
}

TEST(PlatformVersion, ScopedSwitchAndOnScreenLine)
{
	EXPECT_EQ(FPlatformOSVersion::GetMajor(), 15);
	{
		// The scope ends before the next check, which needs the version to be back at 15.
		FScopedPlatformOSVersion Old(13);
		EXPECT_FALSE(FPlatformOSVersion::IsAtLeast(14));
	}
	EXPECT_TRUE(FPlatformOSVersion::IsAtLeast(14));
	FScopedLogCapture Log;
	GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Cyan, "Haptic played: Thud");
	EXPECT_EQ(Log.CountContaining("Haptic played: Thud"), 1);
}
