// The party's daily needs: meals, starvation, stamina, oxen and hygiene.

#include "Simulation/SimNeeds.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimMath.h"
#include "Simulation/SimParty.h"
#include "Simulation/Simulation.h"

#include <algorithm>

namespace
{

	// An item missing from the table is not food.
	bool IsFood(const GameDB& Db, uint32 Item)
	{
		const ItemsRow* Row = FindRow(Db.Items, Item);
		return Row && Row->Type == int32(EItemTypes::Food);
	}

	/** Signed: a meal of the last year, once the clock rolled into the new one, lies before its start. */
	int64 MealTime(const GameDB& Db, const FSimRunSaveData& Run)
	{
		const PacesRow* Pace = FindRow(Db.Paces, Run.TravelPace);
		// Start of the travel day in seconds: 7:30 gives 27000. Negative table values count as 0,
		// and an unknown pace starts at midnight.
		const int64 Start = Pace ? int64(std::max(Pace->StartHour, 0)) * 3600 + int64(std::max(Pace->StartMinute, 0)) * 60 : 0;
		// The cast reads the stored day as signed, so a day of -1 puts the meal one day before the
		// clock's start.
		return Start + int64(int32(Run.LastRationConsumeDay)) * SecondsPerDay;
	}
}

// For callers that need an unsigned time; a meal before the start reads as 0, so elapsed time
// should be worked out from MealTime instead.
uint32 GetMealTime(const GameDB& Db, const FSimRunSaveData& Run)
{
	return uint32(std::clamp<int64>(MealTime(Db, Run), 0, UINT32_MAX));
}

uint32 GetDaysStarving(const GameDB& Db, const FSimRunSaveData& Run)
{
	const int64 Meal = MealTime(Db, Run);
	const int64 Now = Run.DateTime.Seconds;
	// Counts whole days only: 36 hours after the meal is 1. The comparison also keeps a meal time
	// still ahead from wrapping to a huge count.
	return Meal < Now ? uint32((Now - Meal) / SecondsPerDay) : 0;
}

