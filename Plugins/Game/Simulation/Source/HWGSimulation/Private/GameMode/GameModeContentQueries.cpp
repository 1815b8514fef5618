// What the party sheet, the inventory and wagon screens, the location menu and the route and waypoint maps read of
// the run. Getters change nothing; the calls that change the run build a command and queue it.

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "GameDB/GuidebookAndVisualQueries.h"
#include "GameModeContentSupport.h"
#include "GameMode/GameModeCore.h"
#include "GameInstance/WGGameInstance.h"
#include "SaveData/SaveSlotKeys.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimNeeds.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimWagon.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <bit>
#include <cmath>

using namespace GameModeContent;

namespace
{
	// These numbers go into the FPendingEvent records built below and have to agree with the
	// simulation's own event trigger numbering.
	constexpr uint32 TriggerItem = 7;
	constexpr uint32 TriggerTalk = 8;
	constexpr uint32 TriggerTrade = 9;
	// The source kind tells how the Source field is read: for a character mask it holds one bit
	// per party slot, for a location NPC it holds the LocationNPCs row.
	constexpr uint32 SourceCharacterMask = 1;
	constexpr uint32 SourceLocationNPC = 3;
	constexpr uint32 RestService = 2; // ELocationEventTypes

	const FPartyMember* MemberAt(const FSimRunState& Run, int32 Index)
	{
		// The sign is tested before the cast, since -1 would turn into a huge index. The pointer
		// refers into the run state, so it must not be kept past a change to the party.
		return Index >= 0 && size_t(Index) < Run.Characters.size() ? &Run.Characters[size_t(Index)] : nullptr;
	}

	// Status effect and item queries use this stricter lookup, while the stat getters use MemberAt
	// and so still answer for inactive members.
	const FPartyMember* ActiveMemberAt(const FSimRunState& Run, int32 Index)
	{
		const FPartyMember* Member = MemberAt(Run, Index);
		return Member && Member->IsActive() ? Member : nullptr;
	}

	bool InYears(int32 Start, int32 End, int32 Year)
	{
		// Both ends count: a span of 1850 to 1860 still includes 1860.
		return Start <= Year && Year <= End;
	}

	/** The wagon's Width x Height grid, all None, whose first cells take Damage's values. */
	TArray<EWagonDamageType> DamageGrid(const WagonsRow* Wagon, const std::vector<uint32>* Damage)
	{
		TArray<EWagonDamageType> Grid;
		if (Wagon == nullptr)
		{
			return Grid;
		}
		// Negative sizes become 0 before the unsigned cast, which would otherwise ask for an
		// enormous grid.
		Grid.assign(size_t(std::max(Wagon->Width, 0)) * size_t(std::max(Wagon->Height, 0)), EWagonDamageType::None);
		if (Damage != nullptr)
		{
			// Stops at the shorter of the two: missing damage values leave cells at None, surplus
			// values are ignored.
			for (size_t Cell = 0; Cell < Grid.size() && Cell < Damage->size(); ++Cell)
			{
				Grid[Cell] = EWagonDamageType(uint8((*Damage)[Cell]));
			}
		}
		return Grid;
	}

	/** The shape cell under grid offset (Dx, Dy) of an entry placed with Rotation. */
	bool ShapeCellAt(const FInventoryGrid& Shape, int32 Dx, int32 Dy, uint32 Rotation)
	{
		const int32 W = Shape.Width;
		const int32 H = Shape.Height;
		// Turns a grid offset back into the unrotated shape. Odd rotations swap the bounds: a 3 by
		// 1 shape at rotation 1 is 1 wide and 3 high, and offset (0, 2) reads cell (3 - 1 - 2, 0),
		// which is (0, 0). Only upper bounds are tested, so the caller must pass offsets of 0 or
		// more.
		switch (Rotation)
		{
		case 0:
			return Dx < W && Dy < H && Shape.IsSet(Dx, Dy);
		case 1:
			return Dx < H && Dy < W && Shape.IsSet(W - 1 - Dy, Dx);
		case 2:
			return Dx < W && Dy < H && Shape.IsSet(W - 1 - Dx, H - 1 - Dy);
		case 3:
			return Dx < H && Dy < W && Shape.IsSet(Dy, H - 1 - Dx);
		default:
			return false;
		}
	}

	/** Draws u in [0, 1] from the low 24 bits of the platform source. */
	float DrawUnit(FPlatformRandom& Random)
	{
		// A float holds every 24-bit integer exactly. The largest draw divides to exactly 1.0, so
		// code that scales the result to an index has to cap it.
		return float(Random.Next() & 0xFFFFFFu) / 16777215.0f;
	}
}

// Run, party and calendar.

float FWGGameModeCore::GoldFeverProgress() const
{
	const uint32 Progress = uint32(GetRunState().GoldFeverProgress);
	const uint32 Trigger = uint32(GetGameDB().GlobalGoldFeverSettings.TriggerLevel);
	// A progress of 3 with a trigger of 12 gives 0.25. A trigger of 0 fails the comparison and
	// gives 1, so there is no division by zero.
	return Progress < Trigger ? float(Progress) / float(Trigger) : 1.0f;
}

int32 FWGGameModeCore::GetMoneyAmount() const
{
	return Simulation->GetMoneyAmount();
}

bool FWGGameModeCore::HasPendingEvents() const
{
	return !GetRunState().PendingEvents.empty();
}

int32 FWGGameModeCore::GetOxenCount() const
{
	return int32(GetRunState().OxenCount);
}

int32 FWGGameModeCore::GetOxenExhaustedCount() const
{
	return int32(GetRunState().OxenExhaustedCount);
}

float FWGGameModeCore::GetSimTravelSpeedMPH() const
{
	return Simulation->GetTravelSpeed();
}

FLocation_ID FWGGameModeCore::GetLocation() const
{
	return FLocation_ID(int32(GetRunState().Location));
}

FScenario_ID FWGGameModeCore::GetScenario() const
{
	return FScenario_ID(int32(GetRunState().Scenario));
}

bool FWGGameModeCore::IsPredefinedScenario() const
{
	const uint32 Scenario = GetRunState().Scenario;
	const auto& Rows = GetGameDB().ScenarioCharacters;
	// A scenario counts as predefined once at least one ScenarioCharacters row carries its number.
	return std::any_of(Rows.begin(), Rows.end(), [Scenario](const auto& Row) { return uint32(Row.Name) == Scenario; });
}

FContract_ID FWGGameModeCore::GetContract() const
{
	return FContract_ID(int32(GetRunState().ContractConfig.ID));
}

FUnlockableContract_ID FWGGameModeCore::GetUnlockableContract() const
{
	// Read from the launch settings of the game instance, unlike GetContract, which reads the run
	// state.
	return FUnlockableContract_ID(
	    int32(UWGGameInstance::GetLaunchContractSettings(GetWorldContext()).ContractConfig.UnlockableContractID));
}

FRoute_ID FWGGameModeCore::GetRoute() const
{
	return FRoute_ID(int32(GetRunState().RoutePath));
}

float FWGGameModeCore::GetRouteProgress() const
{
	return GetRunState().RouteProgress;
}

