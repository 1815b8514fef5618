/*
 * Works out the program's directories and handles path text. The project, content and user
 * directories are looked up anew on each call: an override set at run time wins, then an
 * environment variable, then a default. The config, cache and similar folders build on the project
 * or user directory. The directory getters return a trailing slash, so a name can be appended
 * directly. The overrides share one mutex.
 */
#include "Misc/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace
{
	std::mutex OverrideMutex;
	FString ProjectDirOverride;
	FString ContentDirOverride;
	FString UserDirOverride;

	// Takes the global by reference so that it is read only under the lock; the returned copy is
	// made before the lock is released.
	FString ReadOverride(const FString& Value)
	{
		std::lock_guard Lock(OverrideMutex);
		return Value;
	}

	void WriteOverride(FString& Target, const FString& Value)
	{
		std::lock_guard Lock(OverrideMutex);
		Target = Value;
	}

	// An unset variable and one set to nothing both give an empty string, so callers fall through
	// to their next choice.
	FString Env(const char* Name)
	{
		const char* Value = std::getenv(Name);
		return (Value && *Value) ? FString(Value) : FString();
	}
} // namespace

FString FPaths::WithTrailingSlash(const FString& Dir)
{
	// An empty path stays empty, because adding a slash would turn it into the root directory.
	if (Dir.IsEmpty() || Dir.EndsWith("/"))
	{
		return Dir;
	}
	return Dir + "/";
}

FString FPaths::RootDir()
{
#ifdef TREKWOOD_SOURCE_DIR
	return WithTrailingSlash(TREKWOOD_SOURCE_DIR);
#else
	return WithTrailingSlash(std::filesystem::current_path().string());
#endif
}

FString FPaths::ProjectDir()
{
	if (const FString Override = ReadOverride(ProjectDirOverride); !Override.IsEmpty())
	{
		return WithTrailingSlash(Override);
	}
	if (const FString FromEnv = Env("TREKWOOD_PROJECT_DIR"); !FromEnv.IsEmpty())
	{
		return WithTrailingSlash(FromEnv);
	}
	return RootDir();
}

FString FPaths::ProjectContentDir()
{
	if (const FString Override = ReadOverride(ContentDirOverride); !Override.IsEmpty())
	{
		return WithTrailingSlash(Override);
	}
	if (const FString FromEnv = Env("TREKWOOD_CONTENT_DIR"); !FromEnv.IsEmpty())
	{
		return WithTrailingSlash(FromEnv);
	}
	// Without a setting of its own the folder follows the project directory, so SetProjectDir
	// moves it too.
	return ProjectDir() + "Content/";
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + "Config/";
}

FString FPaths::UserDir()
{
	if (const FString Override = ReadOverride(UserDirOverride); !Override.IsEmpty())
	{
		return WithTrailingSlash(Override);
	}
	if (const FString FromEnv = Env("TREKWOOD_USER_DIR"); !FromEnv.IsEmpty())
	{
		return WithTrailingSlash(FromEnv);
	}
	if (const FString DataHome = Env("XDG_DATA_HOME"); !DataHome.IsEmpty())
	{
		return WithTrailingSlash(DataHome) + "trekwood/";
	}
	// With only HOME=/home/u set the result is /home/u/.local/share/trekwood/; without HOME it
	// starts at the current directory.
	const FString Home = Env("HOME");
	return WithTrailingSlash(Home.IsEmpty() ? FString(".") : Home) + ".local/share/trekwood/";
}

FString FPaths::GeneratedConfigDir()
{
	return UserDir() + "Config/";
}

FString FPaths::ApplicationSupportDir()
{
	return UserDir() + "Application Support/";
}

FString FPaths::DocumentsDir()
{
	return UserDir() + "Documents/";
}

FString FPaths::CachesDir()
{
	return UserDir() + "Caches/";
}

// An empty Dir removes the override, since ProjectDir treats an empty one as not set.
void FPaths::SetProjectDir(const FString& Dir)
{
	WriteOverride(ProjectDirOverride, Dir);
}

void FPaths::SetProjectContentDir(const FString& Dir)
{
	WriteOverride(ContentDirOverride, Dir);
}

void FPaths::SetUserDir(const FString& Dir)
{
	WriteOverride(UserDirOverride, Dir);
}

