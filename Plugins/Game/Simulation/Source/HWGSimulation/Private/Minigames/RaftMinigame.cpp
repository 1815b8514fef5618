/*
 * Runs the raft minigame as an actor that streams tile levels, passes input to the run rules and
 * shows the outcome. BeginPlay finds the database; Start then builds the run, the course and the
 * collision queries and enables ticking. Each Tick mirrors level state into the course, calls
 * RaftTick and moves the camera, raft, followers, sky and sign posts. The course answers through
 * host callbacks and the run through OnRunEvent, and content called from there may invoke End in
 * mid-tick, so Run and Course are tested again after such calls. End takes everything down and
 * clears the raft ID.
 */
#include "Minigames/RaftMinigame.h"

#include "Core/DateTime.h"
#include "GameDB/GameDB.h"
#include "GameFramework/ActorState.h"
#include "GameFramework/CollisionQueries.h"
#include "GameFramework/GameplayStatics.h"
#include "GameFramework/LevelStreaming.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "Math/Quat.h"
#include "Minigames/MinigameServices.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Names every level instance of the process apart.
	int32 LevelInstanceCounter = 0;

	FVector ToVector(const FRaftPoint& Point) { return {Point.X, Point.Y, Point.Z}; }

	FLinearColor Blend(const FLinearColor& From, const FLinearColor& To, float Alpha)
	{
		return {From.R + (To.R - From.R) * Alpha, From.G + (To.G - From.G) * Alpha, From.B + (To.B - From.B) * Alpha,
		        From.A + (To.A - From.A) * Alpha};
	}

	/** A spawned actor of Class, or a plain actor when it does not spawn; either gets a place if it has none. */
	AActor* SpawnOrPlain(UWorld* World, const TSoftClassPtr<AActor>& Class)
	{
		AActor* Actor = SpawnActorFromSoftClass<AActor>(World, Class);
		if (!Actor->GetRootComponent())
		{
			Actor->SetRootComponent(Actor->CreateDefaultSubobject<USceneComponent>(FName("Root")));
		}
		return Actor;
	}
} // namespace

/** The world's collision on the minigame's channel, as the run rules ask it. */
class AWGRaftMinigame::FWorldQueries final : public IRaftCourseQueries
{
public:
	explicit FWorldQueries(UWorld& InWorld) : World(InWorld) {}

	FRaftSweepHit SweepSphere(const FRaftPoint& From, const FRaftPoint& To, float Radius) override
	{
		FHitResult Hit;
		if (!SweepSingleByChannel(World, Hit, ToVector(From), ToVector(To), Radius, TraceChannel))
		{
			return {};
		}
		return {true, Hit.bStartPenetrating, Hit.Normal.X, Hit.Normal.Y};
	}

	void TraceAllHitsAcross(float Y, float Z, float ToX, std::vector<float>& Out) override
	{
		// The trace starts at X 0 and runs sideways to ToX. Hit positions are appended, so what
		// Out already holds stays.
		LineTraceMultiByChannel(World, Hits, FVector(0.0f, Y, Z), FVector(ToX, Y, Z), TraceChannel);
		for (const FHitResult& Hit : Hits)
		{
			Out.push_back(Hit.ImpactPoint.X);
		}
	}

private:
	// Held by reference, so the queries must not outlive the world.
	UWorld& World;
	TArray<FHitResult> Hits;
};

ARaftObstacleSet::ARaftObstacleSet()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root")));
}

ARaftObstacle::ARaftObstacle()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root")));
}

ARaftTile::ARaftTile()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root")));
}

AWGRaftMinigame::AWGRaftMinigame()
{
	PrimaryActorTick.bCanEverTick = true;
	// Start turns ticking on and End turns it off again.
	PrimaryActorTick.bStartWithTickEnabled = false;
}

AWGRaftMinigame::~AWGRaftMinigame()
{
	// Covers an actor destroyed without End, which would leave its handler bound to the global
	// delegate.
	if (bLevelAddedBound)
	{
		FWorldDelegates::LevelAddedToWorld.Remove(LevelAddedHandle);
	}
}