int32 FWGGameModeCore::GetDaysStarving() const
{
	// The leading :: picks the free function; without it the name would resolve to this member,
	// which takes no arguments.
	return int32(::GetDaysStarving(GetGameDB(), GetRunState()));
}

void FWGGameModeCore::GetDaysUntilWinter(int32& Days, float& EffectIntensity, bool& bWinterEnabled) const
{
	const FSimRunState& Run = GetRunState();
	const GameDB& Db = GetGameDB();
	// Capped before the cast, so a very large count does not turn negative. The same call also
	// fills bWinterEnabled.
	Days = int32(std::min<uint32>(DaysUntilWinter(Db, Run.DateTime, Run.ContractConfig, &bWinterEnabled), INT32_MAX));
	const uint32 PreDays = uint32(Db.Globals.WinterPreDays);
	if (Days < 1)
	{
		EffectIntensity = 1.0f;
	}
	else
	{
		// The intensity rises in a straight line over the last PreDays days: with 30, it is 0 at
		// 30 days or more, 0.5 at 15 days, and 1 once less than a day is left. With PreDays at 0
		// there is no rise, just the jump to 1.
		EffectIntensity = PreDays == 0 ? 0.0f : 1.0f - std::min(float(Days) / float(PreDays), 1.0f);
	}
}

int32 FWGGameModeCore::GetScenarioCharactersUserLimit() const
{
	return int32(Simulation->GetScenarioCharactersUserLimit());
}

void FWGGameModeCore::SetScenarioCharactersUserLimit(int32 CharactersUserLimit)
{
	Simulation->SetScenarioCharactersUserLimit(uint32(CharactersUserLimit));
}

void FWGGameModeCore::SetBountyConditionFailedDuringGameplay(FUnlockableContract_ID UnlockableContractID,
                                                             FContractBountyConditionSet_ID FailedConditionSetID,
                                                             FContractBountyCondition_ID FailedConditionID)
{
	FUnlockableContractStats& Record =
	    FindOrAddUnlockableContractRecord(SavedProfile, uint32(UnlockableContractID.GetIndex()), GetGameDB());
	auto& Failed = Record.FailedBountyConditions[FailedConditionSetID];
	// A condition already on record ends the call here, so a repeated report does not signal the
	// failure of its set again.
	if (std::find(Failed.begin(), Failed.end(), FailedConditionID) != Failed.end())
	{
		return;
	}
	ContractBountyConditionFailed(UnlockableContractID, FailedConditionSetID);
	Failed.push_back(FailedConditionID);
}

bool FWGGameModeCore::WasCharacterRestedOnCurrentLocation(int32 CharacterIndex) const
{
	const FSimRunState& Run = GetRunState();
	const FPartyMember* Member = MemberAt(Run, CharacterIndex);
	// An index with no member counts as rested.
	return Member == nullptr || Member->LastRestedLocation == Run.Location;
}

TArray<FClassItem_ID> FWGGameModeCore::FindClassItemsForCharacterClass(FCharacterClass_ID CharacterClass) const
{
	TArray<FClassItem_ID> Items;
	const auto& Rows = GetGameDB().ClassItems;
	for (size_t Row = 0; Row < Rows.size(); ++Row)
	{
		if (Rows[Row].Name == CharacterClass.GetIndex())
		{
			// The ID is the row number, while the row's Name column holds the character class it
			// belongs to.
			Items.push_back(FClassItem_ID(int32(Row)));
		}
	}
	return Items;
}

// Character stats and status effects.

bool FWGGameModeCore::GetCharacterStatReveal(int32 Index, EStats Stat) const
{
	const FPartyMember* Member = MemberAt(GetRunState(), Index);
	// The stat is checked against SimStatCount before it is used as an array index; as an unsigned
	// value, a negative stat fails too.
	return Member && uint32(Stat) < SimStatCount && Member->StatRevealed[uint32(Stat)];
}

int32 FWGGameModeCore::GetCharacterStat(int32 Index, EStats Stat, bool bStatusModified) const
{
	const FPartyMember* Member = MemberAt(GetRunState(), Index);
	if (Member == nullptr || uint32(Stat) >= SimStatCount)
	{
		return 0;
	}
	// The modified value comes from GetStatValue, which takes the database; the plain one is the
	// stored number. Both go through RoundUpStat, so the screens get whole numbers.
	return RoundUpStat(bStatusModified ? Member->GetStatValue(GetGameDB(), uint32(Stat)).Value
	                                   : Member->Stats[uint32(Stat)]);
}

int32 FWGGameModeCore::GetCharacterStatMin(int32 Index, EStats Stat, bool /*bStatusModified*/) const
{
	const FPartyMember* Member = MemberAt(GetRunState(), Index);
	// The minimum is the same with or without status effects, so the flag is ignored.
	return Member && uint32(Stat) < SimStatCount ? RoundUpStat(Member->StatMin[uint32(Stat)]) : 0;
}

int32 FWGGameModeCore::GetCharacterStatMax(int32 Index, EStats Stat, bool bStatusModified) const
{
	const FPartyMember* Member = MemberAt(GetRunState(), Index);
	if (Member == nullptr || uint32(Stat) >= SimStatCount)
	{
		return 0;
	}
	return RoundUpStat(bStatusModified ? Member->GetStatMax(GetGameDB(), uint32(Stat)).Max
	                                   : Member->StatMax[uint32(Stat)]);
}

bool FWGGameModeCore::GetHasCharacterStatusEffect(int32 Index, FStatusEffect_ID Effect) const
{
	const FPartyMember* Member = ActiveMemberAt(GetRunState(), Index);
	// A negative ID is refused before the cast, and an inactive member reports no effects.
	return Member && Effect.GetIndex() >= 0 && Member->HasStatusEffect(uint32(Effect.GetIndex()));
}

TArray<FStatusEffect_ID> FWGGameModeCore::GetCharacterStatusEffects(int32 Index) const
{
	TArray<FStatusEffect_ID> Effects;
	if (const FPartyMember* Member = ActiveMemberAt(GetRunState(), Index))
	{
		// Walks the database rows rather than the member's list, so the result comes in row order
		// and without duplicates.
		for (uint32 Effect = 0; Effect < GetGameDB().StatusEffects.size(); ++Effect)
		{
			if (Member->HasStatusEffect(Effect))
			{
				Effects.push_back(FStatusEffect_ID(int32(Effect)));
			}
		}
	}
	return Effects;
}

void FWGGameModeCore::GetCharacterStatusEffectDuration(int32 Index, FStatusEffect_ID Effect, float& DaysRemaining,
                                                       bool& bIsPersistent) const
{
	const uint32 Row = uint32(Effect.GetIndex());
	// Depends on the effect alone, so it is filled in even when the index names no active member.
	bIsPersistent = IsPersistentStatusEffect(GetGameDB(), Row);
	const FPartyMember* Member = ActiveMemberAt(GetRunState(), Index);
	// Partial days round up: 0.2 days left reads as 1, so an effect still running does not show as
	// 0. The row check guards the member's array against an ID outside it.
	DaysRemaining = Member && Row < Member->StatusEffects.size()
	                    ? std::ceil(Member->StatusEffects[Row].DaysRemaining)
	                    : 0.0f;
}