FString FPaths::Combine(std::initializer_list<FString> Parts)
{
	FString Result;
	for (const FString& Part : Parts)
	{
		if (Part.IsEmpty())
		{
			continue;
		}
		Result = Result.IsEmpty() ? Part : Result / Part;
	}
	return Result;
}

FString FPaths::GetCleanFilename(const FString& Path)
{
	const std::string_view View = Path.View();
	const size_t Slash = View.find_last_of("/\\");
	return FString(Slash == std::string_view::npos ? View : View.substr(Slash + 1));
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
	// Only the file name is searched, so a dot in a folder does not count: a.b/c gives an empty
	// string, c.tar.gz gives gz, or .gz with bIncludeDot.
	const FString Name = GetCleanFilename(Path);
	const size_t Dot = Name.View().find_last_of('.');
	if (Dot == std::string_view::npos)
	{
		return FString();
	}
	return FString(Name.View().substr(bIncludeDot ? Dot : Dot + 1));
}

FString FPaths::GetBaseFilename(const FString& Path)
{
	const FString Name = GetCleanFilename(Path);
	const size_t Dot = Name.View().find_last_of('.');
	return Dot == std::string_view::npos ? Name : FString(Name.View().substr(0, Dot));
}

FString FPaths::GetPath(const FString& Path)
{
	const std::string_view View = Path.View();
	const size_t Slash = View.find_last_of("/\\");
	return Slash == std::string_view::npos ? FString() : FString(View.substr(0, Slash));
}

bool FPaths::FileExists(const FString& Path)
{
	// The error_code overload makes a failed lookup return false instead of throwing.
	std::error_code Error;
	return std::filesystem::is_regular_file(Path.ToStdString(), Error);
}

bool FPaths::DirectoryExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::is_directory(Path.ToStdString(), Error);
}

void FPaths::NormalizeFilename(FString& Path)
{
	Path.ReplaceInline("\\", "/", ESearchCase::CaseSensitive);
}

// Judges the text alone, without touching the disk. Depth counts the folders entered so far:
// a/../b goes 1, 0, 1 and passes, while a/../../b reaches -1 at the second .. and fails, whatever
// follows.
bool FPaths::IsContainedRelativePath(const FString& Path)
{
	if (Path.IsEmpty() || Path.StartsWith("/") || Path.StartsWith("\\") || Path.Contains(":"))
	{
		return false;
	}
	FString Normalized = Path;
	NormalizeFilename(Normalized);
	TArray<FString> Parts;
	Normalized.ParseIntoArray(Parts, "/", true);
	int32 Depth = 0;
	for (const FString& Part : Parts)
	{
		if (Part.Equals(".."))
		{
			if (--Depth < 0)
			{
				return false;
			}
		}
		else if (!Part.Equals("."))
		{
			++Depth;
		}
	}
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
	FString Text = Path;
	NormalizeFilename(Text);
	const bool bTrailing = Text.EndsWith("/");
	std::error_code Error;
	std::filesystem::path Full = std::filesystem::absolute(std::filesystem::path(Text.ToStdString()), Error);
	if (Error)
	{
		Full = std::filesystem::path(Text.ToStdString());
	}
	std::string Out = Full.lexically_normal().generic_string();
	// Normalising /x/a/.. gives /x/, so slashes are stripped here and one is put back only if the
	// input ended in one. The size check keeps the root / intact.
	while (Out.size() > 1 && Out.back() == '/')
	{
		Out.pop_back();
	}
	if (bTrailing && (Out.empty() || Out.back() != '/'))
	{
		Out += '/';
	}
	return FString(std::move(Out));
}

// Compares full paths as text: the folder counts as under itself, and symbolic links are not
// resolved.
bool FPaths::IsUnderDirectory(const FString& Path, const FString& Folder)
{
	const std::string Full = ConvertRelativePathToFull(Path).ToStdString();
	std::string Base = ConvertRelativePathToFull(Folder).ToStdString();
	while (Base.size() > 1 && Base.back() == '/')
	{
		Base.pop_back();
	}
	if (Full.compare(0, Base.size(), Base) != 0)
	{
		return false;
	}
	// A matching prefix is not enough: /a/bc starts with /a/b, but its next character is c, not a
	// slash. The root needs its own case because its slash is already part of the prefix.
	return Full.size() == Base.size() || Full[Base.size()] == '/' || Base == "/";
}
