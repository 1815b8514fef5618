// `trekwood save edit FILE OP [ARGS...] [-o OUT]`: one profile edit of a save text, as the game makes it outside a
// run, written back through the game's save-file writer. The operations are the save edits' own table.

#include "Save.h"

#include "ClockOptions.h"
#include "OutputFile.h"
#include "Sim.h"

#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "SaveData/SaveTextEdits.h"
#include "SaveData/SaveTextFile.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>

namespace Trekwood
{
	namespace
	{
		// Yields the parsed number or throws FUsageError, so callers use the result without
		// testing it. What only names the argument in the message, as in "SET takes a row number,
		// not 'x'".
		uint32 ParseRow(const std::string& Word, const char* What)
		{
			uint32 Row = 0;
			if (!ParseWholeText(Word, Row))
			{
				throw FUsageError(std::string(What) + " takes a row number, not '" + Word + "'");
			}
			return Row;
		}

		// Four spellings pass, compared exactly: "True" or "yes" throws, so a typing slip can't
		// quietly become false.
		bool ParseFlag(const std::string& Word)
		{
			if (Word == "true" || Word == "1")
			{
				return true;
			}
			if (Word == "false" || Word == "0")
			{
				return false;
			}
			throw FUsageError("a flag is true or false, not '" + Word + "'");
		}

		FDateTime ParseTime(const std::string& Word)
		{
			FDateTime Time;
			if (!FDateTime::ParseIso8601(Word.c_str(), Time))
			{
				throw FUsageError("a time is ISO 8601, not '" + Word + "'");
			}
			return Time;
		}

		/** "KEY=VALUE" into Key and Value. */
		void SplitField(const std::string& Word, std::string& Key, std::string& Value)
		{
			// The split is at the first '=', so later ones stay in the value: "a=b=c" gives "a"
			// and "b=c". "animals=" gives an empty value, which the list parsers take as no rows;
			// "=1" gives an empty key, which matches no key in the callers and ends in their
			// error.
			const size_t Equals = Word.find('=');
			if (Equals == std::string::npos)
			{
				throw FUsageError("expected KEY=VALUE, not '" + Word + "'");
			}
			Key = Word.substr(0, Equals);
			Value = Word.substr(Equals + 1);
		}

		/** "1,2,3" (or nothing) as rows. */
		std::vector<uint32> ParseRows(const std::string& List)
		{
			std::vector<uint32> Rows;
			std::stringstream Stream(List);
			// An empty List runs the loop zero times, and a comma at the very end adds no item:
			// "1,2," gives 1 and 2. An empty item in the middle, as in "1,,2", does reach
			// ParseRow.
			for (std::string Item; std::getline(Stream, Item, ',');)
			{
				Rows.push_back(ParseRow(Item, "a list"));
			}
			return Rows;
		}

		// Appends rows to a container of enumeration values or of row IDs. Inserting at end()
		// keeps one body for both sequences and ordered sets, where the position is just a hint.
		// What the container already holds stays, so a key given in two words collects the rows of
		// both.
		template <typename TContainer>
		void AddRows(TContainer& Out, const std::vector<uint32>& Rows)
		{
			for (const uint32 Row : Rows)
			{
				using TId = typename TContainer::value_type;
				// The test must be made at compile time: std::underlying_type_t has no meaning for
				// an ID class, so the enumeration branch must not be instantiated for one.
				if constexpr (std::is_enum_v<TId>)
				{
					// The limit is that of the enumeration's storage, not of its named values.
					// With one unsigned byte, 255 passes and 300 throws; cast unchecked, 300 would
					// turn into 44.
					if (Row > std::numeric_limits<std::underlying_type_t<TId>>::max())
					{
						// Narrowed, it would name another value.
						throw FUsageError("a list value " + std::to_string(Row) + " is past its enumeration");
					}
					Out.insert(Out.end(), TId(Row));
				}
				else
				{
					Out.insert(Out.end(), TId(int32(Row)));
				}
			}
		}

