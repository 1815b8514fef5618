/*
 * Turns the machine identifier into a device profile name and keeps the result for the process.
 * GetRuntimeDeviceProfileName reads the identifier and the mapping section, then passes both to
 * SelectProfileName, which asks FindMapping for the winning entry and falls back to the default
 * name. The kept identifier and name share one mutex. The rest is independent of that state:
 * Blueprint helpers that forward to the device-profile manager or convert hardware facts from
 * text, and name conversions for the rule enums.
 */
#include "VellmarkDeviceProfileSelector.h"

#include "DeviceProfiles/DeviceProfileManager.h"
#include "Internationalization/Regex.h"
#include "Misc/PlatformFacts.h"
#include "Modules/ModuleManager.h"

#include <mutex>
#include <optional>

DEFINE_LOG_CATEGORY_STATIC(LogVellmarkDeviceProfileSelector, Log, All);

namespace
{
	const FString PlatformName = "IOS";
	// Built from PlatformName, so it must stay below it: globals of one source file are
	// initialised in the order they are written.
	const FString MappingsSection = PlatformName + "DeviceMappings";

	// Guards both MachineId and ProfileName; hold it for every read or write of either.
	std::mutex SelectorMutex;
	std::optional<FString> MachineId; // read once per process
	FString ProfileName;              // empty until computed

	// The first entry whose pattern matches, whole (anchored) or anywhere; its position, or nullopt.
	std::optional<int32> FirstMatch(const FString& Machine, const TArray<TPair<FString, FString>>& Mappings,
	                                bool bAnchored)
	{
		for (int32 Index = 0; Index < int32(Mappings.size()); ++Index)
		{
			const auto& [Pattern, Profile] = Mappings[Index];
			// Anchoring decides what counts as a match: for "Handset12,1" the pattern "Handset1"
			// becomes "^Handset1$" and fails, while unanchored it is found at the start of the
			// text.
			const FRegexPattern Regex(bAnchored ? "^" + Pattern + "$" : Pattern);
			// A bad pattern costs only its own entry. When no entry matches whole, the list is
			// walked twice and the warning appears in both passes.
			if (!Regex.IsValid())
			{
				UE_LOG(LogVellmarkDeviceProfileSelector, Warning, "Device mapping %s skipped: %s", *Pattern,
				       *Regex.GetError());
				continue;
			}
			FRegexMatcher Matcher(Regex, Machine);
			if (Matcher.FindNext())
			{
				UE_LOG(LogVellmarkDeviceProfileSelector, Verbose, "Matched %s as %s", *Pattern, *Profile);
				return Index;
			}
		}
		return std::nullopt;
	}

	// The names come from the same macro list as the enum, so a name's index equals its
	// enumerator's value: "VRST_CPUInfo" is at index 5 in both. Reordering the list moves both
	// together.
	const char* const SourceTypeNames[] = {
#define VELLMARK_ENUM_NAME(Name) #Name,
	    VELLMARK_RULE_SOURCE_TYPES(VELLMARK_ENUM_NAME)};
	const char* const CompareTypeNames[] = {VELLMARK_RULE_COMPARE_TYPES(VELLMARK_ENUM_NAME)
#undef VELLMARK_ENUM_NAME
	};

	// Looks the text up without regard to letter case and turns the index found into the
	// enumerator. OutValue is left untouched when no name matches. The closing MAX entries are in
	// the tables too, so their names also parse.
	template <typename EnumType, size_t N>
	bool ParseEnum(const char* const (&Names)[N], EnumType& OutValue, const FString& Text)
	{
		for (size_t Index = 0; Index < N; ++Index)
		{
			if (Text.Equals(Names[Index], ESearchCase::IgnoreCase))
			{
				OutValue = static_cast<EnumType>(Index);
				return true;
			}
		}
		return false;
	}

	int32 TextToInt(const FString& Text)
	{
		const FString Trimmed = Text.TrimStartAndEnd();
		// The whole text must be numeric before it is converted, so "12abc" gives 0 and not the
		// leading 12.
		return Trimmed.IsNumeric() ? FCString::Atoi(*Trimmed) : 0;
	}
} // namespace

const FString& FVellmarkDeviceProfileSelectorModule::DefaultProfileName()
{
	static const FString Name = "Default_" + PlatformName + "_High";
	return Name;
}

const FString& FVellmarkDeviceProfileSelectorModule::MappingsSectionName()
{
	return MappingsSection;
}

std::optional<int32> FVellmarkDeviceProfileSelectorModule::FindMapping(const FString& Machine,
                                                                       const TArray<TPair<FString, FString>>& Mappings)
{
	// The whole-match pass runs over the full list first, so a whole match late in the list still
	// beats a partial match at its top.
	if (std::optional<int32> Exact = FirstMatch(Machine, Mappings, true))
	{
		return Exact;
	}
	return FirstMatch(Machine, Mappings, false);
}

