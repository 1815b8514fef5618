// The generic command handler and the debug commands: one rule per type, dispatched through the tables that
// SimCommandTypes.inc and SimDebugCommandTypes.inc give. A flow state gets the first look at a command
// (FSimulation::ExecuteCommand); what it declines comes here.

#include "Simulation/SimCommandTypes.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLookups.h"
#include "SimRows.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimGravestones.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace
{
	// WagonDamage stores plain words, so the enum values are cast once here and compared directly
	// in the rules below.
	constexpr uint32 NoDamage = uint32(EWagonDamageType::None);
	constexpr uint32 Weakened = uint32(EWagonDamageType::Weakened);
	constexpr uint32 Exposed = uint32(EWagonDamageType::Exposed);
	constexpr uint32 Disabled = uint32(EWagonDamageType::Disabled);
	// Marks a request whose Source is a bit mask of party slots, as UseItem fills it for a
	// targeted item.
	constexpr uint32 SourceTargetMask = 1;

	// Tests the low byte alone and ignores the upper bits: 0x101 gives true, 0x100 gives false.
	bool IsByte(uint32 Word) { return (Word & 0xFF) != 0; }

	// A pace without a row or a name counts as not named, so SetPace refuses it while the modifier
	// is active. The null test precedes the search, so no parameter is compared with a null name.
	bool ModifierNamesPace(const FActiveContractModifier& Modifier, const GameDB& Db, uint32 Pace)
	{
		const PacesRow* Row = FindRow(Db.Paces, Pace);
		const char* Name = Row != nullptr ? EPaceTypesToString(Row->Name) : nullptr;
		return Name != nullptr &&
		       std::find(Modifier.StringParams.begin(), Modifier.StringParams.end(), Name) != Modifier.StringParams.end();
	}
}

/** The rules of the command tables; a friend of FSimulation, which calls Generic and Debug. */
struct FSimCommandRules
{
	using FRule = bool (*)(FSimulation&, const FSimCommand&);
	using FDebugRule = bool (*)(FSimulation&, const FSimDebugCommand&);

	static bool Generic(FSimulation& Sim, const FSimCommand& Command);
	static bool Debug(FSimulation& Sim, const FSimDebugCommand& Command);

	static FSimRunState& Run(FSimulation& Sim) { return Sim.RunState; }
	static const GameDB& Db(FSimulation& Sim) { return *Sim.Db; }
	// Gives null for an index outside the party, which the trait setters below treat as nothing to
	// change. The pointer goes stale if Characters reallocates.
	static FPartyMember* Member(FSimulation& Sim, uint32 Index)
	{
		return Index < Sim.RunState.Characters.size() ? &Sim.RunState.Characters[Index] : nullptr;
	}
	/** Party slot A when it is one, else the first member that qualifies; -1 when none does. */
	template <typename FTest>
	static int32 PickMember(FSimulation& Sim, uint32 A, FTest Qualifies)
	{
		const std::vector<FPartyMember>& Party = Sim.RunState.Characters;
		if (A < Party.size())
		{
			// Qualifies is not asked about a valid slot: in a party of four, A = 2 is taken
			// whatever that member's state, while A = 7 starts the search.
			return int32(A);
		}
		const auto Found = std::find_if(Party.begin(), Party.end(), Qualifies);
		return Found == Party.end() ? -1 : int32(Found - Party.begin());
	}
	static bool IsLivingPresent(const FPartyMember& M) { return M.IsActive(); }
	/**
	 * Takes one unit of entry Index, removing an emptied entry (event 13 outside Init, Shop and Complete). The
	 * priority food keeps pointing at its entry after either use: a repair item's removal shifts the entries too.
	 */
	static void ConsumeOne(FSimulation& Sim, uint32 Index)
	{
		// The caller must have checked that Index is in range and that Count is above 0. A count
		// of 3 becomes 2; a count of 1 erases the entry, after which indices and references into
		// Inventory no longer hold.
		FSimRunState& State = Sim.RunState;
		if (State.Inventory[Index].Count > 1)
		{
			--State.Inventory[Index].Count;
			return;
		}
		EraseInventoryEntry(State, int32(Index));
		Sim.NoteUnpackedInventoryChanged();
	}
	// Only the Event state restricts items. Both use rules ask this before they change anything.
	static bool EventForbidsItem(FSimulation& Sim, uint32 Item)
	{
		return Sim.GetCurrentState() == EGameState::Event && !Sim.CanUseItemsInEvent(Item);
	}

	// Has the signature of the other rules, so a table row can name it for a type that this
	// handler leaves unhandled.
	static bool Declined(FSimulation&, const FSimCommand&) { return false; }

