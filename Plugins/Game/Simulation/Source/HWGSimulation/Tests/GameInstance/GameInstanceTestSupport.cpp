/*
 * Gives a test its own project folder and puts fakes behind the process-wide hooks a game instance
 * uses at start-up. The constructor copies the sample DB and Events folders, then points the
 * content folder at the copy, and the destructor resets those hooks and the debug settings. Files
 * and config have to be written before the Init that should see them.
 */
#include "GameInstanceTestSupport.h"

#include "GameMode/WGGameMode.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
	const std::filesystem::path SampleContent = std::filesystem::path(TREKWOOD_SOURCE_DIR) / "Content";
}

FGameInstanceTestContent::FGameInstanceTestContent()
    : Fatal([](const FString& Message) { throw FFatalErrorException(*Message); })
{
	const std::filesystem::path Content = ContentDir().ToStdString();
	std::filesystem::create_directories(Content);
	for (const char* Folder : {"DB", "Events"})
	{
		std::filesystem::copy(SampleContent / Folder, Content / Folder, std::filesystem::copy_options::recursive);
	}
	FPaths::SetProjectContentDir(ContentDir());
	ResetVellmarkPIdCache();
	SetGameInstanceBundleFacts(&Facts);
	SetGameInstanceAnalytics(&Analytics);
}

FGameInstanceTestContent::~FGameInstanceTestContent()
{
	// Facts and Analytics are members, so the global pointers to them must go before the members
	// are destroyed.
	SetGameInstanceBundleFacts(nullptr);
	SetGameInstanceAnalytics(nullptr);
	FPaths::SetProjectContentDir(FString());
	ResetVellmarkPIdCache();
	USimulationDebugSettings* Settings = GetMutableDefault<USimulationDebugSettings>();
	Settings->DebugDatabase.Empty();
	Settings->ProfilingSettings = FProfilingSettings();
}

void FGameInstanceTestContent::WriteContentFile(const std::string& RelativePath, const std::string& Text) const
{
	std::filesystem::create_directories(std::filesystem::path((ContentDir() + RelativePath.c_str()).ToStdString())
	                                        .parent_path());
	WriteTextFile(ContentDir() + RelativePath.c_str(), Text);
}

void FGameInstanceTestContent::RemoveContentFile(const std::string& RelativePath) const
{
	std::filesystem::remove((ContentDir() + RelativePath.c_str()).ToStdString());
}

void FGameInstanceTestContent::WriteGameConfig(const std::string& Text) const
{
	WriteTextFile(Folders.ProjectDir() + "Config/DefaultGame.ini", Text);
	// Drops config that was already read, so the next lookup sees the new text.
	FConfigCacheIni::Get().UnloadAll();
}

std::optional<std::string> InitFatalMessage(UWGGameInstance& Instance)
{
	try
	{
		Instance.Init();
	}
	catch (const FFatalErrorException& Error)
	{
		// Another exception type is not caught here and reaches the test.
		return std::string(Error.what());
	}
	return std::nullopt;
}
