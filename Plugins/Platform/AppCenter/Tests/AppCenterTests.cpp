// The App Center bridge: the launch start by the Info.plist, the proxy's answers and what UAppCenter_Apple hands the
// client, and the module's settings object and proxy.

#include "AppCenter.h"
#include "AppCenterClient.h"

#include "Core/DispatchQueue.h"
#include "EngineTestSupport.h"
#include "Misc/CoreDelegates.h"
#include "Misc/LowLevelOutput.h"
#include "Misc/PropertyList.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace
{
	// Used both to build the Info.plist and to search the captured output, so the two cannot drift
	// apart.
	const char* const Secret = "3f5c-public-client-key";
}

class AppCenterTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		LINK_STATIC_MODULE(AppCenter);
		// The client is one object for the whole process, so counts and flags from an earlier test
		// would otherwise show up here.
		FAppCenterClient::Get().ResetForTesting();
		// The folder Plist writes to, so the launch handler reads the test's own Info.plist.
		FMainBundle::SetBundleDir(Folders.Temp() / "Bundle");
	}
	void TearDown() override
	{
		// Unloaded while the settings module may still be there, so that ShutdownModule can take
		// its section out first.
		FModuleManager::Get().UnloadModule("AppCenter");
		FSettingsModule::SetLoaded(false);
		FMainBundle::SetBundleDir("");
		FAppCenterClient::Get().ResetForTesting();
	}
	// Entries go inside the outer dictionary. An empty string still gives a well-formed file, one
	// with no entries, rather than a missing file.
	void Plist(const std::string& Entries)
	{
		WriteTextFile(Folders.Temp() / "Bundle/Info.plist",
		              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + Entries +
		                  "</dict></plist>\n");
	}
	// Counts lines that contain the text, not occurrences: a line holding it twice adds one.
	int CountOutput(const std::string& Text) const
	{
		int Count = 0;
		for (const FString& Line : Output.GetLines())
		{
			Count += Line.ToStdString().find(Text) != std::string::npos ? 1 : 0;
		}
		return Count;
	}

	FScopedEngineFolders Folders;
	FScopedLowLevelOutputCapture Output;
};

// Each case writes an Info.plist, broadcasts the launch and checks the result. No module is
// loaded, because the start depends on the observer alone. A null Logged marks the case in which
// the client must start and nothing may be written.
TEST_F(AppCenterTest, TheLaunchStartsTheClientOnlyWithAnAppSecret)
{
	struct FCase
	{
		const char* Name;
		std::string Entries;
		const char* Logged;
	};
	const std::string WithSecret = std::string("<key>AppSecret</key><string>") + Secret + "</string>";
	const FCase Cases[] = {
	    {"no AppCenter entry", "", "AppCenterSDK: Can't read plist properties."},
	    {"AppCenter is no dictionary", "<key>AppCenter</key><string>x</string>",
	     "AppCenterSDK: Can't read plist properties."},
	    {"no AppSecret", "<key>AppCenter</key><dict><key>Other</key><string>y</string></dict>",
	     "AppCenterSDK: AppSecret is not set."},
	    {"both", "<key>AppCenter</key><dict>" + WithSecret + "</dict>", nullptr},
	};
	ASSERT_NE(AppCenterObserver::Get(), nullptr) << "the observer exists as soon as the code is loaded";
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The client and the output both accumulate, so without clearing them the counts of one
		// case would include those before it.
		FAppCenterClient::Get().ResetForTesting();
		Output.Clear();
		// Must come before the broadcast, as the handler reads the file during it.
		Plist(Case.Entries);
		FCoreDelegates::ApplicationDidFinishLaunchingDelegate.Broadcast();
		const FAppCenterClient& Client = FAppCenterClient::Get();
		if (Case.Logged)
		{
			EXPECT_EQ(CountOutput(Case.Logged), 1);
			EXPECT_EQ(Client.NumStarts(), 0);
		}
		else
		{
			EXPECT_TRUE(Output.GetLines().empty());
			EXPECT_EQ(Client.NumStarts(), 1);
			EXPECT_EQ(Client.GetAppSecret(), Secret);
			EXPECT_EQ(Client.GetServices(), TArray<FString>{AppCenterCrashesService});
		}
		EXPECT_EQ(CountOutput(Secret), 0) << "the secret is never logged";
	}
}