		// Takes one KEY=VALUE word and adds it to Viewed. The two popup keys carry a flag and must
		// return before the value is read as a row list, since "true" is no row number. A repeated
		// popup key overwrites the earlier flag, whereas a repeated list key adds to its rows.
		void ParseViewed(const std::string& Word, FUnviewedContent& Viewed)
		{
			std::string Key;
			std::string Value;
			SplitField(Word, Key, Value);
			if (Key == "party-popup" || Key == "character-popup")
			{
				(Key == "party-popup" ? Viewed.IsRandomizePartyPopupShowed : Viewed.IsRandomizeCharacterPopupShowed) =
				    ParseFlag(Value);
				return;
			}
			const std::vector<uint32> Rows = ParseRows(Value);
			if (Key == "scenarios") AddRows(Viewed.Scenarios, Rows);
			else if (Key == "breadcrumbs") AddRows(Viewed.ScenarioTypeBreadcrumbs, Rows);
			else if (Key == "animals") AddRows(Viewed.Animals, Rows);
			else if (Key == "fish") AddRows(Viewed.Fish, Rows);
			else if (Key == "cryptids") AddRows(Viewed.Cryptids, Rows);
			else throw FUsageError("viewed content has scenarios, breadcrumbs, animals, fish, cryptids, party-popup and "
			                       "character-popup, not '" + Key + "'");
		}

		// The unlock counterpart of ParseViewed, with row lists only. The value is parsed before
		// the key is looked at, so a word wrong in both is reported for its rows.
		void ParseUnlocks(const std::string& Word, FUnlockableItemList& List)
		{
			std::string Key;
			std::string Value;
			SplitField(Word, Key, Value);
			const std::vector<uint32> Rows = ParseRows(Value);
			if (Key == "characters") AddRows(List.Characters, Rows);
			else if (Key == "wagons") AddRows(List.Wagons, Rows);
			else if (Key == "scenarios") AddRows(List.Scenarios, Rows);
			else if (Key == "items") AddRows(List.Items, Rows);
			else if (Key == "epitaph-groups") AddRows(List.EpitaphGroups, Rows);
			else throw FUsageError("unlocks are characters, wagons, scenarios, items and epitaph-groups, not '" + Key + "'");
		}

		// A numeric key returns only when its value parses; otherwise control drops through the
		// remaining tests to the throw at the end, which thus serves both unknown keys and bad
		// numbers. A bad start or synced value throws from ParseTime instead, with the message
		// about ISO 8601.
		void ParseSteps(const std::string& Word, FStepTotalsForSave& Steps)
		{
			std::string Key;
			std::string Value;
			SplitField(Word, Key, Value);
			if (Key == "steps" && ParseWholeText(Value, Steps.TotalSteps)) return;
			if (Key == "distance" && ParseWholeText(Value, Steps.TotalDistance)) return;
			if (Key == "max" && ParseWholeText(Value, Steps.MaxDistance)) return;
			if (Key == "start") { Steps.StartDate = ParseTime(Value); return; }
			if (Key == "synced") { Steps.MostRecentDataDate = ParseTime(Value); return; }
			throw FUsageError("step totals are steps=N, distance=M, max=M, start=TIME and synced=TIME, not '" + Word + "'");
		}

