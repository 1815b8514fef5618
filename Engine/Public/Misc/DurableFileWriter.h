#pragma once

// A file written piece by piece that appears whole or not at all: the pieces go to a temporary file beside the target,
// and Commit flushes it to disk and renames it over the target. Until Commit succeeds the target keeps its old
// content; a writer destroyed uncommitted (or after a failed write) removes its temporary. The first failure is kept:
// later writes do nothing and Commit answers false with that reason; nothing throws. Commit succeeds only once the
// folder holding the new file is synced too (a file system that cannot sync folders aside).
//
// A symbolic link stays: the file it ends in is replaced, by a temporary beside that file. A target that is a character
// device, a pipe or a socket, or the same file as standard output or error, is written in place instead (there is
// nothing to replace, and a rename would remove the node), every write and the close checked; a pipe that nobody reads
// is refused rather than waited for, and a block device is refused. Each failed write of the process is counted
// (FFileHelper::FailedWriteCount). FFileHelper's whole-file saves use this writer.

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
	// Appends bytes; false once any write has failed (the reason stays in Error()).
	bool Write(const void* Data, size_t Size);
	bool Write(const std::string& Text) { return Write(Text.data(), Text.size()); }
	// Appends the pieces in order, all in one system call where the system takes them so: a file of a large body
	// between short lines costs one write, not one per line.
	bool Write(std::initializer_list<std::string_view> Pieces);
	// Flushes, closes and renames the temporary over the target. False, the temporary removed and the target as it
	// was, when any step (or an earlier write) failed.
	bool Commit();
	// Removes the temporary; the target stays as it was.
	void Discard();

	bool Failed() const { return !ErrorText.IsEmpty(); }
	const FString& Error() const { return ErrorText; }
	const FString& Filename() const { return Target; }

private:
	void Fail(const FString& Message);
	// Opens the target itself, or a copy of StandardFd (1 or 2) when it is that stream's file.
	bool OpenInPlace(const std::string& Path, int StandardFd);

	FString Target;
	std::string TemporaryPath;
	std::string ReplacedPath; // the target with its links resolved

	std::string FolderPath;
	int Fd = -1;
	bool bInPlace = false;
	FString ErrorText;
};
