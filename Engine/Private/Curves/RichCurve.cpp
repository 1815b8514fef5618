#include "Curves/RichCurve.h"

#include <algorithm>

int32 FRichCurve::InsertKey(FRichCurveKey Key)
{
	const auto At = std::upper_bound(Keys.begin(), Keys.end(), Key.Time,
	                                 [](float Time, const FRichCurveKey& Other) { return Time < Other.Time; });
	const int32 Index = static_cast<int32>(At - Keys.begin());
	Keys.insert(At, Key);
	AutoSetTangents();
	return Index;
}

int32 FRichCurve::AddKey(float Time, float Value, ERichCurveInterpMode InterpMode)
{
	FRichCurveKey Key;
	Key.Time = Time;
	Key.Value = Value;
	Key.InterpMode = InterpMode;
	return InsertKey(Key);
}

int32 FRichCurve::AddKeyWithTangents(float Time, float Value, ERichCurveInterpMode InterpMode, float ArriveTangent,
                                     float LeaveTangent)
{
	FRichCurveKey Key;
	Key.Time = Time;
	Key.Value = Value;
	Key.InterpMode = InterpMode;
	Key.TangentMode = RCTM_User;
	Key.ArriveTangent = ArriveTangent;
	Key.LeaveTangent = LeaveTangent;
	return InsertKey(Key);
}

void FRichCurve::SetKeys(TArray<FRichCurveKey> NewKeys)
{
	// Each insertion goes after the keys of its time, so a stable sort by time orders them alike; the tangents
	// depend on the final order alone. Keys mostly come in order already, and then the sort's buffer is not needed.
	const auto Earlier = [](const FRichCurveKey& A, const FRichCurveKey& B) { return A.Time < B.Time; };
	if (!std::is_sorted(NewKeys.begin(), NewKeys.end(), Earlier))
	{
		std::stable_sort(NewKeys.begin(), NewKeys.end(), Earlier);
	}
	Keys = std::move(NewKeys);
	AutoSetTangents();
}

void FRichCurve::AutoSetTangents()
{
	const size_t Count = Keys.size();
	for (size_t Index = 0; Index < Count; ++Index)
	{
		FRichCurveKey& Key = Keys[Index];
		if (Key.TangentMode != RCTM_Auto)
		{
			continue;
		}
		float Tangent = 0.0f;
		if (Index > 0 && Index + 1 < Count)
		{
			const FRichCurveKey& Previous = Keys[Index - 1];
			const FRichCurveKey& Next = Keys[Index + 1];
			const float Span = Next.Time - Previous.Time;
			// Keys at one time make a jump, not a slope.
			Tangent = Span > 0.0f ? (Next.Value - Previous.Value) / Span : 0.0f;
		}
		Key.ArriveTangent = Tangent;
		Key.LeaveTangent = Tangent;
	}
}

float FRichCurve::Eval(float Time, float InDefaultValue) const
{
	if (Keys.empty())
	{
		return DefaultValue == UnsetDefaultValue ? InDefaultValue : DefaultValue;
	}
	if (Time <= Keys.front().Time)
	{
		return Keys.front().Value;
	}
	if (Time >= Keys.back().Time)
	{
		return Keys.back().Value;
	}
	// The last key at or before Time: with equal times the later key wins, so a jump takes effect at its time.
	const auto Next = std::upper_bound(Keys.begin(), Keys.end(), Time,
	                                   [](float T, const FRichCurveKey& Key) { return T < Key.Time; });
	const FRichCurveKey& B = *Next;
	const FRichCurveKey& A = *(Next - 1);
	const float Span = B.Time - A.Time;
	if (Span <= 0.0f || A.InterpMode == RCIM_Constant)
	{
		return A.Value;
	}
	const float Alpha = (Time - A.Time) / Span;
	if (A.InterpMode == RCIM_Linear)
	{
		return A.Value + Alpha * (B.Value - A.Value);
	}
	// Hermite basis over the segment; tangents are per second, so they scale with its length.
	const float T2 = Alpha * Alpha;
	const float T3 = T2 * Alpha;
	const float H00 = 2.0f * T3 - 3.0f * T2 + 1.0f;
	const float H10 = T3 - 2.0f * T2 + Alpha;
	const float H01 = -2.0f * T3 + 3.0f * T2;
	const float H11 = T3 - T2;
	return H00 * A.Value + H10 * Span * A.LeaveTangent + H01 * B.Value + H11 * Span * B.ArriveTangent;
}

void FRichCurve::GetTimeRange(float& MinTime, float& MaxTime) const
{
	MinTime = Keys.empty() ? 0.0f : Keys.front().Time;
	MaxTime = Keys.empty() ? 0.0f : Keys.back().Time;
}

void FRichCurve::GetValueRange(float& MinValue, float& MaxValue) const
{
	MinValue = 0.0f;
	MaxValue = 0.0f;
	for (size_t Index = 0; Index < Keys.size(); ++Index)
	{
		MinValue = Index == 0 ? Keys[Index].Value : std::min(MinValue, Keys[Index].Value);
		MaxValue = Index == 0 ? Keys[Index].Value : std::max(MaxValue, Keys[Index].Value);
	}
}
