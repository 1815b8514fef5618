// The object model: game-instance subsystems, actors in a world, components, the engine loop and its exit.

#include "Core/Async.h"
#include "Core/Ticker.h"
#include "GameFramework/EngineLoop.h"
#include "GameFramework/GameplayStatics.h"
#include "Misc/App.h"
#include "Misc/PlatformMisc.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{
	// One journal is shared by the whole test program, so a test that compares it clears it first.
	// Returning a reference lets callers both append and clear.
	TArray<std::string>& Journal()
	{
		static TArray<std::string> Events;
		return Events;
	}

	// Records the instance's two events so the tests can place them relative to the subsystems and
	// actors.
	class UTestGameInstance : public UGameInstance
	{
	public:
		void ReceiveInit() override { Journal().push_back("instance Init event"); }
		void ReceiveShutdown() override { Journal().push_back("instance Shutdown event"); }
	};

	class UAudioSubsystem : public UGameInstanceSubsystem
	{
	public:
		void Initialize(FSubsystemCollectionBase&) override { Journal().push_back("audio up"); }
		void Deinitialize() override { Journal().push_back("audio down"); }
	};

	class UServicesSubsystem : public UGameInstanceSubsystem
	{
	public:
		void Initialize(FSubsystemCollectionBase& Collection) override
		{
			// Asking for the dependency before writing the entry is what puts "audio up" ahead of
			// "services up"; swapping these two statements would break the expected journal.
			Audio = Collection.InitializeDependency<UAudioSubsystem>();
			Journal().push_back("services up");
		}
		void Deinitialize() override { Journal().push_back("services down"); }
		UAudioSubsystem* Audio = nullptr;
	};

	// Declines its own creation. If it were initialized anyway, "skipped up" would appear in the
	// journal and the comparison would fail.
	class USkippedSubsystem : public UGameInstanceSubsystem
	{
	public:
		bool ShouldCreateSubsystem(UObject*) const override { return false; }
		void Initialize(FSubsystemCollectionBase&) override { Journal().push_back("skipped up"); }
	};

	class UTickingComponent : public UActorComponent
	{
	public:
		// Ticking is opted into in the constructor, which is why "component Tick" appears in the
		// journal.
		UTickingComponent() { PrimaryComponentTick.bCanEverTick = true; }
		void BeginPlay() override
		{
			UActorComponent::BeginPlay();
			Journal().push_back("component BeginPlay");
		}
		void TickComponent(float DeltaTime) override
		{
			UActorComponent::TickComponent(DeltaTime);
			Journal().push_back("component Tick");
		}
		void EndPlay(EEndPlayReason::Type Reason) override
		{
			UActorComponent::EndPlay(Reason);
			Journal().push_back("component EndPlay");
		}
	};

	class ATestGameMode : public AGameModeBase
	{
	public:
		ATestGameMode()
		{
			PrimaryActorTick.bCanEverTick = true;
			Component = CreateDefaultSubobject<UTickingComponent>("Timer");
		}
		void ReceiveBeginPlay() override { Journal().push_back("mode BeginPlay event"); }
		void Tick(float DeltaSeconds) override
		{
			// The mode's entry follows the base call, yet the journal expects "mode Tick" before
			// "component Tick", so the component's tick is not expected from inside AActor::Tick.
			AActor::Tick(DeltaSeconds);
			// Sums the delta the world hands out, which is already scaled by time dilation.
			Accumulated += DeltaSeconds;
			Journal().push_back("mode Tick");
		}
		void EndPlay(EEndPlayReason::Type Reason) override
		{
			// Written before the base call, so anything the base ends is journaled afterwards; the
			// expected order is "mode EndPlay quit", then "component EndPlay".
			Journal().push_back(Reason == EEndPlayReason::Quit ? "mode EndPlay quit" : "mode EndPlay other");
			AActor::EndPlay(Reason);
		}
		UTickingComponent* Component = nullptr;
		float Accumulated = 0.0f;
	};

	// Entries carry no actor name, so two props in one world can be told apart only by their
	// position in the journal.
	class AProp : public AActor
	{
	public:
		AProp() { PrimaryActorTick.bCanEverTick = true; }
		void BeginPlay() override
		{
			AActor::BeginPlay();
			Journal().push_back("prop BeginPlay");
		}
		void Tick(float) override
		{
			Journal().push_back("prop Tick");
			if (bDestroyOnTick)
			{
				Destroy();
			}
		}
		void EndPlay(EEndPlayReason::Type Reason) override
		{
			// Destroy() and the end of the world both arrive here; the reason decides which of the
			// two entries is written.
			Journal().push_back(Reason == EEndPlayReason::Destroyed ? "prop destroyed" : "prop EndPlay");
			AActor::EndPlay(Reason);
		}
		// Read only in Tick, so it can still be set after SpawnActor returns.
		bool bDestroyOnTick = false;
	};
} // namespace

