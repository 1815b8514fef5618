#pragma once

// Writing a save text to a file so that no save is ever lost: the file is replaced atomically (temporary file,
// flush, rename), a failure leaves the old file and says why, and an old file whose text does not read cleanly, that
// a newer version wrote, or that holds a run that does not read and that the new text replaces, is first kept as a
// numbered backup beside it. Whoever reads a save, changes it and writes it back holds it meanwhile (FSaveFileLock),
// so two runs on one save never write over each other's change.

#include "Core/String.h"
#include "SaveData/SaveDataTypes.h"

#include <memory>

class FFolderLock;

struct GameDB;
struct FEventDatabase;

struct FSaveFileWriteReport
{
	FString Error;      // why the write failed; empty on success
	bool bReplaced = false; // the new text is in place all the same (only its folder did not sync)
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

/** How long a run waits for another that holds the save it is to change, before it gives up. */
inline constexpr int32 SaveHoldWaitSeconds = 10;

/**
 * Holds the save Filename while it is read, changed and written back: the lock of the folder it is in (FFolderLock, so
 * a holder that dies holds nothing). Another process, or thread, that holds it is waited for at most
 * SaveHoldWaitSeconds; IsHeld is then false and Error names the save and the holder. Re-entrant for the thread that
 * holds it, so WriteSaveTextToFile takes it again under a caller that does. A folder that cannot be locked (none
 * there yet) is not held, and the caller goes on.
 */
class FSaveFileLock
{
public:
	explicit FSaveFileLock(const FString& Filename);
	~FSaveFileLock();
	FSaveFileLock(const FSaveFileLock&) = delete;
	FSaveFileLock& operator=(const FSaveFileLock&) = delete;

	bool IsHeld() const { return ErrorText.IsEmpty(); }
	const FString& Error() const { return ErrorText; }

private:
	std::unique_ptr<FFolderLock> Lock;
	FString ErrorText;
};

/**
 * Writes Text to Filename as its UTF-8 bytes, holding the save meanwhile; false with Report.Error set when it fails,
 * the old file then as it was unless Report.bReplaced (the new one is in place, its folder not synced). Only an old
 * regular file that is replaced is read and judged: a device, a pipe or a standard stream is written as it is, never
 * read nor backed up. A backup whose name the folder cannot hold is refused, the old save kept. Without bMakeFolders a
 * missing folder is an error (FDurableFileWriter::Open).
 */
bool WriteSaveTextToFile(const FString& Text, const FString& Filename, const GameDB& Db, const FEventDatabase& Events,
                         FSaveFileWriteReport& Report, bool bMakeFolders = true);
