// `trekwood check`: loads the game database and prints its size, or why it failed to load or what of it loads as
// no number.

#include "Check.h"

#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLoader.h"
#include "Simulation/SimCalendar.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

namespace Trekwood
{
	namespace
	{
		// The days of Month (0-11): of Year's month, or, for a date of every year (the start of winter), the most
		// it has in any year.
		uint32 DaysInMonth(int32 Month, std::optional<int32> Year)
		{
			static constexpr uint32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
			const bool bLeap = !Year || IsGregorianLeapYear(uint32(*Year));
			return Days[Month] + (Month == 1 && bLeap ? 1 : 0);
		}

		// "table "T", row "R", column "C": 60 is no day of December (it has 31 days)", or nothing when the date is
		// one its month has. The loader has already held the month to a month and the day to at least 1.
		void NoteDate(const std::string& Where, const char* Column, int32 Month, int32 Day, std::optional<int32> Year,
		              std::vector<std::string>& Out)
		{
			if (Month < 0 || Month > 11 || Day < 1 || uint32(Day) <= DaysInMonth(Month, Year))
			{
				return;
			}
			std::string MonthText = EMonthsToString(Month);
			if (Year)
			{
				MonthText += ' ';
				MonthText += std::to_string(*Year);
			}
			Out.push_back(Where + ", column \"" + Column + "\": " + std::to_string(Day) + " is no day of " + MonthText +
			              " (it has " + std::to_string(DaysInMonth(Month, Year)) + " days)");
		}
	} // namespace

	std::vector<std::string> GameDBDateFaults(const GameDB& Db)
	{
		// The simulation turns these into a day of the year: a day past its month's end lands in a later month, or
		// in no day of the year at all.
		std::vector<std::string> Faults;
		NoteDate("table \"Globals\"", "WinterDay", Db.Globals.WinterMonth, Db.Globals.WinterDay, std::nullopt, Faults);
		for (const ScenariosRow& Row : Db.Scenarios)
		{
			NoteDate("table \"Scenarios\", row \"" + Row.Name + "\"", "StartDay", Row.StartMonth, Row.StartDay,
			         Row.StartYear, Faults);
		}
		for (const DebugProfilesRow& Row : Db.DebugProfiles)
		{
			NoteDate("table \"DebugProfiles\", row \"" + Row.Name + "\"", "StartDay", Row.StartMonth, Row.StartDay,
			         Row.StartYear, Faults);
		}
		for (const CommunityChallengePeriodSettingsRow& Row : Db.CommunityChallengePeriodSettings)
		{
			NoteDate("table \"CommunityChallengePeriodSettings\", row \"" + Row.Name + "\"", "StartDay",
			         Row.StartMonth, Row.StartDay, Row.StartYear, Faults);
		}
		return Faults;
	}

	bool LoadGameDBFile(const std::string& Path, GameDB& Db, std::string& Error, FGameDBFileNotes* Notes)
	{
		const auto Unreadable = [&](const std::string& Why)
		{
			Error = "Failure to load game database: " + Why;
			if (Notes)
			{
				Notes->bUnreadable = true;
			}
			return false;
		};
		std::string Text;
		std::string Why;
		if (!ReadInputFile(Path, Text, Why))
		{
			return Unreadable(Why);
		}
		if (Text.empty())
		{
			Error = "Failure to load game database: " + (Path == "-" ? std::string("standard input") : Path) +
			        " is empty";
			return false;
		}
		FGameDBLoadDiagnostics Diagnostics;
		if (!LoadGameDBFromJson(Text.c_str(), Db, &Diagnostics))
		{
			Error = "Failure to load game database: " + Diagnostics.Describe();
			return false;
		}
		if (Notes)
		{
			Notes->NonFiniteNumbers = std::move(Diagnostics.NonFiniteNumbers);
		}
		return true;
	}

	bool CheckGameDB(FCheckContext& Context, std::string& Error)
	{
		const std::string Path = Context.Args.Get("db").value_or(GameDBFilePath(Context.ContentDir));
		// The record holds every table; keep it off the stack.
		auto Db = std::make_unique<GameDB>();
		FGameDBFileNotes Notes;
		if (!LoadGameDBFile(Path, *Db, Error, &Notes))
		{
			// The loader's reason names the table, row and column; the line names the file too.
			if (!Notes.bUnreadable && Error.find(Path) == std::string::npos)
			{
				Error = Path + ": " + Error;
			}
			// A --db file that is not there, or a database that is there and cannot be read, could not be loaded;
			// a content folder without its database has a fault, as without its event scripts.
			std::error_code Ec;
			if (Notes.bUnreadable && (Context.Args.Has("db") || std::filesystem::exists(Path, Ec)))
			{
				Context.FailureCode = Exit::Content;
			}
			return false;
		}
		const FGameDBCatalogue& Catalogue = GetGameDBCatalogue();
		size_t Rows = 0;
		int32 Read = 0;
		for (int32 Index = 0; Index < Catalogue.TableCount; ++Index)
		{
			const FGameDBTableDesc& Table = Catalogue.Tables[Index];
			if (Table.bActive)
			{
				Rows += Table.Ops.Count(Db.get());
				++Read;
			}
		}
		std::printf("Game database: %d tables, %zu rows (%s)\n", Catalogue.TableCount, Rows, Path.c_str());
		// The game would run on them: a speed of infinity crosses the trail in a day. The database did load, so
		// the steps that read it still run.
		for (const std::string& Number : Notes.NonFiniteNumbers)
		{
			Error += Path + ": " + Number + "\n";
		}
		for (const std::string& Date : GameDBDateFaults(*Db))
		{
			Error += Path + ": " + Date + "\n";
		}
		Context.LoadedGameDB = std::move(Db);
		if (Read < Catalogue.TableCount)
		{
			Context.Warnings.push_back(std::to_string(Catalogue.TableCount - Read) +
			                           " tables are checked for presence only; the schema does not read them yet");
		}
		return Error.empty();
	}
} // namespace Trekwood
