// `trekwood tiles STEP...` runs the landscape's tiles logic on steps such as "fetch trail 5", "fetch background
// 0..12" and "deploy X 3 2 1". The content behind it names each tile by its row and index ("trail-5",
// "background-0"), so a person can see which answers came from the cache and which asked the content.

#include "Tiles.h"

#include "TilesLogicComponent.h"

#include <cstdio>

namespace Trekwood
{
	namespace
	{
		// Printed on its own for help, and appended to the error when no step is given.
		constexpr const char* Usage =
		    "Usage: trekwood tiles STEP...\n"
		    "\n"
		    "Each STEP is one argument:\n"
		    "  fetch trail|background INDEX     fetch one tile of the trail row (0) or the background row (1)\n"
		    "  fetch trail|background A..B      fetch A, A+1, ... B in turn\n"
		    "  deploy NAME WIDTH ARRIVAL DEPARTURE\n"
		    "                                   place a location, compact, and print the allocated width\n"
		    "The content names a tile by its row and index (trail-5, background-0).\n"
		    "\n"
		    "Prints one line per answer: 'fetch ROW INDEX -> name=N location=0|1 skip-load=0|1 index=I asked=0|1'\n"
		    "(asked: the content was asked for the tile) or 'deploy ... -> allocated=W'; then each row as\n"
		    "'ROW: NAME/FLAGS/INDEX ...' per cell (flags: V has a name, F fetched, L location, S skip-load,\n"
		    "- none), 'first column: C' and 'tiles allocated: W'. A step that cannot be read, or whose numbers\n"
		    "or range pass the grid's ceiling of 65536 columns, is bad usage.\n";

		// Answers with the tile's row and index, and notes that it was asked.
		class UNamedTilesComponent : public UTilesLogicComponent
		{
		public:
			// Sets bAsked and leaves it set; RunTiles clears it before a fetch, so afterwards the
			// flag speaks for that one fetch.
			FName RequestRandomTrailTile(int32 Index) override
			{
				bAsked = true;
				return FName(("trail-" + std::to_string(Index)).c_str());
			}
			FName RequestRandomBackgroundTile(int32 Index) override
			{
				bAsked = true;
				return FName(("background-" + std::to_string(Index)).c_str());
			}
			bool bAsked = false;
		};

		// Every number of a step lies within the grid's ceiling either way, so that no step asks for more than the
		// grid would hold.
		int32 ParseInt(const std::string& Text, const std::string& Step)
		{
			int32 Value = 0;
			if (!ParseWholeText(Text, Value))
			{
				throw FUsageError("tiles: '" + Text + "' in step '" + Step + "' is not a whole number");
			}
			// Both ends are allowed: with a ceiling of 65536, the numbers 65536 and -65536 pass
			// while 65537 and -65537 are refused.
			if (Value > FTileGrid::MaxColumns || Value < -FTileGrid::MaxColumns)
			{
				throw FUsageError("tiles: " + Text + " in step '" + Step + "' is past the grid's ceiling of " +
				                  std::to_string(FTileGrid::MaxColumns) + " columns either way");
			}
			return Value;
		}

		std::string NameText(const FName& Name)
		{
			// An unset name prints as "None", so a cell or an answer still shows a word where its
			// name belongs.
			return Name.IsNone() ? "None" : Name.ToString().ToStdString();
		}

		std::string CellText(const FTileCell& Cell)
		{
			// The letters come in the fixed order V, F, L, S. A fetched cell with the name
			// trail-5, no other flag and location index 0 reads "trail-5/VF/0"; with no flag set,
			// "-" keeps the middle field from being empty.
			std::string Flags;
			Flags += Cell.bHasVisualizer ? "V" : "";
			Flags += Cell.bFetched ? "F" : "";
			Flags += Cell.bIsLocation ? "L" : "";
			Flags += Cell.bIsSkipLoad ? "S" : "";
			return NameText(Cell.Visualizer) + "/" + (Flags.empty() ? "-" : Flags) + "/" +
			       std::to_string(Cell.LocationTileIndex);
		}

		// A step, checked whole before anything runs, so a bad one changes nothing.
		struct FStep
		{
			// Decides which fields count: Row, First and Last for a fetch, Name, Width, Arrival
			// and Departure for a deployment. The other group keeps its defaults.
			bool bDeploy = false;
			int32 Row = 0;
			int32 First = 0;
			int32 Last = 0;
			std::string Name;
			int32 Width = 0;
			int32 Arrival = 0;
			int32 Departure = 0;
		};

