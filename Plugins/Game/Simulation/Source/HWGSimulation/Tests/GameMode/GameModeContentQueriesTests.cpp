#include "GameModeContentTestWorld.h"

#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBLookups.h"
#include "Internationalization/StringTable.h"
#include "Simulation/SimCommandTypes.h"

#include <cmath>

using namespace GameModeContentTest;

namespace
{
	using FContentQueries = FContentFixture;
	using FRiverAndWeather = FContentFixture;
	using FCommands = std::vector<std::pair<uint32, std::vector<uint32>>>;

	constexpr uint32 UseItemCommand = uint32(ESimCommandType::UseItem);

	PacesRow Pace(EPaceTypes Type, int32 StartHour, int32 StartMinute, int32 EndHour, int32 EndMinute, float Speed)
	{
		PacesRow Row;
		Row.Name = int32(Type);
		Row.StartHour = StartHour;
		Row.StartMinute = StartMinute;
		Row.EndHour = EndHour;
		Row.EndMinute = EndMinute;
		// The same speed at every condition of the party.
		Row.MinSpeedMPH = Speed;
		Row.MaxSpeedMPH = Speed;
		return Row;
	}

	LocationNPCsRow LocationNPC(uint32 Location, int32 TalkEvent)
	{
		LocationNPCsRow Row;
		Row.Location = int32(Location);
		Row.StartYear = 1800;
		Row.EndYear = 1900;
		Row.TalkEvent = TalkEvent;
		return Row;
	}

	std::vector<int32> Rows(const TArray<FLocationNPC_ID>& NPCs)
	{
		std::vector<int32> Out;
		for (const FLocationNPC_ID& NPC : NPCs)
		{
			Out.push_back(NPC.GetIndex());
		}
		return Out;
	}
}

// Days still needed after today at each pace; the figures are content_queries_reference.py's over the same rows.
TEST_F(FContentQueries, TimeToNextLocationAgreesWithTheReference)
{
	Db->Paces = {Pace(EPaceTypes::Steady, 8, 0, 18, 0, 2.0f), Pace(EPaceTypes::Strenuous, 7, 30, 20, 15, 3.0f),
	             Pace(EPaceTypes::Gruelling, 6, 0, 6, 0, 2.5f), Pace(EPaceTypes::Zen, 9, 0, 17, 0, 0.0f)};
	Build();
	Run().RoutePath = 1; // Start to River, 100 miles
	Run().Location = 0;
	Run().TravelPace = 0;
	const struct
	{
		float Progress;
		uint32 TimeOfDay;
		int32 Pace;
		int32 Days;
	} Cases[] = {{10, 12 * 3600, 1, 3}, {10, 6 * 3600, 0, 4}, {10, 19 * 3600, 1, 3}, {95, 12 * 3600, 0, 0},
	             {40, 12 * 3600, 0, 3}, {10, 12 * 3600, 2, 0}, {10, 12 * 3600, 3, 0}};
	for (const auto& Case : Cases)
	{
		Run().RouteProgress = Case.Progress;
		Run().DateTime.Seconds = 40 * 86400 + Case.TimeOfDay;
		int32 Days = -7;
		Mode.GetTimeToNextLocation(FPace_ID(Case.Pace), Days);
		EXPECT_EQ(Days, Case.Days) << Case.Progress << " at " << Case.TimeOfDay << " pace " << Case.Pace;
	}
	Run().Location = 1; // arrived
	int32 Days = -7;
	Mode.GetTimeToNextLocation(FPace_ID(1), Days);
	EXPECT_EQ(Days, 0);
}

