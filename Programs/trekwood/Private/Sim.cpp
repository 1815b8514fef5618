// `trekwood sim <what>`: the simulation's random generator and a started run's journey facts.

#include "Sim.h"

#include "Events/EventDatabase.h"
#include "Events/EventScriptFiles.h"
#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "GameDB/GameDBFiles.h"
#include "GameDB/GameDBLoader.h"
#include "GameDB/GameDBLookups.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRiver.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

namespace Trekwood
{
	// Loads the game database and, where needed, the event scripts, picks a scenario and prints
	// what the simulation makes of it: random words, characters, the journey or a river crossing.
	// RunSim chooses the command; the commands pass through LoadSimDatabase and ChooseSimScenario,
	// and 'info' goes on to StartSimRun for a running simulation, while 'river' fills a run state
	// by hand. The loading functions answer 0 or an exit code with the message already given, so
	// callers test for non-zero and return it. Wrong usage is thrown as FUsageError instead. The
	// databases belong to the command that runs and are handed down by reference, so they must be
	// loaded before a scenario is looked up in them.
	int LoadSimDatabase(const FParsedArgs& Args, const std::string& ContentDir, GameDB& Db)
	{
		const std::string Path = Args.Get("db").value_or(GameDBFilePath(ContentDir));
		std::string Text;
		std::string ReadError;
		if (!ReadInputFile(Path, Text, ReadError))
		{
			return FailContent("Failure to load game database: " + ReadError);
		}
		FGameDBLoadDiagnostics Why;
		if (!LoadGameDBFromJson(Text.c_str(), Db, &Why))
		{
			return FailContent("Failure to load game database: " + Why.Describe());
		}
		return 0;
	}

	// The default taken from Globals is not checked against the table here; ChooseSimScenario does
	// that. A name that was found replaces the default.
	uint32 ParseSimScenario(const FParsedArgs& Args, const GameDB& Db)
	{
		// A negative index turns into a very large one, -1 into 4294967295, so the single upper
		// bound in ChooseSimScenario catches it as well.
		uint32 Scenario = uint32(Db.Globals.TrekwoodScenario);
		if (const std::optional<std::string> Name = Args.Get("scenario"))
		{
			if (!FindScenariosRowIndex(Db, Name->c_str(), Scenario))
			{
				throw FUsageError("no scenario '" + *Name + "' in the game database");
			}
		}
		return Scenario;
	}

	// The database comes first because the scripts are loaded against it, and the scenario last.
	// OutScenario can be used only when 0 comes back.
	int LoadSimContent(const FParsedArgs& Args, GameDB& Db, FEventDatabase& Events, uint32& OutScenario)
	{
		const std::string ContentDir = ResolveContentDir(Args);
		if (const int Code = LoadSimDatabase(Args, ContentDir, Db))
		{
			return Code;
		}
		FEventScriptLoadReport Report;
		if (!LoadEventScripts(Events, Db, ContentDir, Report))
		{
			return FailContent(Report.Failure);
		}
		return ChooseSimScenario(Args, Db, OutScenario);
	}

	// Makes sure the index names a row, so callers may use it on Db.Scenarios without a further
	// test. The message blames Globals because an index found by name comes from the table itself.
	int ChooseSimScenario(const FParsedArgs& Args, const GameDB& Db, uint32& OutScenario)
	{
		OutScenario = ParseSimScenario(Args, Db);
		if (OutScenario >= Db.Scenarios.size())
		{
			return FailContent("Globals.TrekwoodScenario names no row of Scenarios");
		}
		return 0;
	}

