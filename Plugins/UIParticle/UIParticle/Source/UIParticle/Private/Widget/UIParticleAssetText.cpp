// Assets out of memory: the JSON writer, equality and the field texts of `trekwood particles describe`, each one
// walk over the fields of UIParticleSchema.h.

#include "Widget/UIParticleAssetFile.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>
#include <stdexcept>
#include <type_traits>

namespace
{
	// std::to_chars without a precision picks the shortest round-trip form, so 0.1f gives "0.1"
	// and 1.0f gives "1". It writes no terminator, hence the string built from the two pointers,
	// and 32 characters hold any float in that form.
	std::string FloatText(float Value)
	{
		char Buffer[32];
		const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return std::string(Buffer, Result.ptr);
	}

	// Any mode other than constant and cubic reads as linear. Callers ask only for keys that are
	// not RCIM_Linear, so "Linear" comes out only for a mode with no case here.
	const char* InterpModeName(ERichCurveInterpMode Mode)
	{
		switch (Mode)
		{
		case RCIM_Constant:
			return "Constant";
		case RCIM_Cubic:
			return "Cubic";
		default:
			return "Linear";
		}
	}

	// The names must match, letter for letter, those FUIParticleProperty::VisitFields passes: the
	// writer and the texter find the member to show by comparing strings. A new property type
	// needs a case here, or its value is left out of both.
	const char* PropertyValueMember(EUIParticlePropertyType Type)
	{
		switch (Type)
		{
		case EUIParticlePropertyType::Float:
			return "FloatValue";
		case EUIParticlePropertyType::FloatRange:
			return "FloatRangeValue";
		case EUIParticlePropertyType::FloatCurve:
			return "FloatCurveValue";
		case EUIParticlePropertyType::FloatCurveRange:
			return "FloatCurveRangeValue";
		case EUIParticlePropertyType::Vector2D:
			return "Vector2DValue";
		case EUIParticlePropertyType::Vector2DRange:
			return "Vector2DRangeValue";
		case EUIParticlePropertyType::LinearColorCurve:
			return "LinearColorCurveValue";
		case EUIParticlePropertyType::LinearColorCurveRange:
			return "LinearColorCurveRangeValue";
		}
		return "";
	}

	// ---- Writing ------------------------------------------------------------------------------------------------

	struct FWriteFailure : std::runtime_error
	{
		using std::runtime_error::runtime_error;
	};

	// One Write overload per field type, with overload resolution as the dispatcher: a visitor
	// calls Write(Field) and containers call back into Write for their elements. Failures travel
	// as FWriteFailure, because the visitors return nothing that could stop the walk.
	struct FWriter
	{
		rapidjson::PrettyWriter<rapidjson::StringBuffer>& Json;
		const FUIParticleAssetLibrary& Library;

