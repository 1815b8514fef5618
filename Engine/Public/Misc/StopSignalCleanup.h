#pragma once

// What a run is writing, removed when a stop signal (SIGINT, SIGTERM, SIGHUP) ends the process: the temporaries of
// the durable writer and the scratch folders a command makes, so a stopped run leaves nothing half written behind
// (the files it was replacing stay as they were). The handler only unlinks entries recorded beforehand, each as a
// folder descriptor and a name, with async-signal-safe calls, then ends the process by the same signal.

#include "Core/String.h"

namespace StopSignalCleanup
{
	// Installs the handler for each stop signal that is not ignored and has no handler of its own; once, from any
	// thread. A program calls it at its start; until then (and in a library's tests) nothing is installed.
	void InstallHandlers();

	// Records Name inside the folder open as FolderFd, a file, or with bTree a folder and everything in it (at most a
	// few levels deep); the descriptor must stay open while the entry is recorded. The slot to forget it by, or -1
	// when every slot is taken (the entry then waits for the next write into its folder to sweep it).
	int Record(int FolderFd, const char* Name, bool bTree);
	void Forget(int Slot);
}

// A scratch folder a command makes for its run: recorded while this lives, so a stopped run removes it too.
class FScopedStopCleanupFolder
{
public:
	explicit FScopedStopCleanupFolder(const FString& Folder);
	~FScopedStopCleanupFolder();
	FScopedStopCleanupFolder(const FScopedStopCleanupFolder&) = delete;
	FScopedStopCleanupFolder& operator=(const FScopedStopCleanupFolder&) = delete;

private:
	int ParentFd = -1;
	int Slot = -1;
};
