// trekwood savegame: reads a savegame container as JSON, or writes one from JSON, under the game's key; or saves a
// record through the Game Center subsystem run offline, as the game would.

#include "Savegame.h"

#include "OutputFile.h"

#include "AppleGameCenterSubsystem.h"
#include "GameCenterLocalStore.h"
#include "GameCenterSavegameLibrary.h"
#include "Core/Async.h"
#include "Core/DispatchQueue.h"
#include "GameFramework/GameInstance.h"
#include "Misc/App.h"
#include "Misc/FileHelper.h"
#include "Misc/FileManager.h"
#include "Modules/ModuleManager.h"
#include "SavegameContainer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

// At global scope, where the module defines its link symbol.
static void LinkGameCenterModule()
{
	LINK_STATIC_MODULE(GameCenter);
}

namespace Trekwood
{
	namespace
	{
		void PrintHelp()
		{
			PrintHelpText("Usage: trekwood savegame decode FILE [--key-text TEXT]\n"
			              "       trekwood savegame encode JSON FILE [--key-text TEXT]\n"
			              "       trekwood savegame list [--user ID] [--key-text TEXT]\n"
			              "       trekwood savegame save --data TEXT [--game-save-version N] [--key-text TEXT]\n\n"
			              "decode prints the record of the savegame container FILE as JSON.\n"
			              "encode reads the record from the JSON file (members missing from it keep their defaults) and\n"
			              "writes it to FILE as a container, replacing the file whole.\n"
			              "list prints the folder it lists, then the saves the game would load for the iCloud user ID\n"
			              "(default \"Unknown\", the id before sign-in) from the user folder, in both folder layouts: one\n"
			              "line each with UUID, unclaimed, deleted, modified (UTC), version and game save version. It only\n"
			              "reads: nothing is migrated or cleaned up.\n"
			              "save starts the Game Center subsystem with the cloud off, waits for the saves and settings to\n"
			              "load, saves a new record holding TEXT and prints the events the game hears, in order, and the\n"
			              "file written.\n"
			              "The key comes from the key text: --key-text, else \"EncryptionKey\" of [Vellmark] in the game\n"
			              "configuration, else the bundle identifier. A container that does not decrypt under it was\n"
			              "written under another key, or is damaged.\n");
		}

		// False means that no key could be built, which RunSavegame turns into one message before
		// a file or folder is touched. A text given on the command line wins over the configured
		// one; giving it empty is a usage error, not a silent fall back to the configuration.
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

		// Hands back exit code 3, so callers can return its result directly. It serves the reading
		// side and the writing side alike, with What naming the file concerned.
		int CannotAccess(const std::string& What, const FString& Error)
		{
			std::fprintf(stderr, "trekwood: savegame: %s: %s\n", What.c_str(), *Error);
			return 3;
		}

		// What a container that does not decode means to its reader. The container's own message says where reading
		// stopped; past the decryption that is as often a wrong key as damage, which the reader cannot tell apart.
		std::string WhyNotDecoded(TArray<uint8> Bytes)
		{
			// Length is judged before the key, since no key could make such a file open: 40 bytes
			// leave 8 over after two blocks of 16 and are refused here, while 48 bytes go on to
			// the checks below.
			if (Bytes.empty() || Bytes.size() % 16 != 0)
			{
				return "the file is no savegame container";
			}
			if (!HasSaveEncryptionKey())
			{
				return "give the key text with --key-text";
			}
			TArray<uint8> Payload;
			FString Error;
			// Only whether it opens counts here; the payload and the error text are dropped.
			// Opening proves the key fits, so the fault must lie in the record inside.
			if (SavegameContainer::Open(Bytes, Payload, Error))
			{
				return "the container opens under this key, but holds no savegame record";
			}
			return "the key text is wrong, or the file is damaged";
		}