	// Scenario must be a valid row, as ChooseSimScenario leaves it. The scenario and the dates are
	// written into the run state before StartRun, which starts from them.
	int StartSimRun(FSimulation& Sim, const GameDB& Db, uint32 Scenario)
	{
		const ScenariosRow& Row = Db.Scenarios[Scenario];
		FSimRunState& Run = Sim.GetRunState();
		Run.Scenario = Scenario;
		const uint32 Year = uint32(Row.StartYear);
		// A date is the year and the seconds since that year began. Day 100 at 8 o'clock gives 100
		// * SecondsPerDay + 28800.
		Run.DateTime = {Year, GetYearDay(Year, uint32(Row.StartMonth), uint32(Row.StartDay)) * SecondsPerDay +
		                          uint32(Row.StartHour) * 3600};
		// Start and present are the same moment, so no time has passed when the run begins.
		Run.StartTime = Run.DateTime;
		if (!Sim.StartRun())
		{
			return Fail("Failed to init simulation: scenario '" + Row.Name + "' is the null scenario");
		}
		return 0;
	}

	namespace
	{
		constexpr const char* Usage =
			"Usage: trekwood sim random [--seed S] [--count N]\n"
			"       trekwood sim info [--scenario NAME] [--content DIR] [--db FILE]\n"
			"       trekwood sim characters [--seed S] [--count N] [--scenario NAME] [--content DIR] [--db FILE]\n"
			"       trekwood sim eval EXPR [--seed S] [--scenario NAME] [--content DIR] [--db FILE]\n"
			"       trekwood sim river [--day N] [--location NAME] [--scenario NAME] [--content DIR] [--db FILE]\n"
			"       trekwood sim event NAME [--seed S] [--answer N,N,...] [--scenario NAME] [--content DIR]\n"
			"                          [--db FILE]\n"
			"       trekwood sim run SCRIPT [--seed S] [--log FILE] [--scenario NAME] [--content DIR] [--db FILE]\n"
			"       trekwood sim travel [--days N] [--seed S] [--scenario NAME] [--content DIR] [--db FILE]\n"
			"\n"
			"random: the first N words (default 8) of the simulation's random generator seeded with S (default\n"
			"0, which stands for 12345), on one line.\n"
			"info: loads the content as start-up does, sets a run's scenario and date from the scenario's row\n"
			"(default Globals.TrekwoodScenario) and starts it; prints its start date and final location, then\n"
			"each location the routes reach from the scenario's start, farthest first, with its distance to the\n"
			"final location and its schedule day.\n"
			"characters: N random characters (default 8) for a new party of the scenario, drawn from a generator\n"
			"seeded with S, one line each: class, look, two traits and the eight skills. Only the classes free\n"
			"from the start appear; each character joins the party, and so weighs on the next one's class and\n"
			"traits.\n"
			"eval: compiles EXPR, an event function as a script writes it (e.g. '[\"Div\", 7, 2]'), and evaluates\n"
			"it on a freshly started run of the scenario, as info starts it; prints the word it answers as\n"
			"'signed S, unsigned U'. Without --seed the random codes give their fixed answers; with it they draw\n"
			"from a generator seeded with S.\n"
			"river: the river at a crossing location (default the first on the scenario's journey) on day N of\n"
			"waiting (default 0), for a party that arrived on the scenario's start date with its wagon and\n"
			"nothing loaded: depth, width, current and its band, and the ford and caulk chances with their five\n"
			"parts.\n"
			"event: runs the event NAME in the Event state of a started run (its generator seeded with S),\n"
			"answering each menu with the next --answer position, or the first enabled option; prints every\n"
			"simulation event as JSON and the nodes visited.\n"
			"run: a new run of the scenario at party set-up (its generator seeded with S) driven by SCRIPT, one\n"
			"step a line: a command type by its table name with its payload ('SetPace 1'), 'step N', 'until\n"
			"state NAME [max N]', 'until event NAME [max N]', and 'answer EVENT COMMAND ...', which sends COMMAND\n"
			"whenever EVENT is posted, and 'copy', which goes on in a fresh simulation loaded with the saved\n"
			"section of the run (kind 'copy'). Writes one JSON line per event (kind 'sim'; an EventStart names\n"
			"its Script and Trigger; a GameStateChange gives its OldState and NewState as numbers and, after\n"
			"them, as OldStateName and NewStateName) and command (kind 'command', accepted or not), then the\n"
			"run's state, status, steps, days, party and events-completed count (kind 'end'), to --log or\n"
			"stdout.\n"
			"travel: a sample party of four on a new run (seeded with S) sets out on the first route from the\n"
			"start and travels, printing a line at the start and at each day's end: the date, the route's\n"
			"progress, the food, each member's health and stamina and the weather; menus get their first enabled\n"
			"option. Stops at the arrival or after N days (default: no limit; 0 prints the start alone).\n";

