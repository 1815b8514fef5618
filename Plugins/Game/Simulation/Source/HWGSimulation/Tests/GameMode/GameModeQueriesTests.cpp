/*
 * Checks the questions the game mode answers about a run: routes, names, classes, shops, carts and
 * character data. A test edits the small database, calls Build() to make the simulation over it,
 * then adjusts the run state and compares the answers by row index. The fixtures for names and
 * shops call Build() in their constructors, so their tests start from a finished world. Commands
 * are only recorded in Mode.Queued and never carried out, so asking for a purchase leaves the run
 * state as it was.
 */
#include "GameModeQueriesTestWorld.h"

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDBEnums.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/Simulation.h"

#include <gtest/gtest.h>

#include <map>

using namespace GameModeQueriesTestWorld;

namespace
{
	// Turns handles into plain row numbers in the same order, so a comparison covers the order as
	// well as the content.
	template <typename THandle>
	std::vector<int32> Indexes(const TArray<THandle>& Handles)
	{
		std::vector<int32> Out;
		for (const THandle& Handle : Handles)
		{
			Out.push_back(Handle.GetIndex());
		}
		return Out;
	}
}

// Both ends of a route's year range are inclusive: 1900 still offers routes 1 and 3, while 1901
// offers none.
TEST(GameModeQueries, RouteOptionsFollowTheLocationTheYearAndTheSpawnOnlyExclusions)
{
	struct FCase
	{
		uint32 Year;
		bool bSpawnOnly;
		std::vector<int32> Expected;
	};
	// Start -> River opens 1800-1900, Start -> Final only from 1850; the route back starts elsewhere.
	const FCase Cases[] = {
	    {1840, false, {1}}, {1850, false, {1, 3}}, {1900, false, {1, 3}}, {1901, false, {}}, {1860, true, {3}}};
	for (const FCase& Case : Cases)
	{
		FQueriesFixture F;
		F.Db->Routes[1].StartYear = 1800;
		F.Db->Routes[1].EndYear = 1900;
		F.Db->Routes[3].StartYear = 1850;
		F.Db->Routes[3].EndYear = 1900;
		// Route 4 is open in the same years as route 1, so only its starting location can keep it
		// out of the results.
		F.Db->Routes[4].StartYear = 1800;
		F.Db->Routes[4].EndYear = 1900;
		// Route 1 is listed as excluded in every case, yet it is offered until the contract
		// carries the spawn-only modifier. In 1860 both routes are open by year, and the modifier
		// leaves route 3 alone.
		F.Db->EventVisualSpawnOnlyExcludedRoutes = {{1}};
		F.Build();
		F.Run().Location = SimTestWorld::Start;
		F.Run().DateTime.Year = Case.Year;
		if (Case.bSpawnOnly)
		{
			FActiveContractModifier Modifier;
			Modifier.Type = uint32(EContractModifierType::EventVisualSpawnOnly);
			F.Run().ContractConfig.Modifiers.push_back(Modifier);
		}
		EXPECT_EQ(Indexes(F.Mode.GetRouteOptions()), Case.Expected) << Case.Year << " " << Case.bSpawnOnly;
	}
}

TEST(GameModeQueries, WaypointOptionsContinueFromTheCurrentConnectionOnItsMap)
{
	FQueriesFixture F;
	// Each row is map, from, to. Connection 0 ends at waypoint 1, where rows 1, 2 and 3 begin, but
	// row 3 lies on map 1 and is left out.
	F.Db->WaypointConnections = {{0, 0, 1}, {0, 1, 2}, {0, 1, 3}, {1, 1, 4}, {0, 2, 3}};
	F.Build();
	F.Run().WaypointData.Connection = 0;
	EXPECT_EQ(Indexes(F.Mode.GetWaypointOptions()), (std::vector<int32>{1, 2}));
	// Connection 4 ends at waypoint 3, from which nothing leads on.
	F.Run().WaypointData.Connection = 4;
	EXPECT_TRUE(F.Mode.GetWaypointOptions().empty());
	F.Run().WaypointData.Connection = 99; // a damaged save
	EXPECT_TRUE(F.Mode.GetWaypointOptions().empty());
}

