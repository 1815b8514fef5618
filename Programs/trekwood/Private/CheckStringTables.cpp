// `trekwood check`: registers the string tables of the content folder's list files, then looks up every text the
// content shows, each in the tables the game looks it up in: a text without an entry, or whose entry is empty, is a
// fault, as is a table the game reads that no list file registers.

#include "Check.h"
#include "Row.h"

#include "Events/EventDatabase.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBTexts.h"
#include "Internationalization/StringTable.h"
#include "Logging/LogMacros.h"
#include "StringTables/StringTableLists.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		constexpr const char* EventTableId = "EventStringTable";
		constexpr const char* EpitaphPredefinedTableId = "ST_Epitaph_Predefined";
		// The gravestone's option lists are whole tables.
		constexpr const char* EpitaphOptionTableIds[] = {"ST_Epitaph_Heading", "ST_Epitaph_Phrase",
		                                                 "ST_Epitaph_Amendment"};

		std::string EntryCount(const char* TableId)
		{
			const std::shared_ptr<const FStringTable> Table = FStringTableRegistry::Get().FindStringTable(TableId);
			// Appended piece by piece: gcc 12 misreads `" " + std::string` under -O2 as an overlapping copy.
			std::string Text = TableId;
			if (!Table)
			{
				return Text + " missing";
			}
			Text += ' ';
			Text += std::to_string(Table->Num());
			Text += " entries";
			return Text;
		}

		bool IsRegistered(const char* TableId)
		{
			return FStringTableRegistry::Get().FindStringTable(TableId) != nullptr;
		}

		enum class EEntry
		{
			None, // no entry, or one that reads as the missing-entry text
			Empty,
			Text,
		};

		// What the table holds for the key.
		EEntry FindEntry(const char* TableId, const std::string& Key)
		{
			FString Text;
			if (!FStringTableRegistry::Get().FindEntry(TableId, FString(Key), Text) ||
			    Text.Equals(FStringTableRegistry::GetMissingEntryText(), ESearchCase::CaseSensitive))
			{
				return EEntry::None;
			}
			return Text.IsEmpty() ? EEntry::Empty : EEntry::Text;
		}

		// One kind of text the content shows: the tables it is looked up in, in order, and each distinct key with
		// where it is first used ("<file>: table "T", row "R", column "C"").
		struct FTextLookup
		{
			std::vector<const char*> Tables;
			const char* Whose; // "the game database's", for the fault of a table not registered
			std::map<std::string, std::string> Keys;
			// Why the texts were not looked up: what they come from did not load; null when they were.
			const char* NotChecked = nullptr;
		};

		// The faults of one kind of text. A key is named when its first table holds entries and no table has it,
		// or when the first table that has it holds an empty text, which the game would show as nothing; a first
		// table that is not registered or holds none is one fault, which says how many keys it leaves without a
		// text (a table that did not import is named where its list file registers it, too).
		void CheckLookup(const FTextLookup& Lookup, const std::string& ListWhere, std::vector<std::string>& Faults,
		                 size_t& Missing, size_t& Empty)
		{
			if (Lookup.Keys.empty() || Lookup.NotChecked)
			{
				return;
			}
			std::string Chain;
			for (const char* TableId : Lookup.Tables)
			{
				Chain += Chain.empty() ? "" : " or ";
				Chain += TableId;
				Chain += IsRegistered(TableId) ? "" : " (not registered)";
			}
			const std::shared_ptr<const FStringTable> First =
			    FStringTableRegistry::Get().FindStringTable(Lookup.Tables.front());
			const bool bFirstHolds = First && First->Num() > 0;
			size_t Unfound = 0;
			for (const auto& [Key, Where] : Lookup.Keys)
			{
				EEntry Found = EEntry::None;
				const char* FoundIn = nullptr;
				for (const char* TableId : Lookup.Tables)
				{
					if (Found == EEntry::None && (Found = FindEntry(TableId, Key)) != EEntry::None)
					{
						FoundIn = TableId;
					}
				}
				if (Found == EEntry::Empty)
				{
					++Empty;
					Faults.push_back(Where + ": the text \"" + Key + "\" has an empty entry in " + FoundIn);
				}
				if (Found != EEntry::None)
				{
					continue;
				}
				++Unfound;
				if (bFirstHolds)
				{
					Faults.push_back(Where + ": the text \"" + Key + "\" has no entry in " + Chain);
				}
			}
			Missing += Unfound;
			const std::string Count =
			    std::to_string(Lookup.Keys.size()) + " of " + Lookup.Whose + " texts are looked up";
			if (!bFirstHolds)
			{
				Faults.push_back(ListWhere + ": " + Lookup.Tables.front() +
				                 (First ? " holds no entries" : " is registered by no list file") + ", in which " +
				                 Count + " (" + std::to_string(Unfound) + " have no text)");
			}
			for (size_t Index = 1; Index < Lookup.Tables.size(); ++Index)
			{
				if (!IsRegistered(Lookup.Tables[Index]) && Unfound != 0)
				{
					Faults.push_back(ListWhere + ": " + Lookup.Tables[Index] +
					                 " is registered by no list file, in which " + Count + " when " +
					                 Lookup.Tables.front() + " has none");
				}
			}
		}

		// The database's text keys, each read as the game reads it: DBStringTable, then ST_StepTracker.
		FTextLookup DatabaseTexts(const FCheckContext& Context, size_t& EmptyKeys)
		{
			FTextLookup Lookup{{DatabaseStringTableId, StepTrackerStringTableId}, "the game database's", {}};
			if (!Context.LoadedGameDB)
			{
				Lookup.NotChecked = "the game database did not load";
				return Lookup;
			}
			const std::string File = Context.Args.Get("db").value_or(GameDBFilePath(Context.ContentDir));
			ForEachGameDBText(*Context.LoadedGameDB,
			                  [&](const FGameDBTextColumn& Column, uint32 Row, const std::string& Key)
			                  {
				                  if (Key.empty())
				                  {
					                  ++EmptyKeys;
					                  return;
				                  }
				                  Lookup.Keys.emplace(Key, File + ": table \"" + Column.Table + "\", row \"" +
				                                               GameDBRowName(*Context.LoadedGameDB, Column.Table, Row) +
				                                               "\", column \"" + Column.Column + "\"");
			                  });
			return Lookup;
		}

		// The event scripts' titles and formatted texts, each in EventStringTable, by the script that adds it.
		FTextLookup EventTexts(const FCheckContext& Context)
		{
			FTextLookup Lookup{{EventTableId}, "the event scripts'", {}};
			if (!Context.LoadedEvents || !Context.LoadedEventsReport || !Context.LoadedGameDB)
			{
				Lookup.NotChecked =
				    Context.LoadedGameDB ? "the event scripts did not load" : "the game database did not load";
				return Lookup;
			}
			const FEventDatabase& Events = *Context.LoadedEvents;
			const auto KeyOf = [&](uint32 String)
			{ return String < Events.Strings.size() ? Events.Strings[String] : ""; };
			const auto FileOf = [&](uint32 Row)
			{
				const auto& Scripts = Context.LoadedGameDB->GeneratedEventScripts;
				return Row < Scripts.size() ? EventScriptFilePath(Context.ContentDir, Scripts[Row].Name) : "Events/";
			};
			for (const FEventScriptLoaded& Script : Context.LoadedEventsReport->Scripts)
			{
				for (uint32 Text = Script.FirstText; Text < Script.EndText && Text < Events.FormatTexts.size(); ++Text)
				{
					const std::string Key = KeyOf(Events.FormatTexts[Text].String);
					if (!Key.empty())
					{
						Lookup.Keys.emplace(Key, FileOf(Script.Row) + ": a formatted text");
					}
				}
			}
			for (const FEventDefinition& Event : Events.Events)
			{
				const std::string Key = KeyOf(Event.Title);
				if (!Key.empty())
				{
					Lookup.Keys.emplace(Key, FileOf(Event.Id) + ": \"Title\"");
				}
			}
			return Lookup;
		}

		// The predefined epitaphs' heading and phrase keys, in ST_Epitaph_Predefined.
		FTextLookup EpitaphTexts(const FCheckContext& Context)
		{
			FTextLookup Lookup{{EpitaphPredefinedTableId}, "the predefined epitaphs'", {}};
			if (!Context.LoadedGameDB)
			{
				Lookup.NotChecked = "the game database did not load";
				return Lookup;
			}
			const std::string File = Context.Args.Get("db").value_or(GameDBFilePath(Context.ContentDir));
			for (const auto& Row : Context.LoadedGameDB->PredefinedEpitaphs)
			{
				const std::string Where = File + ": table \"PredefinedEpitaphs\", row \"" + Row.Name + "\", column ";
				if (!Row.HeadingKey.empty())
				{
					Lookup.Keys.emplace(Row.HeadingKey, Where + "\"HeadingKey\"");
				}
				if (!Row.PhraseKey.empty())
				{
					Lookup.Keys.emplace(Row.PhraseKey, Where + "\"PhraseKey\"");
				}
			}
			return Lookup;
		}

		// Every text the content shows, looked up; prints what was looked up and adds the faults.
		void CheckContentTexts(FCheckContext& Context, const std::string& ListWhere, std::vector<std::string>& Faults)
		{
			size_t EmptyKeys = 0;
			const FTextLookup Lookups[] = {DatabaseTexts(Context, EmptyKeys), EventTexts(Context),
			                               EpitaphTexts(Context)};
			size_t Missing[3] = {};
			size_t Empty[3] = {};
			const char* const Kinds[3] = {"Database texts", "Event texts", "Epitaph texts"};
			for (size_t Index = 0; Index < 3; ++Index)
			{
				const FTextLookup& Lookup = Lookups[Index];
				CheckLookup(Lookup, ListWhere, Faults, Missing[Index], Empty[Index]);
				if (Lookup.NotChecked)
				{
					std::printf("%s: not checked (%s)\n", Kinds[Index], Lookup.NotChecked);
					continue;
				}
				std::string Tables;
				for (const char* TableId : Lookup.Tables)
				{
					Tables += (Tables.empty() ? "" : " or ") + std::string(TableId);
				}
				std::printf("%s: %zu keys, %zu without an entry in %s, %zu with an empty text", Kinds[Index],
				            Lookup.Keys.size(), Missing[Index], Tables.c_str(), Empty[Index]);
				// Only the database writes a text column with no key in it.
				if (Index == 0)
				{
					std::printf(", %zu empty keys", EmptyKeys);
				}
				std::printf("\n");
			}
			// The gravestone offers every entry of these tables: content with gravestones needs them.
			bool bGravestones = false;
			if (Context.LoadedGameDB)
			{
				for (const auto& Scenario : Context.LoadedGameDB->Scenarios)
				{
					bGravestones = bGravestones || Scenario.bAllowGravestones;
				}
			}
			for (const char* TableId : EpitaphOptionTableIds)
			{
				if (bGravestones && !IsRegistered(TableId))
				{
					Faults.push_back(ListWhere + ": " + TableId +
					                 ", whose texts a gravestone offers, is registered by no list file (a scenario "
					                 "allows gravestones)");
				}
			}
		}
	} // namespace

	bool CheckStringTables(FCheckContext& Context, std::string& Error)
	{
		std::vector<std::string> Faults;
		const std::string Folder = Context.ContentDir + "StringTables";
		std::error_code Ec;
		if (!std::filesystem::is_directory(Folder, Ec))
		{
			// Content without string tables at all is checked for the rest: its texts are the faults.
			std::printf("String tables: none (no StringTables folder)\n");
			CheckContentTexts(Context, Folder + " (no such folder)", Faults);
		}
		else
		{
			FStringTableListReport Report;
			{
				// The report holds every line the registration logs: said once, in the faults below.
				const ELogVerbosity::Type Verbosity = LogStringTable.GetVerbosity();
				LogStringTable.SetVerbosity(ELogVerbosity::Error);
				Report = RegisterStringTableLists(FString(Context.ContentDir));
				LogStringTable.SetVerbosity(Verbosity);
			}
			std::printf("String tables: %zu registered from %zu list files (%s, %s)\n", Report.Registered.size(),
			            Report.ListFiles.size(), EntryCount(DatabaseStringTableId).c_str(),
			            EntryCount(StepTrackerStringTableId).c_str());
			// A list file that cannot be read, a line it cannot use and a table that did not import are faults of
			// the content, as is having no list at all.
			if (Report.ListFiles.empty())
			{
				Faults.push_back(Folder + "/: no list file (*.tbl)");
			}
			for (const FString& File : Report.UnreadableFiles)
			{
				Faults.push_back("cannot read the list file " + File.ToStdString());
			}
			for (const FString& Problem : Report.Problems)
			{
				Faults.push_back(Folder + "/" + Problem.ToStdString());
			}
			std::string Lists;
			for (const FString& File : Report.ListFiles)
			{
				Lists += (Lists.empty() ? "" : ", ") + File.ToStdString();
			}
			CheckContentTexts(Context, Folder + "/" + (Lists.empty() ? std::string() : Lists), Faults);
		}
		for (const std::string& Fault : Faults)
		{
			Error += Fault + "\n";
		}
		return Faults.empty();
	}
} // namespace Trekwood
