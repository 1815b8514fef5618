#include "Tweener.h"

#include "GameFramework/GameplayStatics.h"

VellmarkTween::FTweenerClock& UTweener::SyncedClock()
{
	Clock.Duration = Duration;
	return Clock;
}

float UTweener::GetProgress() const
{
	VellmarkTween::FTweenerClock Copy = Clock;
	Copy.Duration = Duration;
	return Copy.GetProgress();
}

void UTweener::ApplyProgress()
{
	const float Progress = GetProgress();
	// A copy: a tween's handler may change the list.
	const TArray<TScriptInterface<ITween>> Current = Tweens;
	for (const TScriptInterface<ITween>& Tween : Current)
	{
		ITween::Execute_SetProgress(Tween.GetObject(), Progress);
	}
}

void UTweener::Start()
{
	Clock.bActive = true;
}

void UTweener::Stop(bool ForceCompletion)
{
	if (!SyncedClock().Stop(ForceCompletion))
	{
		return;
	}
	ApplyProgress();
	// A handler may free this tweener; nothing of it is touched afterwards then.
	const TWeakObjectPtr<UTweener> Self(this);
	OnCompleted.Broadcast(this);
	if (Self.IsValid() && AutoDestruct)
	{
		Destroy();
	}
}

void UTweener::Restart()
{
	SyncedClock().Rewind();
	ApplyProgress();
	Clock.bActive = true;
}

void UTweener::Tick(float DeltaTime)
{
	switch (SyncedClock().Step(DeltaTime))
	{
	case VellmarkTween::FTweenerClock::EStep::Idle:
		break;
	case VellmarkTween::FTweenerClock::EStep::Advance:
		ApplyProgress();
		break;
	case VellmarkTween::FTweenerClock::EStep::Complete:
		Stop(true);
		break;
	}
}

void UTweener::Destroy()
{
	Clock.bActive = false;
	TArray<TScriptInterface<ITween>>().swap(Tweens);
	const TWeakObjectPtr<UTweener> Self(this);
	// Letting go may free tweens and the widgets they held; the holds are moved out first, as a freed object's
	// destruction may come back to this tweener.
	TArray<TStrongObjectPtr<UObject>>().swap(TweenHolds);
	if (!Self.IsValid())
	{
		return;
	}
	OnDestroyed.Broadcast(this);
	if (!Self.IsValid())
	{
		return;
	}
	OnCompleted.RemoveAll(this);
	OnDestroyed.RemoveAll(this);
}

void UTweener::SetTweens(const TArray<TScriptInterface<ITween>>& InTweens)
{
	if (&InTweens != &Tweens)
	{
		Tweens = InTweens;
		HoldTweens();
	}
}

void UTweener::AddTween(const TScriptInterface<ITween>& Tween)
{
	Tweens.push_back(Tween);
	HoldTweens();
}

void UTweener::HoldTweens()
{
	// The new holds are made before the old ones go, so a tween listed in both is never let go of in between.
	TArray<TStrongObjectPtr<UObject>> Holds;
	Holds.reserve(Tweens.size());
	for (const TScriptInterface<ITween>& Tween : Tweens)
	{
		Holds.emplace_back(this, Tween.GetObject());
	}
	Holds.swap(TweenHolds);
}

void UTweener::BeginDestroy()
{
	Destroy();
	UObject::BeginDestroy();
}

UTweeningController::UTweeningController()
{
	PrimaryComponentTick.bCanEverTick = true;
}

UTweener* UTweeningController::SpawnTweener(UObject* Outer, const TArray<TScriptInterface<ITween>>& Tweens,
                                            float Duration, bool AutoStart, bool AutoDestruct)
{
	auto* Tweener = NewObject<UTweener>(Outer);
	Tweener->Duration = Duration;
	Tweener->AutoDestruct = AutoDestruct;
	Tweener->SetTweens(Tweens);
	RegisterTweener(Tweener);
	if (AutoStart)
	{
		Tweener->Start();
	}
	return Tweener;
}

void UTweeningController::RegisterTweener(UTweener* Tweener)
{
	if (!Tweener)
	{
		return;
	}
	Tweeners.Register(Tweener);
	Tweener->OnDestroyed.AddUniqueDynamic(this, &UTweeningController::OnTweenerDestroyed);
}

void UTweeningController::OnTweenerDestroyed(UTweener* Tweener)
{
	Tweeners.Remove(Tweener);
}

namespace
{
	auto OwnedBy(const UObject* Owner)
	{
		return [Owner](const TWeakObjectPtr<UTweener>& Tweener)
		{ return Tweener.Get() && Tweener.Get()->GetOuter() == Owner; };
	}
} // namespace

void UTweeningController::StartTweenersOfOwner(UObject* Owner)
{
	for (const TWeakObjectPtr<UTweener>& Tweener : Tweeners.Matching(OwnedBy(Owner)))
	{
		if (UTweener* Live = Tweener.Get())
		{
			Live->Start();
		}
	}
}

void UTweeningController::RestartTweenersOfOwner(UObject* Owner)
{
	for (const TWeakObjectPtr<UTweener>& Tweener : Tweeners.Matching(OwnedBy(Owner)))
	{
		if (UTweener* Live = Tweener.Get())
		{
			Live->Restart();
		}
	}
}

void UTweeningController::StopTweenersOfOwner(UObject* Owner, bool ForceCompletion)
{
	Tweeners.ForEachMatchingFromLast(OwnedBy(Owner),
	                                 [ForceCompletion](const TWeakObjectPtr<UTweener>& Tweener)
	                                 {
		                                 if (UTweener* Live = Tweener.Get())
		                                 {
			                                 Live->Stop(ForceCompletion);
		                                 }
	                                 });
}

void UTweeningController::DestroyTweenersOfOwner(UObject* Owner)
{
	Tweeners.ForEachMatchingFromLast(OwnedBy(Owner),
	                                 [](const TWeakObjectPtr<UTweener>& Tweener)
	                                 {
		                                 if (UTweener* Live = Tweener.Get())
		                                 {
			                                 Live->Destroy();
		                                 }
	                                 });
}

TArray<UTweener*> UTweeningController::GetTweenersOfOwner(UObject* Owner) const
{
	TArray<UTweener*> Result;
	for (const TWeakObjectPtr<UTweener>& Tweener : Tweeners.Matching(OwnedBy(Owner)))
	{
		Result.push_back(Tweener.Get());
	}
	return Result;
}

TArray<UTweener*> UTweeningController::GetTweeners() const
{
	TArray<UTweener*> Result;
	for (const TWeakObjectPtr<UTweener>& Tweener : Tweeners.Items)
	{
		if (UTweener* Live = Tweener.Get())
		{
			Result.push_back(Live);
		}
	}
	return Result;
}

void UTweeningController::TickComponent(float DeltaTime)
{
	// The base tick is not called: the controller has no Blueprint tick of its own.
	Tweeners.Tick(
	    [DeltaTime](const TWeakObjectPtr<UTweener>& Tweener)
	    {
		    if (UTweener* Live = Tweener.Get())
		    {
			    Live->Tick(DeltaTime);
		    }
	    });
}

UTweeningController* UTweeningUtils::GetTweeningController(const UObject* WorldContextObject)
{
	AGameModeBase* GameMode = UGameplayStatics::GetGameMode(WorldContextObject);
	return GameMode ? GameMode->FindComponentByClass<UTweeningController>() : nullptr;
}
