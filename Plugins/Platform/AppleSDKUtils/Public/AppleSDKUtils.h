#pragma once

// The one log hook of the platform-side helpers (savegame files, iCloud, Game Center, notifications). Their messages
// are already formatted; level 0 is information, 1 a warning and 2 an error. By default the hook discards them. A
// sink can be installed to see them (tests do); Log never blocks and may be called from any thread.

#include "CoreMinimal.h"

#include <mutex>

class IAppleSDKLogSink
{
public:
	virtual ~IAppleSDKLogSink() = default;
	// Called on the thread that logged, possibly on several threads at once.
	virtual void Receive(int32 Level, const char* Message) = 0;
};

class FAppleSDKUtils
{
public:
	static void Log(int32 Level, const char* Message);
	static void Log(int32 Level, const FString& Message) { Log(Level, *Message); }

	// Installs Sink (null: discard again). The previous sink gets no message once this returns, so its owner may
	// destroy it then.
	static void SetLogSink(IAppleSDKLogSink* Sink);
};

// A sink that keeps every message, installed for its lifetime.
class FScopedAppleSDKLogCapture : public IAppleSDKLogSink
{
public:
	struct FMessage
	{
		int32 Level = 0;
		FString Text;
	};

	FScopedAppleSDKLogCapture();
	~FScopedAppleSDKLogCapture() override;
	void Receive(int32 Level, const char* Message) override;
	TArray<FMessage> GetMessages() const;

private:
	mutable std::mutex Mutex;
	TArray<FMessage> Messages;
};