		void Write(float Value)
		{
			// The shortest text that reads back to the same float.
			const std::string Text = FloatText(Value);
			// Json.Double would widen the float first and print 0.1f as 0.10000000149011612, so
			// the text goes in raw.
			Json.RawValue(Text.c_str(), Text.size(), rapidjson::kNumberType);
		}
		void Write(int32 Value) { Json.Int(Value); }
		void Write(bool Value) { Json.Bool(Value); }
		void Write(const FName& Value)
		{
			const FString Text = Value.ToString();
			Json.String(*Text, static_cast<rapidjson::SizeType>(Text.ToStdString().size()));
		}
		void Write(const FVector2D& Value)
		{
			Json.StartArray();
			Write(Value.X);
			Write(Value.Y);
			Json.EndArray();
		}
		template <typename Enum>
		    requires std::is_enum_v<Enum>
		void Write(Enum Value)
		{
			const char* Name = GetUIParticleEnumName(Value);
			// An enum value without a name ends the whole write, rather than leaving a file with a
			// value nobody can read back by name.
			if (!*Name)
			{
				throw FWriteFailure("the value " + std::to_string(static_cast<int>(Value)) + " is outside its enum");
			}
			Json.String(Name);
		}
		// A curve is normally a plain array of keys. Only a curve with no keys and a set default
		// becomes an object: with default 0.5 it is {"Keys": [], "DefaultValue": 0.5}. The default
		// of a curve that has keys is not written, and Same ignores it as well.
		void Write(const FRichCurve& Curve)
		{
			const bool bDefaultCounts = Curve.GetNumKeys() == 0 && Curve.DefaultValue != FRichCurve::UnsetDefaultValue;
			if (bDefaultCounts)
			{
				Json.StartObject();
				Json.Key("Keys");
			}
			Json.StartArray();
			for (const FRichCurveKey& Key : Curve.GetKeys())
			{
				Json.StartObject();
				Json.Key("Time");
				Write(Key.Time);
				Json.Key("Value");
				Write(Key.Value);
				// Linear is the unwritten case, so a key without InterpMode in the output is a
				// linear one.
				if (Key.InterpMode != RCIM_Linear)
				{
					Json.Key("InterpMode");
					Json.String(InterpModeName(Key.InterpMode));
				}
				// Only user tangents are data of their own here; for other tangent modes neither
				// the mode nor the tangents reach the text.
				if (Key.TangentMode == RCTM_User)
				{
					Json.Key("ArriveTangent");
					Write(Key.ArriveTangent);
					Json.Key("LeaveTangent");
					Write(Key.LeaveTangent);
				}
				Json.EndObject();
			}
			Json.EndArray();
			if (bDefaultCounts)
			{
				Json.Key("DefaultValue");
				Write(Curve.DefaultValue);
				Json.EndObject();
			}
		}
		// The channels are told apart by position alone; the texter below reads the same order as
		// R, G, B, A.
		void Write(const FUIParticleColorCurves& Curves)
		{
			Json.StartArray();
			for (const FRichCurve& Curve : Curves)
			{
				Write(Curve);
			}
			Json.EndArray();
		}
		// Pointers to derived assets land here and not in the bool overload, since the language
		// ranks a conversion to a base pointer above one to bool. Null is a valid value and
		// becomes JSON null, while an object without a library path fails the write.
		void Write(const UObject* Object)
		{
			if (!Object)
			{
				Json.Null();
				return;
			}
			const FString Path = Library.GetReferencePath(Object);
			if (Path.IsEmpty())
			{
				throw FWriteFailure("a reference to \"" + Object->GetName().ToStdString() +
				                    "\", which no file of the library holds");
			}
			Json.String(*Path);
		}
		template <typename T>
		void Write(const TArray<T>& Items)
		{
			Json.StartArray();
			for (const T& Item : Items)
			{
				Write(Item);
			}
			Json.EndArray();
		}
		// Being no template, this overload wins over the general one for types with fields, which
		// would write every value member. A Float property gives just Type and FloatValue; what
		// the other members hold is dropped.
		void Write(const FUIParticleProperty& Property)
		{
			// The type and the one value member it reads.
			const char* Used = PropertyValueMember(Property.Type);
			Json.StartObject();
			Property.VisitFields(
			    [&](const char* Name, const auto& Field)
			    {
				    if (std::string_view(Name) == "Type" || std::string_view(Name) == Used)
				    {
					    Json.Key(Name);
					    Write(Field);
				    }
			    });
			Json.EndObject();
		}
		// The fallback for structs and assets: keys appear in the order VisitFields walks them,
		// and nested structs recurse through the same overload.
		template <typename T>
		    requires UIParticleHasFields<T>
		void Write(const T& Value)
		{
			Json.StartObject();
			Value.VisitFields(
			    [&](const char* Name, const auto& Field)
			    {
				    Json.Key(Name);
				    Write(Field);
			    });
			Json.EndObject();
		}
	};

