// Device-profile selection by machine identifier, and the Blueprint profile utilities.

#include "VellmarkDeviceProfileSelector.h"

#include "DeviceProfiles/DeviceProfileManager.h"
#include "EngineTestSupport.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/PlatformFacts.h"

#include <gtest/gtest.h>

namespace
{
	// Gives each test its own engine folders and clears the process-wide state that the selector,
	// the platform facts and the profile manager would otherwise carry into the next test.
	class DeviceProfileSelectorTest : public ::testing::Test
	{
	protected:
		// The selector keeps its answer in globals, so a name computed by an earlier test would be
		// returned here without this.
		void SetUp() override { FVellmarkDeviceProfileSelectorModule::ResetForTesting(); }
		void TearDown() override
		{
			FVellmarkDeviceProfileSelectorModule::ResetForTesting();
			FPlatformFacts::Reset();
			FDeviceProfileManager::Get().Reset();
		}
		// Sets the machine identifier and the mapping file that the next computation will see. It
		// does not reset the selector, so a name already kept still wins; the second test depends
		// on that.
		void Configure(const char* Machine, const std::string& Mappings)
		{
			// Starts from a copy of the current facts so that only the machine changes.
			FPlatformFacts Facts = FPlatformFacts::Get();
			Facts.Machine = Machine;
			FPlatformFacts::Set(Facts);
			WriteTextFile(Folders.ProjectDir() + "Config/DefaultDeviceProfiles.ini", Mappings);
			// Drops the configuration in memory; without it the next read could answer from the
			// file as it was before this write.
			FConfigCacheIni::Get().UnloadAll();
		}
		FScopedEngineFolders Folders;
	};
} // namespace

TEST_F(DeviceProfileSelectorTest, PicksWholeMatchThenPartialThenDefault)
{
	// Each row isolates one step of the rule. In the first, "Handset1" is found inside
	// "Handset12,1" and comes earlier, yet "Handset12,1" matches whole and wins. In the third,
	// both patterns match "Tablet3,2" whole, so file order decides for Z. In the last, "Hand(set"
	// has an unclosed group and is passed over, and "Hand" then matches part of "Handset1".
	const struct
	{
		const char* Name;
		const char* Machine;
		std::string Config;
		const char* Expected;
	} Cases[] = {
	    {"whole match beats an earlier partial one", "Handset12,1",
	     "[IOSDeviceMappings]\nHandset1=A\nHandset12,1=B\n", "B"},
	    {"partial match when nothing matches whole", "Handset12,1", "[IOSDeviceMappings]\nHandset1=A\n", "A"},
	    {"first whole match in file order", "Tablet3,2", "[IOSDeviceMappings]\nTablet3,.*=Z\nTablet.*=Y\n", "Z"},
	    {"regular expressions", "Handset14,7", "[IOSDeviceMappings]\nHandset1[3-5],\\d+=Recent\n", "Recent"},
	    {"empty section", "Handset12,1", "[IOSDeviceMappings]\n", "Default_IOS_High"},
	    {"no section", "Handset12,1", "", "Default_IOS_High"},
	    {"nothing matches", "Watch2,1", "[IOSDeviceMappings]\nHandset.*=A\n", "Default_IOS_High"},
	    {"a pattern that does not compile is skipped", "Handset1", "[IOSDeviceMappings]\nHand(set=A\nHand=B\n", "B"},
	};
	for (const auto& Case : Cases)
	{
		// The rows share one test, so the name kept from the previous row has to be dropped before
		// the next is configured.
		FVellmarkDeviceProfileSelectorModule::ResetForTesting();
		Configure(Case.Machine, Case.Config);
		EXPECT_EQ(FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName(), FString(Case.Expected))
		    << Case.Name;
		// The second call goes through the other entry point and is answered from the kept name,
		// unless that name is empty.
		EXPECT_EQ(FVellmarkDeviceProfileSelectorModule::GetDeviceProfileName(), FString(Case.Expected)) << Case.Name;
	}
}

TEST_F(DeviceProfileSelectorTest, KeepsItsAnswerUnlessTheMatchNamedNoProfile)
{
	Configure("Handset12,1", "[IOSDeviceMappings]\nHandset12,1=B\n");
	EXPECT_EQ(FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName(), FString("B"));
	// Both the machine and the mappings change here without a reset; a fresh computation would
	// give C, so B shows that the first answer was kept.
	Configure("Other1,1", "[IOSDeviceMappings]\nOther.*=C\n");
	EXPECT_EQ(FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName(), FString("B")) << "kept";

	FVellmarkDeviceProfileSelectorModule::ResetForTesting();
	// The entry matches but has no value, so the caller gets the default name while the kept name
	// stays empty.
	Configure("Handset12,1", "[IOSDeviceMappings]\nHandset12,1=\n");
	EXPECT_EQ(FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName(), FString("Default_IOS_High"));
	// Computed again on the next call, with the machine identifier read once.
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultDeviceProfiles.ini", "[IOSDeviceMappings]\nHandset.*=D\n");
	FConfigCacheIni::Get().UnloadAll();
	FPlatformFacts Facts = FPlatformFacts::Get();
	// Were the identifier read again, "Changed" would not match "Handset.*" and the result would
	// be the default. D therefore shows two things at once: the mappings were read anew and the
	// old identifier was still in use.
	Facts.Machine = "Changed";
	FPlatformFacts::Set(Facts);
	EXPECT_EQ(FVellmarkDeviceProfileSelectorModule::GetRuntimeDeviceProfileName(), FString("D"));
}