TEST(GameModeQueries, PlayerRatingIsTheLastRowReached)
{
	// A threshold counts as reached when the XP equals it: 499 is still row 0 and 500 is row 1.
	// Below the first threshold the answer is row 0 as well, so 99 and 100 look alike.
	const std::pair<uint32, int32> Cases[] = {{0, 0}, {99, 0}, {100, 0}, {499, 0}, {500, 1}, {999, 1}, {5000, 2}};
	FQueriesFixture F;
	F.Db->PlayerRatings.resize(3);
	F.Db->PlayerRatings[0].XP = 100;
	F.Db->PlayerRatings[1].XP = 500;
	F.Db->PlayerRatings[2].XP = 1000;
	F.Build();
	for (const auto& [XP, Rating] : Cases)
	{
		F.Mode.ProfileXP = XP;
		EXPECT_EQ(F.Mode.GetPlayerRatingID().GetIndex(), Rating) << XP;
	}
	// With no ratings at all the answer is still index 0, which then names no row; a caller has to
	// check the table before using it.
	F.Db->PlayerRatings.clear();
	F.Mode.ProfileXP = 5000;
	EXPECT_EQ(F.Mode.GetPlayerRatingID().GetIndex(), 0);
}

namespace
{
	CharacterNamesRow NameRow(const char* Name, bool bGenerator)
	{
		CharacterNamesRow Row;
		Row.Name = Name;
		Row.UseInGenerator = bGenerator;
		return Row;
	}

	// Six name rows, each shaped to pass or fail one filter, so that the drawn index tells which
	// rule was applied.
	struct FNamesFixture : FQueriesFixture
	{
		FNamesFixture()
		{
			// 0 the null name; 1 women only; 2 anyone; 3 men only; 4 only the Ulmar people; 5 kept out of the generator.
			Db->CharacterNames = {NameRow("Nobody", false), NameRow("Ada", true), NameRow("Bo", true),
			                      NameRow("Cy", true), NameRow("Di", true), NameRow("Ed", false)};
			Db->CharacterNames[1].RequiresGender = true;
			Db->CharacterNames[1].Gender = int32(EGender::Female);
			Db->CharacterNames[3].RequiresGender = true;
			Db->CharacterNames[3].Gender = int32(EGender::Male);
			Db->CharacterNames[4].RequiresPeople = true;
			Db->CharacterNames[4].People = 1;
			Build();
		}

		int32 Draw(EGender Gender, EPeoples People, const TArray<FCharacterName_ID>& Selected)
		{
			FText Name;
			// 77 lies outside the six rows, so a call that failed to write its result would show
			// up as 77 and not pass for the fallback row 0.
			FCharacterName_ID Safe(77);
			Mode.GetRandomNameByCharacterChacteristics(Gender, EEthnicity(0), People, Selected, Name, Safe);
			return Safe.GetIndex();
		}
	};
}

TEST(GameModeQueries, RandomNamesAreDrawnEvenlyFromTheEligibleRowsOnly)
{
	FNamesFixture F;
	// A fixed seed makes the counts the same on every run.
	F.Mode.CharacterRandom.Seed(42);
	std::map<int32, int32> Counts;
	for (int32 Draw = 0; Draw < 3000; ++Draw)
	{
		++Counts[F.Draw(EGender::Female, EPeoples(1), {})];
	}
	// Ada, Bo and Di fit a woman of the Ulmar; Cy is for men and the other two never generate.
	ASSERT_EQ(Counts.size(), 3u);
	for (const int32 Row : {1, 2, 4})
	{
		// 3000 draws over three rows give about 1000 each, with a standard deviation near 26. The
		// margin of 120 is more than four of those, yet it would catch a draw that favours one
		// row.
		EXPECT_NEAR(Counts[Row], 1000, 120) << Row;
	}
}

