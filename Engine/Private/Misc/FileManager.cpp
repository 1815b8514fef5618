/*
 * Answers questions about the local disk and changes it through std::filesystem, using the
 * overloads that fill an error code, so failures come back as false, -1 or a shorter list. The
 * searches append bare names or paths to the caller's array and sort just what they added. The
 * recursive walk calls a visitor instead and lets it stop early. Operations that create or delete
 * look at the disk again afterwards, so their result describes the final state and not merely the
 * call.
 */
#include "Misc/FileManager.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
	// On a mismatch the last "*" takes one more character and matching resumes after it. With
	// "abcbd" and "a*bd", the star first takes nothing, "b" fits but "c" is not "d"; it grows to
	// "b", then "bc", and "bd" completes the match. Earlier stars never need revisiting.
	bool MatchFrom(std::string_view Name, std::string_view Pattern)
	{
		// Iterative wildcard match with backtracking to the last "*".
		size_t N = 0, P = 0, StarP = std::string_view::npos, StarN = 0;
		while (N < Name.size())
		{
			if (P < Pattern.size() &&
			    (Pattern[P] == '?' || StringCase::ToLowerAscii(Pattern[P]) == StringCase::ToLowerAscii(Name[N])))
			{
				++N;
				++P;
			}
			else if (P < Pattern.size() && Pattern[P] == '*')
			{
				StarP = P++;
				StarN = N;
			}
			else if (StarP != std::string_view::npos)
			{
				P = StarP + 1;
				N = ++StarN;
			}
			else
			{
				return false;
			}
		}
		// The name is used up, so only stars, which can match nothing, may remain; an empty
		// pattern therefore matches only an empty name.
		while (P < Pattern.size() && Pattern[P] == '*')
		{
			++P;
		}
		return P == Pattern.size();
	}

	void SortByBytes(TArray<FString>& Names, size_t From)
	{
		std::sort(Names.begin() + static_cast<std::ptrdiff_t>(From), Names.end(), FStringCaseSensitiveLess());
	}
} // namespace

IFileManager& IFileManager::Get()
{
	static IFileManager Manager;
	return Manager;
}

bool IFileManager::MatchesWildcard(const FString& Name, const FString& Wildcard)
{
	return MatchFrom(Name.View(), Wildcard.View());
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const FString& Directory, const FString& Extension) const
{
	// "*.txt", ".txt" and "txt" all become ".txt"; "*" and an empty extension become empty, which
	// accepts every regular file.
	FString Wanted = Extension;
	if (Wanted.StartsWith("*"))
	{
		Wanted = Wanted.RightChop(1);
	}
	if (!Wanted.IsEmpty() && !Wanted.StartsWith("."))
	{
		Wanted = "." + Wanted;
	}
	std::error_code Error;
	const size_t First = FoundFiles.size();
	for (fs::directory_iterator It(Directory.ToStdString(), Error), End; !Error && It != End; It.increment(Error))
	{
		// Kept apart from the loop's error, so an entry whose type cannot be read is skipped
		// without ending the listing.
		std::error_code TypeError;
		if (!It->is_regular_file(TypeError))
		{
			continue;
		}
		const FString Name(It->path().filename().string());
		if (Wanted.IsEmpty() || Name.EndsWith(Wanted, ESearchCase::IgnoreCase))
		{
			FoundFiles.push_back(Name);
		}
	}
	SortByBytes(FoundFiles, First);
}

void IFileManager::FindFilesRecursive(TArray<FString>& FoundPaths, const FString& StartDirectory,
                                      const FString& Wildcard, bool bFiles, bool bDirectories) const
{
	std::error_code Error;
	const size_t First = FoundPaths.size();
	// The default options do not descend into links to folders, though is_directory follows a
	// link, so such a link can still be reported itself.
	for (fs::recursive_directory_iterator It(StartDirectory.ToStdString(), Error), End; !Error && It != End;
	     It.increment(Error))
	{
		std::error_code TypeError;
		const bool bIsDirectory = It->is_directory(TypeError);
		const bool bIsFile = It->is_regular_file(TypeError);
		if ((bIsFile && bFiles) || (bIsDirectory && bDirectories))
		{
			// The wildcard sees only the last path component, while the whole path is stored.
			if (MatchesWildcard(FString(It->path().filename().string()), Wildcard))
			{
				FoundPaths.push_back(FString(It->path().generic_string()));
			}
		}
	}
	SortByBytes(FoundPaths, First);
}

