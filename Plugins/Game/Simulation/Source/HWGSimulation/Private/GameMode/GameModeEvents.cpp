/*
 * Builds a compile-time table of the game mode's events and writes event values as JSON text. One
 * list of event declarations is expanded twice, first into a parameter array per event and then
 * into the table that points at those arrays, so the two can't drift apart. Lookup by name is a
 * binary search and depends on the table's order, which is checked while compiling. The Append
 * overloads add to the end of the caller's string; those for structs build on those for simple
 * values.
 */
#include "GameMode/GameModeEvents.h"

#include "Simulation/SimCommandTypes.h"

#include <algorithm>
#include <array>

namespace
{
// Each pair brings its own trailing comma, so a parameter list needs no separators: P(bool, Flag)
// becomes the pair "Flag", "bool" followed by a comma.
#define P(Type, Name) {#Name, #Type},
	// A leading blank entry keeps the arrays of events without parameters non-empty.
#define GM_EVENT(Result, Name, Params) constexpr FGameModeEventParamInfo Name##_Params[] = {{"", ""}, Params};
#include "GameMode/GameModeEvents.inc"
#undef GM_EVENT
#undef P

// Skips the blank entry in both pointer and count. Two parameters make an array of three, a
// pointer to its second entry and a count of 2. Without parameters the count is 0 and the pointer
// is one past the end, so it must not be read.
#define GM_EVENT(Result, Name, Params) {#Name, #Result, Name##_Params + 1, uint32(std::size(Name##_Params) - 1)},
	constexpr FGameModeEventInfo EventInfos[] = {
#include "GameMode/GameModeEvents.inc"
	};
#undef GM_EVENT

	constexpr bool IsSortedByName()
	{
		for (size_t I = 1; I < std::size(EventInfos); ++I)
		{
			// Strictly less, so a repeated name fails the build as well as a misplaced one.
			if (!(EventInfos[I - 1].Name < EventInfos[I].Name))
			{
				return false;
			}
		}
		return true;
	}
	static_assert(IsSortedByName(), "the event table is kept in name order, without repeats");
}

// The table is static data: the pointer stays valid for the whole run and nobody frees it.
const FGameModeEventInfo* GetGameModeEventInfos(uint32& OutCount)
{
	OutCount = uint32(std::size(EventInfos));
	return EventInfos;
}

const FGameModeEventInfo* FindGameModeEventInfo(std::string_view Name)
{
	const auto Found = std::lower_bound(std::begin(EventInfos), std::end(EventInfos), Name,
	                                    [](const FGameModeEventInfo& Info, std::string_view Key) { return Info.Name < Key; });
	// The search returns the first entry not less than the key, which may be a different event or
	// the end, hence both tests. Matching is exact, including case.
	return Found != std::end(EventInfos) && Found->Name == Name ? Found : nullptr;
}

namespace GameModeJson
{
	void Append(std::string& Out, bool Value) { Out += Value ? "true" : "false"; }
	void Append(std::string& Out, int64 Value) { Out += std::to_string(Value); }
	void Append(std::string& Out, uint64 Value) { Out += std::to_string(Value); }
	void Append(std::string& Out, float Value) { AppendJsonNumber(Out, Value); }
	void Append(std::string& Out, std::string_view Text) { AppendJsonString(Out, Text); }
	void Append(std::string& Out, const FString& Text) { AppendJsonString(Out, Text.View()); }
	// The none name is written as an empty string, so a reader doesn't take it for a real name.
	void Append(std::string& Out, const FName& Name) { AppendJsonString(Out, Name.IsNone() ? "" : Name.ToString().View()); }
	void Append(std::string& Out, const FText& Text) { AppendJsonString(Out, Text.ToString().View()); }
	// Integer division cuts off the fraction: a span of 90.9 seconds is written as 90.
	void Append(std::string& Out, const FTimespan& Span) { Append(Out, int64(Span.GetTicks() / ETimespan::TicksPerSecond)); }

	void Append(std::string& Out, const FUpdateInventory& Value)
	{
		// The first key is written by hand because Field puts a comma in front of its key. The
		// other struct overloads follow the same pattern, so a new first member must take over the
		// hand-written place.
		Out += "{\"Type\":";
		Append(Out, Value.Type);
		Field(Out, "Count", Value.Count);
		Out += '}';
	}

	void Append(std::string& Out, const FSkillCheckResult& Value)
	{
		Out += "{\"bSuccess\":";
		Append(Out, Value.bSuccess);
		Field(Out, "StatChecked", Value.StatChecked);
		Field(Out, "PartyMemberIndex", Value.PartyMemberIndex);
		Out += '}';
	}

	void Append(std::string& Out, const FUpdateStat& Value)
	{
		Out += "{\"Character\":";
		Append(Out, Value.Character);
		Field(Out, "Type", Value.Type);
		Field(Out, "bIsMax", Value.bIsMax);
		Field(Out, "OldValue", Value.OldValue);
		Field(Out, "NewValue", Value.NewValue);
		Field(Out, "Visual", Value.Visual);
		Out += '}';
	}

