#pragma once

// The folders the game reads and writes. Every folder ends with "/".
// - Project folder: SetProjectDir, else env TREKWOOD_PROJECT_DIR, else the source checkout.
// - Content folder: SetProjectContentDir, else env TREKWOOD_CONTENT_DIR, else <project>/Content/.
// - Config folder: <project>/Config/.
// - User folder (saves, stored values, written configuration): SetUserDir, else env TREKWOOD_USER_DIR, else
//   $XDG_DATA_HOME/trekwood/, else $HOME/.local/share/trekwood/.
// Overrides and the environment are read on every call, so a test can point the game at its own folders.

#include "Core/String.h"

struct FPaths
{
	static FString ProjectDir();
	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	static FString UserDir();
	// Where the user's written configuration goes: <user>/Config/.
	static FString GeneratedConfigDir();
	// The device's user-domain folders, kept under the user folder: <user>/Application Support/, <user>/Documents/
	// and <user>/Caches/. Not created here.
	static FString ApplicationSupportDir();
	static FString DocumentsDir();
	static FString CachesDir();
	// The folder of the source checkout (the engine's root folder).
	static FString RootDir();

	// An empty text removes the override.
	static void SetProjectDir(const FString& Dir);
	static void SetProjectContentDir(const FString& Dir);
	static void SetUserDir(const FString& Dir);

	// Joins parts with exactly one "/" between them; empty parts are skipped.
	static FString Combine(std::initializer_list<FString> Parts);
	template <typename... T>
	static FString Combine(const T&... Parts)
	{
		return Combine({FString(Parts)...});
	}

	// "C:/a/b.txt" -> "txt" (with bIncludeDot, ".txt"); "" when the file name has no dot.
	static FString GetExtension(const FString& Path, bool bIncludeDot = false);
	// The file name without folder and extension.
	static FString GetBaseFilename(const FString& Path);
	// The file name without folder.
	static FString GetCleanFilename(const FString& Path);
	// The folder part, without the trailing "/".
	static FString GetPath(const FString& Path);
	static bool FileExists(const FString& Path);
	static bool DirectoryExists(const FString& Path);
	// Backslashes become "/".
	static void NormalizeFilename(FString& Path);
	// Appends "/" unless the text is empty or already ends with one.
	static FString WithTrailingSlash(const FString& Dir);
	// Path made absolute (relative to the working folder) and normalised: backslashes become "/", "." and ".."
	// parts collapse, a trailing "/" stays.
	static FString ConvertRelativePathToFull(const FString& Path);
	// True when Path, made full, is Folder or lies below it (both made full first; links are not resolved).
	static bool IsUnderDirectory(const FString& Path, const FString& Folder);
	// True when Path is relative and no ".." part climbs above its start, so joining it to a folder stays inside.
	static bool IsContainedRelativePath(const FString& Path);
};
