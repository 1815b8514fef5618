/*
 * Answers the game's questions about routes, characters, the shop and the cart by joining the
 * simulation's run state with the database tables and converting the result to the content's
 * types. Queries without a simulation or database return empty or default values. Changes to the
 * run go out as commands, as with starter kits, while character names are changed directly in the
 * visual records. The two grid queries share ScratchGrid and refill it before reading, so its
 * contents do not outlast a call. Name draws advance CharacterRandom and so affect later draws.
 */
#include "GameMode/GameModeQueries.h"

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDB.h"
#include "GameMode/GameModeScore.h"
#include "LiveContent/LiveContentTime.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimInventory.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRows.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <limits>
#include <vector>

FWGGameModeQueries::FWGGameModeQueries() = default;
FWGGameModeQueries::~FWGGameModeQueries() = default;

// Null without a simulation. Methods here rely on that: once the database is non-null they use
// Simulation without checking it again.
const GameDB* FWGGameModeQueries::GetGameDatabase() const
{
	return Simulation ? Simulation->GetGameDB() : nullptr;
}

const FEventDatabase* FWGGameModeQueries::GetEventDatabase() const
{
	return Simulation ? Simulation->GetEventDatabase() : nullptr;
}

namespace
{
	// Prices are 64-bit unsigned. Capping before the cast keeps a large one from turning negative:
	// 3000000000 becomes 2147483647.
	int32 ClampToInt32(uint64 Value)
	{
		return int32(std::min<uint64>(Value, uint64(std::numeric_limits<int32>::max())));
	}

	bool IsInShop(const FSimulation& Sim)
	{
		return Sim.GetCurrentState() == EGameState::Shop;
	}

	// An unknown item sorts as if its order were 0.
	int32 ItemUIOrder(const GameDB& Db, uint32 Item)
	{
		const ItemsRow* Row = FindRow(Db.Items, Item);
		return Row ? Row->UIOrder : 0;
	}
}

// Routes and waypoints.

TArray<FRoute_ID> FWGGameModeQueries::GetRouteOptions() const
{
	// A route is offered when it starts at the run's location and is open in the run's current
	// year. The options are route row indexes in table order.
	TArray<FRoute_ID> Options;
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return Options;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	const int32 Year = int32(Run.DateTime.Year);
	const bool bExclude = Run.ContractConfig.HasModifier(uint32(EContractModifierType::EventVisualSpawnOnly));
	for (size_t Route = 0; Route < Db->Routes.size(); ++Route)
	{
		const RoutesRow& Row = Db->Routes[Route];
		// Both years are inclusive, so a route with equal start and end years is open for exactly
		// that year.
		if (uint32(Row.Start) != Run.Location || Row.StartYear > Year || Year > Row.EndYear)
		{
			continue;
		}
		// The exclusion table counts only under this contract modifier; without it the listed
		// routes remain on offer.
		if (bExclude && std::any_of(Db->EventVisualSpawnOnlyExcludedRoutes.begin(),
		                            Db->EventVisualSpawnOnlyExcludedRoutes.end(),
		                            [Route](const auto& Excluded) { return size_t(Excluded.ExcludedRoute) == Route; }))
		{
			continue;
		}
		Options.push_back(FRoute_ID(int32(Route)));
	}
	return Options;
}

// Offers the connections that begin where the current one ends: after A to B come B to C and B to
// D. If the run's connection has no row, there is nothing to continue from and the list is empty.
TArray<FWaypointConnection_ID> FWGGameModeQueries::GetWaypointOptions() const
{
	TArray<FWaypointConnection_ID> Options;
	const GameDB* Db = GetGameDatabase();
	const WaypointConnectionsRow* Current =
	    Db ? FindRow(Db->WaypointConnections, Simulation->GetRunState().WaypointData.Connection) : nullptr;
	if (Current == nullptr)
	{
		return Options;
	}
	for (size_t Connection = 0; Connection < Db->WaypointConnections.size(); ++Connection)
	{
		const WaypointConnectionsRow& Row = Db->WaypointConnections[Connection];
		// The map is compared as well, so a connection on another map is not offered even if its
		// start matches.
		if (Row.Map == Current->Map && Row.Start == Current->End)
		{
			Options.push_back(FWaypointConnection_ID(int32(Connection)));
		}
	}
	return Options;
}

