#pragma once

// The UI particle assets' enums and structs, declared from UIParticleSchema.h, and how a particle property turns
// into a number, a vector or a colour for one particle at one moment.
//
// Every evaluation takes three times: the life percent (age over life span), the life time (age in seconds) and
// the emit time (seconds since the effect's root started); and one random factor in [0, 1] per component, drawn
// once per particle so that a particle keeps its point inside a range for its whole life.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "Curves/RichCurve.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Widget/UIParticleSchema.h"

#include <array>
#include <initializer_list>
#include <utility>

class UObject;
class UUIParticleEmitterAsset;

enum class EUIParticlePropertyType : uint8
{
	UIPARTICLE_ENUM_EUIParticlePropertyType(UIPARTICLE_DECLARE_ENUMERATOR)
};
enum class EParticleDrawEffect : uint8
{
	UIPARTICLE_ENUM_EParticleDrawEffect(UIPARTICLE_DECLARE_ENUMERATOR)
};
enum class EPositionType : uint8
{
	UIPARTICLE_ENUM_EPositionType(UIPARTICLE_DECLARE_ENUMERATOR)
};
enum class EEmitterType : uint8
{
	UIPARTICLE_ENUM_EEmitterType(UIPARTICLE_DECLARE_ENUMERATOR)
};
enum class ECurveType : uint8
{
	UIPARTICLE_ENUM_ECurveType(UIPARTICLE_DECLARE_ENUMERATOR)
};

// The structs and asset classes whose fields the schema lists.
template <typename T>
concept UIParticleHasFields = requires(T& Value) { Value.VisitFields([](const char*, auto&) {}); };

// Red, green, blue and alpha.
using FUIParticleColorCurves = std::array<FRichCurve, 4>;

namespace UIParticleDefaults
{
	// A curve of linear keys (time, value) with its own default value.
	FRichCurve MakeCurve(std::initializer_list<std::pair<float, float>> Keys, float DefaultValue);
	// Red, green and blue at 1; alpha 0 to 1 to 0 over the life; each curve's default value 1.
	FUIParticleColorCurves MakeFadeColorCurves();
} // namespace UIParticleDefaults

struct FRange_Float
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FRange_Float)
};

struct FRange_Vector2D
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FRange_Vector2D)
};

struct FUIParticleFloatCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FUIParticleFloatCurve)

	float Evaluate(float LifePercent, float LifeTime, float EmitTime) const;
};

namespace UIParticleDefaults
{
	FUIParticleFloatCurve MakeFloatCurve(std::initializer_list<std::pair<float, float>> Keys, float DefaultValue);
}

struct FRange_FloatCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FRange_FloatCurve)
};

struct FUIParticleLinearColorCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FUIParticleLinearColorCurve)

	FLinearColor Evaluate(float LifePercent, float LifeTime, float EmitTime) const;
};

struct FRange_LinearColorCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FRange_LinearColorCurve)
};

// Storage for every value kind at once; Type selects the one in use.
struct FUIParticleProperty
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FUIParticleProperty)

	float GetFloat(float LifePercent, float LifeTime, float EmitTime, float Random) const;
	FVector2D GetVector2D(float LifePercent, float LifeTime, float EmitTime, float RandomX, float RandomY) const;
	FLinearColor GetLinearColor(float LifePercent, float LifeTime, float EmitTime, float RandomR, float RandomG,
	                            float RandomB, float RandomA) const;
};

namespace UIParticleDefaults
{
	FUIParticleProperty OfType(EUIParticlePropertyType Type);
	FUIParticleProperty Float(float Value);
	FUIParticleProperty FloatRange(float Min, float Max);
	FUIParticleProperty Vector2D(float X, float Y);
	// Float 1, with the range member 1 to 1.5.
	FUIParticleProperty LifeSpan();
} // namespace UIParticleDefaults

struct FPosotion_Vector2DCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FPosotion_Vector2DCurve)
};

// Registered for assets that name it; no field uses it.
struct FSize_Vector2DCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FSize_Vector2DCurve)
};

struct FScalarParamCurve
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FScalarParamCurve)
};

// Registered for assets that name it; no field uses it.
struct FScalarParamFloat
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FScalarParamFloat)
};

struct FChildEmitter
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FChildEmitter)
};

struct FUIParticleEmitterInfo
{
	UIPARTICLE_STRUCT_FIELDS(UIPARTICLE_FIELDS_FUIParticleEmitterInfo)
};

// Registered types without reflected fields; no field uses them.
struct FLerpKeyColor
{
	uint32 Values[4] = {0, 0, 0, 0};
};
struct FLerpKeyVector2D
{
	uint32 Values[2] = {0, 0};
};

// The name of an enumerator ("" for a value outside the enum), and the enumerator a name gives.
template <typename Enum>
struct TUIParticleEnumEntry
{
	const char* Name;
	Enum Value;
};
template <typename Enum>
const TArray<TUIParticleEnumEntry<Enum>>& GetUIParticleEnumEntries();
template <>
const TArray<TUIParticleEnumEntry<EUIParticlePropertyType>>& GetUIParticleEnumEntries<EUIParticlePropertyType>();
template <>
const TArray<TUIParticleEnumEntry<EParticleDrawEffect>>& GetUIParticleEnumEntries<EParticleDrawEffect>();
template <>
const TArray<TUIParticleEnumEntry<EPositionType>>& GetUIParticleEnumEntries<EPositionType>();
template <>
const TArray<TUIParticleEnumEntry<EEmitterType>>& GetUIParticleEnumEntries<EEmitterType>();
template <>
const TArray<TUIParticleEnumEntry<ECurveType>>& GetUIParticleEnumEntries<ECurveType>();

template <typename Enum>
const char* GetUIParticleEnumName(Enum Value)
{
	for (const TUIParticleEnumEntry<Enum>& Entry : GetUIParticleEnumEntries<Enum>())
	{
		if (Entry.Value == Value)
		{
			return Entry.Name;
		}
	}
	return "";
}
