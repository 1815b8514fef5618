#pragma once

// Makes a folder's entries durable: the renames, new names and removals made in it reach the disk together, with one
// flush of the folder. Files moved by rename keep the data they were written with; only their names need this.

#include "Core/String.h"

// Opens Folder and flushes it. False, with the reason in OutError, when it cannot be opened or flushed; a file system
// that cannot flush a folder at all (EINVAL, ENOTSUP) is not a failure.
bool SyncFolderEntries(const FString& Folder, FString* OutError = nullptr);