void AWGRaftMinigame::BeginPlay()
{
	AActor::BeginPlay();
	if (UInputComponent* Input = GetOrCreateInputComponent(GetFirstPlayerController(this)))
	{
		// The bindings belong to the input component, which may outlive this actor, hence the weak
		// pointer.
		const TWeakObjectPtr<AWGRaftMinigame> Self(this);
		// The keys set the inputs straight, without the move sound of SetInputMoveLeft and SetInputMoveRight.
		auto Bind = [&](const FKey& Key, EInputEvent Event, bool AWGRaftMinigame::*Flag, bool bValue) {
			Input->BindKey(Key, Event, [Self, Flag, bValue] {
				if (AWGRaftMinigame* Raft = Self.Get())
				{
					Raft->*Flag = bValue;
				}
			});
		};
		Bind(EKeys::Left, IE_Pressed, &AWGRaftMinigame::bInputMoveLeft, true);
		Bind(EKeys::Left, IE_Released, &AWGRaftMinigame::bInputMoveLeft, false);
		Bind(EKeys::Right, IE_Pressed, &AWGRaftMinigame::bInputMoveRight, true);
		Bind(EKeys::Right, IE_Released, &AWGRaftMinigame::bInputMoveRight, false);
	}
	Db = FindLoadedGameDB(this);
	if (!Db)
	{
		UKismetSystemLibrary::QuitGame(this);
	}
}

// Start hands the row to the run, so an ID set after Start does not alter the run already built.
void AWGRaftMinigame::SetRaftID(FRaft_ID InRaftID)
{
	if (GetRaftStateEnum() != ERaftState::Running)
	{
		RaftID = InRaftID;
	}
}

void AWGRaftMinigame::SetRaftVisual(const FRaftDataTableVisual& InRaftVisual)
{
	if (GetRaftStateEnum() != ERaftState::Running)
	{
		RaftVisual = InRaftVisual;
	}
}

// The instance keeps a pointer to Info, so Info must stay where it is until End.
FRaftTileInstance AWGRaftMinigame::MakeTileInstance(const FRaftTileInfo& Info)
{
	// "<path>/<short name>_LevelInstance_<n>", as the engine names instances of one level apart.
	const FName Package = ULevelStreamingDynamic::PackageNameOf(Info.Level.ToSoftObjectPath());
	// Copies of one tile share a level asset, so each needs a package name of its own.
	const FName Unique(Package.ToString() + "_LevelInstance_" + FString::FromInt(++LevelInstanceCounter));
	ULevelStreamingDynamic* Level = ULevelStreamingDynamic::Create(GetWorld(), Info.Level.ToSoftObjectPath(), Unique);
	if (Level)
	{
		Level->SetShouldBeVisible(true);
	}
	return {false, &Info, Level};
}

// Any index besides the two end tiles must be a valid position in TileInstances; it is not
// checked.
FRaftTileInstance& AWGRaftMinigame::TileAt(int32 Index)
{
	return Index == RaftCourse::StartIndex ? StartTile
	                                       : (Index == RaftCourse::EndIndex ? EndTile : TileInstances[size_t(Index)]);
}