	// Out is assigned only after the whole value has been written, so on failure it keeps its old
	// content and the half-written buffer is dropped. Error is set only on failure.
	template <typename Asset>
	bool WriteAsset(const Asset& Value, const FUIParticleAssetLibrary& Library, std::string& Out, FString& Error)
	{
		rapidjson::StringBuffer Buffer;
		rapidjson::PrettyWriter<rapidjson::StringBuffer> Json(Buffer);
		Json.SetIndent('\t', 1);
		try
		{
			FWriter{Json, Library}.Write(Value);
		}
		catch (const FWriteFailure& Failure)
		{
			Error = FString(std::string(Failure.what()));
			return false;
		}
		// The final newline is added by hand, as the writer ends at the last bracket.
		Out = std::string(Buffer.GetString(), Buffer.GetSize()) + "\n";
		return true;
	}

	// ---- Equality -----------------------------------------------------------------------------------------------

	bool Same(float A, float B) { return A == B; }
	bool Same(int32 A, int32 B) { return A == B; }
	bool Same(bool A, bool B) { return A == B; }
	// Names are compared by their text, the same text the writer emits, and not by FName's own
	// operator.
	bool Same(const FName& A, const FName& B) { return A.ToString().Equals(B.ToString()); }
	bool Same(const FVector2D& A, const FVector2D& B) { return A == B; }
	template <typename Enum>
	    requires std::is_enum_v<Enum>
	bool Same(Enum A, Enum B)
	{
		return A == B;
	}
	// The default matters only when there are no keys, matching what the writer emits: two empty
	// curves with defaults 0 and 1 differ, two curves with equal keys and those defaults do not.
	bool Same(const FRichCurve& A, const FRichCurve& B)
	{
		if (A.GetNumKeys() != B.GetNumKeys() || (A.GetNumKeys() == 0 && A.DefaultValue != B.DefaultValue))
		{
			return false;
		}
		for (int32 Index = 0; Index < A.GetNumKeys(); ++Index)
		{
			const FRichCurveKey& KA = A.GetKeys()[Index];
			const FRichCurveKey& KB = B.GetKeys()[Index];
			// Tangents and tangent mode count for every key, even where the writer leaves them
			// out, so two curves can write the same text and still be unequal here.
			if (KA.Time != KB.Time || KA.Value != KB.Value || KA.InterpMode != KB.InterpMode ||
			    KA.TangentMode != KB.TangentMode || KA.ArriveTangent != KB.ArriveTangent ||
			    KA.LeaveTangent != KB.LeaveTangent)
			{
				return false;
			}
		}
		return true;
	}
	bool Same(const FUIParticleColorCurves& A, const FUIParticleColorCurves& B)
	{
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (!Same(A[Index], B[Index]))
			{
				return false;
			}
		}
		return true;
	}
	// References are equal only when they point to the same object; two separately loaded objects
	// with equal fields differ.
	bool Same(const UObject* A, const UObject* B) { return A == B; }
	// Both templates are declared before either body because arrays hold structs and structs hold
	// arrays. Argument-dependent lookup would not find them later, as the unnamed namespace is not
	// associated with field types declared outside it.
	template <typename T>
	bool Same(const TArray<T>& A, const TArray<T>& B);
	template <typename T>
	    requires UIParticleHasFields<T>
	bool Same(const T& A, const T& B);

	template <typename T>
	bool Same(const TArray<T>& A, const TArray<T>& B)
	{
		// Checked first, since the loop indexes B with A's size.
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (!Same(A[Index], B[Index]))
			{
				return false;
			}
		}
		return true;
	}

	// The fields of B in A's order, as a list to walk beside A's.
	template <typename T>
	    requires UIParticleHasFields<T>
	bool Same(const T& A, const T& B)
	{
		// The pointers lose their type, which the second walk restores from A's field at the same
		// index. That holds only while VisitFields passes references to the members themselves, in
		// the same order for every object of the type.
		TArray<const void*> Fields;
		B.VisitFields([&](const char*, const auto& Field) { Fields.push_back(&Field); });
		size_t Index = 0;
		bool bSame = true;
		A.VisitFields(
		    [&](const char*, const auto& Field)
		    {
			    using FieldType = std::remove_cvref_t<decltype(Field)>;
			    // After the first difference the remaining comparisons are skipped, but the walk
			    // itself runs on, so Index must advance outside the condition.
			    bSame = bSame && Same(Field, *static_cast<const FieldType*>(Fields[Index]));
			    ++Index;
		    });
		return bSame;
	}

	// ---- Text ---------------------------------------------------------------------------------------------------

	struct FTexter
	{
		// Needed only to turn object references into paths.
		const FUIParticleAssetLibrary& Library;

		std::string Text(float Value) { return FloatText(Value); }
		std::string Text(int32 Value) { return std::to_string(Value); }
		std::string Text(bool Value) { return Value ? "true" : "false"; }
		std::string Text(const FName& Value) { return Value.ToString().ToStdString(); }
		std::string Text(const FVector2D& Value) { return "(" + Text(Value.X) + ", " + Text(Value.Y) + ")"; }
		// Unlike the writer, the text form never fails on an unnamed value: it shows the number
		// instead.
		template <typename Enum>
		    requires std::is_enum_v<Enum>
		std::string Text(Enum Value)
		{
			const char* Name = GetUIParticleEnumName(Value);
			return *Name ? Name : std::to_string(static_cast<int>(Value));
		}
		// Keys at (0, 0) and (1, 1), the second cubic, give "[(0, 0), (1, 1 Cubic)]".
		std::string Text(const FRichCurve& Curve)
		{
			std::string Out = "[";
			for (const FRichCurveKey& Key : Curve.GetKeys())
			{
				// Out holds just the opening bracket before the first key, so a size above 1 means
				// a key came before and a comma is due. The array and struct texts use the same
				// test.
				Out += Out.size() > 1 ? ", " : "";
				Out += "(" + Text(Key.Time) + ", " + Text(Key.Value);
				if (Key.InterpMode != RCIM_Linear)
				{
					Out += std::string(" ") + InterpModeName(Key.InterpMode);
				}
				if (Key.TangentMode == RCTM_User)
				{
					Out += " tangents " + Text(Key.ArriveTangent) + " " + Text(Key.LeaveTangent);
				}
				Out += ")";
			}
			Out += "]";
			// The same condition as in the writer: an empty curve with default 0.5 reads "[]
			// default 0.5", one without a set default just "[]".
			if (Curve.GetNumKeys() == 0 && Curve.DefaultValue != FRichCurve::UnsetDefaultValue)
			{
				Out += " default " + Text(Curve.DefaultValue);
			}
			return Out;
		}
		std::string Text(const FUIParticleColorCurves& Curves)
		{
			return "{R " + Text(Curves[0]) + ", G " + Text(Curves[1]) + ", B " + Text(Curves[2]) + ", A " +
			       Text(Curves[3]) + "}";
		}
		// An object the library has no path for shows its own name here, where the writer would
		// give up.
		std::string Text(const UObject* Object)
		{
			if (!Object)
			{
				return "none";
			}
			const FString Path = Library.GetReferencePath(Object);
			return Path.IsEmpty() ? Object->GetName().ToStdString() : Path.ToStdString();
		}
		template <typename T>
		std::string Text(const TArray<T>& Items)
		{
			std::string Out = "[";
			for (const T& Item : Items)
			{
				Out += (Out.size() > 1 ? ", " : "") + Text(Item);
			}
			return Out + "]";
		}
		// The type's name and then the one value that type reads, so values left in the other
		// members stay invisible in the description.
		std::string Text(const FUIParticleProperty& Property)
		{
			const char* Used = PropertyValueMember(Property.Type);
			std::string Out = Text(Property.Type);
			Property.VisitFields(
			    [&](const char* Name, const auto& Field)
			    {
				    if (std::string_view(Name) == Used)
				    {
					    Out += " " + Text(Field);
				    }
			    });
			return Out;
		}
		// Nested structs come out on one line as "{Name = value, Name = value}"; only the
		// top-level fields get lines of their own, in DescribeAsset.
		template <typename T>
		    requires UIParticleHasFields<T>
		std::string Text(const T& Value)
		{
			std::string Out = "{";
			Value.VisitFields([&](const char* Name, const auto& Field)
			                  { Out += (Out.size() > 1 ? ", " : "") + std::string(Name) + " = " + Text(Field); });
			return Out + "}";
		}
	};

	// Gathers the default object's field addresses in one walk, then makes one line per field of
	// Value in a second. The two walks must meet the fields in the same order.
	template <typename Asset>
	TArray<FUIParticleFieldText> DescribeAsset(const Asset& Value, const Asset& Default,
	                                           const FUIParticleAssetLibrary& Library)
	{
		TArray<const void*> Defaults;
		Default.VisitFields([&](const char*, const auto& Field) { Defaults.push_back(&Field); });
		TArray<FUIParticleFieldText> Lines;
		FTexter Texter{Library};
		Value.VisitFields(
		    [&](const char* Name, const auto& Field)
		    {
			    using FieldType = std::remove_cvref_t<decltype(Field)>;
			    FUIParticleFieldText Line;
			    Line.Name = Name;
			    Line.Value = FString(Texter.Text(Field));
			    // Lines.size() doubles as the index of the current field, because its line is
			    // pushed only at the end of the visit. Pushing earlier would compare against the
			    // next field's default.
			    Line.bDefault = Same(Field, *static_cast<const FieldType*>(Defaults[Lines.size()]));
			    if constexpr (std::is_same_v<FieldType, FUIParticleProperty>)
			    {
				    // The pointer leads into the described asset, so it is good only as long as
				    // that asset lives and the field stays where it is.
				    Line.Property = &Field;
			    }
			    Lines.push_back(std::move(Line));
		    });
		return Lines;
	}
} // namespace

