#pragma once

// Helpers shared by the engine's tests: a temporary folder, running python3 as an independent check, and guards
// that point the engine's folders somewhere else for one test.

#include "Core/String.h"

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

// Runs a shell command and returns what it printed on stdout; fails the test when it fails.
std::string RunCommand(const std::string& Command);

// Runs a python3 program and returns what it printed; fails the test when python3 fails.
std::string RunPython(const std::string& Program);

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
