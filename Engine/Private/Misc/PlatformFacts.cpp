/*
 * Reports facts about the machine and the network connection type. The facts are read from the
 * host at the first Get and kept, so later changes to the environment show only after Reset; Set
 * puts given facts in their place. The connection type is a separate atomic value that starts as
 * Ethernet and changes only through its setter.
 */
#include "Misc/PlatformFacts.h"

#include <sys/utsname.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace
{
	std::mutex FactsMutex;
	std::optional<FPlatformFacts> SetFacts;
	std::atomic<ENetworkConnectionType> ConnectionType{ENetworkConnectionType::Ethernet};
} // namespace

FPlatformFacts FPlatformFacts::FromHost()
{
	FPlatformFacts Facts;
	utsname Name{};
	if (uname(&Name) == 0)
	{
		Facts.Machine = Name.machine;
		Facts.Model = Name.sysname;
		Facts.OSVersion = Name.release;
	}
	// hardware_concurrency returns 0 when the count is unknown; at least one core is reported.
	Facts.NumCores = static_cast<int32>(std::max(1u, std::thread::hardware_concurrency()));
	// LANGUAGE can hold a colon-separated list in order of preference; LANG is the fallback when
	// it is unset or empty.
	const char* Languages = std::getenv("LANGUAGE");
	if (!Languages || !*Languages)
	{
		Languages = std::getenv("LANG");
	}
	if (Languages && *Languages)
	{
		TArray<FString> Parts;
		FString(Languages).ParseIntoArray(Parts, ":");
		for (FString& Part : Parts)
		{
			// "fr_FR.UTF-8" -> "fr-FR"
			FString Language;
			if (!Part.Split(".", &Language, nullptr))
			{
				Language = Part;
			}
			Language.ReplaceInline("_", "-");
			// C and POSIX name no language: LANG=C.UTF-8 becomes C and is dropped, and the list
			// falls back to en below.
			if (!Language.IsEmpty() && Language != "C" && Language != "POSIX")
			{
				Facts.PreferredLanguages.push_back(Language);
			}
		}
	}
	if (Facts.PreferredLanguages.empty())
	{
		Facts.PreferredLanguages.push_back("en");
	}
	return Facts;
}

FPlatformFacts FPlatformFacts::Get()
{
	std::lock_guard Lock(FactsMutex);
	if (!SetFacts)
	{
		// Runs with FactsMutex held, so FromHost must not call Get, Set or Reset.
		SetFacts = FromHost();
	}
	return *SetFacts;
}

void FPlatformFacts::Set(const FPlatformFacts& Facts)
{
	std::lock_guard Lock(FactsMutex);
	SetFacts = Facts;
}

void FPlatformFacts::Reset()
{
	std::lock_guard Lock(FactsMutex);
	SetFacts.reset();
}

const char* LexToString(ENetworkConnectionType Type)
{
	switch (Type)
	{
		case ENetworkConnectionType::None:
			return "None";
		case ENetworkConnectionType::AirplaneMode:
			return "AirplaneMode";
		case ENetworkConnectionType::Cell:
			return "Cell";
		case ENetworkConnectionType::WiFi:
			return "WiFi";
		case ENetworkConnectionType::WiMAX:
			return "WiMAX";
		case ENetworkConnectionType::Bluetooth:
			return "Bluetooth";
		case ENetworkConnectionType::Ethernet:
			return "Ethernet";
		case ENetworkConnectionType::Unknown:
		default:
			return "Unknown";
	}
}

ENetworkConnectionType FPlatformNetwork::GetNetworkConnectionType()
{
	return ConnectionType.load();
}

void FPlatformNetwork::SetNetworkConnectionType(ENetworkConnectionType Type)
{
	ConnectionType.store(Type);
}
