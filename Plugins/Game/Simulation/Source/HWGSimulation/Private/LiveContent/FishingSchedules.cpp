#include "LiveContent/FishingSchedules.h"

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimRows.h"

#include <optional>

namespace
{
	constexpr int64 TicksPerDay = ETimespan::TicksPerDay;
	constexpr int64 TicksPerWeek = 7 * TicksPerDay;
	// Whole periods from Start to Time, truncated toward zero and kept to 32 bits as the stored rotations count them.
	int32 PeriodsSince(const FDateTime& Start, const FDateTime& Time, int64 PeriodTicks)
	{
		return static_cast<int32>((Time - Start).GetTicks() / PeriodTicks);
	}

	// Compute at From + one period, and each period on, while not after To; nothing for an empty rotation.
	template <typename TCompute>
	auto CollectEachPeriod(bool bEmpty, const FDateTime& From, const FDateTime& To, int64 PeriodTicks,
	                       TCompute Compute)
	{
		TArray<decltype(Compute(From))> Entries;
		if (bEmpty)
		{
			return Entries;
		}
		for (FDateTime Time = From + FTimespan(PeriodTicks); Time <= To; Time += FTimespan(PeriodTicks))
		{
			Entries.push_back(Compute(Time));
		}
		return Entries;
	}

	// A negative count wraps to 2^64 + N before the modulo, so the day before the start is not the last row.
	uint32 RotationRow(int32 Periods, size_t Rows)
	{
		return static_cast<uint32>(static_cast<uint64>(static_cast<int64>(Periods)) % Rows);
	}
}

FDateTime GetFishingScheduleStart(const GameDB& Db)
{
	FDateTime Start;
	return ParseLiveContentDate(Db.GlobalFishingSettings.WeeklyRegionStartDate, Start) ? Start : FDateTime(2020, 1, 6);
}

TArray<FWGFishingConfigEventInfo> CollectFishingEvents(const GameDB& Db, const FDateTime& From, const FDateTime& To,
                                                       bool bByEnd)
{
	TArray<FWGFishingConfigEventInfo> Events;
	for (size_t RowIndex = 0; RowIndex < Db.FishingConfigEvents.size(); ++RowIndex)
	{
		const FishingConfigEventsRow& Row = Db.FishingConfigEvents[RowIndex];
		// Built once a row, at its first listed occurrence.
		std::optional<FWGFishingConfigModifier> Modifier;
		ForEachScheduleOccurrence(Row.StartDate, Row.LengthHours, Row.Frequency, Row.FrequencyPeriod, From, To, bByEnd,
		                          [&](const FDateTime& Occurrence, const FDateTime& End)
		                          {
			                          if (!Modifier)
			                          {
				                          Modifier = BuildFishingConfigModifier(Db, static_cast<uint32>(Row.Modifier));
			                          }
			                          Events.push_back({*Modifier, FFishingConfigEvent_ID(static_cast<int32>(RowIndex)),
			                                            Occurrence, End});
		                          });
	}
	return Events;
}

bool FindFishingEventAtTime(const GameDB& Db, const FDateTime& Time, FWGFishingConfigEventInfo& OutInfo)
{
	TArray<FWGFishingConfigEventInfo> Events = CollectFishingEvents(Db, Time, Time, true);
	if (Events.empty())
	{
		return false;
	}
	OutInfo = std::move(Events.front());
	return true;
}

