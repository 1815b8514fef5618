// The presentation functions of the game instance.

#include "EngineTestSupport.h"
#include "GameDB/GameDBTestDocument.h"
#include "GameFramework/LocalPlayer.h"
#include "GameFramework/OnScreenDebug.h"
#include "GameInstanceContentWorld.h"
#include "Internationalization/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{
	// Lets a test set the player's settings directly: the static queries reach Units and Display
	// through the two virtual getters once the engine's game world belongs to such an instance.
	// Units starts as Locale, so the region decides unless a case says otherwise. Display starts
	// as Distance because a query that finds no such instance gives Steps, which makes the two
	// outcomes easy to tell apart.
	class UChoosingGameInstance : public UWGGameInstance
	{
	public:
		EDistanceUnits Units = EDistanceUnits::Locale;
		EStepTrackerProgressDisplay Display = EStepTrackerProgressDisplay::Distance;
		EDistanceUnits GetUserDistanceUnits() override { return Units; }
		EStepTrackerProgressDisplay GetUserStepTrackerProgressDisplay() override { return Display; }
	};

	// The engine's game world and the device locale for one test.
	class FScopedGameWorldAndLocale
	{
	public:
		FScopedGameWorldAndLocale(UWorld* World, const char* Region)
		{
			// The unit and progress queries take no world object, so the game world set on GEngine
			// is how they find the instance under test.
			GEngine->SetGameWorld(World);
			FCulture Culture = FCulture::MakeEnglish();
			// Region "FR" is registered as "test-FR", a name apart from the "en" that the
			// destructor selects again. The region itself is passed on as written, so "us" and
			// "GB" also cover both letter cases.
			Culture.Name = FString("test-") + Region;
			Culture.Region = Region;
			FInternationalization::RegisterCulture(Culture);
			FInternationalization::SetCurrentLocale(Culture.Name);
		}
		// Resets to no game world and "en" instead of the values found at construction, so these
		// scopes must not be nested. Declare the scope after its content world: locals are
		// destroyed in reverse order, so GEngine lets go of the world before the world ends.
		~FScopedGameWorldAndLocale()
		{
			GEngine->SetGameWorld(nullptr);
			FInternationalization::SetCurrentLocale("en");
		}
	};

	// An actor's location and rotation live in its root component, so without one the ground tests
	// would have nothing to move or turn.
	class AWalker : public AActor
	{
	public:
		AWalker() { SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root"))); }
	};

	// Extent is the half size: a centre at height 0 with a Z extent of 50 puts the top at 50.
	// Owner lets a trace recognise an actor's own body, and "Gravel" is the marker that the ground
	// test expects to find again in the hit.
	FCollisionBody Box(FVector Center, FVector Extent, AActor* Owner = nullptr)
	{
		FCollisionBody Body;
		Body.Center = Center;
		Body.Extent = Extent;
		Body.Owner = Owner;
		Body.PhysMaterial = FName("Gravel");
		return Body;
	}
} // namespace