TEST(GameInstance, MakesSubsystemsByTypeInDependencyOrder)
{
	Journal().clear();
	RegisterGameInstanceSubsystem<UServicesSubsystem>();
	// The repeat is deliberate: registering the same class twice must still yield a single
	// "services up".
	RegisterGameInstanceSubsystem<UServicesSubsystem>();
	UTestGameInstance Instance;
	Instance.AddSubsystemClass<USkippedSubsystem>();
	// Audio is both added here and pulled in as a dependency of services, and the journal allows
	// only one "audio up".
	Instance.AddSubsystemClass<UAudioSubsystem>();
	Instance.Init();

	auto* Services = Instance.GetSubsystem<UServicesSubsystem>();
	// An assertion rather than an expectation, because the next lines dereference the pointer.
	ASSERT_NE(Services, nullptr);
	EXPECT_EQ(Services->GetGameInstance(), &Instance);
	EXPECT_EQ(Services->Audio, Instance.GetSubsystem<UAudioSubsystem>());
	EXPECT_NE(Services->Audio, nullptr);
	EXPECT_EQ(Instance.GetSubsystem<USkippedSubsystem>(), nullptr);
	EXPECT_EQ(Instance.GetSubsystem<UGameInstanceSubsystem>(), Services->Audio) << "a base class finds the first";
	EXPECT_EQ(UGameInstance::GetSubsystem<UAudioSubsystem>(nullptr), nullptr);

	Instance.Shutdown();
	// Subsystems come up after the Init event and go down after the Shutdown event, in reverse
	// order of their start: audio, services, then services, audio.
	EXPECT_EQ(Journal(), (TArray<std::string>{"instance Init event", "audio up", "services up",
	                                          "instance Shutdown event", "services down", "audio down"}));
	EXPECT_EQ(Instance.GetSubsystem<UServicesSubsystem>(), nullptr);
	// The registered classes outlive this instance; leaving them would give the services subsystem
	// to instances made by later tests and add entries to their journals.
	GetRegisteredGameInstanceSubsystems().clear();
}

TEST(World, RunsActorsAndComponentsThroughTheirLives)
{
	Journal().clear();
	FEngineLoop Loop;
	Loop.Init(std::make_unique<UTestGameInstance>());
	UWorld* World = Loop.GetWorld();
	// Spawned ahead of the game mode, so its BeginPlay and tick entries precede the mode's.
	AProp* Early = World->SpawnActor<AProp>("Early");
	auto* Mode = Loop.StartPlay<ATestGameMode>();
	EXPECT_EQ(UGameplayStatics::GetGameMode(Mode->Component), Mode);
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Early), Loop.GetGameInstance());
	EXPECT_EQ(Mode->Component->GetOwner(), Mode);
	EXPECT_EQ(World->GetAuthGameMode<ATestGameMode>(), Mode);
	EXPECT_EQ(World->GetActorsOfClass<AProp>(), (TArray<AProp*>{Early}));

	EXPECT_TRUE(FApp::IsRunning());
	World->GetWorldSettings()->SetTimeDilation(0.5f);
	Loop.Tick(0.2f);
	EXPECT_FLOAT_EQ(Mode->Accumulated, 0.1f);
	// The product is taken in float and then widened to match the world's clock. The double
	// literal 0.1 differs from the widened float 0.1f by more than this comparison tolerates.
	EXPECT_DOUBLE_EQ(World->GetTimeSeconds(), double(0.2f * 0.5f));

	// An actor that destroys itself while ticking ends play at once and leaves after the tick.
	AProp* Late = World->SpawnActor<AProp>("Late");
	Late->bDestroyOnTick = true;
	Loop.Tick(0.1f);
	// Early and the mode remain; Late has already been dropped from the list.
	EXPECT_EQ(World->GetActors().size(), 2u);
	Loop.Tick(0.1f);
	Loop.Exit();
	EXPECT_FALSE(FApp::IsRunning());

	// After the start-up entries, the first tick gives prop, mode, component. The second adds
	// Late's "prop Tick" and "prop destroyed" at its end, the third is back to three entries, and
	// Exit ends the actors before the instance shuts down.
	EXPECT_EQ(Journal(),
	          (TArray<std::string>{
	              "instance Init event", "prop BeginPlay",    "component BeginPlay", "mode BeginPlay event",
	              "prop Tick",           "mode Tick",         "component Tick",      "prop BeginPlay",
	              "prop Tick",           "mode Tick",         "component Tick",      "prop Tick",
	              "prop destroyed",      "prop Tick",         "mode Tick",           "component Tick",
	              "prop EndPlay",        "mode EndPlay quit", "component EndPlay",   "instance Shutdown event",
	          }));
}

