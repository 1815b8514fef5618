#pragma once

// The game thread: the thread that runs all game logic. It is the thread that started the process, unless
// SetGameThread moves it (a test that drives the engine from another thread).

#include <thread>

bool IsInGameThread();
// Makes the calling thread the game thread.
void SetGameThread();
std::thread::id GetGameThreadId();