// Does nothing without a database or world. The order inside matters: tile instances,
// presentation, run, course, and only then the first tile.
void AWGRaftMinigame::Start()
{
	UWorld* World = GetWorld();
	if (!Db || !World)
	{
		return;
	}
	if (!bLevelAddedBound)
	{
		LevelAddedHandle = FWorldDelegates::LevelAddedToWorld.AddUObject(this, &AWGRaftMinigame::HandleLevelAdded);
		bLevelAddedBound = true;
	}
	if (IWGMinigameGameMode* GameMode = FindMinigameGameMode(this))
	{
		ContractConfig = GameMode->GetRunState().ContractConfig;
	}

	std::vector<float> MiddleLengths;
	TileInstances.clear();
	TileInstances.reserve(TileInfos.size() * size_t(TileCopies));
	for (const FRaftTileInfo& Info : TileInfos)
	{
		MiddleLengths.push_back(Info.Length);
		// RaftCourse fills its pool in this same order, so a pool index is also an index here.
		// With two copies per tile, the second TileInfos entry gets 2 and 3.
		for (int32 Copy = 0; Copy < TileCopies; ++Copy)
		{
			TileInstances.push_back(MakeTileInstance(Info));
		}
	}
	StartTile = MakeTileInstance(StartTileInfo);
	EndTile = MakeTileInstance(EndTileInfo);
	if (StartTile.Level)
	{
		StartTile.Level->OnLevelLoaded.AddUObject(this, &AWGRaftMinigame::OnStartTileLoaded);
		StartTile.Level->OnLevelShown.AddUObject(this, &AWGRaftMinigame::OnStartTileShown);
	}
	// Two extra slots for the start and end tiles: a tile's slot is its index plus 2.
	TileSets.assign(TileInstances.size() + 2, {});
	TileLoadsSeen.assign(TileInstances.size() + 2, 0);

	// Reads the darkness modifier from ContractConfig, so it has to follow the copy above.
	SetUpPresentation();

	FRaftRunSettings Settings;
	Settings.StartLocation = {StartLocation.X, StartLocation.Y, StartLocation.Z};
	Settings.StartDistanceTravelled = StartDistanceTravelled;
	Settings.StartStrafe = StartStrafe;
	Settings.PlayerRadius = PlayerRadius;
	Settings.PlayerCollisionSweepHeight = PlayerCollisionSweepHeight;
	Settings.StrafeEndSpeed = StrafeEndSpeed;
	Settings.StrafeForce = StrafeForce;
	Settings.StrafeDrag = StrafeDrag;
	Settings.MaxStrafe = MaxStrafe;
	Settings.Bounce = Bounce;
	Settings.CompleteDelay = CompleteDelay;
	Settings.ScoreTickTime = ScoreTickTime;
	Settings.ScorePerSecondBase = ScorePerSecondBase;
	Settings.bCheatDisableLifeLoss = bCheatDisableLifeLoss;
	Settings.EndTileLength = EndTileInfo.Length;
	Run = std::make_unique<RaftRun>(
	    *Db, uint32(RaftID.GetIndex()), Settings, ContractConfig, [this](ERaftRunEvent Event) { OnRunEvent(Event); },
	    [] { return FDateTime::UtcNow().ToUnixTimestamp(); });

	FRaftCourseHost Host;
	// The course's notices are ignored once End has run (content may end the minigame from an event mid-tick).
	Host.Placed = [this](int32 Index, float CentreY) {
		if (!Course)
		{
			return;
		}
		FRaftTileInstance& Tile = TileAt(Index);
		Tile.bPendingRefresh = true;
		if (Tile.Level)
		{
			// The transform is set before loading is requested, so the level comes in at its new
			// place.
			Tile.Level->LevelTransform =
			    FTransform(FVector(StartLocation.X, StartLocation.Y + CentreY, StartLocation.Z));
			Tile.Level->SetShouldBeLoaded(true);
		}
	};
	Host.Removed = [this](int32 Index) {
		if (ULevelStreamingDynamic* Level = Course ? TileAt(Index).Level : nullptr)
		{
			// Only the loaded state is withdrawn; the instance stays and can be placed again
			// further on.
			Level->SetShouldBeLoaded(false);
		}
	};
	Host.SetSwitched = [this](int32 Index, int32 Set, bool bActive) {
		if (Course)
		{
			SwitchObstacleSet(Index, Set, bActive);
		}
	};
	Course = std::make_unique<RaftCourse>(StartTileInfo.Length, EndTileInfo.Length, MiddleLengths, std::move(Host));
	Queries = std::make_unique<FWorldQueries>(*World);

	Run->Start();
	// The placed callback ignores notices while Course is null, so the start tile can be laid only
	// after the assignment above.
	Course->LayStartTile();
	SetActorTickEnabled(true);
}

void AWGRaftMinigame::EndPregame()
{
	if (Run)
	{
		Run->EndPregame();
	}
}

void AWGRaftMinigame::ResetRunMembers()
{
	// The next Start uses the default ID unless SetRaftID is called again.
	RaftID = FRaft_ID();
	InitialDamage = 0;
	bInputMoveLeft = bInputMoveRight = bPaused = false;
	// UpdateDarkness shows no tint for a negative time, and minus infinity stays negative however
	// much is added.
	DarknessTime = -std::numeric_limits<float>::infinity();
	// Ended from an event of the tick: the run and course finish their step before they go.
	if (bInTick)
	{
		// The event is raised from inside these objects' own functions, so destroying them here
		// would free them while in use. Tick releases them once RaftTick has returned.
		RetiredRun = std::move(Run);
		RetiredCourse = std::move(Course);
		RetiredQueries = std::move(Queries);
	}
	Run.reset();
	Course.reset();
	Queries.reset();
}

