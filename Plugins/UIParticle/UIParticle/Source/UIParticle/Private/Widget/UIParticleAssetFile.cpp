#include "Widget/UIParticleAssetFile.h"

#include "Materials/MaterialInterface.h"
#include "UMG/Texture2D.h"
#include "UMG/WidgetFixture.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
	// References nest no deeper than this, so that a long chain of files cannot exhaust the stack.
	constexpr int32 MaxReferenceDepth = 64;

	// A load that failed, with its whole message ("<file>: <JSON path>: <problem>").
	struct FLoadFailure : std::runtime_error
	{
		using std::runtime_error::runtime_error;
	};

	bool EndsWith(const std::string& Text, const char* Suffix)
	{
		const size_t Length = std::char_traits<char>::length(Suffix);
		return Text.size() >= Length && Text.compare(Text.size() - Length, Length, Suffix) == 0;
	}

	const char* KindName(EUIParticleAssetKind Kind)
	{
		switch (Kind)
		{
		case EUIParticleAssetKind::Emitter:
			return "an emitter asset";
		case EUIParticleAssetKind::Effect:
			return "a particle asset";
		case EUIParticleAssetKind::Material:
			return "a material";
		case EUIParticleAssetKind::Texture:
			return "a texture";
		default:
			return "an unknown kind of file";
		}
	}

	std::string_view ViewOf(const rapidjson::Value& Text)
	{
		return std::string_view(Text.GetString(), Text.GetStringLength());
	}

	// One JSON value of the file being read, told in messages by its path ("$.Color.Keys[2].Time", as widget
	// fixtures tell theirs). The path is made from the chain of values above only when a message needs it, so that
	// reading a value costs no string.
	struct FJsonAt
	{
		const rapidjson::Value& Json;
		const FJsonAt* Parent = nullptr;
		const rapidjson::Value* Name = nullptr; // of a member; none for an element or the root
		rapidjson::SizeType Index = 0;          // of an element

		std::string Path() const
		{
			if (!Parent)
			{
				return "$";
			}
			std::string Out = Parent->Path();
			if (Name)
			{
				Out += ".";
				Out += ViewOf(*Name);
			}
			else
			{
				Out += "[" + std::to_string(Index) + "]";
			}
			return Out;
		}

		[[noreturn]] void Fail(const std::string& Problem) const { throw FWidgetFixtureProblem(Path(), Problem); }

		FJsonAt Member(const rapidjson::Value::Member& Of) const { return FJsonAt{Of.value, this, &Of.name, 0}; }
		FJsonAt Element(rapidjson::SizeType At) const { return FJsonAt{Json[At], this, nullptr, At}; }

		// The widget fixtures' reader of the same value, which says what is wrong with it exactly as fixtures say
		// it: asked only once a value is found to be wrong, so that its path is made then alone.
		FFixtureValue Told() const
		{
			static const FWidgetFixtureContext NoContext;
			return FFixtureValue(&Json, Path(), NoContext);
		}

		void CheckObject() const
		{
			if (!Json.IsObject())
			{
				Told().Members();
			}
		}
		// An object whose members each appear once.
		void CheckMembers() const
		{
			CheckObject();
			for (auto It = Json.MemberBegin(); It != Json.MemberEnd(); ++It)
			{
				const std::string_view Name = ViewOf(It->name);
				for (auto Earlier = Json.MemberBegin(); Earlier != It; ++Earlier)
				{
					if (ViewOf(Earlier->name) == Name)
					{
						Told().Members();
					}
				}
			}
		}
		void CheckArray() const
		{
			if (!Json.IsArray())
			{
				Told().Elements();
			}
		}

		float AsFloat() const
		{
			// Checked before narrowing: a double beyond float's range has no float value.
			if (Json.IsNumber() && std::fabs(Json.GetDouble()) <= static_cast<double>(std::numeric_limits<float>::max()))
			{
				return static_cast<float>(Json.GetDouble());
			}
			return Told().AsFloat();
		}
		int32 AsInt() const { return Json.IsInt() ? Json.GetInt() : Told().AsInt(); }
		bool AsBool() const { return Json.IsBool() ? Json.GetBool() : Told().AsBool(); }
		std::string_view AsString() const
		{
			if (!Json.IsString())
			{
				Told().AsString();
			}
			return ViewOf(Json);
		}
		FVector2D AsVector2D() const
		{
			if (!Json.IsArray() || Json.Size() != 2)
			{
				return Told().AsVector2D();
			}
			const float X = Element(0).AsFloat();
			return {X, Element(1).AsFloat()};
		}
	};

	// The field names of a struct or asset in field order, so that a member finds its field without a walk over
	// every field's name.
	struct FFieldNames
	{
		static constexpr size_t None = static_cast<size_t>(-1);
		std::vector<std::string_view> Names;

		// The field named Name, trying Guess first; None when there is none.
		size_t Find(std::string_view Name, size_t Guess) const
		{
			if (Guess < Names.size() && Names[Guess] == Name)
			{
				return Guess;
			}
			for (size_t Field = 0; Field < Names.size(); ++Field)
			{
				if (Names[Field] == Name)
				{
					return Field;
				}
			}
			return None;
		}
	};

	// The names come from the schema's lists alone, whatever object asks first.
	template <typename T>
	const FFieldNames& FieldNamesOf(T& Any)
	{
		static const FFieldNames Made = [&Any]
		{
			FFieldNames Names;
			Any.VisitFields([&](const char* Name, auto&) { Names.Names.emplace_back(Name); });
			return Names;
		}();
		return Made;
	}
} // namespace

