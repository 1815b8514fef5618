// The world pieces beyond actors and the line trace: attachment with hidden and collision state, the sphere sweep
// and the all-hits line trace, soft actor classes with their fallback, streaming levels and their notifications,
// key bindings and the view target, and quaternion rotations.

#include "GameFramework/ActorState.h"
#include "GameFramework/ActorClasses.h"
#include "GameFramework/CameraActor.h"
#include "GameFramework/CollisionQueries.h"
#include "GameFramework/LevelStreaming.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/World.h"
#include "Math/Quat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
	// The smallest actor with a root component, which gives it a place in the world and something
	// to attach by. The tests spawn it into a world of their own, put collision bodies into that
	// world's scene, and check what the queries, attachments and streaming levels make of them.
	// Each world is destroyed at the end of its test, while class, package and delegate
	// registrations belong to the whole process and outlast it.
	class APlacedActor : public AActor
	{
	public:
		APlacedActor() { SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root"))); }
	};

	// Adds nothing to its base. Its type alone tells a camera spawned from the registered class
	// from the plain fallback.
	class AContentCamera : public ACameraActor
	{
	};

	// Extent holds half sizes for a box; for a sphere only X counts, as the radius. Channels has
	// one bit for each channel, bit n for channel n, and by default all are set.
	FCollisionBody Body(ECollisionShape Shape, FVector Center, FVector Extent, AActor* Owner = nullptr,
	                    uint32 Channels = ~0u)
	{
		FCollisionBody Out;
		Out.Shape = Shape;
		Out.Center = Center;
		Out.Extent = Extent;
		Out.Owner = Owner;
		Out.BlockedChannels = Channels;
		return Out;
	}

	// Must differ from ECC_Visibility, because bodies that block only that channel are expected to
	// be ignored here.
	constexpr ECollisionChannel Channel16 = ECollisionChannel(16);
} // namespace

TEST(WorldPieces, AttachmentCarriesHiddenAndCollisionStateDownTheTree)
{
	UWorld* World = NewObject<UWorld>();
	AActor* Set = World->SpawnActor<APlacedActor>();
	AActor* Rock = World->SpawnActor<APlacedActor>();
	AActor* Moss = World->SpawnActor<APlacedActor>();
	AActor* Other = World->SpawnActor<APlacedActor>();
	AttachActorToActor(Rock, Set);
	AttachActorToActor(Moss, Rock);
	AttachActorToActor(Set, Moss); // a loop: refused, Set stays a root
	EXPECT_EQ(GetAttachParentActor(Set), nullptr);
	EXPECT_EQ(GetAttachParentActor(Moss), Rock);

	TArray<AActor*> Below;
	GetAttachedActors(Set, Below);
	// The whole subtree is listed, parents before their children.
	EXPECT_EQ(Below, (TArray<AActor*>{Rock, Moss}));
	Below.clear();
	// With false the list stops at direct children, so Moss, which hangs on Rock, is left out.
	GetAttachedActors(Set, Below, false);
	EXPECT_EQ(Below, (TArray<AActor*>{Rock}));

	// The body belongs to the grandchild, so the sweep below changes only if the state set on Set
	// travels two levels down.
	World->GetCollisionScene().AddBody(Body(ECollisionShape::Box, {0, 0, 0}, {10, 10, 10}, Moss));
	FHitResult Hit;
	// Hitting first proves that the body is in the way, without which the later miss would mean
	// nothing.
	EXPECT_TRUE(SweepSingleByChannel(*World, Hit, {-100, 0, 0}, {100, 0, 0}, 5.0f, Channel16));
	SetActorHiddenAndCollisionRecursive(Set, true, false);
	for (AActor* Each : {Set, Rock, Moss})
	{
		EXPECT_TRUE(Each->IsHidden());
		EXPECT_FALSE(GetActorEnableCollision(Each));
	}
	// Other is attached to nothing in the tree and must keep its own state.
	EXPECT_FALSE(Other->IsHidden());
	EXPECT_EQ(GetActorScale3D(Other), FVector(1, 1, 1));
	SetActorScale3D(Other, {2, 3, 4});
	EXPECT_EQ(GetActorScale3D(Other), FVector(2, 3, 4));
	EXPECT_TRUE(GetActorEnableCollision(Other));
	// The body is still in the scene; the query passes over it because of its owner's state.
	EXPECT_FALSE(SweepSingleByChannel(*World, Hit, {-100, 0, 0}, {100, 0, 0}, 5.0f, Channel16))
	    << "a body whose actor does not collide takes part in no query";

	// Moving Rock elsewhere takes Moss with it.
	AttachActorToActor(Rock, Other);
	Below.clear();
	GetAttachedActors(Set, Below);
	EXPECT_TRUE(Below.empty());
	Below.clear();
	GetAttachedActors(Other, Below);
	// Only Rock was attached again. Moss follows because it still hangs on Rock.
	EXPECT_EQ(Below, (TArray<AActor*>{Rock, Moss}));
	DestroyObject(World);
}