		/** Fills Args from the words after OP as the edit's Arguments name them. */
		void ParseArguments(const FSaveTextEdit& Edit, const std::vector<std::string>& Words, FSaveEditArgs& Args)
		{
			// Edit.Arguments acts as a small grammar: names separated by spaces, read in order,
			// each deciding how the next word is parsed. Next is the one cursor into Words, shared
			// by Take, the list loop and the check for leftover words.
			std::istringstream Spec(Edit.Arguments);
			size_t Next = 0;
			// Returns a reference into Words and moves the cursor on. Running out of words throws
			// with the whole argument list and the name that found none.
			auto Take = [&](const std::string& Name) -> const std::string& {
				if (Next >= Words.size())
				{
					throw FUsageError(std::string(Edit.Command) + " takes " + Edit.Arguments + " (" + Name + " missing)");
				}
				return Words[Next++];
			};
			for (std::string Name; Spec >> Name;)
			{
				if (Name == "ROW") Args.Row = ParseRow(Take(Name), "ROW");
				else if (Name == "SET") Args.Set = ParseRow(Take(Name), "SET");
				else if (Name == "CONDITION") Args.Condition = ParseRow(Take(Name), "CONDITION");
				else if (Name == "FLAG") Args.bFlag = ParseFlag(Take(Name));
				else if (Name == "TEXT") Args.Text = FString(Take(Name));
				else if (Name == "TIME") Args.Time = ParseTime(Take(Name));
				else if (Name == "AMOUNT")
				{
					const std::string& Word = Take(Name);
					if (!ParseWholeText(Word, Args.Amount))
					{
						throw FUsageError("AMOUNT takes a whole number, not '" + Word + "'");
					}
					// AMOUNT fills two fields from one word. The cast wraps modulo 2^32, so -1
					// leaves Amount at -1 and makes Seed 4294967295.
					Args.Seed = uint32(Args.Amount);
				}
				else
				{
					// The list kinds take every word that is left.
					for (; Next < Words.size(); ++Next)
					{
						if (Name == "NAME...") Args.Names.push_back(FString(Words[Next]));
						else if (Name == "VIEWED") ParseViewed(Words[Next], Args.Viewed);
						else if (Name == "UNLOCKS") ParseUnlocks(Words[Next], Args.Unlocks);
						else if (Name == "STEPS") ParseSteps(Words[Next], Args.Steps);
					}
				}
			}
			// Reached with words left over only when the edit has no list kind. The message quotes
			// the first surplus word.
			if (Next != Words.size())
			{
				throw FUsageError(std::string(Edit.Command) + " takes " +
				                  (*Edit.Arguments != '\0' ? Edit.Arguments : "no arguments") + "; '" + Words[Next] +
				                  "' is one too many");
			}
		}

		void PrintRows(std::FILE* Said, const char* Label, const TArray<FGuidebookAchievement_ID>& Rows, const GameDB& Db)
		{
			for (const FGuidebookAchievement_ID& Row : Rows)
			{
				// The cast turns a negative index into a huge one, so the single comparison below
				// catches both a missing row and one past the table, and prints "?".
				const uint32 Index = uint32(Row.GetIndex());
				std::fprintf(Said, "%s: %s\n", Label,
				             Index < Db.GuidebookAchievements.size() ? Db.GuidebookAchievements[Index].Name.c_str() : "?");
			}
		}
	}

	std::string SaveEditUsage()
	{
		std::string Usage = "Usage: trekwood save edit FILE OP [ARGS...] [-o OUT] [--now TIME] [--content DIR]\n"
		                    "edit makes one profile edit of the save as the game makes it outside a run and writes the\n"
		                    "new text to OUT (default: FILE) through the game's save-file writer; every stored run is\n"
		                    "kept as it stands; a row or value the content does not have leaves the file as it stands.\n"
		                    "FILE - reads standard input, and the text then goes to standard output unless -o names a\n"
		                    "file. A run that replaces a save holds it from the read to the write: another waits for\n"
		                    "it, at most " + std::to_string(SaveHoldWaitSeconds) + " s, then ends with exit 3 naming "
		                    "the process that holds it.\n"
		                    "The operations:\n";
		// The operation list comes from the table RunSaveEdit looks edits up in, so a new table
		// row shows up in the help by itself. Empty Arguments or Help drop their separator too.
		for (const FSaveTextEdit& Edit : SaveTextEditTable())
		{
			Usage += std::string("  ") + Edit.Command + (*Edit.Arguments != '\0' ? " " : "") + Edit.Arguments;
			Usage += *Edit.Help != '\0' ? std::string(": ") + Edit.Help + "\n" : "\n";
		}
		Usage += "ROW, SET and CONDITION are row numbers; FLAG true or false; TIME ISO 8601; VIEWED words\n"
		         "scenarios=1,2 breadcrumbs= animals= fish= cryptids= party-popup=B character-popup=B; UNLOCKS words\n"
		         "characters=1,2 wagons= scenarios= items= epitaph-groups=; STEPS words steps=N distance=M max=M\n"
		         "start=TIME synced=TIME.\n";
		return Usage;
	}

