// The container reader on outside bytes: as they come (length and key checks), and encrypted first, so that the
// padding, length, inflate and JSON-to-record steps see the fuzzer's own bytes. Seeds are the fixture images,
// decrypted.

#include "SavegameContainer.h"

#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>

namespace
{
	constexpr const char* KeyText = "abcde";

	TArray<uint8> Encrypt(const uint8_t* Data, size_t Size)
	{
		TArray<uint8> Image(Data, Data + Size / 16 * 16);
		const auto Key = SavegameContainer::MakeKey(KeyText);
		EVP_CIPHER_CTX* Context = EVP_CIPHER_CTX_new();
		int Written = 0;
		EVP_EncryptInit_ex(Context, EVP_aes_256_ecb(), nullptr, Key->data(), nullptr);
		EVP_CIPHER_CTX_set_padding(Context, 0);
		if (!Image.empty())
		{
			EVP_EncryptUpdate(Context, Image.data(), &Written, Image.data(), static_cast<int>(Image.size()));
		}
		EVP_CIPHER_CTX_free(Context);
		return Image;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const bool bKeyed = [] {
		BuildSaveEncryptionKeyFromText(KeyText);
		return true;
	}();
	(void)bKeyed;
	FGameCenterSavegame Record;
	TArray<uint8> Raw(Data, Data + Size);
	DecryptSave(Record, Raw);

	TArray<uint8> Image = Encrypt(Data, Size);
	FGameCenterSavegame Read;
	if (DecryptSave(Read, Image))
	{
		// Whatever was read must go back into a container that reads the same.
		TArray<uint8> Again;
		if (!SerializeSave(Read, Again))
		{
			__builtin_trap();
		}
		FGameCenterSavegame Twice;
		if (!DecryptSave(Twice, Again) || JsonStructToString(Twice) != JsonStructToString(Read))
		{
			__builtin_trap();
		}
	}
	return 0;
}
