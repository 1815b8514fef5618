#pragma once

// The narrow face of the device's haptics: hardware support, the haptic engine with its start, stop and reset
// handlers, pattern players made from pattern dictionaries or played from files, and the input streams that read
// pattern files on the main run loop.

#include "CoreMinimal.h"

#include <rapidjson/document.h>

#include <functional>
#include <memory>

namespace EHapticStopReason
{
inline constexpr int32 SystemError = -1;
inline constexpr int32 AudioSessionInterrupt = 1;
inline constexpr int32 ApplicationSuspended = 2;
inline constexpr int32 IdleTimeout = 3;
} // namespace EHapticStopReason

class IHapticPatternPlayer
{
public:
	virtual ~IHapticPatternPlayer() = default;
	virtual bool StartAtTime(double Time, FString& OutError) = 0;
};

class IHapticEngine
{
public:
	virtual ~IHapticEngine() = default;
	// Starts asynchronously; the completion (empty error: started) runs on the engine's queue.
	virtual void StartWithCompletionHandler(std::function<void(const FString& Error)> Completion) = 0;
	virtual bool StartAndReturnError(FString& OutError) = 0;
	// Both run on the engine's queue.
	virtual void SetResetHandler(std::function<void()> Handler) = 0;
	virtual void SetStoppedHandler(std::function<void(int32 Reason)> Handler) = 0;
	// Null with an error when the dictionary is no pattern.
	virtual std::shared_ptr<IHapticPatternPlayer> CreatePlayer(const rapidjson::Value& Pattern, FString& OutError) = 0;
	virtual bool PlayPatternFromURL(const FString& Path, FString& OutError) = 0;
};

enum class EStreamEvent : uint8
{
	OpenCompleted,
	HasBytesAvailable,
	HasSpaceAvailable,
	ErrorOccurred,
	EndEncountered,
};

// A file read in pieces; events arrive on the main queue once the stream is open.
class IInputStream
{
public:
	virtual ~IInputStream() = default;
	virtual void SetDelegate(std::function<void(EStreamEvent)> Delegate) = 0;
	virtual void Open() = 0;
	// Up to MaxLength bytes; negative on an error.
	virtual int64 Read(uint8* Buffer, int64 MaxLength) = 0;
	virtual void Close() = 0;
};

class IHapticsPlatform
{
public:
	virtual ~IHapticsPlatform() = default;
	virtual bool SupportsHaptics() const = 0;
	// On the application's shared audio session; null with an error when it cannot be made.
	virtual std::shared_ptr<IHapticEngine> MakeEngine(FString& OutError) = 0;
	// Null when the file cannot be opened for reading.
	virtual std::shared_ptr<IInputStream> MakeInputStream(const FString& Path) = 0;
};

// The platform the haptics subsystem uses; without one set, a device with no haptic hardware.
struct FHapticsPlatformProvider
{
	static void Set(std::shared_ptr<IHapticsPlatform> Platform);
	static std::shared_ptr<IHapticsPlatform> Current();
};
