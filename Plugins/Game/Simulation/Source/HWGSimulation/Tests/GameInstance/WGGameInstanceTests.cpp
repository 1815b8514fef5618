// Which game database a world object reaches.

#include "GameDB/DatabaseAccess.h"
#include "GameDB/GameDBFallback.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

namespace
{
	class AThing : public AActor
	{
	};

	class UWGGameInstanceSubclass : public UWGGameInstance
	{
	};
}

TEST(WGGameInstance, WorldObjectsReachTheirGameInstancesDatabaseOrTheFallback)
{
	EXPECT_EQ(GetGameDBFromWorldObject(nullptr), GetFallbackGameDB());

	FEngineLoop Game;
	auto* Instance = static_cast<UWGGameInstance*>(Game.Init(std::make_unique<UWGGameInstanceSubclass>()));
	AThing* Thing = Game.GetWorld()->SpawnActor<AThing>("Thing");
	EXPECT_EQ(GetGameDBFromWorldObject(Thing), &Instance->GameDB);
	EXPECT_EQ(GetGameDBFromWorldObject(Instance), &Instance->GameDB);
	Game.Exit();

	FEngineLoop OtherGame;
	OtherGame.Init(std::make_unique<UGameInstance>());
	EXPECT_EQ(GetGameDBFromWorldObject(OtherGame.GetWorld()->SpawnActor<AThing>("Thing")), GetFallbackGameDB());
	OtherGame.Exit();
}

// The lookup remembers the last game instance of the game that it found: it must still follow the world's game
// instance whenever that changes, see a database changed in place, and never take an object made later where a
// destroyed game instance was for that one.
TEST(WGGameInstance, TheDatabaseLookupFollowsTheWorldsGameInstanceAndForgetsADestroyedOne)
{
	FEngineLoop Game;
	UGameInstance* Plain = Game.Init(std::make_unique<UGameInstance>());
	UWorld* World = Game.GetWorld();
	AThing* Thing = World->SpawnActor<AThing>("Thing");

	UWGGameInstance First;
	UWGGameInstanceSubclass Second;
	UWGGameInstance* const Turns[] = {&First, &Second, &First, &First, &Second};
	for (UWGGameInstance* Instance : Turns)
	{
		World->SetGameInstance(Instance);
		EXPECT_EQ(GetGameDBFromWorldObject(Thing), &Instance->GameDB);
	}
	World->SetGameInstance(Plain);
	EXPECT_EQ(GetGameDBFromWorldObject(Thing), GetFallbackGameDB());
	World->SetGameInstance(nullptr);
	EXPECT_EQ(GetGameDBFromWorldObject(Thing), GetFallbackGameDB());

	// The rows a query copies are the database's as it is now, replaced whole or changed in place.
	World->SetGameInstance(&First);
	EXPECT_EQ(UDatabaseAccess::GetRiverCrossing(FRiverCrossing_ID(0), Thing).Name.ToStdString(), "");
	GameDB Replacement;
	Replacement.RiverCrossings.emplace_back().Name = "Ashford";
	First.GameDB = Replacement;
	EXPECT_EQ(UDatabaseAccess::GetRiverCrossing(FRiverCrossing_ID(0), Thing).Name.ToStdString(), "Ashford");
	First.GameDB.RiverCrossings[0].Name = "Brackwater";
	EXPECT_EQ(UDatabaseAccess::GetRiverCrossing(FRiverCrossing_ID(0), Thing).Name.ToStdString(), "Brackwater");

	// A game instance of another class, made at the address of the one found last after it was destroyed, is not
	// taken for it.
	alignas(UWGGameInstance) std::byte Storage[sizeof(UWGGameInstance)];
	auto* Gone = new (Storage) UWGGameInstance;
	World->SetGameInstance(Gone);
	EXPECT_EQ(GetGameDBFromWorldObject(Thing), &Gone->GameDB);
	Gone->~UWGGameInstance();
	auto* Other = new (Storage) UGameInstance;
	ASSERT_EQ(static_cast<void*>(Other), static_cast<void*>(Gone));
	World->SetGameInstance(Other);
	EXPECT_EQ(GetGameDBFromWorldObject(Thing), GetFallbackGameDB());
	EXPECT_EQ(GetGameDBFromWorldObject(Thing), GetFallbackGameDB());
	Other->~UGameInstance();

	World->SetGameInstance(Plain);
	Game.Exit();
}