void FWGGameModeCore::GetCharacterStatusEffectDaysPassed(int32 Index, FStatusEffect_ID Effect, float& DaysPassed,
                                                         bool& bIsPersistent) const
{
	const uint32 Row = uint32(Effect.GetIndex());
	bIsPersistent = IsPersistentStatusEffect(GetGameDB(), Row);
	const FPartyMember* Member = ActiveMemberAt(GetRunState(), Index);
	// Rounded up like the remaining time: 1.1 days passed reads as 2.
	DaysPassed = Member && Row < Member->StatusEffects.size() ? std::ceil(Member->StatusEffects[Row].DaysPassed)
	                                                          : 0.0f;
}

// Pace and rations.

void FWGGameModeCore::GetPace(FPace_ID& CurrentPace, FPace_ID& NextPace) const
{
	CurrentPace = FPace_ID(int32(GetRunState().TravelPace));
	NextPace = FPace_ID(int32(GetRunState().NextPace));
}

FPace_ID FWGGameModeCore::GetPaceFromType(EPaceTypes Type) const
{
	uint32 Row = 0;
	// A type with no row falls back to row 0, which callers cannot tell from a real match on that
	// row.
	return FindPacesRowIndex(GetGameDB(), uint32(Type), Row) ? FPace_ID(int32(Row)) : FPace_ID(0);
}

void FWGGameModeCore::SetPace(EPaceTypes Type)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::SetPace);
	// The command carries the Paces row, not the enum value, so the type has to be translated
	// first.
	Command.A = uint32(GetPaceFromType(Type).GetIndex());
	QueueSimCommand(Command);
}

void FWGGameModeCore::GetTimeToNextLocation(FPace_ID PaceID, int32& EstimatedDays) const
{
	// Every early return below leaves this 0, so 0 stands both for arrival within today's travel
	// and for no estimate.
	EstimatedDays = 0;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	const RoutesRow* Route = FindRow(Db.Routes, Run.RoutePath);
	// An estimate is given only while the run's location is still the start of its chosen route.
	if (Route == nullptr || uint32(Route->Start) != Run.Location)
	{
		return;
	}
	float Remaining = Route->Distance - Run.RouteProgress;
	if (const PacesRow* Current = FindRow(Db.Paces, Run.TravelPace))
	{
		// First takes off what the party still covers today at its current pace, not at the pace
		// asked about. With a window of 8:00 to 18:00 and a time of 12:00, From is 43200 and End
		// 64800, so 6 hours remain; at speed 2 that is 12 off the distance. After 18:00 From is
		// past End and nothing is taken off.
		const uint32 Now = Run.DateTime.Seconds % SecondsPerDay;
		const uint32 Begin = uint32(Current->StartHour) * 3600u + uint32(Current->StartMinute) * 60u;
		const uint32 End = uint32(Current->EndHour) * 3600u + uint32(Current->EndMinute) * 60u;
		const uint32 From = std::max(Now, Begin);
		if (From < End)
		{
			Remaining -= Simulation->GetTravelSpeedForPace(Run.TravelPace).Speed * float(End - From) / 3600.0f;
			// The destination is reached within today's window, so no further days are needed.
			if (Remaining < 0.0f)
			{
				return;
			}
		}
	}
	const PacesRow* Asked = FindRow(Db.Paces, uint32(PaceID.GetIndex()));
	if (Asked == nullptr)
	{
		return;
	}
	const uint32 Window = uint32((Asked->EndHour - Asked->StartHour) * 3600 + (Asked->EndMinute - Asked->StartMinute) * 60);
	// Integer division keeps whole hours: a window of 8:30 to 17:00 is 30600 seconds and counts as
	// 8 hours.
	const float Hours = float(Window / 3600u);
	const float Speed = Simulation->GetTravelSpeedForPace(uint32(PaceID.GetIndex())).Speed;
	// A pace that never moves, or moves in no window of the day, never arrives: no estimate rather than infinity.
	if (!(Speed > 0.0f) || !(Hours > 0.0f))
	{
		return;
	}
	// Days are rounded up: 105 left at speed 2 for 10 hours a day is 5.25, so 6 days. The
	// saturating conversion keeps a tiny speed from overflowing the integer.
	EstimatedDays = std::max(0, SaturateToInt32(std::ceil(double(Remaining / Speed / Hours))));
}

FRation_ID FWGGameModeCore::GetRations() const
{
	return FRation_ID(int32(GetRunState().Ration));
}

FRation_ID FWGGameModeCore::GetRationsFromType(ERationTypes Ration) const
{
	uint32 Row = 0;
	// As with the paces, an unknown type gives row 0.
	return FindRationsRowIndex(GetGameDB(), uint32(Ration), Row) ? FRation_ID(int32(Row)) : FRation_ID(0);
}

void FWGGameModeCore::SetRations(ERationTypes Ration)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::SetRations);
	// The command expects the Rations row, so the enum value is looked up first.
	Command.A = uint32(GetRationsFromType(Ration).GetIndex());
	QueueSimCommand(Command);
}

// Items and traits.

bool FWGGameModeCore::GetCanCharacterUseItem(FItem_ID Item, int32 CharacterIndex, bool& bEventIsBlocking) const
{
	bEventIsBlocking = false;
	const GameDB& Db = GetGameDB();
	uint32 UseRow = 0;
	// The limit of 32 protects the shift further down, since the target mask has one bit per party
	// slot in 32 bits. Negative indices are already turned away by ActiveMemberAt.
	if (ActiveMemberAt(GetRunState(), CharacterIndex) == nullptr || CharacterIndex >= 32 ||
	    !FindItemUsesRowIndex(Db, uint32(Item.GetIndex()), UseRow))
	{
		return false;
	}
	const ItemUsesRow& Use = Db.ItemUses[UseRow];
	bool bUsable = false;
	if (Use.IsWagonRepair)
	{
		// A repair item does not ask for its event; one damaged wagon slot is enough.
		bUsable = CountDamagedWagonSlots(GetRunState()) > 0;
	}
	else
	{
		FPendingEvent Request{uint32(Use.Event), TriggerItem, 0, 0, 0, 0};
		if (Use.IsTargeted)
		{
			Request.SourceKind = SourceCharacterMask;
			// A targeted item names its user in the mask: slot 2 gives 1 << 2, which is 4. An
			// untargeted item leaves the source at 0.
			Request.Source = 1u << uint32(CharacterIndex);
		}
		bUsable = Simulation->IsEventAvailable(Request);
	}
	if (!bUsable)
	{
		return false;
	}
	// Asked last, so that bEventIsBlocking becomes true only when the item would otherwise work
	// and the current event is the sole obstacle.
	if (Simulation->CanUseItemsInEvent(uint32(Item.GetIndex())))
	{
		return true;
	}
	bEventIsBlocking = true;
	return false;
}