TEST(GameModeQueries, RandomNamesSkipThePartysAndTheSelectedNames)
{
	struct FCase
	{
		EGender Gender;
		int32 PartySafeName; // on visual 0
		TArray<FCharacterName_ID> Selected;
		int32 Expected;
	};
	// The people is 0 in these cases, which rules out Di. That leaves Bo and Cy for a man and Ada
	// and Bo for a woman, before the names of the party and the selected ones are taken away.
	const FCase Cases[] = {
	    {EGender::Male, 2, {FCharacterName_ID(0)}, 3},                    // Bo is taken: Cy alone remains
	    {EGender::Female, 0, {FCharacterName_ID(2)}, 1},                  // Ada alone
	    {EGender::Female, 1, {FCharacterName_ID(2)}, 0},                  // nobody left: row 0
	    {EGender::Male, 0, {FCharacterName_ID(2), FCharacterName_ID(3)}, 0},
	};
	for (const FCase& Case : Cases)
	{
		FNamesFixture F;
		F.Mode.Visuals.Characters[0].SafeName = FCharacterName_ID(Case.PartySafeName);
		EXPECT_EQ(F.Draw(Case.Gender, EPeoples(0), Case.Selected), Case.Expected) << int(Case.Gender);
	}
	FNamesFixture F;
	FText Name;
	FCharacterName_ID Safe;
	F.Mode.Visuals.Characters[0].SafeName = FCharacterName_ID(1);
	F.Mode.GetRandomNameByCharacterChacteristics(EGender::Female, EEthnicity(0), EPeoples(0), {FCharacterName_ID(2)},
	                                             Name, Safe);
	// When nobody is left, the handle and the text both come from row 0, so the two outputs still
	// agree.
	EXPECT_EQ(Safe.GetIndex(), 0);
	EXPECT_EQ(Name.ToString(), ToDatabaseText("Nobody").ToString());
}

TEST(GameModeQueries, ClassesHonourTheLocksUnlessIgnoredOrAllUnlocked)
{
	FQueriesFixture F;
	F.Build();
	F.Run().Characters.clear();
	// The Trader is the locked class. The checks below open it in three separate ways: by ignoring
	// the locks, by the switch that unlocks everything, and by completing scenario type 1.
	EXPECT_EQ(Indexes(F.Mode.GetAvailableCharacterClasses(false)), (std::vector<int32>{Drover, Healer}));
	EXPECT_EQ(Indexes(F.Mode.GetAvailableCharacterClasses(true)), (std::vector<int32>{Drover, Healer, Trader}));
	F.Mode.bAllClassesUnlocked = true;
	EXPECT_EQ(Indexes(F.Mode.GetAvailableCharacterClasses(false)), (std::vector<int32>{Drover, Healer, Trader}));
	// The switch goes off again so that the completed scenario type has to open the Trader by
	// itself.
	F.Mode.bAllClassesUnlocked = false;
	F.Run().ScenarioTypesComplete.insert(1);
	EXPECT_EQ(Indexes(F.Mode.GetAvailableCharacterClasses(false)), (std::vector<int32>{Drover, Healer, Trader}));

	// The Healer has variants 2 and 3; one that cannot be drafted drops out without affecting the
	// other classes.
	F.Db->ClassVisualVariants[3].Draftable = false;
	EXPECT_EQ(Indexes(F.Mode.GetAvailableClassVisualVariants(FCharacterClass_ID(Healer))), (std::vector<int32>{2}));
	EXPECT_EQ(Indexes(F.Mode.GetAvailableClassVisualVariants(FCharacterClass_ID(Trader))), (std::vector<int32>{4, 5}));
}

TEST(GameModeQueries, SetCharacterNameChangesOnlyAVisualThatExists)
{
	// Covers the indexes just outside both ends, -1 and 3, besides the valid ones. An invalid
	// index must rename nobody and must not grow the list.
	for (const int32 Index : {-1, 0, 2, 3, 1000})
	{
		FQueriesFixture F;
		F.Build();
		F.Mode.SetCharacterName(Index, FText::FromString("Marlo"));
		for (int32 Slot = 0; Slot < 3; ++Slot)
		{
			EXPECT_EQ(F.Mode.Visuals.Characters[size_t(Slot)].Name.ToString() == "Marlo", Slot == Index) << Index;
		}
		EXPECT_EQ(F.Mode.Visuals.Characters.size(), 3u);
	}
}