// The run wagon's damage in percent of its damage limit, as the reference computes it; the shop's chosen wagon has
// none, and a wagon that takes no damage gives 0 rather than a division by zero.
TEST_F(FContentQueries, WagonDamagePercentAgreesWithTheReference)
{
	Build();
	const struct
	{
		std::vector<uint32> Cells;
		int32 Limit;
		int32 Weakened;
		int32 Exposed;
	} Cases[] = {{{1, 1, 2}, 4, 50, 25}, {{1, 2, 2, 2, 1}, 4, 50, 75}, {{1, 2, 2}, 3, 33, 66}, {{1, 2}, 0, 0, 0}};
	for (const auto& Case : Cases)
	{
		Db->Wagons[GoodsTestWorld::WagonRow].SlotDamageLimit = Case.Limit;
		Run().WagonDamage.assign(12, 0);
		std::copy(Case.Cells.begin(), Case.Cells.end(), Run().WagonDamage.begin());
		int32 Weakened = -1, Exposed = -1;
		Mode.GetWagonDamagePercent(Weakened, Exposed);
		EXPECT_EQ(std::pair(Weakened, Exposed), std::pair(Case.Weakened, Case.Exposed)) << Case.Limit;
		int32 Limit = -1;
		const TArray<EWagonDamageType> Grid = Mode.GetWagonDamage(Limit);
		EXPECT_EQ(Limit, Case.Limit);
		ASSERT_EQ(Grid.size(), 12u);
		EXPECT_EQ(Grid[1], EWagonDamageType(uint8(Case.Cells[1])));
	}
	Run().GameState = uint32(EGameState::Shop);
	Run().ShopWagon = GoodsTestWorld::WagonRow;
	int32 Weakened = -1, Exposed = -1;
	Mode.GetWagonDamagePercent(Weakened, Exposed);
	EXPECT_EQ(std::pair(Weakened, Exposed), std::pair(0, 0));
	// The chosen wagon's start damage: the grid rows inside it (weakened at 3,0 and disabled at 0,2), not the run's.
	int32 Limit = -1;
	const TArray<EWagonDamageType> Start = Mode.GetWagonDamage(Limit);
	ASSERT_EQ(Start.size(), 12u);
	EXPECT_EQ(Start[3], EWagonDamageType::Weakened);
	EXPECT_EQ(Start[8], EWagonDamageType::Disabled);
	EXPECT_EQ(std::count(Start.begin(), Start.end(), EWagonDamageType::None), 10);
}