FPlayerRating_ID FWGGameModeQueries::GetPlayerRatingID() const
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return FPlayerRating_ID();
	}
	return FPlayerRating_ID(int32(FindPlayerRating(*Db, GetProfileXP())));
}

// Characters.

void FWGGameModeQueries::GetRandomNameByCharacterChacteristics(EGender Gender, EEthnicity Ethnicity, EPeoples People,
                                                               const TArray<FCharacterName_ID>& SelectedSafeNames,
                                                               FText& RetName, FCharacterName_ID& NewSafeName)
{
	// Both outputs are reset first, so a missing database leaves no stale name behind.
	const GameDB* Db = GetGameDatabase();
	NewSafeName = FCharacterName_ID();
	RetName = FText::GetEmpty();
	if (Db == nullptr)
	{
		return;
	}
	// SelectedSafeNames covers names the caller has already chosen but that have no visual record
	// yet.
	const auto Taken = [&](int32 Row) {
		const FCharacterName_ID Name(Row);
		return std::any_of(Visuals.Characters.begin(), Visuals.Characters.end(),
		                   [&](const FCharacterVisual& Visual) { return Visual.SafeName == Name; }) ||
		       std::find(SelectedSafeNames.begin(), SelectedSafeNames.end(), Name) != SelectedSafeNames.end();
	};
	// Reservoir sampling in row order: each eligible row replaces the pick with chance 1 / (its place + 1).
	int32 Eligible = 0;
	for (size_t Row = 0; Row < Db->CharacterNames.size(); ++Row)
	{
		const CharacterNamesRow& Name = Db->CharacterNames[Row];
		if (!Name.UseInGenerator || (Name.RequiresGender && Name.Gender != int32(Gender)) ||
		    (Name.RequiresEthnicity && Name.Ethnicity != int32(Ethnicity)) ||
		    (Name.RequiresPeople && Name.People != int32(People)) || Taken(int32(Row)))
		{
			continue;
		}
		if (CharacterRandom.RandomRange(0, Eligible) == 0)
		{
			NewSafeName = FCharacterName_ID(int32(Row));
		}
		++Eligible;
	}
	if (const CharacterNamesRow* Pick = FindRow(Db->CharacterNames, uint32(NewSafeName.GetIndex())))
	{
		RetName = ToDatabaseText(Pick->Name);
	}
}

// The rules are built from the present party and the contract on each call, so the answer changes
// as characters join.
TArray<FCharacterClass_ID> FWGGameModeQueries::GetAvailableCharacterClasses(bool IgnoreLocking) const
{
	TArray<FCharacterClass_ID> Classes;
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return Classes;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	FCharacterChoiceRules Rules;
	BuildCharacterClassChoices(Rules, *Db, Run.Characters, Run.ContractConfig);
	const bool bIncludeLocked = IgnoreLocking || GetAllCharacterClassesUnlocked();
	// The leading colons are needed: without them the name would find this method instead of the
	// free function.
	for (const uint32 Class : ::GetAvailableCharacterClasses(Rules, *Db, Run.ScenarioTypesComplete,
	                                                         Run.CharacterClassesUnlocked, bIncludeLocked))
	{
		Classes.push_back(FCharacterClass_ID(int32(Class)));
	}
	return Classes;
}

