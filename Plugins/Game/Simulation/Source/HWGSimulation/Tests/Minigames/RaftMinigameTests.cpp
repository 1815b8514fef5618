// The raft actor over a world of streamed tile levels: its lifecycle, the obstacle sets it switches, runs that
// finish or sink with their events, sounds and bounty reports, and the presentation's formulas.

#include "AutoPlay/WGAutoPlay.h"
#include "Events/EventNodeTypes.h"
#include "GameFramework/ActorState.h"
#include "GameFramework/LevelStreaming.h"
#include "GameFramework/PlayerInput.h"
#include "GameInstance/SoundActions.h"
#include "Math/Quat.h"
#include "Minigames/RaftMinigame.h"
#include "Misc/PlatformMisc.h"
#include "MinigameTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
	constexpr float Frame = 1.0f / 60.0f;
	const FName StartPackage("/Game/RaftTest/Start");
	const FName MiddlePackage("/Game/RaftTest/Middle");
	const FName EndPackage("/Game/RaftTest/End");

	// Journals the raft's events in the order they are raised. The two Request overrides only
	// record the request and leave the phase as it is, so a test has to call EndPregame or End
	// itself to move on.
	class AJournalRaft : public AWGRaftMinigame
	{
	public:
		std::vector<std::string> Events;
		// Makes OnComplete call End, so that the raft is torn down while its own tick is still on
		// the stack.
		bool bEndOnComplete = false;
		void OnCollision() override { Events.push_back("Collision"); }
		void OnComplete() override
		{
			Events.push_back("Complete");
			if (bEndOnComplete)
			{
				End(); // from inside the run step
			}
		}
		void OnHealthChanged() override { Events.push_back("HealthChanged"); }
		void OnInitialized() override { Events.push_back("Initialized"); }
		void OnStartTileLoaded() override { Events.push_back("StartTileLoaded"); }
		void OnStartTileShown() override { Events.push_back("StartTileShown"); }
		void RequestEndPregame() override { Events.push_back("RequestEndPregame"); }
		void RequestEndPostgame() override { Events.push_back("RequestEndPostgame"); }
		size_t Count(const std::string& Event) const { return size_t(std::count(Events.begin(), Events.end(), Event)); }
	};

	class ATestSign : public AActor
	{
	public:
		// The root component gives the actor a transform, which the location and rotation checks
		// on signs, followers and visuals read back.
		ATestSign() { SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root"))); }
	};
	// A type of its own, with nothing added, so that a dynamic_cast can tell which of the
	// registered classes was spawned.
	class AExplosion : public ATestSign
	{
	};
	class AVisualA : public ATestSign
	{
	};

	/** A tile level of Length: one obstacle set per difficulty, each with rocks of 40 at RockXs spread along it. */
	void RegisterTile(FName Package, float Length, const std::vector<float>& RockXs)
	{
		std::vector<FRaftRockField::FRock> Rocks;
		for (size_t I = 0; I < RockXs.size(); ++I)
		{
			// Each rock sits in the middle of its equal share of the length, measured from the
			// tile's centre. Two rocks on a tile of 2000 stand at -500 and 500, four at -750,
			// -250, 250 and 750.
			Rocks.push_back({RockXs[I], -Length * 0.5f + Length * (float(I) + 0.5f) / float(RockXs.size()), 40.0f});
		}
		// The same rocks go into all three sets, so the layout the raft meets does not depend on
		// the difficulty drawn.
		RegisterRaftTileLevel(Package, Length, {Rocks, Rocks, Rocks});
	}

	// A world with one raft that is configured but not started. Its start and end tiles hold no
	// rocks; the middle tile gets those the test passes in, so RockXs alone decides whether the
	// raft can be hit.
	struct FRaftWorld : FMinigameTestWorld
	{
		explicit FRaftWorld(uint32 Raft, std::vector<float> RockXs = {})
		{
			// The levels and actor classes are registered under the paths that the raft's soft
			// references name below, and have to be there before a test calls Start.
			RegisterTile(StartPackage, 4000.0f, {});
			RegisterTile(MiddlePackage, 2000.0f, RockXs);
			RegisterTile(EndPackage, 4000.0f, {});
			RegisterSpawnableActorClass<ATestSign, AActor>("/Game/RaftTest/BP_Sign.BP_Sign_C");
			RegisterSpawnableActorClass<AExplosion, AActor>("/Game/RaftTest/BP_Boom.BP_Boom_C");
			RegisterSpawnableActorClass<AVisualA, AActor>("/Game/RaftTest/BP_RaftA.BP_RaftA_C");
			Controller = World->SpawnActor<APlayerController>(FName("Player"));
			// Play begins before the raft is spawned, so the raft joins a world that is already
			// running and has its controller.
			World->BeginPlay();
			Minigame = World->SpawnActor<AJournalRaft>(FName("Raft"));
			Minigame->StartLocation = FVector(0.0f, 0.0f, -5000.0f);
			Minigame->StartTileInfo.Level = TSoftObjectPtr<UWorld>(FSoftObjectPath("/Game/RaftTest/Start.Start"));
			Minigame->EndTileInfo.Level = TSoftObjectPtr<UWorld>(FSoftObjectPath("/Game/RaftTest/End.End"));
			// A single entry for the middle tile; the raft makes several streamed copies of it by
			// itself.
			Minigame->TileInfos = {{2000.0f, TSoftObjectPtr<UWorld>(FSoftObjectPath("/Game/RaftTest/Middle.Middle"))}};
			Minigame->SetRaftID(FRaft_ID(Raft));
		}
		// The package registry is reached through a global accessor and outlives the world, so the
		// tile levels are taken out again before another test registers its own rocks under the
		// same names.
		~FRaftWorld()
		{
			for (FName Package : {StartPackage, MiddlePackage, EndPackage})
			{
				FLevelPackages::Get().Unregister(Package);
			}
		}

		void Tick(int32 Frames = 1)
		{
			for (int32 I = 0; I < Frames; ++I)
			{
				World->Tick(Frame);
			}
		}
		/** Ticks until the state is State (or Frames pass). */
		void TickUntil(ERaftState State, int32 Frames = 60 * 120)
		{
			// The limit keeps a run that never reaches State from hanging the test; the default is
			// 120 s of frames. Reaching the limit is not reported here, so callers check the state
			// afterwards.
			for (int32 I = 0; I < Frames && Minigame->GetRaftStateEnum() != State; ++I)
			{
				Tick();
			}
		}
		// Brings the raft from Idle to Running. The first tick leaves Loading for Pregame, and the
		// other two give the start tile time to load and be shown before the pregame is ended.
		void StartRunning()
		{
			Minigame->Start();
			Tick(3);
			Minigame->EndPregame();
		}

		// Returns a copy, so a result taken earlier does not grow with later sounds, and iterators
		// from two calls must not be mixed.
		std::vector<std::string> Sounds() const { return Instance->SoundActions; }

		APlayerController* Controller = nullptr;
		AJournalRaft* Minigame = nullptr;
	};

	const std::string MoveSound = GetSoundActionGuid(EAumbraActions_Foley::Play_WG_FOL_Wagon_Minigame_Raft_Move);
	const std::string MultiplierSound =
	    GetSoundActionGuid(EAumbraActions_UI::Play_WG_UI_IG_Minigame_Raft_Score_Multiplier_Up);

	FActiveBountyCondition Condition(EContractBountyConditionType Type, std::vector<int32> Params)
	{
		// Contract 7, set 8 and an index of the type plus 100 make each report traceable to its
		// condition: type 6 is reported as "7/8/106".
		return {uint32(Type), 7, 8, uint32(Type) + 100, std::move(Params), {}};
	}

	/** Obstacle sets of a loaded tile level: (difficulty, active) in actor order. */
	std::vector<std::pair<int32, bool>> SetsOf(const ULevelStreamingDynamic* Level)
	{
		std::vector<std::pair<int32, bool>> Sets;
		// The level has to be loaded before this is called, because the result of GetLoadedLevel
		// is used without a check.
		for (AActor* Actor : Level->GetLoadedLevel()->GetActors())
		{
			if (auto* Set = dynamic_cast<ARaftObstacleSet*>(Actor))
			{
				Sets.push_back({int32(Set->Difficulty), Set->bActive});
			}
		}
		return Sets;
	}
} // namespace