TEST(GameModeQueries, WeeklyChallengeStartTimeIsLeftAloneOutsideAChallenge)
{
	FQueriesFixture F;
	F.Build();
	bool bWeekly = true;
	// An arbitrary time, different from the expected one, shows that the call leaves the output
	// alone. The flag starts as true for the same reason: it has to be written even when there is
	// no challenge.
	const FDateTime Given(2031, 5, 6);
	FDateTime Start = Given;
	F.Mode.GetStartTimeOfWeeklyChallenge(bWeekly, Start);
	EXPECT_FALSE(bWeekly);
	EXPECT_EQ(Start, Given);
	// The stored value counts seconds from the start of 2020: 31 days and one hour take it past
	// January, to 1 February at 01:00.
	F.Run().WeeklyChallengeStartTime = 86400 * 31 + 3600;
	F.Mode.GetStartTimeOfWeeklyChallenge(bWeekly, Start);
	EXPECT_TRUE(bWeekly);
	EXPECT_EQ(Start, FDateTime(2020, 2, 1, 1, 0, 0));
}

TEST(GameModeQueries, ProgressNotificationsShowTheSmallestOpenTargetOfAGroup)
{
	struct FCase
	{
		const char* What;
		std::vector<uint32> Completed;
		uint32 Achievement;
		bool bExpected;
	};
	// Rows 1 and 2 share group 1 with target 10, row 3 has target 5 there; row 4 is in the null group.
	const FCase Cases[] = {
	    {"a smaller open target hides it", {}, 1, false},
	    {"the smallest open target shows", {}, 3, true},
	    {"equal targets both show once the smaller is done", {3}, 1, true},
	    {"equal targets both show once the smaller is done", {3}, 2, true},
	    {"a completed one never shows", {3}, 3, false},
	    {"the null group always shows", {}, 4, true},
	    {"a completed null-group one does not", {4}, 4, false},
	    {"an unknown row does not", {}, 99, false},
	};
	for (const FCase& Case : Cases)
	{
		FQueriesFixture F;
		F.Db->GuidebookAchievements.resize(5);
		for (const auto& [Row, Group, Target] :
		     {std::tuple{1, 1, 10}, std::tuple{2, 1, 10}, std::tuple{3, 1, 5}, std::tuple{4, 0, 1}})
		{
			F.Db->GuidebookAchievements[size_t(Row)].NotificationGroup = Group;
			F.Db->GuidebookAchievements[size_t(Row)].Target = Target;
		}
		F.Build();
		for (const uint32 Done : Case.Completed)
		{
			// The presence of the key marks an achievement as complete; the stored value false
			// does not mean that it is still open.
			F.Run().Achievements[Done] = false;
		}
		// In group 1 the open targets are 10, 10 and 5, so only row 3 shows. Once row 3 is
		// complete the smallest open target is 10, and rows 1 and 2 both match it.
		EXPECT_EQ(F.Mode.ShouldShowProgressNotificationForGuidebookAchievement(
		              FGuidebookAchievement_ID(int32(Case.Achievement))),
		          Case.bExpected)
		    << Case.What << ": " << Case.Achievement;
	}
}

namespace
{
	constexpr uint32 Wagon2 = 2; // Wagons rows added beside the Schooner
	constexpr uint32 Wagon3 = 3;

	ShopStarterKitsRow Kit(const char* Name, int32 UIOrder, uint32 Wagon)
	{
		ShopStarterKitsRow Row;
		Row.Name = Name;
		Row.UIOrder = UIOrder;
		Row.Wagon = int32(Wagon);
		return Row;
	}