TArray<FClassVisualVariant_ID> FWGGameModeQueries::GetAvailableClassVisualVariants(
    FCharacterClass_ID CharacterClass) const
{
	TArray<FClassVisualVariant_ID> Variants;
	if (const GameDB* Db = GetGameDatabase())
	{
		for (size_t Row = 0; Row < Db->ClassVisualVariants.size(); ++Row)
		{
			const ClassVisualVariantsRow& Variant = Db->ClassVisualVariants[Row];
			// The variant's Name column holds the class index, not a text, which is why it is
			// compared with the class.
			if (Variant.Draftable && Variant.Name == CharacterClass.GetIndex())
			{
				Variants.push_back(FClassVisualVariant_ID(int32(Row)));
			}
		}
	}
	return Variants;
}

// Changes only the displayed name. The safe name and the run stay as they are, and an index
// outside the list is ignored.
void FWGGameModeQueries::SetCharacterName(int32 Index, const FText& NewName)
{
	if (Index >= 0 && size_t(Index) < Visuals.Characters.size())
	{
		Visuals.Characters[size_t(Index)].Name = NewName;
	}
}

// Weekly challenge and guidebook.

void FWGGameModeQueries::GetStartTimeOfWeeklyChallenge(bool& bIsWeeklyChallenge, FDateTime& StartTime) const
{
	// A start time of 0 marks a run that is no weekly challenge. StartTime is then left untouched,
	// so callers must check the flag first.
	const int64 Start = Simulation ? Simulation->GetRunState().WeeklyChallengeStartTime : 0;
	bIsWeeklyChallenge = Start != 0;
	if (bIsWeeklyChallenge)
	{
		StartTime = Seconds2020ToDateTime(uint32(Start));
	}
}

// Completed and unknown achievements show no progress. The rest depends on the notification group.
bool FWGGameModeQueries::ShouldShowProgressNotificationForGuidebookAchievement(
    FGuidebookAchievement_ID AchievementID) const
{
	const GameDB* Db = GetGameDatabase();
	const GuidebookAchievementsRow* Achievement =
	    Db ? FindRow(Db->GuidebookAchievements, uint32(AchievementID.GetIndex())) : nullptr;
	if (Achievement == nullptr)
	{
		return false;
	}
	const auto& Completed = Simulation->GetRunState().Achievements;
	if (Completed.contains(uint32(AchievementID.GetIndex())))
	{
		return false;
	}
	// The null group means ungrouped, so such an achievement does not compete with others.
	if (Achievement->NotificationGroup == Db->GlobalNulls.AchievementNotificationGroup)
	{
		return true;
	}
	// One achievement of a group shows its progress at a time: the open one with the smallest target.
	for (size_t Row = 0; Row < Db->GuidebookAchievements.size(); ++Row)
	{
		const GuidebookAchievementsRow& Other = Db->GuidebookAchievements[Row];
		// With open targets of 10, 50 and 100 only the 10 shows; once it is completed, the 50
		// takes over. The comparison is strict, so open achievements with equal smallest targets
		// all show.
		if (Other.NotificationGroup == Achievement->NotificationGroup && !Completed.contains(uint32(Row)) &&
		    Other.Target < Achievement->Target)
		{
			return false;
		}
	}
	return true;
}

// Shop.

FShop_ID FWGGameModeQueries::GetShop() const
{
	return Simulation ? FShop_ID(int32(Simulation->GetRunState().Shop)) : FShop_ID();
}

TArray<FShopWagonData> FWGGameModeQueries::GetShopWagons() const
{
	TArray<FShopWagonData> Wagons;
	if (Simulation == nullptr)
	{
		return Wagons;
	}
	for (const uint32 Wagon : Simulation->GetRunState().OfferedWagons)
	{
		Wagons.push_back({FWagon_ID(int32(Wagon)), ClampToInt32(Simulation->GetWagonPrice(Wagon))});
	}
	// Cheapest first. The stable sort keeps wagons of equal price in the order the run offers
	// them.
	std::stable_sort(Wagons.begin(), Wagons.end(),
	                 [](const FShopWagonData& A, const FShopWagonData& B) { return A.Cost < B.Cost; });
	return Wagons;
}