	static bool SetPace(FSimulation& Sim, const FSimCommand& Command)
	{
		const FActiveContractModifier* Allowed =
		    Run(Sim).ContractConfig.FindModifier(uint32(EContractModifierType::AllowedPaceTypes));
		// The modifier is an allow list: without it every pace passes, with it the pace must be
		// among the text parameters. The choice goes to NextPace, and the command counts as
		// answered even when the pace is refused.
		if (Allowed == nullptr || ModifierNamesPace(*Allowed, Db(Sim), Command.A))
		{
			Run(Sim).NextPace = Command.A;
		}
		return true;
	}

	static bool SetRations(FSimulation& Sim, const FSimCommand& Command)
	{
		const RationsRow* Row = FindRow(Db(Sim).Rations, Command.A);
		const char* Name = Row != nullptr ? ERationTypesToString(Row->Name) : nullptr;
		// Works the other way round from SetPace: this modifier is a deny list, so a ration is
		// refused only when its name appears there. A refused ration keeps the old one and still
		// answers true.
		if (Name == nullptr ||
		    !Run(Sim).ContractConfig.HasModifierWithText(uint32(EContractModifierType::DisableRationType), Name))
		{
			Run(Sim).Ration = Command.A;
		}
		return true;
	}

	static bool MoveInventoryItem(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		if (Command.A >= State.Inventory.size())
		{
			return false;
		}
		const bool bWasPlaced = State.Inventory[Command.A].IsPlaced();
		// The contract modifier pins only items already in the grid. Unplaced items can still be
		// packed, and the shop lifts the restriction altogether.
		if (bWasPlaced && Sim.GetCurrentState() != EGameState::Shop &&
		    State.ContractConfig.HasModifier(uint32(EContractModifierType::NoInventoryRearrange)))
		{
			return false;
		}
		const int32 X = int32(Command.B), Y = int32(Command.C);
		// Any negative coordinate means taking the item out of the grid. This comes before the
		// item lookup and the fit test because neither is needed for it.
		if (X < 0 || Y < 0)
		{
			FInventoryEntry& Entry = State.Inventory[Command.A];
			// The marker is far outside the grid on purpose: DroppedInventoryHitGround would
			// decode -999 as cell 998, which its bounds test refuses for any wagon of ordinary
			// size.
			Entry.X = Entry.Y = -999;
			Entry.Rotation = 0;
			if (bWasPlaced)
			{
				Sim.NoteUnpackedInventoryChanged();
			}
			return true;
		}
		const ItemsRow* Item = FindRow(Db(Sim).Items, State.Inventory[Command.A].Item);
		// The fit is settled before anything is written, so a refused move leaves the entry where
		// it was.
		if (Item == nullptr || !Sim.DoesItemFit(X, Y, Command.D, uint32(Item->Shape), int32(Command.A), -1))
		{
			return false;
		}
		FInventoryEntry& Entry = State.Inventory[Command.A];
		const int32 StackCount = std::max(Item->StackCount, 1); // a stack size below 1 counts as 1
		if (!bWasPlaced && Entry.Count > StackCount)
		{
			// One full stack goes into the grid; the rest stays unpacked.
			Entry.Count -= StackCount;
			// With a stack size of 20 and 50 unpacked, the old entry keeps 30 and a new one of 20
			// lands at X, Y. The push may reallocate the vector, so Entry must not be used after
			// it.
			State.Inventory.push_back({Entry.Item, StackCount, X, Y, Command.D});
			return true;
		}
		Entry.X = X;
		Entry.Y = Y;
		Entry.Rotation = Command.D;
		if (!bWasPlaced)
		{
			Sim.NoteUnpackedInventoryChanged();
		}
		return true;
	}

	static bool StackInventoryItem(FSimulation& Sim, const FSimCommand& Command)
	{
		std::vector<FInventoryEntry>& Inventory = Run(Sim).Inventory;
		// Equal indices must be refused: the merge below would add the entry to itself and then
		// erase it, losing the items.
		if (Command.A >= Inventory.size() || Command.B >= Inventory.size() || Command.A == Command.B)
		{
			return false;
		}
		FInventoryEntry& Source = Inventory[Command.A];
		FInventoryEntry& Destination = Inventory[Command.B];
		const ItemsRow* Item = FindRow(Db(Sim).Items, Source.Item);
		// A full destination is refused here, so Space below is at least 1.
		if (Item == nullptr || Source.Item != Destination.Item || Destination.Count >= Item->StackCount)
		{
			return false;
		}
		const int32 Space = Item->StackCount - Destination.Count;
		if (Source.Count > Space)
		{
			// With a stack size of 20, 15 in the destination and 12 in the source, Space is 5: the
			// destination fills to 20 and the source keeps 7.
			Destination.Count = Item->StackCount;
			Source.Count -= Space;
			return true;
		}
		Destination.Count += Source.Count;
		// The erase comes last because it shifts the entries and invalidates both Source and
		// Destination.
		EraseInventoryEntry(Run(Sim), int32(Command.A));
		Sim.NoteUnpackedInventoryChanged();
		return true;
	}