	void Append(std::string& Out, const FRouteChallengeInfo& Value)
	{
		Out += "{\"ChallengeUniqueID\":";
		Append(Out, Value.ChallengeUniqueID);
		Field(Out, "ChallengeID", Value.ChallengeID);
		Field(Out, "Description", Value.Description);
		Field(Out, "State", Value.State);
		Field(Out, "RewardCount", Value.RewardCount);
		Field(Out, "RewardItem", Value.RewardItem);
		Out += '}';
	}

	void Append(std::string& Out, const FOxenCounts& Value)
	{
		Out += "{\"Total\":";
		Append(Out, Value.Total);
		Field(Out, "Exhausted", Value.Exhausted);
		Out += '}';
	}

	void Append(std::string& Out, const FWagonDamage& Value)
	{
		Out += "{\"WeakenedSlots\":";
		Append(Out, Value.WeakenedSlots);
		Field(Out, "ExposedSlots", Value.ExposedSlots);
		Out += '}';
	}

	void Append(std::string& Out, const FSimChangeRecord& Value)
	{
		Out += "{\"TimePassed\":";
		Append(Out, Value.TimePassed);
		// Items become an array of two-element arrays, item then count, such as [[5,2],[9,1]]. An
		// empty collection gives [].
		Out += ",\"Items\":[";
		bool bFirst = true;
		for (const auto& [Item, Count] : Value.Items)
		{
			// The comma goes before each pair but the first, so none is left trailing, which JSON
			// forbids.
			Out += bFirst ? "[" : ",[";
			bFirst = false;
			Append(Out, Item);
			Out += ',';
			Append(Out, Count);
			Out += ']';
		}
		Out += ']';
		Field(Out, "StatUpdates", Value.StatUpdates);
		Field(Out, "OldOxen", Value.OldOxen);
		Field(Out, "NewOxen", Value.NewOxen);
		Field(Out, "OldWagonDamage", Value.OldWagonDamage);
		Field(Out, "NewWagonDamage", Value.NewWagonDamage);
		Out += '}';
	}

	void Append(std::string& Out, const FWGFishingMinigameConfig& Value)
	{
		Out += "{\"IsStandalone\":";
		Append(Out, Value.IsStandalone);
		Field(Out, "FishGroup", Value.FishGroup);
		Field(Out, "BoostedFish", Value.BoostedFish);
		Field(Out, "FisherPartyMemberIndex", Value.FisherPartyMemberIndex);
		Field(Out, "CastLineStat", Value.CastLineStat);
		Field(Out, "BaitCount", Value.BaitCount);
		Field(Out, "FishingArena", Value.FishingArena);
		Field(Out, "FishOfTheDay", Value.FishOfTheDay);
		Field(Out, "TimeOfDay", Value.TimeOfDay);
		Field(Out, "FishingTime", Value.FishingTime);
		Field(Out, "bHasWeather", Value.bHasWeather);
		Field(Out, "UseChaining", Value.UseChaining);
		Field(Out, "MaxFish", Value.MaxFish);
		Field(Out, "WeatherProfile", Value.WeatherProfile);
		Field(Out, "FishSpawnMultiplier", Value.FishSpawnMultiplier);
		Field(Out, "TrophyChanceMultiplier", Value.TrophyChanceMultiplier);
		Field(Out, "FishBiteTimeMultiplier", Value.FishBiteTimeMultiplier);
		Field(Out, "MaxFishActiveMultiplier", Value.MaxFishActiveMultiplier);
		Out += '}';
	}

	void Append(std::string& Out, const FWGHuntingMinigameConfig& Value)
	{
		Out += "{\"PrimaryAnimalType\":";
		Append(Out, Value.PrimaryAnimalType);
		Field(Out, "PrimaryAnimalSpawnRate", Value.PrimaryAnimalSpawnRate);
		Field(Out, "SecondaryAnimalSpawnRate", Value.SecondaryAnimalSpawnRate);
		Field(Out, "RandSeed", Value.RandSeed);
		Field(Out, "HunterPartyMemberIndex", Value.HunterPartyMemberIndex);
		Field(Out, "ShootingStat", Value.ShootingStat);
		Field(Out, "AmmoCount", Value.AmmoCount);
		Field(Out, "RouteAnimalGroup", Value.RouteAnimalGroup);
		Field(Out, "HuntingArena", Value.HuntingArena);
		Field(Out, "TimeOfDay", Value.TimeOfDay);
		Field(Out, "HuntingTime", Value.HuntingTime);
		Field(Out, "bHasWeather", Value.bHasWeather);
		Field(Out, "bShowScore", Value.bShowScore);
		Field(Out, "WeatherProfile", Value.WeatherProfile);
		// The contract travels whole to the minigame; the line names it by its row and modifier count.
		Out += ",\"ContractConfig\":{\"ID\":";
		Append(Out, Value.ContractConfig.ID);
		// The cast picks the 64-bit unsigned overload exactly; size_t can be a different type of
		// the same size on some platforms, which would make the call ambiguous.
		Field(Out, "Modifiers", uint64(Value.ContractConfig.Modifiers.size()));
		// Closes ContractConfig; the next brace closes the hunting object itself.
		Out += '}';
		Out += '}';
	}
}
