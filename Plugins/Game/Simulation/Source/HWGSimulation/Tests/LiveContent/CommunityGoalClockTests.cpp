// The community-goal clock: allowed or not, the debug time, and the bound set by the latest statistics.

#include "GameInstance/GameInstanceTestSupport.h"
#include "LiveContent/CommunityGoalClock.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimCalendar.h"

#include <gtest/gtest.h>

namespace
{
	// Gold configuration "Spring" from 2021-03-01 in weeks; the store and the debug time emptied around each test.
	class CommunityGoalClock : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Row 0 stays blank, so a lookup that ignored GoldConfiguration = 1 would not find
			// "Spring".
			Db.CommunityChallengePeriodSettings.resize(2);
			Db.CommunityChallengePeriodSettings[1] = {"Spring", 168, 2021, 2, 1};
			Db.GlobalCommunityChallengeSettings.GoldConfiguration = 1;
			GetCommunityGoalStatsStore() = {};
			SetGameInstanceBundleFacts(&Facts);
			Facts.Distribution = false;
		}
		void TearDown() override
		{
			UWGCommunityGoal::DebugResetCommunityGoalCurrentTime();
			GetCommunityGoalStatsStore() = {};
			GetIsCommunityGoalAllowedDelegate().Unbind();
			// Facts is a member of the fixture, so the global pointer to it has to be withdrawn
			// before the fixture is destroyed.
			SetGameInstanceBundleFacts(nullptr);
		}

		// Time is in seconds from the configuration's start. The items are left at their defaults
		// since just their number matters: a record with none sets no bound.
		static FCommunityGoalStats Stats(const char* EventId, int64 Time, int32 Items = 1)
		{
			FCommunityGoalStats Record{EventId, Time, {}};
			Record.Items.resize(size_t(Items));
			return Record;
		}

		GameDB Db;
		FFakeBundleFacts Facts;
		const FDateTime Now = FDateTime(2024, 5, 1, 12);
		// The month counts from 0 here and in the settings row, so 2 is March, while FDateTime
		// above counts from 1 and means May.
		const uint32 SpringStart = DateToSimSeconds(2021, 2, 1);
	};
}

// The clock gives the later of now and the latest record's time. With now at 12:00, a record an
// hour ahead gives 13:00, and one an hour behind leaves 12:00. Event ids match whatever their
// case, as "spring" and "SPRING" show.
TEST_F(CommunityGoalClock, NeverRunsBeforeTheLatestStatistics)
{
	const uint32 NowSeconds = DateTimeToSeconds2020(Now);
	const struct
	{
		const char* Name;
		FCommunityGoalStats Stored;
		FCommunityGoalStats Debug;
		FDateTime Expected;
	} Cases[] = {
		{"no statistics", {}, {}, Now},
		{"later statistics", Stats("spring", int64(NowSeconds - SpringStart) + 3600), {},
		 Seconds2020ToDateTime(NowSeconds + 3600)},
		{"earlier statistics", Stats("Spring", int64(NowSeconds - SpringStart) - 3600), {}, Now},
		{"a record without items", Stats("Spring", int64(NowSeconds - SpringStart) + 3600, 0), {}, Now},
		{"the debug record shadows the download", Stats("Spring", int64(NowSeconds - SpringStart) + 3600),
		 Stats("SPRING", 0), Now},
		{"the debug record alone", {}, Stats("Spring", int64(NowSeconds - SpringStart) + 60),
		 Seconds2020ToDateTime(NowSeconds + 60)},
	};
	for (const auto& Case : Cases)
	{
		GetCommunityGoalStatsStore() = {};
		// An empty event id means the case has no downloaded record.
		if (!Case.Stored.EventId.IsEmpty())
		{
			GetCommunityGoalStatsStore().CommunityGoalStatsByEvent[Case.Stored.EventId] = Case.Stored;
		}
		GetCommunityGoalStatsStore().Debug = Case.Debug;
		EXPECT_EQ(ComputeCommunityGoalEffectiveTime(Db, Now, true, FDateTime()), Case.Expected) << Case.Name;
		// While community goals are not allowed the clock reads 2020-01-01, whatever is stored or set.
		EXPECT_EQ(ComputeCommunityGoalEffectiveTime(Db, Now, false, FDateTime(2030, 1, 1)), FDateTime(2020, 1, 1));
	}
}

