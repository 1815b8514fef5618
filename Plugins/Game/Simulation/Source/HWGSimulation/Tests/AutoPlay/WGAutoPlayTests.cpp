#include "AutoPlay/WGAutoPlay.h"

#include "GameFramework/World.h"

#include <gtest/gtest.h>

// The switch over the world's actors: false without an actor, true spawns one that ticks, off and on again keep it.
TEST(FWGAutoPlayActor, TheSwitchSpawnsOnceAndToggles)
{
	UWorld* World = NewObject<UWorld>();
	EXPECT_FALSE(AWGAutoPlay::IsAutoPlayEnabled(World));
	AWGAutoPlay::SetAutoPlayEnabled(false, World);
	EXPECT_TRUE(World->GetActorsOfClass<AWGAutoPlay>().empty()) << "off spawns nothing";
	AWGAutoPlay::SetAutoPlayEnabled(true, World);
	EXPECT_TRUE(AWGAutoPlay::IsAutoPlayEnabled(World));
	AWGAutoPlay::SetAutoPlayEnabled(false, World);
	EXPECT_FALSE(AWGAutoPlay::IsAutoPlayEnabled(World));
	AWGAutoPlay::SetAutoPlayEnabled(true, World);
	EXPECT_TRUE(AWGAutoPlay::IsAutoPlayEnabled(World));
	EXPECT_EQ(World->GetActorsOfClass<AWGAutoPlay>().size(), 1u);
	// Without a game mode the actor ticks but plays nothing.
	World->Tick(0.1f);
	EXPECT_EQ(World->GetActorsOfClass<AWGAutoPlay>().front()->GetPlayer(), nullptr);
	EXPECT_FALSE(AWGAutoPlay::IsAutoPlayEnabled(nullptr));
	DestroyObject(World);
}
