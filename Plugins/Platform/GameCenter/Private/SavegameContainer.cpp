/*
 * Turns a savegame record into an encrypted image on disk and back. Writing runs record to JSON to
 * Seal (compress, append the length, pad, encrypt), then a free-space check and the file write;
 * reading runs Open, which undoes those steps in reverse, and then the JSON parser. Both
 * directions share one process-wide key, so BuildSaveEncryptionKey or
 * BuildSaveEncryptionKeyFromText has to run before the first save or load, or both are refused.
 * Free space comes from the volume, or from a replaceable query guarded by its own mutex.
 */
#include "SavegameContainer.h"

#include "AppleSDKUtils.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Misc/PropertyList.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>

namespace
{
	constexpr int32 LogInfo = 0;
	constexpr int32 LogError = 2;
	constexpr size_t BlockBytes = 16;

	// Filled once when the Game Center subsystem initialises, read by every container reader and writer after.
	struct FSaveKey
	{
		std::array<uint8, 32> Bytes{};
		// Tells an absent key from a real one; Seal and Open test this flag, not the bytes.
		bool bSet = false;
	};
	FSaveKey SaveEncryptionKey;

	std::mutex FreeSpaceQueryMutex;
	SavegameContainer::FFreeSpaceQuery FreeSpaceQuery;

	const char* const NoKeyMessage = "Savegame key is not set: no EncryptionKey and no bundle identifier";

	// AES-256 over whole blocks in place, each block alone.
	bool CryptBlocks(uint8* Data, size_t Size, bool bEncrypt)
	{
		// The deleter frees the context on each return path below.
		std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> Context(EVP_CIPHER_CTX_new(),
		                                                                          &EVP_CIPHER_CTX_free);
		if (!Context ||
		    EVP_CipherInit_ex(Context.get(), EVP_aes_256_ecb(), nullptr, SaveEncryptionKey.Bytes.data(), nullptr,
		                      bEncrypt ? 1 : 0) != 1 ||
		    EVP_CIPHER_CTX_set_padding(Context.get(), 0) != 1)
		{
			return false;
		}
		// EVP takes int lengths; images stay far below that (the payload cap), but go in slices all the same.
		constexpr size_t Slice = size_t{1} << 30;
		for (size_t Offset = 0; Offset < Size; Offset += Slice)
		{
			const int Length = static_cast<int>(std::min(Slice, Size - Offset));
			int Written = 0;
			// Padding is off and a slice is a multiple of 16, so each update must hand back
			// exactly as many bytes as it took. A different count means Size was not whole blocks.
			if (EVP_CipherUpdate(Context.get(), Data + Offset, &Written, Data + Offset, Length) != 1 ||
			    Written != Length)
			{
				return false;
			}
		}
		int Final = 0;
		// With padding off there is nothing left to write here; the call fails if a partial block
		// is pending.
		return EVP_CipherFinal_ex(Context.get(), Data + Size, &Final) == 1 && Final == 0;
	}

	bool QueryFreeSpace(const FString& Path, uint64& OutFreeBytes, int64& OutErrorCode)
	{
		{
			// The lock stays held while the replacement query runs, so that query must not call
			// SetFreeSpaceQueryForTesting, which takes the same non-recursive mutex.
			std::lock_guard<std::mutex> Lock(FreeSpaceQueryMutex);
			if (FreeSpaceQuery)
			{
				return FreeSpaceQuery(Path, OutFreeBytes, OutErrorCode);
			}
		}
		// The folder may not exist yet: its volume is that of the nearest folder above it that does.
		std::error_code Ignored;
		std::filesystem::path Folder(Path.ToStdString());
		// With only /a present, /a/b/c climbs to /a. The climb also stops at the root, which is
		// its own parent, and at a relative name without a parent; the error-code overload keeps a
		// failed lookup from throwing.
		while (!Folder.empty() && !std::filesystem::exists(Folder, Ignored) && Folder.has_parent_path() &&
		       Folder.parent_path() != Folder)
		{
			Folder = Folder.parent_path();
		}
		struct statvfs Stats
		{
		};
		if (statvfs(Folder.c_str(), &Stats) != 0)
		{
			OutErrorCode = errno;
			return false;
		}
		// Both factors are widened first so the product is formed in 64 bits: 1000 available
		// blocks of 4096 bytes give 4096000.
		OutFreeBytes = static_cast<uint64>(Stats.f_bavail) * static_cast<uint64>(Stats.f_frsize);
		return true;
	}