TEST(RaftMinigame, LoadingEndsOnTheFirstTickWhetherOrNotTheStartTileIsLoaded)
{
	for (const bool bLoadedFirst : {false, true})
	{
		FRaftWorld Raft(0);
		Raft.Minigame->Start();
		EXPECT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Loading);
		if (bLoadedFirst)
		{
			// Completes the pending loads before any tick, which gives the case where the start
			// tile is ready first. Without it, the first tick meets a tile that is still loading.
			FlushLevelStreaming(Raft.World);
			ASSERT_TRUE(Raft.Minigame->GetStartTile().Level->IsLevelLoaded());
		}
		Raft.Tick();
		EXPECT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Pregame) << bLoadedFirst;
		EXPECT_EQ(Raft.Minigame->Count("Initialized"), 1u) << bLoadedFirst;
		// Three more ticks let the late tile catch up, so both cases end with one event of each
		// kind. They also show that initialization is not repeated when the tile arrives after
		// Pregame has begun.
		Raft.Tick(3);
		EXPECT_EQ(Raft.Minigame->Count("Initialized"), 1u);
		EXPECT_EQ(Raft.Minigame->Count("StartTileLoaded"), 1u);
		EXPECT_EQ(Raft.Minigame->Count("StartTileShown"), 1u);
	}
}

