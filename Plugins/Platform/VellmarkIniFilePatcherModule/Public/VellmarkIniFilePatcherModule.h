#pragma once

// Configuration patches named on the command line and merged into the loaded configuration at start-up, for this
// run only (never written back):
//
//   -iniPatch=a.ini,Engine,engine_fix.txt,b.ini
//
// An item ending in ".ini" patches the "Game" configuration; any other item names a configuration whose patch file is
// the next item. Patch files live in the content folder's "INI" folder; a name that leaves it is refused. The target is
// the first loaded configuration whose file ends in "<Name>.ini"; with none loaded, a new empty file
// <user>/Config/IOS/<Name>.ini, registered for this run only. After a merge, the objects whose sections the patch
// names read their configuration again:
//   [/Script/Module.Class]      every live object of the class and its subclasses, class default object included
//   [/Game/Path/BP.BP_C]        the same, for a Blueprint-made class
//   [ObjectName ClassName]      that one object
//   [AssetHotfix]               nothing from here on (later sections are merged but reload nothing)

#include "CoreMinimal.h"

#include "Modules/ModuleInterface.h"

class UClass;
class UObject;

struct FConfigPatchHeader
{
	enum class EKind : uint8
	{
		PerObject, // Name = object, Class = class name
		ScriptClass, // Class = "Module.Class"
		GameClass, // Class = the object path
	};
	EKind Kind = EKind::ScriptClass;
	FString ObjectName;
	FString ClassName;
};

struct FConfigPatchRequest
{
	FString ConfigName;
	FString FileName;
};

class FVellmarkIniFilePatcherModule : public IModuleInterface
{
public:
	void StartupModule() override;

	// The patch requests of a "-iniPatch=" value, in order; a last configuration name without a file is dropped.
	static TArray<FConfigPatchRequest> ParsePatchList(const FString& Value);
	// Merges one patch file into the named configuration and reloads what it names; false when nothing was merged
	// (the name was refused, or the file is missing or unreadable).
	static bool PatchIniFile(const FString& ConfigName, const FString& FileName);
	// The section headers of a patch text that name something to reload, in order, up to "[AssetHotfix]".
	static TArray<FConfigPatchHeader> ScanHeaders(const FString& Text);
};
