#pragma once

// What the bridge gives the engine: its file system, which reads bank and media files whole from the packaged
// content's Aumbra folder (section "Aumbra", key "ContentSubDirectory" of the game configuration, default
// "aumbra"), and a log receiver that keeps the engine's messages out of the game's log.

#include "Core/Containers.h"
#include "Core/String.h"
#include "FileSystem.h"
#include "LogSink.h"

#include <cstdint>

// One file read whole when it is opened; a file that cannot be read is empty.
class FUnrealMemoryFile : public aumbra::AumbraFile
{
public:
	explicit FUnrealMemoryFile(const char* Path);
	int32_t Read(void* Destination, uint32_t Length) override;
	int32_t Write(const void*, uint32_t) override { return 0; }
	// Origin 2 from the end, 1 from the position, anything else from the start; an offset past the end leaves the
	// position at the end and answers -1.
	int32_t Seek(int32_t Offset, int32_t Origin) override;
	int32_t Tell() override { return int32_t(Position); }
	int32_t GetSize() override { return int32_t(Data.size()); }

	// The full path of a content path: <content>/<sub-directory>/<path>.
	static FString ResolvePath(const char* Path);

private:
	TArray<uint8> Data;
	uint32_t Position = 0;
};

class FUnrealFileSystemAdapter : public aumbra::AumbraFileSystem
{
public:
	// Paths come from bank text: an empty or absolute path, or one with a ".." part, opens nothing.
	aumbra::AumbraFile* Open(const char* Path, uint32_t Mode) override;
	void Close(aumbra::AumbraFile* File) override { delete File; }

	static bool IsSafeContentPath(const char* Path);
};

class FSilentLogReceiver : public aumbra::LogCallback
{
public:
	void Log(const char*, uint32_t, const char*) override {}
};