	static bool UseItem(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		const GameDB& Data = Db(Sim);
		uint32 UseRow = 0;
		// The index test must stay first, since the other two conditions read the entry.
		// FindItemUsesRowIndex fills UseRow, which is meaningful only when it succeeds.
		if (Command.A >= State.Inventory.size() || State.Inventory[Command.A].Count <= 0 ||
		    !FindItemUsesRowIndex(Data, State.Inventory[Command.A].Item, UseRow))
		{
			return false;
		}
		// Copied by value because ConsumeOne may erase the entry, while the item id is still
		// needed for the inventory update.
		const uint32 Item = State.Inventory[Command.A].Item;
		const ItemUsesRow& Use = Data.ItemUses[UseRow];
		FPendingEvent Request{uint32(Use.Event), uint32(EEventTriggerType::Item), 0, 0, 0, 0};
		if (Use.IsTargeted)
		{
			// The second bound protects the shift below: moving a 32-bit one by 32 or more places
			// is undefined. Slot 2 becomes the mask 4.
			if (Command.B >= State.Characters.size() || Command.B >= 32)
			{
				return false;
			}
			Request.SourceKind = SourceTargetMask;
			Request.Source = 1u << Command.B;
		}
		// Every refusal is decided before anything is posted or counted: a refused use leaves no trace.
		if (EventForbidsItem(Sim, Item) || !Sim.IsEventAvailable(Request))
		{
			return false;
		}
		// Two particular use rows also trigger trait handling. Their events are posted before the
		// item is consumed and before the item's own event runs.
		if (Use.IsTargeted && UseRow == Sim.GetTraitItemUses()[0])
		{
			++State.Characters[Command.B].ClothesChangedCounter;
			Sim.PostEvent(FSimEvent(ESimEventType::ApplyTraitsAfterClothesChanged).SetU32(0, Command.B));
		}
		else if (Use.IsTargeted && UseRow == Sim.GetTraitItemUses()[1])
		{
			Sim.PostEvent(FSimEvent(ESimEventType::ApplyTraitsAfterHerbalUse).SetU32(0, Command.B));
		}
		ConsumeOne(Sim, Command.A);
		Sim.PostInventoryUpdate(Item, -1);
		// The answer is that of the nested event; by then the item has already been consumed.
		return Sim.RunNestedEvent(Request);
	}

	static bool UseWagonRepairItem(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		const GameDB& Data = Db(Sim);
		uint32 UseRow = 0;
		if (Command.A >= State.Inventory.size() || State.Inventory[Command.A].Count <= 0 ||
		    !FindItemUsesRowIndex(Data, State.Inventory[Command.A].Item, UseRow) || !Data.ItemUses[UseRow].IsWagonRepair)
		{
			return false;
		}
		const uint32 Item = State.Inventory[Command.A].Item;
		// The order matters: RepairWagonCell changes the wagon when it succeeds, so the event
		// restriction has to be tested first. A failed repair costs no item and earns no
		// achievement progress.
		if (EventForbidsItem(Sim, Item) || !RepairWagonCell(Sim, Command.B, Command.C, Item))
		{
			return false;
		}
		Sim.AddAchievementProgress(uint32(Data.GlobalAchievements.WagonRepair), 1);
		ConsumeOne(Sim, Command.A);
		Sim.PostInventoryUpdate(Item, -1);
		return true;
	}

	/** Repairs one damaged cell with Item: a weakened cell mended with the toolbox is left exposed. */
	static bool RepairWagonCell(FSimulation& Sim, uint32 X, uint32 Y, uint32 Item)
	{
		FSimRunState& State = Run(Sim);
		const WagonsRow* Wagon = FindRow(Db(Sim).Wagons, State.Wagon);
		// Width and height are proved positive before the casts; a negative size cast to unsigned
		// would otherwise pass as a huge bound.
		if (Wagon == nullptr || Wagon->Width <= 0 || Wagon->Height <= 0 || X >= uint32(Wagon->Width) ||
		    Y >= uint32(Wagon->Height))
		{
			return false;
		}
		// Cells are stored row by row: in a wagon 6 wide, X = 2 and Y = 1 give cell 8. The product
		// is 64-bit, so it cannot wrap before it is compared with the size of the damage list.
		const uint64 Cell = uint64(Y) * uint64(Wagon->Width) + X;
		if (Cell >= State.WagonDamage.size() || State.WagonDamage[Cell] == NoDamage ||
		    State.WagonDamage[Cell] == Disabled)
		{
			return false;
		}
		const uint32 Type = State.WagonDamage[Cell];
		// Counted before the cell changes, so the count includes this cell and is at least 1. With
		// three cells of this type the event carries 3 as the old count and 2 as the new one.
		const int32 Count = int32(std::count(State.WagonDamage.begin(), State.WagonDamage.end(), Type));
		Sim.PostEvent(FSimEvent(ESimEventType::WagonDamageChanged)
		                  .SetU32(0, Type)
		                  .SetI32(1, Count)
		                  .SetI32(2, Count - 1)
		                  .SetU32(3, 1));
		// Only the toolbox on a weakened cell takes this intermediate step; using it again on the
		// now exposed cell clears it. Any other item clears either type at once.
		State.WagonDamage[Cell] =
		    Type == Weakened && Item == uint32(Db(Sim).GlobalItems.Toolbox) ? Exposed : NoDamage;
		return true;
	}

