// `trekwood check`: loads the game database and prints its size, or why it failed to load.

#include "Check.h"

#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace Trekwood
{
	bool LoadGameDBFile(const std::string& Path, GameDB& Db, std::string& Error)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Text;
		if (!In)
		{
			Error = "Failure to load game database: cannot read " + Path;
			return false;
		}
		// An empty file leaves the stream's failure bit set by the copy: tell it apart from a read that failed.
		if (In.peek() == std::ifstream::traits_type::eof())
		{
			Error = "Failure to load game database: " + Path + (In.bad() ? " cannot be read" : " is empty");
			return false;
		}
		if (!(Text << In.rdbuf()))
		{
			Error = "Failure to load game database: cannot read " + Path;
			return false;
		}
		FGameDBLoadDiagnostics Diagnostics;
		if (!LoadGameDBFromJson(Text.str().c_str(), Db, &Diagnostics))
		{
			Error = "Failure to load game database: " + Diagnostics.Describe();
			return false;
		}
		return true;
	}

	bool CheckGameDB(FCheckContext& Context, std::string& Error)
	{
		const std::string Path = Context.Args.Get("db").value_or(GameDBFilePath(Context.ContentDir));
		// The record holds every table; keep it off the stack.
		auto Db = std::make_unique<GameDB>();
		if (!LoadGameDBFile(Path, *Db, Error))
		{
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
		Context.LoadedGameDB = std::move(Db);
		if (Read < Catalogue.TableCount)
		{
			Context.Warnings.push_back(std::to_string(Catalogue.TableCount - Read) +
			                           " tables are checked for presence only; the schema does not read them yet");
		}
		return true;
	}
} // namespace Trekwood
