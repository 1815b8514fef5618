// trekwood platform: what the game would learn about its build and device at start-up.

#include "Platform.h"

#include "DeviceProfiles/DeviceProfileManager.h"
#include "Misc/Paths.h"
#include "Misc/PlatformFacts.h"
#include "Misc/PropertyList.h"
#include "VellmarkBundleUtils.h"
#include "VellmarkDeviceProfileSelector.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		const char* YesNo(bool bValue)
		{
			// Both results are string literals, so the pointer stays good however long a caller
			// keeps it.
			return bValue ? "true" : "false";
		}

		void PrintHelp()
		{
			PrintHelpText("Usage: trekwood platform [--bundle <folder>] [--machine <id>]\n\n"
			            "Prints the bundle identifier, the maker's configuration values, the edition flags, the cache\n"
			            "root, connectivity and the device profile picked for the machine. The bundle folder holds\n"
			            "Info.plist (default: TREKWOOD_BUNDLE_DIR, else <project>/Bundle/); the game configuration is\n"
			            "Config/Game.ini of the user folder over <project>/Config/DefaultGame.ini, which the checkout\n"
			            "does not hold (<project>: TREKWOOD_PROJECT_DIR, else the checkout). The device profiles and\n"
			            "the machine mappings come from <project>/Config/DefaultDeviceProfiles.ini, the checkout's\n"
			            "sample ones (Handset12,1 is a Handset_High) unless the user's Config/DeviceProfiles.ini says\n"
			            "otherwise.\n");
		}
	} // namespace

	// Command-line mistakes are thrown as FUsageError, while trouble with Info.plist is printed to
	// stderr and returned as an exit code. The two overrides come first because the reads after
	// them go through the static state they set: the bundle folder decides which Info.plist is
	// checked, and the machine decides which mapping matches.
	int RunPlatform(const FParsedArgs& Args)
	{
		// Help is answered before the other arguments are looked at, so --help beside a stray
		// argument still prints the text and returns 0.
		if (Args.Has("help"))
		{
			PrintHelp();
			return 0;
		}
		if (!Args.Positional().empty())
		{
			throw FUsageError("unexpected argument '" + Args.Positional().front() + "'");
		}
		if (const std::optional<std::string> Bundle = Args.Get("bundle"))
		{
			FMainBundle::SetBundleDir(FString(*Bundle));
		}
		if (const std::optional<std::string> Machine = Args.Get("machine"))
		{
			// An option given with empty text still counts as given, so the emptiness needs its
			// own test; otherwise an empty identifier would replace the machine's own.
			if (Machine->empty())
			{
				throw FUsageError("--machine needs a machine identifier");
			}
			// The facts are copied, changed in one field and set back whole, so everything but the
			// machine keeps its value.
			FPlatformFacts Facts = FPlatformFacts::Get();
			Facts.Machine = FString(*Machine);
			FPlatformFacts::Set(Facts);
		}
		// The game reads a missing or broken Info.plist as empty; a tool says so instead.
		const FString InfoPlist = FMainBundle::GetInfoPlistPath();
		if (!FPaths::FileExists(InfoPlist))
		{
			std::fprintf(stderr, "trekwood: platform: no Info.plist at %s\n", *InfoPlist);
			return 3;
		}
		{
			// Root is dropped at the end of this block. The load is done for its verdict and its
			// error text; the values printed further down are read through FMainBundle and
			// FVellmarkBundleUtils.
			FPlistValue Root;
			FString Error;
			if (!FPropertyList::LoadFile(InfoPlist, Root, &Error))
			{
				std::fprintf(stderr, "trekwood: platform: %s\n", *Error);
				return Exit::Content;
			}
		}

		const FString BundleId = FMainBundle::GetBundleIdentifier();
		std::printf("Bundle identifier: %s\n", BundleId.IsEmpty() ? "(none)" : *BundleId);
		// Each label is paired with the static function that reads its value, so a new line of
		// output needs one more entry here and no change to the loop. The order here is the order
		// printed.
		const std::pair<const char*, FString (*)()> Values[] = {
		    {"Studio", &FVellmarkBundleUtils::Studio},     {"GameName", &FVellmarkBundleUtils::GameName},
		    {"PId", &FVellmarkBundleUtils::PId},           {"VGI", &FVellmarkBundleUtils::VGI},
		    {"Platform", &FVellmarkBundleUtils::Platform}, {"Store", &FVellmarkBundleUtils::Store},
		    {"ClientId", &FVellmarkBundleUtils::ClientId},
		};
		for (const auto& [Name, Read] : Values)
		{
			// The string Read returns is a temporary that lives until the end of this statement,
			// so its characters may be passed to printf but not kept.
			std::printf("%s: %s\n", Name, *Read());
		}
		// The defaults the game instance passes at start-up: a build whose identifier ends in ".bne" is no
		// distribution build unless its Info.plist says so.
		std::printf("IsGold: %s\n", YesNo(FVellmarkBundleUtils::IsGold(!BundleId.EndsWith(".bne"))));
		std::printf("IsRetailDemo: %s\n", YesNo(FVellmarkBundleUtils::IsRetailDemo(false)));
		std::printf("RequiresAppleArcade: %s\n", YesNo(FVellmarkBundleUtils::RequiresAppleArcade()));
		std::printf("IsStudioBundle: %s\n", YesNo(FVellmarkBundleUtils::IsStudioBundle()));
		std::printf("Cache root: %s\n", *FVellmarkBundleUtils::GetCacheDirRootPath());
		std::printf("Network: %s (%s)\n", FVellmarkBundleUtils::HasNetworkConnection() ? "connected" : "no connection",
		            LexToString(FPlatformNetwork::GetNetworkConnectionType()));
		// The order matters: the profiles are loaded from the configuration, then the selector's
		// choice is made the default, and only then is the active name asked for and printed.
		FDeviceProfileManager& Profiles = FDeviceProfileManager::Get();
		Profiles.LoadProfilesFromConfig();
		Profiles.SetDefaultDeviceProfile(FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName());
		std::printf("Machine: %s\n", *FPlatformFacts::Get().Machine);
		std::printf("Device profile: %s\n", *Profiles.GetActiveDeviceProfileName());
		// Which entry picked it, so that the default reads as the fallback it is.
		const FString& Section = FVellmarkDeviceProfileSelectorModule::MappingsSectionName();
		// FindMapping's result is used below as an index into this same array, so the array must
		// not be reordered or read again in between.
		const TArray<TPair<FString, FString>> Mappings = FDeviceProfileManager::ReadSectionInFileOrder(Section);
		const std::optional<int32> Mapping =
		    FVellmarkDeviceProfileSelectorModule::FindMapping(FPlatformFacts::Get().Machine, Mappings);
		const FString& Fallback = FVellmarkDeviceProfileSelectorModule::DefaultProfileName();
		// Three outcomes are told apart: no entry matches, an entry matches but its value is
		// empty, or it names a profile. The first two both report the fallback. The optional has
		// to be tested before it is dereferenced, and index 0 is a real match, not a miss.
		if (!Mapping)
		{
			std::printf("Device mapping: none of the %d entries of [%s] matches %s, so %s, the fallback\n",
			            int(Mappings.size()), *Section, *FPlatformFacts::Get().Machine, *Fallback);
		}
		else if (Mappings[*Mapping].second.IsEmpty())
		{
			std::printf("Device mapping: [%s] %s= names no profile, so %s, the fallback\n", *Section,
			            *Mappings[*Mapping].first, *Fallback);
		}
		else
		{
			std::printf("Device mapping: [%s] %s=%s\n", *Section, *Mappings[*Mapping].first,
			            *Mappings[*Mapping].second);
		}
		// Ending on the fallback profile is a normal result, so it returns 0 as well.
		return 0;
	}
}
