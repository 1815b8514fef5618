#pragma once

// Helpers shared by the engine's tests: a temporary folder, running python3 as an independent check, and guards
// that point the engine's folders somewhere else for one test.

#include "Core/String.h"
#include "Logging/OutputDevice.h"

#include <string>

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

void WriteTextFile(const FString& Path, const std::string& Text);
std::string ReadTextFile(const FString& Path);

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