// Works without a run as well, since each pointer is tested and the containers may be empty.
void AWGRaftMinigame::End()
{
	if (bLevelAddedBound)
	{
		FWorldDelegates::LevelAddedToWorld.Remove(LevelAddedHandle);
		bLevelAddedBound = false;
	}
	// Done first, so that callbacks set off by the teardown below find no run or course and
	// return.
	ResetRunMembers();
	for (FRaftTileInstance* Tile : {&StartTile, &EndTile})
	{
		if (Tile->Level)
		{
			Tile->Level->SetIsRequestingUnloadAndRemoval(true);
		}
		*Tile = {};
	}
	for (FRaftTileInstance& Tile : TileInstances)
	{
		if (Tile.Level)
		{
			Tile.Level->SetIsRequestingUnloadAndRemoval(true);
		}
	}
	TileInstances.clear();
	TileSets.clear();
	TileLoadsSeen.clear();
	auto Drop = [](AActor*& Actor) {
		if (Actor)
		{
			Actor->Destroy();
			Actor = nullptr;
		}
	};
	// Drop takes a reference to an AActor pointer, which a camera pointer cannot bind to.
	if (Camera)
	{
		Camera->Destroy();
		Camera = nullptr;
	}
	Drop(SkyActor);
	for (FRaftVisualInstance& Visual : VisualInstances)
	{
		Drop(Visual.Actor), Drop(Visual.LeftActor), Drop(Visual.RightActor);
	}
	VisualInstances.clear();
	Drop(SinkActor);
	for (FRaftFollowerInstance& Follower : FollowerInstances)
	{
		Drop(Follower.Actor);
	}
	FollowerInstances.clear();
	for (FRaftSignPostInstance& Sign : SignPosts)
	{
		Drop(Sign.Actor);
	}
	SignPosts.clear();
	// Held weakly, because the explosion may already have gone by itself.
	if (AActor* Explosion = DeathExplosionActor.Get())
	{
		Explosion->Destroy();
	}
	DeathExplosionActor.Reset();
	ShownVisual = nullptr;
	SetActorTickEnabled(false);
}

void AWGRaftMinigame::SetAsViewTarget()
{
	if (APlayerController* Controller = GetFirstPlayerController(this))
	{
		Controller->SetViewTargetWithBlend(Camera);
	}
}

void AWGRaftMinigame::TryPlayMoveSound()
{
	if (Run && Run->RaftState == ERaftState::Running && !bPaused && !Run->IsInEndStretch() && !Run->IsSunk())
	{
		UWGGameInstance::StartAumbraFoleyAction(EAumbraActions_Foley::Play_WG_FOL_Wagon_Minigame_Raft_Move, this);
	}
}

void AWGRaftMinigame::SetInputMoveLeft(bool bMoveLeft)
{
	// Sounds only on the change from not pressed to pressed, so repeated calls with true stay
	// silent.
	if (bMoveLeft && !bInputMoveLeft)
	{
		TryPlayMoveSound();
	}
	bInputMoveLeft = bMoveLeft;
}

void AWGRaftMinigame::SetInputMoveRight(bool bMoveRight)
{
	if (bMoveRight && !bInputMoveRight)
	{
		TryPlayMoveSound();
	}
	bInputMoveRight = bMoveRight;
}

// Before a run exists the answer comes from the table: a row out of range falls back to row 0, and
// a missing database or empty table counts as endless.
bool AWGRaftMinigame::IsEndlessMode() const
{
	if (Run)
	{
		return Run->IsEndless();
	}
	const uint32 Row = uint32(RaftID.GetIndex());
	return !Db || Db->Rafts.empty() || Db->Rafts[Row < Db->Rafts.size() ? Row : 0].TimeUntilEndTile == 0.0f;
}

int32 AWGRaftMinigame::GetScoreMultiplier() const
{
	// A run is built only when Db was found, so testing Run also covers Db.
	if (!Run || Db->RaftScoreMultiplierCurves.empty())
	{
		return 0;
	}
	return Run->GetScoreMultiplier();
}

int32 AWGRaftMinigame::GetCurrentHealthValue() const
{
	// -1 stands for no run, which keeps it apart from a health of 0.
	return Run ? Run->GetCurrentHealthValue() : -1;
}

void AWGRaftMinigame::CheckForRaftingBountyConditions()
{
	if (!Run)
	{
		return;
	}
	for (const FActiveBountyCondition& Condition : Run->MetBountyConditions())
	{
		ReportBountyCondition(this, Condition);
	}
}

void AWGRaftMinigame::SwitchObstacleSet(int32 Tile, int32 Set, bool bActive)
{
	const TArray<TWeakObjectPtr<ARaftObstacleSet>>& Sets = TileSets[size_t(Tile + 2)];
	// The set's actor goes away with its level, so both a short list and an expired pointer mean
	// there is nothing to switch.
	if (ARaftObstacleSet* Switched = size_t(Set) < Sets.size() ? Sets[size_t(Set)].Get() : nullptr)
	{
		// Kept on the actor because MirrorTiles and HandleLevelAdded read the state from there.
		Switched->bActive = bActive;
		SetActorHiddenAndCollisionRecursive(Switched, !bActive, bActive);
	}
}

