#pragma once

// The engine reports problems as text through one log sink, which hands each message to the host's callbacks.
// The sink holds them weakly: the host owns its callbacks, and one that has gone is skipped.

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace aumbra
{
	class LogCallback
	{
	public:
		virtual ~LogCallback() = default;
		// The texts are valid only during the call.
		virtual void Log(const char* Tag, uint32_t Level, const char* Message) = 0;
	};

	// The engine's tag and its one level (error).
	inline constexpr const char* LogTag = "aumbra";
	inline constexpr uint32_t LogLevelError = 4;

	class LogSink
	{
	public:
		// Adds the callback when its owner still holds it; the sink keeps only a weak reference.
		void AddCallback(const std::weak_ptr<LogCallback>& Callback);

		// Delivers a formatted text to every callback still alive, in the order they were added.
		void Deliver(const char* Tag, uint32_t Level, const char* Text);

	private:
		struct Entry
		{
			LogCallback* Callback;
			std::weak_ptr<LogCallback> Weak;
		};
		std::mutex Mutex;
		std::vector<Entry> Entries;
	};

	// Formats printf-style and delivers; an empty text or a failed format delivers nothing. A null sink does nothing.
	void LogMessage(LogSink* Sink, const char* Tag, uint32_t Level, const char* Format, ...)
	    __attribute__((format(printf, 4, 5)));
	void LogMessageV(LogSink* Sink, const char* Tag, uint32_t Level, const char* Format, va_list Args);

	// An engine error in the common form "[<Operation>:<Line>] <message>", to the engine's log sink.
	void LogEngineError(const char* Operation, int Line, const char* Format, ...) __attribute__((format(printf, 3, 4)));
} // namespace aumbra
