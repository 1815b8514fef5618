#include "GameModeContentTestWorld.h"

#include "EngineTestSupport.h"
#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBLookups.h"
#include "Internationalization/StringTable.h"
#include "Simulation/SimCommandTypes.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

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

	/** Map 1's third connection (nodes 2 to 3) is the current one; the nodes before it are reached and visited. */
	void OnThirdConnection(FWaypointData& Data)
	{
		Data.Map = 1;
		Data.Connection = 3;
		Data.Nodes = {0, 1, 2, 3};
		Data.Reached = {true, true, true, false};
		Data.Visited = {true, true, true, false};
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
	OnThirdConnection(Data);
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
	// A rescue past New Year whose second comes before the clock's: the rest of the clock's year counts too.
	Run().RescueDate = {Run().DateTime.Year + 1, 1000};
	EXPECT_EQ(Mode.RescueTimeRemaining(bValid, bReadable).GetTicks(),
	          (int64(SecondsInYear(Run().DateTime.Year)) - 1000) * 10000000LL);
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

namespace
{
	constexpr uint32 EatEvent = 3; // GeneratedEventScripts rows the item uses start
	constexpr uint32 BuildEvent = 4;
	constexpr uint32 ItemTrigger = 7; // EEventTriggerType Item

	ItemUsesRow ItemUse(uint32 Item, int32 Event, bool bTargeted, bool bRepair)
	{
		ItemUsesRow Row;
		Row.Name = int32(Item);
		Row.Event = Event;
		Row.IsTargeted = bTargeted;
		Row.IsWagonRepair = bRepair;
		return Row;
	}

	/** Jerky starts an untargeted event, a wheel repairs the wagon, a crate starts an event aimed at one member. */
	void AddItemUses(GameDB& Db)
	{
		Db.GeneratedEventScripts.resize(8);
		Db.ItemUses = {ItemUse(GoodsTestWorld::Jerky, int32(EatEvent), false, false),
		               ItemUse(GoodsTestWorld::Wheel, 0, false, true),
		               ItemUse(GoodsTestWorld::Crate, int32(BuildEvent), true, false)};
	}

	enum class EScene
	{
		Camp,          // outside events
		FreeEvent,     // an event that lets items be used
		NoItemsEvent,  // an event that takes no items
		NoJerkyEvent,  // an event that refuses jerky alone
	};

	struct FUseScene
	{
		EScene Scene = EScene::Camp;
		std::vector<uint32> Available;
		uint32 Damaged = 0;
		uint32 AwaySlot = ~0u; // a member who left the party
	};
}

// Who may use an item now: the member must be active, the item must have a use, the use must apply (an event on
// offer, aimed at that member when targeted, or a damaged wagon to repair), and the running event must allow it;
// an event that refuses items reports that it is what blocks.
// GCC 12 reports the case table's vectors as maybe uninitialized when it inlines their destructors on the
// table's unwinding path (a known false positive of that compiler); the table is initialised whole.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TEST_F(FContentQueries, CharacterItemUseFollowsTheUseAndTheEvent)
{
	AddItemUses(*Db);
	FEventDefinition Open;
	FEventDefinition Closed;
	Closed.AllowItemUsage = false;
	FEventDefinition NoJerky;
	NoJerky.NoUseItems = {GoodsTestWorld::Jerky};
	Events.Events = {Open, Closed, NoJerky};
	Build();
	const struct
	{
		const char* Name;
		uint32 Item;
		int32 Slot;
		FUseScene Scene;
		bool bCanUse;
		bool bBlocked;
		std::vector<FPendingEvent> Asked;
	} Cases[] = {
	    {"an untargeted use on offer", GoodsTestWorld::Jerky, 0, {EScene::Camp, {EatEvent}}, true, false,
	     {{EatEvent, ItemTrigger, 0, 0, 0, 0}}},
	    {"its event not on offer", GoodsTestWorld::Jerky, 0, {EScene::Camp, {}}, false, false,
	     {{EatEvent, ItemTrigger, 0, 0, 0, 0}}},
	    {"a targeted use names its member", GoodsTestWorld::Crate, 2, {EScene::Camp, {BuildEvent}}, true, false,
	     {{BuildEvent, ItemTrigger, 0, 1, 1u << 2, 0}}},
	    {"a member past the party", GoodsTestWorld::Crate, 3, {EScene::Camp, {BuildEvent}}, false, false, {}},
	    {"a negative slot", GoodsTestWorld::Jerky, -1, {EScene::Camp, {EatEvent}}, false, false, {}},
	    {"a member who left", GoodsTestWorld::Jerky, 1, {EScene::Camp, {EatEvent}, 0, 1}, false, false, {}},
	    {"an item without a use", GoodsTestWorld::Beans, 0, {EScene::Camp, {EatEvent}}, false, false, {}},
	    {"a repair with nothing to mend", GoodsTestWorld::Wheel, 0, {EScene::Camp, {}}, false, false, {}},
	    {"a repair of a damaged wagon", GoodsTestWorld::Wheel, 0, {EScene::Camp, {}, 2}, true, false, {}},
	    {"an event that allows items", GoodsTestWorld::Jerky, 0, {EScene::FreeEvent, {EatEvent}}, true, false,
	     {{EatEvent, ItemTrigger, 0, 0, 0, 0}}},
	    {"an event that takes no items", GoodsTestWorld::Jerky, 0, {EScene::NoItemsEvent, {EatEvent}}, false, true,
	     {{EatEvent, ItemTrigger, 0, 0, 0, 0}}},
	    {"an event that refuses this item", GoodsTestWorld::Jerky, 0, {EScene::NoJerkyEvent, {EatEvent}}, false,
	     true, {{EatEvent, ItemTrigger, 0, 0, 0, 0}}},
	    {"a refused use is not blocked by the event", GoodsTestWorld::Jerky, 0, {EScene::NoItemsEvent, {}}, false,
	     false, {{EatEvent, ItemTrigger, 0, 0, 0, 0}}},
	    {"another item in that event", GoodsTestWorld::Wheel, 0, {EScene::NoJerkyEvent, {}, 1}, true, false, {}},
	};
	for (const auto& Case : Cases)
	{
		Run().GameState = uint32(Case.Scene.Scene == EScene::Camp ? EGameState::Location : EGameState::Event);
		Instance().EventIndex = Case.Scene.Scene == EScene::Camp ? 0 : uint32(Case.Scene.Scene) - 1;
		Run().WagonDamage.assign(12, 0);
		std::fill_n(Run().WagonDamage.begin(), Case.Scene.Damaged, uint32(EWagonDamageType::Weakened));
		for (uint32 Slot = 0; Slot < Run().Characters.size(); ++Slot)
		{
			Run().Characters[Slot].AbandonState = Slot == Case.Scene.AwaySlot ? 1 : 0;
		}
		Sim->AvailableEvents = Case.Scene.Available;
		Sim->Asked.clear();
		bool bBlocked = !Case.bBlocked;
		EXPECT_EQ(Mode.GetCanCharacterUseItem(FItem_ID(int32(Case.Item)), Case.Slot, bBlocked), Case.bCanUse)
		    << Case.Name;
		EXPECT_EQ(bBlocked, Case.bBlocked) << Case.Name;
		ASSERT_EQ(Sim->Asked.size(), Case.Asked.size()) << Case.Name;
		for (size_t Ask = 0; Ask < Case.Asked.size(); ++Ask)
		{
			const FPendingEvent& Got = Sim->Asked[Ask];
			const FPendingEvent& Want = Case.Asked[Ask];
			EXPECT_EQ((std::vector<uint32>{Got.EventId, Got.TriggerType, Got.QueuedByNode, Got.SourceKind, Got.Source,
			                               Got.SourceExtra}),
			          (std::vector<uint32>{Want.EventId, Want.TriggerType, Want.QueuedByNode, Want.SourceKind,
			                               Want.Source, Want.SourceExtra}))
			    << Case.Name;
		}
	}
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// The item's options over the whole party: usable when it has a use, usable now when any active member may use it
// (and then never blocked), blocked when the event refuses it to everyone who could; food is always prioritised.
TEST_F(FContentQueries, ItemUseOptionsAskTheWholeParty)
{
	AddItemUses(*Db);
	FEventDefinition Closed;
	Closed.AllowItemUsage = false;
	Events.Events = {FEventDefinition(), Closed};
	Build();
	const struct
	{
		const char* Name;
		uint32 Item;
		FUseScene Scene;
		std::array<bool, 4> Flags; // usable, usable now, event blocking, prioritise
		int32 Use;
	} Cases[] = {
	    {"food without a use", GoodsTestWorld::Beans, {EScene::Camp, {EatEvent}}, {false, false, false, true}, 0},
	    {"food with its event on offer", GoodsTestWorld::Jerky, {EScene::Camp, {EatEvent}}, {true, true, false, true}, 0},
	    {"the first member away, the next may", GoodsTestWorld::Jerky, {EScene::Camp, {EatEvent}, 0, 0},
	     {true, true, false, true}, 0},
	    {"its event not on offer", GoodsTestWorld::Jerky, {EScene::Camp, {}}, {true, false, false, true}, 0},
	    {"an event that takes no items", GoodsTestWorld::Jerky, {EScene::NoItemsEvent, {EatEvent}},
	     {true, false, true, true}, 0},
	    {"a repair with nothing to mend", GoodsTestWorld::Wheel, {EScene::Camp, {}}, {true, false, false, false}, 1},
	    {"a repair of a damaged wagon", GoodsTestWorld::Wheel, {EScene::Camp, {}, 1}, {true, true, false, false}, 1},
	    {"a targeted use", GoodsTestWorld::Crate, {EScene::Camp, {BuildEvent}}, {true, true, false, false}, 2},
	    {"an item past the table", 99, {EScene::Camp, {EatEvent}}, {false, false, false, false}, 0},
	};
	for (const auto& Case : Cases)
	{
		Run().GameState = uint32(Case.Scene.Scene == EScene::Camp ? EGameState::Location : EGameState::Event);
		Instance().EventIndex = 1;
		Run().WagonDamage.assign(12, 0);
		std::fill_n(Run().WagonDamage.begin(), Case.Scene.Damaged, uint32(EWagonDamageType::Exposed));
		for (uint32 Slot = 0; Slot < Run().Characters.size(); ++Slot)
		{
			Run().Characters[Slot].AbandonState = Slot == Case.Scene.AwaySlot ? 1 : 0;
		}
		Sim->AvailableEvents = Case.Scene.Available;
		std::array<bool, 4> Flags = {true, true, true, false};
		FItemUse_ID Use(-5);
		Mode.GetItemUseOptions(FItem_ID(int32(Case.Item)), Flags[0], Flags[1], Flags[2], Flags[3], Use);
		EXPECT_EQ(Flags, Case.Flags) << Case.Name;
		EXPECT_EQ(Use.GetIndex(), Case.Use) << Case.Name;
	}
}

// The location's menu: talk and services from the NPCs present this year, their breadcrumbs (a quest's talk makes
// the talk breadcrumb Quest and it stays so; the services breadcrumb is the highest of the important services),
// trade from the location's trade event, the shop while it is open (always at the scenario's start with a start
// shop), and rest from the location's rest event.
TEST_F(FContentQueries, LocationOptionsFromNPCsShopAndRest)
{
	using SimTestWorld::Start;
	constexpr uint32 Talk = 10, QuestTalk = 11, Smith = 12, Ferry = 13, Trade = 14, Rest = 15;
	Db->GeneratedEventScripts.resize(20);
	Db->Quests.resize(2);
	Db->Quests[1].DisplayAsQuest = true;
	Db->GlobalNulls.Quest = 0;
	Db->LocationServices.resize(3);
	Db->LocationServices[1].Breadcrumb = int32(ETalkEventType::Railroad);
	Db->LocationServices[2].Breadcrumb = int32(ETalkEventType::Quest);
	Db->LocationNPCs = {LocationNPC(Start, int32(Talk)), LocationNPC(Start, int32(QuestTalk)),
	                    LocationNPC(Start, 0), LocationNPC(Start, 0), LocationNPC(SimTestWorld::River, int32(Talk))};
	Db->LocationNPCs[2].ServicesEvent = int32(Smith);
	Db->LocationNPCs[2].ServicesType = 2;
	Db->LocationNPCs[3].ServicesEvent = int32(Ferry);
	Db->LocationNPCs[3].ServicesType = 1;
	Db->LocationNPCs[3].EndYear = 1849; // gone by the run's year
	Db->Locations[Start].TradeEvent = int32(Trade);
	Db->Locations[Start].Shop = 1;
	Db->Shops[1].StartYear = 1840;
	Db->Shops[1].EndYear = 1860;
	Db->GlobalNulls.Shop = 0;
	Db->LocationEvents = {{int32(Start), int32(Rest), 2, 1800, 1900}};
	for (const uint32 Id : {Talk, QuestTalk, Smith, Ferry, Trade, Rest})
	{
		FEventDefinition Event;
		Event.Id = Id;
		Event.Quest = Id == QuestTalk ? 1 : 0;
		Event.IsImportantTalk = Id == Talk || Id == QuestTalk || Id == Smith || Id == Ferry ? 2 : 0;
		Events.Events.push_back(Event);
	}
	Build();
	Run().Location = Start;
	Run().DateTime.Year = 1850;
	struct FExpected
	{
		bool bTalk, bTalkCrumb;
		ETalkEventType TalkCrumb;
		bool bTrade, bShop, bServices, bServicesCrumb;
		ETalkEventType ServicesCrumb;
		bool bRest;
	};
	const struct
	{
		const char* Name;
		std::vector<uint32> Available;
		int32 Year;
		int32 StartLocation; // of the run's scenario
		int32 StartShop;     // the scenario's SelectInventory
		FExpected Options;
	} Cases[] = {
	    {"nothing on offer", {}, 1850, int32(SimTestWorld::Final), 1,
	     {false, false, ETalkEventType::Standard, false, true, false, false, ETalkEventType::Standard, false}},
	    {"a plain important talk", {Talk}, 1850, int32(SimTestWorld::Final), 1,
	     {true, true, ETalkEventType::Standard, false, true, false, false, ETalkEventType::Standard, false}},
	    {"a quest's talk marks it Quest", {Talk, QuestTalk}, 1850, int32(SimTestWorld::Final), 1,
	     {true, true, ETalkEventType::Quest, false, true, false, false, ETalkEventType::Standard, false}},
	    {"the smith's services, the ferry gone", {Smith, Ferry, Trade, Rest}, 1850, int32(SimTestWorld::Final), 1,
	     {false, false, ETalkEventType::Standard, true, true, true, true, ETalkEventType::Quest, true}},
	    {"the shop closed", {}, 1870, int32(SimTestWorld::Final), 1,
	     {false, false, ETalkEventType::Standard, false, false, false, false, ETalkEventType::Standard, false}},
	    {"closed, but the start with a start shop", {}, 1870, int32(Start), 1,
	     {false, false, ETalkEventType::Standard, false, true, false, false, ETalkEventType::Standard, false}},
	    {"closed at the start without one", {}, 1870, int32(Start), 0,
	     {false, false, ETalkEventType::Standard, false, false, false, false, ETalkEventType::Standard, false}},
	};
	for (const auto& Case : Cases)
	{
		Sim->AvailableEvents = Case.Available;
		Run().DateTime.Year = uint32(Case.Year);
		Db->Scenarios[1].StartLocation = Case.StartLocation;
		Db->Scenarios[1].SelectInventory = Case.StartShop;
		const FLocationOptions Got = Mode.GetLocationOptions();
		const FExpected& Want = Case.Options;
		EXPECT_EQ((std::vector<int32>{Got.bHasTalk, Got.bHasTalkBreadcrumb, int32(Got.TalkEventBreadcrumbType),
		                              Got.bHasTrade, Got.bHasShop, Got.bHasServices, Got.bHasServicesBreadcrumb,
		                              int32(Got.ServicesBreadcrumb), Got.bHasRest}),
		          (std::vector<int32>{Want.bTalk, Want.bTalkCrumb, int32(Want.TalkCrumb), Want.bTrade, Want.bShop,
		                              Want.bServices, Want.bServicesCrumb, int32(Want.ServicesCrumb), Want.bRest}))
		    << Case.Name;
	}
	// While the ferry still runs its Railroad breadcrumb, the larger value, wins over the smith's Quest, in either
	// row order.
	Run().DateTime.Year = 1845;
	Sim->AvailableEvents = {Smith, Ferry};
	EXPECT_EQ(Mode.GetLocationOptions().ServicesBreadcrumb, ETalkEventType::Railroad);
	std::swap(Db->LocationNPCs[2], Db->LocationNPCs[3]);
	EXPECT_EQ(Mode.GetLocationOptions().ServicesBreadcrumb, ETalkEventType::Railroad);
	Sim->AvailableEvents = {Smith};
	EXPECT_EQ(Mode.GetLocationOptions().ServicesBreadcrumb, ETalkEventType::Quest);
}

// The trait tables as the content reads them: every row of the trait in row order, or the one row of it with
// Success; a trait without rows gives nothing and a zeroed record.
TEST_F(FContentQueries, TraitConfigurationGetters)
{
	const int32 Anxious = int32(ETraits::Anxious), Zoologist = int32(ETraits::Zoologist);
	Db->TraitExclusions = {{Anxious, 3}, {Zoologist, 4}, {Anxious, 5}};
	Db->TraitStatModifiers = {{Zoologist, int32(EStats::Morale), 1.5f}, {Anxious, int32(EStats::Wit), -2.0f}};
	Db->TraitEvolutionConfigs.resize(3);
	Db->TraitEvolutionConfigs[0].EvolutionaryTrait = Anxious;
	Db->TraitEvolutionConfigs[0].Trait = 7;
	Db->TraitEvolutionConfigs[1].EvolutionaryTrait = Zoologist;
	Db->TraitEvolutionConfigs[2].EvolutionaryTrait = Anxious;
	Db->TraitEvolutionConfigs[2].Trait = 8;
	Db->TraitEvolutionConfigs[2].EvolutionChance3 = 40;
	Db->AdditionalTraitApplyingConfigs.resize(1);
	Db->AdditionalTraitApplyingConfigs[0].Trait = Zoologist;
	Db->AdditionalTraitApplyingConfigs[0].EvolutionChance2 = 25;
	Db->AdditionalTraitApplyingConfigs[0].Arg2 = 3;
	Db->AnimalRelatedTraitConfigs.resize(1);
	Db->AnimalRelatedTraitConfigs[0].Trait = Zoologist;
	Db->AnimalRelatedTraitConfigs[0].StatToChange = int32(EStats::Morale);
	Db->AnimalRelatedTraitConfigs[0].StatReceiveChance = 60;
	Db->AnimalRelatedTraitConfigs[0].EffectDurationModifier = 0.5f;
	Db->StatusEffectsTraitConfigs.resize(3);
	Db->StatusEffectsTraitConfigs[0].Name = 2;
	Db->StatusEffectsTraitConfigs[0].TraitToSet = Anxious;
	Db->StatusEffectsTraitConfigs[1].Name = 5;
	Db->StatusEffectsTraitConfigs[2].Name = 2;
	Db->StatusEffectsTraitConfigs[2].TraitToSet = Zoologist;
	Db->StatusEffectsTraitConfigs[2].Char4_Chance3 = 9;
	Db->StatusEffectsTraitConfigs[2].Days3 = 4;
	Build();

	TArray<FTraitExclusion> Exclusions(2);
	Mode.GetTraitExclusions(ETraits::Anxious, Exclusions);
	ASSERT_EQ(Exclusions.size(), 2u);
	EXPECT_EQ((std::pair(int32(Exclusions[0].Excludes), int32(Exclusions[1].Excludes))), std::pair(3, 5));
	TArray<FTraitStatModifier> Modifiers;
	Mode.GetStatsModifiersForTrait(ETraits::Anxious, Modifiers);
	ASSERT_EQ(Modifiers.size(), 1u);
	EXPECT_EQ(Modifiers[0].Stat, EStats::Wit);
	EXPECT_EQ(Modifiers[0].Amount, -2.0f);
	TArray<FTraitEvolutionConfig> Evolutions;
	Mode.GetEvolutionaryTraitConfig(ETraits::Anxious, Evolutions);
	ASSERT_EQ(Evolutions.size(), 2u);
	EXPECT_EQ((std::pair(int32(Evolutions[0].Trait), int32(Evolutions[1].Trait))), std::pair(7, 8));
	EXPECT_EQ(Evolutions[1].EvolutionChance3, 40);
	TArray<FStatusEffectsTraitConfig> Effects;
	Mode.GetStatusEffectTraitConfigs(FStatusEffect_ID(2), Effects);
	ASSERT_EQ(Effects.size(), 2u);
	EXPECT_EQ(Effects[1].TraitToSet, ETraits::Zoologist);
	EXPECT_EQ((std::pair(Effects[1].Char4_Chance3, Effects[1].Days3)), std::pair(9, 4));

	FAdditionalTraitApplyingConfig Additional;
	bool bSuccess = false;
	Mode.GetAdditionalTraitApplyingConfig(ETraits::Zoologist, Additional, bSuccess);
	EXPECT_TRUE(bSuccess);
	EXPECT_EQ((std::pair(Additional.EvolutionChance2, Additional.Arg2)), std::pair(25, 3));
	FAnimalRelatedTraitConfig Animal;
	Mode.GetAnimalRelatedTraitConfig(ETraits::Zoologist, Animal, bSuccess);
	EXPECT_TRUE(bSuccess);
	EXPECT_EQ(Animal.StatToChange, EStats::Morale);
	EXPECT_EQ((std::pair(Animal.StatReceiveChance, Animal.EffectDurationModifier)), std::pair(60, 0.5f));

	// A trait without rows: empty lists, and records zeroed even when the caller's held values.
	Mode.GetTraitExclusions(ETraits::Lucky, Exclusions);
	Mode.GetStatsModifiersForTrait(ETraits::Lucky, Modifiers);
	Mode.GetEvolutionaryTraitConfig(ETraits::Lucky, Evolutions);
	Mode.GetStatusEffectTraitConfigs(FStatusEffect_ID(-1), Effects);
	EXPECT_TRUE(Exclusions.empty() && Modifiers.empty() && Evolutions.empty() && Effects.empty());
	Mode.GetAdditionalTraitApplyingConfig(ETraits::Anxious, Additional, bSuccess);
	EXPECT_FALSE(bSuccess);
	EXPECT_EQ((std::pair(Additional.EvolutionChance2, Additional.Arg2)), std::pair(0, 0));
	bSuccess = true;
	Mode.GetAnimalRelatedTraitConfig(ETraits::Anxious, Animal, bSuccess);
	EXPECT_FALSE(bSuccess);
	EXPECT_EQ(Animal.StatReceiveChance, 0);
	EXPECT_EQ(Animal.EffectDurationModifier, 0.0f);
}

namespace
{
	constexpr uint32 Shallows = 1; // RiverCrossings row
	constexpr uint32 Day = 86400;

	/** A river at the fixture's River location that falls by one foot a day from 4 to 1, without noise. */
	void AddShallows(GameDB& Db)
	{
		Db.LocationRiverCrossings = {{int32(SimTestWorld::River), 0, int32(Shallows)}};
		Db.RiverCrossings.resize(2);
		RiverCrossingsRow& Row = Db.RiverCrossings[Shallows];
		Row.MaxWaitDays = 3.0f;
		Row.DepthMax = 4.0f;
		Row.DepthMin = 1.0f;
		Row.CurrentMax = 6.0f;
		Row.CurrentMin = 3.0f;
		Row.WidthMin = 20.0f;
		Row.WidthMax = 50.0f;
		Row.Surface = int32(ERiverSurfaces::Rocky);
		Row.FordSuccessPercent = 30.0f;
		Row.FordDamagePercent = 10.0f;
		Row.FordUnpackPercent = 20.0f;
		Row.CaulkSuccessPercent = 40.0f;
		Db.GlobalRiverCrossing = {0.0f, 10.0f, 100.0f, 10.0f, 7.0f};
		Db.RiverCurrentRanges = {{40, int32(ERiverCurrents::Slow)}, {100, int32(ERiverCurrents::Moderate)}};
	}
}

// The river screen's record: the crossing, its depth and width today, the days waited, and the display rows of its
// surface and of its current's band, row 0 when the table has no row for them.
TEST_F(FRiverAndWeather, RiverInfoOfTheCrossingToday)
{
	AddShallows(*Db);
	Build();
	Run().Location = SimTestWorld::River;
	Run().LocationArriveDay = 100;
	using S = ERiverSurfaces;
	using C = ERiverCurrents;
	const struct
	{
		const char* Name;
		uint32 Today;
		std::vector<RiverSurfaceDisplayNamesRow> Surfaces;
		std::vector<RiverCurrentDisplayNamesRow> Currents;
		float Depth, Width;
		int32 Waited;
		S Surface;
		C Current;
	} Cases[] = {
	    {"on arrival", 100, {{int32(S::Firm), ""}, {int32(S::Rocky), ""}}, {{int32(C::Slow), ""}, {int32(C::Moderate), ""}},
	     4.0f, 50.0f, 0, S::Rocky, C::Moderate},
	    {"a day later", 101, {{int32(S::Firm), ""}, {int32(S::Rocky), ""}}, {{int32(C::Slow), ""}, {int32(C::Moderate), ""}},
	     3.0f, 40.0f, 1, S::Rocky, C::Moderate},
	    {"waited out, the current slow", 110, {{int32(S::Firm), ""}, {int32(S::Rocky), ""}},
	     {{int32(C::Slow), ""}, {int32(C::Moderate), ""}}, 1.0f, 20.0f, 10, S::Rocky, C::Slow},
	    {"no rows of its own: row 0", 110, {{int32(S::Muddy), ""}}, {{int32(C::Fast), ""}},
	     1.0f, 20.0f, 10, S::Muddy, C::Fast},
	};
	for (const auto& Case : Cases)
	{
		Db->RiverSurfaceDisplayNames = Case.Surfaces;
		Db->RiverCurrentDisplayNames = Case.Currents;
		Run().DateTime.Seconds = Case.Today * Day + 3600;
		const FRiverInfo Info = Mode.GetRiverInfo();
		EXPECT_EQ(Info.ID.GetIndex(), int32(Shallows)) << Case.Name;
		EXPECT_FLOAT_EQ(Info.Depth, Case.Depth) << Case.Name;
		EXPECT_FLOAT_EQ(Info.Width, Case.Width) << Case.Name;
		EXPECT_EQ(Info.DaysWaited, Case.Waited) << Case.Name;
		EXPECT_EQ(Info.SurfaceDisplayName.Current, Case.Surface) << Case.Name;
		EXPECT_EQ(Info.CurrentDisplayName.Current, Case.Current) << Case.Name;
	}
	Run().Location = SimTestWorld::Final; // no river there
	const FRiverInfo None = Mode.GetRiverInfo();
	EXPECT_EQ(None.ID.GetIndex(), 0);
	EXPECT_EQ(None.Depth, 0.0f);
}

// The crossing chances the river screen shows: the ford's and the caulk's parts summed, the ferry certain and no
// method none; the ford closes at its maximum depth while caulking does not.
TEST_F(FRiverAndWeather, CrossingChancesByMethod)
{
	AddShallows(*Db);
	Build();
	Run().Location = SimTestWorld::River;
	Run().LocationArriveDay = 100;
	Run().DateTime.Seconds = 100 * Day; // 4 feet deep
	using T = ERiverTravelType;
	const struct
	{
		const char* Name;
		float FordMaxDepth;
		T Method;
		float Ford, Caulk, Selected;
	} Cases[] = {
	    // An empty, sound wagon on the day of arrival: success 0.3 + damage 0.1 + unpack 0.2 to ford.
	    {"ford", 7.0f, T::Ford, 0.6f, 0.4f, 0.6f},
	    {"caulk", 7.0f, T::Caulk, 0.6f, 0.4f, 0.4f},
	    {"ferry", 7.0f, T::Ferry, 0.6f, 0.4f, 1.0f},
	    {"no method", 7.0f, T::None, 0.6f, 0.4f, 0.0f},
	    {"too deep to ford", 4.0f, T::Ford, 0.0f, 0.4f, 0.0f},
	    {"too deep to ford, caulked", 4.0f, T::Caulk, 0.0f, 0.4f, 0.4f},
	    {"too deep, the ferry still certain", 4.0f, T::Ferry, 0.0f, 0.4f, 1.0f},
	};
	for (const auto& Case : Cases)
	{
		Db->GlobalRiverCrossing.FordMaxDepth = Case.FordMaxDepth;
		Mode.RiverTravelType = Case.Method;
		EXPECT_NEAR(Mode.GetRiverFordSuccessChance(), Case.Ford, 1e-6f) << Case.Name;
		EXPECT_NEAR(Mode.GetRiverCaulkSuccessChance(), Case.Caulk, 1e-6f) << Case.Name;
		EXPECT_NEAR(Mode.GetRiverSelectedTravelTypeSuccessChance(), Case.Selected, 1e-6f) << Case.Name;
	}
	// A loaded, damaged wagon: the scratch grid is filled from the inventory, and damage weighs on both.
	Db->GlobalRiverCrossing.FordMaxDepth = 7.0f;
	for (uint32 Cell = 0; Cell < 6; ++Cell)
	{
		Run().Inventory.push_back({GoodsTestWorld::Wheel, 1, int32(Cell % 4), int32(Cell / 4), 0});
	}
	std::fill_n(Run().WagonDamage.begin(), 2, uint32(EWagonDamageType::Exposed));
	EXPECT_NEAR(Mode.GetRiverFordSuccessChance(), 0.3f + 0.05f + 0.1f, 1e-6f);
}

namespace
{
	std::string Figure(float Value)
	{
		char Text[32];
		std::snprintf(Text, sizeof(Text), "%.9g", double(Value));
		return Text;
	}
}

// The days to the next location, the wagon's damage percentages and the current waypoint connection's progress
// over a grid of cases, against content_queries_reference.py's computation over the same rows.
TEST_F(FContentQueries, FiguresAgreeWithTheIndependentReference)
{
	Db->Paces = {Pace(EPaceTypes::Steady, 8, 0, 18, 0, 2.0f), Pace(EPaceTypes::Strenuous, 7, 30, 20, 15, 3.0f),
	             Pace(EPaceTypes::Gruelling, 6, 0, 6, 0, 2.5f), Pace(EPaceTypes::Zen, 9, 0, 17, 0, 0.0f),
	             Pace(EPaceTypes::Steady, 20, 0, 4, 0, 1.5f)};
	Db->WaypointNodes.resize(4);
	Db->Waypoints.resize(4);
	Db->Globals.WaypointNodeStart = 0;
	Db->WaypointConnections = {{0, 0, 1}, {1, 0, 1}, {1, 1, 2}, {1, 2, 3}};
	Build();
	const float RouteMiles = Db->Routes[1].Distance;
	std::string Ours;
	std::string Python = "paces = {";
	for (size_t Row = 0; Row < Db->Paces.size(); ++Row)
	{
		const PacesRow& P = Db->Paces[Row];
		Python += std::to_string(Row) + ": (" + std::to_string(P.StartHour) + ", " + std::to_string(P.StartMinute) +
		          ", " + std::to_string(P.EndHour) + ", " + std::to_string(P.EndMinute) + ", " +
		          Figure(P.MaxSpeedMPH) + "), ";
	}
	Python += "}\ndays = [\n";

	Run().RoutePath = 1; // Start to River
	for (const bool bArrived : {false, true})
	{
		Run().Location = bArrived ? SimTestWorld::River : SimTestWorld::Start;
		for (const float Progress : {0.0f, 10.0f, 33.3f, 60.0f, 95.0f, 99.9f, 100.0f, 120.0f})
		{
			for (const uint32 TimeOfDay : {0u, 6u * 3600, 7u * 3600 + 1800, 12u * 3600, 17u * 3600 + 3599,
			                               18u * 3600, 19u * 3600 + 60, 23u * 3600 + 3540})
			{
				for (const uint32 Current : {0u, 1u, 3u, 4u, 9u})
				{
					for (const int32 Asked : {0, 1, 2, 3, 4, 7})
					{
						Run().RouteProgress = Progress;
						Run().DateTime.Seconds = 40 * 86400 + TimeOfDay;
						Run().TravelPace = Current;
						int32 Days = -7;
						Mode.GetTimeToNextLocation(FPace_ID(Asked), Days);
						const std::string Case = Figure(Progress) + " " + std::to_string(TimeOfDay) + " " +
						                         std::to_string(Current) + " " + std::to_string(Asked) + " " +
						                         std::to_string(int32(bArrived));
						Ours += "days " + Case + ": " + std::to_string(Days) + "\n";
						Python += "    (" + Figure(Progress) + ", " + std::to_string(TimeOfDay) + ", " +
						          std::to_string(Current) + ", " + std::to_string(Asked) + ", " +
						          (bArrived ? "True" : "False") + "),\n";
					}
				}
			}
		}
	}

	Python += "]\ndamage = [\n";
	for (const int32 Limit : {0, 1, 3, 4, 7})
	{
		for (uint32 Weakened = 0; Weakened <= 12; Weakened += 3)
		{
			for (uint32 Exposed = 0; Weakened + Exposed <= 12; Exposed += 2)
			{
				const uint32 Disabled = (12 - Weakened - Exposed) / 2;
				Db->Wagons[GoodsTestWorld::WagonRow].SlotDamageLimit = Limit;
				Run().WagonDamage.assign(12, 0);
				std::fill_n(Run().WagonDamage.begin(), Weakened, uint32(EWagonDamageType::Weakened));
				std::fill_n(Run().WagonDamage.begin() + Weakened, Exposed, uint32(EWagonDamageType::Exposed));
				std::fill_n(Run().WagonDamage.begin() + Weakened + Exposed, Disabled,
				            uint32(EWagonDamageType::Disabled));
				int32 WeakenedPercent = -1, ExposedPercent = -1;
				Mode.GetWagonDamagePercent(WeakenedPercent, ExposedPercent);
				const std::string Case = std::to_string(Weakened) + " " + std::to_string(Exposed) + " " +
				                         std::to_string(Disabled) + " " + std::to_string(Limit);
				Ours += "damage " + Case + ": " + std::to_string(WeakenedPercent) + " " +
				        std::to_string(ExposedPercent) + "\n";
				Python += "    (" + std::to_string(Weakened) + ", " + std::to_string(Exposed) + ", " +
				          std::to_string(Disabled) + ", " + std::to_string(Limit) + "),\n";
			}
		}
	}

	Python += "]\nsegments = [\n";
	FWaypointData& Data = Run().WaypointData;
	OnThirdConnection(Data);
	for (const auto& [Start, End] : {std::pair{40.0f, 70.0f}, {0.0f, 0.1f}, {12.5f, 12.5f}, {33.3f, 91.7f}, {5.0f, 2.0f}})
	{
		for (const float Progress : {0.0f, 2.0f, 12.5f, 40.0f, 52.0f, 69.99f, 70.0f, 100.0f})
		{
			Data.SegmentStart = Start;
			Data.SegmentEnd = End;
			Run().RouteProgress = Progress;
			const FWaypointMapData Map = Mode.GetWaypointMap();
			ASSERT_EQ(Map.Connections.size(), 3u);
			const std::string Case = Figure(Progress) + " " + Figure(Start) + " " + Figure(End);
			Ours += "segment " + Case + ": " + Figure(Map.Connections[2].Progress) + "\n";
			Python += "    (" + Figure(Progress) + ", " + Figure(Start) + ", " + Figure(End) + "),\n";
		}
	}
	Python += "]\n";

	const std::string Reference = std::string(TREKWOOD_SOURCE_DIR) +
	                              "/Plugins/Game/Simulation/Source/HWGSimulation/Tests/GameMode";
	Python += "import sys\nsys.path.insert(0, '" + Reference + "')\nimport content_queries_reference as reference\n"
	          "sys.stdout.write(reference.answer(paces, " + Figure(RouteMiles) + ", days, damage, segments))\n";
	EXPECT_EQ(Ours, RunPython(Python, "/usr/bin/python3"));
}
