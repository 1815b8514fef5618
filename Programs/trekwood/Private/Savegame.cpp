// trekwood savegame: reads a savegame container as JSON, or writes one from JSON, under the game's key.

#include "Savegame.h"

#include "GameCenterLocalStore.h"
#include "Misc/FileHelper.h"
#include "SavegameContainer.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		void PrintHelp()
		{
			std::printf("Usage: trekwood savegame decode FILE [--key-text TEXT]\n"
			            "       trekwood savegame encode JSON FILE [--key-text TEXT]\n"
			            "       trekwood savegame list [--user ID] [--key-text TEXT]\n\n"
			            "decode prints the record of the savegame container FILE as JSON; encode reads the record from\n"
			            "the JSON file (members missing from it keep their defaults) and writes it to FILE as a\n"
			            "container, replacing the file whole. list prints the saves the game would load for the iCloud\n"
			            "user ID (default \"Unknown\", the id before sign-in) from the user folder, in both folder layouts:\n"
			            "one line each with UUID, unclaimed, deleted, modified (UTC), version and game save version. It\n"
			            "only reads: nothing is migrated or cleaned up. The key comes from the key text: --key-text, else\n"
			            "\"EncryptionKey\" of [Vellmark] in the game configuration, else the bundle identifier.\n"
			            "Exit codes: 0 done, 1 the container or record could not be read or made, 2 bad usage, 3 a file\n"
			            "could not be read or written.\n");
		}

		bool UseKey(const FParsedArgs& Args)
		{
			if (const std::optional<std::string> KeyText = Args.Get("key-text"))
			{
				if (KeyText->empty())
				{
					throw FUsageError("--key-text needs a text");
				}
				BuildSaveEncryptionKeyFromText(FString(*KeyText));
			}
			else
			{
				BuildSaveEncryptionKey();
			}
			return HasSaveEncryptionKey();
		}

		int CannotAccess(const std::string& What, const FString& Error)
		{
			std::fprintf(stderr, "trekwood: savegame: %s: %s\n", What.c_str(), *Error);
			return 3;
		}

		int Decode(const std::string& File)
		{
			TArray<uint8> Image;
			FString Error;
			if (!FFileHelper::LoadFileToArray(Image, FString(File), &Error))
			{
				return CannotAccess(File, Error);
			}
			FGameCenterSavegame Record;
			if (!DecryptSave(Record, Image, &Error))
			{
				return Fail("savegame: " + File + ": " + Error.ToStdString());
			}
			std::printf("%s\n", *JsonStructToString(Record));
			return 0;
		}

		int Encode(const std::string& JsonFile, const std::string& File)
		{
			FString Text;
			FString Error;
			if (!FFileHelper::LoadFileToString(Text, FString(JsonFile), &Error))
			{
				return CannotAccess(JsonFile, Error);
			}
			FGameCenterSavegame Record;
			if (!JsonStringToStruct(Text.View(), Record, &Error))
			{
				return Fail("savegame: " + JsonFile + ": " + Error.ToStdString());
			}
			TArray<uint8> Image;
			if (!SerializeSave(Record, Image))
			{
				return Fail("savegame: the record cannot be made into a container");
			}
			if (!FFileHelper::SaveArrayToFile(Image, FString(File), &Error))
			{
				return CannotAccess(File, Error);
			}
			return 0;
		}

		int List(const FString& UserKey)
		{
			const FLoadSavegamesReturn Result = LoadAllSaves(UserKey);
			std::printf("uuid\tunclaimed\tdeleted\tmodified\tversion\tgameSaveVersion\n");
			for (const FGameCenterSavegame& Save : Result.Savegames)
			{
				std::printf("%s\t%s\t%s\t%s\t%d\t%d\n", *Save.UUID, Save.IsUnclaimed ? "yes" : "no",
				            Save.Deleted ? "yes" : "no", *Save.LastModifiedTime.ToString(), Save.Version,
				            Save.GameSaveVersion);
			}
			return 0;
		}
	} // namespace

	int RunSavegame(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelp();
			return 0;
		}
		const std::vector<std::string>& Words = Args.Positional();
		const bool bDecode = Words.size() == 2 && Words[0] == "decode";
		const bool bEncode = Words.size() == 3 && Words[0] == "encode";
		const bool bList = Words.size() == 1 && Words[0] == "list";
		if (!bDecode && !bEncode && !bList)
		{
			throw FUsageError("savegame needs 'decode FILE', 'encode JSON FILE' or 'list'");
		}
		if (!bList && Args.Get("user"))
		{
			throw FUsageError("--user belongs to 'savegame list'");
		}
		if (!UseKey(Args))
		{
			return Fail("savegame: no key text: set EncryptionKey in [Vellmark], a bundle identifier or --key-text");
		}
		if (bList)
		{
			return List(FString(Args.Get("user").value_or("Unknown")));
		}
		return bDecode ? Decode(Words[1]) : Encode(Words[1], Words[2]);
	}
}
