// `trekwood event`: shows one event script as the loader stores it, so that a content author can see what a script
// compiles to: the definition's fields, its nodes and its function code, one expression a line.

#include "Event.h"

#include "Events/EventDatabase.h"
#include "Events/EventFunctionCodes.h"
#include "Events/EventLoader.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "GameDB/GameDBLookups.h"
#include "Misc/FileHelper.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Trekwood
{
	namespace
	{
		// Loads the game database, gets one event script into an event database and prints that
		// script as readable text. A key makes it load the content's scripts and pick the one with
		// the key's row; --file makes it compile a single file into an empty event database. Both
		// ways end in a record that holds the script's row and its first and end positions in the
		// database's shared node and code pools, and the printing functions work from that record
		// alone. Bad usage is thrown as FUsageError, while content that cannot be read or compiled
		// goes through FailContent.
		constexpr const char* Usage =
		    "Usage: trekwood event <key> [--content DIR]\n"
		    "       trekwood event --file FILE [--content DIR]\n"
		    "\n"
		    "Loads the event scripts of the content folder as start-up does and shows the one named <key> (a row\n"
		    "of GeneratedEventScripts): each definition field as \"<Field> = <value>\", its nodes (pool index, key,\n"
		    "type, Next, then each payload field as \"  <Field> = <value>\") and its compiled code, one expression\n"
		    "a line as \"<index>: <CodeName> <operands>\".\n"
		    "With --file, FILE is compiled alone into an empty event database over the content folder's game\n"
		    "database, with the include scripts of Events/Include/; its id is its row when its name is a key of\n"
		    "GeneratedEventScripts (Include/<name> for a file in an Include folder), else the number of rows;\n"
		    "FILE '-' reads standard input, which has no name: its id is the number of rows.\n";

		// Joins the values in decimal with one space between them: {3, 17} gives "3 17", and an
		// empty list gives an empty string.
		std::string Numbers(const std::vector<uint32>& Values)
		{
			std::string Text;
			for (uint32 Value : Values)
			{
				// Appended piece by piece: gcc 12 warns (-Wrestrict) about a literal joined to a temporary string.
				if (!Text.empty())
				{
					Text += ' ';
				}
				Text += std::to_string(Value);
			}
			return Text;
		}

		// Prints references to other tables as the raw numbers the definition stores; nothing is
		// looked up, so a Title shows as its number and not as its text.
		void PrintDefinition(const FEventDefinition& D)
		{
			// Copied and sorted so that the printed order depends on the values alone and not on
			// how the definition's container happens to iterate. Two runs over the same script can
			// then be compared line by line.
			std::vector<uint32> Whitelist(D.ScenarioTypeWhitelist.begin(), D.ScenarioTypeWhitelist.end());
			std::sort(Whitelist.begin(), Whitelist.end());
			// Each local becomes name:initial value, both as numbers, so two locals might read
			// "12:0 15:3". The order is the definition's own and is not sorted, unlike the
			// whitelist.
			std::string Locals;
			for (const FEventLocal& Local : D.Locals)
			{
				if (!Locals.empty())
				{
					Locals += ' ';
				}
				Locals += std::to_string(Local.Name);
				Locals += ':';
				Locals += std::to_string(Local.InitialValue);
			}
			// The array fixes the order of the output and brings each value to text first, so one
			// loop can print them all. A new field of the definition shows up only once it has a
			// row here.
			const std::pair<const char*, std::string> Fields[] = {
			    {"Quest", std::to_string(D.Quest)},
			    {"Title", std::to_string(D.Title)},
			    {"Style", std::to_string(D.Style)},
			    {"Id", std::to_string(D.Id)},
			    {"VisualScriptName", std::to_string(D.VisualScriptName)},
			    {"TriggerCondition", std::to_string(D.TriggerCondition)},
			    {"IsImportantTalk", std::to_string(D.IsImportantTalk)},
			    {"Tags", Numbers(D.Tags)},
			    {"AllowItemUsage", D.AllowItemUsage ? "1" : "0"},
			    {"NoUseItems", Numbers(D.NoUseItems)},
			    {"ScenarioTypeWhitelist", Numbers(Whitelist)},
			    {"Locals", Locals},
			    {"StartNode", std::to_string(D.StartNode)},
			    {"Specialization", std::to_string(D.Specialization)},
			    {"ChallengeUpdateStatusEntry", std::to_string(D.ChallengeUpdateStatusEntry)},
			    {"ScenarioUpdateStatusEntry", std::to_string(D.ScenarioUpdateStatusEntry)},
			    {"SpawnsVisuals", D.SpawnsVisuals ? "1" : "0"},
			    {"MovesWagon", D.MovesWagon ? "1" : "0"},
			    {"CountsHuntingStats", D.CountsHuntingStats ? "1" : "0"},
			    {"HasFishingMinigame", D.HasFishingMinigame ? "1" : "0"},
			    {"StartsQuest", D.StartsQuest ? "1" : "0"},
			    {"RunsStandaloneMinigame", D.RunsStandaloneMinigame ? "1" : "0"},
			};
			// A field with an empty value still gets its line, such as "Tags = ", so the number of
			// lines is the same for every script.
			for (const auto& [Name, Value] : Fields)
			{
				std::printf("%s = %s\n", Name, Value.c_str());
			}
		}

		void PrintNodes(const FEventDatabase& Database, const FEventScriptLoaded& Script)
		{
			std::printf("Nodes:\n");
			// EndNode is one past the script's last node, so equal bounds print no nodes. The
			// index printed is the position in the whole pool, not within the script.
			for (uint32 Index = Script.FirstNode; Index < Script.EndNode; ++Index)
			{
				const FEventNode& Node = Database.Nodes[Index];
				// NodeKeys counts from the script's own first node, while Index counts through the
				// pool: with FirstNode 40, node 42 has its key at position 2.
				const size_t At = Index - Script.FirstNode;
				// A node beyond the end of the key list gets an empty key and is still printed,
				// with its type and Next.
				const std::string Key = At < Script.NodeKeys.size() ? Script.NodeKeys[At] : "";
				std::printf("%u: %s %s Next %u\n", Index, Key.c_str(), EventNodeTypeName(Node.Type), Node.Next);
				uint32 Count = 0;
				// The node type selects the table that says how to read the payload bytes, and
				// Count receives that table's length. The At of the loop below counts fields and
				// hides the outer At, which counts nodes.
				const FEventRecordField* Fields = EventNodeFields(Node.Type, Count);
				for (uint32 At = 0; At < Count; ++At)
				{
					// Starts at zero because the copy fills only as many bytes as the field has.
					// On a little-endian machine a one-byte field holding 7 sets the lowest byte
					// and the rest must already be 0 for it to print as 7. The field's size may
					// not exceed the four bytes of Value.
					uint32 Value = 0;
					// A byte copy reads the field whatever its alignment in the payload and
					// without breaking the aliasing rules. The result is printed unsigned, so a
					// four-byte -1 shows as 4294967295.
					std::memcpy(&Value, Node.Payload + Fields[At].Offset, Fields[At].Size);
					std::printf("  %s = %u\n", Fields[At].Name, Value);
				}
			}
		}

		// The code is a flat run of words: a code word, then as many operands as its signature
		// states. The walk relies on starting at the beginning of an expression, which FirstCode
		// gives.
		void PrintCode(const FEventDatabase& Database, const FEventScriptLoaded& Script)
		{
			std::printf("Code:\n");
			const std::vector<uint32>& Code = Database.FunctionCode;
			// The header has no increment because the step depends on what was found: one word for
			// an unreadable one, the whole expression otherwise.
			for (uint32 Index = Script.FirstCode; Index < Script.EndCode;)
			{
				const FEventFunctionSignature* Signature = FindEventFunctionSignature(Code[Index]);
				// Index + OperandCount is the expression's last word and has to lie before
				// EndCode. With EndCode 20 and Index 18, one operand ends at 19 and fits; two
				// would end at 20, so the word is printed raw. This keeps the operand reads below
				// inside the script's own code.
				if (Signature == nullptr || Index + Signature->OperandCount >= Script.EndCode)
				{
					std::printf("%u: (word %u)\n", Index, Code[Index]);
					// Without a usable signature the length of the expression is unknown, so only
					// this word is passed over and the next one is tried as a code word. The step
					// also guarantees that the loop ends.
					++Index;
					continue;
				}
				std::string Line = std::to_string(Index);
				Line += ": ";
				Line += Signature->Name;
				for (uint32 Operand = 0; Operand < Signature->OperandCount; ++Operand)
				{
					Line += ' ';
					// The 1 skips the code word itself: for an expression at 10 the first operand
					// is word 11.
					const uint32 Word = Code[Index + 1 + Operand];
					// An Integer operand is read as a signed word, so -3 shows as -3.
					Line += Signature->Operands[Operand] == EEventOperand::Integer
					            ? std::to_string(static_cast<int32>(Word))
					            : std::to_string(Word);
				}
				std::printf("%s\n", Line.c_str());
				// Moves past the code word and its operands: an expression at 10 with two operands
				// fills 10 to 12 and the next starts at 13. With no operands the step is still 1.
				Index += 1 + Signature->OperandCount;
			}
		}

		// Both ways of RunEvent end here, so a file compiled alone and a script of the content
		// print in the same layout.
		void Show(const FEventDatabase& Database, const FEventScriptLoaded& Script)
		{
			// The script's row is its id, not its position in Events, so the position has to be
			// looked up.
			const uint64 Position = Database.FindEventIndex(Script.Row);
			// When no definition is stored under the row, its fields are left out, but the nodes,
			// code and warnings of the record are still printed.
			if (Position != FEventDatabase::NoEvent)
			{
				PrintDefinition(Database.Events[Position]);
			}
			PrintNodes(Database, Script);
			PrintCode(Database, Script);
			// Warnings go to standard output after the code, as part of the listing, and do not
			// change the exit code.
			for (const std::string& Line : Script.Warnings)
			{
				std::printf("warning: %s\n", Line.c_str());
			}
		}

		// Returns the loaded database, or null with the reason in Error. The caller owns the
		// result; Error is left untouched on success.
		std::unique_ptr<GameDB> LoadContentGameDB(const std::string& ContentDir, std::string& Error)
		{
			const std::string Path = GameDBFilePath(ContentDir);
			std::string Text;
			if (!ReadEventScriptFile(Path, Text))
			{
				Error = "Failure to load game database: cannot read " + Path;
				return nullptr;
			}
			// The database is passed on only after a complete load; on a failure the pointer frees
			// the partly filled one on return.
			auto Db = std::make_unique<GameDB>();
			FGameDBLoadDiagnostics Why;
			if (!LoadGameDBFromJson(Text.c_str(), *Db, &Why))
			{
				Error = "Failure to load game database: " + Why.Describe();
				return nullptr;
			}
			return Db;
		}

		// Finds the id under which a file is compiled. "Events/Include/Camp.json" is looked up as
		// "Include/Camp", and "Events/Camp.json" as "Camp". Only the path as typed counts: a bare
		// file name has no parent folder and so gets no prefix.
		uint32 FileEventId(const GameDB& Db, const std::filesystem::path& File)
		{
			std::string Key = File.stem().string();
			if (File.parent_path().filename() == "Include")
			{
				Key = "Include/" + Key;
			}
			uint32 Row = 0;
			// The number of rows is one past the last row, so a file with an unknown name cannot
			// take the id of a real script: with 500 rows the used ids are 0 to 499 and the file
			// gets 500.
			return FindGeneratedEventScriptsRowIndex(Db, Key.c_str(), Row) ? Row
			                                                               : static_cast<uint32>(Db.GeneratedEventScripts.size());
		}
	} // namespace

	int RunEvent(const FParsedArgs& Args)
	{
		// Comes before the check of the arguments, so --help works without a key and without any
		// content to load.
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::optional<std::string> File = Args.Get("file");
		// Exactly one source is accepted. With --file any positional argument is an error; without
		// it there must be one key, so no key and two keys are both refused.
		if (File ? !Args.Positional().empty() : Args.Positional().size() != 1)
		{
			throw FUsageError(File ? "--file takes no event key" : "give one event script key, or --file FILE");
		}
		const std::string ContentDir = ResolveContentDir(Args);
		std::string Error;
		const std::unique_ptr<GameDB> Db = LoadContentGameDB(ContentDir, Error);
		if (!Db)
		{
			return FailContent(Error);
		}
		// Starts empty, which both ways need: the first fills it with the content's scripts, the
		// second with the one file.
		auto Database = std::make_unique<FEventDatabase>();

		if (!File)
		{
			const std::string& Key = Args.Positional().front();
			uint32 Row = 0;
			// Checked before the scripts are loaded, so a mistyped key is reported as a usage
			// error without waiting for the load.
			if (!FindGeneratedEventScriptsRowIndex(*Db, Key.c_str(), Row))
			{
				throw FUsageError("no event script '" + Key + "' in the game database");
			}
			FEventScriptLoadReport Report;
			// The result is kept and not acted on at once. If the load fails but the wanted script
			// is in the report, it is still shown, and the failure is reported afterwards through
			// the return value.
			const bool bLoaded = LoadEventScripts(*Database, *Db, ContentDir, Report);
			for (const FEventScriptLoaded& Script : Report.Scripts)
			{
				// Matched by row, the id that the key was resolved to above.
				if (Script.Row == Row)
				{
					Show(*Database, Script);
				}
			}
			return bLoaded ? 0 : FailContent(Report.Failure);
		}

		// The bytes as the content's loader reads them.
		std::string Text;
		std::string Why;
		if (!ReadInputFile(*File, Text, Why))
		{
			return FailContent(Why);
		}
		// Done before the compile, which takes the text of included scripts from what this call
		// has read.
		ReadIncludeTexts(*Database, *Db, ContentDir, nullptr);
		FEventScriptLoaded Script;
		Script.Key = *File;
		Script.Row = FileEventId(*Db, *File);
		// The pools' sizes before the load mark where this script begins; the sizes after it, read
		// further down, mark where it ends. Loading anything else between the two readings would
		// make it appear as part of this script.
		Script.FirstCode = static_cast<uint32>(Database->FunctionCode.size());
		Script.FirstNode = static_cast<uint32>(Database->Nodes.size());
		std::vector<std::string> Warnings;
		FEventLoadOptions Options;
		// Options only points at these lists, so Warnings and Script must outlive the load call.
		// The node keys go straight into the record that PrintNodes reads.
		Options.Warnings = &Warnings;
		Options.NodeKeys = &Script.NodeKeys;
		std::string Messages;
		const bool bLoaded = LoadEventDefinitionFromJson(*Database, Script.Row, Text.c_str(), *Db, Messages, Options);
		// Runs before the result is looked at, so the caches are cleared after a failed load as
		// well.
		ClearEventScriptCaches(*Database);
		if (!bLoaded)
		{
			// The loader's messages explain the failure here; after a successful load the same
			// text is turned into warnings instead.
			return FailContent("Failure to load event:" + *File + "\n" + Messages);
		}
		// Messages come first and the warnings gathered through Options follow, all in the one
		// list that Show prints.
		Script.Warnings = EventMessageLines(Messages);
		Script.Warnings.insert(Script.Warnings.end(), Warnings.begin(), Warnings.end());
		Script.EndCode = static_cast<uint32>(Database->FunctionCode.size());
		Script.EndNode = static_cast<uint32>(Database->Nodes.size());
		Show(*Database, Script);
		return 0;
	}
} // namespace Trekwood
