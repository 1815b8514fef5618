/*
 * Turns a particle property into a number, a vector or a colour. Type picks the stored form to
 * read, curves are read at a life percent, a life time or an emit time, and ranges are blended by
 * factors the caller supplies, so equal arguments give equal results. Where the vector and colour
 * readers have no case of their own they take the value of GetFloat and repeat it in each
 * component. The UIParticleDefaults helpers build starting properties and curves, and the macros
 * at the end define the name tables of the enums.
 */
#include "Widget/UIParticleTypes.h"

#include <algorithm>
#include <cmath>

namespace
{
	float Lerp(float A, float B, float Alpha)
	{
		return A + (B - A) * Alpha;
	}

	// The loop period is the end of the key range, not its length. With keys from 0.5 to 2, a
	// looping time of 2.3 is read at 0.3, before the first key.
	float LastKeyTime(const FRichCurve& Curve)
	{
		float MinTime = 0.0f;
		float MaxTime = 0.0f;
		Curve.GetTimeRange(MinTime, MaxTime);
		return MaxTime;
	}

	// The time a curve is read at: its kind picks one of the three; a looping time-based curve wraps at Period.
	float CurveTime(ECurveType Type, bool bLoop, float Period, float LifePercent, float LifeTime, float EmitTime)
	{
		// Returned before the loop flag is looked at, so a life percent never wraps.
		if (Type == ECurveType::ParticleLifePercent)
		{
			return LifePercent;
		}
		const float Time = Type == ECurveType::ParticleLifeTime ? LifeTime : EmitTime;
		if (!bLoop)
		{
			return Time;
		}
		// With a period of 2, time 5 is read at 1 and time 2 at 0, so a loop restarts on reaching
		// its last key. A curve without a positive period is read at 0, because fmod by zero would
		// give NaN.
		return Period > 0.0f ? std::fmod(Time, Period) : 0.0f;
	}

	FLinearColor LerpColor(const FLinearColor& A, const FLinearColor& B, float FR, float FG, float FB, float FA)
	{
		return {Lerp(A.R, B.R, FR), Lerp(A.G, B.G, FG), Lerp(A.B, B.B, FB), Lerp(A.A, B.A, FA)};
	}
} // namespace

namespace UIParticleDefaults
{
	FRichCurve MakeCurve(std::initializer_list<std::pair<float, float>> Keys, float DefaultValue)
	{
		// Every new property makes a dozen of these: the keys go in at once, in one allocation.
		TArray<FRichCurveKey> Made;
		Made.reserve(Keys.size());
		for (const auto& [Time, Value] : Keys)
		{
			FRichCurveKey& Key = Made.emplace_back();
			Key.Time = Time;
			Key.Value = Value;
		}
		FRichCurve Curve;
		Curve.SetKeys(std::move(Made));
		Curve.DefaultValue = DefaultValue;
		return Curve;
	}

	FUIParticleColorCurves MakeFadeColorCurves()
	{
		// Red, green and blue stay at 1 while alpha goes from 0 up to 1 at time 0.5 and back to 0
		// at time 1.
		return {MakeCurve({{0.0f, 1.0f}}, 1.0f), MakeCurve({{0.0f, 1.0f}}, 1.0f), MakeCurve({{0.0f, 1.0f}}, 1.0f),
		        MakeCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, 1.0f)};
	}

	FUIParticleFloatCurve MakeFloatCurve(std::initializer_list<std::pair<float, float>> Keys, float DefaultValue)
	{
		FUIParticleFloatCurve Curve;
		Curve.CurveData = MakeCurve(Keys, DefaultValue);
		return Curve;
	}

	FUIParticleProperty OfType(EUIParticlePropertyType Type)
	{
		FUIParticleProperty Property;
		Property.Type = Type;
		return Property;
	}

	FUIParticleProperty Float(float Value)
	{
		// Type keeps its default here, so the result depends on that default being the form that
		// reads FloatValue.
		FUIParticleProperty Property;
		Property.FloatValue = Value;
		return Property;
	}

	FUIParticleProperty FloatRange(float Min, float Max)
	{
		FUIParticleProperty Property = OfType(EUIParticlePropertyType::FloatRange);
		Property.FloatRangeValue = {Min, Max};
		return Property;
	}

	FUIParticleProperty Vector2D(float X, float Y)
	{
		FUIParticleProperty Property = OfType(EUIParticlePropertyType::Vector2D);
		Property.Vector2DValue = {X, Y};
		return Property;
	}

	FUIParticleProperty LifeSpan()
	{
		FUIParticleProperty Property = Float(1.0f);
		// The range is stored beside the constant and is read only once Type is switched to
		// FloatRange.
		Property.FloatRangeValue = {1.0f, 1.5f};
		return Property;
	}
} // namespace UIParticleDefaults