	static bool DroppedInventoryHitGround(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		const GameDB& Data = Db(Sim);
		const WagonsRow* Wagon = FindRow(Data.Wagons, State.Wagon);
		if (Command.A >= State.Inventory.size() || Wagon == nullptr)
		{
			return false;
		}
		// A copy, not a reference: the entry may be erased below, and its item and count are still
		// reported afterwards.
		const FInventoryEntry Entry = State.Inventory[Command.A];
		const ItemsRow* Item = FindRow(Data.Items, Entry.Item);
		if (Item == nullptr || Entry.Count <= 0 || Entry.IsPlaced())
		{
			return false;
		}
		// The drop position is stored as the one's complement of the cell.
		const int64 X = -int64(Entry.X) - 1, Y = -int64(Entry.Y) - 1;
		// A stored -1 decodes to cell 0 and -3 to cell 2, while a stored 0 or above turns negative
		// and is refused. The 64-bit arithmetic lets even the lowest 32-bit value be negated
		// without overflow.
		if (X < 0 || Y < 0 || X >= Wagon->Width || Y >= Wagon->Height)
		{
			return false;
		}
		const FPendingEvent Request{uint32(Item->DroppedEvent), uint32(EEventTriggerType::Item), 0,
		                            GridCellEventSource, uint32(X), uint32(Y)};
		// Checked before the drop is noted or the entry erased, so an unavailable event leaves the
		// inventory untouched.
		if (!Sim.IsEventAvailable(Request))
		{
			return false;
		}
		NoteItemDropped(Data, State, Entry.Item);
		// The whole stack goes, hence the update by -Entry.Count. Without this flag the entry
		// stays in the inventory and only the event runs.
		if (Item->DestroyOnDroppedEvent)
		{
			EraseInventoryEntry(State, int32(Command.A));
			Sim.NoteUnpackedInventoryChanged();
			Sim.PostInventoryUpdate(Entry.Item, -Entry.Count);
		}
		return Sim.RunNestedEvent(Request);
	}

	static bool DiscardUnpackedInventory(FSimulation& Sim, const FSimCommand&)
	{
		Sim.DiscardUnplacedItems();
		return true;
	}

	static bool GuidebookProgress(FSimulation& Sim, const FSimCommand& Command)
	{
		// Word B selects the mode: 0 sets the progress of achievement A to C, 1 adds C to it.
		if (Command.B == 0)
		{
			SetAchievementProgressAndNotify(Sim, Command.A, Command.C);
			return true;
		}
		if (Command.B == 1)
		{
			Sim.AddAchievementProgress(Command.A, Command.C);
		}
		// Another mode changes nothing, and the command still counts as answered.
		return true;
	}

	static bool MarkAchievementSeen(FSimulation& Sim, const FSimCommand& Command)
	{
		// Uses find so that an unknown id is declined and not inserted; only an achievement
		// already recorded can have its flag cleared.
		const auto Found = Run(Sim).Achievements.find(Command.A);
		if (Found == Run(Sim).Achievements.end())
		{
			return false;
		}
		Found->second = false;
		return true;
	}

	static bool CollectAnimal(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		// The per-run counters have a fixed extent at this point, so the index is guarded before
		// use. The counts rise before the achievement call, so whatever it reads already includes
		// this animal.
		if (Command.A < State.AnimalsCollectedThisRun.size())
		{
			++State.AnimalsCollectedThisRun[Command.A];
		}
		++State.TotalAnimals[Command.A];
		FSimulationView View(Sim);
		AddAnimalCollectedAchievements(View, Command.A);
		return true;
	}

	static bool ReportFishCaught(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		std::pair<int32, int32>& CountAndSize = State.TotalFish[Command.A];
		++CountAndSize.first;
		// Keeps the largest size reported in B: a catch of 40 followed by one of 25 leaves 40.
		CountAndSize.second = int32(std::max(uint32(CountAndSize.second), Command.B));
		++State.FishCaughtThisRun;
		++State.CatchesPerFish[Command.A];
		++State.Session.SessionFishCounts[Command.A];
		FSimulationView View(Sim);
		AddFishCaughtAchievements(View, Command.A);
		return true;
	}

