#pragma once

// An exclusive lock on a folder that several processes change at once (a cache folder two game starts share, a save
// folder two runs write into): flock on the folder itself, so there is no extra file to leave behind, and a holder
// that dies releases it with its descriptors. Whoever reads what is there, merges or edits and writes it back holds
// the folder while it does, so no process writes over what another has just written.
//
// - The lock is re-entrant for the thread that holds it: a caller holding it may call code that takes it again.
// - Another thread of the same process waits as another process does.
// - It comes before any other lock of its users.

#include "Core/String.h"

#include <chrono>
#include <memory>

class FFolderLock
{
public:
	// Blocks until the folder is this thread's. A folder that cannot be opened (or locked) is not locked (IsLocked
	// false) and the caller goes on, as it would without other processes.
	explicit FFolderLock(const FString& Folder);
	// The same, waiting at most Wait for another holder: IsBusy then says the wait ran out, and HolderPid who holds it.
	FFolderLock(const FString& Folder, std::chrono::milliseconds Wait);
	~FFolderLock();
	FFolderLock(const FFolderLock&) = delete;
	FFolderLock& operator=(const FFolderLock&) = delete;

	bool IsLocked() const;
	bool IsBusy() const { return bBusy; }
	// The process that held the folder when the wait ran out (this one's for another of its threads), 0 when the
	// system does not say.
	int32 HolderPid() const { return Holder; }

	struct FEntry;

private:
	void Take(const FString& Folder, const std::chrono::milliseconds* Wait);

	std::shared_ptr<FEntry> Entry;
	bool bOwned = false; // this object holds a level of the entry
	bool bBusy = false;
	int32 Holder = 0;
};
