/*
 * Serves the engine's file calls from memory: the adapter checks a path, the file object loads all
 * its bytes on construction, and reads and seeks then move a position over that array. The
 * position never passes the end, and each object Open hands out must go back through Close, which
 * deletes it.
 */
#include "AumbraFiles.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <algorithm>
#include <cstring>
#include <string_view>

FString FUnrealMemoryFile::ResolvePath(const char* Path)
{
	FString Sub;
	if (!GConfig->GetString("Aumbra", "ContentSubDirectory", Sub, GGameIni))
	{
		Sub = "aumbra";
	}
	return FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectContentDir(), Sub, FString(Path)));
}

FUnrealMemoryFile::FUnrealMemoryFile(const char* Path)
{
	if (!FFileHelper::LoadFileToArray(Data, ResolvePath(Path)))
	{
		Data.clear();
	}
}

int32_t FUnrealMemoryFile::Read(void* Destination, uint32_t Length)
{
	const uint32_t Size = uint32_t(Data.size());
	const uint32_t Count = std::min(Length, Size - std::min(Position, Size));
	// An empty file or a position at the end copies nothing and answers 0.
	if (Count > 0)
	{
		std::memcpy(Destination, Data.data() + Position, Count);
	}
	Position += Count;
	return int32_t(Count);
}

int32_t FUnrealMemoryFile::Seek(int32_t Offset, int32_t Origin)
{
	const uint32_t Size = uint32_t(Data.size());
	const uint32_t Base = Origin == 2 ? Size : Origin == 1 ? Position : 0;
	// Unsigned arithmetic: a negative offset counts back from the base.
	const uint32_t Target = Base + uint32_t(Offset);
	// Seek(-1, 0) wraps to 4294967295, so it too ends here.
	if (Target > Size)
	{
		Position = Size;
		return -1;
	}
	Position = Target;
	return 0;
}

bool FUnrealFileSystemAdapter::IsSafeContentPath(const char* Path)
{
	if (!Path || !*Path || Path[0] == '/' || Path[0] == '\\')
	{
		return false;
	}
	std::string_view Rest(Path);
	while (!Rest.empty())
	{
		const size_t End = Rest.find_first_of("/\\");
		// Only a whole part equal to ".." refuses the path; "a..b" passes.
		if (Rest.substr(0, End) == "..")
		{
			return false;
		}
		Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
	}
	return true;
}

aumbra::AumbraFile* FUnrealFileSystemAdapter::Open(const char* Path, uint32_t /*Mode*/)
{
	return IsSafeContentPath(Path) ? new FUnrealMemoryFile(Path) : nullptr;
}