bool IFileManager::FileExists(const FString& Filename) const
{
	std::error_code Error;
	return fs::is_regular_file(Filename.ToStdString(), Error);
}

bool IFileManager::DirectoryExists(const FString& Directory) const
{
	std::error_code Error;
	return fs::is_directory(Directory.ToStdString(), Error);
}

int64 IFileManager::FileSize(const FString& Filename) const
{
	std::error_code Error;
	const auto Size = fs::file_size(Filename.ToStdString(), Error);
	return Error ? -1 : static_cast<int64>(Size);
}

bool IFileManager::MakeDirectory(const FString& Path, bool bTree) const
{
	std::error_code Error;
	if (bTree)
	{
		fs::create_directories(Path.ToStdString(), Error);
	}
	else
	{
		fs::create_directory(Path.ToStdString(), Error);
	}
	// A folder that already existed counts as success, whatever the create call reported.
	return DirectoryExists(Path);
}

bool IFileManager::Delete(const FString& Filename) const
{
	std::error_code Error;
	if (fs::is_directory(Filename.ToStdString(), Error))
	{
		return false;
	}
	fs::remove(Filename.ToStdString(), Error);
	// Removing a missing file sets no error, so the result is true when nothing was there.
	return !Error && !fs::exists(Filename.ToStdString(), Error);
}

bool IFileManager::DeleteDirectory(const FString& Path, bool bTree) const
{
	std::error_code Error;
	if (bTree)
	{
		fs::remove_all(Path.ToStdString(), Error);
	}
	else
	{
		// Without bTree, a folder that still has entries makes this fail and stays in place.
		fs::remove(Path.ToStdString(), Error);
	}
	return !Error && !fs::exists(Path.ToStdString(), Error);
}

bool IFileManager::Move(const FString& Destination, const FString& Source) const
{
	std::error_code Error;
	fs::rename(Source.ToStdString(), Destination.ToStdString(), Error);
	return !Error;
}

bool IFileManager::Copy(const FString& Destination, const FString& Source, bool bReplace) const
{
	std::error_code Error;
	if (!fs::is_regular_file(Source.ToStdString(), Error))
	{
		return false;
	}
	const auto Options = bReplace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
	// Without bReplace, an existing destination is an error and gives false.
	return fs::copy_file(Source.ToStdString(), Destination.ToStdString(), Options, Error) && !Error;
}

namespace
{
	// Parents are visited before their contents, and a false from the visitor unwinds every level
	// of the recursion.
	bool WalkFolder(const fs::path& Folder, const TFunction<bool(const FString&, bool)>& Visitor)
	{
		std::error_code Error;
		// The listing is complete before the first visit, so changes the visitor makes cannot
		// disturb an open iterator, and sorting gives a repeatable order.
		std::vector<fs::directory_entry> Entries;
		for (fs::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
		{
			Entries.push_back(*It);
		}
		std::sort(Entries.begin(), Entries.end(),
		          [](const fs::directory_entry& A, const fs::directory_entry& B) { return A.path() < B.path(); });
		for (const fs::directory_entry& Entry : Entries)
		{
			std::error_code TypeError;
			// A link to a folder is visited as an entry, not followed: the walk stays inside the tree.
			const bool bIsDirectory = Entry.is_directory(TypeError) && !Entry.is_symlink(TypeError);
			if (!Visitor(FString(Entry.path().generic_string()), bIsDirectory))
			{
				return false;
			}
			if (bIsDirectory && !WalkFolder(Entry.path(), Visitor))
			{
				return false;
			}
		}
		return true;
	}
}

bool IFileManager::IterateDirectoryRecursively(const FString& Directory,
                                               const TFunction<bool(const FString&, bool)>& Visitor) const
{
	std::error_code Error;
	if (!fs::is_directory(Directory.ToStdString(), Error))
	{
		return false;
	}
	FString Root = Directory;
	// "data//" becomes "data"; the length check keeps "/" from becoming empty.
	while (Root.EndsWith("/") && Root.Len() > 1)
	{
		Root = Root.LeftChop(1);
	}
	return WalkFolder(fs::path(Root.ToStdString()), Visitor);
}