// The map shows the reached nodes, the finished connections whole and the current one by the share travelled; a
// segment of no length shows nothing travelled.
TEST_F(FContentQueries, WaypointMapProgress)
{
	Db->WaypointNodes.resize(4);
	Db->Waypoints.resize(4);
	Db->Waypoints[2].AlwaysDiscovered = true;
	Db->Globals.WaypointNodeStart = 0;
	Db->WaypointConnections = {{0, 0, 1}, {1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {2, 0, 1}};
	Build();
	FWaypointData& Data = Run().WaypointData;
	Data.Map = 1;
	Data.Connection = 3;
	Data.Nodes = {0, 1, 2, 3};
	Data.Reached = {true, true, true, false};
	Data.Visited = {true, true, true, false};
	Data.SegmentStart = 40.0f;
	Data.SegmentEnd = 70.0f;
	Run().RouteProgress = 52.0f;
	Run().DiscoveredWaypoints = {1};

	FWaypointMapData Map = Mode.GetWaypointMap();
	ASSERT_EQ(Map.Connections.size(), 3u);
	EXPECT_EQ(Map.Connections[0].Progress, 1.0f);
	EXPECT_EQ(Map.Connections[1].Progress, 1.0f);
	EXPECT_NEAR(Map.Connections[2].Progress, 0.4f, 1e-6f);
	EXPECT_EQ(Map.CurrentConnection, 2);
	ASSERT_EQ(Map.Nodes.size(), 3u);
	EXPECT_EQ((std::vector<bool>{Map.Nodes[0].bIsDiscovered, Map.Nodes[1].bIsDiscovered, Map.Nodes[2].bIsDiscovered}),
	          (std::vector<bool>{false, true, true}));

	Data.SegmentEnd = Data.SegmentStart;
	Map = Mode.GetWaypointMap();
	EXPECT_EQ(Map.Connections[2].Progress, 0.0f);
}

// Talk NPCs: quest givers and important talks first, latest row first, then the rest in row order.
TEST_F(FContentQueries, TalkNPCsPutTheImportantFirst)
{
	Db->GeneratedEventScripts.resize(20);
	Db->LocationNPCs = {LocationNPC(2, 10), LocationNPC(0, 11), LocationNPC(0, 12), LocationNPC(0, 13),
	                    LocationNPC(0, 14), LocationNPC(0, 15)};
	for (const uint32 Id : {10u, 11u, 12u, 13u, 14u, 15u})
	{
		FEventDefinition Event;
		Event.Id = Id;
		Event.IsImportantTalk = Id == 12 || Id == 15 ? 2 : 0; // function 2 is the constant 1
		Events.Events.push_back(Event);
	}
	Build();
	Run().Location = 0;
	Run().DateTime.Year = 1850;
	Sim->AvailableEvents = {10, 11, 12, 13, 15}; // row 4's talk is not on offer
	EXPECT_EQ(Rows(Mode.GetLocationTalkNPCs()), (std::vector<int32>{5, 2, 1, 3}));
	EXPECT_EQ(Rows(Mode.GetLocationNPCs(FLocation_ID(0))), (std::vector<int32>{1, 2, 3, 5}));

	ETalkEventType Type = ETalkEventType::Quest;
	EXPECT_TRUE(Mode.IsLocationTalkNPCImporant(FLocationNPC_ID(2), Type));
	EXPECT_EQ(Type, ETalkEventType::Standard);
	EXPECT_FALSE(Mode.IsLocationTalkNPCImportant(FLocationNPC_ID(1), Type));
	EXPECT_FALSE(Mode.IsLocationTalkNPCImportant(FLocationNPC_ID(99), Type)) << "a row past the table";

	const FLocationOptions Options = Mode.GetLocationOptions();
	EXPECT_TRUE(Options.bHasTalk);
	EXPECT_TRUE(Options.bHasTalkBreadcrumb);
	EXPECT_FALSE(Options.bHasServices);
}

// UseItemID uses an unplaced stack first, else the smallest placed one; none of the item sends nothing.
TEST_F(FContentQueries, UseItemIDChoosesTheStack)
{
	using GoodsTestWorld::FGoodsFixture;
	Build();
	const struct
	{
		std::vector<FInventoryEntry> Inventory;
		FCommands Sent;
	} Cases[] = {
	    {{FGoodsFixture::Entry(GoodsTestWorld::Jerky, 1, 0, 0), FGoodsFixture::Entry(GoodsTestWorld::Beans, 4, -1, -1),
	      FGoodsFixture::Entry(GoodsTestWorld::Jerky, 5, -1, -1)},
	     {{UseItemCommand, {2, 1, 0, 0}}}},
	    {{FGoodsFixture::Entry(GoodsTestWorld::Jerky, 3, 0, 0), FGoodsFixture::Entry(GoodsTestWorld::Jerky, 1, 1, 0),
	      FGoodsFixture::Entry(GoodsTestWorld::Jerky, 1, 2, 0)},
	     {{UseItemCommand, {1, 1, 0, 0}}}},
	    {{FGoodsFixture::Entry(GoodsTestWorld::Beans, 3, 0, 0)}, {}},
	};
	for (const auto& Case : Cases)
	{
		Run().Inventory = Case.Inventory;
		Mode.UseItemID(FItem_ID(GoodsTestWorld::Jerky), 1);
		EXPECT_EQ(TakeCommands(), Case.Sent);
	}
}

// The lucky draw over the platform source: no chance at all leaves the caller's values; a spread below zero gives
// the minimum; every draw lands in its row's range.
TEST_F(FContentQueries, LuckyTraitDraw)
{
	Build();
	const struct
	{
		std::vector<LuckyItemsConfigsRow> Rows;
		bool bSuccess;
		int32 Item;
		int32 MinAmount;
		int32 MaxAmount;
	} Cases[] = {
	    {{}, false, 9, 77, 77},
	    {{{1, 1, 5, 0}, {2, 1, 5, 0}}, false, 9, 77, 77},
	    {{{3, 6, 2, 10}}, true, 3, 6, 6},
	    {{{0, 1, 1, 0}, {4, 2, 5, 7}}, true, 4, 2, 5},
	};
	for (const auto& Case : Cases)
	{
		Db->LuckyItemsConfigs = Case.Rows;
		for (int Draw = 0; Draw < 20; ++Draw)
		{
			FItem_ID Item(9);
			int32 Amount = 77;
			bool bSuccess = !Case.bSuccess;
			Mode.GetItemForLuckyTrait(Item, Amount, bSuccess);
			EXPECT_EQ(bSuccess, Case.bSuccess);
			EXPECT_EQ(Item.GetIndex(), Case.Item);
			EXPECT_GE(Amount, Case.MinAmount);
			EXPECT_LE(Amount, Case.MaxAmount);
		}
	}
}

// A bounty condition failed in play is recorded once, and the content told once per condition.
TEST_F(FContentQueries, BountyConditionFailuresAreToldOnce)
{
	Db->UnlockableContracts.resize(2);
	Build();
	for (const int32 Condition : {4, 4, 5})
	{
		Mode.SetBountyConditionFailedDuringGameplay(FUnlockableContract_ID(1), FContractBountyConditionSet_ID(2),
		                                            FContractBountyCondition_ID(Condition));
	}
	EXPECT_EQ(Mode.FailedBounties, (std::vector<std::pair<int32, int32>>{{1, 2}, {1, 2}}));
	EXPECT_TRUE(Mode.Queued.empty());
}

// The command calls fill their words as the command table says.
TEST_F(FContentQueries, CommandCallsFillTheirWords)
{
	Db->GlobalTraitSettings.StatChangeType = 6;
	Db->GlobalNulls.StatChangeType = 8;
	Build();
	Mode.MoveInventoryItem(2, FIntPoint(-1, 3), EInvRotation::Degrees270);
	Mode.RepairWagonSlot(5, 1, 2);
	Mode.SetCharacterGunshyImmune(2, true);
	Mode.SetTrait(1, ETraits::Anxious);
	Mode.ChangeTrait(1, ETraits::Anxious, ETraits::Zoologist);
	Mode.SetPace(EPaceTypes::Zen); // no row of that type: row 0
	EXPECT_EQ(TakeCommands(), (FCommands{{11, {2, ~0u, 3, 3}},
	                                     {34, {5, 1, 2, 0}},
	                                     {54, {2, 1, 0, 0}},
	                                     {45, {1, uint32(ETraits::Anxious), 6, 0}},
	                                     {46, {1, uint32(ETraits::Anxious), uint32(ETraits::Zoologist), 8}},
	                                     {2, {0, 0, 0, 0}}}));
	EXPECT_FALSE(Mode.SetPriorityFood(FItem_ID(1), 0)) << "an empty inventory has no entry 0";
	EXPECT_TRUE(Mode.Queued.empty());
}

// The raft's starting damage by the share of damaged wagon cells; a wagon that takes no damage and an empty table
// stay defined.
TEST_F(FRiverAndWeather, RaftInitialDamageByDamagedShare)
{
	Db->RaftInitialDamages = {{0, 0}, {25, 1}, {50, 2}};
	Build();
	const struct
	{
		uint32 Damaged;
		int32 Limit;
		int32 Damage;
	} Cases[] = {{0, 10, 0}, {3, 10, 1}, {5, 10, 1}, {6, 10, 2}, {3, 0, 0}};
	for (const auto& Case : Cases)
	{
		Db->Wagons[GoodsTestWorld::WagonRow].SlotDamageLimit = Case.Limit;
		Run().WagonDamage.assign(12, 0);
		std::fill_n(Run().WagonDamage.begin(), Case.Damaged, 1u);
		EXPECT_EQ(Mode.GetRaftInitialDamage(), Case.Damage) << Case.Damaged << " of " << Case.Limit;
	}
	Db->RaftInitialDamages.clear();
	EXPECT_EQ(Mode.GetRaftInitialDamage(), 0);
}

// The model-move threshold: short of it nothing; past it the wait ends; at the end the visual stops and says so.
TEST_F(FRiverAndWeather, ModelTravelProgressReleasesTheWait)
{
	Build();
	Run().GameState = uint32(EGameState::Event);
	Run().StateToResume = uint32(EGameState::Location);
	Mode.EventVisualState = EEventVisualState::MovingToModel;
	Mode.EventModelTravelProgress = 0.5f;
	Mode.bEventPaused = true;

	Mode.SetEventModelTravelProgress(0.4f);
	EXPECT_TRUE(Mode.bEventPaused);
	EXPECT_EQ(Mode.EventModelTravelProgress, 0.5f);
	Mode.SetEventModelTravelProgress(0.6f);
	EXPECT_FALSE(Mode.bEventPaused);
	EXPECT_EQ(Mode.EventModelTravelProgress, -1.0f);
	EXPECT_TRUE(Mode.Callbacks.empty());
	Mode.SetEventModelTravelProgress(1.0f);
	EXPECT_EQ(Mode.Callbacks, std::vector<ECallbackTypes>{ECallbackTypes::EventVisualState});
	EXPECT_EQ(Mode.GetEventVisualState(), EEventVisualState::Stopped);

	// Off the move, or in an event of a broken-down wagon, nothing is said.
	Mode.Callbacks.clear();
	Mode.SetEventModelTravelProgress(1.0f);
	Mode.EventVisualState = EEventVisualState::MovingToModel;
	Run().StateToResume = uint32(EGameState::BrokenDown);
	Mode.SetEventModelTravelProgress(1.0f);
	EXPECT_TRUE(Mode.Callbacks.empty());
}

// The raft's end is sent with negative counts as 0, and ends the wait unless a model is still on its way.
TEST_F(FRiverAndWeather, RaftEndSendsAndReleases)
{
	Build();
	Mode.bEventPaused = true;
	Mode.EventModelTravelProgress = 0.3f;
	Mode.EndRaft(-3, 250);
	EXPECT_TRUE(Mode.bEventPaused);
	Mode.EventModelTravelProgress = -1.0f;
	Mode.RaftEnd(2);
	EXPECT_FALSE(Mode.bEventPaused);
	EXPECT_EQ(TakeCommands(), (FCommands{{28, {0, 250, 0, 0}}, {28, {2, 0, 0, 0}}}));
}

// Birds set with the animals counted adds the difference; the other switches as the rule says.
TEST_F(FRiverAndWeather, AnimalCounters)
{
	Build();
	const struct
	{
		int32 Value;
		bool bBird;
		bool bIgnoreAnimals;
		int32 Birds;
		int32 Animals;
	} Cases[] = {{5, true, false, 5, 13}, {0, true, false, 0, 0}, {5, true, true, 5, 10}, {7, false, false, 2, 7},
	             {7, false, true, 2, 10}};
	for (const auto& Case : Cases)
	{
		Run().BirdsCounterThisRun = 2;
		Run().AnimalsCounterThisRun = 10;
		Mode.SetAnimalsCounterThisRun(Case.Value, Case.bBird, Case.bIgnoreAnimals);
		EXPECT_EQ(Mode.GetAnimalsCounterThisRun(true), Case.Birds) << Case.Value << Case.bBird << Case.bIgnoreAnimals;
		EXPECT_EQ(Mode.GetAnimalsCounterThisRun(false), Case.Animals) << Case.Value << Case.bBird << Case.bIgnoreAnimals;
	}
}

// Seven lines at x 100 and their y, in the stat's colours; returns the y below the last.
TEST_F(FRiverAndWeather, WeatherDebugText)
{
	Db->WeatherProfiles.resize(3);
	Db->WeatherProfiles[1].Name = "Drizzle";
	Db->WeatherProfiles[2].Name = "Gale";
	Db->SkyProfiles.resize(2);
	Db->SkyProfiles[1].Name = "Overcast";
	Db->Regions[GoodsTestWorld::Trail].Name = "Trail";
	Db->WeatherSpecificEvents.resize(3);
	Db->WeatherSpecificEvents[1].Name = "Flood";
	Db->WeatherSpecificEvents[2].Name = "Hail";
	Build();
	FSimRunState& State = Run();
	State.DateTime.Seconds = 1000;
	State.Weather = 1;
	State.WeatherEnd = 0;
	State.WeatherChangeChanceForDay = 0.256f;
	State.WeatherPending = 2;
	State.WeatherPendingEndTimeSeconds = 1000 + 30 * 3600 + 59;
	State.WeatherSetUpStartSeconds = 1000 + 5 * 3600;
	State.LastVisitedRegion = GoodsTestWorld::Trail;
	State.WeatherEventsOccurs = {2, 1};
	State.Sky = 1;
	State.SkyEnd = 1000 + 6 * 3600;

	FDebugCanvas Canvas;
	EXPECT_EQ(Mode.BuildWeatherDebugText(Canvas), 640);
	const std::vector<std::pair<float, std::string>> Expected = {
	    {460.0f, "Weather \"Drizzle\" end: 0H (0.00D)"},
	    {500.0f, "Dynamic weather: disabled"},
	    {520.0f, "Weather change chance in new day: 25%"},
	    {540.0f, "Weather \"Gale\" pending, end: 30H (1.25D); set-delay: 5H"},
	    {560.0f, "Last visited region: Trail"},
	    {580.0f, "Weather events occurs: Flood, Hail, "},
	    {620.0f, "Sky: Overcast; rest 6H (0.25D)"},
	};
	ASSERT_EQ(Canvas.GetLines().size(), Expected.size());
	for (size_t Line = 0; Line < Expected.size(); ++Line)
	{
		const FCanvasTextLine& Drawn = Canvas.GetLines()[Line];
		EXPECT_EQ(std::pair(Drawn.Y, Drawn.Text.ToStdString()), Expected[Line]);
		EXPECT_EQ(Drawn.X, 100.0f);
		EXPECT_EQ((std::vector<uint8>(Drawn.Colour, Drawn.Colour + 4)), (std::vector<uint8>{100, 255, 100, 255}));
		EXPECT_EQ(Drawn.ShadowColour[3], 1.0f);
	}

	State.WeatherEventsOccurs.clear();
	FDebugCanvas Empty;
	Mode.BuildWeatherDebugText(Empty);
	EXPECT_EQ(Empty.GetLines()[5].Text.ToStdString(), "Weather events occurs: ");
}

// Minigame weather: a name that is no minigame is never allowed; a bad-looking weather rules its minigame out.
TEST_F(FRiverAndWeather, MinigameWeatherAndRescueTime)
{
	Db->WeatherMinigameBadLookings = {{int32(EMinigames::Fishing), 1}};
	Build();
	Run().Weather = 1;
	const struct
	{
		const char* Name;
		bool bAllowed;
	} Cases[] = {{"Hunting", true}, {"Fishing", false}, {"Knitting", false}};
	for (const auto& Case : Cases)
	{
		bool bAllowed = !Case.bAllowed;
		Mode.IsCurrentWeatherAllowedFor(Case.Name, bAllowed);
		EXPECT_EQ(bAllowed, Case.bAllowed) << Case.Name;
	}

	bool bValid = true, bReadable = false;
	EXPECT_EQ(Mode.RescueTimeRemaining(bValid, bReadable).GetTicks(), 0);
	EXPECT_FALSE(bValid) << "the default rescue date";
	EXPECT_TRUE(bReadable);
	Run().RescueDate = {1801, 5000};
	Run().DateTime.Seconds = 2000;
	EXPECT_EQ(Mode.RescueTimeRemaining(bValid, bReadable).GetTicks(), 3000LL * 10000000LL);
	EXPECT_TRUE(bValid);
}

// A location NPC joining the scene shows its row's database text as its name, not the key.
TEST_F(FContentQueries, LocationNPCsJoinTheSceneUnderTheirText)
{
	Db->LocationNPCs = {LocationNPC(0, 0), LocationNPC(0, 0)};
	Db->LocationNPCs[1].Name = "NPC_Blacksmith";
	Db->LocationNPCs[1].SpawnPoint = "Forge";
	auto Table = std::make_shared<FStringTable>();
	Table->SetSourceString("NPC_Blacksmith", "Old Tamsin");
	FStringTableRegistry::Get().RegisterStringTable(DatabaseStringTableId, Table);
	Build();
	FSimEvent Event(ESimEventType::AddLocationNPC);
	Event.P[0] = 1;
	Mode.DispatchSimEvents(Event);
	const std::string Name = Mode.EventNPCVisuals.empty() ? "" : Mode.EventNPCVisuals[0].Name.ToString().ToStdString();
	FStringTableRegistry::Get().UnregisterAll();
	EXPECT_EQ(Name, "Old Tamsin");
	ASSERT_EQ(Mode.EventNPCVisuals.size(), 1u);
	EXPECT_EQ(Mode.EventNPCVisuals[0].SpawnPositionTableKey, FName("Forge"));
	EXPECT_EQ(Mode.Callbacks, std::vector<ECallbackTypes>{ECallbackTypes::AddNPCModel});
}

// The weather stat draws through the registry while registered; EndPlay's removal, or the game mode's end, takes it.
TEST_F(FRiverAndWeather, WeatherStatRegistration)
{
	Build();
	const FName Stat("STAT_WEATHER");
	Mode.RegisterWeatherDebugStat();
	ASSERT_TRUE(FDebugStatRegistry::Get().IsRegistered(Stat));
	EXPECT_TRUE(FDebugStatRegistry::Get().CanToggle(Stat));
	FDebugCanvas Canvas;
	int32 Y = 0;
	EXPECT_TRUE(FDebugStatRegistry::Get().Render(Stat, Canvas, Y));
	EXPECT_EQ(Y, 640);
	EXPECT_EQ(Canvas.GetLines().size(), 7u);
	Mode.UnregisterWeatherDebugStat();
	EXPECT_FALSE(FDebugStatRegistry::Get().IsRegistered(Stat));

	{
		FContentTestCore Passing;
		Passing.RegisterWeatherDebugStat();
		EXPECT_TRUE(FDebugStatRegistry::Get().IsRegistered(Stat));
	}
	EXPECT_FALSE(FDebugStatRegistry::Get().IsRegistered(Stat));
}

// The grid cells under the inventory: an entry is found by a filled cell of its rotated shape, the fill grid shows
// the placed ones, and a dropped stack is looked for only in the band beside the wagon.
TEST_F(FContentQueries, InventoryCells)
{
	using GoodsTestWorld::FGoodsFixture;
	Build();
	Run().Inventory = {FGoodsFixture::Entry(GoodsTestWorld::Jerky, 2, 3, 2),
	                   FGoodsFixture::Entry(GoodsTestWorld::Plough, 1, 0, 0, 1),
	                   FGoodsFixture::Entry(GoodsTestWorld::Wheel, 1, 1, 0, 7)};
	const struct
	{
		int32 X;
		int32 Y;
		int32 Entry;
	} Cases[] = {{3, 2, 0}, {2, 0, 1}, {1, 1, 1}, {0, 0, -1}, {1, 0, -1}, {5, 5, -1}, {-1, 0, -1}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Mode.FindGridInventoryItem(FIntPoint(Case.X, Case.Y)), Case.Entry) << Case.X << "," << Case.Y;
	}
	const TArray<bool> Fill = Mode.GetInventoryFillGrid();
	ASSERT_EQ(Fill.size(), 12u);
	std::vector<int32> Filled;
	for (size_t Cell = 0; Cell < Fill.size(); ++Cell)
	{
		if (Fill[Cell])
		{
			Filled.push_back(int32(Cell));
		}
	}
	EXPECT_EQ(Filled, (std::vector<int32>{2, 4, 5, 6, 11})) << "the plough turned once and the jerky";

	Run().Inventory = {FGoodsFixture::Entry(GoodsTestWorld::Jerky, 1, -5, -1),
	                   FGoodsFixture::Entry(GoodsTestWorld::Jerky, 1, -4, -3)};
	Mode.DroppedInventoryTypeHitGround(FItem_ID(GoodsTestWorld::Jerky));
	EXPECT_EQ(TakeCommands(), (FCommands{{15, {1, 0, 0, 0}}}));
	Run().Inventory.pop_back();
	Mode.DroppedInventoryTypeHitGround(FItem_ID(GoodsTestWorld::Jerky));
	EXPECT_TRUE(TakeCommands().empty()) << "left of the band";
}