TEST_F(DeviceProfileSelectorTest, UtilitiesSwitchKnownProfilesOnly)
{
	FDeviceProfileManager& Manager = FDeviceProfileManager::Get();
	Manager.AddProfile("Handset_Low");
	// Gives the manager a known active profile, so that a switch to an unknown name would show as
	// a change.
	Manager.SetDefaultDeviceProfile("Default_IOS_High");
	UVellmarkDeviceProfileUtilities::SetDeviceProfile("Unknown");
	EXPECT_EQ(Manager.GetActiveDeviceProfileName(), FString("Default_IOS_High")) << "unknown names do nothing";
	UVellmarkDeviceProfileUtilities::SetDeviceProfile("Handset_Low");
	EXPECT_EQ(Manager.GetActiveDeviceProfileName(), FString("Handset_Low"));
	// The two are the added profile and the default one; had the lookup of "Unknown" created an
	// entry, there would be three.
	EXPECT_EQ(Manager.GetProfileNames().size(), 2u) << "looked up, not created";
	UVellmarkDeviceProfileUtilities::RestoreDefaultDeviceProfile();
	EXPECT_EQ(Manager.GetActiveDeviceProfileName(), FString("Default_IOS_High"));
}

TEST(DeviceProfileUtilities, HardwareInfosConvertTheRecord)
{
	// Every output starts with a value that differs from the expected one, so an output the call
	// forgets to write fails the comparison.
	bool HasMetal = true;
	FString GpuBrand = "x", OsVersion = "x", CpuVendor = "x", CpuBrand = "x";
	int32 NumCores = -1, CpuInfo = -1;
	bool RunningMaverick = true;
	UVellmarkDeviceProfileUtilities::GetPlatformHardwareInfos(HasMetal, GpuBrand, OsVersion, NumCores, CpuVendor,
	                                                          CpuBrand, CpuInfo, RunningMaverick);
	EXPECT_EQ(std::make_tuple(HasMetal, GpuBrand, OsVersion, NumCores, CpuVendor, CpuBrand, CpuInfo, RunningMaverick),
	          std::make_tuple(false, FString(), FString(), 0, FString(), FString(), 0, false))
	    << "the device supplies nothing";

	// Filled by position, in the order the record declares its fields. "yes" and "1" are two
	// spellings of true, "6" converts to a number, and "12abc" must give 0 because it is not
	// wholly numeric.
	const FVellmarkHardwareInfo Filled{"yes", "Gpu", "17.2", "6", "Vendor", "Brand", "12abc", "1"};
	UVellmarkDeviceProfileUtilities::ConvertHardwareInfo(Filled, HasMetal, GpuBrand, OsVersion, NumCores, CpuVendor,
	                                                     CpuBrand, CpuInfo, RunningMaverick);
	EXPECT_EQ(std::make_tuple(HasMetal, GpuBrand, OsVersion, NumCores, CpuVendor, CpuBrand, CpuInfo, RunningMaverick),
	          std::make_tuple(true, FString("Gpu"), FString("17.2"), 6, FString("Vendor"), FString("Brand"), 0, true));
}

TEST(DeviceProfileMatchingRules, EnumNamesRoundTrip)
{
	// Pins the numeric values: eight source types precede VRST_MAX, so it is 8. Inserting or
	// moving an entry in the list shifts the values after it and fails here.
	EXPECT_EQ(static_cast<int>(EVellmarkRuleSourceType::VRST_MAX), 8);
	EXPECT_EQ(static_cast<int>(EVellmarkRuleCompareType::VRCT_Hash), 13);
	EXPECT_STREQ(LexToString(EVellmarkRuleCompareType::VRCT_GreaterEqualIgnore), "VRCT_GreaterEqualIgnore");
	// Runs up to and including VRCT_MAX, because the closing entry has a name in the table as
	// well. Each value goes to text and back, which fails if the table and the enum drift apart.
	for (int Value = 0; Value <= static_cast<int>(EVellmarkRuleCompareType::VRCT_MAX); ++Value)
	{
		EVellmarkRuleCompareType Parsed{};
		ASSERT_TRUE(LexTryParseString(Parsed, LexToString(static_cast<EVellmarkRuleCompareType>(Value))));
		EXPECT_EQ(static_cast<int>(Parsed), Value);
	}
	EVellmarkRuleSourceType Source{};
	EXPECT_TRUE(LexTryParseString(Source, "VRST_CPUInfo"));
	EXPECT_EQ(Source, EVellmarkRuleSourceType::VRST_CPUInfo);
	EXPECT_FALSE(LexTryParseString(Source, "VRST_Unknown"));
}