		// The first word and the number of words together pick the form, so "fetch trail" without
		// an index ends at the last throw just like an unknown verb.
		FStep ParseStep(const std::string& Step)
		{
			const std::vector<std::string> W = SplitWords(Step);
			FStep Parsed;
			if (W.size() == 3 && W[0] == "fetch")
			{
				if (W[1] != "trail" && W[1] != "background")
				{
					throw FUsageError("tiles: step '" + Step + "': the row is trail or background, not '" + W[1] + "'");
				}
				Parsed.Row = W[1] == "trail" ? FTileGrid::TrailRow : FTileGrid::BackgroundRow;
				// The search starts at the second character, so a range needs something before its
				// dots: "0..12" splits at 1 into 0 and 12, "-3..-1" splits at 2, and "..5" is
				// taken for a single number and refused by ParseInt.
				const size_t Dots = W[2].find("..", 1);
				if (Dots == std::string::npos)
				{
					Parsed.First = Parsed.Last = ParseInt(W[2], Step);
				}
				else
				{
					Parsed.First = ParseInt(W[2].substr(0, Dots), Step);
					Parsed.Last = ParseInt(W[2].substr(Dots + 2), Step);
					// Equal ends are a valid range: "5..5" fetches one tile.
					if (Parsed.Last < Parsed.First)
					{
						throw FUsageError("tiles: step '" + Step + "': the range ends before it starts");
					}
					// ParseInt bounds the two ends but not their distance, which could reach twice
					// the ceiling. The difference is one less than the number of tiles, hence >=:
					// 0..65535 holds 65536 tiles and passes, 0..65536 holds one more and fails.
					if (int64(Parsed.Last) - Parsed.First >= FTileGrid::MaxColumns)
					{
						throw FUsageError("tiles: step '" + Step + "': the range holds more than the grid's ceiling of " +
						                  std::to_string(FTileGrid::MaxColumns) + " columns");
					}
				}
				return Parsed;
			}
			if (W.size() == 5 && W[0] == "deploy")
			{
				Parsed.bDeploy = true;
				Parsed.Name = W[1];
				Parsed.Width = ParseInt(W[2], Step);
				Parsed.Arrival = ParseInt(W[3], Step);
				Parsed.Departure = ParseInt(W[4], Step);
				return Parsed;
			}
			throw FUsageError("tiles: cannot read step '" + Step +
			                  "' (fetch trail|background INDEX[..LAST], or deploy NAME WIDTH ARRIVAL DEPARTURE)");
		}
	}

	int RunTiles(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		if (Args.Positional().empty())
		{
			throw FUsageError(std::string("tiles: no steps given\n") + Usage);
		}
		// The whole command line is parsed before the component exists, so a usage error in the
		// last step leaves no output from the earlier ones.
		std::vector<FStep> Steps;
		for (const std::string& Step : Args.Positional())
		{
			Steps.push_back(ParseStep(Step));
		}

		// The steps share this one component, so their order matters: a fetch works on the grid
		// that earlier fetches and deployments left behind.
		UNamedTilesComponent* Tiles = NewObject<UNamedTilesComponent>();
		for (const FStep& Step : Steps)
		{
			if (Step.bDeploy)
			{
				const int32 Allocated = Tiles->DeployLocation(FName(Step.Name.c_str()), Step.Width, Step.Arrival,
				                                              Step.Departure);
				std::printf("deploy %s %d %d %d -> allocated=%d\n", Step.Name.c_str(), Step.Width, Step.Arrival,
				            Step.Departure, Allocated);
				continue;
			}
			// Last is included. The 64-bit counter can step past any int32 value of Last without
			// overflowing.
			for (int64 Index = Step.First; Index <= Step.Last; ++Index)
			{
				// Cleared per tile rather than per step, so that within a range one tile's request
				// does not mark the next one as asked.
				Tiles->bAsked = false;
				const int32 At = static_cast<int32>(Index);
				const FTileInfo Info =
				    Step.Row == FTileGrid::TrailRow ? Tiles->FetchTrailTile(At) : Tiles->FetchBackgroundTile(At);
				std::printf("fetch %s %d -> name=%s location=%d skip-load=%d index=%d asked=%d\n",
				            Step.Row == FTileGrid::TrailRow ? "trail" : "background", At,
				            NameText(Info.Visualizer).c_str(), Info.IsLocation ? 1 : 0, Info.IsSkipLoad ? 1 : 0,
				            Info.LocationTileIndex, Tiles->bAsked ? 1 : 0);
			}
		}
		// Indexed by grid row, so the order must follow the row numbers: trail is 0, background is
		// 1.
		const char* RowNames[] = {"trail", "background"};
		const auto& Rows = Tiles->GetGrid().GetRows();
		for (size_t Row = 0; Row < 2; ++Row)
		{
			std::string Line = std::string(RowNames[Row]) + ":";
			// The grid may hold fewer than two rows; a missing one still prints its label, with no
			// cells after it.
			if (Row < Rows.size())
			{
				for (const FTileCell& Cell : Rows[Row])
				{
					Line += " " + CellText(Cell);
				}
			}
			std::printf("%s\n", Line.c_str());
		}
		std::printf("first column: %d\ntiles allocated: %d\n", Tiles->GetGrid().GetFirstColumn(),
		            Tiles->GetTilesAllocated());
		// Comes last because Rows refers to the grid inside the component and the summary above
		// still reads from it.
		DestroyObject(Tiles);
		return 0;
	}
}