TEST(WorldPieces, SphereSweepFindsTheFirstTouch)
{
	// Time is the fraction of the way from Start to End at the first touch. Normal points from the
	// target towards the sphere, and is zero when the sweep already starts inside.
	struct FCase
	{
		const char* Name;
		FCollisionBody Target;
		FVector Start, End;
		float Radius;
		std::optional<float> Time; // nullopt: a miss
		FVector Normal;
		bool bStartPenetrating = false;
	};
	// A sphere sweep is a line against the target grown by the radius. Box face: 100 - 10 - 15 =
	// 75 of 200. Corner: the path runs 10 beside it, so the touch comes sqrt(15^2 - 10^2) = 11.18
	// before x = 90, at 78.82, where a flat face would give 75. "passes by" runs at y = 40 and the
	// grown box ends at 25; "stops short" ends 40 from the centre where 30 would touch. The last
	// case is the first one again on a channel the body does not block.
	const FCase Cases[] = {
	    // Centre distance 150 to 0 along X, touching at distance 30: t = (150 - 30) / 150.
	    {"sphere head on", Body(ECollisionShape::Sphere, {0, 0, 0}, {20, 0, 0}), {150, 0, 0}, {0, 0, 0}, 10.0f, 0.8f,
	     {1, 0, 0}},
	    // Passing 25 off the centre of a sphere of reach 30: touches when the along-track gap is sqrt(30^2 - 25^2).
	    {"sphere grazed", Body(ECollisionShape::Sphere, {0, 25, 0}, {20, 0, 0}), {-100, 0, 0}, {100, 0, 0}, 10.0f,
	     (100.0f - std::sqrt(275.0f)) / 200.0f, {-std::sqrt(275.0f) / 30.0f, -25.0f / 30.0f, 0}},
	    {"box face", Body(ECollisionShape::Box, {100, 0, 0}, {10, 50, 50}), {0, 0, 0}, {200, 0, 0}, 15.0f,
	     75.0f / 200.0f, {-1, 0, 0}},
	    // Aiming past the corner (90, 10): the sphere touches the rounded edge, not the face's plane.
	    {"box corner", Body(ECollisionShape::Box, {100, 0, 0}, {10, 10, 50}), {0, 20, 0}, {200, 20, 0}, 15.0f,
	     (90.0f - std::sqrt(125.0f)) / 200.0f, {-std::sqrt(125.0f) / 15.0f, 10.0f / 15.0f, 0}},
	    {"passes by", Body(ECollisionShape::Box, {100, 0, 0}, {10, 10, 10}), {0, 40, 0}, {200, 40, 0}, 15.0f,
	     std::nullopt, {}},
	    {"stops short", Body(ECollisionShape::Sphere, {0, 0, 0}, {20, 0, 0}), {150, 0, 0}, {40, 0, 0}, 10.0f,
	     std::nullopt, {}},
	    {"starts inside", Body(ECollisionShape::Box, {0, 0, 0}, {10, 10, 10}), {5, 0, 0}, {100, 0, 0}, 1.0f, 0.0f,
	     {0, 0, 0}, true},
	    {"other channel", Body(ECollisionShape::Sphere, {0, 0, 0}, {20, 0, 0}, nullptr, 1u << ECC_Visibility),
	     {150, 0, 0}, {0, 0, 0}, 10.0f, std::nullopt, {}},
	};
	for (const FCase& Case : Cases)
	{
		// A world for each case, so that no earlier target stands in the path.
		UWorld* World = NewObject<UWorld>();
		World->GetCollisionScene().AddBody(Case.Target);
		FHitResult Hit;
		const bool bHit = SweepSingleByChannel(*World, Hit, Case.Start, Case.End, Case.Radius, Channel16);
		// Hit and miss are settled first, since Time holds nothing to compare for a miss.
		ASSERT_EQ(bHit, Case.Time.has_value()) << Case.Name;
		if (bHit)
		{
			EXPECT_NEAR(Hit.Time, *Case.Time, 1e-5) << Case.Name;
			EXPECT_EQ(Hit.bStartPenetrating, Case.bStartPenetrating) << Case.Name;
			EXPECT_NEAR(Hit.Normal.X, Case.Normal.X, 1e-4) << Case.Name;
			EXPECT_NEAR(Hit.Normal.Y, Case.Normal.Y, 1e-4) << Case.Name;
			EXPECT_NEAR(Hit.Normal.Z, Case.Normal.Z, 1e-4) << Case.Name;
		}
		DestroyObject(World);
	}
}

