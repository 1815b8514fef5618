/*
 * Merges the patch files named on the command line into the configuration in memory and makes the
 * objects they concern read it again. StartupModule has ParsePatchList split the value into
 * requests and gives them one by one to PatchIniFile, so a later patch overrides an earlier one.
 * PatchIniFile picks or creates the target branch, merges the file, and uses ScanHeaders on the
 * same text to find the classes and objects to reload. Reloading comes after the merge, since the
 * objects read the merged values.
 */
#include "VellmarkIniFilePatcherModule.h"

#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY_STATIC(LogVellmarkIniPatcher, Log, All);

namespace
{
	// Compares without regard to letter case. Pos must not be past the end of Text, or the
	// unsigned subtraction wraps; ScanHeaders passes the position of a "[" it has found.
	bool StartsWithAt(std::string_view Text, size_t Pos, std::string_view Prefix)
	{
		return Text.size() - Pos >= Prefix.size() &&
		       FCString::Strnicmp(Text.data() + Pos, Prefix.data(), Prefix.size()) == 0;
	}

	// Whether the "[" at Pos sits after a double quote on its own line, inside a quoted value.
	bool IsInsideQuotedValue(std::string_view Text, size_t Pos)
	{
		// Walks back from the bracket until a line break or a quote decides. For Text="see [Ridge
		// WagonPart] here" it meets the quote before "see" and reports the bracket as quoted.
		for (size_t Back = Pos; Back > 0; --Back)
		{
			const char C = Text[Back - 1];
			if (C == '\n')
			{
				return false;
			}
			if (C == '"')
			{
				return true;
			}
		}
		return false;
	}
} // namespace

TArray<FConfigPatchHeader> FVellmarkIniFilePatcherModule::ScanHeaders(const FString& Text)
{
	TArray<FConfigPatchHeader> Headers;
	const std::string_view View = Text.View();
	size_t Pos = 0;
	while (Pos < View.size())
	{
		const size_t Open = View.find('[', Pos);
		if (Open == std::string_view::npos)
		{
			break;
		}
		const size_t Close = View.find(']', Open + 1);
		if (Close == std::string_view::npos)
		{
			break;
		}
		// Set before any of the checks below, so a skipped bracket pair still moves the scan
		// forward and the loop ends.
		Pos = Close;
		// A bracket at the start of the text or of a line is a header without further checks; only
		// the others need the walk back.
		if (Open > 0 && View[Open - 1] != '\n' && IsInsideQuotedValue(View, Open))
		{
			continue;
		}
		if (StartsWithAt(View, Open, "[AssetHotfix]"))
		{
			break;
		}
		const std::string_view Inside = View.substr(Open + 1, Close - Open - 1);
		// Tested before the path prefixes, so any header with a blank is per object. The first
		// blank splits it: "Ridge WagonPart" gives object "Ridge" and class "WagonPart".
		if (const size_t Blank = Inside.find(' '); Blank != std::string_view::npos)
		{
			Headers.push_back(FConfigPatchHeader{FConfigPatchHeader::EKind::PerObject,
			                                     FString(Inside.substr(0, Blank)), FString(Inside.substr(Blank + 1))});
		}
		else if (StartsWithAt(View, Open, "[/Script/"))
		{
			// Cuts the eight characters of "/Script/", so "/Script/Mod.Camp" is stored as
			// "Mod.Camp"; PatchIniFile puts the prefix back for its lookup.
			Headers.push_back(FConfigPatchHeader{FConfigPatchHeader::EKind::ScriptClass, FString(),
			                                     FString(Inside.substr(std::string_view("/Script/").size()))});
		}
		else if (StartsWithAt(View, Open, "[/Game/"))
		{
			Headers.push_back(FConfigPatchHeader{FConfigPatchHeader::EKind::GameClass, FString(), FString(Inside)});
		}
	}
	return Headers;
}

TArray<FConfigPatchRequest> FVellmarkIniFilePatcherModule::ParsePatchList(const FString& Value)
{
	TArray<FString> Items;
	Value.ParseIntoArray(Items, ",", true);
	TArray<FConfigPatchRequest> Requests;
	// The step is in the body because a request takes one item or two.
	for (size_t Index = 0; Index < Items.size();)
	{
		if (Items[Index].EndsWith(".ini"))
		{
			Requests.push_back(FConfigPatchRequest{GGameIni, Items[Index]});
			Index += 1;
		}
		else
		{
			if (Index + 1 < Items.size())
			{
				// The second item is taken whatever its ending: "Engine,x.ini" patches "Engine"
				// with x.ini and makes no "Game" request.
				Requests.push_back(FConfigPatchRequest{Items[Index], Items[Index + 1]});
			}
			Index += 2;
		}
	}
	return Requests;
}

