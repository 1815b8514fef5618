// `trekwood check`: loads the game database and prints its size, or why it failed to load or what of it loads as
// no number.

#include "Check.h"

#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace Trekwood
{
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
		std::error_code Ec;
		if (std::filesystem::is_directory(Path, Ec))
		{
			return Unreadable(Path + " is a folder");
		}
		errno = 0;
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Text;
		if (!In)
		{
			return Unreadable("cannot read " + Path + (errno ? ": " + std::generic_category().message(errno) : ""));
		}
		// An empty file leaves the stream's failure bit set by the copy: tell it apart from a read that failed.
		if (In.peek() == std::ifstream::traits_type::eof())
		{
			if (In.bad())
			{
				return Unreadable(Path + " cannot be read");
			}
			Error = "Failure to load game database: " + Path + " is empty";
			return false;
		}
		if (!(Text << In.rdbuf()))
		{
			return Unreadable("cannot read " + Path);
		}
		FGameDBLoadDiagnostics Diagnostics;
		if (!LoadGameDBFromJson(Text.str().c_str(), Db, &Diagnostics))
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
		// The game would run on them: a speed of infinity crosses the trail in a day.
		if (!Notes.NonFiniteNumbers.empty())
		{
			for (const std::string& Number : Notes.NonFiniteNumbers)
			{
				Error += (Error.empty() ? "game database: " : "\ngame database: ") + Number;
			}
			return false;
		}
		Context.LoadedGameDB = std::move(Db);
		if (Read < Catalogue.TableCount)
		{
			Context.Warnings.push_back(std::to_string(Catalogue.TableCount - Read) +
			                           " tables are checked for presence only; the schema does not read them yet");
		}
		return true;
	}
} // namespace Trekwood