void FWGGameModeCore::GetItemUseOptions(FItem_ID Item, bool& bIsUsable, bool& bIsUsableNow, bool& bEventIsBlocking,
                                        bool& bIsPrioritize, FItemUse_ID& ItemUse) const
{
	const GameDB& Db = GetGameDB();
	bIsUsable = bIsUsableNow = bEventIsBlocking = false;
	const ItemsRow* Row = Item.GetIndex() >= 0 ? FindRow(Db.Items, uint32(Item.GetIndex())) : nullptr;
	// Settled before the use lookup, so food without a use row is still reported here.
	bIsPrioritize = Row && EItemTypes(Row->Type) == EItemTypes::Food;
	uint32 UseRow = 0;
	const bool bHasUse = FindItemUsesRowIndex(Db, uint32(Item.GetIndex()), UseRow);
	// Without a use this is row 0, so bIsUsable has to be read before the ID means anything.
	ItemUse = FItemUse_ID(bHasUse ? int32(UseRow) : 0);
	if (!bHasUse)
	{
		return;
	}
	bIsUsable = true;
	for (size_t Slot = 0; Slot < GetRunState().Characters.size(); ++Slot)
	{
		bool bBlocked = false;
		if (GetCanCharacterUseItem(Item, int32(Slot), bBlocked))
		{
			bIsUsableNow = true;
			// An earlier member may have set the flag; one member who can use the item now clears
			// it. If the loop runs out instead, the flag tells whether at least one member was
			// held back by the event.
			bEventIsBlocking = false;
			return;
		}
		bEventIsBlocking = bEventIsBlocking || bBlocked;
	}
}

void FWGGameModeCore::UseItemID(FItem_ID Item, int32 CharacterIndex)
{
	const std::vector<FInventoryEntry>& Inventory = GetRunState().Inventory;
	int32 Chosen = -1;
	for (size_t Entry = 0; Entry < Inventory.size(); ++Entry)
	{
		const FInventoryEntry& Stack = Inventory[Entry];
		// Both sides are widened to 64 bits, so an ID of -1 cannot match an unsigned item number
		// of 4294967295.
		if (int64(Stack.Item) != int64(Item.GetIndex()))
		{
			continue;
		}
		// An unplaced stack goes first: using it frees no wagon cell the player arranged.
		if (Stack.X < 0 || Stack.Y < 0)
		{
			Chosen = int32(Entry);
			break;
		}
		// Among placed stacks the smallest is used up first, and the strict comparison keeps the
		// earlier one on a tie: counts of 5, 2 and 2 choose the second stack.
		if (Chosen < 0 || Stack.Count < Inventory[size_t(Chosen)].Count)
		{
			Chosen = int32(Entry);
		}
	}
	// If no stack holds the item, nothing is queued.
	if (Chosen >= 0)
	{
		UseItem(Chosen, CharacterIndex);
	}
}

void FWGGameModeCore::GetItemForLuckyTrait(FItem_ID& Item, int32& Amount, bool& Success)
{
	Success = false;
	const auto& Rows = GetGameDB().LuckyItemsConfigs;
	// Summed in 64 bits so that many large chances do not overflow.
	int64 Total = 0;
	for (const auto& Row : Rows)
	{
		Total += Row.Chance;
	}
	int64 Pick = 1;
	if (Total >= 1)
	{
		const double Draw = double(DrawUnit(PlatformRandom)) * double(Total);
		// The draw can be exactly 1.0, which would give Total; the cap at Total - 1 before adding
		// 1 keeps Pick within 1 to Total.
		Pick = std::min<int64>(Total - 1, int64(Draw)) + 1;
	}
	const LuckyItemsConfigsRow* Picked = nullptr;
	for (const auto& Row : Rows)
	{
		// Each row owns as many picks as its chance. With chances 10, 30 and 60 and a pick of 35,
		// the first row takes 10 off, leaving 25, which falls within the second row's 30. A row
		// with chance 0 cannot be chosen, since the pick is at least 1 on reaching it.
		if (Row.Chance >= Pick)
		{
			Picked = &Row;
			break;
		}
		Pick -= Row.Chance;
	}
	// Nothing was picked, for instance from an empty table: Success is false, and Item and Amount
	// keep the caller's values.
	if (Picked == nullptr)
	{
		return;
	}
	Item = FItem_ID(Picked->Item);
	Success = true;
	const int64 Spread = int64(Picked->MaxAmount) - int64(Picked->MinAmount);
	// A maximum below the minimum is not an error here; the minimum is given.
	if (Spread < 0)
	{
		Amount = Picked->MinAmount;
		return;
	}
	const double Draw = double(DrawUnit(PlatformRandom)) * double(Spread + 1);
	// Both ends can come up: for 2 to 5 the spread is 3, the draw runs over 0 to 4, and the cap at
	// 3 keeps the result at 5 or below. A unit draw near 0.5 gives 2 + 2, so 4.
	Amount = int32(int64(Picked->MinAmount) + std::min<int64>(Spread, int64(Draw)));
}

namespace
{
	/** The Blueprint copies of the rows whose key field equals Key, in row order. */
	template <typename TStruct, typename TRow, typename TKey>
	void CopyRowsWhere(const std::vector<TRow>& Rows, TKey TRow::*Field, int32 Key, TArray<TStruct>& Out)
	{
		// Anything the caller left in the array is dropped, so no match means an empty result.
		Out.clear();
		for (const TRow& Row : Rows)
		{
			// The cast lets enum and integer key columns share this one comparison.
			if (int32(Row.*Field) == Key)
			{
				Out.push_back(TStruct(Row));
			}
		}
	}
}

void FWGGameModeCore::GetTraitExclusions(ETraits Trait, TArray<FTraitExclusion>& Result) const
{
	CopyRowsWhere(GetGameDB().TraitExclusions, &TraitExclusionsRow::Name, int32(Trait), Result);
}

void FWGGameModeCore::GetStatsModifiersForTrait(ETraits Trait, TArray<FTraitStatModifier>& Result) const
{
	CopyRowsWhere(GetGameDB().TraitStatModifiers, &TraitStatModifiersRow::Name, int32(Trait), Result);
}

void FWGGameModeCore::GetEvolutionaryTraitConfig(ETraits TraitToEvolve, TArray<FTraitEvolutionConfig>& Result) const
{
	// Matched on the EvolutionaryTrait column, not on Name as in the queries above.
	CopyRowsWhere(GetGameDB().TraitEvolutionConfigs, &TraitEvolutionConfigsRow::EvolutionaryTrait,
	              int32(TraitToEvolve), Result);
}

void FWGGameModeCore::GetAdditionalTraitApplyingConfig(ETraits Trait, FAdditionalTraitApplyingConfig& Result,
                                                       bool& Success) const
{
	AdditionalTraitApplyingConfigsRow Row;
	Success = FindAdditionalTraitApplyingConfig(GetGameDB(), uint32(Trait), Row);
	// Row has meaningful contents only after a successful lookup; otherwise the caller gets a
	// default struct instead of leftovers.
	Result = Success ? FAdditionalTraitApplyingConfig(Row) : FAdditionalTraitApplyingConfig();
}

