#include "Widget/UIParticleAssetFile.h"

#include "Materials/MaterialInterface.h"
#include "UMG/Texture2D.h"
#include "UMG/WidgetFixture.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>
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

	std::string ResolveReference(const FFixtureValue& Value, const std::string& Reference) const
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

	UObject* LoadReference(const FFixtureValue& Value, EUIParticleAssetKind Wanted, bool bTextureOrMaterial)
	{
		const std::string Reference = ResolveReference(Value, Value.AsString().ToStdString());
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
	              const std::string* Text, const FFixtureValue* From = nullptr)
	{
		if (auto It = Library.Files.find(File); !Text && It != Library.Files.end())
		{
			return It->second;
		}
		UObject* Object = nullptr;
		switch (Kind)
		{
		case EUIParticleAssetKind::Emitter:
			Object = NewObject<UUIParticleEmitterAsset>(Library.Owner.get());
			break;
		case EUIParticleAssetKind::Effect:
			Object = NewObject<UUIParticleAsset>(Library.Owner.get());
			break;
		case EUIParticleAssetKind::Material:
			Object = NewObject<UMaterialInterface>(Library.Owner.get());
			break;
		case EUIParticleAssetKind::Texture:
			Object = NewObject<UTexture2D>(Library.Owner.get());
			break;
		case EUIParticleAssetKind::Unknown:
			throw FLoadFailure(File + ": the file is no UI particle asset (.json), material (.material.json) or "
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
				throw FLoadFailure(File + ": cannot read the file");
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
			throw FLoadFailure(File + ": offset " + std::to_string(Document.GetErrorOffset()) + ": " +
			                   rapidjson::GetParseError_En(Document.GetParseError()));
		}
		FWidgetFixtureContext Context{Library.ContentDir, Library.Owner.get()};
		const FFixtureValue Root(&Document, "$", Context);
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
			throw FLoadFailure(File + ": " + Problem.Path + ": " + Problem.what());
		}
		--Depth;
		return Object;
	}

	void ReadMaterial(const FFixtureValue& Root, UMaterialInterface& Material)
	{
		for (const auto& [Name, Value] : Root.Members())
		{
			if (Name != "ScalarParameters")
			{
				Value.Fail("unknown field \"" + Name + "\"");
			}
			for (const auto& [Parameter, Number] : Value.Members())
			{
				Material.SetScalarParameterDefault(FName(Parameter.c_str()), Number.AsFloat());
			}
		}
	}

	void Read(const FFixtureValue& Value, float& Out) { Out = Value.AsFloat(); }
	void Read(const FFixtureValue& Value, int32& Out) { Out = Value.AsInt(); }
	void Read(const FFixtureValue& Value, bool& Out) { Out = Value.AsBool(); }
	void Read(const FFixtureValue& Value, FName& Out) { Out = FName(*Value.AsString()); }
	void Read(const FFixtureValue& Value, FVector2D& Out) { Out = Value.AsVector2D(); }

	template <typename Enum>
	    requires std::is_enum_v<Enum>
	void Read(const FFixtureValue& Value, Enum& Out)
	{
		const std::string Text = Value.AsString().ToStdString();
		std::string Known;
		for (const TUIParticleEnumEntry<Enum>& Entry : GetUIParticleEnumEntries<Enum>())
		{
			if (Text == Entry.Name)
			{
				Out = Entry.Value;
				return;
			}
			Known += (Known.empty() ? "" : ", ") + std::string(Entry.Name);
		}
		Value.Fail("unknown value \"" + Text + "\" (one of " + Known + ")");
	}

	void ReadKeys(const FFixtureValue& Value, FRichCurve& Out)
	{
		for (const FFixtureValue& Element : Value.Elements())
		{
			std::optional<float> Time;
			std::optional<float> KeyValue;
			std::optional<float> Arrive;
			std::optional<float> Leave;
			ERichCurveInterpMode Mode = RCIM_Linear;
			for (const auto& [Name, Member] : Element.Members())
			{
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
					Mode = static_cast<ERichCurveInterpMode>(
					    Member.AsEnum({{"Linear", RCIM_Linear}, {"Constant", RCIM_Constant}, {"Cubic", RCIM_Cubic}}));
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
					Member.Fail("unknown key field \"" + Name + "\" (Time, Value, InterpMode, ArriveTangent, "
					                                            "LeaveTangent)");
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
			if (Arrive)
			{
				Out.AddKeyWithTangents(*Time, *KeyValue, Mode, *Arrive, *Leave);
			}
			else
			{
				Out.AddKey(*Time, *KeyValue, Mode);
			}
		}
	}

	void Read(const FFixtureValue& Value, FRichCurve& Out)
	{
		FRichCurve Curve;
		if (Value.IsArray())
		{
			ReadKeys(Value, Curve);
		}
		else
		{
			for (const auto& [Name, Member] : Value.Members())
			{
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
					Member.Fail("unknown curve field \"" + Name + "\" (Keys, DefaultValue)");
				}
			}
		}
		Out = std::move(Curve);
	}

	void Read(const FFixtureValue& Value, FUIParticleColorCurves& Out)
	{
		const std::vector<FFixtureValue> Curves = Value.Elements();
		if (Curves.size() != Out.size())
		{
			Value.Fail("expected 4 curves (red, green, blue, alpha), found " + std::to_string(Curves.size()));
		}
		for (size_t Index = 0; Index < Curves.size(); ++Index)
		{
			Read(Curves[Index], Out[Index]);
		}
	}

	void Read(const FFixtureValue& Value, UUIParticleEmitterAsset*& Out)
	{
		Out = IsNull(Value) ? nullptr
		                    : static_cast<UUIParticleEmitterAsset*>(
		                          LoadReference(Value, EUIParticleAssetKind::Emitter, false));
	}

	void Read(const FFixtureValue& Value, UObject*& Out)
	{
		Out = IsNull(Value) ? nullptr : LoadReference(Value, EUIParticleAssetKind::Unknown, true);
	}

	template <typename T>
	void Read(const FFixtureValue& Value, TArray<T>& Out)
	{
		TArray<T> Items;
		for (const FFixtureValue& Element : Value.Elements())
		{
			T Item{};
			Read(Element, Item);
			Items.push_back(std::move(Item));
		}
		Out = std::move(Items);
	}

	void Read(const FFixtureValue& Value, FUIParticleProperty& Out)
	{
		// The type first, wherever it stands, since it says which value member the property may have.
		if (const std::optional<FFixtureValue> Type = Value.Find("Type"))
		{
			Read(*Type, Out.Type);
		}
		static const std::set<std::string> ValueMembers = []
		{
			std::set<std::string> Names;
			FUIParticleProperty().VisitFields([&](const char* Name, auto&) { Names.insert(Name); });
			Names.erase("Type");
			return Names;
		}();
		const std::string TypeName = GetUIParticleEnumName(Out.Type);
		const std::string Used = TypeName + "Value";
		ReadStruct(Value, Out,
		           [&](const std::string& Name, const FFixtureValue& Member)
		           {
			           if (Name != Used && ValueMembers.count(Name))
			           {
				           Member.Fail("a " + TypeName + " property takes " + Used + ", not " + Name);
			           }
		           });
	}

	template <typename T>
	    requires UIParticleHasFields<T>
	void Read(const FFixtureValue& Value, T& Out)
	{
		ReadStruct(Value, Out);
	}

	// Check sees each member before it is read.
	template <typename T, typename CheckT = void (*)(const std::string&, const FFixtureValue&)>
	void ReadStruct(const FFixtureValue& Value, T& Out, CheckT Check = [](const std::string&, const FFixtureValue&) {})
	{
		for (const auto& Entry : Value.Members())
		{
			// Named apart, since a lambda may not capture a structured binding in every compiler.
			const std::string& Name = Entry.first;
			const FFixtureValue& Member = Entry.second;
			Check(Name, Member);
			bool bFound = false;
			Out.VisitFields(
			    [&](const char* FieldName, auto& Field)
			    {
				    if (!bFound && Name == FieldName)
				    {
					    bFound = true;
					    Read(Member, Field);
				    }
			    });
			if (!bFound)
			{
				Member.Fail("unknown field \"" + Name + "\"");
			}
		}
	}

	static bool IsNull(const FFixtureValue& Value) { return Value.IsNull(); }
};

FUIParticleAssetLibrary::FUIParticleAssetLibrary(FString InContentDir)
    : ContentDir(std::move(InContentDir))
    , Owner(std::make_unique<UObject>())
{
	Owner->InitializeObject(nullptr, FName("UIParticleAssets"));
}

FUIParticleAssetLibrary::~FUIParticleAssetLibrary() = default;

UObject* FUIParticleAssetLibrary::LoadTopLevel(const FString& File, const std::string* Text,
                                               EUIParticleAssetKind Wanted, FString& Error)
{
	const EUIParticleAssetKind Kind = Wanted == EUIParticleAssetKind::Unknown ? GetUIParticleAssetKind(File) : Wanted;
	std::error_code Ec;
	std::filesystem::path Absolute = std::filesystem::absolute(File.ToStdString(), Ec);
	if (Ec)
	{
		Error = File + ": " + FString(Ec.message());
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
	FLoadState State{*this, {}, 0};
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
		return nullptr;
	}
}

UObject* FUIParticleAssetLibrary::LoadFile(const FString& File, FString& Error)
{
	return LoadTopLevel(File, nullptr, EUIParticleAssetKind::Unknown, Error);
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
