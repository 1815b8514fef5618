/*
 * Applies a caller-supplied macro to each entry of a list, so one list can become enumerators,
 * members or visitor calls. Nothing is expanded here: UIParticleTypes.h applies the enum lists
 * inside its enum bodies and hands the struct lists to UIPARTICLE_STRUCT_FIELDS, which expands a
 * list three times, once as members and twice as VisitFields bodies. The types and
 * UIParticleDefaults functions named in a list must therefore be declared by the point where the
 * list is applied, which fixes the order of the structs there. The lists are built with line
 * continuations, so a // comment put inside one would swallow the entries after it.
 */
#pragma once

// The UI particle assets as data: every enum with its values and every struct and asset class with its fields, in
// declaration order, with their defaults. The structs (UIParticleTypes.h), the asset classes (UIParticleAsset.h),
// the JSON reader and writer, equality and the field listing of `trekwood particles describe` all come from these
// lists, so a field is added or fixed here alone.
//
// An enum list gives E(Enumerator, Value). A field list gives F(Type, Name, Default...).

// Enums, each an enum class over uint8.
#define UIPARTICLE_ENUM_EUIParticlePropertyType(E)                                                                     \
	E(Float, 0)                                                                                                        \
	E(FloatRange, 1)                                                                                                   \
	E(FloatCurve, 2)                                                                                                   \
	E(FloatCurveRange, 3)                                                                                              \
	E(Vector2D, 4)                                                                                                     \
	E(Vector2DRange, 5)                                                                                                \
	E(LinearColorCurve, 6)                                                                                             \
	E(LinearColorCurveRange, 7)

// The values of the Slate draw effects, passed to the draw call unchanged.
#define UIPARTICLE_ENUM_EParticleDrawEffect(E)                                                                         \
	E(None, 0)                                                                                                         \
	E(NoBlending, 1)                                                                                                   \
	E(PreMultipliedAlpha, 2)                                                                                           \
	E(NoGamma, 4)                                                                                                      \
	E(InvertAlpha, 8)                                                                                                  \
	E(NoPixelSnapping, 16)                                                                                             \
	E(DisabledEffect, 32)                                                                                              \
	E(IgnoreTextureAlpha, 64)                                                                                          \
	E(ReverseGamma, 128)

// FREE is both the zero value and the emitter list's default for PositionType, so a
// value-initialised EPositionType agrees with a new asset. The emitter list spells out
// EPositionType::FREE, so a renamed enumerator has to change there too.
#define UIPARTICLE_ENUM_EPositionType(E)                                                                               \
	E(FREE, 0)                                                                                                         \
	E(RELATIVE, 1)

// The kind does not alter the layout of an emitter asset: the Gravity, Radius and PositionX
// properties, among others, are declared whichever value is set. Switching EmitterType thus leaves
// the values of the other fields in place.
#define UIPARTICLE_ENUM_EEmitterType(E)                                                                                \
	E(Gravity, 0)                                                                                                      \
	E(Radial, 1)                                                                                                       \
	E(Curve, 2)

// The enumerators line up, in order, with the three times that Evaluate takes in
// UIParticleTypes.h. For a particle aged 1 second of a 4 second life, in an effect whose root
// started 10 seconds ago, those times are 0.25, 1 and 10. The key times of a curve are therefore
// in different units depending on this value.
#define UIPARTICLE_ENUM_ECurveType(E)                                                                                  \
	E(ParticleLifePercent, 0)                                                                                          \
	E(ParticleLifeTime, 1)                                                                                             \
	E(EmitLifeTime, 2)

// Structs. Curve defaults are those of a new FUIParticleProperty (UIParticleDefaults).
#define UIPARTICLE_FIELDS_FRange_Float(F)                                                                              \
	F(float, Min, 0.0f)                                                                                                \
	F(float, Max, 0.0f)