void FWGGameModeCore::GetAnimalRelatedTraitConfig(ETraits Trait, FAnimalRelatedTraitConfig& Result,
                                                  bool& Success) const
{
	AnimalRelatedTraitConfigsRow Row;
	Success = FindAnimalRelatedTraitConfig(GetGameDB(), uint32(Trait), Row);
	Result = Success ? FAnimalRelatedTraitConfig(Row) : FAnimalRelatedTraitConfig();
}

void FWGGameModeCore::GetStatusEffectTraitConfigs(FStatusEffect_ID StatusEffect,
                                                  TArray<FStatusEffectsTraitConfig>& Result) const
{
	CopyRowsWhere(GetGameDB().StatusEffectsTraitConfigs, &StatusEffectsTraitConfigsRow::Name, StatusEffect.GetIndex(),
	              Result);
}

void FWGGameModeCore::SetTrait(int32 CharacterIndex, ETraits NewTrait)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::SetTrait);
	Command.A = uint32(CharacterIndex);
	Command.B = uint32(NewTrait);
	// Setting a trait is booked under the trait settings' own change type, while ChangeTrait and
	// ApplyTraitModifierOnStat pass the null change type.
	Command.C = uint32(GetGameDB().GlobalTraitSettings.StatChangeType);
	QueueSimCommand(Command);
}

void FWGGameModeCore::ChangeTrait(int32 CharacterIndex, ETraits OldTrait, ETraits NewTrait)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::ChangeTrait);
	Command.A = uint32(CharacterIndex);
	// The old trait travels with the command so that the simulation knows which one to replace.
	Command.B = uint32(OldTrait);
	Command.C = uint32(NewTrait);
	Command.D = uint32(GetGameDB().GlobalNulls.StatChangeType);
	QueueSimCommand(Command);
}

void FWGGameModeCore::ApplyTraitModifierOnStat(int32 CharacterIndex, EStats Stat, float Value)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::ApplyTraitModifierOnStat);
	Command.A = uint32(CharacterIndex);
	Command.B = uint32(Stat);
	// Command fields are unsigned integers, so the float's bits are carried over unchanged; a
	// plain conversion would lose the fraction, making 1.5 into 1. The receiver has to turn the
	// bits back the same way.
	Command.C = std::bit_cast<uint32>(Value);
	Command.D = uint32(GetGameDB().GlobalNulls.StatChangeType);
	QueueSimCommand(Command);
}

// Wagon.

FWagon_ID FWGGameModeCore::GetWagon() const
{
	return FWagon_ID(int32(GetRunState().Wagon));
}

bool FWGGameModeCore::HasWagonGreaseApplied(int32& GreaseAmount) const
{
	// Capped before the cast, as a count above INT32_MAX would turn negative and read as no
	// grease.
	GreaseAmount = int32(std::min<uint32>(GetRunState().WagonGreaseDays, INT32_MAX));
	return GreaseAmount > 0;
}

TArray<EWagonDamageType> FWGGameModeCore::GetWagonDamage(int32& Limit) const
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	// While a wagon is picked out in the shop, the answer describes that wagon's starting state
	// and limit rather than the wagon of the run.
	if (Simulation->GetCurrentState() == EGameState::Shop && Run.ShopWagon != uint32(Db.GlobalNulls.Wagon))
	{
		const WagonsRow* Chosen = FindRow(Db.Wagons, Run.ShopWagon);
		Limit = Chosen ? Chosen->SlotDamageLimit : 0;
		return GetWagonStartDamage(FWagon_ID(int32(Run.ShopWagon)));
	}
	const WagonsRow* Wagon = FindRow(Db.Wagons, Run.Wagon);
	Limit = Wagon ? Wagon->SlotDamageLimit : 0;
	return DamageGrid(Wagon, &Run.WagonDamage);
}

TArray<EWagonDamageType> FWGGameModeCore::GetWagonStartDamage(FWagon_ID WagonID) const
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	// The null wagon stands for the run's own wagon, and the result is then its current damage,
	// not its starting damage.
	if (WagonID.GetIndex() == Db.GlobalNulls.Wagon)
	{
		return DamageGrid(FindRow(Db.Wagons, Run.Wagon), &Run.WagonDamage);
	}
	const WagonsRow* Wagon = WagonID.GetIndex() >= 0 ? FindRow(Db.Wagons, uint32(WagonID.GetIndex())) : nullptr;
	TArray<EWagonDamageType> Grid = DamageGrid(Wagon, nullptr);
	if (Wagon == nullptr)
	{
		return Grid;
	}
	for (const auto& Cell : Db.WagonGrids)
	{
		// Skips cells that lie outside this wagon, which also keeps the index below within Grid.
		if (Cell.X < 0 || Cell.X >= Wagon->Width || Cell.Y < 0 || Cell.Y >= Wagon->Height)
		{
			continue;
		}
		// Cells are stored row by row: in a wagon 4 wide, cell (1, 2) is entry 1 + 4 * 2, which is
		// 9.
		EWagonDamageType& Slot = Grid[size_t(Cell.X) + size_t(Wagon->Width) * size_t(Cell.Y)];
		// A wagon refers to its disabled, weakened and exposed cells by grid name. If two of these
		// names are the same, the earlier test wins; if several grids mark one cell, the last
		// table row wins.
		if (Cell.Name == Wagon->DisabledSlots)
		{
			Slot = EWagonDamageType::Disabled;
		}
		else if (Cell.Name == Wagon->WeakenedSlots)
		{
			Slot = EWagonDamageType::Weakened;
		}
		else if (Cell.Name == Wagon->ExposedSlots)
		{
			Slot = EWagonDamageType::Exposed;
		}
	}
	return Grid;
}

void FWGGameModeCore::GetWagonDamagePercent(int32& WeakenedPercent, int32& ExposedPercent) const
{
	WeakenedPercent = 0;
	ExposedPercent = 0;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	// The same shop condition as in GetWagonDamage; both percentages stay 0 for a wagon that is
	// merely being looked at.
	if (Simulation->GetCurrentState() == EGameState::Shop && Run.ShopWagon != uint32(Db.GlobalNulls.Wagon))
	{
		return;
	}
	const WagonsRow* Wagon = FindRow(Db.Wagons, Run.Wagon);
	const uint32 Limit = Wagon ? uint32(Wagon->SlotDamageLimit) : 0;
	// Covers an unknown wagon as well as a limit of 0, and keeps the divisions below from dividing
	// by zero.
	if (Limit == 0)
	{
		return;
	}
	const auto Count = [&Run](EWagonDamageType Type) {
		return uint32(std::count(Run.WagonDamage.begin(), Run.WagonDamage.end(), uint32(Type)));
	};
	// The share is of the wagon's damage limit, not of its number of cells, and is cut to a whole
	// number: 1 weakened slot with a limit of 8 gives 12.
	WeakenedPercent = int32(Count(EWagonDamageType::Weakened) * 100u / Limit);
	ExposedPercent = int32(Count(EWagonDamageType::Exposed) * 100u / Limit);
}

// Inventory.

TArray<FInventoryItem> FWGGameModeCore::GetInventoryItems() const
{
	TArray<FInventoryItem> Items;
	// Every entry is copied in order, so a position in the result is also the inventory index that
	// DoesInventoryFit and UseItem take.
	for (const FInventoryEntry& Entry : GetRunState().Inventory)
	{
		Items.push_back({FItem_ID(int32(Entry.Item)), FIntPoint(Entry.X, Entry.Y), EInvRotation(uint8(Entry.Rotation)),
		                 Entry.Count});
	}
	return Items;
}