		// Needs no content: the words depend on the seed alone, so the same seed repeats them and
		// a larger count only adds to the end.
		int RunRandom(const FParsedArgs& Args)
		{
			const uint32 Seed = ParseSimNumber<uint32>(Args, "seed", 0);
			const uint32 Count = NumberOption<uint32>(Args, "count", 8, SimRandomCounts);
			FSimRandom Random(Seed);
			for (uint32 I = 0; I < Count; ++I)
			{
				// The space goes before each word but the first, which leaves none at the end of
				// the line.
				std::printf("%s%u", I == 0 ? "" : " ", Random.Next());
			}
			std::printf("\n");
			return 0;
		}

		// 0 with the database of the content loaded and the scenario chosen, else the exit code after saying why.
		int LoadScenario(const FParsedArgs& Args, GameDB& Db, uint32& OutScenario)
		{
			if (const int Code = LoadSimDatabase(Args, ResolveContentDir(Args), Db))
			{
				return Code;
			}
			return ChooseSimScenario(Args, Db, OutScenario);
		}

		// One generator serves all the draws, and each character depends on those before it. The
		// same seed and scenario therefore give the same list, and a larger --count adds lines
		// without changing the earlier ones.
		int RunCharacters(const FParsedArgs& Args)
		{
			const uint32 Seed = ParseSimNumber<uint32>(Args, "seed", 0);
			const uint32 Count = NumberOption<uint32>(Args, "count", 8, SimCharacterCounts);
			auto Db = std::make_unique<GameDB>();
			uint32 Scenario = 0;
			if (const int Code = LoadScenario(Args, *Db, Scenario))
			{
				return Code;
			}
			FSimRandom Random(Seed);
			// Built once for the empty party and then counted on member by member, so that the run stays linear.
			FCharacterChoiceRules Rules;
			BuildCharacterClassChoices(Rules, *Db, {}, FActiveContractConfig());
			for (uint32 I = 0; I < Count; ++I)
			{
				const FPartyMember Member = GenerateRandomCharacter(Rules, *Db, Random, Scenario, {}, {}, false);
				uint32 Class = 0;
				GetVisualVariantClass(*Db, Member.VisualVariant, Class);
				const ClassVisualVariantsRow& Look = Db->ClassVisualVariants[Member.VisualVariant];
				std::printf("%s %s %s %s", Db->CharacterClasses[Class].Name.c_str(),
				            Db->CharacterVisualDetails[size_t(Look.Visual)].Name.c_str(),
				            ETraitsToString(int32(Member.Traits[0])), ETraitsToString(int32(Member.Traits[1])));
				for (uint32 Skill = 0; Skill < SimSkillCount; ++Skill)
				{
					std::printf(" %s=%g", EStatsToString(int32(Skill)), double(Member.GetStatValue(*Db, Skill).Value));
				}
				std::printf("\n");
				// Done after the member is drawn, so it weighs on the next draw and not on its
				// own. Without it, each character would be drawn as the first of an empty party.
				AddCharacterToClassChoices(Rules, *Db, Member);
			}
			return 0;
		}

