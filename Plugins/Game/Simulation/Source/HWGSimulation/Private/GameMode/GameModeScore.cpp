/*
 * Turns the state of a run into a score by category and a total, and maps experience points to a
 * rating row. ComputeRunScore first asks ComputeScoresUsed which categories count, fills those
 * from the run and the content tables, then applies the contract's multipliers and adds up the
 * total last. A category that is switched off keeps its initial value through the same scaling and
 * summing. AllScoreTypes and Category tie the passes together, so a new score type has to be added
 * to both.
 */
#include "GameMode/GameModeScore.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimClock.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimPartyMember.h"
#include "Simulation/SimRunState.h"
#include "Simulation/SimWagon.h"
#include "Simulation/SimRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	// Content numbers can push a category past the 32-bit range: every sum, product and rounding saturates there.
	int32 RoundHalfUp(float Value) { return SaturatingCast<int32>(std::floor(Value + 0.5f)); }
	// Used where the sum is already a 64-bit integer, so no precision is lost through float before
	// the limit is applied.
	int32 ClampToInt32(int64 Value)
	{
		return int32(std::clamp<int64>(Value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	/** Category slots in EScoreTypes order, so the flags, the modifiers and the scaling visit one list. */
	int32* Category(FPlayerScoreInfo& Score, EScoreTypes Type)
	{
		switch (Type)
		{
		case EScoreTypes::Travel: return &Score.Travel;
		case EScoreTypes::Time: return &Score.Time;
		case EScoreTypes::Character: return &Score.Character;
		case EScoreTypes::Money: return &Score.Money;
		case EScoreTypes::FinalLocation: return &Score.FinalLocation;
		case EScoreTypes::Special: return &Score.Special;
		case EScoreTypes::AnimalsFound: return &Score.AnimalsFound;
		case EScoreTypes::Scenario: return &Score.Scenario;
		case EScoreTypes::WagonCondition: return &Score.WagonCondition;
		}
		// Callers dereference the result without a check, so they may pass only types that have a
		// case above.
		return nullptr;
	}

	constexpr EScoreTypes AllScoreTypes[] = {EScoreTypes::Travel,       EScoreTypes::Time,
	                                         EScoreTypes::Character,    EScoreTypes::Money,
	                                         EScoreTypes::FinalLocation, EScoreTypes::Special,
	                                         EScoreTypes::AnimalsFound, EScoreTypes::Scenario,
	                                         EScoreTypes::WagonCondition};

	// On failure Out keeps its old value, so callers must test the result before using it.
	bool ScoreTypeFromText(const std::string& Text, EScoreTypes& Out)
	{
		int32 Value = 0;
		if (!EScoreTypesFromString(Text.c_str(), Value))
		{
			return false;
		}
		Out = EScoreTypes(Value);
		return true;
	}

	// Share of the journey covered, from 0 to 1, by distance left and not by distance walked. With
	// the start at 2000, the current location at 1500 and the route's end at 1000, being halfway
	// along the route leaves 1250, so the result is 1 - 1250 / 2000 = 0.375.
	float TravelCovered(const GameDB& Db, const FSimRunState& Run, const ScenariosRow& Scenario)
	{
		// Subtracting this from the other distances puts the final location at zero, so they read
		// as distance still to go.
		const float Base = Run.GetLocationDistance(uint32(Scenario.FinalLocation));
		const float Current = Run.GetLocationDistance(Run.Location) - Base;
		const RoutesRow* Route = FindRow(Db.Routes, Run.RoutePath);
		const float Destination = (Route != nullptr ? Run.GetLocationDistance(uint32(Route->End)) : 0.0f) - Base;
		int32 StartLocation = Scenario.StartLocation;
		if (Run.ContractConfig.IsActive())
		{
			const ContractsRow* Contract = FindRow(Db.Contracts, Run.ContractConfig.ID);
			// The globals' final location in a contract's start marks "no override".
			if (Contract != nullptr && Contract->StartLocation != Db.Globals.FinalLocation)
			{
				StartLocation = Contract->StartLocation;
			}
		}
		const float Start = Run.GetLocationDistance(uint32(StartLocation)) - Base;
		// A route of no length is crossed as soon as it is begun.
		float Fraction = Route != nullptr && Route->Distance > 0.0f ? Run.RouteProgress / Route->Distance
		                                                            : (Run.RouteProgress > 0.0f ? 1.0f : 0.0f);
		Fraction = std::min(std::max(Fraction, 0.0f), 1.0f);
		const float Remaining = Current + (Destination - Current) * Fraction;
		if (Start <= 0.0f)
		{
			// Starting at (or past) the end leaves nothing to cover.
			return 1.0f;
		}
		const float Ratio = Remaining / Start;
		// A negative ratio means the party is past the end and counts as fully covered; being
		// farther away than the start gives 0, not a negative share.
		return Ratio < 0.0f ? 1.0f : 1.0f - std::min(Ratio, 1.0f);
	}
}

// Every category starts enabled. A readable count-only modifier then settles the matter alone, and
// the scenario and contract exclusions are not consulted; otherwise both exclusion lists apply
// together.
FPlayerScoreFlags ComputeScoresUsed(const GameDB& Db, const FSimRunState& Run)
{
	FPlayerScoreFlags Flags;
	for (EScoreTypes Type : AllScoreTypes)
	{
		GetScoreFlag(Flags, Type) = true;
	}
	const FActiveContractModifier* CountOnly =
	    Run.ContractConfig.FindModifier(uint32(EContractModifierType::CountOnlyScoreType));
	EScoreTypes Only{};
	// A modifier with no parameter or an unknown name is passed over, and the exclusion tables
	// below decide instead.
	if (CountOnly != nullptr && !CountOnly->StringParams.empty() && ScoreTypeFromText(CountOnly->StringParams[0], Only))
	{
		for (EScoreTypes Type : AllScoreTypes)
		{
			GetScoreFlag(Flags, Type) = Type == Only;
		}
		return Flags;
	}
	for (const ScenarioExcludeScoreTypesRow& Row : Db.ScenarioExcludeScoreTypes)
	{
		// The range check comes before the cast, so a row with a type outside 0 to 8 is ignored
		// and never reaches GetScoreFlag.
		if (uint32(Row.Scenario) == Run.Scenario && Row.ScoreType >= 0 && Row.ScoreType <= 8)
		{
			GetScoreFlag(Flags, EScoreTypes(Row.ScoreType)) = false;
		}
	}
	if (Run.ContractConfig.IsActive())
	{
		for (const ContractExcludeScoreTypesRow& Row : Db.ContractExcludeScoreTypes)
		{
			if (uint32(Row.Contract) == Run.ContractConfig.ID && Row.ScoreType >= 0 && Row.ScoreType <= 8)
			{
				GetScoreFlag(Flags, EScoreTypes(Row.ScoreType)) = false;
			}
		}
	}
	return Flags;
}

// An unknown scenario yields the default score with nothing computed. ScenarioScore is supplied by
// the caller; everything else is read from the run and the tables.
FPlayerScoreInfo ComputeRunScore(const GameDB& Db, const FSimRunState& Run, int32 ScenarioScore)
{
	FPlayerScoreInfo Score;
	const ScenariosRow* Scenario = FindRow(Db.Scenarios, Run.Scenario);
	if (Scenario == nullptr)
	{
		return Score;
	}
	FPlayerScoreFlags Flags = ComputeScoresUsed(Db, Run);
	const FActiveContractConfig& Contract = Run.ContractConfig;
	// Replaces the global weights for character, money and wagon condition with 1; the other
	// categories do not use them.
	const bool bIgnoreGlobal = Contract.HasModifier(uint32(EContractModifierType::IgnoreGlobalScoresMultiplier));
	const bool bAtFinal = Run.Location == uint32(Scenario->FinalLocation);
	const GlobalScoresRow& Globals = Db.GlobalScores;

	if (Flags.bTravel)
	{
		Score.Travel = RoundHalfUp(TravelCovered(Db, Run, *Scenario) * float(Scenario->TravelScoreMax));
	}
	if (Flags.bTime && bAtFinal)
	{
		const int64 Elapsed = GetJourneySeconds(Run);
		// Only completed hours cost points: 90000 seconds are 25 hours, so a start of 1000 with a
		// loss of 2 per hour leaves 950. A long journey stops at 0.
		const int64 Hours = Elapsed / 3600;
		Score.Time = ClampToInt32(std::max<int64>(0, Scenario->TimeScoreStart - Hours * Scenario->TimeScoreLossPerHour));
	}
	if (Flags.bCharacter)
	{
		const std::pair<uint32, int32> Weighted[] = {{SimStatHealth, Globals.CharacterScorePerHealth},
		                                             {SimStatMorale, Globals.CharacterScorePerMorale},
		                                             {SimStatHygiene, Globals.CharacterScorePerHygeine},
		                                             {SimStatStamina, Globals.CharacterScorePerStamina}};
		for (const FPartyMember& Member : Run.Characters)
		{
			if (!Member.IsActive())
			{
				continue;
			}
			for (const auto& [Stat, Weight] : Weighted)
			{
				// Rounded up before weighting, so a stat of 0.2 still counts as 1.
				const float Value = std::ceil(Member.GetStatValue(Db, Stat).Value);
				const float W = bIgnoreGlobal ? 1.0f : float(uint32(Weight));
				Score.Character = SaturatingCast<int32>(W * Value + float(Score.Character));
			}
		}
	}
	if (Flags.bMoney)
	{
		const float W = bIgnoreGlobal ? 1.0f : Globals.MoneyScorePerMoney2;
		// The weight may be fractional: 5 money at 0.5 gives 2.5, which rounds to 3.
		Score.Money = RoundHalfUp(W * float(CountInventoryItem(Run.Inventory, uint32(Db.GlobalItems.Money))));
	}
	if (Flags.bFinalLocation && bAtFinal)
	{
		Score.FinalLocation = Scenario->FinalLocationScore;
	}
	if (Flags.bSpecial)
	{
		int64 Sum = 0;
		for (const FInventoryEntry& Entry : Run.Inventory)
		{
			const ItemsRow* Item = FindRow(Db.Items, Entry.Item);
			if (Entry.IsPlaced() && Item != nullptr)
			{
				// Clamped after each entry, so once the limit is reached a later item with a
				// negative score lowers the limit value, not the unclamped sum.
				Sum = std::clamp<int64>(Sum + int64(Entry.Count) * Item->Score, std::numeric_limits<int32>::min(),
				                        std::numeric_limits<int32>::max());
			}
		}
		Score.Special = ClampToInt32(Sum);
	}
	if (Flags.bAnimalsFound)
	{
		int64 Sum = 0;
		// The two lists are matched by index, and the shorter one ends the loop, so animals
		// without a counterpart add nothing.
		for (size_t Row = 0; Row < Db.CollectableAnimals.size() && Row < Run.AnimalsCollectedThisRun.size(); ++Row)
		{
			Sum += int64(Run.AnimalsCollectedThisRun[Row]) * Db.CollectableAnimals[Row].Score;
		}
		Score.AnimalsFound = int32(std::min<int64>(std::max<int64>(Sum, 0), Scenario->MaxAnimalScoreBonus));
	}
	if (Flags.bWagonCondition)
	{
		const WagonsRow* Wagon = FindRow(Db.Wagons, Run.Wagon);
		const uint32 Damaged = CountDamagedWagonSlots(Run);
		float Condition = 0.0f;
		if (Wagon != nullptr && Wagon->SlotDamageLimit > 0)
		{
			// One damaged slot with a limit of 4 gives 0.75; at or beyond the limit the condition
			// is 0.
			Condition = std::min(std::max(1.0f - float(Damaged) / float(Wagon->SlotDamageLimit), 0.0f), 1.0f);
		}
		else
		{
			// No limit: sound until the first damage.
			Condition = Damaged == 0 ? 1.0f : 0.0f;
		}
		const float M = bIgnoreGlobal ? 1.0f : float(uint32(Globals.MaxWagonConditionScore));
		Score.WagonCondition = RoundHalfUp(Condition * M);
	}
	if (Flags.bScenario)
	{
		Score.Scenario = std::max(0, ScenarioScore);
	}

	// Modifiers are applied in turn to the category itself, so two on the same type compound: 100
	// with factors 2 and 3 becomes 600.
	for (const FActiveContractModifier& Modifier : Contract.Modifiers)
	{
		EScoreTypes Type{};
		if (Modifier.Type == uint32(EContractModifierType::ScoreTypeMultiplier) && !Modifier.StringParams.empty() &&
		    !Modifier.NumericParams.empty() && ScoreTypeFromText(Modifier.StringParams[0], Type))
		{
			int32& Value = *Category(Score, Type);
			Value = ClampToInt32(int64(Value) * Modifier.NumericParams[0]);
		}
	}
	if (Contract.IsActive())
	{
		const ContractsRow* Row = FindRow(Db.Contracts, Contract.ID);
		// A contract missing from the table leaves the scores unscaled.
		const float Multiplier = Row != nullptr ? Row->ScoreMultiplier : 1.0f;
		for (EScoreTypes Type : AllScoreTypes)
		{
			int32& Value = *Category(Score, Type);
			// Scaling each category before the summing keeps Total equal to the sum of the
			// categories, short of the 32-bit limit.
			Value = SaturatingCast<int32>(float(Value) * Multiplier);
		}
	}
	int64 Total = 0;
	for (EScoreTypes Type : AllScoreTypes)
	{
		Total += *Category(Score, Type);
	}
	Score.Total = ClampToInt32(Total);
	return Score;
}

// Index of the last row reached before the first one that needs more XP, so rows must be sorted by
// ascending XP. With thresholds 0, 100 and 300, 150 XP gives row 1 and exactly 300 gives row 2. An
// empty table, or XP below the first row, also gives 0.
uint32 FindPlayerRating(const GameDB& Db, uint32 XP)
{
	uint32 Rating = 0;
	for (size_t Row = 0; Row < Db.PlayerRatings.size() && uint32(Db.PlayerRatings[Row].XP) <= XP; ++Row)
	{
		Rating = uint32(Row);
	}
	return Rating;
}
