#pragma once

// A content folder copied from the sample content for one test, fakes of the bundle facts and of analytics, and a
// throwing fatal error, so a game instance's start-up can run and fail inside a test.

#include "EngineTestSupport.h"
#include "GameInstance/GameInstanceServices.h"
#include "GameInstance/WGGameInstance.h"
#include "Misc/FatalError.h"

#include <optional>
#include <string>
#include <vector>

class FFakeBundleFacts : public IGameInstanceBundleFacts
{
public:
	FString BundleIdentifier = "com.vellmark.trail";
	std::optional<bool> Distribution; // "VellmarkDistribution", when the bundle says
	bool bRetailDemo = false;
	bool bPlaytest = false;

	FString GetBundleIdentifier() override { return BundleIdentifier; }
	bool IsGold(bool DefaultValue) override { return Distribution.value_or(DefaultValue); }
	bool IsRetailDemo(bool DefaultValue) override { return bRetailDemo || DefaultValue; }
	bool RequiresAppleArcade() override { return false; }
	bool GetPropertyAsBool(const FString& Key, bool DefaultValue) override
	{
		return Key.Equals("VellmarkPlaytest") ? bPlaytest : DefaultValue;
	}
};

class FFakeAnalytics : public IGameInstanceAnalytics
{
public:
	// One line per call: "init", "end <game mode or none>", "resume <...>".
	std::vector<std::string> Calls;
	bool bCollectorEnabled = false;

	void InitAnalytics() override { Calls.push_back("init"); }
	void EndAnalyticsSession(AWGGameMode* GameMode) override { Calls.push_back(Named("end", GameMode)); }
	void ResumeAnalyticsSession(AWGGameMode* GameMode) override { Calls.push_back(Named("resume", GameMode)); }
	bool IsPerformanceCollectorEnabled() override { return bCollectorEnabled; }

private:
	static std::string Named(const char* Call, AWGGameMode* GameMode)
	{
		return std::string(Call) + (GameMode ? " mode" : " none");
	}
};

/** The sample content's DB and Events under a temporary project, the fakes installed, fatal errors thrown. */
class FGameInstanceTestContent
{
public:
	FGameInstanceTestContent();
	~FGameInstanceTestContent();

	FString ContentDir() const { return Folders.ProjectDir() + "Content/"; }
	void WriteContentFile(const std::string& RelativePath, const std::string& Text) const;
	void RemoveContentFile(const std::string& RelativePath) const;
	void WriteGameConfig(const std::string& Text) const;

	FScopedEngineFolders Folders;
	FFakeBundleFacts Facts;
	FFakeAnalytics Analytics;

private:
	FScopedFatalErrorHandler Fatal;
};

/** The fatal error's message of running Init on Instance, or nullopt when it started. */
std::optional<std::string> InitFatalMessage(UWGGameInstance& Instance);
