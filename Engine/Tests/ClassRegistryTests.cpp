// Classes by path, live objects by name and class, and reloading the configuration of a class's objects.

#include "EngineTestSupport.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/DeveloperSettings.h"

#include <gtest/gtest.h>

namespace
{
	// Settings with one bound property, left public so that the tests can compare it directly.
	class UTrailSettings : public UDeveloperSettings
	{
	public:
		UTrailSettings()
		    : UDeveloperSettings(GGameIni, "/Script/TrailTests.TrailSettings")
		{
		}
		FString Camp = "default";

	protected:
		void DescribeConfig(FConfigPropertyBinder& Binder) override { Binder.Property("Camp", Camp); }
	};

	// Inherits the constructor and with it the parent's configuration section, so one SetString
	// reaches objects of both classes.
	class UMountainSettings : public UTrailSettings
	{
	};

	class UPlainObject : public UObject
	{
	};
} // namespace

TEST(ClassRegistry, FindsClassesAndLiveObjects)
{
	FClassRegistry& Registry = FClassRegistry::Get();
	// The second template argument names the parent class, which the IsChildOf checks below rely
	// on.
	const UClass* Trail = Registry.RegisterNativeClass<UTrailSettings, UObject>("TrailTests", "TrailSettings");
	const UClass* Mountain =
	    Registry.RegisterNativeClass<UMountainSettings, UTrailSettings>("TrailTests", "MountainSettings");
	const UClass* Plain = Registry.RegisterClassAtPath<UPlainObject>("/Game/Props/BP_Cart.BP_Cart_C");
	// A C++ type already registered keeps its first entry; the new module and name are ignored.
	EXPECT_EQ(Registry.RegisterNativeClass<UTrailSettings>("Other", "Name"), Trail) << "registered once";

	// Class paths match whatever their case, and so do object names further down.
	EXPECT_EQ(Registry.FindClassByPath("/script/trailtests.trailsettings"), Trail);
	EXPECT_EQ(Registry.FindClassByPath("/Game/Props/BP_Cart.BP_Cart_C"), Plain);
	EXPECT_EQ(Plain->GetName(), FString("BP_Cart_C"));
	EXPECT_EQ(Registry.FindClassByName("MountainSettings"), Mountain);
	EXPECT_EQ(Registry.FindClassByPath("/Script/TrailTests.Missing"), nullptr);
	EXPECT_TRUE(Mountain->IsChildOf(Trail));
	EXPECT_FALSE(Trail->IsChildOf(Mountain));
	EXPECT_TRUE(Trail->IsConfigClass());
	EXPECT_FALSE(Plain->IsConfigClass());

	UTrailSettings* Ridge = NewObject<UTrailSettings>(nullptr, FName("Ridge"));
	UMountainSettings* Peak = NewObject<UMountainSettings>(nullptr, FName("Peak"));
	EXPECT_EQ(Registry.FindObject("ridge", Trail), Ridge);
	EXPECT_EQ(Registry.FindObject("Peak", Trail), Peak) << "subclass objects count";
	EXPECT_EQ(Registry.FindObject("Ridge", Mountain), nullptr);
	EXPECT_EQ(Registry.FindObject("Ridge", Plain), nullptr);
	// An exact list, so it needs Peak to be the one live UMountainSettings.
	EXPECT_EQ(Registry.GetObjectsOfClass(Mountain), (TArray<UObject*>{Peak}));

	// Objects made without an outer belong to the transient package, so that is where they are
	// destroyed.
	GetTransientPackage()->DestroyOwnedObject(Ridge);
	EXPECT_EQ(Registry.FindObject("Ridge", Trail), nullptr) << "destroyed objects leave the registry";
	// The registry is shared by the whole process; a Peak left behind would upset the count of 1
	// expected in the next test.
	GetTransientPackage()->DestroyOwnedObject(Peak);
}

TEST(ClassRegistry, ReloadsConfigOfClassAndSubclassesWithDefaultObject)
{
	FScopedEngineFolders Folders;
	FClassRegistry& Registry = FClassRegistry::Get();
	// Registered again so that this test can also run alone.
	const UClass* Trail = Registry.RegisterNativeClass<UTrailSettings, UObject>("TrailTests", "TrailSettings");
	const UClass* Mountain =
	    Registry.RegisterNativeClass<UMountainSettings, UTrailSettings>("TrailTests", "MountainSettings");
	// All three objects are made before the value is set, so "river" can reach them only through a
	// reload.
	UTrailSettings* Default = GetMutableDefault<UTrailSettings>();
	UTrailSettings* Ridge = NewObject<UTrailSettings>(nullptr, FName("Ridge"));
	UMountainSettings* Peak = NewObject<UMountainSettings>(nullptr, FName("Peak"));

	FConfigCacheIni::Get().SetString("/Script/TrailTests.TrailSettings", "Camp", "river", GGameIni);
	EXPECT_EQ(Registry.ReloadConfigOfClass(Mountain), 1) << "the subclass alone";
	EXPECT_EQ(Peak->Camp, FString("river"));
	// Ridge belongs to the parent class, which a reload of the subclass must leave alone.
	EXPECT_NE(Ridge->Camp, FString("river"));

	const int32 Reloaded = Registry.ReloadConfigOfClass(Trail);
	// Default, Ridge and Peak make three; other live objects of these classes may add to the
	// count.
	EXPECT_GE(Reloaded, 3);
	for (UTrailSettings* Settings : {Default, static_cast<UTrailSettings*>(Ridge), static_cast<UTrailSettings*>(Peak)})
	{
		EXPECT_EQ(Settings->Camp, FString("river")) << Settings->GetName();
	}
	GetTransientPackage()->DestroyOwnedObject(Ridge);
	GetTransientPackage()->DestroyOwnedObject(Peak);
	// The default object outlives the test, so its value is put back by hand.
	Default->Camp = "default";
}