int32 FWGGameModeCore::GetInventoryItemCount(FItem_ID Item) const
{
	// A negative ID counts as none, before the cast could turn it into some large item number.
	return Item.GetIndex() < 0 ? 0 : CountInventoryItem(GetRunState().Inventory, uint32(Item.GetIndex()));
}

int32 FWGGameModeCore::GetInventoryTypeCount(EItemTypes Type) const
{
	return CountInventoryItemsOfType(GetGameDB(), GetRunState(), uint32(Type));
}

bool FWGGameModeCore::GetHasInventoryUnplaced() const
{
	return GetRunState().HasUnplacedItems();
}

bool FWGGameModeCore::DoesInventoryFit(int32 InventoryIndex, FIntPoint Position, EInvRotation Rotation)
{
	const std::vector<FInventoryEntry>& Inventory = GetRunState().Inventory;
	if (InventoryIndex < 0 || size_t(InventoryIndex) >= Inventory.size())
	{
		return false;
	}
	const ItemsRow* Item = FindRow(GetGameDB().Items, Inventory[size_t(InventoryIndex)].Item);
	// The shape comes from the stack's item row, so a stack of an unknown item does not fit
	// anywhere.
	return Item && Simulation->DoesItemFit(Position.X, Position.Y, uint32(Rotation), uint32(Item->Shape),
	                                       InventoryIndex, -1);
}

int32 FWGGameModeCore::FindGridInventoryItem(FIntPoint Position) const
{
	const GameDB& Db = GetGameDB();
	const std::vector<FInventoryEntry>& Inventory = GetRunState().Inventory;
	for (size_t Entry = 0; Entry < Inventory.size(); ++Entry)
	{
		const FInventoryEntry& Stack = Inventory[Entry];
		// Subtracted in 64 bits so that extreme positions cannot overflow; the range test below
		// then makes the narrowing to int32 lossless.
		const int64 Dx = int64(Position.X) - Stack.X;
		const int64 Dy = int64(Position.Y) - Stack.Y;
		const ItemsRow* Item = FindRow(Db.Items, Stack.Item);
		const ItemShapesRow* Shape = Item ? FindRow(Db.ItemShapes, uint32(Item->Shape)) : nullptr;
		// A negative offset means the point lies left of or above the stack's corner, where
		// ShapeCellAt must not be asked.
		if (Dx < 0 || Dy < 0 || Dx > INT32_MAX || Dy > INT32_MAX || Shape == nullptr)
		{
			continue;
		}
		// Testing the rotated shape and not just its bounding box lets a point in a gap of one
		// stack find another stack lying there.
		if (ShapeCellAt(Shape->Shape, int32(Dx), int32(Dy), Stack.Rotation))
		{
			return int32(Entry);
		}
	}
	return -1;
}

TArray<bool> FWGGameModeCore::GetInventoryFillGrid()
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	// The grid is rebuilt in a member that is reused between calls, which is why this query is not
	// const.
	BuildWagonGrid(Db, Run, ScratchGrid);
	for (const FInventoryEntry& Entry : Run.Inventory)
	{
		const ItemsRow* Item = FindRow(Db.Items, Entry.Item);
		const ItemShapesRow* Shape = Item ? FindRow(Db.ItemShapes, uint32(Item->Shape)) : nullptr;
		// Stacks with a negative coordinate are not placed in the wagon and so fill no cell.
		if (Entry.X >= 0 && Entry.Y >= 0 && Shape != nullptr)
		{
			PlaceShapeInGrid(Entry.X, Entry.Y, Entry.Rotation, Shape->Shape, ScratchGrid);
		}
	}
	TArray<bool> Cells(size_t(ScratchGrid.Width) * ScratchGrid.Height, false);
	for (int32 Y = 0; Y < ScratchGrid.Height; ++Y)
	{
		for (int32 X = 0; X < ScratchGrid.Width; ++X)
		{
			// Flattened row by row, in the same cell order as the damage grids.
			Cells[size_t(Y) * ScratchGrid.Width + size_t(X)] = ScratchGrid.IsSet(X, Y);
		}
	}
	return Cells;
}

void FWGGameModeCore::DroppedInventoryTypeHitGround(FItem_ID DroppedType)
{
	const FSimRunState& Run = GetRunState();
	const WagonsRow* Wagon = FindRow(GetGameDB().Wagons, Run.Wagon);
	const int32 Width = Wagon ? Wagon->Width : 0;
	const int32 Height = Wagon ? Wagon->Height : 0;
	for (size_t Entry = 0; Entry < Run.Inventory.size(); ++Entry)
	{
		const FInventoryEntry& Stack = Run.Inventory[Entry];
		// Looks for a stack lying in the block just left of and above the wagon: for a wagon 4
		// wide, X runs from -4 to -1. Without a wagon both sizes are 0 and no position qualifies.
		if (int64(Stack.Item) == int64(DroppedType.GetIndex()) && -Width <= Stack.X && Stack.X <= -1 &&
		    -Height <= Stack.Y && Stack.Y <= -1)
		{
			// One stack per call: the first match is handed on and the search ends.
			DroppedInventoryHitGround(int32(Entry));
			return;
		}
	}
}

// Location NPCs, options and routes.

namespace
{
	// The two event requests an NPC can raise. They are built together so that availability and
	// importance are asked with identical records.
	struct FLocationNPCRecords
	{
		FPendingEvent Talk;
		FPendingEvent Services;
	};

	FLocationNPCRecords RecordsOf(const LocationNPCsRow& Row, uint32 Index)
	{
		// Both records use the talk trigger and name the NPC by its row; they differ in the event
		// alone.
		return {{uint32(Row.TalkEvent), TriggerTalk, 0, SourceLocationNPC, Index, 0},
		        {uint32(Row.ServicesEvent), TriggerTalk, 0, SourceLocationNPC, Index, 0}};
	}

	bool PresentAt(const LocationNPCsRow& Row, uint32 Location, int32 Year)
	{
		return uint32(Row.Location) == Location && InYears(Row.StartYear, Row.EndYear, Year);
	}

	/** The Quests row of an event's script; the null quest when the event is not loaded. */
	uint32 QuestOfEvent(const FSimulation& Sim, const GameDB& Db, uint32 EventId)
	{
		// The simulation must already have its event database here, as the pointer is used without
		// a test.
		const FEventDatabase& Events = *Sim.GetEventDatabase();
		const uint64 Index = Events.FindEventIndex(EventId);
		return Index == FEventDatabase::NoEvent ? uint32(Db.GlobalNulls.Quest) : Events.Events[Index].Quest;
	}

	ETalkEventType ImportanceOfQuest(const GameDB& Db, uint32 Quest)
	{
		const QuestsRow* Row = FindRow(Db.Quests, Quest);
		// A quest not flagged for display, the null quest and an unknown row all count as
		// Standard.
		return Row && Row->DisplayAsQuest ? ETalkEventType::Quest : ETalkEventType::Standard;
	}
}