TEST_F(CommunityGoalClock, TheDebugTimeTakesOverWithoutABound)
{
	// The record stands exactly at Now, so a bound applied to the debug time would lift Early from
	// 2022 to 2024.
	GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Spring"] = Stats("Spring", int64(DateTimeToSeconds2020(Now) - SpringStart));
	const FDateTime Early(2022, 1, 1);
	EXPECT_EQ(ComputeCommunityGoalEffectiveTime(Db, Now, true, Early), Early);

	// The calls below take no time argument and read the installed clock instead, so it is pinned
	// to Now.
	FFixedDateTimeClock Clock(Now);
	FScopedDateTimeClock Installed(Clock);
	// Needed because an unbound delegate counts as not allowed, and the effective time would then
	// read 2020-01-01.
	GetIsCommunityGoalAllowedDelegate().BindLambda([] { return true; });
	UWGCommunityGoal::DebugSetCommunityGoalCurrentTime(Early);
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalCurrentTime(), Early);
	EXPECT_EQ(GetCommunityGoalEffectiveTime(Db), Early);
	UWGCommunityGoal::DebugSetCommunityGoalCurrentTime(FDateTime()); // 0 ticks is a reset
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalCurrentTime(), Now);

	// A distribution build never takes a debug time: it would move every simulation step's clock.
	Facts.Distribution = true;
	UWGCommunityGoal::DebugSetCommunityGoalCurrentTime(Early);
	EXPECT_EQ(UWGCommunityGoal::GetCommunityGoalDebugTime().GetTicks(), 0);
	// The stored record equals Now, so the bound leaves the live time unchanged.
	EXPECT_EQ(GetCommunityGoalEffectiveTime(Db), Now);
}

TEST_F(CommunityGoalClock, CommunityGoalsAreAllowedOnlyByALiveTargetThatSaysSo)
{
	EXPECT_FALSE(IsCommunityGoalAllowed()); // unbound
	GetIsCommunityGoalAllowedDelegate().BindLambda([] { return false; });
	EXPECT_FALSE(IsCommunityGoalAllowed());
	{
		auto Target = std::make_unique<UObject>();
		// A weak binding does not keep its target alive: when the block ends the object is
		// destroyed, and the answer falls back to not allowed although the delegate was never
		// unbound.
		GetIsCommunityGoalAllowedDelegate().BindWeakLambda(Target.get(), [] { return true; });
		EXPECT_TRUE(IsCommunityGoalAllowed());
	}
	EXPECT_FALSE(IsCommunityGoalAllowed()); // its target is gone
	FFixedDateTimeClock Clock(Now);
	FScopedDateTimeClock Installed(Clock);
	// Zero seconds is 2020-01-01, even though the installed clock stands in 2024.
	EXPECT_EQ(DateTimeToSeconds2020(GetCommunityGoalEffectiveTime(Db)), 0u);
}

TEST_F(CommunityGoalClock, StatisticsTimesCountFromTheConfigurationsStart)
{
	uint32 Seconds = 7;
	EXPECT_FALSE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[1], Seconds));
	GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Spring"] = Stats("", 100); // no event id: not a record
	EXPECT_FALSE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[1], Seconds));
	GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Spring"] = Stats("Spring", 100);
	ASSERT_TRUE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[1], Seconds));
	// The result is the start plus the record's own time, here 100 seconds after 2021-03-01.
	EXPECT_EQ(Seconds, SpringStart + 100);
	// Widened before negating, as a negated uint32 would wrap to a positive number. Start +
	// (-start - 1) is -1, which reads as 4294967295 in 32 bits.
	GetCommunityGoalStatsStore().CommunityGoalStatsByEvent["Spring"] = Stats("Spring", -int64(SpringStart) - 1);
	ASSERT_TRUE(GetCommunityGoalStatsTime(Db.CommunityChallengePeriodSettings[1], Seconds));
	EXPECT_EQ(Seconds, 4294967295u); // a 32-bit sum
}