	static bool SetSimTravelScale(FSimulation& Sim, const FSimCommand& Command)
	{
		// An infinite or undefined scale would leave every step's seconds undefined.
		const float Scale = std::bit_cast<float>(Command.A);
		// Word A carries the bits of a float, so 0x40000000 means 2.0. The finite test is needed
		// besides the comparison, because NaN <= 0 is false and NaN would slip through.
		if (!std::isfinite(Scale) || Scale <= 0.0f)
		{
			return false;
		}
		Run(Sim).TravelTimeScale = Scale;
		return true;
	}

	static bool AddRewardedItems(FSimulation& Sim, const FSimCommand& Command)
	{
		// A negative count would take rewards away through the door that adds them.
		if (int32(Command.B) <= 0)
		{
			return false;
		}
		// Reached only with a positive count, so a refused command creates no entry for the item.
		int32& Entry = Run(Sim).RewardedItems[Command.A];
		// The sum is taken in 64 bits and capped: 2147483000 plus 1000 stays at 2147483647, where
		// a 32-bit sum would overflow.
		Entry = int32(std::min<int64>(int64(Entry) + int32(Command.B), std::numeric_limits<int32>::max()));
		return true;
	}

	static bool ClaimRewardedItems(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		const ScenariosRow* Scenario = FindRow(Db(Sim).Scenarios, State.Scenario);
		const auto Found = State.RewardedItems.find(Command.A);
		if (Scenario == nullptr || !Scenario->bCanUseWeeklyRewards || Found == State.RewardedItems.end())
		{
			return false;
		}
		// Limits the request to what is stored and treats a negative one as 0: asking for 10 with
		// 4 stored gives 4.
		const int32 Give = std::min(std::max(int32(Command.B), 0), Found->second);
		// A claim the inventory cannot hold keeps its rewards for later.
		if (!Sim.AddItem(Command.A, Give, true))
		{
			return false;
		}
		// Deducted only after AddItem has succeeded. An entry that reaches 0 is erased, so a later
		// claim for that item is declined.
		Found->second -= Give;
		if (Found->second <= 0)
		{
			State.RewardedItems.erase(Found);
		}
		return true;
	}

	static bool CommitGravestone(FSimulation& Sim, const FSimCommand&) { return Sim.AddLocalGravestone(); }

	static bool SetAllowOnlineGravestones(FSimulation& Sim, const FSimCommand& Command)
	{
		Run(Sim).bOnlineGravestonesAllowed = IsByte(Command.A);
		return true;
	}

	static bool SpeechBubblesFinished(FSimulation& Sim, const FSimCommand&)
	{
		Run(Sim).bWaitingForSpeechBubbles = false;
		return false; // the content expects no handling: the flag is all it changes
	}

	static bool MarkQuestLogEntries(FSimulation& Sim, const FSimCommand& Command)
	{
		const auto Found = Run(Sim).QuestLogs.find(Command.A);
		if (Found != Run(Sim).QuestLogs.end())
		{
			for (FQuestLogEntry& Entry : Found->second)
			{
				// Entries have no id here, so time and text together identify one, and duplicates
				// of the pair are all marked. The command answers true even when nothing matches.
				if (Entry.DateTime == int32(Command.B) && Entry.Text == Command.C)
				{
					Entry.Seen = true;
				}
			}
		}
		return true;
	}

	static bool EpitaphGroupUsed(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimulationView View(Sim);
		AddEpitaphUseAchievement(View, Command.A);
		return true;
	}

	static bool SetAccessibilityOption(FSimulation& Sim, const FSimCommand& Command)
	{
		const std::string* Text = Command.GetText();
		// The text is optional; a command without one passes an empty string, so the pointer is
		// never dereferenced when null.
		SetIdFlagInMap(Run(Sim).AccessibilitySettings, Command.A, IsByte(Command.B), Text ? *Text : std::string());
		return true;
	}

	static bool SetTrait(FSimulation& Sim, const FSimCommand& Command)
	{
		Sim.SetTrait(Command.A, Command.B, Command.C);
		return true;
	}

	static bool ChangeTrait(FSimulation& Sim, const FSimCommand& Command)
	{
		// The words are not passed in order: C goes before B.
		Sim.ChangeTrait(Command.A, Command.C, Command.B, Command.D);
		return true;
	}

	static bool ApplyTraitModifierOnStat(FSimulation& Sim, const FSimCommand& Command)
	{
		// D is passed before C, and C holds the bits of a float, not an integer amount.
		Sim.ApplyStatChange(Command.A, Command.B, Command.D, std::bit_cast<float>(Command.C));
		return true;
	}

