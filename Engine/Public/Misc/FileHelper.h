#pragma once

// Whole-file reads and atomic writes. A write goes to a temporary file beside the target, is flushed to disk and then
// renamed over the target, so the target holds either its old content or the new one, never a part (FDurableFileWriter
// says what a link, a device or a pipe gets). Missing folders of the target are made. A write first removes the
// temporaries in its folder whose writers died (killed midway), whatever file they were for. A failed save answers
// false with the old file as it was, except when only the folder's sync failed after the rename: the new file is then
// in place, and the reason says it is not yet durable. Each call takes an optional text that receives the reason.

#include "Core/String.h"

#include <functional>

// How SaveStringToFile stores text: AutoDetect writes 7-bit text as single bytes and any other text as UTF-16
// little-endian with a byte-order mark; ForceUTF8WithoutBOM writes the UTF-8 bytes as they are.
enum class EEncodingOptions : uint8
{
	AutoDetect,
	ForceUTF8WithoutBOM,
};

struct FFileHelper
{
	static bool LoadFileToArray(TArray<uint8>& Result, const FString& Filename, FString* OutError = nullptr);
	// Reads UTF-8 text; a UTF-8 byte-order mark is dropped, and UTF-16 text (with its byte-order mark) becomes UTF-8.
	static bool LoadFileToString(FString& Result, const FString& Filename, FString* OutError = nullptr);
	// The text's lines, split at "\n", "\r\n" or "\r"; empty lines are kept, a final line break opens no new line.
	static bool LoadFileToStringArray(TArray<FString>& Result, const FString& Filename, FString* OutError = nullptr);

	static bool SaveArrayToFile(const TArray<uint8>& Data, const FString& Filename, FString* OutError = nullptr);
	// Writes the text's UTF-8 bytes as they are.
	static bool SaveStringToFile(const FString& Text, const FString& Filename, FString* OutError = nullptr);
	// bMakeFolders as FDurableFileWriter::Open's: false for a user's output, whose missing folder is an error.
	static bool SaveStringToFile(const FString& Text, const FString& Filename, EEncodingOptions Encoding,
	                             FString* OutError = nullptr, bool bMakeFolders = true);
	static bool SaveBytesToFile(const void* Data, size_t Size, const FString& Filename, FString* OutError = nullptr,
	                            bool bMakeFolders = true);

	// A failing disk, for tests: while a hook is set, each save asks it once the temporary file is written; a non-zero
	// errno from it fails the save with that error, the temporary file removed and the target left as it was.
	using FWriteFaultHook = std::function<int(const FString& Filename)>;
	static void SetWriteFaultHook(FWriteFaultHook Hook);
	// The same once the new file is renamed into place, standing for its folder's sync: a non-zero errno fails the save
	// (the new file stays in place).
	static void SetFolderSyncFaultHook(FWriteFaultHook Hook);

	// How many writes of this process have failed so far (an atomic save, a durable writer, a refused store), counted
	// where they fail: a caller that must know whether anything it asked to keep was lost compares two readings.
	static uint64 FailedWriteCount();
	static void CountFailedWrite();

	// The UTF-8 text of raw file bytes, by the rules of LoadFileToString.
	static FString BytesToString(const uint8* Data, size_t Size);
};
