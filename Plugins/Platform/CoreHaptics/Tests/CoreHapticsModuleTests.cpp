// The module loads by name and registers its subsystem with every game instance.

#include "CoreHapticsSubsystem.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

TEST(CoreHapticsModule, LoadsByNameAndRegistersItsSubsystem)
{
	LINK_STATIC_MODULE(CoreHaptics);
	ASSERT_NE(FModuleManager::Get().LoadModule(FName("CoreHaptics")), nullptr);
	TArray<FSubsystemClass>& Classes = GetRegisteredGameInstanceSubsystems();
	const auto Found = std::find_if(Classes.begin(), Classes.end(), [](const FSubsystemClass& Class)
	                                { return Class.Type == std::type_index(typeid(UCoreHapticsSubsystem)); });
	ASSERT_NE(Found, Classes.end());
	// Later tests in this process make their own game instances.
	Classes.erase(Found);
	EXPECT_TRUE(FModuleManager::Get().UnloadModule(FName("CoreHaptics")));
}