	static bool AddItem(FSimulation& Sim, const FSimCommand& Command)
	{
		return Sim.AddItem(Command.A, int32(Command.B), true);
	}

	static bool SetStatusEffectDuration(FSimulation& Sim, const FSimCommand& Command)
	{
		Sim.SetStatusEffectDuration(Command.A, Command.B, std::bit_cast<float>(Command.C));
		return true;
	}

	static bool ResetRelaxedCounter(FSimulation& Sim, const FSimCommand& Command)
	{
		// An index outside the party changes nothing, yet the command still counts as answered;
		// the three member setters that follow behave the same way.
		if (FPartyMember* M = Member(Sim, Command.A))
		{
			M->RestCounterForRelaxedTrait = 0;
		}
		return true;
	}

	static bool ResetLuckyCounter(FSimulation& Sim, const FSimCommand& Command)
	{
		if (FPartyMember* M = Member(Sim, Command.A))
		{
			M->RestCounterForLuckyTrait = 0;
		}
		return true;
	}

	static bool MessyNeatTransformation(FSimulation& Sim, const FSimCommand&)
	{
		++Run(Sim).NumOfMessyNeatTransformations;
		return true;
	}

	static bool SetAllergic(FSimulation& Sim, const FSimCommand& Command)
	{
		if (FPartyMember* M = Member(Sim, Command.A))
		{
			M->CanBeAllergic = Command.B != 0;
		}
		return true;
	}

	static bool SetGunshy(FSimulation& Sim, const FSimCommand& Command)
	{
		if (FPartyMember* M = Member(Sim, Command.A))
		{
			M->CanBeGunshy = Command.B != 0;
		}
		return true;
	}

	static bool SetPriorityFood(FSimulation& Sim, const FSimCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		// The item id and the entry index must agree, so an index that went stale after entries
		// shifted leaves the old priority food in place.
		if (Command.B < State.Inventory.size() && State.Inventory[Command.B].Item == Command.A)
		{
			State.PriorityFood = {Command.A, int32(Command.B), true};
		}
		return true;
	}

	// Debug commands.

	static bool CheatAddInventory(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		// The id is tested against the item table first, so an unknown item never reaches AddItem.
		return Command.A < Db(Sim).Items.size() && Sim.AddItem(Command.A, int32(Command.B), true);
	}

	static bool CheatRemoveInventory(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		if (Command.A >= Db(Sim).Items.size())
		{
			return false;
		}
		Sim.RemoveItems(Command.A, int32(Command.B), -1);
		return true;
	}

	static bool CheatKillCharacter(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		const int32 Picked = PickMember(Sim, Command.A, IsLivingPresent);
		if (Picked >= 0)
		{
			// Kills by setting health to 0 through SetStatValue and marks nobody dead here. The
			// rule answers true even when no member could be picked, unlike the abandon and rejoin
			// rules.
			Sim.SetStatValue(uint32(Picked), SimStatHealth, uint32(Db(Sim).GlobalNulls.StatChangeType), 0.0f);
		}
		return true;
	}

	static bool CheatAbandonCharacter(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		const int32 Picked = PickMember(Sim, Command.A, IsLivingPresent);
		if (Picked < 0)
		{
			return false;
		}
		Sim.AbandonMember(uint32(Picked), int32(EAbandonReasons::Despair));
		return true;
	}

	static bool CheatRejoinCharacter(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		// The search looks for a member who has left, but a valid slot A is taken without that
		// test.
		const int32 Picked = PickMember(Sim, Command.A, [](const FPartyMember& M) { return M.AbandonState != 0; });
		if (Picked < 0)
		{
			return false;
		}
		Sim.RejoinMember(uint32(Picked));
		return true;
	}

	static bool CheatSetCharacterStatRatio(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		const int32 Picked = PickMember(Sim, Command.A, IsLivingPresent);
		if (Picked >= 0 && Command.B < SimStatCount)
		{
			const FPartyMember& M = Run(Sim).Characters[uint32(Picked)];
			const float Ratio = std::bit_cast<float>(Command.C);
			// Blends linearly between the member's own limits: with a minimum of 0 and a maximum
			// of 200, a ratio of 0.25 gives 50. The ratio is not clamped here.
			const float Value = (1.0f - Ratio) * M.StatMin[Command.B] + Ratio * M.StatMax[Command.B];
			Sim.SetStatValue(uint32(Picked), Command.B, uint32(Db(Sim).GlobalNulls.StatChangeType), Value);
		}
		return true;
	}

	static bool EnableDebugFlags(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		// The word is a mask added to the flags already set: flags 5 with mask 2 become 7.
		// DisableDebugFlags clears the same way, so 7 with mask 4 becomes 3.
		Run(Sim).DebugFlags |= Command.A;
		return true;
	}

