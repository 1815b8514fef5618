// The module loads by name and registers its subsystem with every game instance.

#include "NotificationSubsystem.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

TEST(NotificationModule, LoadsByNameAndRegistersItsSubsystem)
{
	LINK_STATIC_MODULE(Notification);
	ASSERT_NE(FModuleManager::Get().LoadModule(FName("Notification")), nullptr);
	TArray<FSubsystemClass>& Classes = GetRegisteredGameInstanceSubsystems();
	const auto Found = std::find_if(Classes.begin(), Classes.end(), [](const FSubsystemClass& Class)
	                                { return Class.Type == std::type_index(typeid(UAppleNotificationSubsystem)); });
	ASSERT_NE(Found, Classes.end());
	// Later tests in this process make their own game instances.
	Classes.erase(Found);
	EXPECT_TRUE(FModuleManager::Get().UnloadModule(FName("Notification")));
}