FLocationVisual FWGGameModeCore::GetLocationVisuals(FLocation_ID Location) const
{
	const GameDB& Db = GetGameDB();
	// The visuals depend on the year of the run as well as on the location, so the same place can
	// look different later on.
	const uint32 Row = FindLocationVisualsRow(Db, uint32(Location.GetIndex()), int32(GetRunState().DateTime.Year));
	const LocationVisualsRow* Visual = FindRow(Db.LocationVisuals, Row);
	return Visual ? FLocationVisual(*Visual) : FLocationVisual();
}

TArray<FLocationNPC_ID> FWGGameModeCore::GetLocationNPCs(FLocation_ID Location) const
{
	TArray<FLocationNPC_ID> NPCs;
	const GameDB& Db = GetGameDB();
	const int32 Year = int32(GetRunState().DateTime.Year);
	for (uint32 Row = 0; Row < Db.LocationNPCs.size(); ++Row)
	{
		const LocationNPCsRow& NPC = Db.LocationNPCs[Row];
		if (!PresentAt(NPC, uint32(Location.GetIndex()), Year))
		{
			continue;
		}
		const FLocationNPCRecords Records = RecordsOf(NPC, Row);
		// A primary NPC is listed even with nothing to offer; the others need at least one
		// available event.
		if (NPC.IsPrimaryNPC || Simulation->IsEventAvailable(Records.Talk) ||
		    Simulation->IsEventAvailable(Records.Services))
		{
			NPCs.push_back(FLocationNPC_ID(int32(Row)));
		}
	}
	return NPCs;
}

TArray<FLocationNPC_ID> FWGGameModeCore::GetLocationTalkNPCs() const
{
	TArray<FLocationNPC_ID> NPCs;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	for (uint32 Row = 0; Row < Db.LocationNPCs.size(); ++Row)
	{
		const LocationNPCsRow& NPC = Db.LocationNPCs[Row];
		const FLocationNPCRecords Records = RecordsOf(NPC, Row);
		if (!PresentAt(NPC, Run.Location, int32(Run.DateTime.Year)) || !Simulation->IsEventAvailable(Records.Talk))
		{
			continue;
		}
		// Quest givers and important talks lead the list, the latest row first.
		const bool bProminent = QuestOfEvent(*Simulation, Db, uint32(NPC.TalkEvent)) != uint32(Db.GlobalNulls.Quest) ||
		                        Simulation->IsEventImportant(Records.Talk);
		if (bProminent)
		{
			// Inserting at the front reverses the prominent ones: with rows 1 and 4 prominent and
			// row 2 ordinary, the list becomes 4, 1, 2.
			NPCs.insert(NPCs.begin(), FLocationNPC_ID(int32(Row)));
		}
		else
		{
			NPCs.push_back(FLocationNPC_ID(int32(Row)));
		}
	}
	return NPCs;
}

TArray<FLocationNPC_ID> FWGGameModeCore::GetLocationServicesNPCs() const
{
	TArray<FLocationNPC_ID> NPCs;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	for (uint32 Row = 0; Row < Db.LocationNPCs.size(); ++Row)
	{
		const LocationNPCsRow& NPC = Db.LocationNPCs[Row];
		// Location and year are tested first, so the simulation is asked only about NPCs who are
		// present.
		if (PresentAt(NPC, Run.Location, int32(Run.DateTime.Year)) &&
		    Simulation->IsEventAvailable(RecordsOf(NPC, Row).Services))
		{
			NPCs.push_back(FLocationNPC_ID(int32(Row)));
		}
	}
	return NPCs;
}

bool FWGGameModeCore::IsLocationTalkNPCImportant(FLocationNPC_ID NPC, ETalkEventType& ImportanceType) const
{
	const GameDB& Db = GetGameDB();
	const LocationNPCsRow* Row = NPC.GetIndex() >= 0 ? FindRow(Db.LocationNPCs, uint32(NPC.GetIndex())) : nullptr;
	if (Row == nullptr)
	{
		// The output is set on this path too, so the caller does not read a stale type.
		ImportanceType = ETalkEventType::Standard;
		return false;
	}
	// The type and the return value are independent: the type comes from the event's quest, the
	// return value from the simulation, so a Quest type can come with false.
	ImportanceType = ImportanceOfQuest(Db, QuestOfEvent(*Simulation, Db, uint32(Row->TalkEvent)));
	return Simulation->IsEventImportant(RecordsOf(*Row, uint32(NPC.GetIndex())).Talk);
}

bool FWGGameModeCore::IsLocationServiceNPCImportant(FLocationNPC_ID NPC, ETalkEventType& ImportanceType) const
{
	const GameDB& Db = GetGameDB();
	const LocationNPCsRow* Row = NPC.GetIndex() >= 0 ? FindRow(Db.LocationNPCs, uint32(NPC.GetIndex())) : nullptr;
	if (Row == nullptr)
	{
		ImportanceType = ETalkEventType::Standard;
		return false;
	}
	// Same as for talks, but judged by the quest behind the services event.
	ImportanceType = ImportanceOfQuest(Db, QuestOfEvent(*Simulation, Db, uint32(Row->ServicesEvent)));
	return Simulation->IsEventImportant(RecordsOf(*Row, uint32(NPC.GetIndex())).Services);
}

FLocationOptions FWGGameModeCore::GetLocationOptions() const
{
	FLocationOptions Options;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	const int32 Year = int32(Run.DateTime.Year);
	// The flags gather over all NPCs present: one who qualifies is enough to turn an option on,
	// and none turns it off again.
	for (uint32 Row = 0; Row < Db.LocationNPCs.size(); ++Row)
	{
		const LocationNPCsRow& NPC = Db.LocationNPCs[Row];
		if (!PresentAt(NPC, Run.Location, Year))
		{
			continue;
		}
		const FLocationNPCRecords Records = RecordsOf(NPC, Row);
		if (Simulation->IsEventAvailable(Records.Talk))
		{
			Options.bHasTalk = true;
			if (Simulation->IsEventImportant(Records.Talk))
			{
				Options.bHasTalkBreadcrumb = true;
				// Looked up only while the type is still Standard, so a Quest found on one NPC is
				// not lowered by a later one.
				if (Options.TalkEventBreadcrumbType == ETalkEventType::Standard)
				{
					Options.TalkEventBreadcrumbType =
					    ImportanceOfQuest(Db, QuestOfEvent(*Simulation, Db, uint32(NPC.TalkEvent)));
				}
			}
		}
		if (Simulation->IsEventAvailable(Records.Services))
		{
			Options.bHasServices = true;
			if (Simulation->IsEventImportant(Records.Services))
			{
				Options.bHasServicesBreadcrumb = true;
				const LocationServicesRow* Service = FindRow(Db.LocationServices, uint32(NPC.ServicesType));
				const ETalkEventType Breadcrumb = Service ? ETalkEventType(uint8(Service->Breadcrumb))
				                                          : ETalkEventType::Standard;
				// The highest enum value among the important services wins, so the order of
				// ETalkEventType's values acts as a ranking here. Unlike for talks, the type comes
				// from the service row rather than from a quest.
				Options.ServicesBreadcrumb = std::max(Options.ServicesBreadcrumb, Breadcrumb);
			}
		}
	}
	const LocationsRow* Location = FindRow(Db.Locations, Run.Location);
	if (Location != nullptr)
	{
		// Trade belongs to the location itself, so its request names no source.
		Options.bHasTrade =
		    Simulation->IsEventAvailable({uint32(Location->TradeEvent), TriggerTrade, 0, 0, 0, 0});
		const ScenariosRow* Scenario = FindRow(Db.Scenarios, Run.Scenario);
		const ShopsRow* Shop = FindRow(Db.Shops, uint32(Location->Shop));
		// At the scenario's start location, a starting inventory shop opens the shop whatever the
		// year; elsewhere the location's own shop must exist and be open in that year.
		if (Scenario && uint32(Scenario->StartLocation) == Run.Location && Scenario->SelectInventory != Db.GlobalNulls.Shop)
		{
			Options.bHasShop = true;
		}
		else
		{
			Options.bHasShop = Shop && InYears(Shop->StartYear, Shop->EndYear, Year);
		}
	}
	FPendingEvent Rest;
	// Only the yes or no is wanted; the event record filled in here is dropped.
	Options.bHasRest = Simulation->GetLocationServiceEvent(Run.Location, RestService, Rest);
	return Options;
}