TEST(GameInstancePresentation, DistanceUnitsAreThePlayersChoiceElseTheLocalesRegion)
{
	struct FCase
	{
		EDistanceUnits Choice;
		const char* Region;
		EDistanceUnits Expected;
	};
	// Each explicit choice is paired with a region that would give the opposite answer, Metric
	// with GB and Imperial with FR, so a pass shows that the choice wins over the region.
	const FCase Cases[] = {
	    {EDistanceUnits::Locale, "us", EDistanceUnits::Imperial},   {EDistanceUnits::Locale, "GB", EDistanceUnits::Imperial},
	    {EDistanceUnits::Locale, "FR", EDistanceUnits::Metric},     {EDistanceUnits::Metric, "GB", EDistanceUnits::Metric},
	    {EDistanceUnits::Imperial, "FR", EDistanceUnits::Imperial}, {static_cast<EDistanceUnits>(7), "FR", EDistanceUnits::Metric},
	};
	for (const FCase& Case : Cases)
	{
		TContentWorld<UChoosingGameInstance> Game;
		Game.Instance->Units = Case.Choice;
		FScopedGameWorldAndLocale Scope(Game.World, Case.Region);
		EXPECT_EQ(UWGGameInstance::GetDistanceDisplayUnits(), Case.Expected) << Case.Region;
		EXPECT_EQ(UWGGameInstance::GetDistanceUnitsSetting(), Case.Expected) << Case.Region;
		// Distance can only come from the overridden getter here, since the locale has no say in
		// the progress display.
		EXPECT_EQ(UWGGameInstance::GetStepTrackerProgressDisplay(), EStepTrackerProgressDisplay::Distance);
	}
	// The native region counts too, and a game world of another game instance leaves the locale to decide.
	TContentWorld<UGameInstance> Other;
	FScopedGameWorldAndLocale Scope(Other.World, "FR");
	FCulture Native = FCulture::MakeEnglish();
	Native.Name = "test-native";
	Native.NativeRegion = "gb";
	FInternationalization::RegisterCulture(Native);
	// Replaces the "test-FR" locale that Scope selected. Scope's destructor still returns to "en"
	// at the end of the test.
	FInternationalization::SetCurrentLocale("test-native");
	EXPECT_EQ(UWGGameInstance::GetDistanceDisplayUnits(), EDistanceUnits::Imperial);
	EXPECT_EQ(UWGGameInstance::GetStepTrackerProgressDisplay(), EStepTrackerProgressDisplay::Steps);

	// Without an engine object: Metric and Steps.
	UEngine* Engine = GEngine;
	// GEngine must be set again before Scope is destroyed, because that destructor calls through
	// it. The checks in between are EXPECTs for this reason: a failing ASSERT would return from
	// the test with GEngine still null.
	GEngine = nullptr;
	// The current locale is still "test-native" with region gb, which gave Imperial just before,
	// so Metric shows that the locale is not decisive without an engine.
	EXPECT_EQ(UWGGameInstance::GetDistanceDisplayUnits(), EDistanceUnits::Metric);
	EXPECT_EQ(UWGGameInstance::GetStepTrackerProgressDisplay(), EStepTrackerProgressDisplay::Steps);
	GEngine = Engine;
}

TEST(GameInstancePresentation, TheLocalesOfIcuGiveTheirRegions)
{
	// The setup steps are ASSERTs because the lines below dereference the current locale and would
	// tell nothing about a culture that failed to register.
	ASSERT_TRUE(FInternationalization::RegisterCultureFromLocale("en_US"));
	ASSERT_TRUE(FInternationalization::RegisterCultureFromLocale("fr_FR"));
	ASSERT_TRUE(FInternationalization::SetCurrentLocale("en_US"));
	EXPECT_STREQ(*FInternationalization::GetCurrentLocale()->GetRegion(), "US");
	// The region is a two-letter code while the native region is a country's name, so code that
	// reads both has to cope with either form.
	EXPECT_STREQ(*FInternationalization::GetCurrentLocale()->GetNativeRegion(), "United States");
	EXPECT_EQ(UWGGameInstance::GetDistanceDisplayUnits(), EDistanceUnits::Imperial);
	ASSERT_TRUE(FInternationalization::SetCurrentLocale("fr_FR"));
	EXPECT_STREQ(*FInternationalization::GetCurrentLocale()->GetNativeRegion(), "France");
	EXPECT_EQ(UWGGameInstance::GetDistanceDisplayUnits(), EDistanceUnits::Metric);
	// The current locale is global state, so it is put back for whichever test runs next.
	FInternationalization::SetCurrentLocale("en");
}