		// The locations a party can reach from the scenario's start by its routes, in the order the journey meets
		// them: farthest from the final location first. Rows no route leads to (the null rows) are left out.
		std::vector<size_t> JourneyLocations(const GameDB& Db, const ScenariosRow& Row, const FSimRunState& Run)
		{
			// Both the result and the queue of a breadth-first walk: the loop below reads it from
			// the front while new ends are added at the back.
			std::vector<size_t> Reached;
			std::vector<bool> bSeen(Db.Locations.size(), false);
			const size_t Start = size_t(Row.StartLocation);
			// A start outside the table leaves the list empty, and the caller then prints no
			// locations.
			if (Start < Db.Locations.size())
			{
				Reached.push_back(Start);
				bSeen[Start] = true;
			}
			for (size_t Next = 0; Next < Reached.size(); ++Next)
			{
				for (size_t Route = 0; Route < Db.Routes.size(); ++Route)
				{
					const RoutesRow& Way = Db.Routes[Route];
					// A route counts if it is not the null route, leaves the place being visited
					// and ends at a row not met before. The size_t casts make a negative index too
					// large for the range test.
					if (int32(Route) != Db.GlobalNulls.Route && size_t(Way.Start) == Reached[Next] &&
					    size_t(Way.End) < Db.Locations.size() && !bSeen[size_t(Way.End)])
					{
						// Marked when queued, not when visited, so two routes to one place add it
						// once and a circle of routes cannot keep the walk going.
						bSeen[size_t(Way.End)] = true;
						Reached.push_back(size_t(Way.End));
					}
				}
			}
			// Distances of 0, 2000 and 800 come out as 2000, 800, 0. Places equally far keep the
			// order in which the walk met them. The distances come from the run state, so the
			// caller starts the run first.
			std::stable_sort(Reached.begin(), Reached.end(), [&Run](size_t Left, size_t Right) {
				return Run.LocationDistances[Left] > Run.LocationDistances[Right];
			});
			return Reached;
		}