		// Exit code 3 stands for a file that cannot be read; one that was read but does not decode
		// goes through Fail instead. Nothing reaches stdout unless the whole record was decoded.
		int Decode(const std::string& File)
		{
			std::string Bytes;
			std::string Why;
			if (!ReadInputFile(File, Bytes, Why))
			{
				return CannotAccess(File, FString(Why));
			}
			TArray<uint8> Image(Bytes.begin(), Bytes.end());
			FString Error;
			FGameCenterSavegame Record;
			// Decrypting works in place: why it failed is judged on the bytes as read.
			const TArray<uint8> AsRead = Image;
			if (!DecryptSave(Record, Image, &Error))
			{
				// The decoder's own message comes first and the likely cause follows in brackets,
				// judged on the untouched copy.
				return Fail("savegame: " + File + ": " + Error.ToStdString() + " (" + WhyNotDecoded(AsRead) + ")");
			}
			std::printf("%s\n", *JsonStructToString(Record));
			return 0;
		}

		// The output is opened last, after the JSON has been parsed and the container built in
		// memory, so input that fails either step leaves an existing FILE as it was.
		int Encode(const std::string& JsonFile, const std::string& File)
		{
			FString Text;
			FString Error;
			std::string Why;
			if (!ReadInputText(JsonFile, Text, Why))
			{
				return CannotAccess(JsonFile, FString(Why));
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
			FOutputFile Output;
			// The steps run left to right and stop at the first that fails; Output then holds the
			// text of that failure. Close is checked like the others, because a write can still
			// fail when the file is finished.
			if (!Output.Open(File) || !Output.Write(Image.data(), Image.size()) || !Output.Close())
			{
				return CannotAccess(File, FString(Output.Error()));
			}
			return 0;
		}

		// Needs the key set up by UseKey, as the saves are decrypted to be listed. A user without
		// saves still gets the folder lines and the heading, with code 0.
		int List(const FString& UserKey)
		{
			const FLoadSavegamesReturn Result = LoadAllSaves(UserKey);
			for (const FString& Dir : GetUserSaveDirs(UserKey))
			{
				std::printf("folder: %s\n", *Dir);
			}
			std::printf("uuid\tunclaimed\tdeleted\tmodified\tversion\tgameSaveVersion\n");
			for (const FGameCenterSavegame& Save : Result.Savegames)
			{
				// Tab-separated, with the columns in the order of the heading above; change both
				// together.
				std::printf("%s\t%s\t%s\t%s\t%d\t%d\n", *Save.UUID, Save.IsUnclaimed ? "yes" : "no",
				            Save.Deleted ? "yes" : "no", *Save.LastModifiedTime.ToString(), Save.Version,
				            Save.GameSaveVersion);
			}
			return 0;
		}
		const char* ReasonName(ESaveFailureReason Reason)
		{
			// Indexed by the enum's value, so the entries must stay in the order of
			// ESaveFailureReason. A value past the end answers "Unknown" instead of reading
			// outside the table.
			static const char* const Names[] = {"None",         "Conflict",      "NoCloud",      "LocalDeviceFull",
			                                    "CloudDeviceFull", "FutureVersion", "NetworkError", "Unknown"};
			const auto At = static_cast<size_t>(Reason);
			return At < std::size(Names) ? Names[At] : "Unknown";
		}

		// Runs every queue the subsystem's answers travel on; false once nothing is left to run.
		bool PumpOnce()
		{
			// Added up and not joined with ||, which would stop at the first queue that did some
			// work and leave the others waiting for that pass.
			return GetMainQueue().RunPending() + GetBackgroundQueue().RunPending() +
			           FGameThreadTaskQueue::Get().ProcessPending() >
			       0;
		}

		// Virtual time the save may take before it counts as stuck; the helpers' own watchdogs are shorter.
		constexpr int32 TimeLimitSteps = 600; // of 100 ms

		// Goes from start-up through loading to one save, driven by the subsystem's events.
		// Answers 0 when the file is there, 1 when the save was answered but no file resulted, and
		// 4 when either wait ran out.
		int SaveThroughSubsystem(const FString& Data, int32 GameSaveVersion, const std::optional<std::string>& KeyText)
		{
			FApp::SetRunning(true);
			// Set before the module and the game instance start, so that what they post waits for
			// PumpOnce and runs on this thread in a repeatable order.
			SetMainQueueMode(EDispatchQueueMode::Pumped);
			SetBackgroundQueueMode(EDispatchQueueMode::Pumped);
			// As in the game: the module gives the game instance its Game Center subsystem.
			LinkGameCenterModule();
			// Must come before Instance.Init: the subsystem is fetched right after it and
			// dereferenced without a test.
			FModuleManager::Get().LoadModule("GameCenter");
			UGameInstance Instance;
			Instance.Init();
			UAppleGameCenterSubsystem& Sub = *Instance.GetSubsystem<UAppleGameCenterSubsystem>();
			// Placed after Init, so the given text has the last word over a key built during
			// start-up, and before Begin, which starts loading the saves that need it.
			if (KeyText)
			{
				BuildSaveEncryptionKeyFromText(FString(*KeyText));
			}
			// The handlers below write to these locals by reference. Instance is shut down at the
			// end while they are still alive. The handlers are bound before Begin so that no early
			// event is missed.
			bool bLoaded = false;
			bool bSettings = false;
			// Three states: empty while no answer has come, then true or false as the save ended.
			std::optional<bool> Saved;
			FGameCenterSavegamePair SavedPair;
			Sub.OnGameCenterUserChange.AddLambda([](FUserDetails User)
			                                     { std::printf("OnGameCenterUserChange %s\n", *User.UserID); });
			Sub.OnICloudUserChange.AddLambda([](FUserDetails User)
			                                 { std::printf("OnICloudUserChange %s\n", *User.UserID); });
			Sub.OnSavegamesLoaded.AddLambda(
			    [&bLoaded](TArray<FGameCenterSavegamePair> Pairs)
			    {
				    std::printf("OnSavegamesLoaded %zu\n", Pairs.size());
				    bLoaded = true;
			    });
			Sub.OnRoamingSettingsUpdated.AddLambda(
			    [&bSettings]
			    {
				    std::printf("OnRoamingSettingsUpdated\n");
				    bSettings = true;
			    });
			Sub.OnSavegameSaved.AddLambda(
			    [&](bool bSuccess, ESaveFailureReason Reason, FGameCenterSavegamePair Pair)
			    {
				    std::printf("OnSavegameSaved %s %s\n", bSuccess ? "true" : "false", ReasonName(Reason));
				    // The first answer decides the outcome; later ones are printed but change
				    // neither Saved nor SavedPair.
				    if (!Saved)
				    {
					    Saved = bSuccess;
					    SavedPair = Pair;
				    }
			    });
			// Drains the queues, then moves their clocks on by 100 ms, and repeats until Done
			// holds or 600 steps have passed. That is 60 s of virtual time with no real sleeping,
			// so delayed work comes due at once.
			auto WaitFor = [](const std::function<bool()>& Done)
			{
				for (int32 Step = 0; Step < TimeLimitSteps && !Done(); ++Step)
				{
					// Done is asked between passes too, so queues that keep refilling themselves
					// cannot hold the loop once the goal is reached.
					while (PumpOnce() && !Done())
					{
					}
					// Both clocks move by the same step, which keeps delays on the two queues in
					// proportion.
					GetMainQueue().Advance(FTimespan::FromMilliseconds(100));
					GetBackgroundQueue().Advance(FTimespan::FromMilliseconds(100));
				}
				return Done();
			};
			Sub.Begin(GameSaveVersion, false);
			int Code = 0;
			// The two events may come in either order; saving starts only when both have been
			// heard.
			if (!WaitFor([&] { return bLoaded && bSettings; }))
			{
				std::fprintf(stderr, "trekwood: savegame: the saves and settings did not load in time\n");
				Code = 4;
			}
			else
			{
				// The new record brings its own UUID, from which the name of the expected file is
				// built further down.
				FGameCenterSavegame Record = UFGameCenterSavegameBlueprintFunctionLibrary::CreateNewSave();
				Record.Data = Data;
				Sub.Save(Record);
				// The answer alone is not enough: the subsystem must also have left its saving
				// state before the file is looked for and the instance shut down.
				if (!WaitFor([&] { return Saved.has_value() && !Sub.IsSaveInProgress(); }))
				{
					std::fprintf(stderr, "trekwood: savegame: the save did not end in time\n");
					Code = 4;
				}
				else
				{
					// An unclaimed record lies in a folder of its own; a claimed one lies under
					// the iCloud user the subsystem knows now, after the save.
					const FString Key = SavedPair.Savegame.IsUnclaimed ? FString("Unclaimed") : Sub.GetICloudUser().UserID;
					const FString File = GetUserSaveDir(Key, false) + Record.UUID + ".save";
					// A file is named only when it is there: a failed save has none to show.
					if (*Saved && IFileManager::Get().FileExists(File))
					{
						std::printf("file %s\n", *File);
					}
					else
					{
						// stdout may be buffered while stderr is not; flushing keeps the event
						// lines ahead of the message when both go to one place.
						std::fflush(stdout);
						std::fprintf(stderr, "trekwood: savegame: the save was not written\n");
						Code = 1;
					}
				}
			}
			// The instance goes first, as its subsystem comes from the module unloaded next.
			Instance.Shutdown();
			FModuleManager::Get().UnloadModule("GameCenter");
			return Code;
		}
	} // namespace

