/*
 * Passes each log line to the registered output devices, depending on the calling thread. The game
 * thread writes to every device at once; another thread writes only to devices usable on any
 * thread and buffers a copy for the rest. The game thread empties that buffer before its next
 * line, or on FlushThreadedLogs or Flush. The device list and the buffer have separate mutexes.
 */
#include "Logging/OutputDevice.h"

#include "Core/Threading.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
	// A steady clock keeps log times from jumping when the system clock is changed.
	const auto ProcessStart = std::chrono::steady_clock::now();
}

double GetLogSeconds()
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProcessStart).count();
}

const char* ToString(ELogVerbosity::Type Verbosity)
{
	switch (Verbosity)
	{
		case ELogVerbosity::NoLogging:
			return "NoLogging";
		case ELogVerbosity::Fatal:
			return "Fatal";
		case ELogVerbosity::Error:
			return "Error";
		case ELogVerbosity::Warning:
			return "Warning";
		case ELogVerbosity::Display:
			return "Display";
		case ELogVerbosity::Log:
			return "Log";
		case ELogVerbosity::Verbose:
			return "Verbose";
		case ELogVerbosity::VeryVerbose:
			return "VeryVerbose";
		default:
			return "UnknownVerbosity";
	}
}

bool ParseLogVerbosityFromString(const FString& Text, ELogVerbosity::Type& OutVerbosity)
{
	static const struct
	{
		const char* Name;
		ELogVerbosity::Type Value;
	} Names[] = {
	    {"NoLogging", ELogVerbosity::NoLogging},
	    {"Fatal", ELogVerbosity::Fatal},
	    {"Error", ELogVerbosity::Error},
	    {"Warning", ELogVerbosity::Warning},
	    {"Display", ELogVerbosity::Display},
	    {"Log", ELogVerbosity::Log},
	    {"Verbose", ELogVerbosity::Verbose},
	    {"VeryVerbose", ELogVerbosity::VeryVerbose},
	    {"All", ELogVerbosity::All},
	};
	// The whole text must match, ignoring case. Without a match OutVerbosity keeps its old value.
	for (const auto& Entry : Names)
	{
		if (Text.Equals(Entry.Name, ESearchCase::IgnoreCase))
		{
			OutVerbosity = Entry.Value;
			return true;
		}
	}
	return false;
}

void FBufferedOutputDevice::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// A negative time marks a line that arrived without one.
	Serialize(Text, Verbosity, Category, -1.0);
}

void FBufferedOutputDevice::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category,
                                      double Time)
{
	std::lock_guard Lock(Mutex);
	Lines.push_back({FString(Text), Category, Verbosity, Time});
}

TArray<FBufferedLine> FBufferedOutputDevice::GetLines() const
{
	std::lock_guard Lock(Mutex);
	// Copies under the lock, so the caller can read the result while other threads add lines.
	return Lines;
}

void FBufferedOutputDevice::Clear()
{
	std::lock_guard Lock(Mutex);
	Lines.clear();
}

void FOutputDeviceStdErr::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	const std::string& CategoryName = Category.GetPlainNameString();
	// The routine levels leave out their name: "LogCore: text", against "LogCore: Warning: text"
	// for the others.
	if (Verbosity == ELogVerbosity::Log || Verbosity == ELogVerbosity::Verbose ||
	    Verbosity == ELogVerbosity::VeryVerbose)
	{
		std::fprintf(stderr, "%s: %s\n", CategoryName.c_str(), Text);
	}
	else
	{
		std::fprintf(stderr, "%s: %s: %s\n", CategoryName.c_str(), ToString(Verbosity), Text);
	}
}

void FOutputDeviceStdErr::Flush()
{
	std::fflush(stderr);
}

FOutputDeviceRedirector::FOutputDeviceRedirector()
{
	// Present from the start, so lines logged before any device is added still reach stderr.
	Devices.push_back(&StdErr);
}

namespace
{
	// Plain flags, constant-initialised, so they stay readable through the whole of the process's exit.
	constinit bool bGlobalLogMade = false;
	constinit bool bGlobalLogGone = false;

