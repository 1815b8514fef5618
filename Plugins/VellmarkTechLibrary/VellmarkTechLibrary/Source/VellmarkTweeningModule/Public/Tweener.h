#pragma once

// A tweener runs a list of tweens over a duration and announces completion; the tweening controller, a component
// of the game mode, registers tweeners and advances them once a frame. A tweener's outer is its owner, which the
// controller's operations by owner select on. Game thread only.

#include "Core/Delegates.h"
#include "GameFramework/Actor.h"
#include "Tween.h"
#include "TweenerCore.h"

class UTweener;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTweenerCompleted, UTweener*, Tweener);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTweenerDestroyed, UTweener*, Tweener);

class UTweener : public UObject
{
public:
	FOnTweenerCompleted OnCompleted;
	// Bound by the controller.
	FOnTweenerDestroyed OnDestroyed;
	float Duration = 0.0f;
	bool AutoDestruct = false;

	// Sets the tweener running; the elapsed time stays.
	void Start();
	// Stops; with completion the tweens take progress 1, OnCompleted fires, and an auto-destructing tweener is
	// destroyed.
	void Stop(bool ForceCompletion);
	// Elapsed time to 0, every tween to that progress, then running.
	void Restart();
	// One step of DeltaTime seconds, as the controller takes it.
	void Tick(float DeltaTime);
	// Empties the tween list, announces OnDestroyed, then drops the delegates' bindings to this tweener and to dead
	// objects. The object itself lives on until it is freed.
	void Destroy();
	void SetTweens(const TArray<TScriptInterface<ITween>>& InTweens);
	void AddTween(const TScriptInterface<ITween>& Tween);
	const TArray<TScriptInterface<ITween>>& GetTweens() const { return Tweens; }

	bool GetActive() const { return Clock.bActive; }
	float GetElapsedTime() const { return Clock.ElapsedTime; }
	// ElapsedTime / Duration, or 1 for a duration of 0 or less.
	float GetProgress() const;

	// Freed by the engine: the destroy steps run first.
	void BeginDestroy() override;

private:
	friend class UTweeningController;
	void ApplyProgress();
	// Keeps Duration, which content may set directly, in the clock before each use.
	VellmarkTween::FTweenerClock& SyncedClock();

	VellmarkTween::FTweenerClock Clock;
	TArray<TScriptInterface<ITween>> Tweens;
	// The list keeps its tweens alive (and they their targets) until it is emptied.
	TArray<TStrongObjectPtr<UObject>> TweenHolds;
	void HoldTweens();
};

class UTweeningController : public UActorComponent
{
public:
	UTweeningController();

	UTweener* SpawnTweener(UObject* Outer, const TArray<TScriptInterface<ITween>>& Tweens, float Duration,
	                       bool AutoStart, bool AutoDestruct);
	void RegisterTweener(UTweener* Tweener);
	void StartTweenersOfOwner(UObject* Owner);
	void StopTweenersOfOwner(UObject* Owner, bool ForceCompletion);
	void RestartTweenersOfOwner(UObject* Owner);
	void DestroyTweenersOfOwner(UObject* Owner);
	TArray<UTweener*> GetTweenersOfOwner(UObject* Owner) const;

	// Registered tweeners in order (a tweener registered twice is listed twice); freed ones are left out.
	TArray<UTweener*> GetTweeners() const;
	bool IsTicking() const { return Tweeners.bTicking; }
	int32 GetNumPendingTweeners() const { return static_cast<int32>(Tweeners.NewItems.size()); }
	int32 GetNumDisposableTweeners() const { return static_cast<int32>(Tweeners.DisposableItems.size()); }

	void TickComponent(float DeltaTime) override;

private:
	void OnTweenerDestroyed(UTweener* Tweener);

	// Weak handles: a tweener freed while listed (its owner went away) is never touched again.
	VellmarkTween::TDeferredList<TWeakObjectPtr<UTweener>> Tweeners;
};

class UTweeningUtils : public UBlueprintFunctionLibrary
{
public:
	// The first tweening controller on the game mode of the object's world; null without a world, a game mode or
	// such a component.
	static UTweeningController* GetTweeningController(const UObject* WorldContextObject);
};
