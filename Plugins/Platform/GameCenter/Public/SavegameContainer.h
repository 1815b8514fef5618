#pragma once

// The savegame container: how a record leaves memory (a local ".save" file, an iCloud record, a helper's answer).
//
//   image = zlib(payload) | N as 4 bytes little-endian | P bytes of value P (1..16, to a whole 16-byte block)
//
// where the payload is the record's pretty-printed JSON text and one NUL byte (N its length), and the whole image
// is then encrypted with AES-256 block by block (ECB, no padding of its own) under the process's savegame key.
// There is no magic number or checksum. The layout and the key's derivation are shared with every device the game
// runs on, so both are fixed. The key comes from deployment configuration: this is obfuscation, not protection.
//
// Failures are logged through the platform log hook (FAppleSDKUtils::Log); nothing here logs the key, its text or
// a decrypted payload.

#include "CoreMinimal.h"

#include "GameCenterSavegame.h"

#include <array>

namespace SavegameContainer
{
	// A payload (and so a record) above this is neither written nor read: a reader must not allocate what a
	// damaged length field claims.
	inline constexpr uint32 MaxPayloadBytes = 64u * 1024u * 1024u;
	// Deflate never shrinks data by more than this factor (zlib reaches about 1029 on zeros).
	inline constexpr uint64 MaxInflateRatio = 1032;
	// What a container file write needs free beyond the image itself.
	inline constexpr uint64 SpareBytesForWrite = 102400;

	// The 32 key bytes from a key text: each code point above 127 narrowed to one "?", the text repeated until 32
	// bytes are filled (the last copy cut short; a longer text is cut to 32). Empty when Text is empty.
	TOptional<std::array<uint8, 32>> MakeKey(const FString& Text);

	// The container layer alone, over payload bytes (the JSON text and its NUL). Both use the process key and
	// return false with the failure's message in OutError.
	bool Seal(const uint8* Payload, size_t PayloadSize, TArray<uint8>& OutImage, FString& OutError);
	// Decrypts and shortens Image in place, then inflates it into OutPayload. Never reads outside the image.
	bool Open(TArray<uint8>& Image, TArray<uint8>& OutPayload, FString& OutError);

	// Where WriteSaveFile's free-space query goes: returns false with the error code when the volume cannot be
	// asked. Tests install one to act as a full or failing volume; null restores statvfs.
	using FFreeSpaceQuery = TFunction<bool(const FString& Path, uint64& OutFreeBytes, int64& OutErrorCode)>;
	void SetFreeSpaceQueryForTesting(FFreeSpaceQuery Query);
}

// The process's savegame key, built from "EncryptionKey" of [Vellmark] in the game configuration, else the bundle
// identifier. When both are empty no key is made and every container read and write fails.
void BuildSaveEncryptionKey();
// Builds the key from the given text instead (the key text of a tool's command line).
void BuildSaveEncryptionKeyFromText(const FString& KeyText);
bool HasSaveEncryptionKey();

// True when OutImage holds a complete container image of Savegame.
bool SerializeSave(const FGameCenterSavegame& Savegame, TArray<uint8>& OutImage);
// Writes the container file atomically (the old file stays whole until the new one is complete). None,
// LocalDeviceFull (the volume lacks the image + 102,400 bytes; nothing touched) or Unknown.
ESaveFailureReason WriteSaveFile(const FGameCenterSavegame& Savegame, const FString& Path);
// Reads Image into OutSavegame; members missing from the record leave OutSavegame's fields as passed. Image is
// decrypted and shortened in place. OutError, when given, receives the logged message.
bool DecryptSave(FGameCenterSavegame& OutSavegame, TArray<uint8>& Image, FString* OutError = nullptr);

// The main bundle's identifier; empty when there is none.
FString GetBundleKeyText();
// The user-domain folders, each ending with "/".
FString GetApplicationSupportDirectory();
FString GetDocumentsDirectory();
FString GetCachesDirectory();
// Free bytes of the volume that holds Path; on failure an error log and the largest int64.
int64 GetFreeDiskSpace(const FString& Path);
