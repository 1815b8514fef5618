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

uint32 GetChallengePeriodNumber(const CommunityChallengePeriodSettingsRow& Row, uint32 Time)
{
	const uint32 Length = PeriodLength(Row);
	return Length == 0 ? 0 : (Time - GetChallengePeriodStartSeconds(Row)) / Length;
}

bool GetChallengePeriodIndex(const GameDB& Db, uint32 PeriodRow, const uint32& Time, uint32* OutChallenge)
{
	const CommunityChallengePeriodSettingsRow* Row = FindRow(Db.CommunityChallengePeriodSettings, PeriodRow);
	if (Row == nullptr || Time < GetChallengePeriodStartSeconds(*Row))
	{
		return false;
	}
	const uint32 Period = GetChallengePeriodNumber(*Row, Time);
	const uint32 Challenges = uint32(Db.CommunityGoalChallenges.size());
	*OutChallenge = Challenges == 0 ? Period : Period % Challenges;
	return true;
}

uint32 GetCommunityGoalTeamThisPeriod(const GameDB& Db, const FSimRunState& State, bool bExcludeLastSeventh)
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
	const uint32 Now = State.LiveClock;
	const uint32 Length = PeriodLength(*Row);
	const uint32 Period = GetChallengePeriodNumber(*Row, Now);
	if (bExcludeLastSeventh && Length != 0)
	{
		const uint32 Position = (Now - GetChallengePeriodStartSeconds(*Row)) - Period * Length;
		// 64 bits: seven times a position near the end of a long period does not fit in 32.
		if (uint8((uint64(Position) * 7) / Length) == 6)
		{
			return 0;
		}
	}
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
