/*
 * Formats log messages and passes them to registered callbacks. The sink holds callbacks weakly,
 * so registering does not keep them alive. The free functions format printf-style text and end in
 * Deliver, which calls the callbacks in order of registration.
 */
#include "LogSink.h"

#include "Globals.h"

#include <cstdio>
#include <string>

namespace aumbra
{
	// A callback that has already expired is ignored.
	void LogSink::AddCallback(const std::weak_ptr<LogCallback>& Callback)
	{
		if (std::shared_ptr<LogCallback> Alive = Callback.lock())
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Entries.push_back({Alive.get(), Alive});
		}
	}

	void LogSink::Deliver(const char* Tag, uint32_t Level, const char* Text)
	{
		// The lock is held during the calls, so a callback must not log to or register with this
		// sink from inside Log.
		std::lock_guard<std::mutex> Lock(Mutex);
		for (const Entry& Item : Entries)
		{
			// Held for the call, so the host cannot free it while it logs.
			if (std::shared_ptr<LogCallback> Alive = Item.Weak.lock(); Alive && Item.Callback)
			{
				Item.Callback->Log(Tag, Level, Text);
			}
		}
	}

	void LogMessageV(LogSink* Sink, const char* Tag, uint32_t Level, const char* Format, va_list Args)
	{
		if (!Sink || !Format)
		{
			return;
		}
		std::string Text(16, '\0');
		va_list Copy;
		// vsnprintf uses up its argument list, so each pass needs a copy.
		va_copy(Copy, Args);
		const int Needed = std::vsnprintf(Text.data(), Text.size(), Format, Copy);
		va_end(Copy);
		if (Needed <= 0)
		{
			return;
		}
		// The terminator needs a byte: 15 characters fit the first buffer, 16 need a second pass.
		if (static_cast<size_t>(Needed) >= Text.size())
		{
			Text.assign(static_cast<size_t>(Needed) + 1, '\0');
			va_list Again;
			va_copy(Again, Args);
			const int Written = std::vsnprintf(Text.data(), Text.size(), Format, Again);
			va_end(Again);
			if (Written <= 0)
			{
				return;
			}
		}
		Text.resize(static_cast<size_t>(Needed));
		Sink->Deliver(Tag, Level, Text.c_str());
	}

	void LogMessage(LogSink* Sink, const char* Tag, uint32_t Level, const char* Format, ...)
	{
		va_list Args;
		va_start(Args, Format);
		LogMessageV(Sink, Tag, Level, Format, Args);
		va_end(Args);
	}

	void LogEngineError(const char* Operation, int Line, const char* Format, ...)
	{
		LogSink* Sink = GLogSink.Get();
		if (!Sink)
		{
			return;
		}
		char Small[16];
		va_list Args;
		va_start(Args, Format);
		va_list Copy;
		va_copy(Copy, Args);
		const int Needed = std::vsnprintf(Small, sizeof(Small), Format, Copy);
		va_end(Copy);
		std::string Message;
		// If formatting fails, the prefix is still logged with an empty message.
		if (Needed > 0)
		{
			Message.assign(static_cast<size_t>(Needed) + 1, '\0');
			std::vsnprintf(Message.data(), Message.size(), Format, Args);
			Message.resize(static_cast<size_t>(Needed));
		}
		va_end(Args);
		LogMessage(Sink, LogTag, LogLevelError, "[%s:%d] %s", Operation, Line, Message.c_str());
	}
} // namespace aumbra
