#pragma once

// Latent lerp nodes: run a value from Start to End over Duration seconds, shaped by a float curve sampled at the
// normalised time (unclamped), firing the node's output once when a run starts (Then), once a frame while it runs
// (Update) and once when it completes (Complete). OutExec says which; Value and LerpData are the node's outputs,
// kept by the caller between runs. Lerps are registered under the node's callback target and id and can be paused,
// resumed and terminated by that id.
//
// The action writes into the caller's outputs only while the callback target lives and the run has not been
// terminated. A lerp without a usable curve (none, a single key, or a flat one) completes at its first update.

#include "Core/String.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/LatentActionManager.h"
#include "Math/Color.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

enum class ELatentLerpExec : uint8
{
	Then = 0,
	Update = 1,
	Complete = 2,
};

// "Then", "Update" or "Complete".
const char* LexToString(ELatentLerpExec Exec);

struct FLatentActionData
{
	UObject* Object = nullptr;
	int32 UUID = 0;
	float ElapsedTime = 0.0f;
};

struct FLatentLerpData : FLatentActionData
{
	float Alpha = 0.0f;
};

struct FNormalizedCurveData
{
	float Min = 0.0f;
	float Max = 0.0f;
	float Diff = 0.0f;
};

class FLatentLerpAction : public FPendingLatentAction
{
public:
	// AlphaOut receives the curve's value each Update: the caller's Value for a raw curve lerp, the Alpha of
	// LerpData for the typed ones.
	FLatentLerpAction(float InDuration, UCurveFloat* InCurve, const FLatentActionInfo& LatentInfo,
	                  ELatentLerpExec& InOutExec, FLatentLerpData& InLerpData, float& InAlphaOut);

	void UpdateOperation(FLatentResponse& Response) override;
	void NotifyObjectDestroyed() override { bTerminate = true; }
	void NotifyActionAborted() override { bAborted = true; }

	bool bPaused = false;
	bool bTerminate = false;

protected:
	// Whether the caller's outputs may still be written.
	bool CanWriteOutputs() const { return !bTerminate && !bAborted && CallbackTarget.IsValid(); }
	const FLatentLerpData& GetLerpData() const { return LerpData; }

private:
	void Finish(FLatentResponse& Response);

	float Duration;
	TWeakObjectPtr<UCurveFloat> Curve;
	FName ExecutionFunction;
	int32 OutputLink;
	TWeakObjectPtr<UObject> CallbackTarget;
	ELatentLerpExec& OutExec;
	FLatentLerpData& LerpData;
	float& AlphaOut;
	bool bAborted = false;
	FNormalizedCurveData TimeRange;
	FNormalizedCurveData ValueRange;
	bool bFirstUpdate = true;
};

// Start + alpha x (End - Start) per type; integers truncate toward zero; rotators go through RLerp.
float ComputeLatentLerp(float Start, float End, float Alpha, bool bShortestPath);
int32 ComputeLatentLerp(int32 Start, int32 End, float Alpha, bool bShortestPath);
FVector ComputeLatentLerp(const FVector& Start, const FVector& End, float Alpha, bool bShortestPath);
FVector2D ComputeLatentLerp(const FVector2D& Start, const FVector2D& End, float Alpha, bool bShortestPath);
FLinearColor ComputeLatentLerp(const FLinearColor& Start, const FLinearColor& End, float Alpha, bool bShortestPath);
FRotator ComputeLatentLerp(const FRotator& Start, const FRotator& End, float Alpha, bool bShortestPath);

// A lerp of a value type: after every update it recomputes Value from the Alpha of LerpData.
template <typename T>
class TLatentValueLerpAction : public FLatentLerpAction
{
public:
	TLatentValueLerpAction(float InDuration, UCurveFloat* InCurve, const FLatentActionInfo& LatentInfo,
	                       ELatentLerpExec& InOutExec, FLatentLerpData& InLerpData, T& InValue, const T& InStart,
	                       const T& InEnd, bool bInShortestPath)
	    : FLatentLerpAction(InDuration, InCurve, LatentInfo, InOutExec, InLerpData, InLerpData.Alpha)
	    , Value(InValue)
	    , Start(InStart)
	    , End(InEnd)
	    , bShortestPath(bInShortestPath)
	{
	}
	void UpdateOperation(FLatentResponse& Response) override
	{
		FLatentLerpAction::UpdateOperation(Response);
		if (CanWriteOutputs())
		{
			Value = ComputeLatentLerp(Start, End, GetLerpData().Alpha, bShortestPath);
		}
	}

private:
	T& Value;
	T Start;
	T End;
	bool bShortestPath;
};

class ULatentActionLibrary : public UBlueprintFunctionLibrary
{
public:
	static void FloatLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, float Start, float End,
	                      FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, float& Value,
	                      FLatentLerpData& LerpData);
	static void IntLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, int32 Start, int32 End,
	                    FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, int32& Value, FLatentLerpData& LerpData);
	static void VectorLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, FVector Start, FVector End,
	                       FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, FVector& Value,
	                       FLatentLerpData& LerpData);
	static void Vector2DLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, FVector2D Start,
	                         FVector2D End, FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, FVector2D& Value,
	                         FLatentLerpData& LerpData);
	static void LinearColorLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, FLinearColor Start,
	                            FLinearColor End, FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec,
	                            FLinearColor& Value, FLatentLerpData& LerpData);
	static void RotatorLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve, FRotator Start,
	                        FRotator End, bool ShortestPath, FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec,
	                        FRotator& Value, FLatentLerpData& LerpData);
	// Value is the curve's value itself; the Alpha of LerpData is the linear elapsed time / duration.
	static void RawCurveLerp(UObject* WorldContextObject, float Duration, UCurveFloat* Curve,
	                         FLatentActionInfo LatentInfo, ELatentLerpExec& OutExec, float& Value,
	                         FLatentLerpData& LerpData);

	// The first lerp of the object under the id (its low 32 bits).
	static void PauseLerp(UObject* WorldContextObject, int64 UUID);
	static void ResumeLerp(UObject* WorldContextObject, int64 UUID);
	// Whether a lerp was found; it goes at its next update without firing.
	static bool TerminateLerp(UObject* WorldContextObject, int64 UUID);
	// Every latent action of the object, lerp or not, is removed.
	static void TerminateAllLerps(UObject* WorldContextObject);

	// The name of the data's object; "None" without one.
	static FString LatentActionDataToString(const FLatentActionData& Data);
	static FString LatentLerpDataToString(const FLatentLerpData& Data);
	static int64 LatentActionDataToUUID(const FLatentActionData& Data) { return Data.UUID; }
	static int64 LatentLerpDataToUUID(const FLatentLerpData& Data) { return Data.UUID; }
};
