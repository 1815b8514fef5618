// The module registry: statically linked modules, their start-up and shut-down order.

#include "Misc/FatalError.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Checks the module registry with modules that write their start-up and shut-down calls into
	// this vector, tagged with their number, so the order across modules can be read from it. The
	// macros register the modules by name, and the tests then load and unload them by that name
	// through the one FModuleManager. The manager and the vector outlive a single test, so each
	// test unloads what it loaded, and the vector is cleared before a sequence is checked.
	std::vector<std::string> GCalls;

	template <int N>
	class TRecordingModule : public IModuleInterface
	{
	public:
		static std::string Tag() { return "Module" + std::to_string(N); }
		void StartupModule() override { GCalls.push_back(Tag() + ".Startup"); }
		void PreUnloadCallback() override { GCalls.push_back(Tag() + ".PreUnload"); }
		void ShutdownModule() override { GCalls.push_back(Tag() + ".Shutdown"); }
		// Module three alone declines, so that the shut-down pass has one module to skip.
		bool SupportsAutomaticShutdown() override { return N != 3; }
	};
	using FModuleOne = TRecordingModule<1>;
	using FModuleTwo = TRecordingModule<2>;
	using FModuleThree = TRecordingModule<3>;

	class FGameModule : public FDefaultGameModuleImpl
	{
	};
} // namespace

IMPLEMENT_MODULE(FModuleOne, TestModuleOne)
IMPLEMENT_MODULE(FModuleTwo, TestModuleTwo)
IMPLEMENT_MODULE(FModuleThree, TestModuleThree)
IMPLEMENT_GAME_MODULE(FGameModule, TestGameModule)

TEST(ModuleManager, LoadsOnceAndUnloadsNewestFirstAtShutdown)
{
	FModuleManager& Modules = FModuleManager::Get();
	GCalls.clear();
	EXPECT_TRUE(Modules.IsModuleRegistered("testmoduleone")); // names ignore case
	// Registration alone creates no loaded module; that waits for LoadModule.
	EXPECT_FALSE(Modules.IsModuleLoaded("TestModuleOne"));
	IModuleInterface* One = Modules.LoadModule("TestModuleOne");
	ASSERT_NE(One, nullptr);
	// A repeated load hands back the same object and adds no second Startup to the record.
	EXPECT_EQ(Modules.LoadModule("TestModuleOne"), One);
	EXPECT_EQ(Modules.GetModule("TestModuleOne"), One);
	// Three is loaded before two so that load order differs from number order: 1, 3, 2 unloads as
	// 2, then 1.
	Modules.LoadModule("TestModuleThree");
	Modules.LoadModule("TestModuleTwo");
	// An unknown name gives null here, whereas LoadModuleChecked treats it as fatal.
	EXPECT_EQ(Modules.LoadModule("NoSuchModule"), nullptr);
	EXPECT_EQ(GCalls, (std::vector<std::string>{"Module1.Startup", "Module3.Startup", "Module2.Startup"}));

	GCalls.clear();
	Modules.UnloadModulesAtShutdown();
	// Module three does not support automatic shutdown and stays loaded.
	EXPECT_EQ(GCalls, (std::vector<std::string>{"Module2.PreUnload", "Module2.Shutdown", "Module1.PreUnload",
	                                            "Module1.Shutdown"}));
	EXPECT_TRUE(Modules.IsModuleLoaded("TestModuleThree"));
	EXPECT_FALSE(Modules.IsModuleLoaded("TestModuleOne"));
	// Declining automatic shutdown does not block an explicit unload; the second call finds
	// nothing loaded and returns false.
	EXPECT_TRUE(Modules.UnloadModule("TestModuleThree"));
	EXPECT_FALSE(Modules.UnloadModule("TestModuleThree"));

	// A module unloaded can be loaded again, as a new object.
	GCalls.clear();
	Modules.LoadModule("TestModuleOne");
	EXPECT_EQ(GCalls, (std::vector<std::string>{"Module1.Startup"}));
	Modules.UnloadModule("TestModuleOne");
}

TEST(ModuleManager, CheckedLoadOfAGameModule)
{
	FGameModule& Game = FModuleManager::LoadModuleChecked<FGameModule>("TestGameModule");
	EXPECT_TRUE(Game.IsGameModule());
	EXPECT_FALSE(FModuleManager::Get().LoadModule("TestModuleTwo")->IsGameModule());
	FScopedFatalErrorHandler Handler([](const FString& Message) { throw FFatalErrorException(*Message); });
	EXPECT_THROW(FModuleManager::LoadModuleChecked<FGameModule>("NoSuchModule"), FFatalErrorException);
	// This module exists and loads, yet it is no game module, so asking for it as one is fatal
	// too.
	EXPECT_THROW(FModuleManager::LoadModuleChecked<FGameModule>("TestModuleTwo"), FFatalErrorException);
	FModuleManager::Get().UnloadModulesAtShutdown();
}