	/** Shop 1 (cost x1.25) offers the Schooner and wagon 3, and jerky, beans, crates and wheels. */
	struct FShopFixture : FQueriesFixture
	{
		FShopFixture()
		{
			Db->Wagons.resize(4);
			Db->Wagons[Wagon2].BaseCost = 20;
			Db->Wagons[Wagon3].BaseCost = 12;
			Db->Wagons[Wagon3].Width = 2;
			Db->Wagons[Wagon3].Height = 2;
			Db->Items[Jerky].UIOrder = 3;
			Db->Items[Beans].UIOrder = 1;
			// Crates and wheels share a display order on purpose, so tests must not rely on which
			// of the two is listed first.
			Db->Items[Crate].UIOrder = 2;
			Db->Items[Wheel].UIOrder = 2;
			Db->Items[Crate].BaseCost = 8;
			Db->ShopStarterKits = {Kit("None", 0, 0),           Kit("Homestead", 5, WagonRow), Kit("SoldOut", 1, Wagon2),
			                       Kit("Greedy", 3, 0),         Kit("Elsewhere", 0, WagonRow), Kit("Missing", 2, 0)};
			// Each pair is shop, kit. Kit 4 belongs to shop 0, so it stays out of shop 1's list
			// although its display order is the lowest.
			Db->ShopStarterKitsShops = {{1, 1}, {1, 2}, {1, 3}, {0, 4}, {1, 5}};
			// Each entry is kit, item, stacks wanted: kit 1 asks for two stacks of jerky and one
			// of crates. Kit 5 asks for a plough, which the shop does not stock.
			Db->ShopStarterKitItems = {{1, int32(Jerky), 2}, {1, int32(Crate), 1}, {2, int32(Beans), 1},
			                           {3, int32(Jerky), 5}, {5, int32(Plough), 1}};
			Build();
			// The shop state is set after Build(), because it is written to the run state that
			// Build() creates.
			EnterShop(1);
			// Wagon 2 is left out, so a kit that asks for it can be filled only in part.
			Run().OfferedWagons = {WagonRow, Wagon3};
			Run().ShopItems = {{Jerky, 2}, {Beans, 4}, {Crate, 1}, {Wheel, 0}};
		}
	};
}

TEST(GameModeQueries, ShopListsCarryTheShopsPricesInTheirDisplayOrder)
{
	FShopFixture F;
	// Prices at x1.25: the Schooner 33 -> 41, wagon 3 12 -> 15; a stack of jerky or beans 10 -> 13 (12.5 rounds up), a crate 8 -> 10.
	EXPECT_EQ(F.Mode.GetShop().GetIndex(), 1);
	// The offer names the Schooner first, but wagon 3 leads the returned list, so the order of the
	// offer is not simply passed on.
	EXPECT_EQ(F.Mode.GetShopWagons(),
	          (TArray<FShopWagonData>{{FWagon_ID(int32(Wagon3)), 15}, {FWagon_ID(int32(WagonRow)), 41}}));
	const TArray<FShopItemData> Items = F.Mode.GetShopItems();
	// The wheel has no stacks left and is still listed, so a sold-out item keeps its place in the
	// shop.
	ASSERT_EQ(Items.size(), 4u);
	EXPECT_EQ(Items[0], (FShopItemData{FItem_ID(int32(Beans)), 4, 13}));
	EXPECT_EQ(Items[3], (FShopItemData{FItem_ID(int32(Jerky)), 2, 13}));
	EXPECT_EQ(Items[1].StackCost + Items[2].StackCost, 10 + 1); // a crate and a wheel, in either order
	EXPECT_EQ(F.Mode.GetShopItemStackCost(FItem_ID(int32(Crate))), 10);
}

