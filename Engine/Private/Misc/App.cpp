/*
 * Holds one process-wide cheat flag, off at start, atomic for use across threads.
 */
#include "Misc/App.h"

#include <atomic>

namespace
{
	std::atomic<bool> bCheatsEnabled{false};
}

bool FApp::GetEnableCheats()
{
	return bCheatsEnabled.load();
}

void FApp::SetEnableCheats(bool bEnable)
{
	bCheatsEnabled.store(bEnable);
}