TEST(GameInstancePresentation, ACharacterNameNeedsAnAsciiLetter)
{
	// One letter from A to Z or a to z anywhere in the name is enough: "9a" passes on its last
	// character and "Émile" on "mile". "Éèü" fails because UTF-8 encodes each of its letters in
	// bytes above 0x7F.
	const std::pair<const char*, bool> Cases[] = {
	    {"", false},       {"1234", false}, {"-_-", false}, {"Éèü", false}, {"日本", false},
	    {"\xff\xfe", false}, // bytes above 0x7F are no letters, whatever the C library's locale says
	    {"x9", true},      {" Ann", true},  {"Émile", true}, {"Z", true}, {"9a", true},
	};
	for (const auto& [Name, bValid] : Cases)
	{
		EXPECT_EQ(UWGGameInstance::IsValidCharacterName(Name, nullptr), bValid) << Name;
	}
}

TEST(GameInstancePresentation, CharacterSettersChangeOnlyTheirFields)
{
	TContentWorld<> Game;
	FGameDBLoadDiagnostics Why;
	ASSERT_TRUE(FGameDBTestDocument().Load(Game.Instance->GameDB, &Why)) << Why.Describe();
	const GameDB& Db = Game.Instance->GameDB;
	// The variant is looked up by its visual's name, so the test does not depend on the row order
	// of the sample document. With several matches the last one counts.
	int32 Variant = -1;
	for (size_t Row = 0; Row < Db.ClassVisualVariants.size(); ++Row)
	{
		// A variant's Visual is a row number in CharacterVisualDetails, so reaching the name takes
		// two table lookups.
		if (Db.CharacterVisualDetails[static_cast<size_t>(Db.ClassVisualVariants[Row].Visual)].Name == "CooperWoman")
		{
			Variant = static_cast<int32>(Row);
		}
	}
	// With -1 the calls below would exercise the out-of-range fallback instead of the normal path,
	// so the test stops here.
	ASSERT_GE(Variant, 0);

	FCharacterData Character;
	// These two fields belong to none of the setters. They get values that are checked again after
	// all three setters have run, so a setter that rebuilt the whole struct would be caught.
	Character.bIsAlive = true;
	Character.ClothesChangedCounter = 4;
	UWGGameInstance::ChangeCharacterAppearance(Character, FCharacterClass_ID(2), FClassVisualVariant_ID(Variant),
	                                           Game.Actor);
	EXPECT_EQ(Character.Class.GetIndex(), 2);
	EXPECT_EQ(Character.VisualVariant.GetIndex(), Variant);
	EXPECT_EQ(Character.VisualTableKey, FName("CooperWoman"));
	// No gender is passed to the setter; it follows from the chosen variant.
	EXPECT_EQ(Character.Gender, EGender::Female);

	UWGGameInstance::ChangeCharacterName(Character, FText::FromString("Wren"), FCharacterName_ID(3));
	UWGGameInstance::ChangeCharacterTraits(Character, {ETraits::Frail, ETraits::Kind});
	EXPECT_EQ(Character.Name.ToString(), FString("Wren"));
	EXPECT_EQ(Character.SafeName.GetIndex(), 3);
	EXPECT_EQ(Character.Traits, (TArray<ETraits>{ETraits::Frail, ETraits::Kind}));
	EXPECT_TRUE(Character.bIsAlive);
	EXPECT_EQ(Character.ClothesChangedCounter, 4);

	// A variant outside the table takes row 0's visual, with a warning; the empty database leaves the look alone.
	FScopedLogCapture Log;
	UWGGameInstance::ChangeCharacterAppearance(Character, FCharacterClass_ID(1), FClassVisualVariant_ID(9999), Game.Actor);
	EXPECT_EQ(Character.VisualTableKey,
	          FName(Db.CharacterVisualDetails[static_cast<size_t>(Db.ClassVisualVariants[0].Visual)].Name.c_str()));
	UWGGameInstance::ChangeCharacterAppearance(Character, FCharacterClass_ID(5), FClassVisualVariant_ID(0), nullptr);
	// The class is written even when the database is empty; only the look depends on finding a
	// row.
	EXPECT_EQ(Character.Class.GetIndex(), 5);
	// One warning is for variant 9999 and one for the call without a world object. The capture
	// starts after the ordinary calls, so it does not cover them.
	EXPECT_EQ(Log.Warnings().size(), 2u);
}

