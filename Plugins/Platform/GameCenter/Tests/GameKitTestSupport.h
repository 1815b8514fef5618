#pragma once

// A Game Center helper over a scripted GameKit, in a bundle named "com.example.lanternway".

#include "CloudHelper.h"
#include "EngineTestSupport.h"
#include "FakeGameKitPlatform.h"
#include "GameKitHelper.h"
#include "HelperTestSupport.h"
#include "Misc/PropertyList.h"

#include <optional>

class FGameKitTestBase : public FHelperTestBase
{
public:
	void SetUp() override
	{
		FHelperTestBase::SetUp();
		Folders.emplace();
		WriteTextFile(Folders->Temp() / "Bundle/Info.plist",
		              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
		              "<key>CFBundleIdentifier</key><string>com.example.lanternway</string></dict></plist>\n");
		PreviousBundle = FMainBundle::GetBundleDir();
		FMainBundle::SetBundleDir(Folders->Temp() / "Bundle");
		Kit = std::make_shared<FFakeGameKitPlatform>();
		FGameKitPlatformProvider::Set([this] { return Kit; });
		FCloudContainerProvider::Set(nullptr);
		Fresh();
	}
	void TearDown() override
	{
		GameKitHelper::ResetForTesting();
		CloudHelper::ResetForTesting();
		FGameKitPlatformProvider::Set(nullptr);
		FMainBundle::SetBundleDir(PreviousBundle);
		Folders.reset();
		FHelperTestBase::TearDown();
	}
	FDispatchQueue& FrameworkQueue() override { return Kit->Queue(); }

	static GameKitHelper& Helper() { return GameKitHelper::SharedGameKitHelper(); }

	// A new helper over the current fake, its root view controller found.
	void Fresh()
	{
		GameKitHelper::ResetForTesting();
		Helper().RegisterAsyncCallback(&FSentResults::Receive);
		Settle();
	}

	// Signed in with leaderboard support, the caches loaded, nothing sent yet.
	void SignIn()
	{
		Helper().SetLeaderboardSupportEnabled(true);
		Helper().AuthenticateLocalPlayer();
		Settle();
		ASSERT_TRUE(FSentResults::One<FAuthenticateReturn>(1).Success);
		FSentResults::Clear();
	}

	static FString Full(const FString& Short) { return "com.example.lanternway." + Short; }

	std::shared_ptr<FFakeGameKitPlatform> Kit;
	std::optional<FScopedEngineFolders> Folders;
	FString PreviousBundle;
};