TEST(WorldPieces, MultiLineTraceReportsEveryBodyNearestFirst)
{
	UWorld* World = NewObject<UWorld>();
	AActor* Bank = World->SpawnActor<APlacedActor>();
	FCollisionScene& Scene = World->GetCollisionScene();
	// Added in the order 300, 100, 200, so the sorted result cannot come from insertion order. The
	// box at 150 blocks another channel and the one at -100 lies behind the start, which leaves
	// three hits.
	Scene.AddBody(Body(ECollisionShape::Box, {300, 0, 0}, {10, 10, 10}));
	Scene.AddBody(Body(ECollisionShape::Box, {100, 0, 0}, {10, 10, 10}, Bank));
	Scene.AddBody(Body(ECollisionShape::Sphere, {200, 0, 0}, {5, 0, 0}));
	Scene.AddBody(Body(ECollisionShape::Box, {150, 0, 0}, {10, 10, 10}, nullptr, 1u << ECC_Visibility));
	Scene.AddBody(Body(ECollisionShape::Box, {-100, 0, 0}, {10, 10, 10}));
	TArray<FHitResult> Hits;
	ASSERT_TRUE(LineTraceMultiByChannel(*World, Hits, {0, 0, 0}, {400, 0, 0}, Channel16));
	ASSERT_EQ(Hits.size(), 3u);
	// Near surfaces, not centres: 100 - 10, 200 - 5 and 300 - 10.
	const float Impacts[] = {90.0f, 195.0f, 290.0f};
	for (size_t I = 0; I < 3; ++I)
	{
		EXPECT_NEAR(Hits[I].ImpactPoint.X, Impacts[I], 1e-3) << I;
		EXPECT_FALSE(Hits[I].bBlockingHit) << "every response overlaps";
	}
	// The hit names the body's owner, which only the box at 100 has.
	EXPECT_EQ(Hits[0].GetActor(), Bank);

	RemoveCollisionBodiesOf(Scene, {Bank});
	ASSERT_TRUE(LineTraceMultiByChannel(*World, Hits, {0, 0, 0}, {400, 0, 0}, Channel16));
	// Hits still held three results before the call, so two also shows that the trace replaces the
	// array's contents instead of adding to them.
	EXPECT_EQ(Hits.size(), 2u);
	// Of five bodies only the one owned by Bank is gone.
	EXPECT_EQ(Scene.GetBodies().size(), 4u);
	// No body reaches further than 10 from the axis, so a line at y = 50 meets nothing.
	EXPECT_FALSE(LineTraceMultiByChannel(*World, Hits, {0, 50, 0}, {400, 50, 0}, Channel16));
	DestroyObject(World);
}