FString FVellmarkDeviceProfileSelectorModule::SelectProfileName(const FString& Machine,
                                                                const TArray<TPair<FString, FString>>& Mappings)
{
	const std::optional<int32> Mapping = FindMapping(Machine, Mappings);
	// An entry that matches with an empty profile returns that empty text, not the default;
	// GetRuntimeDeviceProfileName relies on the difference.
	return Mapping ? Mappings[*Mapping].second : DefaultProfileName();
}

FString FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName()
{
	// Held through the whole computation, so threads that ask at the same time wait for one result
	// instead of each working it out.
	std::lock_guard Lock(SelectorMutex);
	if (ProfileName.IsEmpty())
	{
		if (!MachineId)
		{
			// Kept apart from ProfileName: when the name stays empty, the next call reads the
			// mappings again but not the machine.
			MachineId = FPlatformFacts::Get().Machine;
		}
		UE_LOG(LogVellmarkDeviceProfileSelector, Verbose, "Device Type: %s", **MachineId);
		ProfileName = SelectProfileName(*MachineId, FDeviceProfileManager::ReadSectionInFileOrder(MappingsSection));
	}
	// A matching entry without a profile leaves the name unset, so the next call works it out again.
	return ProfileName.IsEmpty() ? DefaultProfileName() : ProfileName;
}

void FVellmarkDeviceProfileSelectorModule::ResetForTesting()
{
	std::lock_guard Lock(SelectorMutex);
	MachineId.reset();
	ProfileName.Empty();
}

void UVellmarkDeviceProfileUtilities::SetDeviceProfile(const FString& NewDeviceProfile)
{
	FDeviceProfileManager& Manager = FDeviceProfileManager::Get();
	// Only a lookup: a null result leaves the current override as it is.
	if (const FDeviceProfile* Profile = Manager.FindProfile(NewDeviceProfile))
	{
		Manager.SetOverrideDeviceProfile(*Profile);
	}
}

void UVellmarkDeviceProfileUtilities::RestoreDefaultDeviceProfile()
{
	FDeviceProfileManager::Get().RestoreDefaultDeviceProfile();
}

void UVellmarkDeviceProfileUtilities::GetPlatformHardwareInfos(bool& HasMetal, FString& GpuBrand, FString& OsVersion,
                                                               int32& NumCores, FString& CpuVendor, FString& CpuBrand,
                                                               int32& CpuInfo, bool& RunningMaverick)
{
	ConvertHardwareInfo(FVellmarkHardwareInfo::FromPlatform(), HasMetal, GpuBrand, OsVersion, NumCores, CpuVendor,
	                    CpuBrand, CpuInfo, RunningMaverick);
}

void UVellmarkDeviceProfileUtilities::ConvertHardwareInfo(const FVellmarkHardwareInfo& Info, bool& HasMetal,
                                                          FString& GpuBrand, FString& OsVersion, int32& NumCores,
                                                          FString& CpuVendor, FString& CpuBrand, int32& CpuInfo,
                                                          bool& RunningMaverick)
{
	HasMetal = Info.HasMetal.ToBool();
	GpuBrand = Info.GPUBrand;
	OsVersion = Info.OSVersion;
	NumCores = TextToInt(Info.NumCores);
	CpuVendor = Info.CPUVendor;
	CpuBrand = Info.CPUBrand;
	CpuInfo = TextToInt(Info.CPUInfo);
	RunningMaverick = Info.RunningMaverick.ToBool();
}

const char* LexToString(EVellmarkRuleSourceType Value)
{
	const size_t Index = static_cast<size_t>(Value);
	// An enum variable can hold any uint8 value through a cast, so the index is checked; a value
	// past the table gives an empty string.
	return Index < std::size(SourceTypeNames) ? SourceTypeNames[Index] : "";
}

const char* LexToString(EVellmarkRuleCompareType Value)
{
	const size_t Index = static_cast<size_t>(Value);
	return Index < std::size(CompareTypeNames) ? CompareTypeNames[Index] : "";
}

bool LexTryParseString(EVellmarkRuleSourceType& OutValue, const FString& Text)
{
	return ParseEnum(SourceTypeNames, OutValue, Text);
}

bool LexTryParseString(EVellmarkRuleCompareType& OutValue, const FString& Text)
{
	return ParseEnum(CompareTypeNames, OutValue, Text);
}

IMPLEMENT_MODULE(FVellmarkDeviceProfileSelectorModule, VellmarkDeviceProfileSelector)