const DifficultySettingsRow* GetDifficultySettingsRow(const GameDB& Db, const FSimRunSaveData& Run)
{
	uint32 Row = 0;
	// Falls back to the row of difficulty 0. When that is absent too the result is null, so
	// callers must check it.
	if (FindDifficultySettingsRowIndex(Db, GetScenarioDifficulty(Db, Run), Row) ||
	    FindDifficultySettingsRowIndex(Db, 0, Row))
	{
		return &Db.DifficultySettings[Row];
	}
	return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------

uint32 FSimulation::GetDailyFoodNeed(uint32 Ration) const
{
	float Scale = 1.0f;
	if (const FActiveContractModifier* Modifier = RunState.ContractConfig.FindModifier(uint32(EContractModifierType::RationScale)))
	{
		if (!Modifier->NumericParams.empty())
		{
			// The parameter is a percentage: 50 halves the need, so 3 per day for 4 active members
			// becomes 6 instead of 12.
			Scale = float(Modifier->NumericParams[0]) / 100.0f;
		}
	}
	const RationsRow* Row = FindRow(Db->Rations, Ration);
	const uint32 Active = uint32(std::count_if(RunState.Characters.begin(), RunState.Characters.end(),
	                                           [](const FPartyMember& M) { return M.IsActive(); }));
	const float Need = float(Row ? uint32(std::max(Row->FoodPerDay, 0)) * Active : 0u);
	return SaturatingCast<uint32>(Scale * Need);
}

// Tries the exact stack the player chose, then any stack of that food while the status flag is
// set, then the food with the highest RationPriority. Returns false, with index -1 and item 0,
// when none is found.
bool FSimulation::GetPriorityFood(int32& OutIndex, uint32& OutItem) const
{
	const std::vector<FInventoryEntry>& Inventory = RunState.Inventory;
	const FPriorityFood& Priority = RunState.PriorityFood;
	int32 Chosen = -1;
	// The player may name any stack as the priority; only food is ever eaten, so anything else is passed over.
	const bool bPriorityIsFood = IsFood(*Db, Priority.Item);
	// The position counts only while it names a stack of the chosen food: anything else there was shifted in.
	if (bPriorityIsFood && Priority.Position >= 0 && size_t(Priority.Position) < Inventory.size() &&
	    Inventory[size_t(Priority.Position)].Item == Priority.Item)
	{
		Chosen = Priority.Position;
	}
	if (Chosen < 0 && bPriorityIsFood && Priority.FoodPriorityStatus)
	{
		for (size_t Index = 0; Index < Inventory.size() && Chosen < 0; ++Index)
		{
			if (Inventory[Index].Item == Priority.Item)
			{
				Chosen = int32(Index);
			}
		}
	}
	if (Chosen < 0)
	{
		float Best = 0.0f;
		for (size_t Index = 0; Index < Inventory.size(); ++Index)
		{
			const ItemsRow* Row = FindRow(Db->Items, Inventory[Index].Item);
			// With >=, the last of equally ranked stacks wins, and a food ranked below 0 is not
			// picked here.
			if (Row && Row->Type == int32(EItemTypes::Food) && Row->RationPriority >= Best)
			{
				Best = Row->RationPriority;
				Chosen = int32(Index);
			}
		}
	}
	OutIndex = Chosen;
	OutItem = Chosen >= 0 ? Inventory[size_t(Chosen)].Item : 0;
	return Chosen >= 0;
}

// Eats one kind of food after another until Amount is reached or the food runs out, and returns
// what was really eaten. With 10 wanted and 6 of the first food held, it takes those 6 and then 4
// of the next.
uint32 FSimulation::ConsumeFood(uint32 Amount, float& OutMaxRestore, float& OutMaxGain)
{
	OutMaxRestore = 0.0f;
	OutMaxGain = 0.0f;
	uint32 Eaten = 0;
	while (Eaten < Amount)
	{
		int32 Index = -1;
		uint32 Item = 0;
		if (!GetPriorityFood(Index, Item))
		{
			break;
		}
		// Counts all stacks of the item, because RemoveItems goes on to the others once the chosen
		// one is empty.
		const int32 Total = CountInventoryItem(RunState.Inventory, Item);
		// Without this stop, a food stack with nothing in it would be chosen again and again.
		if (Total <= 0)
		{
			break;
		}
		uint32 Take = Amount - Eaten;
		if (int64(Take) >= RunState.Inventory[size_t(Index)].Count)
		{
			// The chosen stack is about to be used up. Only the position is dropped, so a set
			// status flag still leads to another stack of the same food.
			RunState.PriorityFood.Position = -1;
		}
		if (int64(Take) >= Total)
		{
			// The last of this food is going, so the preference ends, and Take is cut to what is
			// there.
			RunState.PriorityFood.FoodPriorityStatus = false;
			Take = uint32(Total);
		}
		RemoveItems(Item, int32(std::min<uint32>(Take, INT32_MAX)), Index);
		Eaten += Take;
		if (const ItemsRow* Row = FindRow(Db->Items, Item))
		{
			// The meal's morale effect comes from the best food in it, not from a sum, so mixing
			// foods doesn't add up.
			OutMaxRestore = std::max(OutMaxRestore, Row->RationMoraleRestore);
			OutMaxGain = std::max(OutMaxGain, Row->RationMoraleGain);
		}
	}
	return Eaten;
}

void FSimulation::ConsumeDailyRations()
{
	const uint32 Need = GetDailyFoodNeed(RunState.Ration);
	// With no need nobody eats or starves, and the day of the last meal stays as it was.
	if (Need == 0)
	{
		return;
	}
	float MaxRestore = 0.0f;
	float MaxGain = 0.0f;
	const uint32 Eaten = ConsumeFood(Need, MaxRestore, MaxGain);
	const uint32 NullChange = uint32(Db->GlobalNulls.StatChangeType);
	const uint32 Starvation = uint32(Db->GlobalStatusEffects.Starvation);
	// Only a day without any food counts as starving; a meal smaller than the need still takes the
	// other path.
	if (Eaten == 0)
	{
		for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
		{
			if (!RunState.Characters[Member].IsActive())
			{
				continue;
			}
			ApplyStatChange(Member, SimStatMorale, NullChange, -Db->Globals.StarvingMoraleLoss);
			// Checked first so that a further day without food doesn't add the effect a second
			// time.
			if (!RunState.Characters[Member].HasStatusEffect(Starvation))
			{
				AddStatusEffect(Member, Starvation, -1);
			}
		}
		return;
	}
	// Moves the meal time on, which resets the count in GetDaysStarving and the starving test in
	// UpdateStaminaAndOxen.
	RunState.LastRationConsumeDay = RunState.DateTime.Seconds / SecondsPerDay;
	const RationsRow* Ration = FindRow(Db->Rations, RunState.Ration);
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		if (!RunState.Characters[Member].IsActive())
		{
			continue;
		}
		const float Morale = RunState.Characters[Member].Stats[SimStatMorale];
		const float R = RunState.Random.NextFloat();
		// R slides the loss between the ration's minimum and maximum.
		const float Loss = Ration ? (1.0f - R) * Ration->MoraleLossMin + R * Ration->MoraleLossMax : 0.0f;
		// MaxRestore is a floor for morale after the meal. From morale 50 with gain 2 and loss 5,
		// a floor of 40 gives 47, a change of -3, while a floor of 60 gives 60, a change of +10.
		const float Target = std::max(MaxGain + Morale - Loss, MaxRestore);
		ApplyStatChange(Member, SimStatMorale, NullChange, Target - Morale);
		RemoveStatusEffect(Member, Starvation);
	}
	RunState.FoodConsumedThisRun += Eaten;
	AddAchievementProgress(uint32(Db->GlobalAchievements.FoodConsumedAchievement), Eaten);
	PostEvent(FSimEvent(ESimEventType::FoodConsumed).SetU32(0, Eaten));
}

