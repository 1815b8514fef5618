#pragma once

#include "AppleSDKUtils.h"
#include "EngineTestSupport.h"
#include "GameKitResults.h"
#include "SavegameContainer.h"
#include "UObject/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The fixture script beside the tests, run with the system interpreter (it needs python3-cryptography).
inline std::string FixtureScript()
{
	return std::string(TREKWOOD_SOURCE_DIR) + "/Plugins/Platform/GameCenter/Tests/savegame_fixtures.py";
}

// Runs the script with Args under /usr/bin/python3 and returns its output; fails the test when it fails.
std::string RunFixtureScript(const std::vector<std::string>& Args);

// The error messages (level 2) captured while the guard lived.
std::vector<std::string> ErrorsOf(const FScopedAppleSDKLogCapture& Capture);

TArray<uint8> ReadBytes(const FString& Path);

// A result receiver with a lifetime of its own, as the subsystem is.
class UResultReceiver final : public UObject, public IGameCenterResultHandler
{
public:
	TArray<int32> Kinds;
	void HandleRegistration(const FString&) override { Kinds.push_back(0); }
	void HandleAuthenticate(const FAuthenticateReturn&) override { Kinds.push_back(1); }
	void HandleLocalSavegamesLoaded(const FLoadSavegamesReturn&) override { Kinds.push_back(2); }
	void HandleCloudSavegamesLoaded(const FLoadSavegamesReturn&) override { Kinds.push_back(3); }
	void HandleLocalSavesWritten(const FSaveLocalSavesReturn&) override { Kinds.push_back(4); }
	void HandleSaved(const FSaveReturn&) override { Kinds.push_back(5); }
	void HandlePublicDataSaved(const FSavePublicDataReturn&) override { Kinds.push_back(6); }
	void HandlePublicDataLoaded(const FLoadPublicDataReturn&) override { Kinds.push_back(7); }
	void HandleLeaderboardEntries(const FGetLeaderboardEntriesReturn&) override { Kinds.push_back(10); }
	void HandleAvatarLoaded(const FLoadAvatarReturn&) override { Kinds.push_back(11); }
	void HandleCloudAccount(const FAuthenticateReturn&) override { Kinds.push_back(12); }
	void HandlePresentingGameCenter(const FIsPresentingGameCenterReturn&) override { Kinds.push_back(13); }
	void HandleLocalSettingsLoaded(const FLoadSettingsFilesReturn&) override { Kinds.push_back(14); }
	void HandleCloudSettingsLoaded(const FLoadSettingsFilesReturn&) override { Kinds.push_back(15); }
	void HandleLocalSettingsSaved(const FSaveLocalSettingsReturn&) override { Kinds.push_back(16); }
	void HandleCloudSettingsSaved(const FSaveCloudSettingsReturn&) override { Kinds.push_back(17); }
	void HandleDocumentPublished(const FPublishDocumentReturn&) override { Kinds.push_back(18); }
};