bool FVellmarkIniFilePatcherModule::PatchIniFile(const FString& ConfigName, const FString& FileName)
{
	// The name comes from the command line: joined unchecked, "../" would merge any file on the device.
	if (!FPaths::IsContainedRelativePath(FileName))
	{
		UE_LOG(LogVellmarkIniPatcher, Warning, "Configuration patch %s refused: it is not a path inside %sINI/",
		       *FileName, *FPaths::ProjectContentDir());
		return false;
	}
	FConfigCacheIni& Config = FConfigCacheIni::Get();
	// The engine has its own configurations loaded before any patch applies; this cache loads a branch on first use,
	// so they are loaded here.
	for (const char* Standard : {GEngineIni, GGameIni, GGameUserSettingsIni, GEditorIni})
	{
		(void)Config.GetBranchCopy(Standard);
	}
	const FString Suffix = ConfigName + ".ini";
	FString Branch = Config.FindLoadedBranchBySuffix(Suffix);
	if (Branch.IsEmpty())
	{
		// Nothing loaded ends so: a new empty file in the generated configuration's platform folder takes the patch
		// (it is never saved, and later patches of the same name find it).
		const FString NewFile = FPaths::GeneratedConfigDir() + "IOS/" + Suffix;
		// Happens before the patch file is looked for, so a missing file still leaves the empty
		// branch registered.
		if (!Config.RegisterEmptyFile(NewFile))
		{
			return false;
		}
		Branch = NewFile;
	}
	const FString PatchPath = FPaths::ProjectContentDir() + "INI/" + FileName;
	FString Text;
	// This copy of the text serves the header scan; the merge below is given the path instead.
	if (!FPaths::FileExists(PatchPath) || !FFileHelper::LoadFileToString(Text, PatchPath))
	{
		return false;
	}
	FString Error;
	if (!Config.CombineFromFile(Branch, PatchPath, &Error))
	{
		UE_LOG(LogVellmarkIniPatcher, Warning, "Configuration patch %s not merged: %s", *FileName, *Error);
		return false;
	}

	FClassRegistry& Registry = FClassRegistry::Get();
	// Targets are collected first and reloaded afterwards, classes before single objects. Repeated
	// headers are not folded together, so a class named twice is reloaded twice.
	TArray<const UClass*> Classes;
	TArray<TPair<UObject*, const UClass*>> Objects;
	for (const FConfigPatchHeader& Header : ScanHeaders(Text))
	{
		switch (Header.Kind)
		{
			case FConfigPatchHeader::EKind::PerObject:
				// A class or object the registry does not know is passed over, and the patch still
				// counts as merged.
				if (const UClass* Class = Registry.FindClassByName(Header.ClassName))
				{
					if (UObject* Object = Registry.FindObject(Header.ObjectName, Class))
					{
						Objects.emplace_back(Object, Class);
					}
				}
				break;
			case FConfigPatchHeader::EKind::ScriptClass:
				if (const UClass* Class = Registry.FindClassByPath("/Script/" + Header.ClassName))
				{
					Classes.push_back(Class);
				}
				break;
			case FConfigPatchHeader::EKind::GameClass:
				if (const UClass* Class = Registry.FindClassByPath(Header.ClassName))
				{
					Classes.push_back(Class);
				}
				break;
		}
	}
	for (const UClass* Class : Classes)
	{
		Registry.ReloadConfigOfClass(Class);
	}
	for (const auto& [Object, Class] : Objects)
	{
		Class->ReloadConfig(Object);
	}
	return true;
}

void FVellmarkIniFilePatcherModule::StartupModule()
{
	FString Value;
	// The last argument keeps the value from ending at a comma; otherwise only the first item of
	// the list would arrive.
	if (!FParse::Value(FCommandLine::Get(), "iniPatch=", Value, false))
	{
		return;
	}
	for (const FConfigPatchRequest& Request : ParsePatchList(Value))
	{
		// The result is not used, so a patch that fails does not hold back those after it.
		PatchIniFile(Request.ConfigName, Request.FileName);
	}
}

IMPLEMENT_MODULE(FVellmarkIniFilePatcherModule, VellmarkIniFilePatcherModule)
