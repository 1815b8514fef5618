// `trekwood check`: registers the string tables of the content folder's list files, then counts the database text
// keys that neither database string table holds: a fault when one of those tables is not there.

#include "Check.h"

#include "GameDB/DatabaseTexts.h"
#include "GameDB/GameDBTexts.h"
#include "Internationalization/StringTable.h"
#include "Logging/LogMacros.h"
#include "StringTables/StringTableLists.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// How many missing keys are named one by one; the count says the rest.
		constexpr size_t MaxNamedMissingKeys = 10;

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

		// The database's text keys, each read as the game reads it. Keys without an entry are named as warnings
		// while the tables they are read from are registered; with one of those tables not there they are a fault.
		bool CheckDatabaseTexts(FCheckContext& Context, bool bFolder, std::string& Error)
		{
			if (!Context.LoadedGameDB)
			{
				return true;
			}
			// Each distinct key once, with the first column that uses it; an empty key means the row has no text.
			std::map<std::string, std::string> Keys;
			size_t EmptyKeys = 0;
			ForEachGameDBText(*Context.LoadedGameDB,
			                  [&](const FGameDBTextColumn& Column, uint32, const std::string& Key)
			                  {
				                  if (Key.empty())
				                  {
					                  ++EmptyKeys;
					                  return;
				                  }
				                  Keys.emplace(Key, std::string(Column.Table) + "." + Column.Column);
			                  });
			const FString& Missing = FStringTableRegistry::GetMissingEntryText();
			std::vector<std::string> MissingKeys;
			for (const auto& [Key, Where] : Keys)
			{
				if (GetDatabaseText(FString(Key)).ToString().Equals(Missing, ESearchCase::CaseSensitive))
				{
					MissingKeys.push_back("\"" + Key + "\" (" + Where + ")");
				}
			}
			std::printf("Database texts: %zu keys, %zu without an entry in %s or %s, %zu empty\n", Keys.size(),
			            MissingKeys.size(), DatabaseStringTableId, StepTrackerStringTableId, EmptyKeys);
			std::vector<std::string> Absent;
			for (const char* TableId : {DatabaseStringTableId, StepTrackerStringTableId})
			{
				if (!FStringTableRegistry::Get().FindStringTable(TableId))
				{
					Absent.emplace_back(TableId);
				}
			}
			if (!MissingKeys.empty() && !Absent.empty())
			{
				const bool bBoth = Absent.size() > 1;
				Error = "string tables: " + std::to_string(MissingKeys.size()) + " of the game database's " +
				        std::to_string(Keys.size()) + " text keys read \"" + Missing.ToStdString() +
				        "\", the first " + MissingKeys.front() + ": " + Absent.front() +
				        (bBoth ? " and " + Absent.back() : std::string()) + ", which they are read from, " +
				        (bBoth ? "are " : "is ") +
				        (bFolder ? std::string("registered by no list file")
				                 : "not there (no StringTables folder in " + Context.ContentDir + ")");
				return false;
			}
			for (size_t Index = 0; Index < MissingKeys.size() && Index < MaxNamedMissingKeys; ++Index)
			{
				Context.Warnings.push_back("no text for the key " + MissingKeys[Index]);
			}
			if (MissingKeys.size() > MaxNamedMissingKeys)
			{
				Context.Warnings.push_back(std::to_string(MissingKeys.size() - MaxNamedMissingKeys) +
				                           " more keys have no text");
			}
			return true;
		}
	} // namespace

	bool CheckStringTables(FCheckContext& Context, std::string& Error)
	{
		// Content without string tables at all is checked for the rest, unless its database has texts, which
		// would all be missing; a folder that holds no list is a fault.
		std::error_code Ec;
		const bool bFolder = std::filesystem::is_directory(Context.ContentDir + "StringTables", Ec);
		if (!bFolder)
		{
			std::printf("String tables: none (no StringTables folder)\n");
			return CheckDatabaseTexts(Context, false, Error);
		}
		FStringTableListReport Report;
		{
			// The report holds every line the registration logs: said once, in the failure below.
			const ELogVerbosity::Type Verbosity = LogStringTable.GetVerbosity();
			LogStringTable.SetVerbosity(ELogVerbosity::Error);
			Report = RegisterStringTableLists(FString(Context.ContentDir));
			LogStringTable.SetVerbosity(Verbosity);
		}
		std::printf("String tables: %zu registered from %zu list files (%s, %s)\n", Report.Registered.size(),
		            Report.ListFiles.size(), EntryCount(DatabaseStringTableId).c_str(),
		            EntryCount(StepTrackerStringTableId).c_str());
		// A list file that cannot be read, a line it cannot use and a table that did not import are faults of the
		// content, as is having no list at all.
		std::vector<std::string> Faults;
		if (Report.ListFiles.empty())
		{
			Faults.push_back("no list file (*.tbl) in " + Context.ContentDir + "StringTables/");
		}
		for (const FString& File : Report.UnreadableFiles)
		{
			Faults.push_back("cannot read the list file " + File.ToStdString());
		}
		for (const FString& Problem : Report.Problems)
		{
			Faults.push_back(Problem.ToStdString());
		}
		if (!Faults.empty())
		{
			Error = "string tables: ";
			for (size_t Index = 0; Index < Faults.size(); ++Index)
			{
				Error += (Index ? "; " : "") + Faults[Index];
			}
			return false;
		}
		return CheckDatabaseTexts(Context, true, Error);
	}
} // namespace Trekwood