TEST(GameInstancePresentation, CarouselWalksOutwardsColumnByColumn)
{
	struct FCase
	{
		int32 Offset;
		TArray<float> Distances, Scales, OffsetsY;
		float X, Y, Scale;
	};
	// Each step adds the gap plus half the widths of both neighbours, and columns left of the
	// centre mirror this with a minus sign. For offset 2 the first step gives 85 and the second 4
	// + (50 + 50) / 2 = 54, together 139, while the Y offsets add up to 3 - 1 = 2. A missing scale
	// counts as 1 and a missing Y offset as 0.
	const FCase Cases[] = {
	    {-2, {10, 10}, {0.8f}, {}, -200, 0, 1},   // 80 wide: -(10 + 90); then 100 wide: -(10 + 90)
	    {0, {10}, {0.5f}, {3}, 0, 0, 0.1f},      // the centre
	    {1, {10}, {0.5f}, {3}, 85, 3, 0.5f},     // 10 + (100 + 50) / 2
	    {2, {10, 4}, {0.5f, 0.5f}, {3, -1}, 139, 2, 0.5f},
	    {3, {10}, {}, {}, 310, 0, 1},           // missing distances count as 0: 10 + 100, then 100 and 100
	};
	for (const FCase& Case : Cases)
	{
		// No case expects 7, so an output that the function leaves unwritten fails the checks.
		FVector2D Position(7, 7);
		float Scale = 7;
		UWGGameInstance::GetCaroucelButtonPosAndScale(Case.Offset, FVector2D(100, 40), Case.Distances, Case.Scales,
		                                              Case.OffsetsY, Position, Scale);
		EXPECT_FLOAT_EQ(Position.X, Case.X) << Case.Offset;
		EXPECT_FLOAT_EQ(Position.Y, Case.Y) << Case.Offset;
		EXPECT_FLOAT_EQ(Scale, Case.Scale) << Case.Offset;
	}
}