	void LogFreeSpaceFailure(const FString& Path, int64 ErrorCode)
	{
		FAppleSDKUtils::Log(LogError, FString::Printf("Failed to get attributes of filesystem for path <%s> <%lld>", *Path,
		                                              static_cast<long long>(ErrorCode)));
	}
}

namespace SavegameContainer
{
	// Repeats the text's bytes until 32 are filled and ignores what lies beyond the 32nd. "abc"
	// gives a, b, c, a, b, c and so on, ending in b, since 31 % 3 is 1. Empty text gives no key,
	// which also keeps the modulo below from dividing by zero.
	TOptional<std::array<uint8, 32>> MakeKey(const FString& Text)
	{
		TArray<uint8> Narrow;
		for (const uint32 CodePoint : Text.ToCodePoints())
		{
			// Every device derives the key alike: one "?" per code point above 127, not per UTF-8 byte.
			Narrow.push_back(CodePoint > 127 ? uint8('?') : static_cast<uint8>(CodePoint));
		}
		if (Narrow.empty())
		{
			return {};
		}
		std::array<uint8, 32> Key{};
		for (size_t Index = 0; Index < Key.size(); ++Index)
		{
			Key[Index] = Narrow[Index % Narrow.size()];
		}
		return Key;
	}

	// Image layout before encryption: the zlib stream, four bytes of uncompressed length, then the
	// padding. On failure OutImage is left empty and OutError is set.
	bool Seal(const uint8* Payload, size_t PayloadSize, TArray<uint8>& OutImage, FString& OutError)
	{
		OutImage.clear();
		if (!SaveEncryptionKey.bSet)
		{
			OutError = NoKeyMessage;
			return false;
		}
		if (PayloadSize > MaxPayloadBytes)
		{
			OutError = "Failed to serialize savegame";
			return false;
		}
		uLongf Compressed = compressBound(static_cast<uLong>(PayloadSize));
		// Room for the worst case: the largest possible stream, the length field and a full block
		// of padding, so the writes below need no further growth.
		OutImage.resize(Compressed + 4 + BlockBytes);
		if (compress(OutImage.data(), &Compressed, Payload, static_cast<uLong>(PayloadSize)) != Z_OK)
		{
			OutImage.clear();
			OutError = "Failed to compress memory";
			return false;
		}
		FAppleSDKUtils::Log(LogInfo, FString::Printf("Compressed save <%u> => <%d>", static_cast<uint32>(PayloadSize),
		                                             static_cast<int32>(Compressed)));
		size_t Size = Compressed;
		const uint32 Length = static_cast<uint32>(PayloadSize);
		// Lowest byte first, the order Open reads back: a length of 300 is stored as 44, 1, 0, 0.
		for (int32 Shift = 0; Shift < 32; Shift += 8)
		{
			OutImage[Size++] = static_cast<uint8>(Length >> Shift);
		}
		// Between 1 and 16, never 0, so the last byte always holds a padding count. A 100-byte
		// stream plus 4 makes 104, takes 8 and ends at 112; a 108-byte stream makes 112 and takes
		// a full 16.
		const size_t Padding = BlockBytes - Size % BlockBytes;
		std::memset(OutImage.data() + Size, static_cast<int>(Padding), Padding);
		Size += Padding;
		OutImage.resize(Size);
		if (!CryptBlocks(OutImage.data(), OutImage.size(), true))
		{
			OutImage.clear();
			OutError = "Failed to encrypt memory";
			return false;
		}
		return true;
	}

