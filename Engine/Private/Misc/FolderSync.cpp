/*
 * Flushes a folder's own entries with fsync, treating file systems that cannot do this as success,
 * and optionally words the failure for the caller.
 */
#include "Misc/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool FolderSyncUnsupported(int Error)
{
	return Error == EINVAL || Error == ENOTSUP || Error == EOPNOTSUPP;
}

int FolderSyncErrno(const FString& Folder, bool* bOutOpened)
{
	const int Fd = ::open(*Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (bOutOpened)
	{
		*bOutOpened = Fd >= 0;
	}
	if (Fd < 0)
	{
		return errno;
	}
	// The errno is saved before close can overwrite it.
	const int Error = ::fsync(Fd) == 0 ? 0 : errno;
	::close(Fd);
	// EINVAL, for example, becomes 0, whereas EIO is returned.
	return FolderSyncUnsupported(Error) ? 0 : Error;
}

bool SyncFolderEntries(const FString& Folder, FString* OutError)
{
	bool bOpened = false;
	const int Error = FolderSyncErrno(Folder, &bOpened);
	if (Error != 0 && OutError)
	{
		*OutError = FString::Printf("cannot %s folder '%s': %s", bOpened ? "flush" : "open", *Folder,
		                            std::strerror(Error));
	}
	return Error == 0;
}
