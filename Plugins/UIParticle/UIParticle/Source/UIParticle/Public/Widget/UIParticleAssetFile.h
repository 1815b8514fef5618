#pragma once

// UI particle assets as JSON files, so that effects can be written without the editor.
//
//   {"EmitSeconds": -1,
//    "Size": {"Type": "FloatCurve", "FloatCurveValue": {"CurveData": [{"Time": 0, "Value": 8},
//                                                                     {"Time": 1, "Value": 2, "InterpMode": "Constant"}]}},
//    "ResourceObject": "UIParticles/Textures/Spark.png",
//    "ChildrenEmitters": [{"ChildrenAsset": "UIParticles/Trail.json", "FollowParentPosition": true}]}
//
// - Members are the fields of UIParticleSchema.h by name; a missing one keeps its default, so {} is a new asset,
//   and an unknown one is an error.
// - A property gives its "Type" and that type's value member (Type name + "Value"); the other members are refused.
// - A curve is a list of keys {"Time", "Value", "InterpMode": "Linear" | "Constant" | "Cubic"} (linear when
//   absent; "ArriveTangent" and "LeaveTangent" together give a key its own tangents). Such a curve is exactly its
//   keys: without keys it gives the evaluation's fallback (0, or 1 for colour channels). The form
//   {"Keys": [...], "DefaultValue": V} also sets the value of a curve without keys.
// - Vectors are [X, Y]; enums are their enumerator's name.
// - Other assets are paths relative to the content folder, or null: "*.png" is a texture, "*.material.json" a
//   material ({"ScalarParameters": {"Name": value}}), "*.effect.json" a particle asset, any other "*.json" an
//   emitter asset. Each file loads once per library, so references may form cycles.
//
// An error gives "<file>: <JSON path>: <problem>", and a failed load keeps nothing of that load.

#include "Core/Containers.h"
#include "Core/String.h"
#include "UObject/Object.h"
#include "Widget/UIParticleAsset.h"

#include <map>
#include <memory>
#include <string>

enum class EUIParticleAssetKind : uint8
{
	Emitter,
	Effect,
	Material,
	Texture,
	Unknown,
};

// The kind a file holds, by its name.
EUIParticleAssetKind GetUIParticleAssetKind(const FString& Path);

class FUIParticleAssetLibrary
{
public:
	// ContentDir is the folder references are relative to.
	explicit FUIParticleAssetLibrary(FString ContentDir);
	~FUIParticleAssetLibrary();
	FUIParticleAssetLibrary(const FUIParticleAssetLibrary&) = delete;
	FUIParticleAssetLibrary& operator=(const FUIParticleAssetLibrary&) = delete;

	// A file by its path (relative to the working folder, or absolute), of the kind its name gives; the asset
	// stays loaded while the library lives. Null with the reason in Error, and in FaultyFile, when given, the file
	// the reason is about as references name it: File itself, or a file it refers to that does not load.
	UObject* LoadFile(const FString& File, FString& Error, FString* FaultyFile = nullptr);
	UUIParticleEmitterAsset* LoadEmitterFile(const FString& File, FString& Error);
	UUIParticleAsset* LoadEffectFile(const FString& File, FString& Error);
	// Text read as an emitter asset that File names (it need not exist; it is not kept as loaded).
	UUIParticleEmitterAsset* LoadEmitterFromString(const std::string& Text, const FString& File, FString& Error);

	// How files refer to an object this library loaded: its path relative to the content folder (the file path
	// for one outside it); empty for an object it did not load.
	FString GetReferencePath(const UObject* Object) const;
	int32 GetLoadedCount() const { return static_cast<int32>(Files.size()); }
	const FString& GetContentDir() const { return ContentDir; }

	// Used by the reader.
	struct FLoadState;

private:
	friend struct FLoadState;
	UObject* LoadTopLevel(const FString& File, const std::string* Text, EUIParticleAssetKind Wanted, FString& Error,
	                      FString* FaultyFile = nullptr);

	FString ContentDir;
	std::unique_ptr<UObject> Owner;
	// By normalised absolute file name.
	std::map<std::string, UObject*> Files;
	std::map<const UObject*, std::string> ReferencePaths;
};

// Every field as JSON text, references by the paths Library gives them; false with Error for a reference to an
// object the library did not load.
bool WriteUIParticleEmitterAsset(const UUIParticleEmitterAsset& Asset, const FUIParticleAssetLibrary& Library,
                                 std::string& Out, FString& Error);
bool WriteUIParticleAsset(const UUIParticleAsset& Asset, const FUIParticleAssetLibrary& Library, std::string& Out,
                          FString& Error);

// One property as the files write it: its Type and that type's value member.
std::string WriteUIParticleProperty(const FUIParticleProperty& Property);

// Field by field, references by identity; a curve's default value counts only when it has no keys, since only
// then is it read.
bool UIParticleEmitterAssetsEqual(const UUIParticleEmitterAsset& A, const UUIParticleEmitterAsset& B);
bool UIParticleAssetsEqual(const UUIParticleAsset& A, const UUIParticleAsset& B);
bool UIParticlePropertiesEqual(const FUIParticleProperty& A, const FUIParticleProperty& B);

// One field of an asset as `trekwood particles describe` lists it.
struct FUIParticleFieldText
{
	FString Name;
	FString Value;
	// The value a new asset has.
	bool bDefault = false;
	// The field's property, for fields that are one.
	const FUIParticleProperty* Property = nullptr;
};
TArray<FUIParticleFieldText> DescribeUIParticleEmitterAsset(const UUIParticleEmitterAsset& Asset,
                                                            const FUIParticleAssetLibrary& Library);
TArray<FUIParticleFieldText> DescribeUIParticleAsset(const UUIParticleAsset& Asset,
                                                     const FUIParticleAssetLibrary& Library);
// A property as text: its type and that type's value ("FloatRange {Min = 20, Max = 50}").
FString DescribeUIParticleProperty(const FUIParticleProperty& Property);