		int RunInfo(const FParsedArgs& Args)
		{
			// Options that belong to other sim commands are refused, so that nobody takes them to
			// have had an effect.
			for (const char* Foreign : {"seed", "count"})
			{
				if (Args.Has(Foreign))
				{
					throw FUsageError(std::string("info takes no --") + Foreign);
				}
			}
			// Both databases hold every table or script; keep them off the stack.
			auto Db = std::make_unique<GameDB>();
			auto Events = std::make_unique<FEventDatabase>();
			uint32 Scenario = 0;
			if (const int Code = LoadSimContent(Args, *Db, *Events, Scenario))
			{
				return Code;
			}
			const ScenariosRow& Row = Db->Scenarios[Scenario];
			// The simulation is given plain pointers to both databases. They are declared before
			// it and so are destroyed after it; keep that order.
			auto Sim = std::make_unique<FSimulation>(Db.get(), Events.get());
			if (const int Code = StartSimRun(*Sim, *Db, Scenario))
			{
				return Code;
			}
			FSimRunState& Run = Sim->GetRunState();
			const uint32 Year = uint32(Row.StartYear);
			// Months are stored from 0, so 3 prints as 04, while the day is printed as stored.
			std::printf("Scenario %s: %04u-%02d-%02d %02d:00, final location %s\n", Row.Name.c_str(), Year,
			            Row.StartMonth + 1, Row.StartDay, Row.StartHour,
			            Db->Locations[size_t(Db->Globals.FinalLocation)].Name.c_str());
			for (const size_t Location : JourneyLocations(*Db, Row, Run))
			{
				std::printf("%s: %.3f miles, schedule day %u\n", Db->Locations[Location].Name.c_str(),
				            double(Run.LocationDistances[Location]), Run.ScheduleDays[Location]);
			}
			return 0;
		}
		// Works without a simulation: a run state is filled with just the scenario, place, wagon
		// and dates, and the river is computed from that.
		int RunRiver(const FParsedArgs& Args)
		{
			for (const char* Foreign : {"seed", "count"})
			{
				if (Args.Has(Foreign))
				{
					throw FUsageError(std::string("river takes no --") + Foreign);
				}
			}
			auto Db = std::make_unique<GameDB>();
			uint32 Scenario = 0;
			if (const int Code = LoadScenario(Args, *Db, Scenario))
			{
				return Code;
			}
			uint32 Location = 0;
			if (const std::optional<std::string> Name = Args.Get("location"))
			{
				if (!FindLocationsRowIndex(*Db, Name->c_str(), Location))
				{
					throw FUsageError("no location '" + *Name + "' in the game database");
				}
				// A named place has to have a crossing; it is not swapped for the next one that
				// does.
				if (!HasLocationRiverCrossing(*Db, Location))
				{
					throw FUsageError("location '" + *Name + "' has no river crossing");
				}
			}
			const ScenariosRow& Row = Db->Scenarios[Scenario];
			if (!Args.Has("location"))
			{
				// The first river on the scenario's journey: locations in the order the routes reach them.
				std::vector<uint32> Reached = {uint32(Row.StartLocation)};
				bool bFound = false;
				// Walks the routes outwards from the start and stops at the first place with a
				// crossing. No run is started here, so there are no distances to sort by, and
				// first means reached in the fewest routes.
				for (size_t Next = 0; Next < Reached.size() && !bFound; ++Next)
				{
					bFound = HasLocationRiverCrossing(*Db, Reached[Next]);
					// Set for each place visited, so when the loop stops on a find it holds that
					// place. Without a find the value goes unused, as the command fails below.
					Location = Reached[Next];
					for (const RoutesRow& Route : Db->Routes)
					{
						// The search through Reached keeps a place from being queued twice, and so
						// ends the walk even when routes form a circle.
						if (uint32(Route.Start) == Reached[Next] &&
						    std::find(Reached.begin(), Reached.end(), uint32(Route.End)) == Reached.end())
						{
							Reached.push_back(uint32(Route.End));
						}
					}
				}
				if (!bFound)
				{
					return Fail("No location on the journey of scenario '" + Row.Name + "' has a river crossing");
				}
			}
			auto Run = std::make_unique<FSimRunState>(*Db);
			Run->Scenario = Scenario;
			Run->GameState = uint32(EGameState::Location);
			Run->Location = Location;
			ChangeRunWagon(*Db, *Run, uint32(Row.Wagon));
			const uint32 Year = uint32(Row.StartYear);
			// Arrival is on the scenario's start day, so the value of --day is exactly the number
			// of days waited.
			Run->LocationArriveDay = GetYearDay(Year, uint32(Row.StartMonth), uint32(Row.StartDay));
			// The date counts seconds of the year in one word; a wait past what it holds would wrap to an earlier day.
			const uint64 StartSeconds = uint64(std::max(Row.StartHour, 0)) * 3600;
			// Takes off the start hour before dividing and the arrival day after. With days of
			// 86400 seconds and a start at midnight, 49710 whole days fit; arriving on day 90
			// leaves 49620 to wait.
			const uint32 MaxDays = uint32((std::numeric_limits<uint32>::max() - StartSeconds) / SecondsPerDay -
			                              Run->LocationArriveDay);
			// Read once its bound is known: the scenario's start day and hour set it.
			const uint32 DaysWaited = NumberOption<uint32>(Args, "day", 0, {0, MaxDays});
			// Computed in 64 bits and narrowed at the end; the bound on DaysWaited makes sure that
			// the result fits.
			Run->DateTime = {Year, uint32((uint64(Run->LocationArriveDay) + DaysWaited) * SecondsPerDay + StartSeconds)};

			// Built last, since it reads the place, the wagon and both dates from the run state.
			const FRiverCrossingInfo River(*Db, *Run);
			FInventoryGrid Scratch;
			std::printf("%s, day %u of waiting from day %u of %u: crossing %s\n", Db->Locations[Location].Name.c_str(),
			            River.DaysWaited, Run->LocationArriveDay, Year,
			            River.RiverCrossing < Db->RiverCrossings.size() ? Db->RiverCrossings[River.RiverCrossing].Name.c_str()
			                                                           : "(none)");
			std::printf("depth %.6g, width %.6g, current %.6g (%s)\n", double(River.Depth), double(River.Width),
			            double(River.Current), ERiverCurrentsToString(int32(River.GetCurrentBand())));
			const float FordMaxDepth = Db->GlobalRiverCrossing.FordMaxDepth;
			// Both ways across are shown by the same code; the empty Scratch grid is handed to
			// each in turn.
			for (const auto& [Name, Chance] : {std::pair{"ford", River.GetFordChance(Scratch)},
			                                   std::pair{"caulk", River.GetCaulkChance(Scratch)}})
			{
				// The total is compared with this sum exactly, so that holding it to the range
				// shows as a difference. Parts of 0.9 and 0.2 add up to 1.1 while the total says
				// 1, and both are then printed.
				const float Sum = Chance.Base + Chance.Wait + Chance.Damage + Chance.Pelts + Chance.Unpack;
				// snprintf never writes past the buffer; a longer text would be cut short.
				char Parts[160];
				std::snprintf(Parts, sizeof(Parts), "base %.6g + wait %.6g + damage %.6g + pelts %.6g + unpack %.6g",
				              double(Chance.Base), double(Chance.Wait), double(Chance.Damage), double(Chance.Pelts),
				              double(Chance.Unpack));
				// A total that is not the sum of its parts says why.
				if (std::string(Name) == "ford" && River.Depth >= FordMaxDepth)
				{
					std::printf("%s %.6g: no fording at depth %.6g, at least FordMaxDepth %.6g (%s)\n", Name,
					            double(Chance.Total), double(River.Depth), double(FordMaxDepth), Parts);
				}
				else if (Chance.Total != Sum)
				{
					std::printf("%s %.6g = %s = %.6g, held to [0, 1]\n", Name, double(Chance.Total), Parts,
					            double(Sum));
				}
				else
				{
					std::printf("%s %.6g = %s\n", Name, double(Chance.Total), Parts);
				}
			}
			return 0;
		}
	}

