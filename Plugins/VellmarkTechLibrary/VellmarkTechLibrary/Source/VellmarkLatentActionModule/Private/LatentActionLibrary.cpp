/*
 * Runs timed interpolations as latent actions that write into outputs owned by the calling node.
 * Each start function checks that a manager exists, builds an action and hands it to StartLerp,
 * which registers it and updates it once with zero time. From then on the manager drives
 * UpdateOperation, which picks one step, sets OutExec and requests the output link, while the
 * typed subclass recomputes Value from LerpData.Alpha. The action holds references to OutExec,
 * Value and LerpData, so these must outlive it. Pause, resume and terminate just set flags that
 * the next update reads.
 */
#include "LatentActionLibrary.h"

#include "GameFramework/World.h"
#include "LatentLerpCore.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(IModuleInterface, VellmarkLatentActionModule)

const char* LexToString(ELatentLerpExec Exec)
{
	switch (Exec)
	{
	case ELatentLerpExec::Then:
		return "Then";
	case ELatentLerpExec::Update:
		return "Update";
	case ELatentLerpExec::Complete:
		return "Complete";
	}
	// Reached when Exec holds a number outside the three enumerators, for example 3 cast from a
	// byte.
	return "Unknown";
}

FLatentLerpAction::FLatentLerpAction(float InDuration, UCurveFloat* InCurve, const FLatentActionInfo& LatentInfo,
                                     ELatentLerpExec& InOutExec, FLatentLerpData& InLerpData, float& InAlphaOut)
    : Duration(InDuration)
    , Curve(InCurve)
    , ExecutionFunction(LatentInfo.ExecutionFunction)
    , OutputLink(LatentInfo.Linkage)
    , CallbackTarget(LatentInfo.CallbackTarget)
    , OutExec(InOutExec)
    , LerpData(InLerpData)
    , AlphaOut(InAlphaOut)
{
	// Stamped before the first firing, so content reacting to Then can already pass this id to
	// PauseLerp or TerminateLerp. ElapsedTime and Alpha keep what the caller's struct holds.
	LerpData.UUID = LatentInfo.UUID;
	LerpData.Object = LatentInfo.CallbackTarget;
	if (IsValid(InCurve))
	{
		InCurve->GetTimeRange(TimeRange.Min, TimeRange.Max);
		InCurve->GetValueRange(ValueRange.Min, ValueRange.Max);
		TimeRange.Diff = TimeRange.Max - TimeRange.Min;
		// Maximum minus minimum, so a falling curve from 1 to 0 also has a Diff of 1 and runs
		// normally.
		ValueRange.Diff = ValueRange.Max - ValueRange.Min;
	}
	// No curve, a single key or a flat curve: nothing to run through, so the first update completes.
	if (!(TimeRange.Diff > 0.0f) || !(ValueRange.Diff > 0.0f))
	{
		// With bFirstUpdate cleared and the elapsed time equal to the duration, ChooseLerpStep
		// passes over Then and lands on Complete.
		LerpData.ElapsedTime = Duration;
		bFirstUpdate = false;
	}
}

void FLatentLerpAction::Finish(FLatentResponse& Response)
{
	Response.DoneIf(true);
	Response.TriggerLink(ExecutionFunction, OutputLink, CallbackTarget);
	bFirstUpdate = true;
	// LerpData belongs to the caller and the constructor does not clear its time for a usable
	// curve. Left at the duration, it would make the next run on the same struct complete right
	// after its Then.
	LerpData.ElapsedTime = 0.0f;
}

