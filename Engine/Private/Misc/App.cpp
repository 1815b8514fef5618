#include "Misc/App.h"

#include <atomic>

namespace
{
	std::atomic<bool> bCheatsEnabled{false};
	std::atomic<bool> bRunning{false};
}

bool FApp::GetEnableCheats()
{
	return bCheatsEnabled.load();
}

void FApp::SetEnableCheats(bool bEnable)
{
	bCheatsEnabled.store(bEnable);
}

bool FApp::IsRunning()
{
	return bRunning.load();
}

void FApp::SetRunning(bool bInRunning)
{
	bRunning.store(bInRunning);
}