	// Ties the two flags to the global redirector alone; any other FOutputDeviceRedirector leaves
	// them untouched.
	class FGlobalLog : public FOutputDeviceRedirector
	{
	public:
		FGlobalLog() { bGlobalLogMade = true; }
		// Runs before the base class destroys its members, so the flag is already set when the
		// device list goes away.
		~FGlobalLog() { bGlobalLogGone = true; }
	};
} // namespace

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FGlobalLog Redirector;
	return &Redirector;
}

void FOutputDeviceRedirector::RemoveFromGlobalLog(FOutputDevice* Device)
{
	// A device destroyed during exit may outlive the global log, and one destroyed early may
	// precede it. Calling Get() in the second case would build the log just to remove nothing.
	if (bGlobalLogMade && !bGlobalLogGone)
	{
		Get()->RemoveOutputDevice(Device);
	}
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	std::lock_guard Lock(DevicesMutex);
	// Null is ignored, and so is a device already listed, which would otherwise get every line
	// twice.
	if (Device && std::find(Devices.begin(), Devices.end(), Device) == Devices.end())
	{
		Devices.push_back(Device);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	std::lock_guard Lock(DevicesMutex);
	Devices.erase(std::remove(Devices.begin(), Devices.end(), Device), Devices.end());
}

bool FOutputDeviceRedirector::IsRedirectingTo(const FOutputDevice* Device) const
{
	std::lock_guard Lock(DevicesMutex);
	return std::find(Devices.begin(), Devices.end(), Device) != Devices.end();
}

TArray<FOutputDevice*> FOutputDeviceRedirector::CopyDevices() const
{
	std::lock_guard Lock(DevicesMutex);
	return Devices;
}

void FOutputDeviceRedirector::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// The time is taken on the logging thread, so a buffered line shows when it was logged and not
	// when it was delivered.
	Serialize(Text, Verbosity, Category, GetLogSeconds());
}

void FOutputDeviceRedirector::Serialize(const char* Text, ELogVerbosity::Type Verbosity, const FName& Category,
                                        double Time)
{
	// No lock is held while a device runs: a device may log, or take a lock that another thread holds while logging.
	const TArray<FOutputDevice*> Targets = CopyDevices();
	if (IsInGameThread())
	{
		// Lines waiting from other threads go out first, ahead of the newer one.
		DeliverBuffered(Targets);
		for (FOutputDevice* Device : Targets)
		{
			Device->Serialize(Text, Verbosity, Category, Time);
		}
		return;
	}
	bool bNeedsBuffer = false;
	for (FOutputDevice* Device : Targets)
	{
		if (Device->CanBeUsedOnAnyThread())
		{
			Device->Serialize(Text, Verbosity, Category, Time);
		}
		else
		{
			bNeedsBuffer = true;
		}
	}
	if (bNeedsBuffer)
	{
		std::lock_guard Lock(BufferMutex);
		// Copies the text, because the caller's pointer need not outlive this call.
		Buffered.push_back({FString(Text), Category, Verbosity, Time});
	}
}

void FOutputDeviceRedirector::DeliverBuffered(const TArray<FOutputDevice*>& Targets)
{
	TArray<FBufferedLine> Lines;
	{
		std::lock_guard Lock(BufferMutex);
		// Takes all waiting lines in one step. A device that logs during delivery then finds an
		// empty buffer, so no line is delivered twice.
		Lines.swap(Buffered);
	}
	for (const FBufferedLine& Line : Lines)
	{
		for (FOutputDevice* Device : Targets)
		{
			// The other devices already got this line on the thread that logged it.
			if (!Device->CanBeUsedOnAnyThread())
			{
				Device->Serialize(*Line.Data, Line.Verbosity, Line.Category, Line.Time);
			}
		}
	}
}

void FOutputDeviceRedirector::FlushThreadedLogs()
{
	if (IsInGameThread())
	{
		DeliverBuffered(CopyDevices());
	}
}

void FOutputDeviceRedirector::Flush()
{
	// Buffered lines and device flushes are left to the game thread; on any other thread this does
	// nothing.
	if (!IsInGameThread())
	{
		return;
	}
	const TArray<FOutputDevice*> Targets = CopyDevices();
	DeliverBuffered(Targets);
	for (FOutputDevice* Device : Targets)
	{
		Device->Flush();
	}
}