TArray<FShopItemData> FWGGameModeQueries::GetShopItems() const
{
	TArray<FShopItemData> Items;
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return Items;
	}
	for (const FSimShopItem& Offer : Simulation->GetRunState().ShopItems)
	{
		Items.push_back({FItem_ID(int32(Offer.Item)), Offer.StackCount,
		                 ClampToInt32(Simulation->GetItemPrice(Offer.Item))});
	}
	// Sorted by the database's display order, not by price; items of equal order keep the shop's
	// sequence.
	std::stable_sort(Items.begin(), Items.end(), [Db](const FShopItemData& A, const FShopItemData& B) {
		return ItemUIOrder(*Db, uint32(A.Item.GetIndex())) < ItemUIOrder(*Db, uint32(B.Item.GetIndex()));
	});
	return Items;
}

// Prices each kit of the current shop against what is on offer now, and rates how much of it can
// be had. Money and room are not considered here. Outside the shop state the list is empty.
TArray<FShopStarterKitData> FWGGameModeQueries::GetShopStarterKits() const
{
	TArray<FShopStarterKitData> Kits;
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr || !IsInShop(*Simulation))
	{
		return Kits;
	}
	const int32 Shop = int32(Simulation->GetRunState().Shop);
	// Fetched once for all kits. The costs in these lists are already capped to the int32 range.
	const TArray<FShopItemData> Items = GetShopItems();
	const TArray<FShopWagonData> Wagons = GetShopWagons();
	for (size_t Kit = 0; Kit < Db->ShopStarterKits.size(); ++Kit)
	{
		const bool bListed = std::any_of(Db->ShopStarterKitsShops.begin(), Db->ShopStarterKitsShops.end(),
		                                 [&](const ShopStarterKitsShopsRow& Row) {
			                                 return Row.Shop == Shop && size_t(Row.Kit) == Kit;
		                                 });
		if (!bListed)
		{
			continue;
		}
		FShopStarterKitData Data;
		Data.Kit = FShopStarterKit_ID(int32(Kit));
		// Only an offered wagon turns this true, and each item can then turn it false. A kit whose
		// wagon is null or not on offer therefore rates Partial at best.
		bool bComplete = false;
		const int32 KitWagon = Db->ShopStarterKits[Kit].Wagon;
		if (KitWagon != Db->GlobalNulls.Wagon)
		{
			const auto Offered = std::find_if(Wagons.begin(), Wagons.end(), [KitWagon](const FShopWagonData& Wagon) {
				return Wagon.Item.GetIndex() == KitWagon;
			});
			bComplete = Offered != Wagons.end();
			Data.TotalCost = bComplete ? Offered->Cost : 0;
		}
		bool bAnyAdded = false;
		for (const ShopStarterKitItemsRow& KitItem : Db->ShopStarterKitItems)
		{
			if (size_t(KitItem.Kit) != Kit)
			{
				continue;
			}
			FShopStarterKitItemData ItemData{FItem_ID(KitItem.Item), KitItem.StackCount, 0};
			const auto Offer = std::find_if(Items.begin(), Items.end(), [&](const FShopItemData& Item) {
				return Item.Item.GetIndex() == KitItem.Item;
			});
			if (Offer != Items.end())
			{
				// Takes what the shop has, up to what the kit wants: 3 wanted and 2 available add
				// 2, which at a cost of 5 raises the total by 10. The floor of 0 keeps a negative
				// count from lowering the total.
				ItemData.StacksAdded = std::max(0, std::min(Offer->StacksAvailable, ItemData.StacksWanted));
				// Summed in 64 bits and capped again after every item, so a long kit cannot
				// overflow the int32 total.
				Data.TotalCost = ClampToInt32(uint64(uint32(Data.TotalCost)) +
				                              uint64(ItemData.StacksAdded) * uint64(uint32(Offer->StackCost)));
				// One added stack is enough for an item to count as present, so a kit can rate
				// Full with fewer stacks than it wants.
				bComplete = bComplete && ItemData.StacksAdded > 0;
				bAnyAdded = bAnyAdded || ItemData.StacksAdded > 0;
			}
			else
			{
				// An item not on offer is still listed below with 0 stacks added, so the display
				// can show what is lacking.
				bComplete = false;
			}
			Data.Items.push_back(ItemData);
		}
		// Partial looks at items only: an offered wagon without a single added item rates None if
		// the kit has items.
		Data.Availability = bComplete    ? EShopStarterKitAvailability::Full
		                    : bAnyAdded ? EShopStarterKitAvailability::Partial
		                                : EShopStarterKitAvailability::None;
		Kits.push_back(std::move(Data));
	}
	std::stable_sort(Kits.begin(), Kits.end(), [Db](const FShopStarterKitData& A, const FShopStarterKitData& B) {
		return Db->ShopStarterKits[size_t(A.Kit.GetIndex())].UIOrder <
		       Db->ShopStarterKits[size_t(B.Kit.GetIndex())].UIOrder;
	});
	return Kits;
}

