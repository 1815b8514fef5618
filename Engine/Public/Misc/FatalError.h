#pragma once

// The low-level fatal error: reports a message and ends the process. Tests replace the handler (for example with one
// that throws) to observe fatal paths; a handler that returns falls through to the default behaviour, which flushes
// the log, writes "Fatal error: <message>" to stderr and aborts.

#include "Core/String.h"

#include <functional>
#include <stdexcept>

using FFatalErrorHandler = std::function<void(const FString& Message)>;

struct FFatalError
{
	// Installs Handler (an empty one restores the default) and returns the previous handler.
	static FFatalErrorHandler SetHandler(FFatalErrorHandler Handler);
	// bAlreadyLogged: the message already reached the log (UE_LOG with Fatal), so the default does not repeat it.
	[[noreturn]] static void Raise(const FString& Message, bool bAlreadyLogged = false);
	[[noreturn]] static void Raisef(const char* Format, ...) TREKWOOD_PRINTF_FORMAT(1, 2);
};

// What a test handler may throw to unwind out of a fatal path.
struct FFatalErrorException : std::runtime_error
{
	using std::runtime_error::runtime_error;
};

// Installs a handler for the lifetime of the guard and restores the previous one afterwards.
class FScopedFatalErrorHandler
{
public:
	explicit FScopedFatalErrorHandler(FFatalErrorHandler Handler)
	    : Previous(FFatalError::SetHandler(std::move(Handler)))
	{
	}
	~FScopedFatalErrorHandler() { FFatalError::SetHandler(std::move(Previous)); }
	FScopedFatalErrorHandler(const FScopedFatalErrorHandler&) = delete;
	FScopedFatalErrorHandler& operator=(const FScopedFatalErrorHandler&) = delete;

private:
	FFatalErrorHandler Previous;
};

#define LowLevelFatalError(Format, ...) FFatalError::Raisef(Format __VA_OPT__(, ) __VA_ARGS__)