TEST(GameModeQueries, StarterKitsReportWhatTheShopCanFill)
{
	FShopFixture F;
	const TArray<FShopStarterKitData> Kits = F.Mode.GetShopStarterKits();
	// Listed for shop 1, by UIOrder: SoldOut (1), Missing (2), Greedy (3), Homestead (5).
	ASSERT_EQ(Kits.size(), 4u);
	const FShopStarterKitData& SoldOut = Kits[0];
	const FShopStarterKitData& Missing = Kits[1];
	const FShopStarterKitData& Greedy = Kits[2];
	const FShopStarterKitData& Homestead = Kits[3];
	EXPECT_EQ(SoldOut.Kit.GetIndex(), 2);
	EXPECT_EQ(SoldOut.Availability, EShopStarterKitAvailability::Partial); // its wagon is not offered
	EXPECT_EQ(SoldOut.TotalCost, 13);                                     // the beans alone
	EXPECT_EQ(Missing.Kit.GetIndex(), 5);
	EXPECT_EQ(Missing.Availability, EShopStarterKitAvailability::None);
	// The two numbers are the stacks wanted and the stacks the shop can supply: one plough wanted,
	// none to be had. With nothing at all to supply, the kit's availability is None and not
	// Partial.
	EXPECT_EQ(Missing.Items, (TArray<FShopStarterKitItemData>{{FItem_ID(int32(Plough)), 1, 0}}));
	EXPECT_EQ(Greedy.Availability, EShopStarterKitAvailability::Partial); // no wagon: never full
	EXPECT_EQ(Greedy.Items, (TArray<FShopStarterKitItemData>{{FItem_ID(int32(Jerky)), 5, 2}}));
	// Only what can be supplied is priced: two of the five stacks at 13 each.
	EXPECT_EQ(Greedy.TotalCost, 26);
	EXPECT_EQ(Homestead.Availability, EShopStarterKitAvailability::Full);
	// A full kit adds its wagon to its goods: 41 for the Schooner, 26 for two stacks of jerky and
	// 10 for the crate make 77.
	EXPECT_EQ(Homestead.TotalCost, 41 + 2 * 13 + 10);

	// A listed item with no stacks left breaks a full kit.
	F.Run().ShopItems[2].StackCount = 0;
	EXPECT_EQ(F.Mode.GetShopStarterKits()[3].Availability, EShopStarterKitAvailability::Partial);

	// The offers and stock remain in the run state, but kits are reported only while the game is
	// in the shop state.
	F.Run().GameState = uint32(EGameState::Location);
	EXPECT_TRUE(F.Mode.GetShopStarterKits().empty());
}

TEST(GameModeQueries, AddingAStarterKitQueuesTheWagonThenOneStackACommand)
{
	struct FCase
	{
		uint32 Kit;
		std::vector<std::pair<uint32, uint32>> Expected; // command type, A
	};
	const uint32 SetWagon = uint32(ESimCommandType::ShopSetWagon);
	const uint32 AddItem = uint32(ESimCommandType::ShopAddItem);
	// A command adds a single stack, so kit 1 becomes one wagon command and three item commands.
	// The stock does not shrink while the commands are being queued, so the count for kit 3 has to
	// be capped from the stock beforehand.
	const FCase Cases[] = {
	    {1, {{SetWagon, WagonRow}, {AddItem, Jerky}, {AddItem, Jerky}, {AddItem, Crate}}},
	    {2, {{AddItem, Beans}}},                     // its wagon is not offered
	    {3, {{AddItem, Jerky}, {AddItem, Jerky}}},   // two stacks left of the five wanted
	    {5, {}},                                     // the shop has no ploughs
	    {99, {}},
	};
	for (const FCase& Case : Cases)
	{
		FShopFixture F;
		F.Mode.AddShopStarterKit(FShopStarterKit_ID(int32(Case.Kit)));
		std::vector<std::pair<uint32, uint32>> Queued;
		for (const FSimCommand& Command : F.Mode.Queued)
		{
			Queued.emplace_back(Command.Type, Command.A);
		}
		EXPECT_EQ(Queued, Case.Expected) << Case.Kit;
	}
}

TEST(GameModeQueries, ItemFitsSearchTheWagonWithItsGoods)
{
	FQueriesFixture F;
	F.Build();
	F.Run().Inventory = {FGoodsFixture::Entry(Crate, 1, 0, 0)}; // a 2 x 3 crate at the left of the 4 x 3 wagon
	// Both outputs start with values that cannot be the answer, which proves that the call writes
	// them.
	FIntPoint Position(7, 7);
	EInvRotation Rotation = EInvRotation::Degrees180;
	EXPECT_TRUE(F.Mode.FindItemFit(FItem_ID(int32(Crate)), Position, Rotation));
	// The placed crate covers columns 0 and 1, so the first free place for a second one is column
	// 2, without any rotation.
	EXPECT_EQ(Position, FIntPoint(2, 0));
	EXPECT_EQ(Rotation, EInvRotation::Degrees0);

	F.Run().Inventory.push_back(FGoodsFixture::Entry(Crate, 1, 2, 0));
	// Two 2 x 3 crates fill all twelve cells of the wagon, so not even a single-cell wheel fits,
	// and the position is set to -1, -1.
	EXPECT_FALSE(F.Mode.FindItemFit(FItem_ID(int32(Wheel)), Position, Rotation));
	EXPECT_EQ(Position, FIntPoint(-1, -1));
	// Moved away from -1, -1 so that the unknown item is seen to reset it too.
	Position = FIntPoint(3, 3);
	EXPECT_FALSE(F.Mode.FindItemFit(FItem_ID(999), Position, Rotation));
	EXPECT_EQ(Position, FIntPoint(-1, -1));
}