// Field order matters beyond layout, because FUIParticleProperty fills this struct by position as
// Min, Max, RandomKey_X_Y. A field inserted ahead of the last one would shift that initialiser.
// Both bounds start at zero, so an untouched range spans a single point.
#define UIPARTICLE_FIELDS_FRange_Vector2D(F)                                                                           \
	F(FVector2D, Min, FVector2D(0.0f, 0.0f))                                                                           \
	F(FVector2D, Max, FVector2D(0.0f, 0.0f))                                                                           \
	F(bool, RandomKey_X_Y, false)

// The default keys fit the default CurveType: on life percent, 0 is birth and 1 the end of the
// life, so the linear keys give 10 at birth, 20 halfway and 30 at the end. The commas between the
// keys do not split the macro argument because the parentheses of MakeCurve enclose them.
#define UIPARTICLE_FIELDS_FUIParticleFloatCurve(F)                                                                     \
	F(FRichCurve, CurveData, UIParticleDefaults::MakeCurve({{0.0f, 10.0f}, {1.0f, 30.0f}}, 10.0f))                     \
	F(ECurveType, CurveType, ECurveType::ParticleLifePercent)                                                          \
	F(bool, Loop, false)

// The default bounds move apart over the life: 10 to 20 at birth, 20 to 35 halfway and 30 to 50 at
// the end. Each bound is a whole curve struct with its own CurveType and Loop, so these are set
// separately for Min and Max. The Max default calls MakeFloatCurve, which returns
// FUIParticleFloatCurve; that function is therefore declared between the two structs in
// UIParticleTypes.h.
#define UIPARTICLE_FIELDS_FRange_FloatCurve(F)                                                                         \
	F(FUIParticleFloatCurve, Min, FUIParticleFloatCurve())                                                             \
	F(FUIParticleFloatCurve, Max, UIParticleDefaults::MakeFloatCurve({{0.0f, 20.0f}, {1.0f, 50.0f}}, 20.0f))

// One CurveType and one Loop serve all four channels, so red, green, blue and alpha run on the
// same time. The array type goes by its alias for a reason: the comma in std::array<FRichCurve, 4>
// is not inside parentheses, so the preprocessor would cut the type in two and take the 4> as the
// field name.
#define UIPARTICLE_FIELDS_FUIParticleLinearColorCurve(F)                                                               \
	F(FUIParticleColorCurves, ColorCurves, UIParticleDefaults::MakeFadeColorCurves())                                  \
	F(ECurveType, CurveType, ECurveType::ParticleLifePercent)                                                          \
	F(bool, Loop, false)

// The six flags cover each pair of the four channels once (4 x 3 / 2 = 6), so another channel
// would need one more flag for each existing one. Min and Max start as equal curves, so an
// untouched range spans one colour at any moment: white, with the alpha of the default fade.
#define UIPARTICLE_FIELDS_FRange_LinearColorCurve(F)                                                                   \
	F(FUIParticleLinearColorCurve, Min, FUIParticleLinearColorCurve())                                                 \
	F(FUIParticleLinearColorCurve, Max, FUIParticleLinearColorCurve())                                                 \
	F(bool, RandomKey_R_G, false)                                                                                      \
	F(bool, RandomKey_R_B, false)                                                                                      \
	F(bool, RandomKey_R_A, false)                                                                                      \
	F(bool, RandomKey_G_B, false)                                                                                      \
	F(bool, RandomKey_G_A, false)                                                                                      \
	F(bool, RandomKey_B_A, false)

