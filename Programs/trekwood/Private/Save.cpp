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
#include <cmath>
#include <cstdio>
#include <limits>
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
		    "  what the reader skipped, repaired and refused, by member path (each one a fault);\n"
		    "  \"round trip: identical\" when the text written back from what was read holds the same members\n"
		    "  in the same order with the same values, whatever its layout: each run that reads is written back\n"
		    "  in turn (--slot: that one), or the profile alone when none does; else the first line where it\n"
		    "  differs and the first member (\"identical but for a default the reader fills in\" when the text\n"
		    "  written only adds members, as one left out at its null value that reads as its default, and reads\n"
		    "  and writes back unchanged: no fault).\n"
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

		// The path of a member, as the messages write it: "VovovIza/WillowRun/Characters[2]/Name".
		std::string JoinPath(const std::vector<std::string>& Path)
		{
			std::string Joined;
			for (const std::string& Part : Path)
			{
				Joined += Joined.empty() || Part.front() == '[' ? "" : "/";
				Joined += Part;
			}
			return Joined;
		}

		bool SameScalar(const FSaveJsonValue& A, const FSaveJsonValue& B)
		{
			if (A.IsNumber() && B.IsNumber())
			{
				// Every fraction a save holds is a float: two texts of one float (a writer's 17 digits, another's
				// shortest form) read as the same value. 2 and 2.0 are one number; integers beyond a double's
				// precision are compared as integers.
				if (A.IsDouble() || B.IsDouble())
				{
					const double Largest = double(std::numeric_limits<float>::max());
					const double X = A.GetDouble();
					const double Y = B.GetDouble();
					return std::fabs(X) > Largest || std::fabs(Y) > Largest ? X == Y : float(X) == float(Y);
				}
				return A.IsInt64() && B.IsInt64() ? A.GetInt64() == B.GetInt64()
				                                  : A.IsUint64() && B.IsUint64() && A.GetUint64() == B.GetUint64();
			}
			if (A.IsString() && B.IsString())
			{
				return std::string_view(A.GetString(), A.GetStringLength()) ==
				       std::string_view(B.GetString(), B.GetStringLength());
			}
			return A.GetType() == B.GetType() && !A.IsNumber() && !A.IsString();
		}

		enum class ETreeMatch
		{
			Same,
			AddsUnset, // Written adds run members the writer leaves out while unset; the rest is the same
			Differs,
		};

		/**
		 * Compares the tree of a save text with the tree written from what was read, members in their order, so that
		 * layout alone (indentation, spacing) is no difference but a member moved out of place is. Where is the path
		 * of the first difference; bLacks says the text lacks that member, one the writer always writes.
		 */
		ETreeMatch CompareTrees(const FSaveJsonValue& Text, const FSaveJsonValue& Written, std::vector<std::string>& Path,
		                        std::string& Where, bool& bLacks)
		{
			const auto Differs = [&](std::string Part) {
				Path.push_back(std::move(Part));
				Where = JoinPath(Path);
				Path.pop_back();
				return ETreeMatch::Differs;
			};
			if (Text.IsObject() && Written.IsObject())
			{
				ETreeMatch Match = ETreeMatch::Same;
				auto Next = Text.MemberBegin();
				for (auto It = Written.MemberBegin(); It != Written.MemberEnd(); ++It)
				{
					std::string Name(It->name.GetString(), It->name.GetStringLength());
					if (Next == Text.MemberEnd() || !SameScalar(Next->name, It->name))
					{
						// The run objects stand at "VovovIza" -> slot key -> member.
						const bool bUnset = Path.size() == 2 && Path[0] == SaveKeyView(ESaveKey::VovovIza) &&
						                    IsRunMemberLeftOutUnset(Name);
						if (Text.FindMember(It->name) != Text.MemberEnd() || !bUnset)
						{
							bLacks = Text.FindMember(It->name) == Text.MemberEnd();
							return Differs(std::move(Name));
						}
						Match = ETreeMatch::AddsUnset;
						continue;
					}
					Path.push_back(std::move(Name));
					const ETreeMatch Inner = CompareTrees(Next->value, It->value, Path, Where, bLacks);
					Path.pop_back();
					if (Inner == ETreeMatch::Differs)
					{
						return Inner;
					}
					Match = Inner == ETreeMatch::AddsUnset ? Inner : Match;
					++Next;
				}
				return Next == Text.MemberEnd() ? Match
				                                : Differs(std::string(Next->name.GetString(), Next->name.GetStringLength()));
			}
			if (Text.IsArray() && Written.IsArray())
			{
				ETreeMatch Match = ETreeMatch::Same;
				for (rapidjson::SizeType Index = 0; Index < Text.Size() || Index < Written.Size(); ++Index)
				{
					if (Index >= Text.Size() || Index >= Written.Size())
					{
						return Differs("[" + std::to_string(Index) + "]");
					}
					Path.push_back("[" + std::to_string(Index) + "]");
					const ETreeMatch Inner = CompareTrees(Text[Index], Written[Index], Path, Where, bLacks);
					Path.pop_back();
					if (Inner == ETreeMatch::Differs)
					{
						return Inner;
					}
					Match = Inner == ETreeMatch::AddsUnset ? Inner : Match;
				}
				return Match;
			}
			if (!SameScalar(Text, Written))
			{
				Where = JoinPath(Path);
				return ETreeMatch::Differs;
			}
			return ETreeMatch::Same;
		}

		/** What writing back what was read made of a save text. */
		struct FRoundTrip
		{
			enum class EKind
			{
				Identical,
				Settled, // identical but for a default the reader fills in
				Differs,
				NotWritten,
			};
			EKind Kind = EKind::Identical;
			std::string Slot; // the run held, empty for the profile alone
			std::string Why;  // NotWritten: why
			size_t Line = 0;
			std::string LineRead;
			std::string LineWrote;
			std::string Where; // Differs: the first member that differs
			bool bLacks = false;
		};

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

		/**
		 * Reads the text as the game does, with Slot's run held (or the profile alone), writes it back and compares.
		 * A member the writer leaves out at its null value but the reader fills with a default (a run's weather
		 * before it has any) only adds members, and the written text reads and writes back as it is: that text is
		 * no fault, unless an earlier read found some (bFaults). A changed, dropped or moved member, a mended one,
		 * or one the writer always writes that the text lacks, is.
		 */
		FRoundTrip WriteBack(const FSaveContent& Content, const FString& Text, const FSaveJsonDocument& Tree,
		                     const std::string& Slot, int32 Flags, bool bFaults)
		{
			FRoundTrip Trip;
			const FSaveReadOutcome Back = Read(Content, Text, Slot, Flags);
			FString Written;
			if (Back.Result > ELoadResult::OK_Recover_Major ||
			    !WriteSaveDataJson(*Content.Db, Content.Events, *Back.Run, Back.Profile, Back.Visuals, Back.OtherRuns,
			                       Written))
			{
				Trip.Kind = FRoundTrip::EKind::NotWritten;
				Trip.Why = LoadResultName(Back.Result);
				return Trip;
			}
			FSaveJsonDocument WrittenTree;
			std::vector<std::string> Path;
			const ETreeMatch Match = ParseSaveJson(Written.View(), WrittenTree)
			                             ? CompareTrees(Tree, WrittenTree, Path, Trip.Where, Trip.bLacks)
			                             : ETreeMatch::Differs;
			if (Match == ETreeMatch::Same)
			{
				return Trip;
			}
			Trip.Line = FirstDifferentLine(Text.ToStdString(), Written.ToStdString(), Trip.LineRead, Trip.LineWrote);
			Trip.Kind = FRoundTrip::EKind::Differs;
			if (Match == ETreeMatch::AddsUnset && !bFaults && Back.Result == ELoadResult::OK)
			{
				const FSaveReadOutcome Again = Read(Content, Written, Slot, Flags);
				FString WrittenAgain;
				if (Again.Result == ELoadResult::OK &&
				    WriteSaveDataJson(*Content.Db, Content.Events, *Again.Run, Again.Profile, Again.Visuals,
				                      Again.OtherRuns, WrittenAgain) &&
				    WrittenAgain == Written)
				{
					Trip.Kind = FRoundTrip::EKind::Settled;
				}
			}
			return Trip;
		}

		/** Prints a round trip's line and what it found; 0 when it is no fault. */
		int PrintRoundTrip(const FRoundTrip& Trip, bool bNameRun)
		{
			const std::string Run = bNameRun && !Trip.Slot.empty() ? " (run " + Trip.Slot + " held)" : std::string();
			switch (Trip.Kind)
			{
			case FRoundTrip::EKind::Identical:
				std::printf("round trip: identical\n");
				return 0;
			case FRoundTrip::EKind::NotWritten:
				std::printf("round trip: not written (%s)\n", Trip.Why.c_str());
				return 1;
			case FRoundTrip::EKind::Settled:
			case FRoundTrip::EKind::Differs:
				break;
			}
			const bool bSettled = Trip.Kind == FRoundTrip::EKind::Settled;
			std::printf("round trip: %s at line %zu%s\n  read:  %s\n  wrote: %s\n",
			            bSettled ? "identical but for a default the reader fills in" : "differs", Trip.Line,
			            Run.c_str(), Trip.LineRead.c_str(), Trip.LineWrote.c_str());
			if (!bSettled && Trip.bLacks)
			{
				std::printf("  the text lacks %s, which the writer always writes\n", Trip.Where.c_str());
			}
			else if (!bSettled && !Trip.Where.empty())
			{
				std::printf("  first member that differs: %s\n", Trip.Where.c_str());
			}
			return bSettled ? 0 : 1;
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
			std::set<std::string> Readable;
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
				if (Run.Result <= ELoadResult::OK_Recover_Major)
				{
					Readable.insert(Slot);
				}
				// Every read of the text mends the same bytes and says so: a fact already listed is listed once.
				for (const FSaveDiagnostic& Entry : Run.Diagnostics.Entries)
				{
					if (Listed.insert(DiagnosticKey(Entry)).second)
					{
						All.Entries.push_back(Entry);
					}
				}
			}
			const bool bNoSuchRun = Only && std::find(Slots.begin(), Slots.end(), *Only) == Slots.end();
			if (bNoSuchRun)
			{
				std::string Held;
				for (const std::string& Slot : Slots)
				{
					Held += (Held.empty() ? "" : ", ") + Slot;
				}
				std::printf("run %s: no such run (the save holds %s)\n", Only->c_str(),
				            Held.empty() ? "no run at all" : Held.c_str());
				bFaults = true;
			}
			// A read that reports anything it skipped, defaulted or mended is a fault, whatever its result says.
			bFaults |= !All.Entries.empty();
			std::printf("diagnostics: %zu\n", All.Entries.size());
			PrintDiagnostics("at", All);
			if (bNoSuchRun)
			{
				std::printf("round trip: not written (no run %s to hold)\n", Only->c_str());
				return 1;
			}

			// What the game would write back after reading it: each run that reads, held in turn, with the others
			// as text, so that every member of it goes through the reader and the writer; without one, the profile.
			std::vector<FRoundTrip> Trips;
			for (const std::string& Slot : Slots)
			{
				if (Only ? *Only == Slot : Readable.count(Slot) != 0)
				{
					Trips.push_back(WriteBack(Content, Text, Document, Slot, SaveReadKeepOtherRuns, bFaults));
					Trips.back().Slot = Slot;
				}
			}
			if (Trips.empty())
			{
				Trips.push_back(WriteBack(Content, Text, Document, NullSlotKey(*Content.Db),
				                          SaveReadProfileOnly | SaveReadKeepOtherRuns, bFaults));
			}
			// The worst of them is told: a fault before a default filled in, that before an identical one.
			const auto Rank = [](const FRoundTrip& Trip) {
				return Trip.Kind == FRoundTrip::EKind::Identical ? 0 : Trip.Kind == FRoundTrip::EKind::Settled ? 1 : 2;
			};
			const FRoundTrip& Told = *std::max_element(
			    Trips.begin(), Trips.end(), [&](const FRoundTrip& A, const FRoundTrip& B) { return Rank(A) < Rank(B); });
			return PrintRoundTrip(Told, !Only) != 0 || bFaults ? 1 : 0;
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