// RestMask has one bit per member, lowest first: 5 means members 0 and 2 rest while the others
// travel. RestFraction scales the resting gain.
void FSimulation::UpdateStaminaAndOxen(uint32 RestMask, bool bOxenRest, float RestFraction)
{
	const PacesRow* Pace = FindRow(Db->Paces, RunState.TravelPace);
	float Travel = Pace ? Pace->StaminaGainPercent : 0.0f;
	float Rest = Db->Globals.StaminaGainRestingPercent * RestFraction;
	// True from exactly one full day after the last meal time, the point where GetDaysStarving
	// reaches 1.
	if (int64(RunState.DateTime.Seconds) > MealTime(*Db, RunState) + (SecondsPerDay - 1))
	{
		Travel += Pace ? Pace->StaminaStarvingAdjustPercent : 0.0f;
		Rest += Db->Globals.StaminaStarvingRestAdjustPercent;
	}
	const uint32 NullChange = uint32(Db->GlobalNulls.StatChangeType);
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		if (!RunState.Characters[Member].IsActive())
		{
			continue;
		}
		// The test against 32 must come first, because shifting a 32-bit value that far is
		// undefined; later members count as travelling.
		const float Percent = Member < 32 && (RestMask >> Member) & 1u ? Rest : Travel;
		// Gains are a percentage of the member's own maximum: 10 percent of 80 is 8.
		ApplyStatChange(Member, SimStatStamina, NullChange,
		                Percent * RunState.Characters[Member].StatMax[SimStatStamina] / 100.0f);
	}
	const uint32 Exhausted = RunState.OxenExhaustedCount;
	// At most one ox changes per call: a rest recovers one, and travel may exhaust one while a
	// fresh ox is left. The random draw is made only in that travel case.
	uint32 Next = Exhausted;
	if (bOxenRest)
	{
		Next = Exhausted == 0 ? 0 : Exhausted - 1;
	}
	else if (Exhausted < RunState.OxenCount && Pace &&
	         Pace->OxenExhaustionPercent / 100.0f >= RunState.Random.NextFloat())
	{
		Next = Exhausted + 1;
	}
	Next = std::min(Next, RunState.OxenCount);
	if (Next != Exhausted)
	{
		PostEvent(FSimEvent(ESimEventType::OxenExhaustedChanged).SetU32(0, Exhausted).SetU32(1, Next));
		RunState.OxenExhaustedCount = Next;
	}
}