namespace
{
	class UInitializedComponent : public UActorComponent
	{
	public:
		// Opts in to InitializeComponent, the stage this class is here to observe.
		UInitializedComponent() { bWantsInitializeComponent = true; }
		void OnComponentCreated() override
		{
			UActorComponent::OnComponentCreated();
			Journal().push_back(GetName().ToStdString() + " created");
		}
		void InitializeComponent() override
		{
			UActorComponent::InitializeComponent();
			Journal().push_back(GetName().ToStdString() + " initialized");
		}
		void BeginPlay() override
		{
			UActorComponent::BeginPlay();
			Journal().push_back(GetName().ToStdString() + " BeginPlay");
		}
	};

	class AInitializedActor : public AActor
	{
	public:
		AInitializedActor()
		{
			// Both are made in the constructor, so both "created" entries come before either is
			// initialized.
			CreateDefaultSubobject<UInitializedComponent>("A");
			CreateDefaultSubobject<UInitializedComponent>("B");
		}
	};
}

TEST(World, CreatesComponentsAtOnceAndInitializesThemAllBeforeAnyBeginsPlay)
{
	Journal().clear();
	UWorld* World = NewObject<UWorld>();
	AInitializedActor* Actor = World->SpawnActor<AInitializedActor>();
	World->BeginPlay();
	// Added to a world already in play, so C has to catch up: created, initialized and begun,
	// without a tick in between.
	Actor->CreateDefaultSubobject<UInitializedComponent>("C");
	World->EndPlay(EEndPlayReason::Quit);
	// No engine loop holds this world, so the test destroys it itself, after ending play.
	DestroyObject(World);
	EXPECT_EQ(Journal(), (TArray<std::string>{"A created", "B created", "A initialized", "B initialized",
	                                          "A BeginPlay", "B BeginPlay", "C created", "C initialized",
	                                          "C BeginPlay"}));
}

TEST(World, PumpsTheGameThreadQueueEachFrame)
{
	FEngineLoop Loop;
	Loop.Init(std::make_unique<UGameInstance>());
	int32 Runs = 0;
	AsyncTask(ENamedThreads::GameThread,
	          [&]
	          {
		          ++Runs;
		          // Posted while the queue runs: waits for the next frame.
		          AsyncTask(ENamedThreads::GameThread, [&] { Runs += 10; });
	          });
	// Posting alone runs nothing, even from the game thread; the task waits for a tick.
	EXPECT_EQ(Runs, 0);
	Loop.Tick(0.0f);
	// A queue drained until empty would give 11 here. The nested task adds its 10 only on the
	// second tick, and a zero delta does not hold it back.
	EXPECT_EQ(Runs, 1);
	Loop.Tick(0.0f);
	EXPECT_EQ(Runs, 11);
	UKismetSystemLibrary::QuitGame(Loop.GetWorld());
	EXPECT_TRUE(IsEngineExitRequested());
}

TEST(Object, OuterOwnsItsObjectsAndWeakPointersSeeTheirDeath)
{
	struct FJournaled : UObject
	{
		// The name can still be read because the UObject base is destroyed after this body has
		// run.
		~FJournaled() override { Journal().push_back("destroyed " + GetName().ToStdString()); }
	};
	Journal().clear();
	TWeakObjectPtr<FJournaled> WeakChild;
	{
		auto* Parent = NewObject<FJournaled>(nullptr, "Parent");
		auto* Child = NewObject<FJournaled>(Parent, "Child");
		NewObject<FJournaled>(Parent, "Second");
		WeakChild = Child;
		EXPECT_EQ(Child->GetOuter(), Parent);
		EXPECT_EQ(Child->GetTypedOuter<FJournaled>(), Parent);
		// A null outer means the transient package becomes the owner, which is why the destroy
		// call below goes through it.
		EXPECT_EQ(Parent->GetOuter(), GetTransientPackage());
		EXPECT_TRUE(WeakChild.IsValid());
		EXPECT_TRUE(GetTransientPackage()->DestroyOwnedObject(Parent));
		// The package no longer owns the parent, so a repeated request reports false.
		EXPECT_FALSE(GetTransientPackage()->DestroyOwnedObject(Parent));
	}
	EXPECT_FALSE(WeakChild.IsValid());
	EXPECT_EQ(WeakChild.Get(), nullptr);
	// Destroying the parent takes its children along: its own entry comes first, then the children
	// in reverse order of creation.
	EXPECT_EQ(Journal(), (TArray<std::string>{"destroyed Parent", "destroyed Second", "destroyed Child"}));
	EXPECT_EQ(Cast<AActor>(GetTransientPackage()), nullptr);
}