TEST(GameInstancePresentation, BoxVisibilityIsTheFrustumTestOfTheLocalPlayersView)
{
	TContentWorld<> Game;
	FViewport Viewport;
	// With a horizontal field of 90 degrees the view reaches 1000 to each side at distance 1000,
	// but only 1000 * 900 / 1600 = 562.5 up and down. The box at height 700 has its underside 590
	// above the camera and is therefore out of view.
	Viewport.SetSizeXY(FIntPoint(1600, 900));
	// The query follows a chain from player controller to local player, viewport client and
	// viewport. All links are set up here so that the checks further down can break them one at a
	// time.
	UGameViewportClient* Client = NewObject<UGameViewportClient>(Game.Instance.get());
	Client->Viewport = &Viewport;
	ULocalPlayer* Local = NewObject<ULocalPlayer>(Game.Instance.get());
	Local->ViewportClient = Client;
	Local->ViewInfo.Location = FVector(0, 0, 100);
	Local->ViewInfo.Rotation = FRotator(0, 90, 0); // looking along +Y
	Local->ViewInfo.FOV = 90;
	APlayerController* Player = Game.World->SpawnActor<APlayerController>(FName("Player"));
	Player->Player = Local;

	struct FCase
	{
		FVector Origin, Extent;
		bool bVisible;
		const char* Why;
	};
	const FCase Cases[] = {
	    {{0, 1000, 100}, {10, 10, 10}, true, "straight ahead"},
	    {{0, -1000, 100}, {10, 10, 10}, false, "behind"},
	    {{-950, 1000, 100}, {10, 10, 10}, true, "just inside the 45 degree left edge"},
	    {{-1100, 1000, 100}, {10, 10, 10}, false, "beyond the left edge"},
	    {{-1100, 1000, 100}, {120, 10, 10}, true, "reaching over the left edge"},
	    {{0, 1000, 700}, {10, 10, 10}, false, "above the narrower vertical field"},
	    {{0, 5, 100}, {1, 1, 1}, true, "nearer than the near plane, which is left out"},
	    {{0, 1e7f, 100}, {10, 10, 10}, true, "far away: no far plane"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UWGGameInstance::IsBoxVisible(Player, Case.Origin, Case.Extent), Case.bVisible) << Case.Why;
	}

	const FVector Ahead(0, 1000, 100), Small(10, 10, 10);
	// From here one link is broken per check and mended before the next, so each false has a
	// single cause. The box is the "straight ahead" one, which is visible while the chain is
	// whole.
	Viewport.SetSizeXY(FIntPoint(0, 0));
	EXPECT_FALSE(UWGGameInstance::IsBoxVisible(Player, Ahead, Small)) << "a viewport that draws nothing";
	Viewport.SetSizeXY(FIntPoint(1600, 900));
	Client->Viewport = nullptr;
	EXPECT_FALSE(UWGGameInstance::IsBoxVisible(Player, Ahead, Small)) << "no viewport";
	Client->Viewport = &Viewport;
	Local->ViewportClient = nullptr;
	EXPECT_FALSE(UWGGameInstance::IsBoxVisible(Player, Ahead, Small)) << "no viewport client";
	Local->ViewportClient = Client;
	Player->Player = nullptr;
	EXPECT_FALSE(UWGGameInstance::IsBoxVisible(Player, Ahead, Small)) << "no local player";
	EXPECT_FALSE(UWGGameInstance::IsBoxVisible(nullptr, Ahead, Small));
	Player->Player = Local;
	UEngine* Engine = GEngine;
	GEngine = nullptr;
	EXPECT_FALSE(UWGGameInstance::IsBoxVisible(Player, Ahead, Small)) << "no engine";
	GEngine = Engine;
	// The same call succeeds once everything is restored, which shows that the refusals came from
	// the broken links and not from the box.
	EXPECT_TRUE(UWGGameInstance::IsBoxVisible(Player, Ahead, Small));
}

TEST(GameInstancePresentation, UpdatePositionAndTiltFollowsTheGround)
{
	struct FCase
	{
		const char* Name;
		std::vector<FCollisionBody> Ground;
		float Width;
		bool bHit;
		float Z, Yaw;
	};
	// Floors are boxes whose tops stand at the height given; the walker stands at x = 100 and its own box is ignored.
	auto Floor = [](float MinX, float MaxX, float Top)
	{ return Box(FVector((MinX + MaxX) / 2, 0, Top - 50), FVector((MaxX - MinX) / 2, 500, 50)); };
	// The ground is traced at both edges, x = 90 and x = 110 for a width of 20. In the step case
	// they find 50 and 60, so Z is the mean 55 and the yaw is atan(10 / 20) = 26.565 degrees. With
	// a single hit, Z is that hit's height and the yaw stays at 33, since one point gives no
	// slope.
	const FCase Cases[] = {
	    {"flat floor at 50", {Floor(-1000, 1000, 50)}, 20, true, 50, 0},
	    {"a step up to the right", {Floor(-1000, 100, 50), Floor(100, 1000, 60)}, 20, true, 55, 26.565052f},
	    {"ground only under the right edge", {Floor(105, 1000, 30)}, 20, true, 30, 33},
	    {"no ground", {}, 20, false, 500, 33},
	    {"width 0 traces once at x", {Floor(99, 101, 70)}, 0, true, 70, 33},
	    {"a negative width counts as its size", {Floor(-1000, 1000, 50)}, -20, true, 50, 0},
	};
	for (const FCase& Case : Cases)
	{
		TContentWorld<> Game;
		for (const FCollisionBody& Body : Case.Ground)
		{
			Game.World->GetCollisionScene().AddBody(Body);
		}
		AWalker* Walker = Game.World->SpawnActor<AWalker>(FName("Walker"));
		// This box surrounds the walker and lies above the floors, so a trace that did not ignore
		// it would report the walker as its own ground.
		Game.World->GetCollisionScene().AddBody(Box(FVector(100, 0, 500), FVector(30, 30, 30), Walker));
		// The starting yaw of 33 tells the outcomes apart: it survives when there is no slope to
		// measure and becomes 0 on a flat floor.
		Walker->SetActorLocationAndRotation(FVector(100, 0, 500), FRotator(0, 33, 0));

		const FHitResult Hit = UWGGameInstance::UpdatePositionAndTilt(Walker, Case.Width, TraceTypeQuery1);
		EXPECT_EQ(Hit.bBlockingHit, Case.bHit) << Case.Name;
		EXPECT_NEAR(Walker->GetActorLocation().Z, Case.Z, 1e-3) << Case.Name;
		EXPECT_NEAR(Walker->GetActorRotation().Yaw, Case.Yaw, 1e-3) << Case.Name;
		// Compared exactly, because only height and yaw may change.
		EXPECT_EQ(Walker->GetActorLocation().X, 100.0f) << Case.Name;
		if (Case.bHit)
		{
			EXPECT_EQ(Hit.PhysMaterial, FName("Gravel")) << Case.Name;
			EXPECT_NE(Hit.GetActor(), Walker) << Case.Name;
		}
		else
		{
			// A miss comes back with Time 1 and a zero TraceStart, although the walker stood at
			// (100, 0, 500), so callers must look at bBlockingHit before using the other fields.
			EXPECT_EQ(Hit.Time, 1.0f);
			EXPECT_EQ(Hit.TraceStart, FVector());
		}
	}
}

