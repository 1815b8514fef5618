/*
 * Sends log messages to GLog and ends the process on fatal ones. Logf formats and calls Log, which
 * passes a Fatal message on to Raise after the devices have received it. Raise runs the installed
 * handler, flushes and aborts.
 */
#include "Logging/LogMacros.h"

#include "Logging/OutputDevice.h"
#include "Misc/FatalError.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogConfig);
DEFINE_LOG_CATEGORY(LogStringTable);
DEFINE_LOG_CATEGORY(LogEngine);

FLogCategoryBase::FLogCategoryBase(const char* InName, ELogVerbosity::Type InDefaultVerbosity)
    : Name(InName)
    , DefaultVerbosity(InDefaultVerbosity)
    , Verbosity(InDefaultVerbosity)
{
}

void FMsg::Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::VPrintf(Format, Args);
	va_end(Args);
	Log(Category, Verbosity, Message);
}

void FMsg::Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	// The category's verbosity is not tested here, so a message that gets this far is sent.
	GLog->Serialize(*Message, Verbosity, Category.GetCategoryName());
	if (Verbosity == ELogVerbosity::Fatal)
	{
		// True keeps Raise from printing the message to stderr a second time.
		FFatalError::Raise(Message, true);
	}
}

namespace
{
	std::mutex HandlerMutex;
	FFatalErrorHandler& CurrentHandler()
	{
		static FFatalErrorHandler Handler;
		return Handler;
	}
} // namespace

FFatalErrorHandler FFatalError::SetHandler(FFatalErrorHandler Handler)
{
	std::lock_guard Lock(HandlerMutex);
	FFatalErrorHandler Previous = std::move(CurrentHandler());
	CurrentHandler() = std::move(Handler);
	return Previous;
}

void FFatalError::Raise(const FString& Message, bool bAlreadyLogged)
{
	FFatalErrorHandler Handler;
	{
		// Copied under the lock but called outside it, so a handler can call SetHandler without
		// deadlock.
		std::lock_guard Lock(HandlerMutex);
		Handler = CurrentHandler();
	}
	if (Handler)
	{
		// If the handler returns, the process still aborts.
		Handler(Message);
	}
	GLog->Flush();
	if (!bAlreadyLogged)
	{
		std::fprintf(stderr, "Fatal error: %s\n", *Message);
	}
	std::fflush(stdout);
	std::fflush(stderr);
	std::abort();
}

void FFatalError::Raisef(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::VPrintf(Format, Args);
	va_end(Args);
	Raise(Message);
}
