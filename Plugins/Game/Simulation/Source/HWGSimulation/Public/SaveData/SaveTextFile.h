#pragma once

// Writing a save text to a file so that no save is ever lost: the file is replaced atomically (temporary file,
// flush, rename), a failure leaves the old file and says why, and an old file whose text does not read cleanly, that
// a newer version wrote, or that holds a run that does not read and that the new text replaces, is first kept as a
// numbered backup beside it.

#include "Core/String.h"
#include "SaveData/SaveDataTypes.h"

struct GameDB;
struct FEventDatabase;

struct FSaveFileWriteReport
{
	FString Error;      // why the write failed; empty on success
	FString BackupPath; // the numbered copy of the old file, when one was kept
	ELoadResult OldResult = ELoadResult::OK; // how the old file's text read (OK when there was none)
};

/** How a stored save text reads: profile only, other runs kept; Error_Version too when a newer version wrote it. */
ELoadResult ClassifyStoredSaveText(const FString& Text, const GameDB& Db, const FEventDatabase& Events);

/**
 * The worst that a run of OldText reads, among the runs NewText does not carry on unchanged (a new run in a slot, a
 * run dropped): what writing NewText over OldText would lose. OK when it keeps every run or OldText holds none.
 */
ELoadResult ClassifyReplacedRuns(const FString& OldText, const FString& NewText, const GameDB& Db,
                                 const FEventDatabase& Events);

/** "<Filename>.bak.<N>" with the first N from 1 that names no file. */
FString NextSaveBackupPath(const FString& Filename);

/** The largest old save WriteSaveTextToFile reads to judge it: a larger file is kept, the new text not written. */
inline constexpr uint64 MaxJudgedSaveBytes = 64u * 1024u * 1024u;

/**
 * Writes Text to Filename as its UTF-8 bytes; false with Report.Error set when the old file stays. Only a regular
 * file is read and judged (a device or a pipe is written as it is, never read). Without bMakeFolders a missing folder
 * is an error (FDurableFileWriter::Open).
 */
bool WriteSaveTextToFile(const FString& Text, const FString& Filename, const GameDB& Db, const FEventDatabase& Events,
                         FSaveFileWriteReport& Report, bool bMakeFolders = true);