FWGFishingConfigModifier BuildFishingConfigModifier(const GameDB& Db, uint32 ModifierRow)
{
	FWGFishingConfigModifier Modifier;
	const FishingConfigModifiersRow* Row = FindRow(Db.FishingConfigModifiers, ModifierRow);
	if (Row == nullptr)
	{
		return Modifier;
	}
	FWGFishingMinigameConfig& Values = Modifier.ConfigValues;
	FWGFishingConfigActiveModifiers& Active = Modifier.ActiveValues;
	if (Row->FishGroup != Db.GlobalNulls.FishingFishGroup)
	{
		Values.FishGroup = FFishingFishGroup_ID(Row->FishGroup);
		Active.FishGroup = true;
	}
	if (Row->BaitCount != 0)
	{
		Values.BaitCount = Row->BaitCount;
		Active.BaitCount = true;
	}
	if (!Row->FishingArena.empty())
	{
		Values.FishingArena = FName(Row->FishingArena.c_str());
		Active.FishingArena = true;
	}
	if (Row->TimeOfDay != 0.0f)
	{
		Values.TimeOfDay = Row->TimeOfDay;
		Active.TimeOfDay = true;
	}
	if (Row->FishingTime != 0)
	{
		Values.FishingTime = Row->FishingTime;
		Active.FishingTime = true;
	}
	Active.WeatherProfile = Row->UseWeatherProfile;
	if (Row->UseWeatherProfile)
	{
		Values.WeatherProfile = FWeatherProfile_ID(Row->WeatherProfile);
	}
	const struct
	{
		float FishingConfigModifiersRow::*Source;
		float FWGFishingMinigameConfig::*Value;
		bool FWGFishingConfigActiveModifiers::*Flag;
	} Multipliers[] = {
		{&FishingConfigModifiersRow::FishSpawnMultiplier, &FWGFishingMinigameConfig::FishSpawnMultiplier,
		 &FWGFishingConfigActiveModifiers::FishSpawnMultiplier},
		{&FishingConfigModifiersRow::TrophyChanceMultiplier, &FWGFishingMinigameConfig::TrophyChanceMultiplier,
		 &FWGFishingConfigActiveModifiers::TrophyChanceMultiplier},
		{&FishingConfigModifiersRow::FishBiteTimeMultiplier, &FWGFishingMinigameConfig::FishBiteTimeMultiplier,
		 &FWGFishingConfigActiveModifiers::FishBiteTimeMultiplier},
		{&FishingConfigModifiersRow::MaxFishActiveMultiplier, &FWGFishingMinigameConfig::MaxFishActiveMultiplier,
		 &FWGFishingConfigActiveModifiers::MaxFishActiveMultiplier},
	};
	for (const auto& Multiplier : Multipliers)
	{
		if (Row->*Multiplier.Source > 0.0f)
		{
			Values.*Multiplier.Value = Row->*Multiplier.Source;
			Active.*Multiplier.Flag = true;
		}
	}
	for (const FishingFishGroupMembersRow& Member : Db.FishingFishGroupMembers)
	{
		if (Member.Group == Row->BoostedSpawnFish)
		{
			Values.BoostedFish.insert(FFishingFish_ID(Member.FishType));
		}
	}
	return Modifier;
}

FWGFishingMinigameConfig ApplyFishingConfigOverrides(const FWGFishingConfigModifier& Modifier,
                                                     FWGFishingMinigameConfig& Config)
{
	const FWGFishingMinigameConfig& Values = Modifier.ConfigValues;
	const FWGFishingConfigActiveModifiers& Active = Modifier.ActiveValues;
	if (Active.FishGroup)
	{
		Config.FishGroup = Values.FishGroup;
	}
	if (Active.BaitCount)
	{
		Config.BaitCount = Values.BaitCount;
	}
	if (Active.FishingArena)
	{
		Config.FishingArena = Values.FishingArena;
	}
	if (Active.TimeOfDay)
	{
		Config.TimeOfDay = Values.TimeOfDay;
	}
	if (Active.FishingTime)
	{
		Config.FishingTime = Values.FishingTime;
	}
	if (Active.WeatherProfile)
	{
		Config.WeatherProfile = Values.WeatherProfile;
		Config.bHasWeather = true;
	}
	if (Active.FishSpawnMultiplier)
	{
		Config.FishSpawnMultiplier = Values.FishSpawnMultiplier;
	}
	if (Active.TrophyChanceMultiplier)
	{
		Config.TrophyChanceMultiplier = Values.TrophyChanceMultiplier;
	}
	if (Active.FishBiteTimeMultiplier)
	{
		Config.FishBiteTimeMultiplier = Values.FishBiteTimeMultiplier;
	}
	if (Active.MaxFishActiveMultiplier)
	{
		Config.MaxFishActiveMultiplier = Values.MaxFishActiveMultiplier;
	}
	Config.BoostedFish.insert(Values.BoostedFish.begin(), Values.BoostedFish.end());
	return Config;
}