// Each kind keeps its own member, so changing Type brings up that member's stored value and
// converts nothing: a new property is the number 1, and set to FloatRange it spans 20 to 50. The
// curve members add up to 15 FRichCurve objects (1 + 2 + 4 + 8), which makes copies costly. Braces
// do not shield commas from the preprocessor: FRange_Float{20.0f, 50.0f} arrives as two arguments,
// and __VA_ARGS__ joins them again with the comma.
#define UIPARTICLE_FIELDS_FUIParticleProperty(F)                                                                       \
	F(EUIParticlePropertyType, Type, EUIParticlePropertyType::Float)                                                   \
	F(float, FloatValue, 1.0f)                                                                                         \
	F(FRange_Float, FloatRangeValue, FRange_Float{20.0f, 50.0f})                                                       \
	F(FUIParticleFloatCurve, FloatCurveValue, FUIParticleFloatCurve())                                                 \
	F(FRange_FloatCurve, FloatCurveRangeValue, FRange_FloatCurve())                                                    \
	F(FVector2D, Vector2DValue, FVector2D(10.0f, 10.0f))                                                               \
	F(FRange_Vector2D, Vector2DRangeValue, FRange_Vector2D{FVector2D(10.0f, 10.0f), FVector2D(20.0f, 20.0f), false})   \
	F(FUIParticleLinearColorCurve, LinearColorCurveValue, FUIParticleLinearColorCurve())                               \
	F(FRange_LinearColorCurve, LinearColorCurveRangeValue, FRange_LinearColorCurve())

// Each axis is a full property, so X can be a curve while Y is a plain number. A default instance
// is 1 on both axes, not 0; the emitter list therefore passes two zero properties for
// EmitPosition, by position, X first.
#define UIPARTICLE_FIELDS_FPosotion_Vector2DCurve(F)                                                                   \
	F(FUIParticleProperty, X, FUIParticleProperty())                                                                   \
	F(FUIParticleProperty, Y, FUIParticleProperty())

// Unlike the bounds of FRange_Vector2D, Min and Max are whole properties here, each with its own
// Type. Both start as the plain number 1.
#define UIPARTICLE_FIELDS_FSize_Vector2DCurve(F)                                                                       \
	F(FUIParticleProperty, Min, FUIParticleProperty())                                                                 \
	F(FUIParticleProperty, Max, FUIParticleProperty())

// The name starts as NAME_None, so a new entry names no parameter until it is set, while its value
// already evaluates to 1. ScalarParams and ScalarParamsWhenStart of the emitter asset share this
// element type, so a field added here appears in both arrays.
#define UIPARTICLE_FIELDS_FScalarParamCurve(F)                                                                         \
	F(FName, ScalarParamName, NAME_None)                                                                               \
	F(FUIParticleProperty, Value, FUIParticleProperty())

// The value is a plain pair of floats starting at 0 to 0, whereas FScalarParamCurve holds a full
// property that starts at 1.
#define UIPARTICLE_FIELDS_FScalarParamFloat(F)                                                                         \
	F(FName, ScalarParamName, NAME_None)                                                                               \
	F(FRange_Float, Value, FRange_Float())

// The asset is held by pointer, which lets an emitter list children of its own class: the class
// only has to be declared, not complete, when this struct is defined. The pointer type also
// permits an emitter to be reached again through its children; FUIParticlePool hands out nodes for
// depths 0 to 3 only. ChildrenAsset is null until set, and the bare pointer does not keep the
// asset alive by itself.
#define UIPARTICLE_FIELDS_FChildEmitter(F)                                                                             \
	F(float, ActivityInParentLifeTime, 0.0f)                                                                           \
	F(bool, FollowParentPosition, false)                                                                               \
	F(float, FollowParentSpeedPercent, 0.0f)                                                                           \
	F(int32, ZOrderOffset, 0)                                                                                          \
	F(UUIParticleEmitterAsset*, ChildrenAsset, nullptr)

// The flag is stored in the negative, so a default entry is enabled. Asset starts null, so an
// entry can exist before an emitter is chosen and code that walks the entries has to allow for
// that. Several entries may point to one emitter asset, and an edit to that asset then shows in
// all of them.
#define UIPARTICLE_FIELDS_FUIParticleEmitterInfo(F)                                                                    \
	F(bool, Disable, false)                                                                                            \
	F(float, ActiveDelay, 0.0f)                                                                                        \
	F(int32, ZOrder, 0)                                                                                                \
	F(UUIParticleEmitterAsset*, Asset, nullptr)