// Returns false with the reason in Error when a reference has no path in Library or an enum value
// has no name.
bool WriteUIParticleEmitterAsset(const UUIParticleEmitterAsset& Asset, const FUIParticleAssetLibrary& Library,
                                 std::string& Out, FString& Error)
{
	return WriteAsset(Asset, Library, Out, Error);
}

bool WriteUIParticleAsset(const UUIParticleAsset& Asset, const FUIParticleAssetLibrary& Library, std::string& Out,
                          FString& Error)
{
	return WriteAsset(Asset, Library, Out, Error);
}

std::string WriteUIParticleProperty(const FUIParticleProperty& Property)
{
	// Built on the first call and shared by later ones, because WriteAsset wants a library even
	// when nothing is looked up in it.
	static const FUIParticleAssetLibrary NoLibrary{FString()};
	std::string Out;
	FString Error;
	// A property holds no references, so writing cannot fail but for a type byte outside the enum.
	if (!WriteAsset(Property, NoLibrary, Out, Error))
	{
		return {};
	}
	return Out;
}

// Referenced assets count by identity, not content; the comparison does not descend into them.
bool UIParticleEmitterAssetsEqual(const UUIParticleEmitterAsset& A, const UUIParticleEmitterAsset& B)
{
	return Same(A, B);
}

bool UIParticleAssetsEqual(const UUIParticleAsset& A, const UUIParticleAsset& B)
{
	return Same(A, B);
}

// All value members are compared, including those the type does not read, so two properties with
// the same JSON may still be unequal.
bool UIParticlePropertiesEqual(const FUIParticleProperty& A, const FUIParticleProperty& B)
{
	return Same(A, B);
}

TArray<FUIParticleFieldText> DescribeUIParticleEmitterAsset(const UUIParticleEmitterAsset& Asset,
                                                            const FUIParticleAssetLibrary& Library)
{
	// A freshly constructed asset supplies the defaults. It may die with this call, as the
	// returned lines keep no pointer into it.
	const UUIParticleEmitterAsset Default;
	return DescribeAsset(Asset, Default, Library);
}

TArray<FUIParticleFieldText> DescribeUIParticleAsset(const UUIParticleAsset& Asset,
                                                     const FUIParticleAssetLibrary& Library)
{
	const UUIParticleAsset Default;
	return DescribeAsset(Asset, Default, Library);
}

FString DescribeUIParticleProperty(const FUIParticleProperty& Property)
{
	static const FUIParticleAssetLibrary NoLibrary{FString()};
	return FString(FTexter{NoLibrary}.Text(Property));
}