	static bool DisableDebugFlags(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		Run(Sim).DebugFlags &= ~Command.A;
		return true;
	}

	static bool CheatSetEventTriggerDisabled(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		if (Command.A < std::size(Run(Sim).TriggerGroupSwitches))
		{
			Run(Sim).TriggerGroupSwitches[Command.A] = IsByte(Command.B);
		}
		return true;
	}

	static bool CheatSkipToNextWaypoint(FSimulation& Sim, const FSimDebugCommand&)
	{
		if (Sim.GetCurrentState() == EGameState::Travelling)
		{
			// Moves only the progress to the end of the current segment; the waypoint connection
			// is not advanced here, in contrast to CheatSkipToNextLocation.
			Run(Sim).RouteProgress = Run(Sim).WaypointData.SegmentEnd;
		}
		return true;
	}

	static bool CheatSkipToNextLocation(FSimulation& Sim, const FSimDebugCommand&)
	{
		FSimRunState& State = Run(Sim);
		const GameDB& Data = Db(Sim);
		const RoutesRow* Route = FindRow(Data.Routes, State.RoutePath);
		if (Sim.GetCurrentState() != EGameState::Travelling || Route == nullptr)
		{
			return true;
		}
		// Stops half the padding short of the route's end: a distance of 100 with a padding of 10
		// gives 95.
		const float Limit = Route->Distance - Data.Globals.LocationPaddingForSpawnModelEvent / 2.0f;
		// Progress never moves backwards. The negated comparison also stops when the progress is
		// NaN, which a plain >= would let through.
		if (!(State.RouteProgress < Limit))
		{
			return true;
		}
		// Along the map's connections to the one that reaches the end node; a cycle ends after one pass of them.
		FWaypointData& Waypoints = State.WaypointData;
		for (size_t Step = 0; Step < Data.WaypointConnections.size(); ++Step)
		{
			const WaypointConnectionsRow* Current = FindRow(Data.WaypointConnections, Waypoints.Connection);
			if (Current == nullptr || Current->End == Data.Globals.WaypointNodeEnd)
			{
				break;
			}
			const auto Next = std::find_if(Data.WaypointConnections.begin(), Data.WaypointConnections.end(),
			                               [&](const WaypointConnectionsRow& Row) {
				                               // The next connection starts on the same map at the
				                               // node where the current one ends. At a fork the
				                               // first such row in the table wins.
				                               return Row.Map == Current->Map && Row.Start == Current->End;
			                               });
			if (Next == Data.WaypointConnections.end() ||
			    !AdvanceWaypointConnection(Data, Waypoints, uint32(Next - Data.WaypointConnections.begin())))
			{
				break;
			}
		}
		// Set even when the walk stopped early because a connection was missing or could not be
		// advanced to.
		State.RouteProgress = Limit;
		return true;
	}

	static bool SetOverrideHunting(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		Run(Sim).HuntingOverride = Command.A;
		return true;
	}

	static bool CheatAddCommunityGoalProgress(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		FSimRunState& State = Run(Sim);
		State.CommunityGoalContributions += Command.A;
		// Added as unsigned words so that the sum wraps where a signed one would overflow with
		// undefined behaviour. A word of 0xFFFFFFFF therefore lowers the total by 1.
		State.CommunityGoalGlobalContributions = int32(uint32(State.CommunityGoalGlobalContributions) + Command.B);
		State.CommunityGoalProgressThisRun += Command.B;
		return true;
	}

	static bool QueueEvent(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		// Only queues the event; unlike UseItem, it neither asks IsEventAvailable nor runs the
		// event on the spot.
		Run(Sim).PendingEvents.push_back({Command.A, uint32(EEventTriggerType::CheatTriggered), 0, 0, 0, 0});
		return true;
	}

	static bool EndEvent(FSimulation& Sim, const FSimDebugCommand&)
	{
		FSimRunState& State = Run(Sim);
		// The breakdown is cleared only while breakdowns are allowed and no contract modifier
		// disables them; otherwise its state is left as it is.
		if (State.BrokenDown.State != uint32(EBreakDown::None) && State.bBreakdownsAllowed &&
		    !State.ContractConfig.HasModifier(uint32(EContractModifierType::DisableWagonBreakdowns)))
		{
			// Posted before the state is overwritten, because the event carries the old state
			// along with the new one.
			Sim.PostEvent(FSimEvent(ESimEventType::BreakDownChanged)
			                  .SetU32(0, State.BrokenDown.State)
			                  .SetU32(1, uint32(EBreakDown::None)));
			State.BrokenDown.State = uint32(EBreakDown::None);
			State.BrokenDown.StartDay = int32(State.DateTime.GetDayOfYear());
			State.BrokenDown.RecoverDays = 0;
		}
		// The event instance is reset whether or not a breakdown was cleared.
		FEventInstance& Instance = Sim.GetEventInstance();
		Instance.State = EEventInstanceState::Running;
		Instance.CurrentNode = 0;
		return true;
	}