TEST(GameInstancePresentation, GroundIsTracedOnTheChosenChannelOnly)
{
	TContentWorld<> Game;
	FCollisionBody Glass = Box(FVector(0, 0, 0), FVector(500, 500, 50));
	// BlockedChannels holds one bit per collision channel; with only the camera bit set, other
	// traces pass through.
	Glass.BlockedChannels = 1u << ECC_Camera;
	Game.World->GetCollisionScene().AddBody(Glass);
	AWalker* Walker = Game.World->SpawnActor<AWalker>(FName("Walker"));
	Walker->SetActorLocation(FVector(0, 0, 300));
	// The order matters: this miss leaves the walker at 300, so the next call still starts above
	// the box and can lower it to the top at 50.
	EXPECT_FALSE(UWGGameInstance::UpdatePositionAndTilt(Walker, 10, TraceTypeQuery1).bBlockingHit); // visibility
	EXPECT_TRUE(UWGGameInstance::UpdatePositionAndTilt(Walker, 10, TraceTypeQuery2).bBlockingHit);  // camera
	EXPECT_FLOAT_EQ(Walker->GetActorLocation().Z, 50.0f);
	EXPECT_FALSE(UWGGameInstance::UpdatePositionAndTilt(nullptr, 10, TraceTypeQuery2).bBlockingHit);
}

TEST(GameInstancePresentation, RemoveInvalidEntriesKeepsLiveObjectsInOrder)
{
	TContentWorld<> Game;
	UObject* A = NewObject<UObject>(Game.Instance.get(), FName("A"));
	UObject* B = NewObject<UObject>(Game.Instance.get(), FName("B"));
	UObject* C = NewObject<UObject>(Game.Instance.get(), FName("C"));
	// B's pointer stays in the list without being null, so the cleanup has to recognise a
	// destroyed object as well as an empty entry.
	ASSERT_TRUE(DestroyObject(B));
	TArray<UObject*> Objects{A, nullptr, B, C, nullptr};
	// Room for 8 with 5 entries in use makes a reallocation visible: the capacity must still be 8
	// after three entries are removed, so the list is compacted in place.
	Objects.reserve(8);
	UWGGameInstance::RemoveInvalidEntries(Objects);
	EXPECT_EQ(Objects, (TArray<UObject*>{A, C}));
	EXPECT_EQ(Objects.capacity(), 8u);
}