int32 FWGGameModeQueries::GetShopItemStackCost(FItem_ID Item) const
{
	return Simulation ? ClampToInt32(Simulation->GetItemPrice(uint32(Item.GetIndex()))) : 0;
}

// Queues the purchase as separate commands, first the wagon and then one command per stack of each
// item. A wagon or item that is not on offer is skipped, and the rest of the kit still goes out.
void FWGGameModeQueries::AddShopStarterKit(FShopStarterKit_ID Kit)
{
	const GameDB* Db = GetGameDatabase();
	const ShopStarterKitsRow* KitRow = Db ? FindRow(Db->ShopStarterKits, uint32(Kit.GetIndex())) : nullptr;
	if (KitRow == nullptr)
	{
		return;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	// Only commands: the Shop state weighs money and room when it applies them.
	if (KitRow->Wagon != Db->GlobalNulls.Wagon &&
	    std::find(Run.OfferedWagons.begin(), Run.OfferedWagons.end(), uint32(KitRow->Wagon)) != Run.OfferedWagons.end())
	{
		FSimCommand SetWagon;
		SetWagon.Type = uint32(ESimCommandType::ShopSetWagon);
		SetWagon.A = uint32(KitRow->Wagon);
		QueueSimCommand(SetWagon);
	}
	// Copied first: a command applied at once may change the shop's list.
	const std::vector<FSimShopItem> Offers = Run.ShopItems;
	for (const ShopStarterKitItemsRow& KitItem : Db->ShopStarterKitItems)
	{
		if (KitItem.Kit != Kit.GetIndex())
		{
			continue;
		}
		const auto Offer = std::find_if(Offers.begin(), Offers.end(), [&](const FSimShopItem& Item) {
			return Item.Item == uint32(KitItem.Item);
		});
		if (Offer == Offers.end())
		{
			continue;
		}
		// One command adds one stack, so an offer of 2 against a kit count of 3 queues 2 commands.
		// The bound comes from the copied offers and does not shift as the commands are applied.
		for (int32 Stack = 0; Stack < std::min(Offer->StackCount, KitItem.StackCount); ++Stack)
		{
			FSimCommand AddItem;
			AddItem.Type = uint32(ESimCommandType::ShopAddItem);
			AddItem.A = uint32(KitItem.Item);
			QueueSimCommand(AddItem);
		}
	}
}

// Fills the scratch grid from the run's current state, then searches it for a free place for the
// item's shape.
bool FWGGameModeQueries::FindItemFit(FItem_ID Item, FIntPoint& Position, EInvRotation& Rotation)
{
	const GameDB* Db = GetGameDatabase();
	const FInventoryGrid* Shape = Db ? FindItemShape(*Db, uint32(Item.GetIndex())) : nullptr;
	if (Shape != nullptr)
	{
		FillInventoryGrid(*Db, Simulation->GetRunState(), ScratchGrid, -1, -1);
		int32 X = 0;
		int32 Y = 0;
		uint32 Turn = 0;
		if (FindFreeGridPosition(*Shape, ScratchGrid, X, Y, Turn))
		{
			Position = FIntPoint(X, Y);
			Rotation = EInvRotation(Turn);
			return true;
		}
	}
	// Failure is reported as position (-1, -1) together with false. Rotation keeps the caller's
	// value, so it means something only on success.
	Position = FIntPoint(-1, -1);
	return false;
}

bool FWGGameModeQueries::ShopDoesItemFit(int32 CartIndex, FIntPoint Position, EInvRotation Rotation)
{
	const GameDB* Db = GetGameDatabase();
	// The negative check must come before the cast, which would turn -1 into a huge index. The
	// index counts cart entries, not item rows.
	if (Db == nullptr || CartIndex < 0 || size_t(CartIndex) >= Simulation->GetRunState().ShopCart.size())
	{
		return false;
	}
	// The cart entry names the item and the item's row names the shape; an item without a row does
	// not fit.
	const ItemsRow* Item = FindRow(Db->Items, Simulation->GetRunState().ShopCart[size_t(CartIndex)].Item);
	return Item != nullptr && Simulation->DoesItemFit(Position.X, Position.Y, uint32(Rotation), uint32(Item->Shape),
	                                                  -1, CartIndex);
}

// Copies the cart in its own order, so a position in the result can serve as the CartIndex of
// ShopDoesItemFit. Entries without a place in the grid are included.
TArray<FInventoryItem> FWGGameModeQueries::GetShoppingCartItems() const
{
	TArray<FInventoryItem> Items;
	if (Simulation != nullptr)
	{
		for (const FInventoryEntry& Entry : Simulation->GetRunState().ShopCart)
		{
			Items.push_back({FItem_ID(int32(Entry.Item)), FIntPoint(Entry.X, Entry.Y), EInvRotation(Entry.Rotation),
			                 Entry.Count});
		}
	}
	return Items;
}

TArray<bool> FWGGameModeQueries::GetShoppingCartFillGrid()
{
	TArray<bool> Cells;
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return Cells;
	}
	const FSimRunState& Run = Simulation->GetRunState();
	// The wagon's grid comes first, as it sets the size and the base cells on which the cart's
	// shapes are then marked.
	BuildWagonGrid(*Db, Run, ScratchGrid);
	for (const FInventoryEntry& Entry : Run.ShopCart)
	{
		const FInventoryGrid* Shape = FindItemShape(*Db, Entry.Item);
		// Entries that are not placed have no valid position and must not reach the grid.
		if (Shape != nullptr && Entry.IsPlaced())
		{
			PlaceShapeInGrid(Entry.X, Entry.Y, Entry.Rotation, *Shape, ScratchGrid);
		}
	}
	Cells.reserve(size_t(ScratchGrid.Width) * ScratchGrid.Height);
	for (int32 Y = 0; Y < ScratchGrid.Height; ++Y)
	{
		for (int32 X = 0; X < ScratchGrid.Width; ++X)
		{
			// Cells go out row by row, so cell (X, Y) is at index Y * Width + X: with a width of
			// 8, cell (3, 2) is entry 19.
			Cells.push_back(ScratchGrid.IsSet(X, Y));
		}
	}
	return Cells;
}

