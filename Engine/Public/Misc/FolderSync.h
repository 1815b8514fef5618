#pragma once

// Makes a folder's entries durable: the renames, new names and removals made in it reach the disk together, with one
// flush of the folder. Files moved by rename keep the data they were written with; only their names need this.

#include "Core/String.h"

// Whether a folder flush's errno says only that the file system cannot flush a folder at all: no failure.
bool FolderSyncUnsupported(int Error);

// Opens Folder and flushes it: the errno of the step that failed (bOutOpened tells which), 0 when flushed or when
// the file system cannot flush folders.
int FolderSyncErrno(const FString& Folder, bool* bOutOpened = nullptr);

// FolderSyncErrno with its reason: false, with the reason in OutError, when Folder cannot be opened or flushed.
bool SyncFolderEntries(const FString& Folder, FString* OutError = nullptr);