TEST(WorldPieces, SoftClassesSpawnTheirClassOrTheFallback)
{
	// The second type is the base the class is registered under. It decides which requests the
	// path can answer, so the rock, entered as an AActor, cannot be had as a camera.
	RegisterSpawnableActorClass<AContentCamera, ACameraActor>("/Game/Raft/BP_RaftCamera.BP_RaftCamera_C");
	RegisterSpawnableActorClass<APlacedActor, AActor>("/Game/Raft/BP_Rock.BP_Rock_C");
	UWorld* World = NewObject<UWorld>();
	struct FCase
	{
		const char* Path;
		bool bContentCamera;
	};
	for (const FCase& Case : {FCase{"/Game/Raft/BP_RaftCamera.BP_RaftCamera_C", true},
	                          FCase{"/Game/Raft/BP_Rock.BP_Rock_C", false}, // no camera class
	                          FCase{"/Game/Raft/BP_Missing.BP_Missing_C", false}, FCase{"", false}})
	{
		// The template type is both the base asked for and the fallback: when the path gives no
		// camera class, a plain ACameraActor is spawned, so the result is never null here.
		ACameraActor* Camera = SpawnActorFromSoftClass<ACameraActor>(World, TSoftClassPtr<ACameraActor>(Case.Path));
		ASSERT_NE(Camera, nullptr) << Case.Path;
		EXPECT_EQ(dynamic_cast<AContentCamera*>(Camera) != nullptr, Case.bContentCamera) << Case.Path;
		// Holds for the registered camera and the fallback alike: neither starts out with a tint
		// override.
		EXPECT_FALSE(Camera->GetCameraComponent()->PostProcessSettings.bOverride_SceneColorTint);
	}
	EXPECT_EQ(TSoftClassPtr<AActor>("/Game/Raft/BP_RaftCamera.BP_RaftCamera_C").LoadSynchronous(),
	          FClassRegistry::Get().FindClassByPath("/Game/Raft/BP_RaftCamera.BP_RaftCamera_C"));
	// The false turns the fallback off, and an unknown path then gives null.
	EXPECT_EQ(SpawnActorFromSoftClass<AActor>(World, TSoftClassPtr<AActor>("/Game/Raft/BP_Missing.BP_Missing_C"),
	                                          false),
	          nullptr);
	// The path refused as a camera above works here, because the request now matches the
	// registered base.
	EXPECT_NE(dynamic_cast<APlacedActor*>(
	              SpawnActorFromSoftClass<AActor>(World, TSoftClassPtr<AActor>("/Game/Raft/BP_Rock.BP_Rock_C"))),
	          nullptr);
	DestroyObject(World);
}