void FLatentLerpAction::UpdateOperation(FLatentResponse& Response)
{
	// Covers an aborted action or a dead target. A terminated one goes on to the switch, whose
	// branches remove it without firing.
	if (!CanWriteOutputs() && !bTerminate)
	{
		// The caller's outputs live in the target: once it is gone nothing may be written.
		Response.DoneIf(true);
		return;
	}
	switch (VellmarkLatent::ChooseLerpStep(Duration, bFirstUpdate, bTerminate, bPaused, LerpData.ElapsedTime))
	{
	case VellmarkLatent::ELerpStep::FinishZeroDuration:
		// A zero duration is chosen ahead of termination, so the flag has to be tested again here,
		// or a terminated lerp would still write OutExec and fire. The Then step needs the same
		// test.
		if (bTerminate)
		{
			Response.DoneIf(true);
			return;
		}
		// Says Complete, so the content can tell the firing from a leftover Then.
		OutExec = ELatentLerpExec::Complete;
		Finish(Response);
		break;
	case VellmarkLatent::ELerpStep::Then:
		if (bTerminate)
		{
			Response.DoneIf(true);
			return;
		}
		OutExec = ELatentLerpExec::Then;
		// The link runs after UpdateOperation has returned, which is why the typed subclass can
		// still compute Value after this call and have the node see it.
		Response.TriggerLink(ExecutionFunction, OutputLink, CallbackTarget);
		bFirstUpdate = false;
		break;
	case VellmarkLatent::ELerpStep::Remove:
		Response.DoneIf(true);
		break;
	// No time is added, but the typed subclass still rewrites Value from the unchanged Alpha on
	// each paused update.
	case VellmarkLatent::ELerpStep::Paused:
		break;
	// The curve is not sampled again, so the outputs stay as the last Update left them. A negative
	// duration gets here right after Then, because 0 >= -1.
	case VellmarkLatent::ELerpStep::Complete:
		OutExec = ELatentLerpExec::Complete;
		Finish(Response);
		break;
	case VellmarkLatent::ELerpStep::Update:
	{
		LerpData.ElapsedTime += Response.ElapsedTime();
		// Not clamped: with a duration of 1 and frames of 0.3, the fourth update samples at 1.2
		// and completion waits for the fifth.
		const float Time = LerpData.ElapsedTime / Duration;
		// Must come before the curve sample. For typed lerps AlphaOut refers to this same field,
		// so the curve value replaces the linear time; for a raw curve lerp AlphaOut is the
		// caller's Value and Alpha stays linear. If the curve has been destroyed, typed lerps
		// carry on linearly.
		LerpData.Alpha = Time;
		if (UCurveFloat* Live = Curve.Get(); IsValid(Live))
		{
			AlphaOut = Live->GetFloatValue(Time);
		}
		OutExec = ELatentLerpExec::Update;
		Response.TriggerLink(ExecutionFunction, OutputLink, CallbackTarget);
		break;
	}
	}
}

// The unnamed flag gives every overload the same signature, so the action template can call any of
// them; just the rotator version uses it.
float ComputeLatentLerp(float Start, float End, float Alpha, bool)
{
	return Start + Alpha * (End - Start);
}

int32 ComputeLatentLerp(int32 Start, int32 End, float Alpha, bool)
{
	// The difference in 32-bit integers (wrapping like the engine's), the product truncated toward zero.
	const int32 Difference = static_cast<int32>(static_cast<uint32>(End) - static_cast<uint32>(Start));
	// Computed in float, so integers beyond 2^24 may be rounded. A span wider than int32 wraps
	// first: from INT32_MIN to INT32_MAX the difference is -1.
	const float Result = static_cast<float>(Start) + Alpha * static_cast<float>(Difference);
	// Out of range (or NaN) has no integer: the nearest end of the range, 0 for NaN.
	if (!(Result == Result))
	{
		return 0;
	}
	// 2^31 is the first float above the int32 range, as INT32_MAX itself has no exact float. The
	// lower test is strict because -2^31 is both exact and valid.
	if (Result >= 2147483648.0f)
	{
		return INT32_MAX;
	}
	if (Result < -2147483648.0f)
	{
		return INT32_MIN;
	}
	// Truncation applies to the sum: from -5 to 0 at alpha 0.5, -2.5 becomes -2.
	return static_cast<int32>(Result);
}

FVector ComputeLatentLerp(const FVector& Start, const FVector& End, float Alpha, bool)
{
	return Start + (End - Start) * Alpha;
}

FVector2D ComputeLatentLerp(const FVector2D& Start, const FVector2D& End, float Alpha, bool)
{
	return Start + (End - Start) * Alpha;
}

FLinearColor ComputeLatentLerp(const FLinearColor& Start, const FLinearColor& End, float Alpha, bool)
{
	return {Start.R + (End.R - Start.R) * Alpha, Start.G + (End.G - Start.G) * Alpha,
	        Start.B + (End.B - Start.B) * Alpha, Start.A + (End.A - Start.A) * Alpha};
}

FRotator ComputeLatentLerp(const FRotator& Start, const FRotator& End, float Alpha, bool bShortestPath)
{
	return RLerp(Start, End, Alpha, bShortestPath);
}

namespace
{
	// Gives null for a null object or one without a world; callers treat that as nothing to do.
	FLatentActionManager* FindManager(const UObject* WorldContextObject)
	{
		UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
		return World ? &World->GetLatentActionManager() : nullptr;
	}

	// Registers the action under the node and gives it its first update at once, with no time passed.
	void StartLerp(UObject* WorldContextObject, const FLatentActionInfo& LatentInfo,
	               std::unique_ptr<FLatentLerpAction> Action)
	{
		FLatentActionManager* Manager = FindManager(WorldContextObject);
		if (!Manager)
		{
			return;
		}
		// The manager takes ownership. The key is the callback target, while FindLerp searches by
		// world context object, so both must be the same object for a lerp to be found later. An
		// action already registered under this id is not looked for.
		Manager->AddNewAction(LatentInfo.CallbackTarget, LatentInfo.UUID, std::move(Action));
		Manager->ProcessLatentActions(LatentInfo.CallbackTarget, 0.0f);
	}

