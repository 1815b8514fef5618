#pragma once

// A file written piece by piece that appears whole or not at all: the pieces go to a temporary file beside the target,
// and Commit flushes it to disk and renames it over the target. Until the rename the target keeps its old content; a
// writer destroyed uncommitted (or after a failed write) removes its temporary. The first failure is kept: later writes
// do nothing and Commit answers false with that reason; nothing throws. Commit succeeds only once the folder holding
// the new file is synced too (a file system that cannot sync folders aside): when that sync fails Commit answers false
// with the new file already in place (Replaced() says so), not yet sure to outlast a power cut.
//
// A symbolic link stays: the file it ends in is replaced, by a temporary beside that file. A target that is a character
// device, a pipe or a socket, the same file as standard output or error, or a descriptor named through /proc (/dev/fd/N,
// /proc/self/fd/N) is written in place instead (there is nothing to replace, and a rename would remove the node or
// write beside the link), every write and the close checked; a pipe that nobody reads is refused rather than waited
// for, and a block device is refused. Each failed write of the process is counted (FFileHelper::FailedWriteCount).
// FFileHelper's whole-file saves use this writer; every message names the target, never the temporary.
//
// The temporary's name is the target's, cut so the whole fits the folder's longest name, between "." and
// ".tmp.<pid>.<n>". The writer holds an exclusive flock on it from before it is named until it is renamed or removed,
// so a temporary nobody holds is one whose writer died: each Open first removes those of its folder, whatever file they
// were for. A stop signal removes the temporaries in progress (StopSignalCleanup).

#include "Core/String.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

struct stat;

// 1 or 2 when Status is the file standard output (checked first) or standard error writes, else -1.
int StandardStreamFdOf(const struct stat& Status);

class FDurableFileWriter
{
public:
	FDurableFileWriter() = default;
	~FDurableFileWriter();
	FDurableFileWriter(const FDurableFileWriter&) = delete;
	FDurableFileWriter& operator=(const FDurableFileWriter&) = delete;

	// Makes the (resolved) target's missing folders and opens its temporary. False, with the reason in Error(), when it
	// cannot. Without bMakeFolders a missing folder, of the name or of the file its links end in, is that reason
	// ("cannot write 'a/b.png': there is no folder 'a'"): a user's output makes no folder the user did not ask for.
	bool Open(const FString& Filename, bool bMakeFolders = true);
	bool IsOpen() const { return Fd >= 0; }
	// Whether the target is written in place (a device, a pipe, a standard stream), so there is no old file to keep.
	bool WritesInPlace() const { return bInPlace; }
	// Appends bytes; false once any write has failed (the reason stays in Error()).
	bool Write(const void* Data, size_t Size);
	bool Write(const std::string& Text) { return Write(Text.data(), Text.size()); }
	// Appends the pieces in order, all in one system call where the system takes them so: a file of a large body
	// between short lines costs one write, not one per line.
	bool Write(std::initializer_list<std::string_view> Pieces);
	// Flushes, closes and renames the temporary over the target, then syncs its folder. False when any step (or an
	// earlier write) failed: before the rename the temporary is removed and the target stays as it was; a failed folder
	// sync leaves the new file in place (Replaced() true).
	bool Commit();
	// Removes the temporary; the target stays as it was.
	void Discard();

	bool Failed() const { return !ErrorText.IsEmpty(); }
	// Whether Commit put the new file in place (also when its folder then did not sync), or wrote it in place.
	bool Replaced() const { return bReplaced; }
	const FString& Error() const { return ErrorText; }
	const FString& Filename() const { return Target; }

private:
	void Fail(const FString& Message);
	// Opens the target itself, or a copy of ExistingFd (standard output, error, or a descriptor named through /proc).
	bool OpenInPlace(const std::string& Path, int ExistingFd);
	bool OpenTemporary(const std::string& Name, unsigned Mode);
	void CloseFolder();

	FString Target;
	std::string TemporaryName; // inside the folder open as FolderFd
	std::string ReplacedName;  // the target with its links resolved, inside the same folder
	std::string FolderPath;
	int FolderFd = -1;
	int CleanupSlot = -1;
	int Fd = -1;
	bool bInPlace = false;
	bool bReplaced = false;
	FString ErrorText;
};