	// Works inside Image: it is decrypted in place and loses its padding, so the caller's buffer
	// no longer holds the file's bytes afterwards, even when a later step fails.
	bool Open(TArray<uint8>& Image, TArray<uint8>& OutPayload, FString& OutError)
	{
		OutPayload.clear();
		if (Image.empty())
		{
			OutError = "Empty save file";
			return false;
		}
		if (!SaveEncryptionKey.bSet)
		{
			OutError = NoKeyMessage;
			return false;
		}
		// The writer only makes whole blocks; anything else would have the decrypter read past the end.
		if (Image.size() % BlockBytes != 0)
		{
			OutError = FString::Printf("DecryptSave: Image length <%zu> is not a multiple of 16", Image.size());
			return false;
		}
		if (!CryptBlocks(Image.data(), Image.size(), false))
		{
			OutError = "Failed to decrypt memory";
			return false;
		}
		const size_t Padding = Image.back();
		if (Padding > BlockBytes || Padding > Image.size())
		{
			OutError = "DecryptSave: Invalid last byte";
			return false;
		}
		Image.resize(Image.size() - Padding);
		if (Image.size() < 4)
		{
			OutError = FString::Printf("DecryptSave: <%zu> bytes left after the padding, fewer than the length field",
			                           Image.size());
			return false;
		}
		// The length field is the last four bytes before the padding: with 104 bytes left, the
		// stream is bytes 0 to 99 and the length sits at 100 to 103.
		const size_t CompressedSize = Image.size() - 4;
		uint32 Length = 0;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			Length |= static_cast<uint32>(Image[CompressedSize + static_cast<size_t>(Index)]) << (8 * Index);
		}
		// Refused before allocating: deflate cannot have made this from so few bytes, or the writer never would.
		if (Length >= (uint32{1} << 31) || Length > MaxPayloadBytes ||
		    uint64{Length} > MaxInflateRatio * uint64{CompressedSize})
		{
			OutError = FString::Printf("DecryptSave: Stored length <%u> is impossible for <%zu> compressed bytes", Length,
			                           CompressedSize);
			return false;
		}
		// At least one byte, so zlib gets a real output pointer even for a stored length of 0; the
		// buffer is cut back to Length afterwards.
		OutPayload.resize(std::max<size_t>(Length, 1));
		// Goes in as the buffer's capacity and comes back as the number of bytes produced.
		uLongf Inflated = Length;
		// An inflated length other than N fails too: a shorter stream ends early and is caught by the count.
		if (uncompress(OutPayload.data(), &Inflated, Image.data(), static_cast<uLong>(CompressedSize)) != Z_OK ||
		    Inflated != Length)
		{
			OutPayload.clear();
			OutError = FString::Printf("Failed to uncompress memory. Expected size <%u>", Length);
			return false;
		}
		OutPayload.resize(Length);
		FAppleSDKUtils::Log(LogInfo, FString::Printf("Uncompressed save <%u> => <%d>", static_cast<uint32>(Image.size()),
		                                             static_cast<int32>(Length)));
		return true;
	}

	void SetFreeSpaceQueryForTesting(FFreeSpaceQuery Query)
	{
		std::lock_guard<std::mutex> Lock(FreeSpaceQueryMutex);
		// An empty function brings back the real volume query.
		FreeSpaceQuery = std::move(Query);
	}
}

void BuildSaveEncryptionKeyFromText(const FString& KeyText)
{
	const TOptional<std::array<uint8, 32>> Key = SavegameContainer::MakeKey(KeyText);
	// Empty text also clears a key set earlier, after which Seal and Open refuse to work.
	SaveEncryptionKey.bSet = Key.has_value();
	SaveEncryptionKey.Bytes = Key.value_or(std::array<uint8, 32>{});
	if (!Key)
	{
		FAppleSDKUtils::Log(LogError, NoKeyMessage);
	}
}

void BuildSaveEncryptionKey()
{
	FString KeyText;
	GConfig->GetString("Vellmark", "EncryptionKey", KeyText, GGameIni);
	// The configured text wins over the bundle identifier. A change in whichever one is used
	// changes the key, and images written under the old key can then no longer be read.
	if (KeyText.IsEmpty())
	{
		KeyText = GetBundleKeyText();
	}
	BuildSaveEncryptionKeyFromText(KeyText);
}

bool HasSaveEncryptionKey()
{
	return SaveEncryptionKey.bSet;
}