	template <typename T>
	void StartValueLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, const T& Start, const T& End,
	                    bool bShortestPath, const FLatentActionInfo& LatentInfo, ELatentLerpExec& OutExec, T& Value,
	                    FLatentLerpData& LerpData)
	{
		// Checked before the action is built, because its constructor already writes to the
		// caller's LerpData.
		if (!FindManager(WorldContextObject))
		{
			return;
		}
		StartLerp(WorldContextObject, LatentInfo,
		          std::make_unique<TLatentValueLerpAction<T>>(Duration, Curve, LatentInfo, OutExec, LerpData, Value,
		                                                      Start, End, bShortestPath));
	}

	FLatentLerpAction* FindLerp(UObject* WorldContextObject, int64 UUID)
	{
		FLatentActionManager* Manager = FindManager(WorldContextObject);
		// The cast undoes the widening done by LatentLerpDataToUUID; negative ids survive the
		// round trip too.
		return Manager ? Manager->FindExistingAction<FLatentLerpAction>(WorldContextObject, static_cast<int32>(UUID))
		               : nullptr;
	}
} // namespace

void ULatentActionLibrary::FloatLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, float Start,
                                     float End, FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, float& Value,
                                     FLatentLerpData& LerpData)
{
	StartValueLerp(WorldContextObject, Duration, Curve, Start, End, false, LatentInfo, OutExec, Value, LerpData);
}

void ULatentActionLibrary::IntLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, int32 Start,
                                   int32 End, FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, int32& Value,
                                   FLatentLerpData& LerpData)
{
	StartValueLerp(WorldContextObject, Duration, Curve, Start, End, false, LatentInfo, OutExec, Value, LerpData);
}

void ULatentActionLibrary::VectorLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, FVector Start,
                                      FVector End, FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec,
                                      FVector& Value, FLatentLerpData& LerpData)
{
	StartValueLerp(WorldContextObject, Duration, Curve, Start, End, false, LatentInfo, OutExec, Value, LerpData);
}

void ULatentActionLibrary::Vector2DLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve,
                                        FVector2D Start, FVector2D End, FLatentActionInfo LatentInfo,
                                        ELatentLerpExec& OutExec, FVector2D& Value, FLatentLerpData& LerpData)
{
	StartValueLerp(WorldContextObject, Duration, Curve, Start, End, false, LatentInfo, OutExec, Value, LerpData);
}

void ULatentActionLibrary::LinearColorLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve,
                                           FLinearColor Start, FLinearColor End, FLatentActionInfo LatentInfo,
                                           ELatentLerpExec& OutExec, FLinearColor& Value, FLatentLerpData& LerpData)
{
	StartValueLerp(WorldContextObject, Duration, Curve, Start, End, false, LatentInfo, OutExec, Value, LerpData);
}

void ULatentActionLibrary::RotatorLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve,
                                       FRotator Start, FRotator End, bool ShortestPath, FLatentActionInfo LatentInfo,
                                       ELatentLerpExec& OutExec, FRotator& Value, FLatentLerpData& LerpData)
{
	StartValueLerp(WorldContextObject, Duration, Curve, Start, End, ShortestPath, LatentInfo, OutExec, Value,
	               LerpData);
}

void ULatentActionLibrary::RawCurveLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve,
                                        FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, float& Value,
                                        FLatentLerpData& LerpData)
{
	if (!FindManager(WorldContextObject))
	{
		return;
	}
	StartLerp(WorldContextObject, LatentInfo,
	          std::make_unique<FLatentLerpAction>(Duration, Curve, LatentInfo, OutExec, LerpData, Value));
}

void ULatentActionLibrary::PauseLerp(UObject* WorldContextObject, int64 UUID)
{
	if (FLatentLerpAction* Action = FindLerp(WorldContextObject, UUID))
	{
		Action->bPaused = true;
	}
}

void ULatentActionLibrary::ResumeLerp(UObject* WorldContextObject, int64 UUID)
{
	if (FLatentLerpAction* Action = FindLerp(WorldContextObject, UUID))
	{
		Action->bPaused = false;
	}
}

bool ULatentActionLibrary::TerminateLerp(UObject* WorldContextObject, int64 UUID)
{
	FLatentLerpAction* Action = FindLerp(WorldContextObject, UUID);
	if (Action)
	{
		// CanWriteOutputs turns false at once, but the action stays registered until its next
		// update, paused or not. LerpData keeps the elapsed time reached so far.
		Action->bTerminate = true;
	}
	return Action != nullptr;
}

void ULatentActionLibrary::TerminateAllLerps(UObject* WorldContextObject)
{
	if (FLatentActionManager* Manager = FindManager(WorldContextObject))
	{
		Manager->RemoveActionsForObject(WorldContextObject);
	}
}

FString ULatentActionLibrary::LatentActionDataToString(const FLatentActionData& Data)
{
	return Data.Object ? Data.Object->GetName() : FString("None");
}

FString ULatentActionLibrary::LatentLerpDataToString(const FLatentLerpData& Data)
{
	return LatentActionDataToString(Data);
}