TEST(GameModeQueries, CartFitsLeaveTheEntryItselfOut)
{
	struct FCase
	{
		int32 CartIndex;
		FIntPoint Position;
		bool bExpected;
	};
	// The crate is two cells wide. At column 1 it overlaps only its own old place, which does not
	// count; at column 3 it would need a fifth column. Indexes -1 and 2 lie outside the cart of
	// two entries.
	const FCase Cases[] = {
	    {-1, {0, 0}, false}, {2, {0, 0}, false}, {0, {0, 0}, true}, // the crate may stay where it is
	    {0, {1, 0}, true},   {0, {3, 0}, false},                   // off the wagon's edge
	    {1, {0, 0}, false},  {1, {2, 0}, true},                     // the wheel onto the crate, then beside it
	};
	for (const FCase& Case : Cases)
	{
		FQueriesFixture F;
		F.Build();
		// No wagon is chosen in the shop, so the fit is tested on the party's own 4 x 3 wagon.
		F.EnterShop(0);
		F.Run().ShopCart = {FGoodsFixture::Entry(Crate, 1, 0, 0), FGoodsFixture::Entry(Wheel, 1, 3, 2)};
		EXPECT_EQ(F.Mode.ShopDoesItemFit(Case.CartIndex, Case.Position, EInvRotation::Degrees0), Case.bExpected)
		    << Case.CartIndex << " at " << Case.Position.X << "," << Case.Position.Y;
	}
}

TEST(GameModeQueries, CartGridShowsThePlacedCartEntriesOverTheChosenWagon)
{
	FShopFixture F;
	F.Run().ShopWagon = Wagon3; // 2 x 2
	F.Run().ShopCart = {FGoodsFixture::Entry(Wheel, 1, 1, 0), FGoodsFixture::Entry(Jerky, 10, -999, -999),
	                    FGoodsFixture::Entry(Beans, 10, 0, 1)};
	// The grid runs row by row, with index = y * width + x: the wheel at 1, 0 fills cell 1 and the
	// beans at 0, 1 fill cell 2. The jerky at -999, -999 is unplaced and must not be turned into
	// an index.
	EXPECT_EQ(F.Mode.GetShoppingCartFillGrid(), (TArray<bool>{false, true, true, false}));
	EXPECT_EQ(F.Mode.GetShoppingCartWagon().GetIndex(), int32(Wagon3));
	// Wagon 3 at 15 and the two placed stacks (a wheel 1, beans 13); the unplaced jerky costs nothing.
	EXPECT_EQ(F.Mode.GetShoppingCartTotal(), 15 + 1 + 13);
	const TArray<FInventoryItem> Items = F.Mode.GetShoppingCartItems();
	// The item list keeps the unplaced jerky with its position unchanged, unlike the grid and the
	// total.
	ASSERT_EQ(Items.size(), 3u);
	EXPECT_EQ(Items[1].Item.GetIndex(), int32(Jerky));
	EXPECT_EQ(Items[1].Position, FIntPoint(-999, -999));
	EXPECT_EQ(Items[1].Count, 10);

	// With the null wagon chosen, the cart falls back to the wagon the party already has: twelve
	// cells, and no price for the wagon in the total.
	F.Run().ShopWagon = uint32(F.Db->GlobalNulls.Wagon);
	EXPECT_EQ(F.Mode.GetShoppingCartWagon().GetIndex(), int32(WagonRow));
	EXPECT_EQ(F.Mode.GetShoppingCartFillGrid().size(), 12u);
	EXPECT_EQ(F.Mode.GetShoppingCartTotal(), 1 + 13);
}

