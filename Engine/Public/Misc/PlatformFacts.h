#pragma once

// What the device says about itself, and its network state. On the device these come from the operating system; here
// the record starts from the host machine, and tests and tools set it (a machine identifier, a language list) to act
// as a given device.

#include "Core/String.h"

struct FPlatformFacts
{
	FString Machine;   // "hw.machine", the model identifier
	FString Model;     // the device model's marketing family
	FString OSVersion; // the operating system's version
	TArray<FString> PreferredLanguages;
	int32 NumCores = 1;
	int32 ScreenWidth = 0; // pixels
	int32 ScreenHeight = 0;
	float ScreenScale = 1.0f;
	// The primary GPU's brand; a device whose driver names none (and this headless host) says "GenericGPUBrand".
	FString GPUBrand = "GenericGPUBrand";

	static FPlatformFacts Get();
	static void Set(const FPlatformFacts& Facts);
	// Back to the host machine's own facts.
	static void Reset();
	// The host machine's facts: uname's machine and release, its core count, the languages of LANGUAGE or LANG.
	static FPlatformFacts FromHost();
};

// The engine's connection kinds, in its order.
enum class ENetworkConnectionType : uint8
{
	Unknown,
	None,
	AirplaneMode,
	Cell,
	WiFi,
	WiMAX,
	Bluetooth,
	Ethernet,
};

const char* LexToString(ENetworkConnectionType Type);

struct FPlatformNetwork
{
	// Ethernet until set.
	static ENetworkConnectionType GetNetworkConnectionType();
	static void SetNetworkConnectionType(ENetworkConnectionType Type);
};