TEST(RaftMinigame, StreamsTilesSwitchesObstacleSetsAndEndReleasesEverything)
{
	// Raft 1 runs endlessly. The rocks stand 300 to either side of the line the raft keeps without
	// input, so streaming can be watched without a hit.
	FRaftWorld Raft(1, {-300.0f, 300.0f});
	EXPECT_FALSE(Raft.Minigame->IsActorTickEnabled());
	UInputComponent* Input = GetOrCreateInputComponent(Raft.Controller);
	// The keys are pressed through the controller's input component and not through the setters,
	// which covers the key bindings and shows that they work before Start.
	Input->InputKey(EKeys::Left, IE_Pressed);
	EXPECT_TRUE(Raft.Minigame->GetInputMoveLeft());
	Input->InputKey(EKeys::Left, IE_Released);
	Input->InputKey(EKeys::Right, IE_Pressed);
	EXPECT_FALSE(Raft.Minigame->GetInputMoveLeft());
	EXPECT_TRUE(Raft.Minigame->GetInputMoveRight());
	Input->InputKey(EKeys::Right, IE_Released);
	EXPECT_TRUE(Raft.Sounds().empty()) << "the keys play no sound";

	Raft.Minigame->Start();
	EXPECT_TRUE(Raft.Minigame->IsActorTickEnabled());
	// Three copies of the middle tile, the start and the end tile, each its own instance.
	const TArray<ULevelStreamingDynamic*> Levels = GetStreamingLevels(Raft.World);
	ASSERT_EQ(Levels.size(), 5u);
	std::vector<std::string> Names;
	for (const ULevelStreamingDynamic* Level : Levels)
	{
		Names.push_back(Level->GetName().c_str());
	}
	std::sort(Names.begin(), Names.end());
	// Sorting brings equal names together, so unique returns the end only if no two streamed
	// instances share a name.
	EXPECT_EQ(std::unique(Names.begin(), Names.end()), Names.end());
	EXPECT_NE(Names[0].find("/Game/RaftTest/"), std::string::npos);
	EXPECT_NE(Names[0].find("_LevelInstance_"), std::string::npos);

	Raft.Tick(3);
	Raft.Minigame->EndPregame();
	Raft.Tick(3);
	// The start tile and the middle tiles laid ahead are loaded, each with one easy set switched on.
	std::vector<const FRaftTileInstance*> Laid{&Raft.Minigame->GetStartTile()};
	for (const FRaftTileInstance& Tile : Raft.Minigame->GetTileInstances())
	{
		// After these ticks no load may still be pending: a copy is loaded exactly when the course
		// wants it.
		EXPECT_EQ(Tile.Level->IsLevelLoaded(), Tile.Level->ShouldBeLoaded());
		if (Tile.Level->IsLevelLoaded())
		{
			Laid.push_back(&Tile);
		}
	}
	// The levels actually loaded must match the tiles the course counts as active. The end tile is
	// not in this list, since an endless run does not lay it.
	EXPECT_EQ(Laid.size(), Raft.Minigame->GetCourse()->ActiveTiles.size());
	int32 Refreshed = 0;
	for (const FRaftTileInstance* Tile : Laid)
	{
		if (Tile->bPendingRefresh)
		{
			continue; // laid this tick: its sets are drawn on the next
		}
		++Refreshed;
		// Difficulty 0 is easy. The harder sets are present in the level too, but switched off.
		EXPECT_EQ(SetsOf(Tile->Level), (std::vector<std::pair<int32, bool>>{{0, true}, {1, false}, {2, false}}));
		for (AActor* Actor : Tile->Level->GetLoadedLevel()->GetActors())
		{
			if (auto* Set = dynamic_cast<ARaftObstacleSet*>(Actor))
			{
				TArray<AActor*> Rocks{Set};
				GetAttachedActors(Set, Rocks);
				for (AActor* Each : Rocks)
				{
					// Visibility and collision must switch together for the set and its rocks;
					// otherwise the raft could hit a rock that is not shown, or pass through one
					// that is.
					EXPECT_EQ(Each->IsHidden(), !Set->bActive);
					EXPECT_EQ(GetActorEnableCollision(Each), Set->bActive);
				}
			}
		}
	}

	// Guards against an empty check above: tiles waiting for their refresh are skipped, so at
	// least the start tile and one middle tile must really have been compared.
	EXPECT_GE(Refreshed, 2);
	// Paused, nothing moves; resumed, the course streams on and drops the start tile behind.
	Raft.Minigame->SetPaused(true);
	const float Before = Raft.Minigame->GetRun()->Distance;
	Raft.Tick(30);
	EXPECT_EQ(Raft.Minigame->GetRun()->Distance, Before);
	Raft.Minigame->SetPaused(false);
	// At 6500 the rear limit is 4500, which is past the start tile's far edge at 4000. The bound
	// of 30 s only stops a raft that does not get there.
	for (int32 I = 0; I < 60 * 30 && Raft.Minigame->GetRun()->Distance < 6500.0f; ++I)
	{
		Raft.Tick();
	}
	EXPECT_EQ(Raft.Minigame->Count("Collision"), 0u) << "the rocks stand beside the raft's line";
	EXPECT_GE(Raft.Minigame->GetRun()->Distance, 6500.0f);
	EXPECT_FALSE(Raft.Minigame->GetStartTile().Level->IsLevelLoaded()) << "dropped 2000 behind its far edge";
	EXPECT_LE(Raft.Minigame->GetCourse()->ActiveTiles.size(), 4u);
	EXPECT_GE(Raft.Minigame->GetScoreMultiplier(), 2);
	// Comparing the whole list also rules out move sounds, as no key is pressed during this run.
	EXPECT_EQ(Raft.Sounds(), (std::vector<std::string>{MultiplierSound})) << "the multiplier rose once, endless";

	// End resets the state, the raft id, the camera pointer and the ticking at once. The streamed
	// levels and spawned actors are checked only after one more tick of the world.
	Raft.Minigame->End();
	EXPECT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Idle);
	EXPECT_EQ(Raft.Minigame->GetRaftID(), FRaft_ID());
	EXPECT_EQ(Raft.Minigame->Camera, nullptr);
	EXPECT_FALSE(Raft.Minigame->IsActorTickEnabled());
	Raft.Tick();
	EXPECT_TRUE(GetStreamingLevels(Raft.World).empty());
	EXPECT_TRUE(Raft.World->GetActorsOfClass<ARaftObstacleSet>().empty());
	EXPECT_TRUE(Raft.World->GetActorsOfClass<ACameraActor>().empty());
	// An empty collision scene shows that the rocks' bodies went with their levels and cannot be
	// hit by a later run.
	EXPECT_TRUE(Raft.World->GetCollisionScene().GetBodies().empty());
	// Everything the minigame spawned is gone: the controller, the fake game mode, the helper and itself remain.
	EXPECT_EQ(Raft.World->GetActors().size(), 5u);
}