EUIParticleAssetKind GetUIParticleAssetKind(const FString& Path)
{
	const std::string Name = Path.ToStdString();
	if (EndsWith(Name, ".png"))
	{
		return EUIParticleAssetKind::Texture;
	}
	if (EndsWith(Name, ".material.json"))
	{
		return EUIParticleAssetKind::Material;
	}
	if (EndsWith(Name, ".effect.json"))
	{
		return EUIParticleAssetKind::Effect;
	}
	if (EndsWith(Name, ".json"))
	{
		return EUIParticleAssetKind::Emitter;
	}
	return EUIParticleAssetKind::Unknown;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

struct FUIParticleAssetLibrary::FLoadState
{
	FUIParticleAssetLibrary& Library;
	// Objects made by this load, undone when it fails.
	std::vector<UObject*> Added;
	int32 Depth = 0;
	// The reference path of the file a failure is about: the innermost one whose own content failed.
	std::string Faulty;

	[[noreturn]] void FailIn(const std::string& ReferencePath, const std::string& Why)
	{
		if (Faulty.empty())
		{
			Faulty = ReferencePath;
		}
		throw FLoadFailure(Why);
	}

	std::string ResolveReference(const FJsonAt& Value, const std::string& Reference) const
	{
		const std::filesystem::path Relative(Reference);
		if (Reference.empty())
		{
			Value.Fail("the path is empty");
		}
		if (Relative.is_absolute() || Reference.find('\\') != std::string::npos)
		{
			Value.Fail("\"" + Reference + "\" is not a path relative to the content folder");
		}
		const std::filesystem::path Normal = Relative.lexically_normal();
		if (!Normal.empty() && *Normal.begin() == "..")
		{
			Value.Fail("\"" + Reference + "\" leaves the content folder");
		}
		return Normal.generic_string();
	}

	UObject* LoadReference(const FJsonAt& Value, EUIParticleAssetKind Wanted, bool bTextureOrMaterial)
	{
		const std::string Reference = ResolveReference(Value, std::string(Value.AsString()));
		const EUIParticleAssetKind Kind = GetUIParticleAssetKind(FString(Reference));
		const bool bKindFits = bTextureOrMaterial
		                           ? (Kind == EUIParticleAssetKind::Texture || Kind == EUIParticleAssetKind::Material)
		                           : Kind == Wanted;
		if (!bKindFits)
		{
			Value.Fail("\"" + Reference + "\" names " + KindName(Kind) + ", not " +
			           (bTextureOrMaterial ? std::string("a texture or a material") : std::string(KindName(Wanted))));
		}
		if (Depth >= MaxReferenceDepth)
		{
			Value.Fail("references nest deeper than " + std::to_string(MaxReferenceDepth) + " files");
		}
		// Keyed as top-level files are, so that a file reached both ways is one object.
		std::error_code Ec;
		const std::filesystem::path File =
		    std::filesystem::absolute(std::filesystem::path(Library.ContentDir.ToStdString()) / Reference, Ec);
		if (Ec || !std::filesystem::is_regular_file(File, Ec))
		{
			Value.Fail("\"" + Reference + "\" is not a file in the content folder");
		}
		return Load(File.lexically_normal().string(), Reference, Kind, nullptr, &Value);
	}

	// The object of a file, made and read the first time. From is the reference that names it, which a texture's
	// fault is told at.
	UObject* Load(const std::string& File, const std::string& ReferencePath, EUIParticleAssetKind Kind,
	              const std::string* Text, const FJsonAt* From = nullptr)
	{
		if (auto It = Library.Files.find(File); !Text && It != Library.Files.end())
		{
			return It->second;
		}
		UObject* Object = nullptr;
		// Named by its path, so that what is said of an asset (a warning as it plays) names its file.
		const FName Name{std::string_view(ReferencePath)};
		switch (Kind)
		{
		case EUIParticleAssetKind::Emitter:
			Object = NewObject<UUIParticleEmitterAsset>(Library.Owner.get(), Name);
			break;
		case EUIParticleAssetKind::Effect:
			Object = NewObject<UUIParticleAsset>(Library.Owner.get(), Name);
			break;
		case EUIParticleAssetKind::Material:
			Object = NewObject<UMaterialInterface>(Library.Owner.get(), Name);
			break;
		case EUIParticleAssetKind::Texture:
			Object = NewObject<UTexture2D>(Library.Owner.get(), Name);
			break;
		case EUIParticleAssetKind::Unknown:
			FailIn(ReferencePath, File + ": the file is no UI particle asset (.json), material (.material.json) or "
			                             "texture (.png)");
		}
		// Known before it is read, so that a reference back to it finds it. Text given in place of the file is not
		// the file: a reference to that name loads the file itself.
		if (!Text)
		{
			Library.Files[File] = Object;
		}
		Library.ReferencePaths[Object] = ReferencePath;
		Added.push_back(Object);
		if (Kind == EUIParticleAssetKind::Texture)
		{
			FString Problem;
			if (!static_cast<UTexture2D*>(Object)->LoadFromFile(FString(File), Problem))
			{
				// Told at the reference, but the texture is what does not load.
				Faulty = Faulty.empty() ? ReferencePath : Faulty;
				if (From)
				{
					From->Fail(Problem.ToStdString());
				}
				throw FLoadFailure(Problem.ToStdString());
			}
			return Object;
		}
		std::string Read;
		if (!Text)
		{
			std::ifstream Stream(File, std::ios::binary);
			if (!Stream)
			{
				FailIn(ReferencePath, File + ": cannot read the file");
			}
			std::ostringstream Buffer;
			Buffer << Stream.rdbuf();
			Read = Buffer.str();
			Text = &Read;
		}
		rapidjson::Document Document;
		// Iterative, so that deeply nested text cannot exhaust the stack.
		Document.Parse<rapidjson::kParseIterativeFlag>(Text->c_str(), Text->size());
		if (Document.HasParseError())
		{
			FailIn(ReferencePath, File + ": offset " + std::to_string(Document.GetErrorOffset()) + ": " +
			                          rapidjson::GetParseError_En(Document.GetParseError()));
		}
		const FJsonAt Root{Document};
		++Depth;
		try
		{
			switch (Kind)
			{
			case EUIParticleAssetKind::Emitter:
				ReadStruct(Root, *static_cast<UUIParticleEmitterAsset*>(Object));
				break;
			case EUIParticleAssetKind::Effect:
				ReadStruct(Root, *static_cast<UUIParticleAsset*>(Object));
				break;
			default:
				ReadMaterial(Root, *static_cast<UMaterialInterface*>(Object));
				break;
			}
		}
		catch (const FWidgetFixtureProblem& Problem)
		{
			FailIn(ReferencePath, File + ": " + Problem.Path + ": " + Problem.what());
		}
		--Depth;
		return Object;
	}

	void ReadMaterial(const FJsonAt& Root, UMaterialInterface& Material)
	{
		Root.CheckMembers();
		for (auto It = Root.Json.MemberBegin(); It != Root.Json.MemberEnd(); ++It)
		{
			const FJsonAt Value = Root.Member(*It);
			if (ViewOf(It->name) != "ScalarParameters")
			{
				Value.Fail("unknown field \"" + std::string(ViewOf(It->name)) + "\"");
			}
			Value.CheckMembers();
			for (auto Parameter = Value.Json.MemberBegin(); Parameter != Value.Json.MemberEnd(); ++Parameter)
			{
				const float Number = Value.Member(*Parameter).AsFloat();
				Material.SetScalarParameterDefault(FName(std::string(ViewOf(Parameter->name)).c_str()), Number);
			}
		}
	}

	void Read(const FJsonAt& Value, float& Out) { Out = Value.AsFloat(); }
	void Read(const FJsonAt& Value, int32& Out) { Out = Value.AsInt(); }
	void Read(const FJsonAt& Value, bool& Out) { Out = Value.AsBool(); }
	void Read(const FJsonAt& Value, FName& Out) { Out = FName(*FString(std::string(Value.AsString()))); }
	void Read(const FJsonAt& Value, FVector2D& Out) { Out = Value.AsVector2D(); }

	template <typename Enum>
	    requires std::is_enum_v<Enum>
	void Read(const FJsonAt& Value, Enum& Out)
	{
		const std::string_view Text = Value.AsString();
		for (const TUIParticleEnumEntry<Enum>& Entry : GetUIParticleEnumEntries<Enum>())
		{
			if (Text == Entry.Name)
			{
				Out = Entry.Value;
				return;
			}
		}
		std::string Known;
		for (const TUIParticleEnumEntry<Enum>& Entry : GetUIParticleEnumEntries<Enum>())
		{
			Known += (Known.empty() ? "" : ", ") + std::string(Entry.Name);
		}
		Value.Fail("unknown value \"" + std::string(Text) + "\" (one of " + Known + ")");
	}

	void ReadKeys(const FJsonAt& Value, FRichCurve& Out)
	{
		Value.CheckArray();
		TArray<FRichCurveKey> Keys;
		Keys.reserve(Value.Json.Size());
		for (rapidjson::SizeType Index = 0; Index < Value.Json.Size(); ++Index)
		{
			const FJsonAt Element = Value.Element(Index);
			std::optional<float> Time;
			std::optional<float> KeyValue;
			std::optional<float> Arrive;
			std::optional<float> Leave;
			ERichCurveInterpMode Mode = RCIM_Linear;
			Element.CheckMembers();
			for (auto It = Element.Json.MemberBegin(); It != Element.Json.MemberEnd(); ++It)
			{
				const std::string_view Name = ViewOf(It->name);
				const FJsonAt Member = Element.Member(*It);
				if (Name == "Time")
				{
					Time = Member.AsFloat();
				}
				else if (Name == "Value")
				{
					KeyValue = Member.AsFloat();
				}
				else if (Name == "InterpMode")
				{
					Mode = ReadInterpMode(Member);
				}
				else if (Name == "ArriveTangent")
				{
					Arrive = Member.AsFloat();
				}
				else if (Name == "LeaveTangent")
				{
					Leave = Member.AsFloat();
				}
				else
				{
					Member.Fail("unknown key field \"" + std::string(Name) +
					            "\" (Time, Value, InterpMode, ArriveTangent, LeaveTangent)");
				}
			}
			if (!Time || !KeyValue)
			{
				Element.Fail("a key needs a Time and a Value");
			}
			if (Arrive.has_value() != Leave.has_value())
			{
				Element.Fail("ArriveTangent and LeaveTangent come together");
			}
			FRichCurveKey& Key = Keys.emplace_back();
			Key.Time = *Time;
			Key.Value = *KeyValue;
			Key.InterpMode = Mode;
			if (Arrive)
			{
				// As AddKeyWithTangents makes it.
				Key.TangentMode = RCTM_User;
				Key.ArriveTangent = *Arrive;
				Key.LeaveTangent = *Leave;
			}
		}
		// At once rather than key by key, which would set every tangent again at each key.
		Out.SetKeys(std::move(Keys));
	}

	static ERichCurveInterpMode ReadInterpMode(const FJsonAt& Value)
	{
		static constexpr std::pair<std::string_view, ERichCurveInterpMode> Modes[] = {
		    {"Linear", RCIM_Linear}, {"Constant", RCIM_Constant}, {"Cubic", RCIM_Cubic}};
		const std::string_view Text = Value.AsString();
		for (const auto& [Name, Mode] : Modes)
		{
			if (Text == Name)
			{
				return Mode;
			}
		}
		Value.Fail("unknown value \"" + std::string(Text) + "\" (one of Linear, Constant, Cubic)");
	}

	void Read(const FJsonAt& Value, FRichCurve& Out)
	{
		FRichCurve Curve;
		if (Value.Json.IsArray())
		{
			ReadKeys(Value, Curve);
		}
		else
		{
			Value.CheckMembers();
			for (auto It = Value.Json.MemberBegin(); It != Value.Json.MemberEnd(); ++It)
			{
				const std::string_view Name = ViewOf(It->name);
				const FJsonAt Member = Value.Member(*It);
				if (Name == "Keys")
				{
					ReadKeys(Member, Curve);
				}
				else if (Name == "DefaultValue")
				{
					Curve.DefaultValue = Member.AsFloat();
				}
				else
				{
					Member.Fail("unknown curve field \"" + std::string(Name) + "\" (Keys, DefaultValue)");
				}
			}
		}
		Out = std::move(Curve);
	}

	void Read(const FJsonAt& Value, FUIParticleColorCurves& Out)
	{
		Value.CheckArray();
		if (Value.Json.Size() != Out.size())
		{
			Value.Fail("expected 4 curves (red, green, blue, alpha), found " + std::to_string(Value.Json.Size()));
		}
		for (rapidjson::SizeType Index = 0; Index < Value.Json.Size(); ++Index)
		{
			Read(Value.Element(Index), Out[Index]);
		}
	}

	void Read(const FJsonAt& Value, UUIParticleEmitterAsset*& Out)
	{
		Out = Value.Json.IsNull() ? nullptr
		                          : static_cast<UUIParticleEmitterAsset*>(
		                                LoadReference(Value, EUIParticleAssetKind::Emitter, false));
	}

	void Read(const FJsonAt& Value, UObject*& Out)
	{
		Out = Value.Json.IsNull() ? nullptr : LoadReference(Value, EUIParticleAssetKind::Unknown, true);
	}

	template <typename T>
	void Read(const FJsonAt& Value, TArray<T>& Out)
	{
		Value.CheckArray();
		TArray<T> Items;
		Items.reserve(Value.Json.Size());
		for (rapidjson::SizeType Index = 0; Index < Value.Json.Size(); ++Index)
		{
			T Item{};
			Read(Value.Element(Index), Item);
			Items.push_back(std::move(Item));
		}
		Out = std::move(Items);
	}

	void Read(const FJsonAt& Value, FUIParticleProperty& Out)
	{
		// The type first, wherever it stands, since it says which value member the property may have.
		Value.CheckObject();
		for (auto It = Value.Json.MemberBegin(); It != Value.Json.MemberEnd(); ++It)
		{
			if (ViewOf(It->name) == "Type")
			{
				Read(Value.Member(*It), Out.Type);
				break;
			}
		}
		const FFieldNames& Names = FieldNamesOf(Out);
		// The field of the value member the type reads: every other value member is refused.
		const size_t Used = Names.Find(std::string(GetUIParticleEnumName(Out.Type)) + "Value", 0);
		const size_t Type = Names.Find("Type", 0);
		ReadStruct(Value, Out,
		           [&](size_t Field, std::string_view Name, const FJsonAt& Member)
		           {
			           if (Field != Used && Field != Type && Field != FFieldNames::None)
			           {
				           const std::string TypeName = GetUIParticleEnumName(Out.Type);
				           Member.Fail("a " + TypeName + " property takes " + TypeName + "Value, not " +
				                       std::string(Name));
			           }
		           });
	}

	template <typename T>
	    requires UIParticleHasFields<T>
	void Read(const FJsonAt& Value, T& Out)
	{
		ReadStruct(Value, Out);
	}

	// Check sees each member, with the index of its field (FFieldNames::None for no field), before it is read.
	template <typename T, typename CheckT = void (*)(size_t, std::string_view, const FJsonAt&)>
	void ReadStruct(const FJsonAt& Value, T& Out, CheckT Check = [](size_t, std::string_view, const FJsonAt&) {})
	{
		const FFieldNames& Names = FieldNamesOf(Out);
		Value.CheckMembers();
		// Members mostly stand in field order, as the writer puts them: the field after the last one is tried first.
		size_t Next = 0;
		for (auto It = Value.Json.MemberBegin(); It != Value.Json.MemberEnd(); ++It)
		{
			const std::string_view Name = ViewOf(It->name);
			const FJsonAt Member = Value.Member(*It);
			const size_t Field = Names.Find(Name, Next);
			Check(Field, Name, Member);
			if (Field == FFieldNames::None)
			{
				Member.Fail("unknown field \"" + std::string(Name) + "\"");
			}
			Next = Field + 1;
			size_t Index = 0;
			Out.VisitFields(
			    [&](const char*, auto& Target)
			    {
				    if (Index++ == Field)
				    {
					    Read(Member, Target);
				    }
			    });
		}
	}
};

FUIParticleAssetLibrary::FUIParticleAssetLibrary(FString InContentDir)
    : ContentDir(std::move(InContentDir))
    , Owner(std::make_unique<UObject>())
{
	Owner->InitializeObject(nullptr, FName("UIParticleAssets"));
}

FUIParticleAssetLibrary::~FUIParticleAssetLibrary() = default;

UObject* FUIParticleAssetLibrary::LoadTopLevel(const FString& File, const std::string* Text,
                                               EUIParticleAssetKind Wanted, FString& Error, FString* FaultyFile)
{
	const EUIParticleAssetKind Kind = Wanted == EUIParticleAssetKind::Unknown ? GetUIParticleAssetKind(File) : Wanted;
	std::error_code Ec;
	std::filesystem::path Absolute = std::filesystem::absolute(File.ToStdString(), Ec);
	if (Ec)
	{
		Error = File + ": " + FString(Ec.message());
		if (FaultyFile)
		{
			*FaultyFile = File;
		}
		return nullptr;
	}
	Absolute = Absolute.lexically_normal();
	// Referred to by its path inside the content folder when it lies there.
	std::string ReferencePath = File.ToStdString();
	const std::filesystem::path Content =
	    std::filesystem::absolute(ContentDir.ToStdString(), Ec).lexically_normal();
	const std::filesystem::path Inside = Absolute.lexically_relative(Content);
	if (!Ec && !Inside.empty() && *Inside.begin() != "..")
	{
		ReferencePath = Inside.generic_string();
	}
	FLoadState State{*this, {}, 0, {}};
	try
	{
		return State.Load(Absolute.string(), ReferencePath, Kind, Text);
	}
	catch (const FLoadFailure& Failure)
	{
		for (UObject* Added : State.Added)
		{
			for (auto It = Files.begin(); It != Files.end(); ++It)
			{
				if (It->second == Added)
				{
					Files.erase(It);
					break;
				}
			}
			ReferencePaths.erase(Added);
			Owner->DestroyOwnedObject(Added);
		}
		Error = FString(std::string(Failure.what()));
		if (FaultyFile)
		{
			*FaultyFile = FString(State.Faulty.empty() ? ReferencePath : State.Faulty);
		}
		return nullptr;
	}
}

UObject* FUIParticleAssetLibrary::LoadFile(const FString& File, FString& Error, FString* FaultyFile)
{
	return LoadTopLevel(File, nullptr, EUIParticleAssetKind::Unknown, Error, FaultyFile);
}

UUIParticleEmitterAsset* FUIParticleAssetLibrary::LoadEmitterFile(const FString& File, FString& Error)
{
	if (GetUIParticleAssetKind(File) != EUIParticleAssetKind::Emitter)
	{
		Error = File + ": the file is " + KindName(GetUIParticleAssetKind(File)) + ", not an emitter asset";
		return nullptr;
	}
	return static_cast<UUIParticleEmitterAsset*>(LoadFile(File, Error));
}

UUIParticleAsset* FUIParticleAssetLibrary::LoadEffectFile(const FString& File, FString& Error)
{
	if (GetUIParticleAssetKind(File) != EUIParticleAssetKind::Effect)
	{
		Error = File + ": the file is " + KindName(GetUIParticleAssetKind(File)) + ", not a particle asset";
		return nullptr;
	}
	return static_cast<UUIParticleAsset*>(LoadFile(File, Error));
}

UUIParticleEmitterAsset* FUIParticleAssetLibrary::LoadEmitterFromString(const std::string& Text, const FString& File,
                                                                        FString& Error)
{
	return static_cast<UUIParticleEmitterAsset*>(LoadTopLevel(File, &Text, EUIParticleAssetKind::Emitter, Error));
}

FString FUIParticleAssetLibrary::GetReferencePath(const UObject* Object) const
{
	const auto It = ReferencePaths.find(Object);
	return It == ReferencePaths.end() ? FString() : FString(It->second);
}