	static bool SetEventsAllowed(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		// Two switches share word A: byte 0 for events in general, byte 1 for travel events. The
		// single switches below read byte 0 only.
		Run(Sim).bEventsAllowed = Command.GetByteOfA(0) != 0;
		Run(Sim).bTravelEventsAllowed = Command.GetByteOfA(1) != 0;
		return true;
	}

	static bool SetDeathsAllowed(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		Run(Sim).bDeathsAllowed = Command.GetByteOfA(0) != 0;
		return true;
	}

	static bool SetBreakdownsAllowed(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		Run(Sim).bBreakdownsAllowed = Command.GetByteOfA(0) != 0;
		return true;
	}

	static bool SetWagonDamageAllowed(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		Run(Sim).bWagonDamageAllowed = Command.GetByteOfA(0) != 0;
		return true;
	}

	static bool CheatSetAlternativeTriggering(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		Run(Sim).bAlternativeTriggering = Command.GetByteOfA(0) != 0;
		return true;
	}

	static bool CheatClearShopInventory(FSimulation& Sim, const FSimDebugCommand&)
	{
		// Stock and cart are emptied together, so the cart keeps no picks from stock that is gone.
		Run(Sim).ShopItems.clear();
		Run(Sim).ShopCart.clear();
		return true;
	}

	static bool SwitchExposeToDamagedSlots(FSimulation& Sim, const FSimDebugCommand&)
	{
		Sim.ChangeWagonSlotTypes(Exposed, Weakened);
		return true;
	}

	static bool CheatChangeWagonSlotType(FSimulation& Sim, const FSimDebugCommand& Command)
	{
		const uint32 Type = Command.GetByteOfA(0);
		if (Type == NoDamage)
		{
			// Passes an item other than the toolbox, so a weakened cell is cleared outright and
			// not left exposed. A refused repair is ignored, and the command still answers true.
			RepairWagonCell(Sim, Command.B, Command.C, uint32(Db(Sim).GlobalItems.WagonWheel));
		}
		else if (Type == Weakened || Type == Exposed)
		{
			Sim.DamageWagon(Type, 1, false, int32(Command.B), int32(Command.C));
		}
		return true;
	}
};

bool FSimCommandRules::Generic(FSimulation& Sim, const FSimCommand& Command)
{
	// Command.Type indexes this table directly. The macro drops Value, so the order of the rows in
	// the .inc file alone ties a type to its rule; the assertion catches a wrong count, but not
	// swapped rows.
	static constexpr FRule Rules[] = {
#define SIM_COMMAND(Value, Name, States, Rule, Words) &FSimCommandRules::Rule,
#include "Simulation/SimCommandTypes.inc"
#undef SIM_COMMAND
	};
	static_assert(std::size(Rules) == SimCommandTypeCount);
	// The range test must precede the lookup, as Type comes straight from the command. An unknown
	// type is declined.
	return Command.Type < SimCommandTypeCount && Rules[Command.Type](Sim, Command);
}

bool FSimCommandRules::Debug(FSimulation& Sim, const FSimDebugCommand& Command)
{
	// Built like the table in Generic: position decides, so a new debug type needs its row at the
	// index equal to its value.
	static constexpr FDebugRule Rules[] = {
#define SIM_DEBUG_COMMAND(Value, Name, Rule, Words) &FSimCommandRules::Rule,
#include "Simulation/SimDebugCommandTypes.inc"
#undef SIM_DEBUG_COMMAND
	};
	static_assert(std::size(Rules) == SimDebugCommandTypeCount);
	return Command.Type < SimDebugCommandTypeCount && Rules[Command.Type](Sim, Command);
}

bool FSimulation::ExecuteGenericCommand(const FSimCommand& Command)
{
	return FSimCommandRules::Generic(*this, Command);
}

bool FSimulation::ExecuteDebugCommand(const FSimDebugCommand& Command)
{
	bool bHandled = false;
	// bBusy blocks re-entry: a debug command issued while another command holds the flag is
	// declined without touching the state.
	if (!bBusy && IsFiniteSimCommand(Command))
	{
		bBusy = true;
		bHandled = FSimCommandRules::Debug(*this, Command);
		// Runs after the rule whatever it answered, and still under bBusy.
		RunRouteChallengePostStep();
		bBusy = false;
	}
	// The observer hears of declined commands too. It is called after this function has released
	// bBusy, so it sees the finished state and the final answer.
	if (CommandObserver)
	{
		CommandObserver(nullptr, &Command, bHandled);
	}
	return bHandled;
}