void FSimulation::SetOxenExhausted(uint32 Count)
{
	const uint32 Old = RunState.OxenExhaustedCount;
	// Exhausted oxen are part of the team, so they can't outnumber it.
	const uint32 Next = std::min(RunState.OxenCount, Count);
	if (Next != Old)
	{
		PostEvent(FSimEvent(ESimEventType::OxenExhaustedChanged).SetU32(0, Old).SetU32(1, Next));
		RunState.OxenExhaustedCount = Next;
	}
}

void FSimulation::SetOxenCount(uint32 Count, bool bByDeath)
{
	const WagonsRow* Wagon = FindRow(Db->Wagons, RunState.Wagon);
	// The wagon sets the upper limit; an unknown wagon allows no oxen at all.
	const uint32 WagonOxen = Wagon ? uint32(std::max(Wagon->Oxen, 0)) : 0;
	const uint32 Old = RunState.OxenCount;
	const uint32 Next = std::min(WagonOxen, Count);
	if (Next == Old)
	{
		return;
	}
	// Keeps the exhausted count within the smaller team. This posts no OxenExhaustedChanged event,
	// only the count event below.
	if (Next < RunState.OxenExhaustedCount)
	{
		RunState.OxenExhaustedCount = Next;
	}
	PostEvent(FSimEvent(ESimEventType::OxenCountChanged).SetU32(0, Old).SetU32(1, Next).SetU32(2, bByDeath && Next < Old));
	RunState.OxenCount = Next;
	FBrokenDownState& Broken = RunState.BrokenDown;
	// Losing the last ox starts a breakdown, but only for a wagon that uses oxen, when none is
	// under way and neither the run nor the contract rules it out.
	if (Next == 0 && WagonOxen > 0 && Broken.State == uint32(EBreakDown::None) && RunState.bBreakdownsAllowed &&
	    !RunState.ContractConfig.HasModifier(uint32(EContractModifierType::DisableWagonBreakdowns)))
	{
		// Posted before the assignment below, which overwrites the old state it reports.
		PostEvent(FSimEvent(ESimEventType::BreakDownChanged).SetU32(0, Broken.State).SetU32(1, uint32(EBreakDown::NoOxen)));
		Broken = {uint32(EBreakDown::NoOxen), int32(RunState.DateTime.Seconds / SecondsPerDay),
		          Db->Globals.BrokenDownRecoverDays};
		++RunState.BreakdownCount;
		++RunState.BreakdownsThisSession;
	}
}

void FSimulation::UpdateTravelHygiene()
{
	const RoutesRow* Route = FindRow(Db->Routes, RunState.RoutePath);
	const RegionsRow* Region = Route ? FindRow(Db->Regions, uint32(Route->Region)) : nullptr;
	// Outside a known region nothing is subtracted, so a countdown above 0 stands still.
	const float Reduce = Region ? Region->TravelHygiene : 0.0f;
	const DifficultySettingsRow* Difficulty = GetDifficultySettingsRow(*Db, RunState);
	const uint32 NullChange = uint32(Db->GlobalNulls.StatChangeType);
	for (uint32 Member = 0; Member < RunState.Characters.size(); ++Member)
	{
		FPartyMember& M = RunState.Characters[Member];
		float Days = M.TravelHygieneDays;
		// A countdown at 0 or below is refilled here, with this update's reduction already taken
		// off. With 3 days from the difficulty, 1 from the class and a reduction of 1, the updates
		// give 3, 2, 1, 0 and then 3 again, so hygiene drops on every fourth.
		if (Days <= 0.0f)
		{
			uint32 Class = 0;
			const CharacterClassesRow* ClassRow =
			    GetVisualVariantClass(*Db, M.VisualVariant, Class) ? FindRow(Db->CharacterClasses, Class) : nullptr;
			Days = (Difficulty ? Difficulty->TravelHygieneDays : 0.0f) + (ClassRow ? ClassRow->TravelHygieneDayAdd : 0.0f) -
			       Reduce;
		}
		else
		{
			Days -= Reduce;
		}
		M.TravelHygieneDays = Days;
		// A refill that itself comes out at 0 or less costs hygiene on each update.
		if (Days <= 0.0f)
		{
			ApplyStatChange(Member, SimStatHygiene, NullChange, -1.0f);
		}
	}
}
