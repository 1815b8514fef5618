#pragma once

// The platform's low-level debug output and its forced exit.
//
// - Debug output: text written as it is, below the engine log (on the device, the system console). By default it
//   goes to stderr; a sink replaces that (tests capture with FScopedLowLevelOutputCapture). Callable from any thread.
// - Forced exit: ends the process at once, without the engine's shutdown (by default _exit with the code). A handler
//   may stand in for it; the forced exit does not return either way, so a handler that returns is followed by _exit.

#include "Core/String.h"

#include <functional>
#include <mutex>

struct FLowLevelOutput
{
	static void Write(const FString& Text);
	// Installs Sink (empty: stderr again) and returns the previous one.
	static std::function<void(const FString&)> SetSink(std::function<void(const FString&)> Sink);

	[[noreturn]] static void ForceExit(int32 ExitCode);
	static std::function<void(int32)> SetForcedExitHandler(std::function<void(int32)> Handler);
};

// Keeps every text written to the debug output for its lifetime.
class FScopedLowLevelOutputCapture
{
public:
	FScopedLowLevelOutputCapture();
	~FScopedLowLevelOutputCapture();
	FScopedLowLevelOutputCapture(const FScopedLowLevelOutputCapture&) = delete;
	FScopedLowLevelOutputCapture& operator=(const FScopedLowLevelOutputCapture&) = delete;

	TArray<FString> GetLines() const;
	void Clear();

private:
	struct FState
	{
		mutable std::mutex Mutex;
		TArray<FString> Lines;
	};
	std::shared_ptr<FState> State = std::make_shared<FState>();
	std::function<void(const FString&)> Previous;
};