float FUIParticleFloatCurve::Evaluate(float LifePercent, float LifeTime, float EmitTime) const
{
	const float Time = CurveTime(CurveType, Loop, LastKeyTime(CurveData), LifePercent, LifeTime, EmitTime);
	return CurveData.Eval(Time, 0.0f);
}

FLinearColor FUIParticleLinearColorCurve::Evaluate(float LifePercent, float LifeTime, float EmitTime) const
{
	// The channels share the latest of their end times as one period, so they wrap together: if
	// red ends at 1 and alpha at 2, both restart at 2.
	float Period = 0.0f;
	for (const FRichCurve& Curve : ColorCurves)
	{
		Period = std::max(Period, LastKeyTime(Curve));
	}
	const float Time = CurveTime(CurveType, Loop, Period, LifePercent, LifeTime, EmitTime);
	return {ColorCurves[0].Eval(Time, 1.0f), ColorCurves[1].Eval(Time, 1.0f), ColorCurves[2].Eval(Time, 1.0f),
	        ColorCurves[3].Eval(Time, 1.0f)};
}

// Reduces any form to one number; vectors give their X and colours their red. A range from 2 to 6
// with Random 0.25 gives 3. For a curve range both curves are read at the same time and then
// blended, so a caller that keeps passing the same factor follows one steady path between them.
float FUIParticleProperty::GetFloat(float LifePercent, float LifeTime, float EmitTime, float Random) const
{
	switch (Type)
	{
	case EUIParticlePropertyType::Float:
		return FloatValue;
	case EUIParticlePropertyType::FloatRange:
		return Lerp(FloatRangeValue.Min, FloatRangeValue.Max, Random);
	case EUIParticlePropertyType::FloatCurve:
		return FloatCurveValue.Evaluate(LifePercent, LifeTime, EmitTime);
	case EUIParticlePropertyType::FloatCurveRange:
		return Lerp(FloatCurveRangeValue.Min.Evaluate(LifePercent, LifeTime, EmitTime),
		            FloatCurveRangeValue.Max.Evaluate(LifePercent, LifeTime, EmitTime), Random);
	case EUIParticlePropertyType::Vector2D:
		return Vector2DValue.X;
	case EUIParticlePropertyType::Vector2DRange:
		return Lerp(Vector2DRangeValue.Min.X, Vector2DRangeValue.Max.X, Random);
	case EUIParticlePropertyType::LinearColorCurve:
		return LinearColorCurveValue.Evaluate(LifePercent, LifeTime, EmitTime).R;
	case EUIParticlePropertyType::LinearColorCurveRange:
		return Lerp(LinearColorCurveRangeValue.Min.Evaluate(LifePercent, LifeTime, EmitTime).R,
		            LinearColorCurveRangeValue.Max.Evaluate(LifePercent, LifeTime, EmitTime).R, Random);
	}
	// A type byte outside the enum counts as no value.
	return 0.0f;
}

FVector2D FUIParticleProperty::GetVector2D(float LifePercent, float LifeTime, float EmitTime, float RandomX,
                                           float RandomY) const
{
	switch (Type)
	{
	case EUIParticlePropertyType::Vector2D:
		return Vector2DValue;
	case EUIParticlePropertyType::Vector2DRange:
	{
		const FRange_Vector2D& Range = Vector2DRangeValue;
		// With RandomKey_X_Y set, Y reuses the factor of X and results lie on the diagonal of the
		// box. For a range from (0, 0) to (10, 20) and factors 0.5 and 0.1 that gives (5, 10),
		// otherwise (5, 2).
		return {Lerp(Range.Min.X, Range.Max.X, RandomX),
		        Lerp(Range.Min.Y, Range.Max.Y, Range.RandomKey_X_Y ? RandomX : RandomY)};
	}
	case EUIParticlePropertyType::LinearColorCurve:
	{
		const FLinearColor Color = LinearColorCurveValue.Evaluate(LifePercent, LifeTime, EmitTime);
		return {Color.R, Color.G};
	}
	case EUIParticlePropertyType::LinearColorCurveRange:
	{
		const FRange_LinearColorCurve& Range = LinearColorCurveRangeValue;
		const FLinearColor Min = Range.Min.Evaluate(LifePercent, LifeTime, EmitTime);
		const FLinearColor Max = Range.Max.Evaluate(LifePercent, LifeTime, EmitTime);
		return {Lerp(Min.R, Max.R, RandomX), Lerp(Min.G, Max.G, Range.RandomKey_R_G ? RandomX : RandomY)};
	}
	// The remaining forms hold one number, which fills both components; RandomY has no effect on
	// them.
	default:
	{
		const float Value = GetFloat(LifePercent, LifeTime, EmitTime, RandomX);
		return {Value, Value};
	}
	}
}

