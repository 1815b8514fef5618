#pragma once

// What the collection tests start from: a process as the game starts it with the switch on, and a report as the
// reporter writes one.

#include "EngineTestSupport.h"
#include "Misc/CommandLine.h"
#include "Modules/ModuleManager.h"
#include "VellmarkBundleUtils.h"

#include <string>

// The modules linked, the switch on the command line and a bundle without the Boolean that keeps the collector off;
// answers the collector's folder.
inline FString PrepareCollectorStart(const FScopedEngineFolders& Folders)
{
	LINK_STATIC_MODULE(VellmarkCrashCollector);
	LINK_STATIC_MODULE(VellmarkAnalyticsDataHandler);
	FVellmarkBundleUtils::ResetCachesForTesting();
	FCommandLine::Set("-VellmarkCrashCollector=true");
	WriteTextFile(Folders.ProjectDir() + "Bundle/Info.plist",
	              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>CFBundleIdentifier"
	              "</key><string>com.example.trailgame</string></dict></plist>\n");
	return FVellmarkBundleUtils::GetCacheDirRootPath() + "/VellmarkCrashCollector";
}

// A pending report whose one frame is Frame.
inline std::string CrashReportText(const std::string& Frame)
{
	return "TrekwoodCrashReport 1\nSignal: SIGBUS 7\nCode: 0\nAddress: 0x10\nProcess: 42\nTime: 1780000000\n"
	       "Backtrace:\n" +
	       Frame + "\n";
}
