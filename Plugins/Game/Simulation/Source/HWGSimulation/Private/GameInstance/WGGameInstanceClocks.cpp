// The clocks the live content is read against: a stored weekly-challenge time and the live fishing and contracts
// clocks with their one shared override.

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"

// The weekly-challenge clock does not run: it holds the moment of Init or of the last refresh
// until it is set again.
void UWGGameInstance::RefreshWeeklyChallengeTime(const UObject* WorldObject)
{
	if (UWGGameInstance* Game = FindWGGameInstance(WorldObject))
	{
		Game->WeeklyChallengeTime = FDateTime::UtcNow();
	}
}

void UWGGameInstance::Debug_SetWeeklyChallengeTime(const FDateTime& DebugTime, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = FindWGGameInstance(WorldObject))
	{
		// This is the field the refresh writes, so a debug time lasts until the next refresh.
		Game->WeeklyChallengeTime = DebugTime;
	}
}

FDateTime UWGGameInstance::GetWeeklyChallengeCurrentTime(const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	return Game ? Game->WeeklyChallengeTime : FDateTime();
}

void UWGGameInstance::Debug_SetFishingTimeOverride(const FDateTime& DebugTime, const UObject* WorldObject)
{
	if (UWGGameInstance* Game = FindWGGameInstance(WorldObject))
	{
		Game->FishingTimeOverride = DebugTime;
	}
}

FDateTime UWGGameInstance::GetFishingCurrentTime(const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	// Unlike the weekly time, the device clock is read anew at each call and passed on with the
	// override.
	return Game ? SelectFishingTime(Game->FishingTimeOverride, ReadDeviceClock()) : FDateTime();
}

FDateTime UWGGameInstance::GetContractsCurrentTime(const UObject* WorldObject)
{
	const UWGGameInstance* Game = FindWGGameInstance(WorldObject);
	// Contracts use the fishing override too, so one debug time moves both clocks.
	return Game ? SelectContractsTime(Game->FishingTimeOverride, ReadDeviceClock()) : FDateTime();
}

EWeekDays UWGGameInstance::GetDayOfWeek(const FDateTime& Date)
{
	// The cast needs EWeekDays to number its days as FDateTime does, from Monday as 0.
	return static_cast<EWeekDays>(static_cast<uint8>(Date.GetDayOfWeek()));
}