TEST(RaftMinigame, ARunFinishesWithSoundsAndBountyReports)
{
	FRaftWorld Raft(0);
	// The contract config has to be filled before the run starts. Its ID of 0 selects
	// Contracts[0], whose required score of 20 is set below.
	FActiveContractConfig& Contract = Raft.GameMode->RunState.ContractConfig;
	Contract.ID = 0;
	Contract.BountyConditions = {
	    Condition(EContractBountyConditionType::RaftingDontHitObstacleForXAfterStart, {5}),
	    Condition(EContractBountyConditionType::RaftingDontHitObstacleOftenThanX, {3}),
	    Condition(EContractBountyConditionType::RaftingReachTheTargetScoreHavingXLivesLeft, {3}),
	    Condition(EContractBountyConditionType::RaftingProlongXScoreModifierForY, {2, 3}),
	};
	Raft.Db().Contracts.resize(1);
	Raft.Db().Contracts[0].RequiredScore = 20;
	Raft.Minigame->SetInitialDamage(2);
	// Given in ascending order on purpose, so that the check on the first sign post proves the
	// sorting.
	Raft.Minigame->SignPostInfos = {{5.0f, TSoftClassPtr<AActor>("/Game/RaftTest/BP_Sign.BP_Sign_C")},
	                                {40.0f, TSoftClassPtr<AActor>("/Game/RaftTest/BP_Sign.BP_Sign_C")}};
	Raft.Minigame->SetInputMoveLeft(true);
	Raft.Minigame->SetInputMoveLeft(false);
	EXPECT_TRUE(Raft.Sounds().empty()) << "no move sound before the run";

	Raft.StartRunning();
	EXPECT_FALSE(Raft.Minigame->IsEndlessMode());
	ASSERT_EQ(Raft.Minigame->GetSignPosts().size(), 2u);
	EXPECT_EQ(Raft.Minigame->GetSignPosts()[0].TimeRemaining, 40.0f) << "largest first";
	// The run lasts 30 s up to the end tile, so a sign for 40 s remaining is already due at the
	// start, while the one for 5 s must wait until second 25.
	EXPECT_FALSE(Raft.Minigame->GetSignPosts()[0].Actor->IsHidden()) << "past its time at the start line";
	EXPECT_TRUE(Raft.Minigame->GetSignPosts()[1].Actor->IsHidden());

	Raft.Minigame->SetRaftID(FRaft_ID(1));
	EXPECT_EQ(Raft.Minigame->GetRaftID(), FRaft_ID(0)) << "ignored while running";
	// Unlike the raft id, the initial damage may change in the middle of a run.
	Raft.Minigame->SetInitialDamage(1);
	EXPECT_EQ(Raft.Minigame->GetInitialDamage(), 1);
	Raft.Minigame->SetInputMoveLeft(true);
	// Left is already held, so this second call is no new press and must stay silent. The right
	// press that follows counts on its own, which makes two sounds.
	Raft.Minigame->SetInputMoveLeft(true);
	Raft.Minigame->SetInputMoveRight(true);
	Raft.Tick(20);
	Raft.Minigame->SetInputMoveLeft(false);
	Raft.Minigame->SetInputMoveRight(false);
	EXPECT_EQ(Raft.Sounds(), (std::vector<std::string>{MoveSound, MoveSound})) << "one per rising edge";

	// With the 20 frames above this makes 1580, or about 26.3 s: past the 25 s at which the second
	// sign appears and before the end tile at 30 s.
	Raft.Tick(60 * 26);
	EXPECT_FALSE(Raft.Minigame->GetSignPosts()[1].Actor->IsHidden()) << "shown 5 s before the end tile";
	Raft.TickUntil(ERaftState::Complete);
	ASSERT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Complete);
	EXPECT_EQ(Raft.Minigame->Count("Complete"), 1u);
	EXPECT_EQ(Raft.Minigame->Count("Collision"), 0u);
	EXPECT_TRUE(Raft.Minigame->GetCourse()->bEndTilePlaced);
	EXPECT_TRUE(Raft.Minigame->GetEndTile().Level->ShouldBeLoaded());
	// One copy is kept so that begin and end belong to the same vector.
	const std::vector<std::string> Sounds = Raft.Sounds();
	EXPECT_EQ(std::count(Sounds.begin(), Sounds.end(), MultiplierSound), 0)
	    << "no multiplier sound on a course with an end tile";
	const size_t SoundsAtEnd = Raft.Sounds().size();
	// Called directly, because the sound must depend on the state of the run and not just on a key
	// being pressed.
	Raft.Minigame->TryPlayMoveSound();
	EXPECT_EQ(Raft.Sounds().size(), SoundsAtEnd) << "no move sound once complete";

	// Nothing moves in Complete.
	const float Distance = Raft.Minigame->GetRun()->Distance;
	Raft.Tick(30);
	EXPECT_EQ(Raft.Minigame->GetRun()->Distance, Distance);

	// The reports come in the order in which the contract lists its conditions. The third one asks
	// for 3 lives and is met although the initial damage was set to 1, so that damage does not
	// cost lives.
	Raft.Minigame->CheckForRaftingBountyConditions();
	// No hit (6 and 5), the target score with all lives (14), and over 3 s at the multiplier 2 (7).
	EXPECT_EQ(Raft.GameMode->Reached, (std::vector<std::string>{"7/8/106", "7/8/105", "7/8/114", "7/8/107"}));
}