TEST(Ticker, CallsDueDelegatesUntilTheyStop)
{
	FTicker Ticker;
	TArray<std::string> Calls;
	int32 Frames = 0;
	Ticker.AddTicker(FTickerDelegate::CreateLambda(
	    [&](float)
	    {
		    Calls.push_back("frame");
		    // Returning false removes the delegate: the first call compares 1 < 2 and stays, the
		    // second compares 2 < 2 and leaves, so "frame" is recorded twice.
		    return ++Frames < 2;
	    }));
	const FDelegateHandle Slow = Ticker.AddTicker(FTickerDelegate::CreateLambda(
	                                                  [&](float Since)
	                                                  {
		                                                  // Receives the time since it was added or last
		                                                  // called, not the frame's delta. With a 0.25 delay
		                                                  // and 0.1 steps it is first due on the third tick,
		                                                  // at about 0.3, hence "slow 3"; the fourth tick is
		                                                  // too soon for another call.
		                                                  Calls.push_back("slow " + std::to_string(int(Since * 10)));
		                                                  return true;
	                                                  }),
	                                              0.25f);
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		Ticker.Tick(0.1f);
	}
	EXPECT_EQ(Calls, (TArray<std::string>{"frame", "frame", "slow 3"}));
	Ticker.RemoveTicker(Slow);
	// Only the slow entry was removed by hand, so an empty ticker also shows that the first
	// delegate took itself out.
	EXPECT_FALSE(Ticker.HasTickers());

	// The engine loop ticks the core ticker each frame.
	FEngineLoop Loop;
	Loop.Init(std::make_unique<UGameInstance>());
	int32 CoreCalls = 0;
	const FDelegateHandle Core = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda(
	    [&](float)
	    {
		    ++CoreCalls;
		    return true;
	    }));
	Loop.Tick(0.016f);
	Loop.Tick(0.016f);
	// The core ticker outlives this test and the lambda refers to a local counter, so the entry
	// must be removed before the function returns.
	FTicker::GetCoreTicker().RemoveTicker(Core);
	EXPECT_EQ(CoreCalls, 2);
}

namespace
{
	// Holds a core-ticker entry from its start-up; its shutdown takes it out and says whether the ticker still had it.
	class FTimerOwnerModule : public IModuleInterface
	{
	public:
		void StartupModule() override
		{
			// Returning true keeps the entry, and the 60 second delay is far longer than the test
			// runs, so it should still be there at shutdown.
			Timer = FTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([](float) { return true; }), 60.0f);
		}
		void ShutdownModule() override
		{
			const int32 Before = FTicker::GetCoreTicker().NumTickers();
			FTicker::RemoveFromCoreTicker(Timer);
			// Prints the drop in the count, 1 if the ticker still held the entry. It goes to
			// stderr because that is the stream a death test matches.
			std::fprintf(stderr, "timer removed: %d\n", Before - FTicker::GetCoreTicker().NumTickers());
		}

	private:
		FDelegateHandle Timer;
	};
} // namespace

IMPLEMENT_MODULE(FTimerOwnerModule, EngineLoopTimerOwner)

TEST(EngineLoop, AfterALaunchTheProcessExitUnloadsTheModulesWhileTheTickerLives)
{
	// In this style the child process runs the test binary afresh instead of continuing from a
	// fork, so threads already started in the parent do not matter.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The body runs in a child process, which must exit with code 0 and print the timer line.
	// std::exit runs the static destructors and exit handlers but does not destroy the local loop,
	// so the unload has to come from the process's exit.
	EXPECT_EXIT(
	    {
		    FModuleManager::Get().LoadModule("EngineLoopTimerOwner");
		    FEngineLoop Loop;
		    Loop.Init(std::make_unique<UGameInstance>());
		    Loop.Exit();
		    if (!FModuleManager::Get().IsModuleLoaded("EngineLoopTimerOwner"))
		    {
			    // _Exit skips the exit handlers, so this path fails on its code, 2, without
			    // printing the timer line.
			    std::_Exit(2); // an exit of a launch leaves the modules to the process's exit
		    }
		    std::exit(0);
	    },
	    ::testing::ExitedWithCode(0), "timer removed: 1\n");
}