FWGFishingDailyFishInfo ComputeDailyFish(const GameDB& Db, const FDateTime& Time)
{
	FWGFishingDailyFishInfo Info;
	if (Db.FishingConfigDailyFishs.empty())
	{
		return Info;
	}
	const int32 Days = PeriodsSince(GetFishingScheduleStart(Db), Time, TicksPerDay);
	Info.Fish = FFishingFish_ID(Db.FishingConfigDailyFishs[RotationRow(Days, Db.FishingConfigDailyFishs.size())].Fish);
	Info.StartTime = FDateTime(Time.GetTicks() / TicksPerDay * TicksPerDay);
	Info.EndTime = Info.StartTime + FTimespan(TicksPerDay);
	return Info;
}

FWGFishingConfigModifierInfo ComputeActiveWeeklyRegion(const GameDB& Db, const FDateTime& Time)
{
	FWGFishingConfigModifierInfo Info;
	if (Db.FishingConfigWeeklyRegions.empty())
	{
		return Info;
	}
	const FDateTime Start = GetFishingScheduleStart(Db);
	const int32 Weeks = PeriodsSince(Start, Time, TicksPerWeek);
	const uint32 Row = RotationRow(Weeks, Db.FishingConfigWeeklyRegions.size());
	Info.Modifier = BuildFishingConfigModifier(Db, static_cast<uint32>(Db.FishingConfigWeeklyRegions[Row].Modifier));
	Info.StartTime = Start + FTimespan(static_cast<int64>(static_cast<double>(Weeks) * static_cast<double>(TicksPerWeek)));
	Info.EndTime = Info.StartTime + FTimespan(TicksPerWeek);
	Info.FishingConfigRegion = FFishingConfigWeeklyRegion_ID(static_cast<int32>(Row));
	return Info;
}

TArray<FWGFishingDailyFishInfo> CollectUpcomingFish(const GameDB& Db, const FDateTime& From, const FDateTime& To)
{
	return CollectEachPeriod(Db.FishingConfigDailyFishs.empty(), From, To, TicksPerDay,
	                         [&Db](const FDateTime& Time) { return ComputeDailyFish(Db, Time); });
}

TArray<FWGFishingConfigModifierInfo> CollectUpcomingWeeklyRegions(const GameDB& Db, const FDateTime& From,
                                                                  const FDateTime& To)
{
	return CollectEachPeriod(Db.FishingConfigWeeklyRegions.empty(), From, To, TicksPerWeek,
	                         [&Db](const FDateTime& Time) { return ComputeActiveWeeklyRegion(Db, Time); });
}

bool UWGFishingConfigEvent::GetEventAtTime(const FDateTime& ForTime, FWGFishingConfigEventInfo& EventInfo,
                                           const UObject* WorldObject)
{
	return FindFishingEventAtTime(*GetGameDBFromWorldObject(WorldObject), ForTime, EventInfo);
}

TArray<FWGFishingConfigEventInfo> UWGFishingConfigEvent::GetUpcomingEvents(const FDateTime& FromDate,
                                                                           const FDateTime& ToDate,
                                                                           const UObject* WorldObject)
{
	return CollectFishingEvents(*GetGameDBFromWorldObject(WorldObject), FromDate, ToDate, false);
}

FWGFishingDailyFishInfo UWGFishingDailyFish::GetDailyFish(const FDateTime& ForTime, const UObject* WorldObject)
{
	return ComputeDailyFish(*GetGameDBFromWorldObject(WorldObject), ForTime);
}

TArray<FWGFishingDailyFishInfo> UWGFishingDailyFish::GetUpcomingFish(const FDateTime& FromDate, const FDateTime& ToDate,
                                                                     const UObject* WorldObject)
{
	return CollectUpcomingFish(*GetGameDBFromWorldObject(WorldObject), FromDate, ToDate);
}

FWGFishingConfigModifierInfo UWGFishingWeeklyRegion::GetActiveWeeklyRegion(const FDateTime& ForTime,
                                                                           const UObject* WorldObject)
{
	return ComputeActiveWeeklyRegion(*GetGameDBFromWorldObject(WorldObject), ForTime);
}

TArray<FWGFishingConfigModifierInfo> UWGFishingWeeklyRegion::GetUpcomingWeeklyRegions(const FDateTime& FromDate,
                                                                                      const FDateTime& ToDate,
                                                                                      const UObject* WorldObject)
{
	return CollectUpcomingWeeklyRegions(*GetGameDBFromWorldObject(WorldObject), FromDate, ToDate);
}