void AWGRaftMinigame::MirrorTiles()
{
	// The course reads loaded state and obstacle sets; a level loaded again has new set actors.
	for (int32 Index = RaftCourse::EndIndex; Index < int32(TileInstances.size()); ++Index)
	{
		FRaftCourseTile& Tile = Course->Tile(Index);
		const ULevelStreamingDynamic* Level = TileAt(Index).Level;
		Tile.bLoaded = Level && Level->IsLevelLoaded();
		const size_t Slot = size_t(Index + 2);
		// A changed load count means the level was loaded anew and the stored set pointers refer
		// to its former actors. Otherwise the lists are left alone, which keeps the course's
		// active flags.
		if (!Tile.bLoaded || Level->GetLoadCount() == TileLoadsSeen[Slot])
		{
			continue;
		}
		TileLoadsSeen[Slot] = Level->GetLoadCount();
		TileSets[Slot].clear();
		Tile.Sets.clear();
		for (AActor* Actor : Level->GetLoadedLevel()->GetActors())
		{
			if (auto* Set = dynamic_cast<ARaftObstacleSet*>(Actor))
			{
				// Both lists grow together, so a set index chosen by the course finds the same set
				// in TileSets.
				TileSets[Slot].push_back(Set);
				Tile.Sets.push_back({Set->Difficulty, Set->bActive});
			}
		}
	}
	// The other direction: the course decides when a refresh is done, and the tile instances take
	// over its flag.
	for (int32 Index = RaftCourse::EndIndex; Index < int32(TileInstances.size()); ++Index)
	{
		TileAt(Index).bPendingRefresh = Course->Tile(Index).bPendingRefresh;
	}
}

void AWGRaftMinigame::HandleLevelAdded(ULevel* Level, UWorld* InWorld)
{
	(void)InWorld;
	// Brings each set's visibility and collision in line with its flag as the level appears;
	// otherwise inactive sets could show and collide until a refresh. A null level gives an empty
	// list.
	for (AActor* Actor : Level ? Level->GetActors() : TArray<AActor*>())
	{
		if (auto* Set = dynamic_cast<ARaftObstacleSet*>(Actor))
		{
			SetActorHiddenAndCollisionRecursive(Set, !Set->bActive, Set->bActive);
		}
	}
}

void AWGRaftMinigame::OnRunEvent(ERaftRunEvent Event)
{
	// After End in mid-tick the retired run finishes its step and may still raise events, which
	// are dropped here.
	if (!Run)
	{
		return;
	}
	switch (Event)
	{
	case ERaftRunEvent::HealthChanged:
		OnHealthChanged();
		break;
	case ERaftRunEvent::Collision:
		OnCollision();
		break;
	case ERaftRunEvent::Sunk:
		// Loaded during Start, so no asset load is needed at the moment of sinking.
		if (DeathExplosionAsset_Loaded)
		{
			if (UWorld* World = GetWorld())
			{
				if (AActor* Explosion = FActorClassSpawners::Get().Spawn(*World, DeathExplosionAsset_Loaded))
				{
					Explosion->SetActorLocation(RaftVisualPosition());
					DeathExplosionActor = Explosion;
				}
			}
		}
		break;
	case ERaftRunEvent::MultiplierUp:
		UWGGameInstance::StartAumbraUIAction(EAumbraActions_UI::Play_WG_UI_IG_Minigame_Raft_Score_Multiplier_Up, this);
		break;
	case ERaftRunEvent::Complete:
		OnComplete();
		break;
	}
}

// Inputs and the pause flag are copied in first, so the whole step works with one state of them.
void AWGRaftMinigame::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	if (!Run || !Course)
	{
		return;
	}
	Run->bInputMoveLeft = bInputMoveLeft;
	Run->bInputMoveRight = bInputMoveRight;
	Run->bPaused = bPaused;
	// Must precede RaftTick, which refreshes only tiles marked as loaded.
	MirrorTiles();
	const FRaftViewSettings View{TileViewNear, TileViewFar};
	// While this is set, End parks the run, course and queries instead of destroying them.
	bInTick = true;
	const FRaftTickResult Result = RaftTick(*Run, *Course, View, DeltaSeconds, *Queries, [this, DeltaSeconds] {
		if (!Run)
		{
			return;
		}
		// The darkness clock stands still in the pregame and while paused.
		if (Run->RaftState == ERaftState::Running && !bPaused)
		{
			DarknessTime += DeltaSeconds;
		}
		UpdateDarkness();
	});
	bInTick = false;
	RetiredRun.reset();
	RetiredCourse.reset();
	RetiredQueries.reset();
	if (!Run)
	{
		return;
	}
	// Run again to pass on the pending flags that RaftTick has just changed.
	MirrorTiles();
	if (Result.bInitialized)
	{
		OnInitialized();
	}
	// OnInitialized may have called End, so Run is tested once more.
	if (Run && (Run->RaftState == ERaftState::Pregame || Run->RaftState == ERaftState::Running))
	{
		UpdatePresentation(DeltaSeconds, Result.Pushes);
	}
}

