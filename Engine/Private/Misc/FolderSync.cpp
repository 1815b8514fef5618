#include "Misc/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool SyncFolderEntries(const FString& Folder, FString* OutError)
{
	const auto Fail = [&](const char* What, int Error)
	{
		if (OutError)
		{
			*OutError = FString::Printf("cannot %s folder '%s': %s", What, *Folder, std::strerror(Error));
		}
		return false;
	};
	const int Fd = ::open(*Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (Fd < 0)
	{
		return Fail("open", errno);
	}
	int Error = ::fsync(Fd) == 0 ? 0 : errno;
	if (Error == EINVAL || Error == ENOTSUP)
	{
		Error = 0;
	}
	::close(Fd);
	return Error == 0 || Fail("flush", Error);
}