// Party getters give their defaults for a slot or stat past the tables; the minimum is the stored one either way.
TEST_F(FContentQueries, PartyGettersAndTheirDefaults)
{
	Build();
	FPartyMember& Abel = Run().Characters[0];
	Abel.StatMin[uint32(EStats::Wit)] = 1.2f;
	Abel.StatRevealed[uint32(EStats::Wit)] = true;
	EXPECT_EQ(Mode.GetCharacterStatMin(0, EStats::Wit, true), 2);
	EXPECT_EQ(Mode.GetCharacterStatMin(0, EStats::Wit, false), 2);
	EXPECT_TRUE(Mode.GetCharacterStatReveal(0, EStats::Wit));
	const struct
	{
		int32 Index;
		uint8 Stat;
	} Bad[] = {{-1, 0}, {3, 0}, {0, 12}, {0, 255}};
	for (const auto& Case : Bad)
	{
		EXPECT_EQ(Mode.GetCharacterStat(Case.Index, EStats(Case.Stat), true), 0);
		EXPECT_EQ(Mode.GetCharacterStatMax(Case.Index, EStats(Case.Stat), false), 0);
		EXPECT_FALSE(Mode.GetCharacterStatReveal(Case.Index, EStats(Case.Stat)));
	}
	EXPECT_TRUE(Mode.WasCharacterRestedOnCurrentLocation(7));
	EXPECT_TRUE(Mode.GetCharacterStatusEffects(-1).empty());

	const struct
	{
		int32 Progress;
		float Share;
	} Fever[] = {{0, 0.0f}, {15, 0.5f}, {30, 1.0f}, {45, 1.0f}, {-1, 1.0f}};
	for (const auto& Case : Fever)
	{
		Run().GoldFeverProgress = Case.Progress;
		EXPECT_EQ(Mode.GoldFeverProgress(), Case.Share) << Case.Progress;
	}
}