void AWGRaftMinigame::SetUpPresentation()
{
	UWorld* World = GetWorld();
	Camera = SpawnActorFromSoftClass<ACameraActor>(World, CameraAsset);
	SkyActor = SpawnOrPlain(World, SkyAsset);
	SkyActor->SetActorHiddenInGame(false);

	if (const FActiveContractModifier* Darkness =
	        ContractConfig.FindModifier(uint32(EContractModifierType::RaftingRandomDarkness));
	    Darkness && Darkness->NumericParams.size() >= 2)
	{
		// The parameters are in milliseconds: 15000 becomes 15 seconds. Bounds given the wrong way
		// round are swapped below.
		DarknessMinSeconds = float(Darkness->NumericParams[0]) / 1000.0f;
		DarknessMaxSeconds = float(Darkness->NumericParams[1]) / 1000.0f;
		if (DarknessMinSeconds > DarknessMaxSeconds)
		{
			std::swap(DarknessMinSeconds, DarknessMaxSeconds);
		}
	}
	DrawDarknessWait();
	if (Camera)
	{
		// Removes any tint until UpdateDarkness decides on one.
		Camera->GetCameraComponent()->PostProcessSettings.bOverride_SceneColorTint = false;
	}

	auto SpawnHidden = [World](const TSoftClassPtr<AActor>& Class) {
		AActor* Actor = SpawnOrPlain(World, Class);
		Actor->SetActorHiddenInGame(true);
		return Actor;
	};
	VisualInstances.clear();
	for (const FRaftDataTableVisualElement& Element : RaftVisual.Elements)
	{
		FRaftVisualInstance Visual;
		Visual.MinCollisionCount = std::max(Element.MinCollisionCount, 0);
		Visual.Actor = SpawnHidden(Element.Asset);
		Visual.LeftActor = SpawnHidden(Element.AssetLeft);
		Visual.RightActor = SpawnHidden(Element.AssetRight);
		// The scales are noted at spawn because UpdatePresentation multiplies them anew each tick;
		// scaling the current value would compound.
		Visual.Scale = GetActorScale3D(Visual.Actor);
		Visual.LeftScale = GetActorScale3D(Visual.LeftActor);
		Visual.RightScale = GetActorScale3D(Visual.RightActor);
		// Keeps the list ascending by collision count, with equal counts in their given order.
		// UpdatePresentation relies on this to find the last stage reached.
		const auto Before = std::upper_bound(
		    VisualInstances.begin(), VisualInstances.end(), Visual.MinCollisionCount,
		    [](int32 Key, const FRaftVisualInstance& Other) { return Key < Other.MinCollisionCount; });
		VisualInstances.insert(Before, Visual);
	}
	// Guarantees at least one stage, since UpdatePresentation takes the front element without a
	// test.
	if (VisualInstances.empty())
	{
		const FVector Unit(1.0f, 1.0f, 1.0f);
		VisualInstances.push_back({0, Unit, Unit, Unit, SpawnHidden({}), SpawnHidden({}), SpawnHidden({})});
	}

	FollowerInstances.clear();
	for (const FRaftPlayerFollowerInfo& Info : PlayerFollowerInfos)
	{
		// A follower that does not spawn is left out, whereas the raft's own visuals fall back to
		// a plain actor.
		if (AActor* Follower = SpawnActorFromSoftClass<AActor>(World, Info.Asset, false))
		{
			FollowerInstances.push_back({Info, Follower});
		}
	}
	SinkActor = SpawnHidden(RaftVisual.AssetSink);

	SignPosts.clear();
	for (const FRaftSignPostInfo& Info : SignPostInfos)
	{
		const FRaftSignPostInstance Sign{Info.TimeRemaining, SpawnHidden(Info.Asset)};
		// Sorted descending by time remaining: 10, 30, 20 is stored as 30, 20, 10, the order in
		// which a run reaches them.
		const auto Before = std::upper_bound(
		    SignPosts.begin(), SignPosts.end(), Sign.TimeRemaining,
		    [](float Time, const FRaftSignPostInstance& Other) { return Time > Other.TimeRemaining; });
		SignPosts.insert(Before, Sign);
	}
	DeathExplosionAsset_Loaded = DeathExplosionAsset.LoadSynchronous();
}