	// Runs in a fixed order: parse the words, set the clock, load the content, check the arguments
	// against it, take the hold, read, edit, report, write. Whatever fails before the last step
	// leaves the output file unwritten. Mistakes in the command line throw FUsageError; failures
	// of content, hold or save are returned as exit codes.
	int RunSaveEdit(const FParsedArgs& Args, const std::vector<std::string>& Words)
	{
		// Words: FILE OP [ARGS...], with "-o OUT" anywhere after OP.
		if (Words.size() < 2)
		{
			throw FUsageError("save edit takes FILE OP [ARGS...]");
		}
		const std::string Path = Words[0];
		const FSaveTextEdit* Edit = FindSaveTextEdit(Words[1]);
		if (Edit == nullptr)
		{
			throw FUsageError("no save edit '" + Words[1] + "' (trekwood save --help lists them)");
		}
		// Three sources in rising priority: FILE itself, the parsed "out" option, then a "-o"
		// among the words, of which the last one wins.
		std::string OutPath = Args.Get("out").value_or(Path);
		std::vector<std::string> Rest;
		for (size_t At = 2; At < Words.size(); ++At)
		{
			// The word "-o" is taken out wherever it stands after OP, so it can't serve as a TEXT
			// or NAME argument. The name after it is skipped by the ++At below and never reaches
			// ParseArguments.
			if (Words[At] == "-o")
			{
				if (At + 1 >= Words.size())
				{
					throw FUsageError("-o takes the file to write");
				}
				OutPath = Words[++At];
				continue;
			}
			Rest.push_back(Words[At]);
		}
		FSaveEditArgs EditArgs;
		ParseArguments(*Edit, Rest, EditArgs);
		// The game makes a negative token count 0 and the save may already hold 0; typed here, it is a mistake.
		if (Edit->Body == FindSaveTextEdit("SetGalleryTokensInSaveJson")->Body)
		{
			// Both ends are allowed: 0 and 2147483647 pass, -1 and 2147483648 are refused.
			const TRange<int64> Tokens{0, std::numeric_limits<int32>::max()};
			if (EditArgs.Amount < Tokens.Min || EditArgs.Amount > Tokens.Max)
			{
				throw FUsageError(std::string(Edit->Command) + ": AMOUNT takes a whole number from " + Tokens.Text() +
				                  ", not '" + std::to_string(EditArgs.Amount) + "'; the save is left as it stands");
			}
		}

		const std::unique_ptr<FFixedDateTimeClock> Clock = MakeClockFromOptions(Args);
		// Declared after Clock because locals are destroyed in reverse: the installed scope ends
		// before the clock it was given. Both stay null when the options name no clock.
		std::unique_ptr<FScopedDateTimeClock> Installed;
		if (Clock)
		{
			Installed = std::make_unique<FScopedDateTimeClock>(*Clock);
		}
		// An edit whose Arguments don't mention TIME is stamped with the current moment. This has
		// to follow the clock's installation, or --now would have no effect on the stamp.
		if (std::string(Edit->Arguments).find("TIME") == std::string::npos)
		{
			EditArgs.Time = FDateTime::UtcNow();
		}
		auto Instance = std::make_unique<UWGGameInstance>();
		uint32 Scenario = 0;
		if (const int Code = LoadSimContent(Args, Instance->GameDB, Instance->EventDatabase, Scenario))
		{
			return Code;
		}
		Instance->bDatabaseLoaded = true;
		UWorld* World = NewObject<UWorld>(Instance.get(), FName("SaveEditWorld"));
		World->SetGameInstance(Instance.get());
		Instance->SetWorld(World);
		EditArgs.Owner = Instance.get();
		// Needs the loaded content to judge the rows, and comes before the hold so that a bad
		// argument neither waits for another run nor reads the save.
		if (const std::string Fault = SaveEditArgsFault(*Edit, Instance->GameDB, EditArgs); !Fault.empty())
		{
			throw FUsageError(std::string(Edit->Command) + ": " + Fault + "; the save is left as it stands");
		}

		// The save written back is held from before it is read until it is replaced: another run's edit in between
		// would be lost.
		std::unique_ptr<FSaveFileLock> Hold;
		// The hold is on OutPath, not on FILE: with "a -o b" it is b that is held. It lasts until
		// this function returns, so it covers the write at the end. Standard output replaces no
		// file and takes none.
		if (!NamesStandardOutput(OutPath))
		{
			Hold = std::make_unique<FSaveFileLock>(FString(OutPath));
			if (!Hold->IsHeld())
			{
				return FailContent(Hold->Error().ToStdString());
			}
		}
		FString Text;
		std::string Why;
		if (!ReadInputText(Path, Text, Why))
		{
			return FailContent("cannot read the save: " + Why);
		}
		FSaveEditResults Results;
		ESaveEditOutcome Outcome = ESaveEditOutcome::Unchanged;
		const FString Edited =
		    RunSaveTextEdit(*Edit, Text, Instance->GameDB, Instance->EventDatabase, EditArgs, Results, &Outcome);
		// With the save on standard output, what the edit says goes to stderr.
		std::FILE* const Said = ReportStreamFor(OutPath);
		std::fprintf(Said, "%s: %s\n", Edit->Function, Edit->Kind == ESaveEditKind::Query ? "query" : SaveEditOutcomeName(Outcome));
		// This and the next test return before anything is written, so "left as it stands" holds
		// for the output file as well.
		if (Outcome == ESaveEditOutcome::Refused)
		{
			return FailContent("the save does not read well enough to edit; left as it stands");
		}
		if (Outcome == ESaveEditOutcome::WriteFailed)
		{
			return FailContent("the edited save does not print; left as it stands");
		}
		if (Edit->Kind != ESaveEditKind::Edit)
		{
			// Only the purchases, the contract and the bounty edits answer this; the others say what they wrote.
			std::fprintf(Said, "successful: %s\n", Results.bSuccessful ? "true" : "false");
		}
		const GameDB& Db = Instance->GameDB;
		if (Edit->Body == FindSaveTextEdit("BuyGalleryItemInSaveJson")->Body && Results.bSuccessful)
		{
			// As in PrintRows, a negative index becomes a large unsigned one and prints "?".
			const uint32 Item = uint32(Results.RecievedItem.GetIndex());
			std::fprintf(Said, "received: %s\n", Item < Db.GalleryItems.size() ? Db.GalleryItems[Item].Name.c_str() : "?");
		}
		if (Edit->Body == FindSaveTextEdit("AwardStepProgressInSaveJson")->Body)
		{
			std::fprintf(Said, "awarded tokens: %d\nnew location: %s\n", Results.AwardedTokens,
			            Results.IsNewLocation ? "true" : "false");
		}
		PrintRows(Said, "completed", Results.Events.GuidebookAchievementCompleted, Db);
		PrintRows(Said, "progress", Results.Events.GuidebookAchievementProgressUpdated, Db);
		// Skips the write only when the target is FILE itself. An unchanged save is still written
		// to a different OUT or to standard output, so whoever reads that output gets a complete
		// text. The paths are compared as text: "a" and "./a" count as different and the file is
		// written.
		if (Outcome != ESaveEditOutcome::Written && OutPath == Path && Path != "-")
		{
			return 0; // nothing to write back
		}
		return WriteSaveOutput(Edited, OutPath, Db, Instance->EventDatabase);
	}
}
