// `trekwood save`: what the game makes of a save text (check) and a fresh one written as the game writes it (new).

#include "Save.h"

#include "ClockOptions.h"
#include "OutputFile.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "Misc/FileHelper.h"
#include "SaveData/SaveDataJson.h"
#include "SaveData/SaveGravestones.h"
#include "SaveData/SaveReadOutcome.h"
#include "SaveData/SaveRunWorld.h"
#include "SaveData/SaveSlotKeys.h"
#include "SaveData/SaveTextFile.h"
#include "SaveData/SavedProfile.h"
#include "Sim.h"
#include "Simulation/SimRunState.h"
#include "StringTables/StringTableLists.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace Trekwood
{
	namespace
	{
		const char* const Usage =
		    "Usage: trekwood save check FILE [--slot KEY] [--now TIME] [--content DIR] [--db FILE]\n"
		    "       trekwood save new FILE [--content DIR] [--db FILE]\n"
		    "\n"
		    "check reads a save text as the game does and prints:\n"
		    "  the header: VersionSave with its version check, and each slot key with the end time it carries;\n"
		    "  the profile read alone, and each slot's run read with its key (--slot: that slot only): its\n"
		    "  result, how many members it mended, or the member and value it was refused over;\n"
		    "  (--now: the weekly-challenge clock, so a weekly run past its week is refused;)\n"
		    "  what the reader skipped, repaired and refused, by member path;\n"
		    "  \"round trip: identical\", or the first line where the text written from what was read differs\n"
		    "  (\"identical but for a default the reader fills in\" when the text written only adds members, as one\n"
		    "  left out at its null value that reads as its default, and reads and writes back unchanged: no\n"
		    "  fault).\n"
		    "A shared gravestone document (a root \"Version\") gets its result code and its fields instead.\n"
		    "\n"
		    "new writes a fresh profile (no run) to FILE through the game's save-file writer.\n"
		    "\n"
		    "Usage: trekwood save stats FILE [--now ISO] [--utc-offset +hh:mm] [--content DIR] [--db FILE]\n"
		    "stats prints every profile statistic of the save as the menus read it outside a run.\n"
		    "\n"
		    "Usage: trekwood save details FILE [--now ISO] [--content DIR] [--db FILE]\n"
		    "details prints what the main menu shows of the save (its scenarios in menu order, the run to\n"
		    "continue, the weekly challenge, the guidebook, the lifetime figures, the unlockable contracts) and\n"
		    "the store's leaderboard scores and achievement percentages it implies, at the weekly-challenge clock\n"
		    "of --now.\n"
		    "\n"
		    "Usage: trekwood save notifications FILE --from ISO --to ISO [--utc-offset +hh:mm] [--content DIR]\n"
		    "notifications prints the local notifications the profile schedules from --from to --to (UTC), at a\n"
		    "clock that reads --from, local time being UTC plus --utc-offset (default +00:00); the span is at\n"
		    "most 3660 days.\n";

		struct FSaveContent
		{
			std::unique_ptr<GameDB> Db = std::make_unique<GameDB>();
			FEventDatabase Events;
		};

		int LoadContent(const FParsedArgs& Args, FSaveContent& Content)
		{
			uint32 Scenario = 0;
			return LoadSimContent(Args, *Content.Db, Content.Events, Scenario);
		}

		std::string NullSlotKey(const GameDB& Db)
		{
			const uint32 Row = uint32(Db.GlobalNulls.Scenario);
			return Row < Db.Scenarios.size() ? Db.Scenarios[Row].Name : std::string();
		}

		FSaveReadOutcome Read(const FSaveContent& Content, const FString& Text, const std::string& Slot, int32 Flags)
		{
			// FDateTime::UtcNow reads the clock --now installs.
			return ReadSaveDataOutcome(Text, Slot, *Content.Db, Content.Events, FDateTime::UtcNow(), Flags);
		}

		void PrintDiagnostics(const char* What, const FSaveDiagnostics& Diagnostics)
		{
			for (const FSaveDiagnostic& Entry : Diagnostics.Entries)
			{
				// A profile key's fault also tells what it did to the result.
				std::printf("  %s: %s: %s (%s%s%s)\n", What, Entry.Path.c_str(), SaveReactionName(Entry.Reaction),
				            Entry.Why.c_str(), *Entry.Grade != '\0' ? "; " : "", Entry.Grade);
			}
		}

		// What a diagnostic says, as one text: two reads of one save can say the same thing.
		std::string DiagnosticKey(const FSaveDiagnostic& Entry)
		{
			return Entry.Path + '\n' + SaveReactionName(Entry.Reaction) + '\n' + Entry.Why + '\n' + Entry.Grade;
		}

		/** Why a run was refused (the first fault that made it unusable and the member's value), or its repairs. */
		void PrintRunVerdict(const FSaveReadOutcome& Run)
		{
			const FSaveDiagnostic* Why = nullptr;
			const FSaveDiagnostic* Value = nullptr;
			size_t Repairs = 0;
			for (const FSaveDiagnostic& Entry : Run.Diagnostics.Entries)
			{
				if (Entry.Reaction == ESaveReaction::RunDropped)
				{
					Why = Why != nullptr ? Why : &Entry;
					Value = Value != nullptr || Entry.Value.empty() ? Value : &Entry;
				}
				Repairs += Entry.Path.rfind("VovovIza", 0) == 0 && Entry.Reaction != ESaveReaction::RunDropped ? 1 : 0;
			}
			if (Run.Result >= ELoadResult::Error_Version && Why != nullptr)
			{
				std::printf("  refused: %s (%s)\n", Why->Path.c_str(), Why->Why.c_str());
				if (Value != nullptr)
				{
					std::printf("  value: %s = %s\n", Value->Path.c_str(), Value->Value.c_str());
				}
			}
			else if (Repairs != 0)
			{
				std::printf("  repairs: %zu\n", Repairs);
			}
		}

		/** The first line (1-based) where the two texts differ, 0 when they are equal. */
		size_t FirstDifferentLine(const std::string& A, const std::string& B, std::string& LineA, std::string& LineB)
		{
			std::istringstream StreamA(A);
			std::istringstream StreamB(B);
			for (size_t Line = 1;; ++Line)
			{
				const bool bA = bool(std::getline(StreamA, LineA));
				const bool bB = bool(std::getline(StreamB, LineB));
				if (!bA && !bB)
				{
					return 0;
				}
				if (bA != bB || LineA != LineB)
				{
					if (!bA)
					{
						LineA = "(end of text)";
					}
					if (!bB)
					{
						LineB = "(end of text)";
					}
					return Line;
				}
			}
		}

		// Whether Written is Text with lines added and none changed, removed or moved.
		bool OnlyAddsLines(const std::string& Text, const std::string& Written)
		{
			std::istringstream StreamText(Text);
			std::istringstream StreamWritten(Written);
			std::string Wanted;
			std::string Line;
			bool bWanted = bool(std::getline(StreamText, Wanted));
			while (bWanted && std::getline(StreamWritten, Line))
			{
				if (Line == Wanted)
				{
					bWanted = bool(std::getline(StreamText, Wanted));
				}
			}
			return !bWanted;
		}

		/**
		 * Whether every member of Written that Text lacks is a run member the writer leaves out while unset, and
		 * everything else is the same: the reader filled those in for their absence. A member the writer writes
		 * always, gone from the text, is damage, whatever the reader made of it.
		 */
		bool AddsOnlyUnsetRunMembers(const FSaveJsonValue& Text, const FSaveJsonValue& Written,
		                             std::vector<std::string_view>& Path, std::string& Added)
		{
			if (!Text.IsObject() || !Written.IsObject())
			{
				return Text == Written;
			}
			if (Text.MemberCount() > Written.MemberCount())
			{
				return false;
			}
			for (auto It = Written.MemberBegin(); It != Written.MemberEnd(); ++It)
			{
				const std::string_view Name(It->name.GetString(), It->name.GetStringLength());
				const auto Found = Text.FindMember(It->name);
				if (Found == Text.MemberEnd())
				{
					// The run objects stand at "VovovIza" -> slot key -> member.
					if (Path.size() != 2 || Path[0] != SaveKeyView(ESaveKey::VovovIza) || !IsRunMemberLeftOutUnset(Name))
					{
						for (const std::string_view Part : Path)
						{
							Added.append(Part).append("/");
						}
						Added.append(Name);
						return false;
					}
					continue;
				}
				Path.push_back(Name);
				const bool bSame = AddsOnlyUnsetRunMembers(Found->value, It->value, Path, Added);
				Path.pop_back();
				if (!bSame)
				{
					return false;
				}
			}
			return true;
		}

		/** As above, for the two texts; Added names the first member that the text lacks and should not. */
		bool AddsOnlyUnsetRunMembers(const std::string& Text, const std::string& Written, std::string& Added)
		{
			FSaveJsonDocument Read;
			FSaveJsonDocument Wrote;
			std::vector<std::string_view> Path;
			return ParseSaveJson(Text, Read) && ParseSaveJson(Written, Wrote) &&
			       AddsOnlyUnsetRunMembers(Read, Wrote, Path, Added);
		}

		int CheckGravestoneDocument(const FSaveContent& Content, const FString& Text)
		{
			FGravestoneDrop Drop;
			GravestoneEpitaph Epitaph;
			FSaveDiagnostics Diagnostics;
			const int32 Code = ReadOnlineGravestoneDocument(*Content.Db, Text, Drop, Epitaph, &Diagnostics);
			std::printf("shared gravestone document: code %d (%s)\n", Code,
			            Code == 0 ? "read" : Code == 3 ? "newer, or texts unknown to the string tables" : "malformed");
			if (Code == 0)
			{
				std::printf("  CharacterName: %s\n", Epitaph.CharacterName.ToString().ToStdString().c_str());
				std::printf("  Kind: %u\n", Epitaph.Kind);
				std::printf("  Route: %s\n", Content.Db->Routes[Drop.Route].Name.c_str());
				std::printf("  RouteProgress: %.9g\n", double(Drop.RouteProgress));
				for (const FGravestoneItem& Item : Drop.Items)
				{
					std::printf("  Item: %s x %d\n", Content.Db->Items[Item.ItemKind].Name.c_str(), Item.ItemCount);
				}
			}
			PrintDiagnostics("diagnostic", Diagnostics);
			return Code == 0 && Diagnostics.Entries.empty() ? 0 : 1;
		}

		int RunCheck(const FParsedArgs& Args, const std::string& Path)
		{
			const std::unique_ptr<FFixedDateTimeClock> Clock = MakeClockFromOptions(Args);
			std::unique_ptr<FScopedDateTimeClock> Installed;
			if (Clock)
			{
				Installed = std::make_unique<FScopedDateTimeClock>(*Clock);
			}
			FSaveContent Content;
			if (const int Code = LoadContent(Args, Content))
			{
				return Code;
			}
			FString Text;
			std::string Why;
			if (!ReadInputText(Path, Text, Why))
			{
				return FailContent("cannot read the save: " + Why);
			}
			std::printf("file: %s\n", Path.c_str());
			FSaveJsonDocument Document;
			if (ParseSaveJson(Text.View(), Document) && Document.IsObject() &&
			    FindSaveMember(Document, ESaveKey::Version) != nullptr &&
			    FindSaveMember(Document, ESaveKey::VersionSave) == nullptr)
			{
				return CheckGravestoneDocument(Content, Text);
			}
			bool bFaults = false;
			int32 Version = 0;
			std::vector<std::string> Slots;
			if (ReadSaveDataHeader(Text, Version, Slots))
			{
				std::printf("VersionSave %d (%s)\n", Version, SaveVersionName(SaveVersionOf(Version)));
			}
			else
			{
				std::printf("VersionSave unreadable (Error)\n");
				bFaults = true;
			}
			std::printf("slots: %zu\n", Slots.size());
			const FDateTime Now = FDateTime::UtcNow();
			for (const std::string& Slot : Slots)
			{
				FDateTime End;
				if (SlotKeyEndTime(Slot.c_str(), Now, End))
				{
					std::printf("  %s (ends %s)\n", Slot.c_str(), End.ToIso8601().ToStdString().c_str());
				}
				else
				{
					std::printf("  %s (no end time)\n", Slot.c_str());
				}
			}
			const FSaveReadOutcome Profile = Read(Content, Text, NullSlotKey(*Content.Db), SaveReadProfileOnly);
			std::printf("profile only: %s\n", LoadResultName(Profile.Result));
			bFaults |= Profile.Result != ELoadResult::OK;
			FSaveDiagnostics All = Profile.Diagnostics;
			std::set<std::string> Listed;
			for (const FSaveDiagnostic& Entry : All.Entries)
			{
				Listed.insert(DiagnosticKey(Entry));
			}
			const std::optional<std::string> Only = Args.Get("slot");
			for (const std::string& Slot : Slots)
			{
				if (Only && *Only != Slot)
				{
					continue;
				}
				const FSaveReadOutcome Run = Read(Content, Text, Slot, 0);
				std::printf("run %s: %s\n", Slot.c_str(), LoadResultName(Run.Result));
				PrintRunVerdict(Run);
				bFaults |= Run.Result != ELoadResult::OK;
				// Every read of the text mends the same bytes and says so: a fact already listed is listed once.
				for (const FSaveDiagnostic& Entry : Run.Diagnostics.Entries)
				{
					if (Listed.insert(DiagnosticKey(Entry)).second)
					{
						All.Entries.push_back(Entry);
					}
				}
			}
			if (Only && std::find(Slots.begin(), Slots.end(), *Only) == Slots.end())
			{
				std::printf("run %s: no such slot\n", Only->c_str());
				bFaults = true;
			}
			std::printf("diagnostics: %zu\n", All.Entries.size());
			PrintDiagnostics("at", All);

			// What the game would write back after reading it: the held run, if any, and the others as text.
			const std::string Slot = Only ? *Only : NullSlotKey(*Content.Db);
			const int32 Flags = (Only ? 0 : SaveReadProfileOnly) | SaveReadKeepOtherRuns;
			FSaveReadOutcome Back = Read(Content, Text, Slot, Flags);
			FString Written;
			if (Back.Result > ELoadResult::OK_Recover_Major ||
			    !WriteSaveDataJson(*Content.Db, Content.Events, *Back.Run, Back.Profile, Back.Visuals, Back.OtherRuns,
			                       Written))
			{
				std::printf("round trip: not written (%s)\n", LoadResultName(Back.Result));
				return 1;
			}
			std::string LineA;
			std::string LineB;
			if (const size_t Line = FirstDifferentLine(Text.ToStdString(), Written.ToStdString(), LineA, LineB))
			{
				// A member the writer leaves out at its null value but the reader fills with a default (a run's
				// weather before it has any) only adds lines, and the written text reads and writes back as it is:
				// that text is no fault. A changed, dropped or moved member, a mended one, or one the writer always
				// writes that the text lacks, still is.
				FSaveReadOutcome Again = Read(Content, Written, Slot, Flags);
				std::string Added;
				FString WrittenAgain;
				const bool bSettled = !bFaults && Again.Result == ELoadResult::OK && Back.Result == ELoadResult::OK &&
				                      OnlyAddsLines(Text.ToStdString(), Written.ToStdString()) &&
				                      AddsOnlyUnsetRunMembers(Text.ToStdString(), Written.ToStdString(), Added) &&
				                      WriteSaveDataJson(*Content.Db, Content.Events, *Again.Run, Again.Profile,
				                                        Again.Visuals, Again.OtherRuns, WrittenAgain) &&
				                      WrittenAgain == Written;
				std::printf("round trip: %s at line %zu\n  read:  %s\n  wrote: %s\n",
				            bSettled ? "identical but for a default the reader fills in" : "differs", Line,
				            LineA.c_str(), LineB.c_str());
				if (!Added.empty())
				{
					std::printf("  the text lacks %s, which the writer always writes\n", Added.c_str());
				}
				return bSettled ? 0 : 1;
			}
			std::printf("round trip: identical\n");
			return bFaults ? 1 : 0;
		}

		int RunNew(const FParsedArgs& Args, const std::string& Path)
		{
			FSaveContent Content;
			if (const int Code = LoadContent(Args, Content))
			{
				return Code;
			}
			FSimRunState Run(*Content.Db);
			FSavedProfile Profile;
			Profile.VisualFilter = uint32(Content.Db->GlobalGalleryItems.DefaultVisualFilter);
			FString Text;
			if (!WriteSaveDataJson(*Content.Db, Content.Events, Run, Profile, FVisuals(), FString(), Text))
			{
				return Fail("the fresh profile does not write");
			}
			return WriteSaveOutput(Text, Path, *Content.Db, Content.Events);
		}
	}

	int WriteSaveOutput(const FString& Text, const std::string& Path, const GameDB& Db, const FEventDatabase& Events)
	{
		std::FILE* const Said = ReportStreamFor(Path);
		if (Said == stderr) // the save goes to standard output
		{
			if (const int Code = WriteOutputFile(Path, Text.View().data(), Text.View().size()))
			{
				return Code;
			}
		}
		else
		{
			FSaveFileWriteReport Report;
			if (!WriteSaveTextToFile(Text, FString(Path), Db, Events, Report, /*bMakeFolders=*/false))
			{
				// A folder that did not sync leaves the new text in place: its message says so itself.
				return FailContent((Report.bReplaced ? "" : "save not written: ") + Report.Error.ToStdString());
			}
			if (!Report.BackupPath.IsEmpty())
			{
				std::fprintf(Said, "the old file read as %s; kept as %s\n", LoadResultName(Report.OldResult),
				             *Report.BackupPath);
			}
		}
		std::fprintf(Said, "wrote %s (%d bytes)\n", Path.c_str(), Text.NumBytes());
		return 0;
	}

	int RunSave(const FParsedArgs& Args)
	{
		const std::vector<std::string>& Words = Args.Positional();
		if (Args.Has("help"))
		{
			PrintHelpText(Usage + ("\n" + SaveEditUsage()));
			return 0;
		}
		// Gravestones and notifications hold texts of the content's string tables: without them every such text
		// reads as unknown, and a rewrite would drop what the player earned.
		RegisterStringTableLists(FString(ResolveContentDir(Args)));
		if (!Words.empty() && Words[0] == "edit")
		{
			return RunSaveEdit(Args, std::vector<std::string>(Words.begin() + 1, Words.end()));
		}
		if (Args.Has("out"))
		{
			throw FUsageError("--out belongs to save edit");
		}
		if (Words.empty() || (Words[0] != "check" && Words[0] != "new" && Words[0] != "stats" &&
		                      Words[0] != "details" && Words[0] != "notifications"))
		{
			throw FUsageError((Words.empty() ? std::string("say what to do: ") : "unknown job '" + Words[0] + "': ") +
			                  "'check FILE', 'new FILE', 'stats FILE', 'details FILE', 'notifications FILE' or "
			                  "'edit FILE OP ...'");
		}
		ExpectPositionals(Args, 2, Words[0] + " needs the save FILE");
		if ((Args.Has("from") || Args.Has("to")) && Words[0] != "notifications")
		{
			throw FUsageError("--from and --to belong to save notifications");
		}
		if (Words[0] == "stats")
		{
			return RunSaveStats(Args, Words[1]);
		}
		if (Words[0] == "notifications")
		{
			return RunSaveNotifications(Args, Words[1]);
		}
		if (Words[0] == "details")
		{
			return RunSaveDetails(Args, Words[1]);
		}
		if (Args.Has("slot") && Words[0] != "check")
		{
			throw FUsageError("--slot belongs to save check");
		}
		return Words[0] == "check" ? RunCheck(Args, Words[1]) : RunNew(Args, Words[1]);
	}
}