TEST(WorldPieces, StreamingLevelsLoadShowMoveAndUnload)
{
	// The builder runs at each load and works in the level's own coordinates; the streaming
	// level's transform is added afterwards. The key is the package name alone, while the soft
	// path further down also carries the object name after the dot.
	FLevelPackages::Get().Register(FName("/Game/Test/Islet"), [](FLevelBuilder& Level) {
		AActor* Rock = Level.SpawnActor<APlacedActor>({0, 100, 0});
		Level.AddBody(Body(ECollisionShape::Sphere, {0, 100, 0}, {10, 0, 0}), Rock);
	});
	UWorld* World = NewObject<UWorld>();
	World->BeginPlay();
	std::vector<std::string> Journal;
	// The delegate is shared by all worlds, hence the comparison with World. The handler refers to
	// locals of this test, so it must be removed before they go out of scope.
	const FDelegateHandle Added = FWorldDelegates::LevelAddedToWorld.AddLambda([&](ULevel* Level, UWorld* In) {
		Journal.push_back("added " + std::to_string(Level->GetActors().size()) + (In == World ? " here" : " elsewhere"));
	});
	ULevelStreamingDynamic* Level =
	    ULevelStreamingDynamic::Create(World, FSoftObjectPath("/Game/Test/Islet.Islet"), FName("Islet_LevelInstance_1"));
	ASSERT_NE(Level, nullptr);
	EXPECT_EQ(Level->GetWorldAssetPackageFName(), FName("/Game/Test/Islet"));
	Level->OnLevelLoaded.AddLambda([&] { Journal.push_back("loaded"); });
	Level->OnLevelShown.AddLambda([&] { Journal.push_back("shown"); });
	Level->OnLevelUnloaded.AddLambda([&] { Journal.push_back("unloaded"); });
	// Visibility alone does not start a load; the tick after it must leave the level unloaded.
	Level->SetShouldBeVisible(true);
	World->Tick(0.1f);
	EXPECT_FALSE(Level->IsLevelLoaded()) << "not asked to load";

	// Set before the load is asked for, so the actors arrive already moved: 100 + 1000 = 1100.
	Level->LevelTransform = FTransform(FVector(0, 1000, 0));
	Level->SetShouldBeLoaded(true);
	World->Tick(0.1f);
	ASSERT_TRUE(Level->IsLevelLoaded());
	// One tick does all the steps, in this order. The actor count of 1 shows that the level is
	// already filled when it is added to the world.
	EXPECT_EQ(Journal, (std::vector<std::string>{"loaded", "added 1 here", "shown"}));
	EXPECT_EQ(Level->GetLoadedLevel()->GetActors()[0]->GetActorLocation(), FVector(0, 1100, 0));
	FHitResult Hit;
	// The sweep is centred on y = 1100, so a hit means the body was moved together with its actor.
	EXPECT_TRUE(SweepSingleByChannel(*World, Hit, {0, 1050, 0}, {0, 1150, 0}, 1.0f, Channel16));

	// Re-placed while loaded: loaded again at the new place, nothing left at the old.
	Level->LevelTransform = FTransform(FVector(0, 5000, 0));
	// Does the pending streaming work at once, without a tick.
	FlushLevelStreaming(World);
	// A new transform is applied by building the level a second time, so pointers to the first set
	// of actors must not be kept.
	EXPECT_EQ(Level->GetLoadCount(), 2);
	EXPECT_EQ(Level->GetLoadedLevel()->GetActors()[0]->GetActorLocation(), FVector(0, 5100, 0));
	EXPECT_FALSE(SweepSingleByChannel(*World, Hit, {0, 1050, 0}, {0, 1150, 0}, 1.0f, Channel16));
	EXPECT_TRUE(SweepSingleByChannel(*World, Hit, {0, 5050, 0}, {0, 5150, 0}, 1.0f, Channel16));

	// Drops what the second load wrote, leaving only the unload to be checked.
	Journal.clear();
	Level->SetIsRequestingUnloadAndRemoval(true);
	World->Tick(0.1f);
	EXPECT_EQ(Journal, (std::vector<std::string>{"unloaded"}));
	// The request also takes the entry off the world's list, not just its contents, and the checks
	// below show that bodies and actors leave with it.
	EXPECT_TRUE(GetStreamingLevels(World).empty());
	EXPECT_TRUE(World->GetCollisionScene().GetBodies().empty());
	EXPECT_TRUE(World->GetActorsOfClass<APlacedActor>().empty());

	// A package nobody registered never loads.
	ULevelStreamingDynamic* Missing =
	    ULevelStreamingDynamic::Create(World, FSoftObjectPath("/Game/Test/Nowhere.Nowhere"), FName("Nowhere_1"));
	// Create returns an entry even for an unknown package; the name matters only when the load is
	// attempted.
	Missing->SetShouldBeLoaded(true);
	World->Tick(0.1f);
	EXPECT_FALSE(Missing->IsLevelLoaded());
	// Both registrations outlive the world, and a later level load would otherwise call a handler
	// whose Journal is gone.
	FWorldDelegates::LevelAddedToWorld.Remove(Added);
	FLevelPackages::Get().Unregister(FName("/Game/Test/Islet"));
	World->EndPlay(EEndPlayReason::Quit);
	DestroyObject(World);
}

TEST(WorldPieces, KeyBindingsAndViewTarget)
{
	UWorld* World = NewObject<UWorld>();
	EXPECT_EQ(GetFirstPlayerController(World), nullptr);
	APlayerController* First = World->SpawnActor<APlayerController>();
	// A second controller, so that the lookup has to pick the one spawned first.
	World->SpawnActor<APlayerController>();
	ASSERT_EQ(GetFirstPlayerController(World), First);
	UInputComponent* Input = GetOrCreateInputComponent(First);
	// The second call must find the component made by the first; a new one would lose the
	// bindings.
	EXPECT_EQ(GetOrCreateInputComponent(First), Input);
	std::vector<std::string> Journal;
	Input->BindKey(EKeys::Left, IE_Pressed, [&] { Journal.push_back("left down"); });
	Input->BindKey(EKeys::Left, IE_Released, [&] { Journal.push_back("left up"); });
	Input->BindKey(EKeys::Right, IE_Pressed, [&] { Journal.push_back("right down"); });
	// The result tells whether a binding matched both key and event. Up has none, so it returns
	// false and writes nothing.
	EXPECT_TRUE(Input->InputKey(EKeys::Left, IE_Pressed));
	EXPECT_FALSE(Input->InputKey(EKeys::Up, IE_Pressed));
	EXPECT_TRUE(Input->InputKey(EKeys::Right, IE_Pressed));
	// Left is released after Right went down, so each key's events must be matched on their own.
	EXPECT_TRUE(Input->InputKey(EKeys::Left, IE_Released));
	EXPECT_EQ(Journal, (std::vector<std::string>{"left down", "right down", "left up"}));

	// Until one is set, a controller is its own view target.
	EXPECT_EQ(First->GetViewTarget(), First);
	ACameraActor* Camera = World->SpawnActor<ACameraActor>();
	First->SetViewTargetWithBlend(Camera);
	EXPECT_EQ(First->GetViewTarget(), Camera);
	Camera->Destroy();
	EXPECT_EQ(First->GetViewTarget(), First) << "a target that is gone gives the view back";
	DestroyObject(World);
}