// Sets the clock to a negative time that counts up to zero. With bounds of 10 and 30 seconds and a
// draw of 0.25 the clock starts at -15.
void AWGRaftMinigame::DrawDarknessWait()
{
	// Drawn even without the modifier, so every call moves the shared random sequence on by one.
	const float U = MinigameRandFraction();
	// Without the modifier the bounds are infinite: the wait never ends (and is no number to compare).
	const float Span = DarknessMaxSeconds - DarknessMinSeconds;
	DarknessTime = std::isfinite(DarknessMinSeconds) && std::isfinite(Span)
	                   ? -(DarknessMinSeconds + Span * U)
	                   : -std::numeric_limits<float>::infinity();
}

// Maps the clock to a tint. With T 0.5 and F 1, the scene fades to black until 0.5, stays black
// until 1.5, fades back until 2, and then a new wait is drawn. If T is 0 neither fade branch can
// be reached, so nothing is divided by zero.
void AWGRaftMinigame::UpdateDarkness()
{
	UCameraComponent* Component = Camera ? Camera->GetCameraComponent() : nullptr;
	if (!Component)
	{
		return;
	}
	FPostProcessSettings& Post = Component->PostProcessSettings;
	const float T = Db->GlobalRaftingSettings.FadeTransitionTime;
	const float F = Db->GlobalRaftingSettings.FadeTime;
	const float Time = DarknessTime;
	const FLinearColor White(1.0f, 1.0f, 1.0f, 1.0f);
	const FLinearColor Black(0.0f, 0.0f, 0.0f, 1.0f);
	if (Time < 0.0f)
	{
		Post.bOverride_SceneColorTint = false;
	}
	else if (Time < T)
	{
		Post.bOverride_SceneColorTint = true;
		Post.SceneColorTint = Blend(White, Black, Time / T);
	}
	else if (Time < T + F)
	{
		Post.bOverride_SceneColorTint = true;
		Post.SceneColorTint = Black;
	}
	else if (Time < 2.0f * T + F)
	{
		Post.bOverride_SceneColorTint = true;
		Post.SceneColorTint = Blend(Black, White, (Time - T - F) / T);
	}
	else
	{
		DrawDarknessWait();
		Post.bOverride_SceneColorTint = false;
	}
}

// Needs a live run. The Z offset is not a height: it shifts the raft that many units along the
// line to the camera, which alters its depth but not where it appears on screen.
FVector AWGRaftMinigame::RaftVisualPosition() const
{
	FVector P(StartLocation.X + PlayerOffset.X + Run->Strafe, StartLocation.Y + PlayerOffset.Y + Run->Distance,
	          StartLocation.Z);
	if (Camera)
	{
		const FVector Towards = Camera->GetActorLocation() - P;
		const float SquaredLength = Towards.X * Towards.X + Towards.Y * Towards.Y + Towards.Z * Towards.Z;
		// With the camera on the raft's position there is no direction to shift along.
		if (SquaredLength > 1e-8f)
		{
			P = P + Towards * (PlayerOffset.Z / std::sqrt(SquaredLength));
		}
	}
	return P;
}