FLinearColor FUIParticleProperty::GetLinearColor(float LifePercent, float LifeTime, float EmitTime, float RandomR,
                                                 float RandomG, float RandomB, float RandomA) const
{
	switch (Type)
	{
	case EUIParticlePropertyType::Vector2DRange:
	{
		const FVector2D Value = GetVector2D(LifePercent, LifeTime, EmitTime, RandomR, RandomG);
		return {Value.X, Value.Y, 0.0f, 0.0f};
	}
	case EUIParticlePropertyType::LinearColorCurve:
		return LinearColorCurveValue.Evaluate(LifePercent, LifeTime, EmitTime);
	case EUIParticlePropertyType::LinearColorCurveRange:
	{
		// Each channel's factor may follow an earlier channel's; the keys are tested in this order.
		const FRange_LinearColorCurve& Range = LinearColorCurveRangeValue;
		// With factors 0.1, 0.2, 0.3 and 0.4 and only RandomKey_G_B and RandomKey_B_A set, the
		// channels use 0.1, 0.2, 0.2 and 0.2: blue takes green's factor and alpha takes the one
		// blue ended up with. Linking all channels moves the colour along a straight line between
		// Min and Max.
		const float FR = RandomR;
		const float FG = Range.RandomKey_R_G ? RandomR : RandomG;
		const float FB = Range.RandomKey_G_B ? FG : (Range.RandomKey_R_B ? RandomR : RandomB);
		const float FA = Range.RandomKey_B_A   ? FB
		                 : Range.RandomKey_G_A ? FG
		                 : Range.RandomKey_R_A ? RandomR
		                                       : RandomA;
		return LerpColor(Range.Min.Evaluate(LifePercent, LifeTime, EmitTime),
		                 Range.Max.Evaluate(LifePercent, LifeTime, EmitTime), FR, FG, FB, FA);
	}
	default:
	{
		const float Value = GetFloat(LifePercent, LifeTime, EmitTime, RandomR);
		return {Value, Value, Value, Value};
	}
	}
}

// Makes one table row from an enumerator, its name as text beside its value. It relies on the
// EnumType alias of the function it expands in, since the list macro passes no enum name.
#define UIPARTICLE_ENUM_ENTRY(Name, Value) {#Name, EnumType::Name},
// The UIPARTICLE_ENUM_ list of the enum supplies the rows, so names and values cannot drift apart.
// The table is built on the first call and shared by later ones.
#define UIPARTICLE_DEFINE_ENUM_ENTRIES(Enum)                                                                           \
	template <>                                                                                                        \
	const TArray<TUIParticleEnumEntry<Enum>>& GetUIParticleEnumEntries<Enum>()                                         \
	{                                                                                                                  \
		using EnumType = Enum;                                                                                         \
		static const TArray<TUIParticleEnumEntry<Enum>> Entries = {UIPARTICLE_ENUM_##Enum(UIPARTICLE_ENUM_ENTRY)};     \
		return Entries;                                                                                                \
	}
// An enum whose table is asked for needs both such a list and a line here.
UIPARTICLE_DEFINE_ENUM_ENTRIES(EUIParticlePropertyType)
UIPARTICLE_DEFINE_ENUM_ENTRIES(EParticleDrawEffect)
UIPARTICLE_DEFINE_ENUM_ENTRIES(EPositionType)
UIPARTICLE_DEFINE_ENUM_ENTRIES(EEmitterType)
UIPARTICLE_DEFINE_ENUM_ENTRIES(ECurveType)