TEST(GameModeQueries, ItemGuidsMapToRowsAndUnknownOnesToRowZero)
{
	FQueriesFixture F;
	F.Build();
	// The fixture numbers the GUIDs from 100, so 100 is row 0 itself. An unknown GUID gives the
	// same answer, and a caller cannot tell the two apart.
	for (const auto& [Guid, Row] : {std::pair{100 + int32(Crate), int32(Crate)}, {100, 0}, {5, 0}, {-1, 0}})
	{
		EXPECT_EQ(F.Mode.GetItemFromGUID(Guid).GetIndex(), Row) << Guid;
	}
}

TEST(GameModeQueries, CharacterDataComesFromTheMemberAndItsLook)
{
	FQueriesFixture F;
	F.Build();
	FPartyMember Member = MakePartyMember(*F.Db, 3, {Brilliant, Frail}); // HealerWoman
	Member.StatusEffects[Sprain].DaysRemaining = 2.0f;
	// Each entry is an effect and its count. The Cold has a count of zero and is left out of the
	// history, so only the Fever remains.
	Member.IllnessHistory = {{Cold, 0}, {Fever, 2}};
	Member.CanBeGunshy = false;
	Member.RestCounterForLuckyTrait = 4;
	Member.LastRoute = 3;
	FCharacterData Data;
	// The name is not part of the member, so filling the data must leave a name that is already
	// there.
	Data.Name = FText::FromString("kept");
	FWGGameModeQueries::FillCharacterData(*F.Db, Member, Data);
	EXPECT_EQ(Data.Name.ToString(), "kept");
	EXPECT_EQ(Data.VisualVariant.GetIndex(), 3);
	EXPECT_EQ(Data.Class.GetIndex(), int32(Healer));
	EXPECT_EQ(Data.VisualTableKey, FName("HealerWoman"));
	EXPECT_EQ(Data.Gender, EGender::Female);
	EXPECT_EQ(Data.Traits, (TArray<ETraits>{ETraits::Brilliant, ETraits::Frail}));
	EXPECT_TRUE(Data.bIsAlive);
	EXPECT_FALSE(Data.bIsAbandoned);
	EXPECT_TRUE(Data.bCanBeHealedByHerbal);
	EXPECT_FALSE(Data.bCanBeScaredByBullet);
	EXPECT_EQ(Data.RestCounterForLuckyTrait, 4);
	EXPECT_EQ(Data.IllnessHistory.size(), 1u);
	EXPECT_EQ(Data.IllnessHistory.at(FStatusEffect_ID(int32(Fever))), 2);
	EXPECT_EQ(Indexes(Data.ActiveEffects), (std::vector<int32>{int32(Sprain)}));
	EXPECT_EQ(Data.LastRoute.GetIndex(), 3);

	// The health is untouched here: being abandoned is enough to make the member not alive. Data
	// is used again, so both flags have to be overwritten and not merely set once.
	Member.AbandonState = 2;
	FWGGameModeQueries::FillCharacterData(*F.Db, Member, Data);
	EXPECT_FALSE(Data.bIsAlive);
	EXPECT_TRUE(Data.bIsAbandoned);
}

TEST(GameModeQueries, EveryCallAnswersEmptyBeforeTheSimulationExists)
{
	// Build() is not called, so there is no simulation behind the mode, and each call has to check
	// for that before it reads the run state.
	FTestGameModeQueries Mode;
	FIntPoint Position;
	EInvRotation Rotation{};
	EXPECT_TRUE(Mode.GetRouteOptions().empty());
	EXPECT_TRUE(Mode.GetShopStarterKits().empty());
	EXPECT_FALSE(Mode.FindItemFit(FItem_ID(1), Position, Rotation));
	EXPECT_EQ(Mode.GetShoppingCartTotal(), 0);
	EXPECT_TRUE(Mode.FormatEventText(0, nullptr).Text.IsEmpty());
	Mode.AddShopStarterKit(FShopStarterKit_ID(1));
	// Adding a kit returns nothing, so an empty queue is the evidence that it did nothing.
	EXPECT_TRUE(Mode.Queued.empty());
}
