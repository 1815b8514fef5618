// Tweeners and the tweening controller, as event sequences: every tween's progress and every completion and
// destruction, in order, for the cases where the deferred lists and the destroy steps matter.

#include "Easing.h"
#include "GameFramework/World.h"
#include "Tweener.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{
	// Runs tweeners in a small world and compares what happened as one list of strings. Recording
	// tweens and the listener append to the log behind this pointer, so progress, completion and
	// destruction end up in a single order. A scene points it at its own log and clears it on
	// destruction, which means that scenes may follow one another but not overlap. World ticks
	// drive the controller, which steps its tweeners. The sequence table checks plain orderings;
	// the later tests destroy or free tweeners in awkward moments and check how long running
	// tweens keep their targets alive.
	std::vector<std::string>* GLog = nullptr;

	std::string Number(float Value)
	{
		// Default stream formatting drops trailing zeros, so the expected entries read "a=1" and
		// "a=0.25".
		std::ostringstream Out;
		Out << Value;
		return Out.str();
	}

	// A content tween: records the progress it is given.
	class URecordingTween : public UObject, public ITween
	{
	public:
		void SetProgress_Implementation(float Value) override { GLog->push_back(GetName().ToStdString() + "=" + Number(Value)); }
	};

	// Content that listens to tweeners, with handlers the cases fill in.
	class UListener : public UObject
	{
	public:
		std::function<void(UTweener*)> AfterCompleted;
		std::function<void(UTweener*)> AfterDestroyed;
		void Completed(UTweener* Tweener)
		{
			// The entry is written before the case's own handler runs, so whatever that handler
			// causes is logged after it.
			GLog->push_back("completed " + Tweener->GetName().ToStdString());
			if (AfterCompleted)
			{
				AfterCompleted(Tweener);
			}
		}
		void Destroyed(UTweener* Tweener)
		{
			GLog->push_back("destroyed " + Tweener->GetName().ToStdString());
			if (AfterDestroyed)
			{
				AfterDestroyed(Tweener);
			}
		}
	};

	// A world with a controller on its game mode, plus an owner and a listener. Both live under
	// the world, so destroying the world at the end takes them along.
	struct FScene
	{
		std::vector<std::string> Log;
		UWorld* World = NewObject<UWorld>();
		UTweeningController* Controller = nullptr;
		UObject* Owner = nullptr;
		UListener* Listener = nullptr;

		FScene()
		{
			GLog = &Log;
			AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>();
			// The component has to exist before BeginPlay, so that it begins play together with
			// its game mode.
			Controller = GameMode->CreateDefaultSubobject<UTweeningController>();
			World->BeginPlay();
			Owner = NewObject<UObject>(World, FName("Owner"));
			Listener = NewObject<UListener>(World, FName("Listener"));
		}
		~FScene()
		{
			// The log must still be reachable here: tweeners freed with the world announce their
			// destruction, and the listener writes that through GLog.
			DestroyObject(World);
			GLog = nullptr;
		}
		// The name given here is what appears in the log. Owner is the outer of the tween even
		// when its tweener is spawned for someone else.
		TScriptInterface<ITween> Tween(const char* Name) { return NewObject<URecordingTween>(Owner, FName(Name)); }
		// Spawns through the controller, with Owner as the outer unless another is given; the
		// outer is what the operations by owner go by.
		UTweener* Spawn(const char* Name, std::vector<TScriptInterface<ITween>> Tweens, float Duration, bool AutoStart,
		                bool AutoDestruct, UObject* Outer = nullptr)
		{
			UTweener* Tweener =
			    Controller->SpawnTweener(Outer ? Outer : Owner, Tweens, Duration, AutoStart, AutoDestruct);
			// Renames the tweener under the outer it already has, so that log entries can be
			// predicted.
			Tweener->InitializeObject(Tweener->GetOuter(), FName(Name));
			// Bound after spawning, which is early enough even with AutoStart: a tweener takes its
			// first step in a tick and not while it is being spawned.
			Tweener->OnCompleted.AddDynamic(Listener, &UListener::Completed);
			Tweener->OnDestroyed.AddDynamic(Listener, &UListener::Destroyed);
			return Tweener;
		}
		void Tick(float DeltaTime)
		{
			// The marker goes in before the world ticks, which separates events of a tick from
			// those caused by direct calls.
			Log.push_back("tick");
			World->Tick(DeltaTime);
		}
		// Names in list order separated by spaces, a tweener registered twice appearing twice.
		// Registrations still waiting for a walk to end are missing from it.
		std::string Listed() const
		{
			std::string Names;
			for (UTweener* Tweener : Controller->GetTweeners())
			{
				Names += (Names.empty() ? "" : " ") + Tweener->GetName().ToStdString();
			}
			return Names;
		}
	};

	// One scenario with its complete log. The whole log is compared, so a surplus event fails the
	// case just as a missing one does.
	struct FSequenceCase
	{
		const char* Name;
		std::function<void(FScene&)> Run;
		std::vector<std::string> Expected;
		// The controller's list afterwards.
		const char* Listed;
	};

	TEST(Tweener, EventSequences)
	{
		const FSequenceCase Cases[] = {
		    {"a zero duration completes in the first step, even with no time passed",
		     [](FScene& S)
		     {
			     // Elapsed 0 has already reached duration 0, so the first tick completes. That
			     // leaves the tweener inactive, and the second tick logs nothing but its marker;
			     // without auto-destruct T stays listed.
			     S.Spawn("T", {S.Tween("a")}, 0.0f, true, false);
			     S.Tick(0.0f);
			     S.Tick(0.5f);
		     },
		     {"tick", "a=1", "completed T", "tick"},
		     "T"},
		    {"three tweens take their progress in list order every step",
		     [](FScene& S)
		     {
			     S.Spawn("T", {S.Tween("a"), S.Tween("b"), S.Tween("c")}, 1.0f, true, true);
			     S.Tick(0.25f);
			     S.Tick(0.25f);
		     },
		     {"tick", "a=0.25", "b=0.25", "c=0.25", "tick", "a=0.5", "b=0.5", "c=0.5"},
		     "T"},
		    {"registered twice: listed twice, two steps a tick, removed in full",
		     [](FScene& S)
		     {
			     UTweener* T = S.Spawn("T", {S.Tween("a")}, 1.0f, true, false);
			     // Both entries share one clock: a single tick of 0.25 advances it to 0.25 and
			     // then to 0.5. The one Destroy erases both entries.
			     S.Controller->RegisterTweener(T);
			     S.Log.push_back("listed " + S.Listed());
			     S.Tick(0.25f);
			     T->Destroy();
		     },
		     {"listed T T", "tick", "a=0.25", "a=0.5", "destroyed T"},
		     ""},
		    {"stop without completion freezes; start goes on from the time reached",
		     [](FScene& S)
		     {
			     UTweener* T = S.Spawn("T", {S.Tween("a")}, 1.0f, true, false);
			     S.Tick(0.25f);
			     // Clears the active flag but keeps the elapsed 0.25, so the middle tick adds no
			     // time and the third one arrives at 0.5.
			     T->Stop(false);
			     S.Tick(0.25f);
			     T->Start();
			     S.Tick(0.25f);
		     },
		     {"tick", "a=0.25", "tick", "tick", "a=0.5"},
		     "T"},
		    {"stop with completion on an idle tweener, then start completes again at once",
		     [](FScene& S)
		     {
			     UTweener* T = S.Spawn("T", {S.Tween("a")}, 2.0f, false, false);
			     // Sets the elapsed time to the full 2 although the tweener never ran. Start does
			     // not rewind, so the next step sees 2.1 against 2 and completes a second time.
			     T->Stop(true);
			     T->Start();
			     S.Tick(0.1f);
		     },
		     {"a=1", "completed T", "tick", "a=1", "completed T"},
		     "T"},
		    {"auto-destruct: completed first, destroyed second, gone when the tick ends, content binding kept",
		     [](FScene& S)
		     {
			     UTweener* T = S.Spawn("T", {S.Tween("a")}, 0.5f, true, true);
			     // This handler runs while the controller walks its list, so the removal is still
			     // waiting and T is listed. After the tick the same query gives an empty string.
			     S.Listener->AfterDestroyed = [&S](UTweener*) { S.Log.push_back("listed " + S.Listed()); };
			     S.Tick(0.5f);
			     S.Log.push_back("listed " + S.Listed());
			     // Auto-destruct ends the tweener without freeing the object, which is why T can
			     // still be read here.
			     S.Log.push_back(T->OnCompleted.IsBoundToObject(S.Listener) ? "still bound" : "unbound");
			     S.Log.push_back(T->OnDestroyed.IsBoundToObject(S.Controller) ? "controller bound" : "controller unbound");
		     },
		     {"tick", "a=1", "completed T", "destroyed T", "listed T", "listed ", "still bound", "controller bound"},
		     ""},
		    {"spawned from a completion handler: not listed until the tick ends, first step in the next tick",
		     [](FScene& S)
		     {
			     S.Spawn("T", {S.Tween("a")}, 0.25f, true, true);
			     S.Listener->AfterCompleted = [&S](UTweener*)
			     {
				     S.Listener->AfterCompleted = nullptr;
				     S.Spawn("U", {S.Tween("b")}, 1.0f, true, true);
				     // The count is 1 because T, not yet destroyed, is still listed, while U waits
				     // among the new items.
				     S.Log.push_back("owner has " + std::to_string(S.Controller->GetTweenersOfOwner(S.Owner).size()));
			     };
			     S.Tick(0.25f);
			     S.Log.push_back("listed " + S.Listed());
			     // U takes its first step here, a quarter of its duration of 1; the tick that
			     // spawned it gave it no time.
			     S.Tick(0.25f);
		     },
		     {"tick", "a=1", "completed T", "owner has 1", "destroyed T", "listed U", "tick", "b=0.25"},
		     "U"},
		    {"restart rewinds every tween and runs",
		     [](FScene& S)
		     {
			     UTweener* T = S.Spawn("T", {S.Tween("a")}, 1.0f, true, false);
			     S.Tick(0.5f);
			     // Rewinding applies progress 0 at once, so "a=0" appears before the next tick
			     // marker.
			     S.Controller->RestartTweenersOfOwner(S.Owner);
			     S.Log.push_back("elapsed " + Number(T->GetElapsedTime()));
			     S.Tick(0.25f);
		     },
		     {"tick", "a=0.5", "a=0", "elapsed 0", "tick", "a=0.25"},
		     "T"},
		    {"operations by owner leave other owners' tweeners alone",
		     [](FScene& S)
		     {
			     UObject* Other = NewObject<UObject>(S.World, FName("Other"));
			     S.Spawn("T", {S.Tween("a")}, 1.0f, false, true);
			     S.Spawn("O", {S.Tween("b")}, 1.0f, false, true, Other);
			     // Neither tweener starts by itself, so "b" staying out of the log shows that O
			     // was left idle.
			     S.Controller->StartTweenersOfOwner(S.Owner);
			     S.Tick(0.5f);
			     // No walk is under way here, so T completes, auto-destructs and leaves the list
			     // within this call.
			     S.Controller->StopTweenersOfOwner(S.Owner, true);
			     // O was not started, so it is announced as destroyed without a completion before
			     // it.
			     S.Controller->DestroyTweenersOfOwner(Other);
		     },
		     {"tick", "a=0.5", "a=1", "completed T", "destroyed T", "destroyed O"},
		     ""},
		};
		for (const FSequenceCase& Case : Cases)
		{
			// A fresh world and log for each case; the previous scene is gone by the time this one
			// sets GLog.
			FScene Scene;
			Case.Run(Scene);
			EXPECT_EQ(Scene.Log, Case.Expected) << Case.Name;
			EXPECT_EQ(Scene.Listed(), Case.Listed) << Case.Name;
		}
	}

	TEST(Tweener, ProgressAndListEdits)
	{
		FScene S;
		UTweener* T = S.Spawn("T", {}, 0.0f, false, false);
		// Progress is defined as 1 when the duration is not positive, which also avoids dividing
		// by zero.
		EXPECT_EQ(T->GetProgress(), 1.0f) << "a zero duration is complete before it has run";
		TScriptInterface<ITween> A = S.Tween("a");
		T->AddTween(A);
		// The argument may be the very list the tweener holds, so clearing that list before
		// reading the argument would lose the tween.
		T->SetTweens(T->GetTweens());
		EXPECT_EQ(T->GetTweens().size(), 1u) << "assigning its own list changes nothing";
		EXPECT_TRUE(S.Log.empty()) << "neither SetTweens nor AddTween applies progress";
		T->Duration = 4.0f;
		T->Start();
		// Called on the tweener itself, bypassing the controller, so no tick marker is logged. One
		// second of four gives 0.25.
		T->Tick(1.0f);
		EXPECT_EQ(T->GetProgress(), 0.25f) << "Duration may be set directly";
		EXPECT_EQ(S.Log, (std::vector<std::string>{"a=0.25"}));
	}

	// Stopping or destroying by owner while each destroy removes every copy of its tweener: the walk must not
	// read past the end of the shrinking list, nor act twice on one tweener.
	TEST(Tweener, OwnerWalksSurviveDestroysThatShrinkTheList)
	{
		{
			FScene S;
			UTweener* T = S.Spawn("T", {S.Tween("a")}, 1.0f, true, true);
			// T now stands in the list twice. Completing it auto-destructs it and removes both
			// entries, so the walk has to skip the second instead of completing T again.
			S.Controller->RegisterTweener(T);
			// Has the listener as its outer, so an operation on Owner must pass it by.
			S.Spawn("U", {S.Tween("b")}, 1.0f, true, true, S.Listener);
			S.Controller->StopTweenersOfOwner(S.Owner, true);
			EXPECT_EQ(S.Log, (std::vector<std::string>{"a=1", "completed T", "destroyed T"}));
			EXPECT_EQ(S.Listed(), "U");
		}
		{
			FScene S;
			UTweener* A = S.Spawn("First", {S.Tween("a")}, 1.0f, true, false);
			UTweener* B = S.Spawn("Second", {S.Tween("b")}, 1.0f, true, false);
			// The list is now First, Second, First, and the walk goes from last to first.
			S.Controller->RegisterTweener(A);
			// Destroying B destroys A, which is listed before and after it.
			S.Listener->AfterDestroyed = [A, B](UTweener* Tweener)
			{
				// Reacting to Second alone keeps the nested Destroy from calling itself again
				// through First's own announcement.
				if (Tweener == B)
				{
					// First has already been destroyed by now, yet an explicit Destroy announces
					// it once more. That is the third log entry; the walk itself then skips First
					// because it is no longer listed.
					A->Destroy();
				}
			};
			S.Controller->DestroyTweenersOfOwner(S.Owner);
			EXPECT_EQ(S.Log, (std::vector<std::string>{"destroyed First", "destroyed Second", "destroyed First"}))
			    << "First (listed last) first, then Second, whose handler destroys First again; nothing more";
			EXPECT_EQ(S.Listed(), "");
		}
	}

	TEST(Tweener, RegisteredTwiceAndDestroyedByItsCompletionHandler)
	{
		FScene S;
		UTweener* T = S.Spawn("T", {S.Tween("a")}, 0.5f, true, false);
		// The list becomes T, T, U, so the walk meets T again right after its handler has
		// destroyed it.
		S.Controller->RegisterTweener(T);
		S.Spawn("U", {S.Tween("b")}, 2.0f, true, false);
		S.Listener->AfterCompleted = [](UTweener* Tweener) { Tweener->Destroy(); };
		// The first T reaches 0.5 and completes, the second is inactive and does nothing, and U
		// moves to 0.5 / 2 = 0.25.
		S.Tick(0.5f);
		EXPECT_EQ(S.Log, (std::vector<std::string>{"tick", "a=1", "completed T", "destroyed T", "b=0.25"}))
		    << "the second copy is inactive once destroyed";
		EXPECT_EQ(S.Listed(), "U");
		// Both waiting lists are emptied when the walk ends; an entry left behind would point at T
		// after it is freed below.
		EXPECT_EQ(S.Controller->GetNumPendingTweeners(), 0);
		EXPECT_EQ(S.Controller->GetNumDisposableTweeners(), 0);
		// Freed afterwards: the controller holds nothing that points at it.
		DestroyObject(T);
		// Would read freed memory if the controller still listed T.
		S.Tick(0.5f);
		EXPECT_EQ(S.Listed(), "U");
	}

	TEST(Tweener, FreedByItsOwnCompletionHandlerDuringATick)
	{
		FScene S;
		UTweener* T = S.Spawn("T", {S.Tween("a")}, 0.25f, true, true);
		// The second entry makes the walk come back to a tweener that has been freed in the
		// meantime.
		S.Controller->RegisterTweener(T);
		// Frees the tweener while its own completion call is still running, so the code after the
		// announcement must find out that it is gone before touching it.
		S.Listener->AfterCompleted = [](UTweener* Tweener) { DestroyObject(Tweener); };
		S.Tick(0.25f);
		EXPECT_EQ(S.Log, (std::vector<std::string>{"tick", "a=1", "completed T", "destroyed T"}))
		    << "freeing runs the destroy steps once; the auto-destruct after the handler is skipped";
		EXPECT_EQ(S.Listed(), "");
		// A further tick checks that no entry for the freed tweener was left to be stepped.
		S.Tick(0.25f);
	}

	TEST(Tweener, FreedWhileListedLeavesTheControllerConsistent)
	{
		FScene S;
		UTweener* T = S.Spawn("T", {S.Tween("a")}, 1.0f, true, false);
		// Lives under the listener, so it outlasts the destruction of Owner.
		S.Spawn("U", {S.Tween("b")}, 1.0f, true, false, S.Listener);
		// Freeing the owner during a tick frees T while the controller walks its list.
		S.Listener->AfterCompleted = nullptr;
		T->OnCompleted.AddDynamic(S.Listener, &UListener::Completed);
		S.Listener->AfterCompleted = [&S](UTweener*) {};
		// T goes with its outer. No walk is in progress, so it leaves the list immediately.
		DestroyObject(S.Owner);
		EXPECT_EQ(S.Log, (std::vector<std::string>{"destroyed T"})) << "the engine's destroy runs the destroy steps";
		EXPECT_EQ(S.Listed(), "U");
		S.Tick(0.5f);
		EXPECT_EQ(S.Listed(), "U");
	}

	TEST(TweeningUtils, FindsTheControllerOnTheGameMode)
	{
		UWorld* Empty = NewObject<UWorld>();
		// The lookup starts from any object inside a world; this one leads to a world that has
		// neither a game mode nor a controller yet.
		UObject* InEmpty = NewObject<UObject>(Empty);
		EXPECT_EQ(UTweeningUtils::GetTweeningController(InEmpty), nullptr) << "no game mode";
		EXPECT_EQ(UTweeningUtils::GetTweeningController(nullptr), nullptr);
		Empty->SpawnActor<AGameModeBase>();
		EXPECT_EQ(UTweeningUtils::GetTweeningController(InEmpty), nullptr) << "a game mode without the component";
		DestroyObject(Empty);

		FScene S;
		EXPECT_EQ(UTweeningUtils::GetTweeningController(S.Owner), S.Controller);
		// Without this flag the engine does not tick the component, and no registered tweener
		// would advance.
		EXPECT_TRUE(S.Controller->PrimaryComponentTick.bCanEverTick);
	}

	// The content lets go of a canvas (its outer goes) while tweens on its image and slot run: the running tweens
	// keep the image, the slot and the easing alive and animated; once the tweener ends, they are freed with the
	// tweens. A widget the content still holds is left alone.
	TEST(Tweener, RunningTweensKeepTheirTargetsAliveUntilTheTweenerEnds)
	{
		FScene S;
		UObject* Content = NewObject<UObject>(S.World, FName("Content"));
		auto* Canvas = NewObject<UCanvasPanel>(Content);
		auto* Image = NewObject<UImage>(Canvas);
		UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Image);
		auto* Easing = UEasingUtils::CreateExponentialEasing(Content, EEasingType::EaseIn, 2.0f);
		auto* Kept = NewObject<UImage>(S.World, FName("Kept"));
		// The tweener lives under the world and its tweens under Content, so destroying Content
		// leaves the tweener's own hold as the thing that keeps the tweens.
		UTweener* Tweener = S.Controller->SpawnTweener(
		    S.World,
		    {UUserInterfaceTweeningUtils::CreateWidgetOpacityTween(Content, Image, Easing, 1.0f, 0.0f),
		     UUserInterfaceTweeningUtils::CreateCanvasSlotPositionTween(Content, Slot, nullptr, {0, 0}, {100, 40}),
		     UUserInterfaceTweeningUtils::CreateWidgetOpacityTween(Content, Kept, nullptr, 0.0f, 1.0f)},
		    1.0f, true, true);
		// Weak pointers watch the objects without keeping them alive; a strong one would spoil the
		// checks at the end.
		const TWeakObjectPtr<UTweener> TweenerAlive(Tweener);
		const TWeakObjectPtr<UImage> ImageAlive(Image);
		const TWeakObjectPtr<UCanvasPanelSlot> SlotAlive(Slot);
		const TWeakObjectPtr<UObject> EasingAlive(Easing);
		const TWeakObjectPtr<UObject> TweenAlive(Tweener->GetTweens()[0].GetObject());

		S.Tick(0.25f);
		// Ease-in squares the progress: 1 - 0.0625 = 0.9375.
		EXPECT_FLOAT_EQ(Image->GetRenderOpacity(), 1.0f - 0.25f * 0.25f);
		// Takes away the outer of the canvas, the easing and the tweens in the middle of the run.
		DestroyObject(Content);
		EXPECT_TRUE(ImageAlive.IsValid() && SlotAlive.IsValid() && EasingAlive.IsValid() && TweenAlive.IsValid());
		EXPECT_TRUE(IsValid(Image)) << "not pending kill: it lives on";
		EXPECT_EQ(Image->Slot, nullptr) << "the canvas that went detached it";
		EXPECT_EQ(Slot->Parent, nullptr);

		S.Tick(0.25f);
		// Gives 0.75; had the easing been lost, linear progress would give 0.5.
		EXPECT_FLOAT_EQ(Image->GetRenderOpacity(), 1.0f - 0.5f * 0.5f) << "still animated, through its easing";
		// This tween has no easing, so half the time is half the way to (100, 40).
		EXPECT_EQ(Slot->GetPosition(), FVector2D(50, 20));
		EXPECT_FLOAT_EQ(Kept->GetRenderOpacity(), 0.5f);

		// Elapsed time reaches 1.0, so the tweener completes and auto-destructs, which releases
		// its tweens and through them their targets.
		S.Tick(0.5f);
		// Holds whether the tweener object has been freed or just stopped.
		EXPECT_FALSE(TweenerAlive.IsValid() && TweenerAlive->GetActive()) << "completed";
		EXPECT_FALSE(TweenAlive.IsValid()) << "the ended tweener let go of its tweens";
		EXPECT_FALSE(ImageAlive.IsValid());
		EXPECT_FALSE(SlotAlive.IsValid());
		EXPECT_FALSE(EasingAlive.IsValid());
		// An assertion that ends the test, as the next line reads the widget.
		ASSERT_TRUE(IsValid(Kept)) << "a widget its owner still holds stays";
		EXPECT_FLOAT_EQ(Kept->GetRenderOpacity(), 1.0f);
	}

	// A tween of an image in a canvas, made with each kind of outer, run by a tweener, while the content that holds
	// the canvas goes: the image lives on and is animated while the tweener runs, and once the tweener lets go of
	// the tween (it ends, or is destroyed mid-run), nothing stays alive because of the tween.
	TEST(Tweener, ATweenLetGoOfKeepsNothingAliveWhateverItsOuter)
	{
		// The first two kinds disappear together with Content, while Separate lives directly under
		// the world and survives it. With the two ways of ending, this makes six runs.
		enum class EOuter
		{
			Target,
			CanvasOfTarget,
			Separate,
		};
		for (const EOuter Kind : {EOuter::Target, EOuter::CanvasOfTarget, EOuter::Separate})
		{
			for (const bool bDestroyTweenerMidRun : {false, true})
			{
				SCOPED_TRACE(testing::Message() << "outer " << static_cast<int>(Kind) << ", tweener destroyed mid-run "
				                                << bDestroyTweenerMidRun);
				FScene S;
				UObject* Content = NewObject<UObject>(S.World, FName("Content"));
				auto* Canvas = NewObject<UCanvasPanel>(Content);
				auto* Image = NewObject<UImage>(Canvas);
				Canvas->AddChildToCanvas(Image);
				UObject* Separate = NewObject<UObject>(S.World, FName("Separate"));
				UObject* Outer = Kind == EOuter::Target ? static_cast<UObject*>(Image)
				                 : Kind == EOuter::CanvasOfTarget ? static_cast<UObject*>(Canvas)
				                                                  : Separate;
				auto* Easing = UEasingUtils::CreateExponentialEasing(Content, EEasingType::EaseIn, 2.0f);
				auto* Tween = UUserInterfaceTweeningUtils::CreateWidgetOpacityTween(Outer, Image, Easing, 1.0f, 0.0f);
				// Spawned under the world, so that the tweener itself is not affected when Content
				// goes.
				UTweener* Tweener = S.Controller->SpawnTweener(S.World, {Tween}, 1.0f, true, true);
				const TWeakObjectPtr<UImage> ImageAlive(Image);
				const TWeakObjectPtr<UObject> TweenAlive(Tween);
				const TWeakObjectPtr<UObject> EasingAlive(Easing);

				S.Tick(0.25f);
				DestroyObject(Content);
				// Stops here on failure, because the lines below go on using Image.
				ASSERT_TRUE(ImageAlive.IsValid() && TweenAlive.IsValid() && EasingAlive.IsValid());
				S.Tick(0.25f);
				EXPECT_FLOAT_EQ(Image->GetRenderOpacity(), 1.0f - 0.5f * 0.5f) << "still animated";

				if (bDestroyTweenerMidRun)
				{
					Tweener->Destroy();
				}
				else
				{
					// Brings the elapsed time to 1.25, past the duration, so this branch ends by
					// completion and the other by an explicit Destroy at half time.
					S.Tick(0.75f);
				}
				EXPECT_FALSE(ImageAlive.IsValid()) << "the image went with its canvas once the tween was let go of";
				EXPECT_FALSE(EasingAlive.IsValid());
				EXPECT_EQ(TweenAlive.IsValid(), Kind == EOuter::Separate) << "a tween lives as long as its outer";
				if (Kind == EOuter::Separate)
				{
					// The surviving tween must have dropped its strong hold on the widget;
					// otherwise the image would stay for as long as Separate does.
					EXPECT_EQ(Tween->Widget.Get(), nullptr);
					EXPECT_FALSE(Separate->IsStronglyReferenced());
				}
			}
		}
	}

	// A tweener owned by the image it animates holds the tween that holds the image: once the content lets go of the
	// canvas, nothing outside that circle holds any of it, so it is freed whole rather than kept for good, even by
	// a tweener that would keep its tweens after completing.
	TEST(Tweener, ATweenerOwnedByItsTargetFormsNoLastingCycle)
	{
		FScene S;
		UObject* Content = NewObject<UObject>(S.World, FName("Content"));
		auto* Canvas = NewObject<UCanvasPanel>(Content);
		auto* Image = NewObject<UImage>(Canvas);
		Canvas->AddChildToCanvas(Image);
		// Closes the circle: the image is the tweener's outer, the tweener holds the tween and the
		// tween holds the image. Plain reference counting would not bring any of the three to
		// zero. Auto-destruct is off, so completing would not break the circle either.
		UTweener* Tweener = S.Controller->SpawnTweener(
		    Image, {UUserInterfaceTweeningUtils::CreateWidgetOpacityTween(Image, Image, nullptr, 1.0f, 0.0f)}, 1.0f,
		    true, false);
		const TWeakObjectPtr<UImage> ImageAlive(Image);
		const TWeakObjectPtr<UTweener> TweenerAlive(Tweener);
		S.Tick(0.5f);
		EXPECT_FLOAT_EQ(Image->GetRenderOpacity(), 0.5f);
		// Happens at half time, with the tweener still active, so the circle has to be recognised
		// during a run.
		DestroyObject(Content);
		EXPECT_FALSE(ImageAlive.IsValid());
		EXPECT_FALSE(TweenerAlive.IsValid());
		// The tweener was freed while registered; this tick must find no entry for it.
		S.Tick(0.5f);
		EXPECT_EQ(S.Listed(), "");
	}

	// A tween whose target is destroyed outright, with the target as its outer: the tween lives on while its
	// tweener holds it, moves nothing, and is freed when the tweener ends.
	TEST(Tweener, ATweenWhoseTargetIsDestroyedOutrightMovesNothingAndGoesWithItsTweener)
	{
		FScene S;
		auto* Image = NewObject<UImage>(S.World);
		auto* Other = NewObject<UImage>(S.World);
		// The target is also the outer, so the tweener's hold is what keeps this tween alive once
		// the image is gone.
		auto* Tween = UUserInterfaceTweeningUtils::CreateWidgetOpacityTween(Image, Image, nullptr, 1.0f, 0.0f);
		S.Controller->SpawnTweener(
		    S.World, {Tween, UUserInterfaceTweeningUtils::CreateWidgetOpacityTween(S.World, Other, nullptr, 0.0f, 1.0f)},
		    1.0f, true, true);
		const TWeakObjectPtr<UObject> TweenAlive(Tween);
		S.Tick(0.25f);
		// Names the image itself instead of something above it. Here the tween's hold does not
		// save the target, unlike when the content around it goes.
		DestroyObject(Image);
		ASSERT_TRUE(TweenAlive.IsValid()) << "its tweener still holds it";
		EXPECT_EQ(Tween->Widget.Get(), nullptr);
		// The first tween has no widget left to write to and must not keep the second from
		// reaching 0.5.
		S.Tick(0.25f);
		EXPECT_FLOAT_EQ(Other->GetRenderOpacity(), 0.5f) << "the other tween runs on";
		// Completes at 1.0; auto-destruct then releases the tween, whose outer is already gone,
		// and nothing else holds it.
		S.Tick(0.5f);
		EXPECT_FALSE(TweenAlive.IsValid());
		EXPECT_FLOAT_EQ(Other->GetRenderOpacity(), 1.0f);
	}
}
