/*
 * Reads the tweens and lerps listed in a widget fixture, plays them in a small world of their own
 * and describes the widgets frame by frame. The section reader checks the entries and stores them
 * as specs, which point to a widget and to a row of one of two property tables.
 * FFixtureAnimationRun turns the specs into tweeners and latent lerps in fixture order, numbered
 * from 1. Step ticks the world; tweeners and lerps then report to UFixtureAnimationPlayer, which
 * writes lerp values to the widgets and collects events. DescribeFrame returns the current values
 * with those events and empties the list.
 */
#include "UiAnimations.h"

#include "Core/String.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/World.h"
#include "LatentActionLibrary.h"
#include "Tweener.h"
#include "UMG/Components.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace Trekwood
{
	namespace
	{
		using FAnimValue = std::variant<float, FVector2D, FAnchors, FMargin, FLinearColor, FWidgetTransform>;

		// Two decimals at most, without trailing zeros: 208.77, 200, 12.5.
		std::string FormatNumber(float Value)
		{
			// Ample for a float: the largest has 39 digits before the point, plus a sign, two
			// decimals and the terminator.
			char Text[64];
			std::snprintf(Text, sizeof(Text), "%.2f", static_cast<double>(Value));
			std::string Result = Text;
			// Infinity and NaN print without a point and are left as they are.
			if (Result.find('.') != std::string::npos)
			{
				// The point stops the loop, so zeros of the whole part survive: "200.00" becomes
				// "200." and then "200", while "12.50" becomes "12.5".
				while (Result.back() == '0')
				{
					Result.pop_back();
				}
				if (Result.back() == '.')
				{
					Result.pop_back();
				}
			}
			// A small negative value such as -0.001 is rounded to "-0.00" and trimmed to "-0"; the
			// sign is dropped so that it reads the same as zero.
			return Result == "-0" ? "0" : Result;
		}
		// There is one overload per alternative of FAnimValue, so the tables below can format a
		// property by its type alone. Nested values nest their brackets: anchors from (0, 0) to
		// (1, 1) read "((0, 0), (1, 1))".
		std::string Format(float Value) { return FormatNumber(Value); }
		std::string Format(const FVector2D& V) { return "(" + FormatNumber(V.X) + ", " + FormatNumber(V.Y) + ")"; }
		std::string Format(const FAnchors& A) { return "(" + Format(A.Minimum) + ", " + Format(A.Maximum) + ")"; }
		std::string Format(const FMargin& M)
		{
			return "(" + FormatNumber(M.Left) + ", " + FormatNumber(M.Top) + ", " + FormatNumber(M.Right) + ", " +
			       FormatNumber(M.Bottom) + ")";
		}
		std::string Format(const FLinearColor& C)
		{
			return "(" + FormatNumber(C.R) + ", " + FormatNumber(C.G) + ", " + FormatNumber(C.B) + ", " +
			       FormatNumber(C.A) + ")";
		}
		std::string Format(const FWidgetTransform& T)
		{
			return "(" + Format(T.Translation) + ", " + Format(T.Scale) + ", " + Format(T.Shear) + ", " +
			       FormatNumber(T.Angle) + ")";
		}

		// These three find the object a property lives on, or null when the widget has none: a
		// widget without a slot, or in a slot of another kind, yields null here. They share one
		// shape so that TweenProperty can take any of them as its target.
		UCanvasPanelSlot* CanvasSlotOf(UWidget& Widget) { return dynamic_cast<UCanvasPanelSlot*>(Widget.Slot); }
		UImage* ImageOf(UWidget& Widget) { return dynamic_cast<UImage*>(&Widget); }
		UWidget* WidgetOf(UWidget& Widget) { return &Widget; }

		// One animatable property of a tween: which target it needs, how its values read, how the tween is made.
		struct FTweenProperty
		{
			const char* Name;
			// Words for the error message only; the test itself is Accepts.
			const char* Needs;
			// Must have returned true for a widget before Make or Describe is called on it, since
			// Describe dereferences the target unchecked. ReadTween sees to that.
			std::function<bool(UWidget&)> Accepts;
			std::function<FAnimValue(const FFixtureValue&)> Read;
			// Needs at least one of From and To, holding the type that Read produces for the same
			// row.
			std::function<UObject*(UObject* Outer, UWidget&, const TScriptInterface<IEasing>&,
			                       const std::optional<FAnimValue>& From, const std::optional<FAnimValue>& To)>
			    Make;
			std::function<std::string(UWidget&)> Describe;
		};

		// Builds a table row from a tween class and a target finder. The class's FValue must be
		// one of the alternatives of FAnimValue, or the conversions in the row do not fit. The
		// finder is captured by value because the row outlives this call.
		template <typename TweenClass, typename TargetFunction>
		FTweenProperty TweenProperty(const char* Name, const char* Needs, TargetFunction Target)
		{
			using FValue = typename TweenClass::FValue;
			using Utils = UUserInterfaceTweeningUtils;
			return {Name, Needs, [Target](UWidget& Widget) { return Target(Widget) != nullptr; },
			        [](const FFixtureValue& Json)
			        {
				        FValue Value{};
				        ReadFixtureValue(Json, Value);
				        return FAnimValue(Value);
			        },
			        [Target](UObject* Outer, UWidget& Widget, const TScriptInterface<IEasing>& Easing,
			                 const std::optional<FAnimValue>& From, const std::optional<FAnimValue>& To) -> UObject*
			        {
				        // Which ends are given picks the kind of tween: both, only To, or only
				        // From. The last case dereferences From unchecked, which holds because
				        // ReadTween refuses a tween with neither.
				        if (From && To)
				        {
					        return Utils::MakeTween<TweenClass>(Outer, Target(Widget), Easing, std::get<FValue>(*From),
					                                            std::get<FValue>(*To));
				        }
				        if (To)
				        {
					        return Utils::MakeTweenToValue<TweenClass>(Outer, Target(Widget), Easing,
					                                                   std::get<FValue>(*To));
				        }
				        return Utils::MakeTweenFromValue<TweenClass>(Outer, Target(Widget), Easing,
				                                                     std::get<FValue>(*From));
			        },
			        [Target](UWidget& Widget) { return Format(TweenClass::ReadValue(*Target(Widget))); }};
		}

		const std::vector<FTweenProperty>& TweenProperties()
		{
			// Static because specs keep pointers to these rows: the table is built on the first
			// call and then neither moves nor changes. The names are what a fixture writes as
			// "Property".
			static const std::vector<FTweenProperty> Properties = {
			    TweenProperty<UCanvasSlotSizeTween>("Size", "a canvas slot", CanvasSlotOf),
			    TweenProperty<UCanvasSlotPositionTween>("Position", "a canvas slot", CanvasSlotOf),
			    TweenProperty<UCanvasSlotAlignmentTween>("Alignment", "a canvas slot", CanvasSlotOf),
			    TweenProperty<UCanvasSlotAnchorsTween>("Anchors", "a canvas slot", CanvasSlotOf),
			    TweenProperty<UCanvasSlotOffsetsTween>("Offsets", "a canvas slot", CanvasSlotOf),
			    TweenProperty<UImageColorTween>("ColorAndOpacity", "an image", ImageOf),
			    TweenProperty<UWidgetOpacityTween>("RenderOpacity", "a widget", WidgetOf),
			    TweenProperty<UWidgetTransformTween>("RenderTransform", "a widget", WidgetOf),
			};
			return Properties;
		}

		enum class ELerpType
		{
			Float,
			Vector2D,
			LinearColor,
		};

		// One property a lerp can drive.
		struct FLerpProperty
		{
			// Type and Name together identify a row. Type also fixes which alternative of
			// FAnimValue Write expects; std::get throws on any other.
			ELerpType Type;
			const char* Name;
			const char* Needs;
			std::function<bool(UWidget&)> Accepts;
			std::function<void(UWidget&, const FAnimValue&)> Write;
			std::function<std::string(UWidget&)> Describe;
		};

		// Copies the widget's current transform, changes one part and hands back the whole. A lerp
		// on Angle therefore keeps Translation and Scale, and lerps on different parts of one
		// widget can run together without undoing each other.
		FWidgetTransform TransformWith(const UWidget& Widget, const std::function<void(FWidgetTransform&)>& Change)
		{
			FWidgetTransform Transform = Widget.RenderTransform;
			Change(Transform);
			return Transform;
		}

		const std::vector<FLerpProperty>& LerpProperties()
		{
			auto Any = [](UWidget&) { return true; };
			auto HasSlot = [](UWidget& W) { return CanvasSlotOf(W) != nullptr; };
			// Static for the same reason as the tween table: FAnimationSpec::Lerp points into it.
			// The slot and image rows dereference what their Accepts test found, so they may be
			// used only on widgets that passed it.
			static const std::vector<FLerpProperty> Properties = {
			    {ELerpType::Float, "RenderOpacity", "a widget", Any,
			     [](UWidget& W, const FAnimValue& V) { W.SetRenderOpacity(std::get<float>(V)); },
			     [](UWidget& W) { return Format(W.GetRenderOpacity()); }},
			    {ELerpType::Float, "Angle", "a widget", Any,
			     [](UWidget& W, const FAnimValue& V)
			     { W.SetRenderTransform(TransformWith(W, [&](FWidgetTransform& T) { T.Angle = std::get<float>(V); })); },
			     [](UWidget& W) { return Format(W.RenderTransform.Angle); }},
			    {ELerpType::Vector2D, "Size", "a canvas slot", HasSlot,
			     [](UWidget& W, const FAnimValue& V) { CanvasSlotOf(W)->SetSize(std::get<FVector2D>(V)); },
			     [](UWidget& W) { return Format(CanvasSlotOf(W)->GetSize()); }},
			    {ELerpType::Vector2D, "Position", "a canvas slot", HasSlot,
			     [](UWidget& W, const FAnimValue& V) { CanvasSlotOf(W)->SetPosition(std::get<FVector2D>(V)); },
			     [](UWidget& W) { return Format(CanvasSlotOf(W)->GetPosition()); }},
			    {ELerpType::Vector2D, "Alignment", "a canvas slot", HasSlot,
			     [](UWidget& W, const FAnimValue& V) { CanvasSlotOf(W)->SetAlignment(std::get<FVector2D>(V)); },
			     [](UWidget& W) { return Format(CanvasSlotOf(W)->LayoutData.Alignment); }},
			    {ELerpType::Vector2D, "Translation", "a widget", Any,
			     [](UWidget& W, const FAnimValue& V) {
				     W.SetRenderTransform(
				         TransformWith(W, [&](FWidgetTransform& T) { T.Translation = std::get<FVector2D>(V); }));
			     },
			     [](UWidget& W) { return Format(W.RenderTransform.Translation); }},
			    {ELerpType::Vector2D, "Scale", "a widget", Any,
			     [](UWidget& W, const FAnimValue& V)
			     { W.SetRenderTransform(TransformWith(W, [&](FWidgetTransform& T) { T.Scale = std::get<FVector2D>(V); })); },
			     [](UWidget& W) { return Format(W.RenderTransform.Scale); }},
			    {ELerpType::LinearColor, "ColorAndOpacity", "an image", [](UWidget& W) { return ImageOf(W) != nullptr; },
			     [](UWidget& W, const FAnimValue& V) { ImageOf(W)->SetColorAndOpacity(std::get<FLinearColor>(V)); },
			     [](UWidget& W) { return Format(ImageOf(W)->ColorAndOpacity); }},
			};
			return Properties;
		}

		struct FCurveSpec
		{
			// Time first, then value, in the order the fixture gives them; ReadCurve neither sorts
			// them nor looks for repeated times.
			std::vector<std::pair<float, float>> Keys;
			// One mode for the whole curve, applied to its keys when MakeCurve adds them, so
			// "Interp" may stand before or after "Keys".
			ERichCurveInterpMode Interp = RCIM_Linear;
		};

		struct FEasingSpec
		{
			// Picks the easing and thereby which of the fields below are used; a field the fixture
			// leaves out keeps the default given here.
			std::string Class;
			EEasingType Type = EEasingType::EaseIn;
			float Exponent = 2.0f;
			// Optional because the default depends on the class: MakeEasing uses 1.70158 for Back
			// and 1 for Elastic.
			std::optional<float> Amplitude;
			float Frequency = 0.3f;
			int32 Steps = 10;
			FCurveSpec Curve;
		};

		struct FAnimationSpec
		{
			// Tells the two kinds apart: a tween has Tween set and may have Easing, a lerp has
			// Lerp set and may have Curve. A lerp has both From and To, a tween at least one of
			// them.
			bool bTween = true;
			UWidget* Widget = nullptr;
			std::string Label;
			const FTweenProperty* Tween = nullptr;
			const FLerpProperty* Lerp = nullptr;
			std::optional<FAnimValue> From;
			std::optional<FAnimValue> To;
			float Duration = 0.0f;
			std::optional<FEasingSpec> Easing;
			std::optional<FCurveSpec> Curve;
		};

		// What a fixture's "Animations" member says, kept with the fixture.
		class UFixtureAnimations : public UObject
		{
		public:
			// A run keeps pointers to these elements, so the vector must not grow or shrink while
			// one exists.
			std::vector<FAnimationSpec> Animations;
		};

		FCurveSpec ReadCurve(const FFixtureValue& Value)
		{
			FCurveSpec Curve;
			// Both members are optional: without "Keys" the curve stays empty, and without
			// "Interp" it is linear.
			for (const auto& [Key, Member] : Value.Members())
			{
				if (Key == "Keys")
				{
					for (const FFixtureValue& Pair : Member.Elements())
					{
						const std::vector<FFixtureValue> Parts = Pair.Elements();
						if (Parts.size() != 2)
						{
							Pair.Fail("expected [time, value]");
						}
						Curve.Keys.emplace_back(Parts[0].AsFloat(), Parts[1].AsFloat());
					}
				}
				else if (Key == "Interp")
				{
					Curve.Interp = static_cast<ERichCurveInterpMode>(Member.AsEnum(
					    {{"Linear", RCIM_Linear}, {"Constant", RCIM_Constant}, {"Cubic", RCIM_Cubic}}));
				}
				else
				{
					Member.Fail("unknown curve member \"" + Key + "\"");
				}
			}
			return Curve;
		}

		FEasingSpec ReadEasing(const FFixtureValue& Value)
		{
			FEasingSpec Easing;
			const std::optional<FFixtureValue> Class = Value.Find("Class");
			// The code after a failed check, here and in the other readers, dereferences the value
			// at once, so it relies on Fail not returning.
			if (!Class)
			{
				Value.Fail("an easing needs a \"Class\"");
			}
			// The members a class accepts besides "Class". A member that belongs to another class
			// is refused rather than ignored: a Step easing with a "Type" fails, although "Type"
			// is a known word.
			static const std::map<std::string, std::vector<std::string>> Members = {
			    {"Exponential", {"Type", "Exponent"}}, {"Sinusoidal", {"Type"}}, {"Circular", {"Type"}},
			    {"Back", {"Type", "Amplitude"}},       {"Bounce", {"Type"}},     {"Elastic", {"Type", "Amplitude", "Frequency"}},
			    {"Step", {"Steps"}},                   {"Curve", {"Curve"}}};
			Easing.Class = Class->AsString().ToStdString();
			const auto Known = Members.find(Easing.Class);
			if (Known == Members.end())
			{
				Class->Fail("unknown easing \"" + Easing.Class +
				            "\" (one of Exponential, Sinusoidal, Circular, Back, Bounce, Elastic, Step, Curve)");
			}
			for (const auto& [Key, Member] : Value.Members())
			{
				if (Key == "Class")
				{
					continue;
				}
				if (std::find(Known->second.begin(), Known->second.end(), Key) == Known->second.end())
				{
					Member.Fail("a " + Easing.Class + " easing has no \"" + Key + "\"");
				}
				if (Key == "Type")
				{
					// The numbers are cast straight to EEasingType, so they have to match the
					// values of its enumerators.
					Easing.Type = static_cast<EEasingType>(Member.AsEnum({{"EaseIn", 0}, {"EaseOut", 1}, {"EaseInOut", 2}}));
				}
				else if (Key == "Exponent")
				{
					Easing.Exponent = Member.AsFloat();
				}
				else if (Key == "Amplitude")
				{
					Easing.Amplitude = Member.AsFloat();
				}
				else if (Key == "Frequency")
				{
					Easing.Frequency = Member.AsFloat();
				}
				else if (Key == "Steps")
				{
					Easing.Steps = Member.AsInt();
				}
				else if (Key == "Curve")
				{
					Easing.Curve = ReadCurve(Member);
				}
			}
			return Easing;
		}

		// Returns the widget and passes its name back through Name, which the callers need for
		// labels and messages. The lookup happens while the section is read, so the fixture's
		// widgets must exist by then.
		UWidget& ReadWidget(const FFixtureValue& Entry, const FWidgetFixture& Fixture, std::string& Name)
		{
			const std::optional<FFixtureValue> Value = Entry.Find("Widget");
			if (!Value)
			{
				Entry.Fail("an animation needs a \"Widget\"");
			}
			Name = Value->AsString().ToStdString();
			UWidget* Widget = FindFixtureWidget(Fixture, FName(FString(Name)));
			if (!Widget)
			{
				Value->Fail("no widget is named \"" + Name + "\"");
			}
			return *Widget;
		}

		float ReadDuration(const FFixtureValue& Entry)
		{
			const std::optional<FFixtureValue> Value = Entry.Find("Duration");
			if (!Value)
			{
				Entry.Fail("an animation needs a \"Duration\"");
			}
			const float Duration = Value->AsFloat();
			// Written as a negated >= so that NaN, for which any comparison is false, is refused
			// too. Both 0 and 3600 are accepted.
			if (!(Duration >= 0.0f) || Duration > 3600.0f)
			{
				Value->Fail("a duration is 0 to 3600 seconds");
			}
			return Duration;
		}

		// Called before anything else is read, so a misspelt optional member such as "Easin" is
		// reported instead of silently leaving the default in place.
		void CheckMembers(const FFixtureValue& Entry, std::initializer_list<const char*> Allowed, const char* What)
		{
			for (const auto& Member : Entry.Members())
			{
				const std::string& Key = Member.first;
				if (std::none_of(Allowed.begin(), Allowed.end(), [&Key](const char* Name) { return Key == Name; }))
				{
					Member.second.Fail("unknown " + std::string(What) + " member \"" + Key + "\"");
				}
			}
		}

		FAnimationSpec ReadTween(const FFixtureValue& Entry, const FWidgetFixture& Fixture)
		{
			CheckMembers(Entry, {"Widget", "Property", "From", "To", "Duration", "Easing"}, "tween");
			FAnimationSpec Spec;
			std::string Name;
			UWidget& Widget = ReadWidget(Entry, Fixture, Name);
			Spec.Widget = &Widget;
			const std::optional<FFixtureValue> Property = Entry.Find("Property");
			if (!Property)
			{
				Entry.Fail("a tween needs a \"Property\"");
			}
			const std::string PropertyName = Property->AsString().ToStdString();
			for (const FTweenProperty& Candidate : TweenProperties())
			{
				if (PropertyName == Candidate.Name)
				{
					Spec.Tween = &Candidate;
				}
			}
			if (!Spec.Tween)
			{
				Property->Fail("no tween drives \"" + PropertyName +
				               "\" (one of Size, Position, Alignment, Anchors, Offsets, ColorAndOpacity, RenderOpacity, "
				               "RenderTransform)");
			}
			// Has to pass before the spec is accepted: the table's functions use the widget's slot
			// or image without looking for null again.
			if (!Spec.Tween->Accepts(Widget))
			{
				Property->Fail("\"" + PropertyName + "\" needs " + Spec.Tween->Needs + ", which \"" + Name + "\" is not in");
			}
			Spec.Label = Name + "." + PropertyName;
			if (std::optional<FFixtureValue> From = Entry.Find("From"))
			{
				// The row's own reader turns the value into the tween's type, which is what lets
				// Make take it out with std::get.
				Spec.From = Spec.Tween->Read(*From);
			}
			if (std::optional<FFixtureValue> To = Entry.Find("To"))
			{
				Spec.To = Spec.Tween->Read(*To);
			}
			if (!Spec.From && !Spec.To)
			{
				Entry.Fail("a tween needs a \"From\", a \"To\" or both");
			}
			Spec.Duration = ReadDuration(Entry);
			if (std::optional<FFixtureValue> Easing = Entry.Find("Easing"))
			{
				Spec.Easing = ReadEasing(*Easing);
			}
			return Spec;
		}

		// The alternative returned follows Type exactly; the row's Write and the run's constructor
		// both count on that when they call std::get.
		FAnimValue ReadLerpValue(ELerpType Type, const FFixtureValue& Value)
		{
			switch (Type)
			{
			case ELerpType::Float:
				return Value.AsFloat();
			case ELerpType::Vector2D:
				return Value.AsVector2D();
			case ELerpType::LinearColor:
				return Value.AsColor();
			}
			// None of the enumerators gets here; the line only gives the function a value on its
			// remaining path.
			return 0.0f;
		}

		FAnimationSpec ReadLerp(const FFixtureValue& Entry, const FWidgetFixture& Fixture)
		{
			CheckMembers(Entry, {"Type", "Widget", "Property", "Start", "End", "Duration", "Curve"}, "lerp");
			FAnimationSpec Spec;
			Spec.bTween = false;
			std::string Name;
			UWidget& Widget = ReadWidget(Entry, Fixture, Name);
			Spec.Widget = &Widget;
			const std::optional<FFixtureValue> Type = Entry.Find("Type");
			if (!Type)
			{
				Entry.Fail("a lerp needs a \"Type\"");
			}
			const auto LerpType = static_cast<ELerpType>(Type->AsEnum(
			    {{"Float", int32(ELerpType::Float)}, {"Vector2D", int32(ELerpType::Vector2D)},
			     {"LinearColor", int32(ELerpType::LinearColor)}}));
			const std::optional<FFixtureValue> Property = Entry.Find("Property");
			if (!Property)
			{
				Entry.Fail("a lerp needs a \"Property\"");
			}
			const std::string PropertyName = Property->AsString().ToStdString();
			for (const FLerpProperty& Candidate : LerpProperties())
			{
				// The name alone is not enough: "Size" exists only as a Vector2D row, so a Float
				// lerp on "Size" finds nothing and fails below.
				if (Candidate.Type == LerpType && PropertyName == Candidate.Name)
				{
					Spec.Lerp = &Candidate;
				}
			}
			if (!Spec.Lerp)
			{
				Property->Fail("a " + Type->AsString().ToStdString() + " lerp cannot drive \"" + PropertyName + "\"");
			}
			if (!Spec.Lerp->Accepts(Widget))
			{
				Property->Fail("\"" + PropertyName + "\" needs " + Spec.Lerp->Needs + ", which \"" + Name + "\" is not in");
			}
			Spec.Label = Name + "." + PropertyName;
			// Unlike a tween, a lerp needs both ends. "Start" is stored in From and "End" in To,
			// so the two kinds share the spec's fields.
			for (const char* Member : {"Start", "End"})
			{
				const std::optional<FFixtureValue> Value = Entry.Find(Member);
				if (!Value)
				{
					Entry.Fail("a lerp needs a \"" + std::string(Member) + "\"");
				}
				(std::string(Member) == "Start" ? Spec.From : Spec.To) = ReadLerpValue(LerpType, *Value);
			}
			Spec.Duration = ReadDuration(Entry);
			if (std::optional<FFixtureValue> Curve = Entry.Find("Curve"))
			{
				Spec.Curve = ReadCurve(*Curve);
			}
			return Spec;
		}

		void ReadAnimations(const FFixtureValue& Value, FWidgetFixture& Fixture)
		{
			auto* Animations = NewObject<UFixtureAnimations>(Fixture.Tree.get());
			for (const FFixtureValue& Entry : Value.Elements())
			{
				// An entry has exactly one member, whose key names the kind; an empty object or
				// one with both "Tween" and "Lerp" is refused.
				const std::vector<std::pair<std::string, FFixtureValue>> Members = Entry.Members();
				if (Members.size() != 1 || (Members[0].first != "Tween" && Members[0].first != "Lerp"))
				{
					Entry.Fail("an animation is {\"Tween\": {...}} or {\"Lerp\": {...}}");
				}
				Animations->Animations.push_back(Members[0].first == "Tween" ? ReadTween(Members[0].second, Fixture)
				                                                             : ReadLerp(Members[0].second, Fixture));
			}
			// Added only once the entries have been read. The run finds this object again by its
			// class among the fixture's section objects.
			Fixture.SectionObjects.push_back(Animations);
		}

		// Ties the "Animations" key to its reader when static objects are constructed; no other
		// line here refers to ReadAnimations.
		const FWidgetFixtureSectionRegistrar AnimationsSection(FWidgetFixtureSection{"Animations", &ReadAnimations});

		UCurveFloat* MakeCurve(UObject* Outer, const FCurveSpec& Spec)
		{
			auto* Curve = NewObject<UCurveFloat>(Outer);
			for (const auto& [Time, Value] : Spec.Keys)
			{
				Curve->FloatCurve.AddKey(Time, Value, Spec.Interp);
			}
			return Curve;
		}

		// The names tested must stay in step with the map in ReadEasing. Whatever matches none of
		// them becomes a curve easing, so a class added only to that map would end up with an
		// empty curve.
		UObject* MakeEasing(UObject* Outer, const FEasingSpec& Spec)
		{
			if (Spec.Class == "Exponential")
				return UEasingUtils::CreateExponentialEasing(Outer, Spec.Type, Spec.Exponent);
			if (Spec.Class == "Sinusoidal")
				return UEasingUtils::CreateSinusoidalEasing(Outer, Spec.Type);
			if (Spec.Class == "Circular")
				return UEasingUtils::CreateCircularEasing(Outer, Spec.Type);
			if (Spec.Class == "Back")
				return UEasingUtils::CreateBackEasing(Outer, Spec.Type, Spec.Amplitude.value_or(1.70158f));
			if (Spec.Class == "Bounce")
				return UEasingUtils::CreateBounceEasing(Outer, Spec.Type);
			if (Spec.Class == "Elastic")
				return UEasingUtils::CreateElasticEasing(Outer, Spec.Type, Spec.Amplitude.value_or(1.0f), Spec.Frequency);
			if (Spec.Class == "Step")
				return UEasingUtils::CreateStepEasing(Outer, Spec.Steps);
			return UEasingUtils::CreateCustomCurveEasing(Outer, MakeCurve(Outer, Spec.Curve));
		}
	} // namespace

	// Plays the content's part: it owns the lerp nodes' outputs and hears the tweeners' and lerps' events.
	class UFixtureAnimationPlayer : public UObject
	{
	public:
		// Given to the latent actions as the function to call and compared again in ProcessEvent;
		// the two uses must agree or no lerp value reaches its widget.
		static constexpr const char* LinkFunction = "ExecuteUbergraph_FixtureAnimations";

		struct FLerpNode
		{
			const FAnimationSpec* Spec = nullptr;
			// Position among all animations, not among the lerps: when a tween comes first and a
			// lerp second, the lerp is number 2 but sits at index 0 of Lerps.
			int32 Number = 0;
			// The lerp call receives this field, the value fields and LerpData as its outputs, and
			// ProcessEvent reads them later. Only the value field that matches the row's Type is
			// used.
			ELatentLerpExec OutExec = ELatentLerpExec::Then;
			float FloatValue = 0.0f;
			FVector2D Vector2DValue;
			FLinearColor ColorValue;
			FLatentLerpData LerpData;
		};

		// A deque because running lerps go on writing to their node's fields: adding at the end
		// leaves existing elements where they are, whereas a vector could move them.
		std::deque<FLerpNode> Lerps;
		// The pointers serve as lookup keys only and are not followed, so an entry may outlast its
		// tweener.
		std::map<const UTweener*, int32> TweenerNumbers;
		std::vector<std::string> Events;

		void OnTweenerCompleted(UTweener* Tweener) { Note(Tweener, "completed"); }
		void OnTweenerDestroyed(UTweener* Tweener) { Note(Tweener, "destroyed"); }

		// Receives the lerps' callbacks. The link passed in Params is the node's index in Lerps;
		// another function name, null Params or an index outside the deque returns false and
		// changes nothing.
		bool ProcessEvent(FName FunctionName, void* Params) override
		{
			if (FunctionName != FName(LinkFunction) || !Params)
			{
				return false;
			}
			const int32 Link = *static_cast<int32*>(Params);
			if (Link < 0 || Link >= static_cast<int32>(Lerps.size()))
			{
				return false;
			}
			FLerpNode& Node = Lerps[static_cast<size_t>(Link)];
			FAnimValue Value;
			std::string Text;
			switch (Node.Spec->Lerp->Type)
			{
			case ELerpType::Float:
				Value = Node.FloatValue;
				Text = Format(Node.FloatValue);
				break;
			case ELerpType::Vector2D:
				Value = Node.Vector2DValue;
				Text = Format(Node.Vector2DValue);
				break;
			case ELerpType::LinearColor:
				Value = Node.ColorValue;
				Text = Format(Node.ColorValue);
				break;
			}
			// The lerp only fills the node's output; this write is what makes the widget change.
			Node.Spec->Lerp->Write(*Node.Spec->Widget, Value);
			Events.push_back("lerp " + std::to_string(Node.Number) + " " + LexToString(Node.OutExec) + " " + Text);
			return true;
		}

	private:
		void Note(const UTweener* Tweener, const char* What)
		{
			const auto Found = TweenerNumbers.find(Tweener);
			// A tweener without a number is noted as "?", so the event is still shown.
			Events.push_back("tween " + (Found == TweenerNumbers.end() ? std::string("?") : std::to_string(Found->second)) +
			                 " " + What);
		}
	};

	struct FFixtureAnimationRun::FState
	{
		// The run destroys only the world. The player is created inside it and the controller sits
		// on its game mode, so neither pointer may be used after that.
		UWorld* World = nullptr;
		UTweeningController* Controller = nullptr;
		UFixtureAnimationPlayer* Player = nullptr;
		// Points into the specs kept with the fixture, which must therefore outlive the run.
		std::vector<const FAnimationSpec*> Animations;
	};

	FFixtureAnimationRun::FFixtureAnimationRun(const FWidgetFixture& Fixture)
	    : State(std::make_unique<FState>())
	{
		for (UObject* Object : Fixture.SectionObjects)
		{
			if (const auto* Animations = Cast<UFixtureAnimations>(Object))
			{
				for (const FAnimationSpec& Spec : Animations->Animations)
				{
					State->Animations.push_back(&Spec);
				}
			}
		}
		State->World = NewObject<UWorld>();
		AGameModeBase* GameMode = State->World->SpawnActor<AGameModeBase>(FName("FixtureGameMode"));
		// The controller is put on the game mode before play begins, and is then looked up through
		// the player, whose outer is the world. The player therefore has to be created in this
		// world and before the lookup.
		GameMode->CreateDefaultSubobject<UTweeningController>(FName("TweeningController"));
		State->World->BeginPlay();
		UFixtureAnimationPlayer* Player = NewObject<UFixtureAnimationPlayer>(State->World, FName("FixtureAnimations"));
		State->Player = Player;
		State->Controller = UTweeningUtils::GetTweeningController(Player);

		int32 Number = 0;
		for (const FAnimationSpec* Spec : State->Animations)
		{
			// Raised before use and for both kinds, so the numbers start at 1 and follow the
			// fixture's order.
			++Number;
			if (Spec->bTween)
			{
				// Stays empty when the fixture names no easing, and is handed to Make that way.
				TScriptInterface<IEasing> Easing;
				if (Spec->Easing)
				{
					Easing = TScriptInterface<IEasing>(MakeEasing(Player, *Spec->Easing));
				}
				UObject* Tween = Spec->Tween->Make(Player, *Spec->Widget, Easing, Spec->From, Spec->To);
				UTweener* Tweener = State->Controller->SpawnTweener(Player, {TScriptInterface<ITween>(Tween)},
				                                                    Spec->Duration, true, true);
				// Recorded before the handlers are bound, so an event that reaches Note finds its
				// number.
				Player->TweenerNumbers[Tweener] = Number;
				Tweener->OnCompleted.AddDynamic(Player, &UFixtureAnimationPlayer::OnTweenerCompleted);
				Tweener->OnDestroyed.AddDynamic(Player, &UFixtureAnimationPlayer::OnTweenerDestroyed);
				continue;
			}
			UCurveFloat* Curve = Spec->Curve ? MakeCurve(Player, *Spec->Curve) : nullptr;
			// The node is added first because its index, size minus one, becomes the link: the
			// first lerp gets 0. The second argument identifies the action; the lerps share one
			// callback target, so the differing numbers keep them apart.
			auto& Node = Player->Lerps.emplace_back();
			Node.Spec = Spec;
			Node.Number = Number;
			const FLatentActionInfo Info(static_cast<int32>(Player->Lerps.size() - 1), Number,
			                             FName(UFixtureAnimationPlayer::LinkFunction), Player);
			// The std::get calls match because ReadLerp stored From and To by this same Type.
			switch (Spec->Lerp->Type)
			{
			case ELerpType::Float:
				ULatentActionLibrary::FloatLerp(Player, Spec->Duration, Curve, std::get<float>(*Spec->From),
				                                std::get<float>(*Spec->To), Info, Node.OutExec, Node.FloatValue,
				                                Node.LerpData);
				break;
			case ELerpType::Vector2D:
				ULatentActionLibrary::Vector2DLerp(Player, Spec->Duration, Curve, std::get<FVector2D>(*Spec->From),
				                                   std::get<FVector2D>(*Spec->To), Info, Node.OutExec,
				                                   Node.Vector2DValue, Node.LerpData);
				break;
			case ELerpType::LinearColor:
				ULatentActionLibrary::LinearColorLerp(Player, Spec->Duration, Curve,
				                                      std::get<FLinearColor>(*Spec->From),
				                                      std::get<FLinearColor>(*Spec->To), Info, Node.OutExec,
				                                      Node.ColorValue, Node.LerpData);
				break;
			}
		}
	}

	FFixtureAnimationRun::~FFixtureAnimationRun()
	{
		DestroyObject(State->World);
	}

	bool FFixtureAnimationRun::HasAnimations() const
	{
		// Says whether the fixture listed any animation, not whether one is still running; the
		// answer stays the same throughout the run.
		return !State->Animations.empty();
	}

	void FFixtureAnimationRun::Step(float DeltaSeconds)
	{
		State->World->Tick(DeltaSeconds);
		// Advanced after the tick, so DescribeFrame pairs the new time with the values that tick
		// produced.
		Time += DeltaSeconds;
	}

	bool FFixtureAnimationRun::IsFinished() const
	{
		// Pending tweeners count as well, since one that has been spawned may not be in the list
		// yet. The lerps are found as latent actions of the player, which is their callback
		// target.
		return State->Controller->GetTweeners().empty() && State->Controller->GetNumPendingTweeners() == 0 &&
		       State->World->GetLatentActionManager().GetNumActionsForObject(State->Player) == 0;
	}

	std::string FFixtureAnimationRun::DescribeFrame()
	{
		char TimeText[32];
		std::snprintf(TimeText, sizeof(TimeText), "%.3f", Time);
		std::string Line = TimeText;
		std::vector<std::string> Seen;
		for (const FAnimationSpec* Spec : State->Animations)
		{
			// Animations with the same widget and property share one entry, placed where the first
			// of them stands. Both would read the same widget, so a second entry would only repeat
			// the value.
			if (std::find(Seen.begin(), Seen.end(), Spec->Label) != Seen.end())
			{
				continue;
			}
			Seen.push_back(Spec->Label);
			Line += " " + Spec->Label + "=" +
			        (Spec->bTween ? Spec->Tween->Describe(*Spec->Widget) : Spec->Lerp->Describe(*Spec->Widget));
		}
		for (const std::string& Event : State->Player->Events)
		{
			Line += " [" + Event + "]";
		}
		// Emptied so that an event appears in one frame only; a second call without a Step between
		// shows the same values and no events.
		State->Player->Events.clear();
		return Line;
	}
}
