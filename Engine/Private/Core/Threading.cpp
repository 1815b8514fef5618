#include "Core/Threading.h"

#include <atomic>

namespace
{
	// Static initialisation runs on the main thread, so this starts out as the process's first thread.
	std::atomic<std::thread::id> GameThreadId{std::this_thread::get_id()};
} // namespace

bool IsInGameThread()
{
	return std::this_thread::get_id() == GameThreadId.load();
}

void SetGameThread()
{
	GameThreadId.store(std::this_thread::get_id());
}

std::thread::id GetGameThreadId()
{
	return GameThreadId.load();
}
