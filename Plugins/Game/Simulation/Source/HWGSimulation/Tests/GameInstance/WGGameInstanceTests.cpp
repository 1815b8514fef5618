// Which game database a world object reaches.

#include "GameDB/GameDBFallback.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"

#include <gtest/gtest.h>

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