	// Help comes first, whatever else was given. 'eval', 'event', 'run' and 'travel' leave before
	// the check for a single word, since they look after their own arguments.
	int RunSim(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintHelpText(Usage);
			return 0;
		}
		const std::vector<std::string>& What = Args.Positional();
		if (!What.empty() && What[0] == "eval")
		{
			return RunSimEval(Args);
		}
		if (!What.empty() && What[0] == "event")
		{
			return RunSimEvent(Args);
		}
		if (!What.empty() && What[0] == "run")
		{
			return RunSimScript(Args);
		}
		if (!What.empty() && What[0] == "travel")
		{
			return RunSimTravel(Args);
		}
		if (What.empty())
		{
			throw FUsageError("say what to run: 'random', 'info', 'characters', 'eval', 'river', 'event', 'run' or 'travel'");
		}
		// These four take no further word. An unknown name skips this check and reaches the throw
		// at the end, so the message is about the name and not about the number of words.
		if (What[0] == "random" || What[0] == "info" || What[0] == "characters" || What[0] == "river")
		{
			ExpectPositionals(Args, 1);
		}
		if (What[0] == "random")
		{
			// No content is loaded for 'random', so options that choose content would do nothing
			// and are refused.
			for (const char* Foreign : {"scenario", "content", "db"})
			{
				if (Args.Has(Foreign))
				{
					throw FUsageError(std::string("random takes no --") + Foreign);
				}
			}
			return RunRandom(Args);
		}
		if (What[0] == "info")
		{
			return RunInfo(Args);
		}
		if (What[0] == "characters")
		{
			return RunCharacters(Args);
		}
		if (What[0] == "river")
		{
			return RunRiver(Args);
		}
		throw FUsageError("unknown sim command '" + What[0] + "'");
	}
}