TEST(RaftMinigame, HitsSinkTheRaftShowTheSinkAndSpawnTheExplosion)
{
	// Four rocks on the raft's own line, 500 apart on each middle tile, so a raft that is not
	// steered is bound to hit them.
	FRaftWorld Raft(0, {0.0f, 0.0f, 0.0f, 0.0f});
	FActiveContractConfig& Contract = Raft.GameMode->RunState.ContractConfig;
	Contract.BountyConditions = {Condition(EContractBountyConditionType::RaftingDontHitObstacleOftenThanX, {30})};
	Raft.Minigame->DeathExplosionAsset = TSoftClassPtr<AActor>("/Game/RaftTest/BP_Boom.BP_Boom_C");
	Raft.StartRunning();
	EXPECT_EQ(Raft.Minigame->GetCurrentHealthValue(), 3);

	bool bBlinked = false;
	for (int32 I = 0; I < 60 * 60 && !Raft.Minigame->GetRun()->IsSunk(); ++I)
	{
		Raft.Tick();
		const RaftRun& Run = *Raft.Minigame->GetRun();
		// The blinking is checked only within the recovery after a hit, while the recovery time is
		// still below the invulnerability time.
		if (Run.RecoveryTime < Run.RaftRow().InvulnerabilityTime && Raft.Minigame->GetShownVisual())
		{
			const float Phase = Run.RecoveryTime * Raft.Minigame->CollisionFlashesPerSecond;
			// The visual is hidden in the first half of each flash. A phase of 2.3 has the
			// fraction 0.3 and hides it, 2.7 shows it again.
			EXPECT_EQ(Raft.Minigame->GetShownVisual()->IsHidden(), Phase - std::floor(Phase) < 0.5f);
			bBlinked = bBlinked || Raft.Minigame->GetShownVisual()->IsHidden();
		}
	}
	ASSERT_TRUE(Raft.Minigame->GetRun()->IsSunk());
	EXPECT_TRUE(bBlinked);
	// Each hit costs one of the 3 lives, so the third is the fatal one.
	EXPECT_EQ(Raft.Minigame->Count("Collision"), 3u);
	EXPECT_EQ(Raft.Minigame->GetCurrentHealthValue(), 0);
	AActor* Explosion = Raft.Minigame->GetDeathExplosionActor();
	ASSERT_NE(dynamic_cast<AExplosion*>(Explosion), nullptr);
	// Once sunk, the sink actor takes over as the shown visual.
	EXPECT_EQ(Raft.Minigame->GetShownVisual(), Raft.Minigame->GetSinkActor());
	// Where the visual stood at the fatal hit; the sink is placed a tick later, with the camera moved on a little.
	EXPECT_NEAR(Explosion->GetActorLocation().Y, Raft.Minigame->GetSinkActor()->GetActorLocation().Y, 1.0f);

	Raft.Minigame->CheckForRaftingBountyConditions();
	EXPECT_TRUE(Raft.GameMode->Reached.empty()) << "hits closer than 30 s apart";
	// The content leaves from OnComplete, in the middle of the run step.
	Raft.Minigame->bEndOnComplete = true;
	// End moves the raft to Idle within the tick that raised OnComplete, so the wait is for Idle;
	// Complete would already be gone when the tick returns.
	Raft.TickUntil(ERaftState::Idle, 60 * 5);
	EXPECT_EQ(Raft.Minigame->Count("Complete"), 1u);
	EXPECT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Idle);
	Raft.Tick();
	EXPECT_TRUE(Raft.World->GetActorsOfClass<AExplosion>().empty());
}

