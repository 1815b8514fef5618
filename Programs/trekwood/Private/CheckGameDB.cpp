// `trekwood check`: loads the game database and prints its size, or why it failed to load, what of it loads as no
// number, the dates no month has and the scenarios whose journey cannot begin.

#include "Check.h"

#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBLoader.h"
#include "Serialization/JsonParse.h"
#include "Simulation/SimCalendar.h"
#include "Simulation/SimWaypoints.h"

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

		constexpr int64_t MinScenarioStartYear = 1800;
		constexpr int64_t MaxScenarioStartYear = 9999;

		// The start years of the Scenarios rows as the text writes them, for the rows that write a whole number.
		void ReadWrittenStartYears(const std::string& Text, std::map<std::string, int64_t>& Out)
		{
			rapidjson::Document Document;
			if (!ParseJsonText(Text, Document) || !Document.IsObject())
			{
				return;
			}
			const auto Table = Document.FindMember("Scenarios");
			if (Table == Document.MemberEnd() || !Table->value.IsObject())
			{
				return;
			}
			for (auto Row = Table->value.MemberBegin(); Row != Table->value.MemberEnd(); ++Row)
			{
				const auto Year = Row->value.IsObject() ? Row->value.FindMember("StartYear") : Row->value.MemberEnd();
				if (Row->value.IsObject() && Year != Row->value.MemberEnd() && Year->value.IsInt64())
				{
					Out.emplace(std::string(Row->name.GetString(), Row->name.GetStringLength()),
					            Year->value.GetInt64());
				}
			}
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

	std::vector<std::string> GameDBJourneyFaults(const GameDB& Db,
	                                             const std::map<std::string, int64_t>& WrittenStartYears)
	{
		std::vector<std::string> Faults;
		const uint32 Final = uint32(Db.Globals.FinalLocation);
		const uint32 NullRoute = uint32(Db.GlobalNulls.Route);
		// Every location some route leads from to the final location, in any year.
		std::vector<bool> Reaches(Db.Locations.size(), false);
		if (Final < Reaches.size())
		{
			Reaches[Final] = true;
			for (bool bGrew = true; bGrew;)
			{
				bGrew = false;
				for (uint32 Route = 0; Route < Db.Routes.size(); ++Route)
				{
					const RoutesRow& Row = Db.Routes[Route];
					const uint32 Start = uint32(Row.Start);
					if (Route != NullRoute && Start < Reaches.size() && uint32(Row.End) < Reaches.size() &&
					    Reaches[uint32(Row.End)] && !Reaches[Start])
					{
						Reaches[Start] = bGrew = true;
					}
				}
			}
		}
		for (uint32 Index = 0; Index < Db.Scenarios.size(); ++Index)
		{
			const ScenariosRow& Row = Db.Scenarios[Index];
			const uint32 Start = uint32(Row.StartLocation);
			if (Index == uint32(Db.GlobalNulls.Scenario) || Start >= Reaches.size() || Start == Final ||
			    !Reaches[Start])
			{
				continue;
			}
			const std::string Where = "table \"Scenarios\", row \"" + Row.Name + "\", column \"StartYear\": ";
			const auto Written = WrittenStartYears.find(Row.Name);
			const int64_t Year = Written != WrittenStartYears.end() ? Written->second : Row.StartYear;
			// The loader holds a year below 1800 at 1800; the game mode shows the run's date as an engine date-time,
			// which ends with the year 9999.
			if (Year < MinScenarioStartYear || Year > MaxScenarioStartYear)
			{
				Faults.push_back(Where + std::to_string(Year) + " is out of range (" +
				                 std::to_string(MinScenarioStartYear) + " to " + std::to_string(MaxScenarioStartYear) +
				                 ")" + (Year != Row.StartYear ? "; the run would start in " + std::to_string(Row.StartYear)
				                                              : std::string()));
			}
			if (HasOpenRouteFrom(Db, Start, Row.StartYear))
			{
				continue;
			}
			std::string Routes;
			for (uint32 Route = 0; Route < Db.Routes.size(); ++Route)
			{
				const RoutesRow& Leaving = Db.Routes[Route];
				if (Route != NullRoute && uint32(Leaving.Start) == Start)
				{
					Routes += (Routes.empty() ? " (" : ", ") + Leaving.Name + ": " + std::to_string(Leaving.StartYear) +
					          " to " + std::to_string(Leaving.EndYear);
				}
			}
			Faults.push_back(Where + "no route leaves the start location " + Db.Locations[Start].Name + " open in " +
			                 std::to_string(Row.StartYear) + (Routes.empty() ? std::string() : Routes + ")") +
			                 ": the journey cannot begin");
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
			ReadWrittenStartYears(Text, Notes->WrittenStartYears);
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
		for (const std::string& Journey : GameDBJourneyFaults(*Db, Notes.WrittenStartYears))
		{
			Error += Path + ": " + Journey + "\n";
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
