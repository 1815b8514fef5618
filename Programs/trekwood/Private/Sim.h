#pragma once

// `trekwood sim`: runs pieces of the journey simulation headless. The helpers below are shared by its sub-commands.

#include "CommandLine.h"

#include "Core/CoreTypes.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

struct GameDB;
struct FEventDatabase;
class FSimulation;

namespace Trekwood
{
	int RunSim(const FParsedArgs& Args);
	/** `trekwood sim eval EXPR` (SimEval.cpp). */
	int RunSimEval(const FParsedArgs& Args);
	/** `trekwood sim event NAME` (SimEventRun.cpp). */
	int RunSimEvent(const FParsedArgs& Args);
	/** `trekwood sim run SCRIPT` (SimScriptRun.cpp). */
	int RunSimScript(const FParsedArgs& Args);
	/** `trekwood sim travel` (SimTravel.cpp). */
	int RunSimTravel(const FParsedArgs& Args);

	/** The value of --Name as a whole number of T, or Default when it is absent; FUsageError, saying T's range, when it is no such number. */
	template <typename T>
	T ParseSimNumber(const FParsedArgs& Args, const char* Name, T Default)
	{
		return NumberOption<T>(Args, Name, Default, {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()});
	}

	/** `sim random --count`: words of the generator, a line of some 11 bytes each. */
	inline constexpr TRange<uint32> SimRandomCounts{0, 1000000};
	/** `sim characters --count`: members, each drawn over the classes' rules. */
	inline constexpr TRange<uint32> SimCharacterCounts{0, 100000};

	/** 0 with the game database (--db, else the content's) loaded, else the exit code after saying why. */
	int LoadSimDatabase(const FParsedArgs& Args, const std::string& ContentDir, GameDB& Db);
	/** The --scenario row, else Globals.TrekwoodScenario; FUsageError for an unknown name. */
	uint32 ParseSimScenario(const FParsedArgs& Args, const GameDB& Db);
	/** The --scenario row as ParseSimScenario gives it, checked against the table; 0, else the exit code (3). */
	int ChooseSimScenario(const FParsedArgs& Args, const GameDB& Db, uint32& OutScenario);
	/** Both databases as start-up loads them and the scenario row; 0, else the exit code after saying why. */
	int LoadSimContent(const FParsedArgs& Args, GameDB& Db, FEventDatabase& Events, uint32& OutScenario);
	/** Sets the run's scenario and start date from its row and starts it; 0, else 1 after saying why. */
	int StartSimRun(FSimulation& Sim, const GameDB& Db, uint32 Scenario);
}