TEST(RaftMinigame, PresentationFollowsTheCameraAndVisualFormulas)
{
	FRaftWorld Raft(0);
	AJournalRaft& Minigame = *Raft.Minigame;
	Minigame.PlayerYaw = 20.0f; // the visual's roll
	Minigame.PlayerRoll = 10.0f; // the visual's yaw
	// The second class is not registered and therefore cannot be spawned.
	Minigame.PlayerFollowerInfos = {{TSoftClassPtr<AActor>("/Game/RaftTest/BP_Sign.BP_Sign_C"), {0, -300, 0}, 1000.0f},
	                                {TSoftClassPtr<AActor>("/Game/RaftTest/BP_Missing.BP_Missing_C"), {}, 1.0f}};
	const TSoftClassPtr<AActor> A("/Game/RaftTest/BP_RaftA.BP_RaftA_C");
	// Each record marks a different pose with AVisualA, so the type of the actor shows which
	// record ended up where. The key -5 becomes 0 and comes first; the two records with key 2 keep
	// their order, straight pose before right pose.
	Minigame.SetRaftVisual({{{2, A, {}, {}}, {-5, {}, A, {}}, {2, {}, {}, A}}, {}});
	Raft.StartRunning();
	EXPECT_EQ(Minigame.GetFollowerInstances().size(), 1u) << "a follower that does not spawn is left out";
	// Sorted by key, negative keys raised to 0, equal keys in their order.
	const TArray<FRaftVisualInstance>& Visuals = Minigame.GetVisualInstances();
	// The checks below index the array, so a wrong size has to stop the test here.
	ASSERT_EQ(Visuals.size(), 3u);
	EXPECT_EQ(Visuals[0].MinCollisionCount, 0);
	EXPECT_NE(dynamic_cast<AVisualA*>(Visuals[0].LeftActor), nullptr);
	EXPECT_NE(dynamic_cast<AVisualA*>(Visuals[1].Actor), nullptr);
	EXPECT_NE(dynamic_cast<AVisualA*>(Visuals[2].RightActor), nullptr);

	// Half a second of running gives a distance above 0, so the terms that depend on it are really
	// tested.
	Raft.Tick(30);
	const RaftRun& Run = *Minigame.GetRun();
	// Camera: start + world offset + the local offset turned by (-45.5, 225, 0) (scipy: (1239.044, 1239.044,
	// 1783.126)) + a quarter of the strafe and the distance.
	const FVector CameraAt = Minigame.Camera->GetActorLocation();
	EXPECT_NEAR(CameraAt.X, 1239.0442f + 0.25f * Run.Strafe, 0.05f);
	EXPECT_NEAR(CameraAt.Y, 1500.0f + 1239.0442f + Run.Distance, 0.05f);
	EXPECT_NEAR(CameraAt.Z, -5000.0f + 1783.1261f, 0.05f);
	EXPECT_EQ(Minigame.Camera->GetActorRotation(), FRotator(-45.5f, 225.0f, 0.0f));

	// The visual 50 units from its place towards the camera, turned by camera then pose (scipy's composition).
	AActor* Shown = Minigame.GetShownVisual();
	EXPECT_EQ(Shown, Visuals[0].Actor) << "no push: the straight actor of damage 0";
	const FVector Place(Run.Strafe, 1000.0f + Run.Distance, -5000.0f);
	const FVector Towards = CameraAt - Place;
	const float Length = std::sqrt(Towards.X * Towards.X + Towards.Y * Towards.Y + Towards.Z * Towards.Z);
	// Scales the direction to a length of 50. With no strafe the direction is about (1239, 1739,
	// 1783) and 2782 long, which moves the visual by about (22.3, 31.3, 32.0).
	const FVector Expected = Place + Towards * (50.0f / Length);
	EXPECT_NEAR(Shown->GetActorLocation().X, Expected.X, 0.05f);
	EXPECT_NEAR(Shown->GetActorLocation().Y, Expected.Y, 0.05f);
	EXPECT_NEAR(Shown->GetActorLocation().Z, Expected.Z, 0.05f);
	EXPECT_NEAR(Shown->GetActorRotation().Pitch, -44.621048f, 1e-2f);
	EXPECT_NEAR(Shown->GetActorRotation().Yaw, -120.879184f, 1e-2f);
	EXPECT_NEAR(Shown->GetActorRotation().Roll, 9.978958f, 1e-2f);
	EXPECT_NEAR(Minigame.GetSkyActor()->GetActorLocation().Y, Expected.Y, 0.05f);
	// The sky takes the visual's Y but keeps X at 0, although the visual itself has moved about 22
	// towards the camera in X.
	EXPECT_EQ(Minigame.GetSkyActor()->GetActorLocation().X, 0.0f);

	// Pose and follower yaw by the inputs: the left push shows the right pose, both show the straight one and the
	// followers take the right push's yaw.
	struct FCase
	{
		bool bLeft, bRight;
		// A pointer to member names the expected pose, so one loop can read the right actor from
		// the same record in each case.
		AActor* FRaftVisualInstance::*Pose;
		float FollowerYaw;
	};
	const FCase Cases[] = {
	    {true, false, &FRaftVisualInstance::RightActor, 20.0f},
	    {false, true, &FRaftVisualInstance::LeftActor, -20.0f},
	    {true, true, &FRaftVisualInstance::Actor, -20.0f},
	    {false, false, &FRaftVisualInstance::Actor, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		Minigame.SetInputMoveLeft(Case.bLeft);
		Minigame.SetInputMoveRight(Case.bRight);
		// A single tick must be enough for the pose and the follower's yaw to follow the new
		// input.
		Raft.Tick();
		EXPECT_EQ(Minigame.GetShownVisual(), Visuals[0].*Case.Pose) << Case.bLeft << Case.bRight;
		EXPECT_FALSE(Minigame.GetShownVisual()->IsHidden());
		const AActor* Follower = Minigame.GetFollowerInstances()[0].Actor;
		EXPECT_NEAR(Follower->GetActorRotation().Yaw, Case.FollowerYaw, 1e-3f) << Case.bLeft << Case.bRight;
		// The offset of -300 is not turned with the follower: at a yaw of 20 degrees a turned
		// offset would shrink to about -282.
		EXPECT_NEAR(Follower->GetActorLocation().Y, Minigame.GetShownVisual()->GetActorLocation().Y - 300.0f, 1e-2f);
	}

	// Damage levels: the last record at or below the damage, initial damage counted (the raft uses it).
	Minigame.SetInitialDamage(2);
	Raft.Tick();
	// Both records with key 2 qualify for a damage of 2, and the later one wins. There has been no
	// hit, so the damage comes from the initial value alone.
	EXPECT_EQ(Minigame.GetShownVisual(), Visuals[2].Actor);
}

TEST(RaftMinigame, DarknessFadesOutAndBackBetweenWaits)
{
	FRaftWorld Raft(1);
	// Waits of exactly 1 s; the fixture fades in 0.5 s and stays dark 1 s.
	Raft.GameMode->RunState.ContractConfig.Modifiers = {
	    {uint32(EContractModifierType::RaftingRandomDarkness), {1000, 1000}, {}}};
	// The frames of StartRunning pass before the run begins, so the cases below count from frame 0
	// of Running.
	Raft.StartRunning();
	// The modifier gives its waits in milliseconds: 1000 becomes 1 s.
	EXPECT_FLOAT_EQ(Raft.Minigame->GetDarknessMinSeconds(), 1.0f);
	// Held by reference, so each case reads the camera's current settings.
	const FPostProcessSettings& Post = Raft.Minigame->Camera->GetCameraComponent()->PostProcessSettings;
	struct FCase
	{
		int32 Frames; // of running so far
		bool bOverride;
		float Tint;
	};
	// At 60 frames a second the wait ends at frame 60, the fade out at 90, the dark phase at 150
	// and the fade back at 180; the next fade starts at 240. Frame 75 is halfway through the fade
	// out, hence 0.5. Where the override is off, the tint listed is not compared.
	const FCase Cases[] = {
	    {30, false, 1.0f}, {75, true, 0.5f}, {120, true, 0.0f}, {165, true, 0.5f}, {200, false, 0.0f}, {230, false, 0.0f},
	    {256, true, 0.5f},
	};
	int32 Ran = 0;
	for (const FCase& Case : Cases)
	{
		// The frame numbers are totals, so only the difference to the previous case is run, such
		// as 75 - 30 = 45.
		Raft.Tick(Case.Frames - Ran);
		Ran = Case.Frames;
		EXPECT_EQ(Post.bOverride_SceneColorTint, Case.bOverride) << Case.Frames;
		if (Case.bOverride)
		{
			EXPECT_NEAR(Post.SceneColorTint.R, Case.Tint, 0.05f) << Case.Frames;
			EXPECT_EQ(Post.SceneColorTint.A, 1.0f);
		}
	}
	Raft.Minigame->SetPaused(true);
	const float Held = Raft.Minigame->GetDarknessTime();
	Raft.Tick(20);
	EXPECT_EQ(Raft.Minigame->GetDarknessTime(), Held) << "the darkness clock stops while paused";

	FRaftWorld Plain(1);
	Plain.StartRunning();
	// Ten seconds, far longer than the one full cycle seen above.
	Plain.Tick(600);
	EXPECT_FALSE(Plain.Minigame->Camera->GetCameraComponent()->PostProcessSettings.bOverride_SceneColorTint);
	// Adding frame times to minus infinity leaves it unchanged, so the clock cannot reach the
	// start of a fade.
	EXPECT_EQ(Plain.Minigame->GetDarknessTime(), -std::numeric_limits<float>::infinity())
	    << "without the modifier the wait never ends";
}

TEST(RaftMinigame, AsksToQuitWithoutALoadedDatabase)
{
	FMinigameTestWorld World(false);
	// With play already begun, spawning the raft is enough to trigger its check of the database,
	// and the exit request can be tested right after.
	World.World->BeginPlay();
	auto* Minigame = World.World->SpawnActor<AWGRaftMinigame>();
	EXPECT_TRUE(IsEngineExitRequested());
	// Start must do nothing here, as there are no database rows to set up a run from.
	Minigame->Start();
	EXPECT_FALSE(Minigame->IsRaftingStarted());
}

// The auto-play's hand-over at a raft node: the raft is asked to end its pregame in Pregame and its postgame once
// Complete; nothing while idle, loading or running, nor at another node.
TEST(RaftMinigame, TheAutoPlayEndsThePregameAndThePostgame)
{
	FRaftWorld Raft(0);
	const auto HandOver = [&](EEventNodeType Node) {
		// The journal is cleared first, so each result holds only what this one hand-over caused.
		// It is returned as a copy and is not changed by the next call.
		Raft.Minigame->Events.clear();
		AWGAutoPlay::EndMinigamePhases(Raft.World, uint32(Node));
		return Raft.Minigame->Events;
	};
	using FEvents = std::vector<std::string>;
	EXPECT_EQ(HandOver(EEventNodeType::RaftBegin), FEvents{}) << "idle";
	Raft.Minigame->Start();
	ASSERT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Loading);
	EXPECT_EQ(HandOver(EEventNodeType::RaftBegin), FEvents{});
	Raft.TickUntil(ERaftState::Pregame);
	ASSERT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Pregame);
	// The wrong node is tried while the raft is in Pregame, where the right node does cause a
	// request, so the node alone makes the difference.
	EXPECT_EQ(HandOver(EEventNodeType::HuntingMinigame), FEvents{});
	EXPECT_EQ(HandOver(EEventNodeType::RaftBegin), FEvents{"RequestEndPregame"});
	// The request was only journaled and the raft is still in Pregame, so the test ends the phase
	// itself.
	Raft.Minigame->EndPregame();
	Raft.Tick();
	ASSERT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Running);
	EXPECT_EQ(HandOver(EEventNodeType::RaftBegin), FEvents{});
	Raft.TickUntil(ERaftState::Complete);
	ASSERT_EQ(Raft.Minigame->GetRaftStateEnum(), ERaftState::Complete);
	EXPECT_EQ(HandOver(EEventNodeType::RaftBegin), FEvents{"RequestEndPostgame"});
	// The raft is still Complete after the recorded request, so the empty result comes from the
	// node and not from a changed state.
	EXPECT_EQ(HandOver(EEventNodeType::SelectRoute), FEvents{});
}