bool SerializeSave(const FGameCenterSavegame& Savegame, TArray<uint8>& OutImage)
{
	const FString Json = JsonStructToString(Savegame);
	// The payload is the text and its NUL, as every reader expects.
	const std::string& Text = Json.ToStdString();
	FString Error;
	if (!SavegameContainer::Seal(reinterpret_cast<const uint8*>(Text.c_str()), Text.size() + 1, OutImage, Error))
	{
		FAppleSDKUtils::Log(LogError, Error);
		return false;
	}
	return true;
}

ESaveFailureReason WriteSaveFile(const FGameCenterSavegame& Savegame, const FString& Path)
{
	TArray<uint8> Image;
	if (!SerializeSave(Savegame, Image))
	{
		FAppleSDKUtils::Log(LogError, "Failed to encrypt save");
		return ESaveFailureReason::Unknown;
	}
	// The room asked for is that of the save folder's volume, wherever Path lies.
	const FString Folder = GetApplicationSupportDirectory();
	uint64 FreeBytes = std::numeric_limits<int64>::max();
	int64 ErrorCode = 0;
	// A failed query is logged and counts as unlimited room, so it does not block the save; the
	// write itself then decides.
	if (!QueryFreeSpace(Folder, FreeBytes, ErrorCode))
	{
		LogFreeSpaceFailure(Folder, ErrorCode);
		FreeBytes = std::numeric_limits<int64>::max();
	}
	const uint64 Required = Image.size() + SavegameContainer::SpareBytesForWrite;
	// Exactly the required amount is enough. This case has its own reason, while other failures
	// report Unknown.
	if (FreeBytes < Required)
	{
		FAppleSDKUtils::Log(LogError, FString::Printf("Not enough space to write file: Required size <%llu> Avail space <%llu>",
		                                              static_cast<unsigned long long>(Required),
		                                              static_cast<unsigned long long>(FreeBytes)));
		return ESaveFailureReason::LocalDeviceFull;
	}
	// Written beside the target and renamed over it: a crash mid-write keeps the previous save whole.
	if (!FFileHelper::SaveArrayToFile(Image, Path))
	{
		FAppleSDKUtils::Log(LogError, "Failed to write save file");
		return ESaveFailureReason::Unknown;
	}
	return ESaveFailureReason::None;
}

// Image is used up by Open. OutError may be null and is written only on failure, which is logged
// either way.
bool DecryptSave(FGameCenterSavegame& OutSavegame, TArray<uint8>& Image, FString* OutError)
{
	TArray<uint8> Payload;
	FString Error;
	bool bRead = SavegameContainer::Open(Image, Payload, Error);
	if (bRead)
	{
		// The text ends at its first NUL.
		const auto End = std::find(Payload.begin(), Payload.end(), uint8{0});
		// A view into Payload, not a copy, so Payload must outlive the parse. Without a NUL, End
		// is the payload's end and the whole of it is the text.
		const std::string_view Text(reinterpret_cast<const char*>(Payload.data()),
		                            static_cast<size_t>(End - Payload.begin()));
		if (!JsonStringToStruct(Text, OutSavegame))
		{
			Error = "Failed to deserialize savegame";
			bRead = false;
		}
	}
	if (!bRead)
	{
		FAppleSDKUtils::Log(LogError, Error);
		if (OutError)
		{
			*OutError = Error;
		}
	}
	return bRead;
}

FString GetBundleKeyText()
{
	return FMainBundle::GetBundleIdentifier();
}

FString GetApplicationSupportDirectory()
{
	return FPaths::ApplicationSupportDir();
}

FString GetDocumentsDirectory()
{
	return FPaths::DocumentsDir();
}

FString GetCachesDirectory()
{
	return FPaths::CachesDir();
}

int64 GetFreeDiskSpace(const FString& Path)
{
	uint64 FreeBytes = 0;
	int64 ErrorCode = 0;
	if (!QueryFreeSpace(Path, FreeBytes, ErrorCode))
	{
		LogFreeSpaceFailure(Path, ErrorCode);
		// Failure reads as boundless space, not as a full disk, so callers that compare against a
		// needed size carry on.
		return std::numeric_limits<int64>::max();
	}
	// Clamped before the cast, since a count above the int64 maximum would otherwise turn
	// negative.
	return static_cast<int64>(std::min<uint64>(FreeBytes, std::numeric_limits<int64>::max()));
}