FRouteInfo FWGGameModeCore::MakeRouteInfo(FRoute_ID Route) const
{
	FRouteInfo Info;
	Info.RouteID = Route;
	const FSimRunState& Run = GetRunState();
	const auto Challenges = Run.RouteChallenges.find(uint32(Route.GetIndex()));
	// A route without rolled challenges, or a negative ID, still returns its ID, with an empty
	// challenge list.
	if (Route.GetIndex() < 0 || Challenges == Run.RouteChallenges.end())
	{
		return Info;
	}
	const auto Texts = RouteChallengeTexts.find(uint32(Route.GetIndex()));
	const uint32 ChallengeRows = uint32(GetGameDB().RouteChallenges.size());
	for (const FRouteChallengeState& Challenge : Challenges->second)
	{
		FRouteChallengeInfo Entry;
		Entry.ChallengeUniqueID = int32(uint32(Route.GetIndex()) + Challenge.ChallengeID * ChallengeRows);
		Entry.ChallengeID = FRouteChallenge_ID(int32(Challenge.ChallengeID));
		// The placeholder stays only if neither the route nor the challenge has a text prepared in
		// RouteChallengeTexts.
		Entry.Description = FText::FromString("<Error - no description>");
		if (Texts != RouteChallengeTexts.end())
		{
			if (const auto Text = Texts->second.find(Challenge.ChallengeID); Text != Texts->second.end())
			{
				Entry.Description = Text->second;
			}
		}
		// A status above Failed is outside the enum's known range and is shown as in progress.
		Entry.State = Challenge.Status <= uint32(ERouteChallengeState::Failed) ? ERouteChallengeState(Challenge.Status)
		                                                                      : ERouteChallengeState::InProgress;
		Entry.RewardCount = Challenge.RewardCount;
		Entry.RewardItem = FItem_ID(int32(Challenge.RewardItem));
		Info.Challenges.push_back(Entry);
	}
	return Info;
}

TArray<FRouteInfo> FWGGameModeCore::GetRouteOptionInfos() const
{
	TArray<FRouteInfo> Infos;
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	for (size_t Route = 0; Route < Db.Routes.size(); ++Route)
	{
		const RoutesRow& Row = Db.Routes[Route];
		// Offers the routes that leave from the current location and are open in the current year;
		// the infos keep the order of the table.
		if (uint32(Row.Start) == Run.Location && InYears(Row.StartYear, Row.EndYear, int32(Run.DateTime.Year)))
		{
			Infos.push_back(MakeRouteInfo(FRoute_ID(int32(Route))));
		}
	}
	return Infos;
}

FRouteInfo FWGGameModeCore::GetRouteInfo() const
{
	return MakeRouteInfo(GetRoute());
}

FWaypointMapData FWGGameModeCore::GetWaypointMap() const
{
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	const FWaypointData& Data = Run.WaypointData;
	FWaypointMapData Map;
	Map.Map = FWaypointMap_ID(int32(Data.Map));
	// A node past the end of the list counts as not visited, so the calls below need no bounds
	// check of their own.
	const auto Visited = [&Data](uint32 Node) { return Node < Data.Visited.size() && Data.Visited[Node]; };
	for (uint32 Node = 0; Node < Data.Nodes.size(); ++Node)
	{
		// Nodes the party has not reached are left off the map entirely, as are nodes the Reached
		// list does not cover.
		if (Node >= Data.Reached.size() || !Data.Reached[Node])
		{
			continue;
		}
		// Node is the place on the map, while the value stored there is the waypoint that this run
		// put in it.
		const uint32 Waypoint = Data.Nodes[Node];
		const WaypointsRow* Row = FindRow(Db.Waypoints, Waypoint);
		Map.Nodes.push_back({FWaypointNode_ID(Node < Db.WaypointNodes.size() ? int32(Node) : 0),
		                     FWaypoint_ID(int32(Waypoint)), Visited(Node),
		                     (Row && Row->AlwaysDiscovered) || Run.DiscoveredWaypoints.contains(Waypoint)});
	}
	const WaypointConnectionsRow* Current = FindRow(Db.WaypointConnections, Data.Connection);
	// Without a valid current connection the map to draw is not known, so the result has nodes but
	// no connections.
	if (Current == nullptr)
	{
		return Map;
	}
	for (uint32 Connection = 0; Connection < Db.WaypointConnections.size(); ++Connection)
	{
		const WaypointConnectionsRow& Row = Db.WaypointConnections[Connection];
		if (Row.Map != Current->Map)
		{
			continue;
		}
		// The start node counts as passed without an entry in Visited; otherwise the first
		// connection would stay at 0 after being travelled.
		const bool bStartDone = Row.Start == Db.Globals.WaypointNodeStart || Visited(uint32(Row.Start));
		// Connections other than the current one are either fully travelled or not at all,
		// depending on both of their ends.
		float Progress = Visited(uint32(Row.End)) && bStartDone ? 1.0f : 0.0f;
		if (Connection == Data.Connection)
		{
			// A segment of no length has nothing travelled on it yet.
			const float Length = Data.SegmentEnd - Data.SegmentStart;
			// For a segment from 40 to 60, a route progress of 45 gives 5 / 20, which is 0.25.
			// This replaces the value worked out from the visited ends.
			Progress = Length != 0.0f ? (Run.RouteProgress - Data.SegmentStart) / Length : 0.0f;
			// Keeps not-a-number and infinity out of the map data.
			if (!std::isfinite(Progress))
			{
				Progress = 0.0f;
			}
			// This is the position within Map.Connections, not the table row, and it is right only
			// because it is taken just before the entry is appended.
			Map.CurrentConnection = int32(Map.Connections.size());
		}
		Map.Connections.push_back({FWaypointConnection_ID(int32(Connection)), Progress});
	}
	return Map;
}
