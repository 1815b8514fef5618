#include "LiveContent/CommunityGoalClock.h"

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimChallengePeriods.h"
#include "Simulation/SimRows.h"

namespace
{
	// 0 ticks: no debug time. A plain module-level value, game thread only.
	FDateTime CommunityGoalDebugTime;
}

FIsCommunityGoalAllowedDelegate& GetIsCommunityGoalAllowedDelegate()
{
	static FIsCommunityGoalAllowedDelegate Delegate;
	return Delegate;
}

bool IsCommunityGoalAllowed()
{
	const FIsCommunityGoalAllowedDelegate& Delegate = GetIsCommunityGoalAllowedDelegate();
	return Delegate.IsBound() && Delegate.Execute();
}

FCommunityGoalStatsStore& GetCommunityGoalStatsStore()
{
	static FCommunityGoalStatsStore Store;
	return Store;
}

const FCommunityGoalStats* FindCommunityGoalStats(const CommunityChallengePeriodSettingsRow& Row)
{
	const FCommunityGoalStatsStore& Store = GetCommunityGoalStatsStore();
	const FString Key(Row.Name);
	if (Key.Len() == Store.Debug.EventId.Len() && Key.Equals(Store.Debug.EventId, ESearchCase::IgnoreCase))
	{
		return &Store.Debug;
	}
	const auto Found = Store.CommunityGoalStatsByEvent.find(Key);
	return Found != Store.CommunityGoalStatsByEvent.end() ? &Found->second : nullptr;
}

bool GetCommunityGoalStatsTime(const CommunityChallengePeriodSettingsRow& Row, uint32& OutSeconds)
{
	const FCommunityGoalStats* Record = FindCommunityGoalStats(Row);
	if (Record == nullptr || !Record->IsUsable())
	{
		return false;
	}
	OutSeconds = GetChallengePeriodStartSeconds(Row) + static_cast<uint32>(Record->Time);
	return true;
}

FDateTime ComputeCommunityGoalEffectiveTime(const GameDB& Db, const FDateTime& UtcNow, bool bAllowed,
                                            const FDateTime& DebugTime)
{
	if (!bAllowed)
	{
		return GGameTimeEpoch;
	}
	if (DebugTime.GetTicks() != 0)
	{
		return DebugTime;
	}
	const CommunityChallengePeriodSettingsRow* Gold = FindRow(
		Db.CommunityChallengePeriodSettings, static_cast<uint32>(Db.GlobalCommunityChallengeSettings.GoldConfiguration));
	uint32 StatsSeconds = 0;
	if (Gold == nullptr || !GetCommunityGoalStatsTime(*Gold, StatsSeconds))
	{
		return UtcNow;
	}
	const FDateTime StatsTime = Seconds2020ToDateTime(StatsSeconds);
	return StatsTime > UtcNow ? StatsTime : UtcNow;
}

FDateTime GetCommunityGoalEffectiveTime(const GameDB& Db)
{
	return ComputeCommunityGoalEffectiveTime(Db, FDateTime::UtcNow(), IsCommunityGoalAllowed(), CommunityGoalDebugTime);
}

uint32 GetCommunityChallengePeriodIndex(const GameDB& Db, uint32 ConfigurationRow, const uint32& Time,
                                        uint8& OutPosition)
{
	const CommunityChallengePeriodSettingsRow* Row = FindRow(Db.CommunityChallengePeriodSettings, ConfigurationRow);
	if (Row == nullptr)
	{
		OutPosition = 0;
		return 0;
	}
	return GetChallengePeriodPosition(*Row, Time, OutPosition);
}

FDateTime UWGCommunityGoal::GetCommunityGoalCurrentTime()
{
	return CommunityGoalDebugTime.GetTicks() != 0 ? CommunityGoalDebugTime : FDateTime::UtcNow();
}

void UWGCommunityGoal::DebugSetCommunityGoalCurrentTime(const FDateTime& Time)
{
	// It moves the clock of every simulation step, so a distribution build never takes it.
	if (!UWGGameInstance::IsGold())
	{
		CommunityGoalDebugTime = Time;
	}
}

void UWGCommunityGoal::DebugResetCommunityGoalCurrentTime()
{
	CommunityGoalDebugTime = FDateTime();
}

FDateTime UWGCommunityGoal::GetCommunityGoalDebugTime()
{
	return CommunityGoalDebugTime;
}