// The party sheet counts the members through the statistics interface: the run's own, unless the content answers.
TEST_F(FContentQueries, CharacterCountGoesThroughTheStatisticsInterface)
{
	struct FInWorld : FContentTestCore
	{
		UObject World;
		const UObject* GetWorldContext() const override { return &World; }
	};
	struct FContentCount : FInWorld
	{
		int32 GetCharacterCountThisRun_Implementation() const override { return 9; }
	};
	Build();
	const size_t Members = Run().Characters.size();
	ASSERT_GT(Members, 1u);
	// Without a world the statistics have no owner and answer their defaults.
	EXPECT_EQ(Mode.GetCharacterCount(), 0);

	FInWorld Game;
	Game.Simulation = std::move(Mode.Simulation);
	EXPECT_EQ(Game.GetCharacterCount(), int32(Members));
	EXPECT_EQ(Game.GetCharacterData(-1).Name.ToString(), "");
	FContentCount Content;
	Content.Simulation = std::move(Game.Simulation);
	EXPECT_EQ(Content.GetCharacterCount(), 9);
}

// A category's state: its progress, and how many of its candidates could start now, fewer in a broken-down wagon.
TEST_F(FRiverAndWeather, EventCategoryStates)
{
	Db->GeneratedEventScripts.resize(30);
	Db->EventCategories.resize(2);
	Db->EventCategories[0].Name = "Trail";
	Db->EventCategories[1].Name = "Town";
	Db->EventCategories[1].AllowBrokenDown = true;
	Db->EventCategoryEvents.resize(2);
	Db->EventCategoryEvents[1].AllowBrokenDown = true;
	for (const uint32 Id : {20u, 21u, 22u})
	{
		FEventDefinition Event;
		Event.Id = Id;
		Events.Events.push_back(Event);
	}
	Build();
	Run().EventCategories.resize(2);
	for (auto& Category : Run().EventCategories)
	{
		Category.Progress = 100;
		Category.TemporaryProgress = 5;
	}
	for (const uint32 Category : {0u, 1u})
	{
		auto& Candidates = Run().EventCategoryCandidates[Category].Events;
		Candidates[20].Row = 0;
		Candidates[21].Row = 1;
		Candidates[22].Row = 1;
	}
	Sim->AvailableEvents = {20, 21};

	EXPECT_EQ(Mode.GetEventCategoryState(1), (FEventCategoryStateInfo{105, 100, 5, 2, 3}));
	EXPECT_EQ(Mode.GetEventCategoryState(-1), FEventCategoryStateInfo{});
	EXPECT_EQ(Mode.GetEventCategoryState(2), FEventCategoryStateInfo{});
	Run().GameState = uint32(EGameState::BrokenDown);
	EXPECT_EQ(Mode.GetEventCategoryState(1), (FEventCategoryStateInfo{105, 100, 5, 1, 3}));
	EXPECT_EQ(Mode.GetEventCategoryState(0), (FEventCategoryStateInfo{105, 100, 5, 0, 0}));

	EXPECT_EQ(Mode.GetNumberOfEventCategories(), 2);
	EXPECT_EQ(Mode.GetEventCategoryIndex("Town"), 1);
	EXPECT_EQ(Mode.GetEventCategoryIndex("Harbour"), -1);
	EXPECT_EQ(Mode.GetEventCategoryTitle(1), FString("Town"));
	EXPECT_EQ(Mode.GetEventCategoryTitle(9), FString());
}

