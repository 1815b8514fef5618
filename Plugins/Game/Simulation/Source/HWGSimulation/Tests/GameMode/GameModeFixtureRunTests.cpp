#include "GameModeTestWorld.h"

#include <rapidjson/document.h>

#include <sstream>

using namespace GameModeTest;

namespace
{
	struct FFixtureRun : FGameModeWorld
	{
		uint32 Row(bool (*Lookup)(const GameDB&, const char*, uint32&), const char* Name) const
		{
			return Find(Lookup, Name);
		}

		uint32 Connection(const char* From, const char* To) const
		{
			uint32 Index = 0;
			EXPECT_TRUE(FindWaypointConnectionsRowIndex(*Db, Find(&FindWaypointMapsRowIndex, "EmberfieldTrails"),
			                                            Find(&FindWaypointNodesRowIndex, From),
			                                            Find(&FindWaypointNodesRowIndex, To), Index));
			return Index;
		}

		/**
		 * The fixture journey's party and goods from the outfitter to the river town, played through the core at 30
		 * ticks a second with every wait answered by the scripted content; the content's lines, and whether it got
		 * there.
		 */
		std::string Play(bool& bArrived)
		{
			NewRun(11);
			ToShop();
			BuyFixtureJourneyGoods();
			Host->RouteAnswer.Type = uint32(ESimCommandType::SetRoute);
			Host->RouteAnswer.A = Find(&FindRoutesRowIndex, "EmberfieldToCopperford");
			Host->WaypointAnswer.Type = uint32(ESimCommandType::SetWaypoint);
			Host->WaypointAnswer.A = Connection("Ferngate", "Owlhollow");
			bArrived = TickUntil(EGameState::Location, 300);
			EXPECT_TRUE(bArrived) << "the outfitter opens on the town";
			Host->Send(ESimCommandType::SetDepartLocation);
			bArrived = TickUntil(EGameState::Travelling, 3000);
			EXPECT_TRUE(bArrived) << "on the way";
			Host->WaypointAnswer.A = Connection("Owlhollow", "MapEnd");
			bArrived = TickUntil(EGameState::Location, 400000);
			return Host->Lines;
		}
	};
}

// The run from the outfitter to the next town, answered by a scripted content, writes the same lines twice; every
// line is one JSON object and the journey's state changes are among them.
TEST_F(FFixtureRun, FromTheShopToTheNextTownTwice)
{
	bool bArrived = false;
	const std::string First = Play(bArrived);
	ASSERT_TRUE(bArrived) << "the party reaches the river town";
	EXPECT_EQ(Host->GetRunState().Location, Find(&FindLocationsRowIndex, "Copperford"));
	const std::string Second = Play(bArrived);
	EXPECT_TRUE(First == Second) << "the two runs' lines differ";

	std::istringstream Lines(First);
	std::string Line;
	size_t Count = 0;
	size_t StateChanges = 0;
	while (std::getline(Lines, Line))
	{
		rapidjson::Document Doc;
		ASSERT_FALSE(Doc.Parse(Line.c_str()).HasParseError()) << Line;
		ASSERT_TRUE(Doc.IsObject() && Doc.HasMember("Event")) << Line;
		StateChanges += std::string(Doc["Event"].GetString()) == "GameStateChange";
		++Count;
	}
	EXPECT_GT(Count, 100u);
	EXPECT_GE(StateChanges, 4u);
	EXPECT_FALSE(Host->Saves.empty()) << "the trail states autosave";
	EXPECT_FALSE(Host->IsEventPaused());
}
