/*
 * Sends raw text to a replaceable sink, or to stderr when none is set, and ends the process after
 * giving a replaceable handler its turn. The scoped capture installs its own sink and puts the
 * previous one back on destruction, so nested captures must end in reverse order.
 */
#include "Misc/LowLevelOutput.h"

#include <cstdio>
#include <unistd.h>

namespace
{
	std::mutex GOutputMutex;
	std::function<void(const FString&)> GSink;
	std::function<void(int32)> GExitHandler;
} // namespace

void FLowLevelOutput::Write(const FString& Text)
{
	std::function<void(const FString&)> Sink;
	{
		std::lock_guard Lock(GOutputMutex);
		// Copied so that the sink runs outside the lock and may itself call Write or SetSink
		// without deadlocking.
		Sink = GSink;
	}
	if (Sink)
	{
		Sink(Text);
		return;
	}
	std::fwrite(*Text, 1, Text.ToStdString().size(), stderr);
	std::fflush(stderr);
}

std::function<void(const FString&)> FLowLevelOutput::SetSink(std::function<void(const FString&)> Sink)
{
	std::lock_guard Lock(GOutputMutex);
	std::swap(GSink, Sink);
	return Sink;
}

void FLowLevelOutput::ForceExit(int32 ExitCode)
{
	std::function<void(int32)> Handler;
	{
		std::lock_guard Lock(GOutputMutex);
		Handler = GExitHandler;
	}
	if (Handler)
	{
		// If the handler returns, the process still ends below.
		Handler(ExitCode);
	}
	std::fflush(stderr);
	::_exit(ExitCode);
}

std::function<void(int32)> FLowLevelOutput::SetForcedExitHandler(std::function<void(int32)> Handler)
{
	std::lock_guard Lock(GOutputMutex);
	std::swap(GExitHandler, Handler);
	return Handler;
}

FScopedLowLevelOutputCapture::FScopedLowLevelOutputCapture()
{
	// The sink shares ownership of the state, so a Write on another thread that has already copied
	// the sink can finish after this object is gone.
	std::shared_ptr<FState> Captured = State;
	Previous = FLowLevelOutput::SetSink([Captured](const FString& Text) {
		std::lock_guard Lock(Captured->Mutex);
		Captured->Lines.push_back(Text);
	});
}

FScopedLowLevelOutputCapture::~FScopedLowLevelOutputCapture()
{
	FLowLevelOutput::SetSink(std::move(Previous));
}

TArray<FString> FScopedLowLevelOutputCapture::GetLines() const
{
	std::lock_guard Lock(State->Mutex);
	return State->Lines;
}

void FScopedLowLevelOutputCapture::Clear()
{
	std::lock_guard Lock(State->Mutex);
	State->Lines.clear();
}