TEST_F(AppCenterTest, TheProxyGivesNeutralAnswersAndHandsFourOperationsToTheClient)
{
	FModuleManager::Get().LoadModule("AppCenter");
	UAppCenterProxy* Proxy = UAppCenterLibrary::GetAppCenterProxy();
	ASSERT_NE(Proxy, nullptr);
	ASSERT_NE(Cast<UAppCenter_Apple>(Proxy), nullptr);
	// A reference to the single client, so the checks below see each later change without fetching
	// it again.
	const FAppCenterClient& Client = FAppCenterClient::Get();

	TMap<FString, FString> Properties{{"river", "Coldwater"}};
	Proxy->TrackEvent("forded", Properties, EAppCenterEventPersistence::PERSISTENCE_CRITICAL);
	Proxy->SetAnalyticsEnabled(true);
	Proxy->SetEnabled(false);
	// The base class ignores its setters: SetEnabled(false) leaves IsEnabled true, and
	// SetAnalyticsEnabled(true) leaves IsAnalyticsEnabled false.
	EXPECT_TRUE(Proxy->IsEnabled());
	EXPECT_FALSE(Proxy->IsAnalyticsEnabled());
	EXPECT_EQ(Proxy->GetInstallId(), "");
	EXPECT_EQ(Proxy->GetSdkVersion(), "");
	EXPECT_FALSE(Proxy->HasCrashedInLastSession());
	EXPECT_EQ(Client.NumStarts(), 0) << "no operation starts the client";

	// SetUserId and the test crash wait for the main queue; SetCrashesEnabled acts at once.
	Proxy->SetUserId("rev-4411");
	Proxy->GenerateTestCrash();
	EXPECT_FALSE(Client.HasUserId());
	EXPECT_EQ(Client.NumTestCrashes(), 0);
	// Runs both waiting tasks, the user id and the test crash; until then the client shows
	// neither.
	GetMainQueue().RunPending();
	EXPECT_EQ(Client.GetUserId(), "rev-4411");
	EXPECT_EQ(Client.NumTestCrashes(), 1);
	Proxy->SetCrashesEnabled(true);
	EXPECT_TRUE(Client.IsCrashesEnabled());
	EXPECT_FALSE(Proxy->IsCrashesEnabled()) << "the query keeps the base answer";
	Proxy->SetCrashesEnabled(false);
	EXPECT_FALSE(Client.IsCrashesEnabled());

	// The child inherits a copy of the output buffers, so they are emptied first to keep the
	// parent's text from being written twice.
	std::fflush(nullptr);
	// The crash ends the process that makes it, so it happens in a child and the test reads how
	// that child died.
	const pid_t Child = fork();
	if (Child == 0)
	{
		// Does not return, which keeps the child from running the rest of the test.
		Proxy->GenerateNativeCrash();
	}
	// Zero reads as a normal exit, so the signal check below fails if waitpid stores no status.
	int Status = 0;
	waitpid(Child, &Status, 0);
	// The signal number has a meaning only when a signal ended the child, so this is asserted
	// first.
	ASSERT_TRUE(WIFSIGNALED(Status)) << "status " << Status;
	EXPECT_EQ(WTERMSIG(Status), SIGABRT);

	// The module destroys its proxy here, so Proxy must not be used after this line.
	FModuleManager::Get().UnloadModule("AppCenter");
	EXPECT_EQ(UAppCenterLibrary::GetAppCenterProxy(), nullptr);
}

// The first load and unload run without a settings module and cover the paths that skip
// registration. The second pair runs with one and must add exactly one section, then remove it.
TEST_F(AppCenterTest, TheSettingsSectionIsRegisteredOnlyWhereTheSettingsModuleIsLoaded)
{
	FModuleManager::Get().LoadModule("AppCenter");
	FModuleManager::Get().UnloadModule("AppCenter");
	// Has to precede the load, because the module registers its section only while it starts up.
	FSettingsModule::SetLoaded(true);
	FModuleManager::Get().LoadModule("AppCenter");
	const TArray<FSettingsSection>& Sections = FSettingsModule::GetIfLoaded()->GetSections();
	ASSERT_EQ(Sections.size(), 1u);
	EXPECT_EQ(Sections[0].Container, FName("Project"));
	EXPECT_EQ(Sections[0].Category, FName("Plugins"));
	EXPECT_EQ(Sections[0].Section, FName("AppCenter SDK"));
	EXPECT_EQ(Sections[0].DisplayName, "AppCenter SDK");
	EXPECT_EQ(Sections[0].Description, "Configure AppCenter SDK");
	// Points to the object the module owns; it is valid only until the unload below.
	const UObject* Settings = Sections[0].Settings;
	ASSERT_NE(Settings, nullptr);
	EXPECT_EQ(Settings->GetName(), "AppCenterSettings");
	// Checks the concrete type behind the UObject pointer, and with it that the registered object
	// still has its default values.
	const auto* Typed = dynamic_cast<const UAppCenterSettings*>(Settings);
	ASSERT_NE(Typed, nullptr);
	EXPECT_FALSE(Typed->bEnableCrashes);
	EXPECT_TRUE(Typed->AppSecretIOS.IsEmpty());
	// The settings module stays loaded, so GetIfLoaded still returns it and the empty list shows
	// that the module removed its own section.
	FModuleManager::Get().UnloadModule("AppCenter");
	EXPECT_TRUE(FSettingsModule::GetIfLoaded()->GetSections().empty());
}