	// Checks run from the job to its words to its options, and wrong usage is thrown before a key
	// is built. 'save' branches off before UseKey because it sets its key inside the started game
	// instance.
	int RunSavegame(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelp();
			return 0;
		}
		const std::vector<std::string>& Words = Args.Positional();
		const std::string Job = Words.empty() ? std::string() : Words[0];
		const bool bDecode = Job == "decode";
		const bool bEncode = Job == "encode";
		const bool bList = Job == "list";
		const bool bSave = Job == "save";
		if (!bDecode && !bEncode && !bList && !bSave)
		{
			throw FUsageError(Job.empty() ? "say what to do: 'decode FILE', 'encode JSON FILE', 'list' or 'save'"
			                              : "unknown job '" + Job + "' (decode, encode, list, save)");
		}
		// The counts include the job word itself: 'decode FILE' is 2, 'encode JSON FILE' is 3,
		// 'list' and 'save' are 1.
		ExpectPositionals(Args, bDecode ? 2 : bEncode ? 3 : 1,
		                  bDecode ? "decode needs the container FILE ('-' for standard input)"
		                          : "encode needs the JSON to read and the container FILE to write");
		if (!bSave && (Args.Get("data") || Args.Get("game-save-version")))
		{
			throw FUsageError("--data and --game-save-version belong to 'savegame save'");
		}
		if (bSave)
		{
			const std::optional<std::string> Data = Args.Get("data");
			if (!Data)
			{
				throw FUsageError("save needs --data TEXT");
			}
			int32 Version = 0;
			if (const std::optional<std::string> Text = Args.Get("game-save-version"))
			{
				char* End = nullptr;
				const long Parsed = std::strtol(Text->c_str(), &End, 10);
				// strtol stops at the first character it cannot use, so "12x" leaves End on the x
				// and is refused. An empty text leaves End on the terminator and would pass as 0,
				// hence its own test.
				if (Text->empty() || *End != '\0' || Parsed < 0 || Parsed > std::numeric_limits<int32>::max())
				{
					throw FUsageError("--game-save-version needs a whole number from 0");
				}
				Version = static_cast<int32>(Parsed);
			}
			const std::optional<std::string> KeyText = Args.Get("key-text");
			// The rule of UseKey again, because this path does not go through it.
			if (KeyText && KeyText->empty())
			{
				throw FUsageError("--key-text needs a text");
			}
			return SaveThroughSubsystem(FString(*Data), Version, KeyText);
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
