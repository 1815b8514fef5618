#pragma once

// A float curve of keys, each with its own interpolation to the next key: linear, constant (a step held until the
// next key) or cubic (a Hermite segment through the two keys' tangents, in value per second).
//
// Automatic tangents: an inner key's tangent is the slope between its two neighbours, (next value - previous value)
// / (next time - previous time), so the curve passes smoothly through it; the first and last keys get a flat
// tangent of 0. They are recomputed whenever a key is added, moved or removed; a key with user tangents keeps its own.
//
// Before the first key and after the last one the curve holds the end key's value. A curve without keys gives its
// DefaultValue when one is set, else the default passed to Eval.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"

#include <limits>

enum ERichCurveInterpMode : uint8
{
	RCIM_Linear,
	RCIM_Constant,
	RCIM_Cubic,
};

enum ERichCurveTangentMode : uint8
{
	RCTM_Auto,
	RCTM_User,
};

struct FRichCurveKey
{
	float Time = 0.0f;
	float Value = 0.0f;
	ERichCurveInterpMode InterpMode = RCIM_Linear;
	ERichCurveTangentMode TangentMode = RCTM_Auto;
	float ArriveTangent = 0.0f;
	float LeaveTangent = 0.0f;
};

class FRichCurve
{
public:
	static constexpr float UnsetDefaultValue = std::numeric_limits<float>::max();

	// Keeps the keys ordered by time; a key at the time of an existing one is placed after it. Returns its index.
	int32 AddKey(float Time, float Value, ERichCurveInterpMode InterpMode = RCIM_Linear);
	// A key with its own arrive and leave tangents (RCTM_User); the mode is for the segment that follows it.
	int32 AddKeyWithTangents(float Time, float Value, ERichCurveInterpMode InterpMode, float ArriveTangent,
	                         float LeaveTangent);
	// Replaces the keys with these, in any order, placed as adding them one by one in this order would place them.
	void SetKeys(TArray<FRichCurveKey> NewKeys);
	void Reset() { Keys.clear(); }
	const TArray<FRichCurveKey>& GetKeys() const { return Keys; }
	int32 GetNumKeys() const { return static_cast<int32>(Keys.size()); }

	float DefaultValue = UnsetDefaultValue;

	float Eval(float Time, float InDefaultValue = 0.0f) const;
	// The times of the first and last keys; 0 and 0 without keys.
	void GetTimeRange(float& MinTime, float& MaxTime) const;
	// The smallest and largest key values; 0 and 0 without keys.
	void GetValueRange(float& MinValue, float& MaxValue) const;

private:
	int32 InsertKey(FRichCurveKey Key);
	void AutoSetTangents();

	TArray<FRichCurveKey> Keys;
};