void AWGRaftMinigame::UpdatePresentation(float Seconds, const FRaftPushes& Pushes)
{
	const RaftsRow& Raft = Run->RaftRow();
	if (Camera)
	{
		const FRotator Rotation(CameraPitch, CameraYaw, CameraRoll);
		// The weight sets how far the camera follows sideways: at 0.5, a strafe of 200 moves it by
		// 100.
		const FVector Location = StartLocation + CameraWorldOffset + FQuat(Rotation).RotateVector(CameraLocalOffset) +
		                         FVector(Run->Strafe * CameraStrafeWeight, Run->Distance, 0.0f);
		Camera->SetActorLocationAndRotation(Location, Rotation);
	}

	// All variants are hidden first, so just the one chosen below is visible.
	SinkActor->SetActorHiddenInGame(true);
	for (const FRaftVisualInstance& Visual : VisualInstances)
	{
		Visual.Actor->SetActorHiddenInGame(true);
		Visual.LeftActor->SetActorHiddenInGame(true);
		Visual.RightActor->SetActorHiddenInGame(true);
	}
	AActor* Shown = SinkActor;
	FVector Scale = GetActorScale3D(SinkActor);
	if (!Run->IsSunk())
	{
		const int32 Damage = Run->CollisionCount + (Raft.UseInitialDamage ? InitialDamage : 0);
		const FRaftVisualInstance* Chosen = &VisualInstances.front();
		// The last stage whose count is reached wins: with stages 0, 2 and 5, damage 3 shows stage
		// 2. If none is reached the front one stays chosen.
		for (const FRaftVisualInstance& Visual : VisualInstances)
		{
			if (Visual.MinCollisionCount <= Damage)
			{
				Chosen = &Visual;
			}
		}
		// The left push turns the raft to show its right side, and the other way round.
		if (Pushes.bLeft && !Pushes.bRight)
		{
			Shown = Chosen->RightActor, Scale = Chosen->RightScale;
		}
		else if (Pushes.bRight && !Pushes.bLeft)
		{
			Shown = Chosen->LeftActor, Scale = Chosen->LeftScale;
		}
		else
		{
			Shown = Chosen->Actor, Scale = Chosen->Scale;
		}
		// Applies to the floating raft only; the sink actor keeps its own scale.
		Scale = Scale * Run->Scale;
	}
	Shown->SetActorHiddenInGame(false);
	const FVector P = RaftVisualPosition();
	Shown->SetActorLocation(P);
	SetActorScale3D(Shown, Scale);
	ShownVisual = Shown;

	// With both pushes at once the followers turn as for the right push, while the raft above
	// shows its straight view.
	const float TargetYaw = Pushes.bRight ? -PlayerTurnAngle : (Pushes.bLeft ? PlayerTurnAngle : 0.0f);
	const FQuat Target(FRotator(0.0f, TargetYaw, 0.0f));
	for (const FRaftFollowerInstance& Follower : FollowerInstances)
	{
		// Capped at 1 so a long frame cannot turn past the target: speed 5 gives 0.5 after 0.1
		// seconds and 1 after 0.3.
		const float Weight = std::min(Follower.Info.RotationSpeed * Seconds, 1.0f);
		const FQuat Turned = FQuat::Slerp(FQuat(Follower.Actor->GetActorRotation()), Target, Weight);
		Follower.Actor->SetActorLocationAndRotation(P + Follower.Info.Offset, Turned.Rotator());
	}
	// The sky travels along the course with the raft but does not follow its strafe.
	SkyActor->SetActorLocation(FVector(StartLocation.X, P.Y, StartLocation.Z));

	// Euler (roll, pitch, yaw) = (PlayerYaw, PlayerPitch, PlayerRoll): the content's poses were set up so.
	const FQuat CameraRotation = Camera ? FQuat(Camera->GetActorRotation()) : FQuat::Identity;
	// The camera's rotation comes first in the product, so the pose is relative to the camera and
	// the raft keeps the same face to the viewer.
	const FQuat Pose = CameraRotation * FQuat::MakeFromEuler(FVector(PlayerYaw, PlayerPitch, PlayerRoll));
	Shown->SetActorLocationAndRotation(P, Pose.Rotator());

	// The recovery clock itself ran in the tick; below its limit the raft blinks.
	if (Run->RecoveryTime < Raft.InvulnerabilityTime)
	{
		// Hidden for the first half of each flash: at 4 flashes per second, 0.125 seconds hidden
		// and then 0.125 shown.
		const float Phase = Run->RecoveryTime * CollisionFlashesPerSecond;
		if (Phase - std::floor(Phase) < 0.5f)
		{
			Shown->SetActorHiddenInGame(true);
		}
	}

	if (Raft.TimeUntilEndTile != 0.0f)
	{
		const float Remaining = Raft.TimeUntilEndTile - Run->RunTime;
		for (const FRaftSignPostInstance& Sign : SignPosts)
		{
			// Being hidden marks a sign as not yet placed, so each is placed once and then left
			// standing. With an end time of 30 and a run time of 12, 18 seconds remain and a sign
			// for 20 appears.
			if (!Sign.Actor->IsHidden() || Sign.TimeRemaining < Remaining)
			{
				continue;
			}
			// Placed at the far view distance, so the sign comes in where new tiles do.
			FVector Place = StartLocation + SignPostOffset + FVector(0.0f, Run->Distance + TileViewFar, 0.0f);
			FHitResult Hit;
			// A vertical trace sets the sign on whatever surface lies there; without a hit it
			// keeps the offset's height.
			if (GetWorld()->LineTraceSingleByChannel(Hit, Place + FVector(0.0f, 0.0f, 10000.0f),
			                                         Place - FVector(0.0f, 0.0f, 10000.0f), TraceChannel,
			                                         FCollisionQueryParams()))
			{
				Place = Hit.ImpactPoint;
			}
			Sign.Actor->SetActorLocation(Place);
			Sign.Actor->SetActorHiddenInGame(false);
		}
	}
}
