#pragma once

#include "AppleSDKUtils.h"
#include "EngineTestSupport.h"
#include "SavegameContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The fixture script beside the tests, run with the system interpreter (it needs python3-cryptography).
inline std::string FixtureScript()
{
	return std::string(TREKWOOD_SOURCE_DIR) + "/plugins/GameCenter/Tests/savegame_fixtures.py";
}

// Runs the script with Args under /usr/bin/python3 and returns its output; fails the test when it fails.
std::string RunFixtureScript(const std::vector<std::string>& Args);

// The error messages (level 2) captured while the guard lived.
std::vector<std::string> ErrorsOf(const FScopedAppleSDKLogCapture& Capture);

TArray<uint8> ReadBytes(const FString& Path);
