#pragma once

// Helpers shared by the engine's tests: a temporary folder, running python3 as an independent check, and guards
// that point the engine's folders somewhere else for one test.

#include "Core/String.h"
#include "Logging/OutputDevice.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class FTempDir
{
public:
	FTempDir();
	~FTempDir();
	FTempDir(const FTempDir&) = delete;
	FTempDir& operator=(const FTempDir&) = delete;

	// The folder, ending with "/".
	const FString& Path() const { return Dir; }
	FString operator/(const char* Name) const { return Dir + Name; }

private:
	FString Dir;
};

// Runs a python3 program and returns what it printed; fails the test when python3 fails. Interpreter names another
// python, such as "/usr/bin/python3", which has numpy.
std::string RunPython(const std::string& Program, const std::string& Interpreter = "python3");

// Points the project and user folders at a temporary folder for the guard's lifetime and forgets loaded
// configuration before and after.
class FScopedEngineFolders
{
public:
	FScopedEngineFolders();
	~FScopedEngineFolders();
	const FTempDir& Temp() const { return Folder; }
	FString ProjectDir() const { return Folder.Path() + "Project/"; }
	FString UserDir() const { return Folder.Path() + "User/"; }

private:
	FTempDir Folder;
};

// Runs Body on a thread of its own with a stack of StackBytes, as a phone gives its secondary threads, and waits.
inline constexpr size_t PhoneThreadStackBytes = 512 * 1024;
void RunOnSmallStack(const std::function<void()>& Body, size_t StackBytes = PhoneThreadStackBytes);

void WriteTextFile(const FString& Path, const std::string& Text);
std::string ReadTextFile(const FString& Path);

// A Python http.server on 127.0.0.1 (a free port) for the duration of a test: it answers by a rules file and records
// every request (Support/http_stub.py describes both).
class FHttpStub
{
public:
	struct FRequest
	{
		std::string Method;
		std::string Path;
		std::vector<std::pair<std::string, std::string>> Headers;
		std::string Body;
		// The first header of that name (letter case ignored); empty when absent.
		std::string Header(const std::string& Name) const;
		bool HasHeader(const std::string& Name) const;
	};

	// Script: another server with the same command line, "PORT <n>" line and request log (a service's own stub).
	explicit FHttpStub(const std::string& RulesJson = "{}", const std::string& Script = std::string());
	~FHttpStub();
	FHttpStub(const FHttpStub&) = delete;
	FHttpStub& operator=(const FHttpStub&) = delete;

	int Port() const { return ListenPort; }
	FString Url(const std::string& Path) const;
	// Replaces the rules; the next request reads them.
	void SetRules(const std::string& RulesJson);
	std::vector<FRequest> Requests() const;
	// The request log, one JSON object a line, for checks in python3.
	FString LogPath() const { return Folder.Path() + "log.jsonl"; }

	// A port on 127.0.0.1 that nothing listens on.
	static int ClosedPort();

private:
	FTempDir Folder;
	int ListenPort = 0;
	int Pid = -1;
};

// Runs frames (game-thread tasks, then the core ticker with TickSeconds) until Done answers true, at most
// MaxSeconds of real time and 100000 frames; answers Done().
bool PumpFramesUntil(const std::function<bool()>& Done, double MaxSeconds = 5.0, float TickSeconds = 0.01f);
// Keeps the log lines written during its lifetime, in place of the stderr echo.
class FScopedLogCapture
{
public:
	FScopedLogCapture();
	~FScopedLogCapture();
	FScopedLogCapture(const FScopedLogCapture&) = delete;
	FScopedLogCapture& operator=(const FScopedLogCapture&) = delete;

	TArray<FBufferedLine> Lines() const { return Device.GetLines(); }
	// The lines that contain Text.
	int32 CountContaining(const char* Text) const;
	// The text of each warning, in order.
	TArray<std::string> Warnings() const;

private:
	FBufferedOutputDevice Device;
};
