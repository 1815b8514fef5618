#pragma once

// A file written piece by piece that appears whole or not at all: the pieces go to a temporary file beside the target,
// and Commit flushes it to disk and renames it over the target. Until Commit succeeds the target keeps its old
// content; a writer destroyed uncommitted (or after a failed write) removes its temporary. The first failure is kept:
// later writes do nothing and Commit answers false with that reason. A target that is a device or a pipe is written in
// place instead (there is nothing to replace), every write and the close checked. FFileHelper's whole-file saves use
// this writer.

#include "Core/String.h"

#include <cstddef>
#include <string>

class FDurableFileWriter
{
public:
	FDurableFileWriter() = default;
	~FDurableFileWriter();
	FDurableFileWriter(const FDurableFileWriter&) = delete;
	FDurableFileWriter& operator=(const FDurableFileWriter&) = delete;

	// Makes the target's missing folders and opens its temporary. False, with the reason in Error(), when it cannot.
	bool Open(const FString& Filename);
	bool IsOpen() const { return Fd >= 0; }
	// Appends bytes; false once any write has failed (the reason stays in Error()).
	bool Write(const void* Data, size_t Size);
	bool Write(const std::string& Text) { return Write(Text.data(), Text.size()); }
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

	FString Target;
	std::string TemporaryPath;
	std::string FolderPath;
	int Fd = -1;
	bool bInPlace = false;
	FString ErrorText;
};