// The emitter asset. Properties given as a kind and a value have Type set to it and the value in its member; the
// constructor then presets the emission curves (UUIParticleEmitterAsset).
#define UIPARTICLE_FIELDS_UUIParticleEmitterAsset(F)                                                                   \
	F(bool, AutoPlay, false)                                                                                           \
	F(float, StartTimeOffset, 0.0f)                                                                                    \
	F(int32, SamplingTimes, 2)                                                                                         \
	F(EEmitterType, EmitterType, EEmitterType::Gravity)                                                                \
	F(float, EmitSeconds, 1.0f)                                                                                        \
	F(FUIParticleProperty, MaxParticleCount, UIParticleDefaults::Float(50.0f))                                         \
	F(FUIParticleProperty, SpawnParticlePerSecond, UIParticleDefaults::Float(10.0f))                                   \
	F(FUIParticleProperty, ParticleEmitAngle, UIParticleDefaults::FloatRange(0.0f, 720.0f))                            \
	F(FRange_Vector2D, EmitPosRange, FRange_Vector2D())                                                                \
	F(FPosotion_Vector2DCurve, EmitPosition,                                                                           \
	  FPosotion_Vector2DCurve{UIParticleDefaults::Float(0.0f), UIParticleDefaults::Float(0.0f)})                       \
	F(bool, AutoEmitPosRange, false)                                                                                   \
	F(bool, AutoScale, false)                                                                                          \
	F(bool, ScaleByX, true)                                                                                            \
	F(FVector2D, DesignSize, FVector2D(200.0f, 200.0f))                                                                \
	F(bool, EmitAngleByWidgetAngle, false)                                                                             \
	F(EPositionType, PositionType, EPositionType::FREE)                                                                \
	F(FUIParticleProperty, LifeSpan, UIParticleDefaults::LifeSpan())                                                   \
	F(FUIParticleProperty, Size, UIParticleDefaults::FloatRange(20.0f, 50.0f))                                         \
	F(FUIParticleProperty, Pivot, UIParticleDefaults::Vector2D(0.5f, 0.5f))                                            \
	F(FUIParticleProperty, RotationStart, FUIParticleProperty())                                                       \
	F(FUIParticleProperty, RotationSpeed, FUIParticleProperty())                                                       \
	F(FUIParticleProperty, Color, UIParticleDefaults::OfType(EUIParticlePropertyType::LinearColorCurveRange))          \
	F(UObject*, ResourceObject, nullptr)                                                                               \
	F(bool, RotationFollowSpeed, false)                                                                                \
	F(bool, UseSeparateSize, false)                                                                                    \
	F(FUIParticleProperty, Gravity, UIParticleDefaults::Vector2D(0.0f, 0.0f))                                          \
	F(FUIParticleProperty, StartSpeed, UIParticleDefaults::FloatRange(10.0f, 50.0f))                                   \
	F(FUIParticleProperty, AirResistance, UIParticleDefaults::Float(0.0f))                                             \
	F(FUIParticleProperty, RadialAcceleration, UIParticleDefaults::Float(0.0f))                                        \
	F(FUIParticleProperty, TangentialAcceleration, UIParticleDefaults::Float(0.0f))                                    \
	F(FUIParticleProperty, Radius, UIParticleDefaults::FloatRange(20.0f, 50.0f))                                       \
	F(FUIParticleProperty, DegreePerSecond, UIParticleDefaults::FloatRange(20.0f, 50.0f))                              \
	F(FUIParticleProperty, PositionX, FUIParticleProperty())                                                           \
	F(FUIParticleProperty, PositionY, FUIParticleProperty())                                                           \
	F(TArray<FChildEmitter>, ChildrenEmitters, {})                                                                     \
	F(TArray<FScalarParamCurve>, ScalarParams, {})                                                                     \
	F(TArray<FScalarParamCurve>, ScalarParamsWhenStart, {})                                                            \
	F(EParticleDrawEffect, DrawEffect, EParticleDrawEffect::None)                                                      \
	F(bool, UseScaleFollowSpeedDirection, false)                                                                       \
	F(FUIParticleProperty, ScaleFollowSpeedDirection, UIParticleDefaults::Float(1.0f))                                 \
	F(bool, UseScaleFollowSpeedVertical, false)                                                                        \
	F(FUIParticleProperty, ScaleFollowSpeedVertical, UIParticleDefaults::Float(1.0f))                                  \
	F(FUIParticleProperty, DirectionScale, UIParticleDefaults::Float(1.0f))                                            \
	F(FUIParticleProperty, VerticalDirectionScale, UIParticleDefaults::Float(1.0f))                                    \
	F(FUIParticleProperty, SineDirectionStart, UIParticleDefaults::Float(0.0f))                                        \
	F(FUIParticleProperty, SineDirectionSpeed, UIParticleDefaults::Float(0.0f))                                        \
	F(FUIParticleProperty, SineDirectionRange, UIParticleDefaults::Float(0.0f))                                        \
	F(TArray<UUIParticleEmitterAsset*>, LevelOfDetail, {})

