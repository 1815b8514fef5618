#pragma once

// Picks the device profile for the machine the game runs on. The engine asks once while it starts; the answer comes
// from the [IOSDeviceMappings] section of the DeviceProfiles configuration, whose keys are regular expressions over
// the machine identifier ("hw.machine") and whose values are profile names:
//
//   [IOSDeviceMappings]
//   Handset1=Handset_Low
//   Handset12,1=Handset_High
//
// The first entry, in file order, that matches the whole identifier wins; when none does, the first that matches
// part of it; when none does, or the section is missing, Default_IOS_High.

#include "CoreMinimal.h"

#include "Modules/ModuleInterface.h"
#include "UObject/Object.h"

#include <optional>

class FVellmarkDeviceProfileSelectorModule : public IModuleInterface
{
public:
	static FString GetRuntimeDeviceProfileName();
	static FString GetDeviceProfileName() { return GetRuntimeDeviceProfileName(); }

	// The profile for a machine identifier and mapping entries, in order; empty when the matching entry names no
	// profile. Pure, so tools can ask about any machine.
	static FString SelectProfileName(const FString& MachineId, const TArray<TPair<FString, FString>>& Mappings);
	static const FString& DefaultProfileName();
	// The position of the entry that picks the profile for a machine identifier, by the rule above; none when no
	// entry matches and the profile is the default.
	static std::optional<int32> FindMapping(const FString& MachineId, const TArray<TPair<FString, FString>>& Mappings);
	// The configuration section the entries come from ("IOSDeviceMappings").
	static const FString& MappingsSectionName();

	// Forgets the kept machine identifier and profile name. Tests only.
	static void ResetForTesting();
};

// The hardware facts record, in its order. The device supplies none of them, so all are empty there.
struct FVellmarkHardwareInfo
{
	FString HasMetal;
	FString GPUBrand;
	FString OSVersion;
	FString NumCores;
	FString CPUVendor;
	FString CPUBrand;
	FString CPUInfo;
	FString RunningMaverick;

	// What the platform supplies.
	static FVellmarkHardwareInfo FromPlatform() { return FVellmarkHardwareInfo(); }
};

class UVellmarkDeviceProfileUtilities : public UBlueprintFunctionLibrary
{
public:
	// Makes the named profile the override when the device-profile manager knows it; an unknown name does nothing.
	static void SetDeviceProfile(const FString& NewDeviceProfile);
	static void RestoreDefaultDeviceProfile();
	// The platform's hardware facts: Booleans by the engine's text rule ("true", "yes", "on" or a non-zero number),
	// the core count and CPU info as decimal integers (0 when not a number), the rest as they are.
	static void GetPlatformHardwareInfos(bool& HasMetal, FString& GpuBrand, FString& OsVersion, int32& NumCores,
	                                     FString& CpuVendor, FString& CpuBrand, int32& CpuInfo, bool& RunningMaverick);
	static void ConvertHardwareInfo(const FVellmarkHardwareInfo& Info, bool& HasMetal, FString& GpuBrand,
	                                FString& OsVersion, int32& NumCores, FString& CpuVendor, FString& CpuBrand,
	                                int32& CpuInfo, bool& RunningMaverick);
};

// Matching rules by hardware facts, declared for the content's configuration; nothing here evaluates them.
#define VELLMARK_RULE_SOURCE_TYPES(X)                                                                                  \
	X(VRST_HasMetal)                                                                                                   \
	X(VRST_GPUBrand)                                                                                                   \
	X(VRST_OSVersion)                                                                                                  \
	X(VRST_NumCores)                                                                                                   \
	X(VRST_CPUVendor)                                                                                                  \
	X(VRST_CPUInfo)                                                                                                    \
	X(VRST_RunMaverick)                                                                                                \
	X(VRST_CommandLine)                                                                                                \
	X(VRST_MAX)

#define VELLMARK_RULE_COMPARE_TYPES(X)                                                                                 \
	X(VRCT_Equal)                                                                                                      \
	X(VRCT_Less)                                                                                                       \
	X(VRCT_LessEqual)                                                                                                  \
	X(VRCT_Greater)                                                                                                    \
	X(VRCT_GreaterEqual)                                                                                               \
	X(VRCT_NotEqual)                                                                                                   \
	X(VRCT_Regex)                                                                                                      \
	X(VRCT_EqualIgnore)                                                                                                \
	X(VRCT_LessIgnore)                                                                                                 \
	X(VRCT_LessEqualIgnore)                                                                                            \
	X(VRCT_GreaterIgnore)                                                                                              \
	X(VRCT_GreaterEqualIgnore)                                                                                         \
	X(VRCT_NotEqualIgnore)                                                                                             \
	X(VRCT_Hash)                                                                                                       \
	X(VRCT_MAX)

#define VELLMARK_ENUM_ENTRY(Name) Name,
enum class EVellmarkRuleSourceType : uint8
{
	VELLMARK_RULE_SOURCE_TYPES(VELLMARK_ENUM_ENTRY)
};
enum class EVellmarkRuleCompareType : uint8
{
	VELLMARK_RULE_COMPARE_TYPES(VELLMARK_ENUM_ENTRY)
};
#undef VELLMARK_ENUM_ENTRY

const char* LexToString(EVellmarkRuleSourceType Value);
const char* LexToString(EVellmarkRuleCompareType Value);
bool LexTryParseString(EVellmarkRuleSourceType& OutValue, const FString& Text);
bool LexTryParseString(EVellmarkRuleCompareType& OutValue, const FString& Text);

struct FVellmarkDeviceProfileMatchItem
{
	EVellmarkRuleSourceType SourceType = EVellmarkRuleSourceType::VRST_HasMetal;
	EVellmarkRuleCompareType CompareType = EVellmarkRuleCompareType::VRCT_Equal;
	FString MatchString;
};

struct FVellmarkDeviceProfileMatch
{
	FString Profile;
	TArray<FVellmarkDeviceProfileMatchItem> Match;
};

// Bound to the DeviceProfiles configuration, with "IOS" as its override platform.
class UVellmarkProfileMatchingRules : public UObject
{
public:
	static constexpr const char* ConfigBranch = "DeviceProfiles";
	static constexpr const char* ConfigOverridePlatform = "IOS";
	TArray<FVellmarkDeviceProfileMatch> MatchProfile;
};
