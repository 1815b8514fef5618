// `trekwood sim run SCRIPT`: a command script run against a new run of the content inside the simulation alone,
// every event and command written as one JSON line.
//
// A word {Table:Key} stands for the index of the game database's row of that table written under that member name
// (as `trekwood row` names rows), so that a script reads the same over any database the rows are in.
// A script line is one of (blank lines and lines starting with '#' are skipped):
//   <CommandType> [ARG...]               a command or debug command by its table name, with its payload
//   step N                               N simulation steps
//   until state <GameState> [max N]      steps until the run is in the state (at most N steps, default 100000)
//   until event <EventName> [max N]      steps until the event is posted
//   copy                                 goes on in a fresh simulation loaded with the saved section of the run
//   answer <EventName> <CommandType> [ARG...]
//                                        a standing answer: each time the event is posted, the command is sent
//                                        once the simulation's call has returned; a menu, route, waypoint, repair,
//                                        raft, hunt or fishing wait without one stops the run (exit 4); a packing
//                                        check or a speech bubble is answered only when the script answers it (a
//                                        load left unpacked holds the party where it stands)

#include "OutputFile.h"
#include "Sim.h"

#include "Row.h"

#include "Events/EventDatabase.h"
#include "GameDB/GameDB.h"
#include "Misc/FileHelper.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimEventFlow.h"
#include "Simulation/SimEventTriggers.h"
#include "Simulation/SimSetup.h"
#include "Simulation/SimWaypoints.h"
#include "Simulation/Simulation.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		constexpr uint32 DefaultStepCap = 100000;
		constexpr int ExitFailed = 1, ExitStuck = 4;
		constexpr const char* StateNames[] = {"Init",       "SetupCharacter", "Shop",       "LocationPre",
		                                      "Location",   "LocationPost",   "Travelling", "BrokenDown",
		                                      "Waypoint",   "Event",          "EventDispatch", "Complete"};
		constexpr const char* StatusNames[] = {"Setup", "InProgress", "ConditionallyComplete", "Finished", "Failed"};
		// The events that wait for the content's answer before the run can go on.
		constexpr ESimEventType WaitEvents[] = {ESimEventType::MenuSelect,          ESimEventType::SelectRoute,
		                                        ESimEventType::SelectWaypoint,      ESimEventType::RepairWagonRequest,
		                                        ESimEventType::RaftBegin,           ESimEventType::StartHuntingMinigame,
		                                        ESimEventType::StartFishingMinigame};
		// Events a script answers only when it gives an answer: a speech bubble times out by itself, and a load left
		// unpacked is the run's own state to show (the party holds until it is packed or dropped).
		constexpr ESimEventType OptionalWaitEvents[] = {ESimEventType::PlaceInventoryCheck,
		                                                ESimEventType::ShowSpeechBubble};

		enum class EStepKind
		{
			Command,
			Steps,
			UntilState,
			UntilEvent,
			Answer,
			Copy,
		};

		struct FScriptLine
		{
			uint32 Number = 0;
			EStepKind Kind = EStepKind::Command;
			FParsedSimCommand Command;
			uint32 Count = 0; // steps, or the step cap of an until
			uint32 Target = 0; // a state or an event code
		};

		bool ReadCount(const std::string& Text, uint32& Out)
		{
			return ParseWholeText(Text, Out);
		}

		bool FindEventCode(const std::string& Name, uint32& Out)
		{
			for (uint32 Code = 0; Code < SimEventCodeCount; ++Code)
			{
				if (SimEventTypeName(Code) == Name)
				{
					Out = Code;
					return true;
				}
			}
			return false;
		}

		// Puts each {Table:Key} of the line's words in as its row index; false with Error naming the first that is
		// no row.
		bool FillRowNames(const GameDB& Db, std::vector<std::string>& Words, std::string& Error)
		{
			for (std::string& Word : Words)
			{
				const size_t Colon = Word.find(':');
				if (Word.size() < 4 || Word.front() != '{' || Word.back() != '}' || Colon == std::string::npos)
				{
					continue;
				}
				const std::string Table = Word.substr(1, Colon - 1);
				const std::string Key = Word.substr(Colon + 1, Word.size() - Colon - 2);
				uint32 Row = 0;
				if (!FindGameDBRowByMemberName(Db, Table, Key, Row))
				{
					Error = "no row '" + Key + "' in the game database's table '" + Table + "'";
					return false;
				}
				Word = std::to_string(Row);
			}
			return true;
		}

		bool ReadCommand(const std::vector<std::string>& Words, size_t First, FScriptLine& Out, std::string& Error)
		{
			if (First >= Words.size())
			{
				Error = "a command type is missing";
				return false;
			}
			const std::vector<std::string> Arguments(Words.begin() + std::ptrdiff_t(First) + 1, Words.end());
			return ParseSimCommand(Words[First], Arguments, Out.Command, Error);
		}

		// One script line; false with Error saying what is wrong with it.
		bool ReadLine(const std::vector<std::string>& Words, FScriptLine& Out, std::string& Error)
		{
			const std::string& Head = Words[0];
			if (Head == "step")
			{
				Out.Kind = EStepKind::Steps;
				if (Words.size() != 2 || !ReadCount(Words[1], Out.Count))
				{
					Error = "step takes one count of steps";
					return false;
				}
				return true;
			}
			if (Head == "until")
			{
				Out.Count = DefaultStepCap;
				const bool bCap = Words.size() == 5 && Words[3] == "max";
				if ((Words.size() != 3 && !bCap) || (bCap && !ReadCount(Words[4], Out.Count)))
				{
					Error = "until takes 'state NAME' or 'event NAME', then optionally 'max N'";
					return false;
				}
				if (Words[1] == "state")
				{
					Out.Kind = EStepKind::UntilState;
					EGameState State = EGameState::Init;
					if (!GameStateFromString(Words[2].c_str(), State) || State == EGameState::MAX)
					{
						Error = "no flow state is named \"" + Words[2] + "\"";
						return false;
					}
					Out.Target = uint32(State);
					return true;
				}
				if (Words[1] == "event")
				{
					Out.Kind = EStepKind::UntilEvent;
					if (!FindEventCode(Words[2], Out.Target))
					{
						Error = "no simulation event is named \"" + Words[2] + "\"";
						return false;
					}
					return true;
				}
				Error = "until takes 'state NAME' or 'event NAME'";
				return false;
			}
			if (Head == "copy")
			{
				Out.Kind = EStepKind::Copy;
				if (Words.size() != 1)
				{
					Error = "copy takes nothing";
					return false;
				}
				return true;
			}
			if (Head == "answer")
			{
				Out.Kind = EStepKind::Answer;
				if (Words.size() < 3 || !FindEventCode(Words[1], Out.Target))
				{
					Error = "answer takes an event name and the command that answers it";
					return false;
				}
				return ReadCommand(Words, 2, Out, Error);
			}
			Out.Kind = EStepKind::Command;
			return ReadCommand(Words, 0, Out, Error);
		}

		class FScriptRunner
		{
		public:
			FScriptRunner(FSimulation& InSim, std::FILE* InOut) : Sim(&InSim), Out(InOut) {}

			void Bind()
			{
				Start = Sim->GetRunState().DateTime;
				Sim->SetEventSink([this](const FSimEvent& Event) { OnEvent(Event); });
			}

			/** 0 when the script went on to its end, else the exit code that stopped it. */
			int Run(const std::vector<FScriptLine>& Lines)
			{
				for (const FScriptLine& Line : Lines)
				{
					int Code = 0;
					switch (Line.Kind)
					{
					case EStepKind::Command:
						Send(Line.Command);
						Code = AnswerWaits();
						break;
					case EStepKind::Answer:
						Answers[Line.Target] = Line.Command;
						break;
					case EStepKind::Copy:
						Code = CopyRun(Line.Number);
						break;
					case EStepKind::Steps:
						Code = Step(Line.Count, [] { return false; });
						break;
					case EStepKind::UntilState:
						Code = Step(Line.Count, [&] { return uint32(Sim->GetCurrentState()) == Line.Target; });
						if (Code == 0 && uint32(Sim->GetCurrentState()) != Line.Target)
						{
							PrintError(std::string("script line ") + std::to_string(Line.Number) + ": the run was not in " +
							           StateNames[Line.Target] + " after " + std::to_string(Line.Count) + " steps");
							Code = ExitStuck;
						}
						break;
					case EStepKind::UntilEvent:
						Seen.clear();
						Code = Step(Line.Count, [&] { return Seen.count(Line.Target) != 0; });
						if (Code == 0 && Seen.count(Line.Target) == 0)
						{
							PrintError(std::string("script line ") + std::to_string(Line.Number) + ": " +
							           std::string(SimEventTypeName(Line.Target)) + " was not posted within " +
							           std::to_string(Line.Count) + " steps");
							Code = ExitStuck;
						}
						break;
					}
					if (Code != 0)
					{
						return Code;
					}
				}
				return 0;
			}

			/** The simulation the script drives now: the original, or the copy it went on in. */
			FSimulation& Current() { return *Sim; }

			void WriteEnd()
			{
				const FSimRunState& State = Sim->GetRunState();
				const uint32 Status = uint32(State.Status);
				// The journey's whole days (New Year included) and each member as the run left them.
				const uint32 Days = uint32(std::max<int64>(SecondsBetween(Start, State.DateTime), 0) / 86400);
				std::string Party;
				for (const FPartyMember& Member : State.Characters)
				{
					Party += Party.empty() ? "\"" : ",\"";
					Party += Member.IsActive() ? "alive" : Member.IsAlive() ? "away" : "dead";
					Party += "\"";
				}
				std::fprintf(Out,
				             "{\"kind\":\"end\",\"state\":\"%s\",\"status\":\"%s\",\"steps\":%u,\"days\":%u,"
				             "\"party\":[%s],\"eventsComplete\":%u}\n",
				             State.GameState < std::size(StateNames) ? StateNames[State.GameState] : "?",
				             Status < std::size(StatusNames) ? StatusNames[Status] : "?", Steps, Days, Party.c_str(),
				             State.EventsCompleteCount);
			}

		private:
			void OnEvent(const FSimEvent& Event)
			{
				// An EventStart line names the script and what started it, as the play log does.
				const std::string Json = SimEventToJson(Event, *Sim);
				std::fprintf(Out, "{\"kind\":\"sim\",%s\n", Json.c_str() + 1);
				Seen.insert(Event.Code);
				for (const ESimEventType Wait : WaitEvents)
				{
					if (Event.GetType() == Wait)
					{
						PendingWaits.push_back(Event.Code);
					}
				}
				for (const ESimEventType Wait : OptionalWaitEvents)
				{
					if (Event.GetType() == Wait && Answers.count(Event.Code) != 0)
					{
						PendingWaits.push_back(Event.Code);
					}
				}
			}

			void Send(const FParsedSimCommand& Command)
			{
				const bool bAccepted =
				    Command.bDebug ? Sim->ExecuteDebugCommand(Command.DebugCommand) : Sim->ExecuteCommand(Command.Command);
				const std::string Json =
				    Command.bDebug ? SimDebugCommandToJson(Command.DebugCommand) : SimCommandToJson(Command.Command);
				std::fprintf(Out, "{\"kind\":\"command\",\"accepted\":%s,%s\n", bAccepted ? "true" : "false",
				             Json.c_str() + 1);
			}

			/** Sends the standing answer of every wait posted so far; 4 for a wait that has none. */
			int AnswerWaits()
			{
				// An answer may post further waits; a run that keeps asking stops at the cap.
				for (uint32 Answered = 0; !PendingWaits.empty(); ++Answered)
				{
					const uint32 Wait = PendingWaits.front();
					PendingWaits.erase(PendingWaits.begin());
					const auto Found = Answers.find(Wait);
					if (Found == Answers.end())
					{
						PrintError(std::string(SimEventTypeName(Wait)) + " waits for an answer the script does not give");
						return ExitStuck;
					}
					if (Answered >= DefaultStepCap)
					{
						PrintError("the answers kept asking for more answers");
						return ExitStuck;
					}
					Send(Found->second);
				}
				return 0;
			}

			/**
			 * Goes on in a fresh simulation loaded with the saved section of the run so far, as a saved run is
			 * loaded; its working section is rebuilt, so it need not follow the original.
			 */
			int CopyRun(uint32 LineNumber)
			{
				FSimRunSaveData Saved = Sim->GetRunState();
				auto Fresh = std::make_unique<FSimulation>(Sim->GetGameDB(), Sim->GetEventDatabase());
				Fresh->InstallFlowStates();
				if (!FSimSetup(*Fresh).LoadRunState(Saved, Steps))
				{
					PrintError(std::string("script line ") + std::to_string(LineNumber) + ": the copied run did not load");
					return ExitFailed;
				}
				std::fprintf(Out, "{\"kind\":\"copy\",\"steps\":%u}\n", Steps);
				Copy = std::move(Fresh);
				Sim = Copy.get();
				const FSimDate Started = Start; // the days count on from the original start
				Bind();
				Start = Started;
				if (!Sim->StartRun())
				{
					PrintError(std::string("script line ") + std::to_string(LineNumber) + ": the copied run did not start");
					return ExitFailed;
				}
				return AnswerWaits();
			}

			template <typename FDone>
			int Step(uint32 Count, FDone Done)
			{
				for (uint32 Taken = 0; Taken < Count && !Done(); ++Taken)
				{
					if (Sim->GetCurrentState() == EGameState::Complete)
					{
						return 0;
					}
					Sim->Update(Steps++);
					if (const int Code = AnswerWaits())
					{
						return Code;
					}
				}
				return 0;
			}

			FSimulation* Sim;
			std::unique_ptr<FSimulation> Copy;
			std::FILE* Out;
			std::map<uint32, FParsedSimCommand> Answers;
			std::vector<uint32> PendingWaits;
			std::set<uint32> Seen;
			uint32 Steps = 0;
			FSimDate Start;
		};
	}

	int RunSimScript(const FParsedArgs& Args)
	{
		const std::vector<std::string>& What = Args.Positional();
		if (What.size() != 2)
		{
			throw FUsageError("run takes one script file");
		}
		const uint32 Seed = ParseSimNumber<uint32>(Args, "seed", 0);
		FString ScriptText;
		std::string ReadError;
		if (!ReadInputText(What[1], ScriptText, ReadError))
		{
			return FailContent("cannot read the script: " + ReadError);
		}
		// The content first: the script names its rows by the database's member names.
		auto Db = std::make_unique<GameDB>();
		auto Events = std::make_unique<FEventDatabase>();
		uint32 Scenario = 0;
		if (const int Code = LoadSimContent(Args, *Db, *Events, Scenario))
		{
			return Code;
		}
		std::istringstream Script(ScriptText.ToStdString());
		std::vector<FScriptLine> Lines;
		std::string Text;
		for (uint32 Number = 1; std::getline(Script, Text); ++Number)
		{
			std::vector<std::string> Words = SplitWords(Text);
			if (Words.empty() || Words[0][0] == '#')
			{
				continue;
			}
			FScriptLine Line;
			Line.Number = Number;
			std::string Error;
			if (!FillRowNames(*Db, Words, Error) || !ReadLine(Words, Line, Error))
			{
				throw FUsageError(What[1] + " line " + std::to_string(Number) + ": " + Error);
			}
			Lines.push_back(std::move(Line));
		}
		// The log replaces an old one only once it is whole.
		std::FILE* Out = stdout;
		FOutputFile LogFile;
		const std::optional<std::string> Log = Args.Get("log");
		if (Log)
		{
			if (const int Code = LogFile.OpenOrReport(*Log))
			{
				return Code;
			}
			Out = LogFile.Stream();
		}
		auto Sim = std::make_unique<FSimulation>(Db.get(), Events.get());
		Sim->InstallFlowStates();
		SetUpNewRun(*Sim, Scenario, Seed);
		FScriptRunner Runner(*Sim, Out);
		Runner.Bind();
		if (!Sim->StartRun())
		{
			return Fail("Failed to init simulation: the scenario is the null scenario");
		}
		int Code = Runner.Run(Lines);
		Runner.WriteEnd();
		if (Log)
		{
			if (const int Written = LogFile.CloseOrReport())
			{
				return Written;
			}
		}
		const FSimRunState& State = Runner.Current().GetRunState();
		if (Code == 0 && Runner.Current().GetCurrentState() == EGameState::Complete && State.Status != EScenarioStatus::Finished)
		{
			Code = ExitFailed;
		}
		return Code;
	}
}
