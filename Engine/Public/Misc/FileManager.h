#pragma once

// Folder listing and file management. Listings are sorted by name, so they are the same on every machine.

#include "Core/String.h"

class IFileManager
{
public:
	static IFileManager& Get();

	// File names (without folder) in Directory whose extension is Extension (".tbl", "tbl" or "*.tbl"; compared
	// ignoring case); every file when Extension is empty. Sub-folders are not searched. Appends to FoundFiles.
	void FindFiles(TArray<FString>& FoundFiles, const FString& Directory, const FString& Extension) const;
	// Full paths of the files (and/or folders) under StartDirectory, at any depth, whose names match Wildcard
	// ("*" any run of characters, "?" one character, ignoring case). Appends to FoundPaths.
	void FindFilesRecursive(TArray<FString>& FoundPaths, const FString& StartDirectory, const FString& Wildcard,
	                        bool bFiles, bool bDirectories) const;

	bool FileExists(const FString& Filename) const;
	bool DirectoryExists(const FString& Directory) const;
	// -1 when the file does not exist.
	int64 FileSize(const FString& Filename) const;
	bool MakeDirectory(const FString& Path, bool bTree = false) const;
	// True when the file is gone afterwards (also when it never existed).
	bool Delete(const FString& Filename) const;
	bool DeleteDirectory(const FString& Path, bool bTree = false) const;
	// Renames Source to Destination, replacing a file there.
	bool Move(const FString& Destination, const FString& Source) const;
	// Copies the file Source to Destination; an existing Destination is replaced only with bReplace.
	bool Copy(const FString& Destination, const FString& Source, bool bReplace) const;
	// Visits every entry below Directory, each folder before its contents, siblings by name; Visitor gets the full
	// path and whether it is a folder, and returns false to stop. False when the walk was stopped or Directory is
	// missing.
	bool IterateDirectoryRecursively(const FString& Directory,
	                                 const TFunction<bool(const FString& Path, bool bIsDirectory)>& Visitor) const;

	// "*" and "?" matching, ignoring ASCII case.
	static bool MatchesWildcard(const FString& Name, const FString& Wildcard);
};