FWagon_ID FWGGameModeQueries::GetShoppingCartWagon() const
{
	const GameDB* Db = GetGameDatabase();
	if (Db == nullptr)
	{
		return FWagon_ID();
	}
	const FSimRunState& Run = Simulation->GetRunState();
	// The null wagon in ShopWagon means none has been chosen in the shop, so the run's present
	// wagon is shown.
	return FWagon_ID(int32(Run.ShopWagon == uint32(Db->GlobalNulls.Wagon) ? Run.Wagon : Run.ShopWagon));
}

int32 FWGGameModeQueries::GetShoppingCartTotal() const
{
	return Simulation ? ClampToInt32(Simulation->GetShoppingCartTotal()) : 0;
}

FItem_ID FWGGameModeQueries::GetItemFromGUID(int32 Guid) const
{
	// Row 0 is the starting value and is returned unchanged without a simulation, so a result of 0
	// does not prove that the item was found.
	uint32 Row = 0;
	if (Simulation != nullptr)
	{
		FSimRunState::GetItemFromGuid(Simulation->GetRunState(), uint32(Guid), &Row);
	}
	return FItem_ID(int32(Row));
}

// The character fields that come from the run.

void FWGGameModeQueries::FillCharacterData(const GameDB& Db, const FPartyMember& Member, FCharacterData& OutData)
{
	// Overwrites only the fields that derive from the member. The name is not among them, and
	// class, gender and table key keep their old values when a row is missing, so callers should
	// pass a record that starts from defaults.
	OutData.VisualVariant = FClassVisualVariant_ID(int32(Member.VisualVariant));
	if (const ClassVisualVariantsRow* Variant = FindRow(Db.ClassVisualVariants, Member.VisualVariant))
	{
		OutData.Class = FCharacterClass_ID(Variant->Name);
		if (const CharacterVisualDetailsRow* Visual = FindRow(Db.CharacterVisualDetails, uint32(Variant->Visual)))
		{
			OutData.VisualTableKey = FName(ToDatabaseString(Visual->Name));
			OutData.Gender = EGender(Visual->Gender);
		}
	}
	// The lists are cleared before filling, so a reused record does not collect entries from an
	// earlier member.
	OutData.Traits.clear();
	for (const uint32 Trait : Member.Traits)
	{
		OutData.Traits.push_back(ETraits(Trait));
	}
	// Any nonzero abandon state counts as abandoned. Such a member is reported as not alive even
	// with health left, so bIsAlive means alive and still with the party.
	OutData.bIsAbandoned = Member.AbandonState != 0;
	OutData.bIsAlive = !OutData.bIsAbandoned && Member.IsAlive();
	OutData.AbandonState = EAbandonReasons(Member.AbandonState);
	OutData.bCanBeHealedByHerbal = Member.CanBeAllergic;
	OutData.bCanBeScaredByBullet = Member.CanBeGunshy;
	OutData.RestCounterForRelaxedTrait = int32(Member.RestCounterForRelaxedTrait);
	OutData.RestCounterForLuckyTrait = int32(Member.RestCounterForLuckyTrait);
	OutData.ClothesChangedCounter = int32(Member.ClothesChangedCounter);
	OutData.IllnessHistory.clear();
	for (const auto& [Effect, Count] : Member.IllnessHistory)
	{
		// Effects with a count of 0 are dropped, so an entry in the history means the illness
		// occurred at least once.
		if (Count != 0)
		{
			OutData.IllnessHistory[FStatusEffect_ID(int32(Effect))] = Count;
		}
	}
	OutData.ActiveEffects.clear();
	// Walks the table rather than the member's slots, so effects come in row order. The member
	// must have its slots sized to this table, as GenerateNotPresentCharacter does for its blank
	// one.
	for (size_t Effect = 0; Effect < Db.StatusEffects.size(); ++Effect)
	{
		if (Member.HasStatusEffect(uint32(Effect)))
		{
			OutData.ActiveEffects.push_back(FStatusEffect_ID(int32(Effect)));
		}
	}
	OutData.LastRoute = FRoute_ID(int32(Member.LastRoute));
}
