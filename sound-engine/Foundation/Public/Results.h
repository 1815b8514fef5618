#pragma once

// Result codes of the sound engine. 0 is success; a failure has bit 31 set, its domain (the part of the engine
// where it began) in bits 23-16 and its code within the domain in bits 15-0. Callers pass failures on unchanged.

#include <cstdint>

namespace aumbra
{
	using Result = uint32_t;

	constexpr Result MakeFailure(uint32_t Domain, uint32_t Code)
	{
		return 0x80000000u | ((Domain & 0xFFu) << 16) | (Code & 0xFFFFu);
	}

	constexpr bool IsSuccess(Result Value)
	{
		return Value == 0;
	}
	constexpr bool IsFailure(Result Value)
	{
		return Value != 0;
	}
	constexpr uint32_t GetResultDomain(Result Value)
	{
		return (Value >> 16) & 0xFFu;
	}
	constexpr uint32_t GetResultCode(Result Value)
	{
		return Value & 0xFFFFu;
	}

	// The name of a code of the foundation ("UnsupportedVersion"), for people reading a failure; null for a code it
	// does not know.
	const char* GetResultName(Result Code);

	// Domains: each part of the engine raises its failures in its own domain.
	namespace Domain
	{
		constexpr uint32_t General = 0x00;
		constexpr uint32_t Tasks = 0x01;
		constexpr uint32_t BankText = 0x02;
		constexpr uint32_t Samples = 0x03;
		constexpr uint32_t FileSystem = 0x04;
		constexpr uint32_t Decoders = 0x05;
		constexpr uint32_t OutputDriver = 0x06;
		constexpr uint32_t BufferPool = 0x07;
		constexpr uint32_t SoundObjects = 0x08;
		constexpr uint32_t MediaSounds = 0x09;
		constexpr uint32_t Curves = 0x0a;
		constexpr uint32_t ObjectLookup = 0x0b;
		constexpr uint32_t Banks = 0x0d;
		constexpr uint32_t Actions = 0x0e;
		constexpr uint32_t ActionInstances = 0x0f;
		constexpr uint32_t Scenes = 0x10;
		constexpr uint32_t Emitters = 0x11;
		constexpr uint32_t Buses = 0x12;
		constexpr uint32_t Fades = 0x13;
		constexpr uint32_t Compressors = 0x14;
		constexpr uint32_t AttenuationPresets = 0x15;
		constexpr uint32_t SceneListeners = 0x16;
		constexpr uint32_t MultiEffects = 0x17;
		constexpr uint32_t Streams = 0x18;
		constexpr uint32_t MemoryStreams = 0x19;
		constexpr uint32_t BankMedia = 0x1a;
		constexpr uint32_t ObjectFlags = 0x1b;
		constexpr uint32_t EffectChains = 0x1c;
		constexpr uint32_t Modifiers = 0x1d;
		constexpr uint32_t PropertyProcessors = 0x1e;
		constexpr uint32_t PlaylistSelectors = 0x21;
		constexpr uint32_t SecondaryAudioHint = 0x22;
		constexpr uint32_t EffectUnits = 0x23;
		constexpr uint32_t AudioUnitSetup = 0x24;
		constexpr uint32_t NotificationSets = 0x25;
	} // namespace Domain

	// Codes raised by the foundation's data side and its files. Other parts keep their own codes beside their code.
	namespace Results
	{
		constexpr Result Success = 0;

		// General domain.
		constexpr Result Failed = 0x80000000;
		constexpr Result AlreadySetUp = 0x80000001;
		constexpr Result NotInitialised = 0x80000003;
		constexpr Result Missing = 0x80000006;
		constexpr Result IdTaken = 0x80000009;
		constexpr Result NullArgument = 0x8000000a;
		constexpr Result EmptyListPiece = 0x8000000c;

		// Bank text.
		constexpr Result BadBankText = 0x80020001;

		// Host file system and file streams.
		constexpr Result FileFailed = 0x80040000;
		constexpr Result FileAlreadyOpen = 0x80040001;
		constexpr Result FileNotOpen = 0x80040002;
		constexpr Result NoFileSystem = 0x80040003;

		// Object lookups.
		constexpr Result UnknownListKey = 0x800b0002;
		constexpr Result SwitchedOff = 0x800b0005;

		// Banks.
		constexpr Result BankNotLoaded = 0x800d0001;
		constexpr Result UnsupportedVersion = 0x800d0003;
		constexpr Result UnknownParameterName = 0x800d0005;
		constexpr Result HigherPriorityLoaded = 0x800d0007;
		constexpr Result BadParameterKind = 0x800d0008;

		// Stores that must not be empty.
		constexpr Result NoBuses = 0x80120007;
		constexpr Result NoAttenuationPresets = 0x80150001;
		constexpr Result NoBankMedia = 0x801a0001;

		// Object flags.
		constexpr Result FlagsNotSupported = 0x801b0001;

		// Sound files.
		constexpr Result ChunkOnPlainFile = 0x80180001;
		constexpr Result NoStream = 0x80180002;
		constexpr Result NoDataAccess = 0x80180003;

		// Memory streams.
		constexpr Result MemoryNotOpen = 0x80190001;
		constexpr Result MemorySeekOutside = 0x80190002;
		constexpr Result NoMediaBytes = 0x80190003;
		constexpr Result MemoryReadNothing = 0x80190005;
		constexpr Result MemoryWrite = 0x80190007;
	} // namespace Results
} // namespace aumbra