// The river ahead: its sections from the current one to the first gap.
TEST_F(FRiverAndWeather, RemainingRiverSections)
{
	Db->RiverCrossings.resize(3);
	Db->RiverCrossings[1].Length = 5.0f;
	Db->RiverCrossings[2].Length = 7.0f;
	Db->LocationRiverCrossings = {{0, 0, 1}, {0, 1, 2}, {0, 3, 1}};
	Build();
	Run().Location = 0;
	const struct
	{
		uint32 Section;
		float Length;
		int32 Crossing;
	} Cases[] = {{0, 12.0f, 1}, {1, 7.0f, 2}, {2, 0.0f, 0}, {3, 5.0f, 1}};
	for (const auto& Case : Cases)
	{
		Run().RiverSection = Case.Section;
		EXPECT_EQ(Mode.GetRiverLengthOfRemainingSections(), Case.Length) << Case.Section;
		EXPECT_EQ(Mode.GetCurrentRiverCrossingID().GetIndex(), Case.Crossing) << Case.Section;
	}
	EXPECT_TRUE(Mode.LocationHasRiver());
	Run().Location = 1;
	EXPECT_FALSE(Mode.LocationHasRiver());
	EXPECT_EQ(Mode.GetRiverLengthOfRemainingSections(), 0.0f);
	Mode.RiverTravelType = ERiverTravelType::Ferry;
	EXPECT_EQ(Mode.GetRiverSelectedTravelTypeSuccessChance(), 1.0f);
	Mode.RiverTravelType = ERiverTravelType::None;
	EXPECT_EQ(Mode.GetRiverSelectedTravelTypeSuccessChance(), 0.0f);
}