TEST(WorldPieces, QuaternionsTurnAsRotatorsDo)
{
	// Expected values from scipy's rotations: a rotator is the intrinsic Z-Y-X turn (yaw, -pitch, -roll).
	struct FCase
	{
		// Given as pitch, yaw, roll in degrees.
		FRotator Rotation;
		FVector In, Out;
	};
	// The last two can be checked by hand: yaw 90 takes X to Y, and pitch 30 lifts X to (cos 30,
	// 0, sin 30). The first one is -2500 times the forward vector (-0.4956, -0.4956, -0.7133).
	const FCase Cases[] = {
	    {{-45.5f, 225.0f, 0.0f}, {-2500, 0, 0}, {1239.04423f, 1239.04423f, 1783.12612f}},
	    {{10.0f, 20.0f, 30.0f}, {1, 2, 3}, {-0.44077744f, 3.27904676f, 1.74744602f}},
	    {{0.0f, 90.0f, 0.0f}, {1, 0, 0}, {0, 1, 0}},
	    {{30.0f, 0.0f, 0.0f}, {1, 0, 0}, {0.8660254f, 0, 0.5f}},
	};
	for (const FCase& Case : Cases)
	{
		const FVector Out = FQuat(Case.Rotation).RotateVector(Case.In);
		// The tolerance grows with the value: about 3.6 for 1783, but never under 0.002, so that
		// an expected 0 still has some room.
		EXPECT_NEAR(Out.X, Case.Out.X, 2e-3f * std::max(1.0f, std::abs(Case.Out.X)));
		EXPECT_NEAR(Out.Y, Case.Out.Y, 2e-3f * std::max(1.0f, std::abs(Case.Out.Y)));
		EXPECT_NEAR(Out.Z, Case.Out.Z, 2e-3f * std::max(1.0f, std::abs(Case.Out.Z)));
		const FRotator Back = FQuat(Case.Rotation).Rotator();
		EXPECT_NEAR(Back.Pitch, Case.Rotation.Pitch, 1e-3f);
		// The same yaw can come back a full turn away. 225 may return as -135, and the difference
		// of -360 wraps to 0.
		EXPECT_NEAR(FRotator::NormalizeAxis(Back.Yaw - Case.Rotation.Yaw), 0.0f, 1e-3f);
		EXPECT_NEAR(Back.Roll, Case.Rotation.Roll, 1e-3f);
	}
	// Quaternion products depend on their order, so these numbers also fix which factor is applied
	// first.
	const FRotator Composed = (FQuat(FRotator(-45.5f, 225.0f, 0.0f)) * FQuat(FRotator(0.0f, 10.0f, 20.0f))).Rotator();
	EXPECT_NEAR(Composed.Pitch, -44.62104791f, 1e-3f);
	EXPECT_NEAR(Composed.Yaw, -120.87918357f, 1e-3f);
	EXPECT_NEAR(Composed.Roll, 9.97895835f, 1e-3f);

	// Halfway between no turn and a yaw of 90 is a yaw of 45.
	const FQuat Half = FQuat::Slerp(FQuat::Identity, FQuat(FRotator(0.0f, 90.0f, 0.0f)), 0.5f);
	EXPECT_NEAR(Half.Rotator().Yaw, 45.0f, 1e-3f);
	// A zero quaternion has no length to divide by; W must come out as exactly 1, as in the
	// identity.
	EXPECT_NEAR(FQuat(0, 0, 0, 0).GetNormalized().W, 1.0f, 0.0f);
}
