/*
 * Cuts the time after a configured start date into periods of equal length and works out which
 * period a time falls in, which challenge that period runs and whether the stored team progress
 * still counts. Times are uint32 seconds on the scale of DateToSimSeconds. The queries leave the
 * run state alone; ResetChallengeProgress clears what they report.
 */
#include "Simulation/SimChallengePeriods.h"

#include "GameDB/GameDB.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimRunState.h"
#include "SimRows.h"

namespace
{
	uint32 PeriodLength(const CommunityChallengePeriodSettingsRow& Row)
	{
		return uint32(Row.HoursPerChallenge) * 3600u;
	}
}

uint32 GetChallengePeriodStartSeconds(const CommunityChallengePeriodSettingsRow& Row)
{
	return DateToSimSeconds(uint32(Row.StartYear), uint32(Row.StartMonth), uint32(Row.StartDay));
}

// Time must not lie before the start, as the unsigned difference would wrap to a huge period;
// GetChallengePeriodIndex tests that first.
uint32 GetChallengePeriodNumber(const CommunityChallengePeriodSettingsRow& Row, uint32 Time)
{
	const uint32 Length = PeriodLength(Row);
	return Length == 0 ? 0 : (Time - GetChallengePeriodStartSeconds(Row)) / Length;
}

uint32 GetChallengePeriodPosition(const CommunityChallengePeriodSettingsRow& Row, uint32 Time, uint8& OutPosition)
{
	const uint32 Length = PeriodLength(Row);
	if (Length == 0)
	{
		OutPosition = 0;
		return 0;
	}
	const uint32 Elapsed = Time - GetChallengePeriodStartSeconds(Row);
	// With a period of 604800 s, 907200 s elapsed is period 1, and the remaining 302400 s give
	// 302400 * 7 / 604800 = position 3 of 0 to 6.
	const uint32 Period = Elapsed / Length;
	// 64 bits: seven times a position near the end of a period longer than 613,566,756 s does not fit in 32.
	OutPosition = uint8((uint64(Elapsed - Period * Length) * 7) / Length);
	return Period;
}

bool GetChallengePeriodIndex(const GameDB& Db, uint32 PeriodRow, const uint32& Time, uint32* OutChallenge)
{
	const CommunityChallengePeriodSettingsRow* Row = FindRow(Db.CommunityChallengePeriodSettings, PeriodRow);
	if (Row == nullptr || Time < GetChallengePeriodStartSeconds(*Row))
	{
		return false;
	}
	const uint32 Period = GetChallengePeriodNumber(*Row, Time);
	// Periods cycle through the list: with 4 challenges, period 10 picks 10 % 4 = 2.
	const uint32 Challenges = uint32(Db.CommunityGoalChallenges.size());
	*OutChallenge = Challenges == 0 ? Period : Period % Challenges;
	return true;
}

uint32 GetChallengeProgressThisPeriod(const GameDB& Db, const FSimRunState& State, bool bExcludeLastSeventh)
{
	if (State.CommunityGoalJoinDate == 0)
	{
		return 0;
	}
	const CommunityChallengePeriodSettingsRow* Row =
		FindRow(Db.CommunityChallengePeriodSettings, State.CommunityGoalConfiguration);
	if (Row == nullptr)
	{
		return 0;
	}
	uint8 Position = 0;
	const uint32 Period = GetChallengePeriodPosition(*Row, State.LiveClock, Position);
	if (bExcludeLastSeventh && Position == 6)
	{
		return 0;
	}
	// Progress belongs to the period of the join date, so it reads as 0 once the next period
	// begins, even without a reset.
	return GetChallengePeriodNumber(*Row, State.CommunityGoalJoinDate) == Period ? State.CommunityGoalTeam : 0;
}

void ResetChallengeProgress(const GameDB& Db, FSimRunSaveData& State, bool bTakeConfiguration)
{
	if (bTakeConfiguration)
	{
		State.CommunityGoalConfiguration = uint32(Db.GlobalCommunityChallengeSettings.GoldConfiguration);
	}
	State.CommunityGoalTeam = 0;
	State.CommunityGoalJoinDate = 0;
	State.CommunityGoalContributions = 0;
	State.CommunityGoalGlobalContributions = 0;
}