// AutoPlay is a field separate from the one of the same name in the emitter asset; both start
// false, and setting one leaves the other as it was. Emitters holds its entries by value, so
// FUIParticleEmitterInfo must be complete wherever this list is expanded.
#define UIPARTICLE_FIELDS_UUIParticleAsset(F)                                                                          \
	F(bool, AutoPlay, false)                                                                                           \
	F(TArray<FUIParticleEmitterInfo>, Emitters, {})

// Declares a field, and lets the field algorithms visit a struct's fields by name.
#define UIPARTICLE_DECLARE_FIELD(Type, Name, ...) Type Name = __VA_ARGS__;
// Passes the field's name as text and the member itself as an lvalue, so F(float, Min, 0.0f)
// becomes Visitor("Min", Min); and a visitor can read or write the field in place. Renaming a
// field also changes the text its visitors receive. The default is accepted but dropped; the
// variadic part is still needed, since a braced default may arrive as several arguments. The
// expansion relies on a parameter called Visitor being in scope.
#define UIPARTICLE_VISIT_FIELD(Type, Name, ...) Visitor(#Name, Name);
// E(NoGamma, 4) becomes NoGamma = 4, and the comma left after the last entry is legal in an enum.
// The values are explicit, so reordering entries does not renumber them. The enums are over uint8,
// so a value must stay within 0 to 255.
#define UIPARTICLE_DECLARE_ENUMERATOR(Name, Value) Name = Value,
// Declares the members, then two VisitFields overloads that visit them in list order; the const
// one hands out const members, so a visitor taking auto& works with either. Visitor is called as
// an lvalue for each field and not forwarded, because the same object must still be usable for the
// next field. The expansion adds no constructor, which keeps the structs aggregates:
// FRange_Float{20.0f, 50.0f} depends on that. The concept UIParticleHasFields recognises a type by
// the non-const overload.
#define UIPARTICLE_STRUCT_FIELDS(List)                                                                                 \
	List(UIPARTICLE_DECLARE_FIELD) template <typename V>                                                               \
	void VisitFields(V&& Visitor)                                                                                      \
	{                                                                                                                  \
		List(UIPARTICLE_VISIT_FIELD)                                                                                   \
	}                                                                                                                  \
	template <typename V>                                                                                              \
	void VisitFields(V&& Visitor) const                                                                                \
	{                                                                                                                  \
		List(UIPARTICLE_VISIT_FIELD)                                                                                   \
	}
