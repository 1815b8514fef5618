#pragma once

// Output devices receive every log line that passes its category's verbosity. The global redirector (GLog) hands each
// line to the devices attached to it; tests attach an FBufferedOutputDevice to see what was logged.

#include "Core/Name.h"
#include "Logging/LogVerbosity.h"

#include <mutex>

class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;

	virtual void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	// Time is seconds since the process started, or -1 when not known.
	virtual void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category, double Time)
	{
		(void)Time;
		Serialize(Text, Verbosity, Category);
	}
	virtual void Flush() {}
	// A device that answers false gets lines logged on other threads only when the game thread flushes the log.
	virtual bool CanBeUsedOnAnyThread() const { return false; }
};

struct FBufferedLine
{
	FString Data;
	FName Category;
	ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
	double Time = -1.0;
};

// Keeps every line it receives; usable from any thread.
class FBufferedOutputDevice : public FOutputDevice
{
public:
	using FOutputDevice::Serialize;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category, double Time) override;
	bool CanBeUsedOnAnyThread() const override { return true; }

	TArray<FBufferedLine> GetLines() const;
	void Clear();

private:
	mutable std::mutex Mutex;
	TArray<FBufferedLine> Lines;
};

// Writes "Category: Verbosity: Text" (without the verbosity for Log) to stderr, so stdout stays the program's own.
class FOutputDeviceStdErr : public FOutputDevice
{
public:
	using FOutputDevice::Serialize;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	bool CanBeUsedOnAnyThread() const override { return true; }
};

// Fans each line out to the attached devices. Lines logged off the game thread reach devices that cannot be used on
// any thread when the game thread next logs or calls FlushThreadedLogs. A device that can be used on any thread must
// stay alive while other threads may log.
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	FOutputDeviceRedirector();
	static FOutputDeviceRedirector* Get();
	// Removes a device from GLog. A device destroyed during the process's exit may outlive GLog (a function-local
	// static): then there is nothing left to remove it from, and this does nothing.
	static void RemoveFromGlobalLog(FOutputDevice* Device);

	// Devices are not owned; a device must be removed before it is destroyed. Adding a device twice adds it once.
	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	bool IsRedirectingTo(const FOutputDevice* Device) const;
	// The standard-error device attached by default; tests may remove it to keep their output quiet.
	FOutputDevice* GetStdErrDevice() { return &StdErr; }

	using FOutputDevice::Serialize;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category, double Time) override;
	// On the game thread: delivers buffered lines, then flushes every device.
	void Flush() override;
	void FlushThreadedLogs();
	bool CanBeUsedOnAnyThread() const override { return true; }

private:
	TArray<FOutputDevice*> CopyDevices() const;
	void DeliverBuffered(const TArray<FOutputDevice*>& Targets);

	mutable std::mutex DevicesMutex;
	std::mutex BufferMutex;
	TArray<FOutputDevice*> Devices;
	TArray<FBufferedLine> Buffered;
	FOutputDeviceStdErr StdErr;
};

#define GLog (FOutputDeviceRedirector::Get())

// Seconds since the process started, for log time stamps.
double GetLogSeconds();
