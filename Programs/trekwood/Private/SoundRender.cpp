// `trekwood sound render`: banks' actions through the whole engine, to a WAV file (offline, faster than real time,
// exactly seconds x rate frames, the same bytes on every run) or to a device in real time. The banks' folder's
// setup.aumbrabnk loads first, as the game's bridge loads it; actions, variables and switches are given times.

#include "Sound.h"

#include "Check.h"

#include "Clock.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "TaskManager.h"
#include "api/AumbraEngine.h"
#include "platform/AudioSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Trekwood
{
	namespace
	{
		constexpr uint32_t MixingRate = 44100;
		constexpr const char* SetupBank = "setup.aumbrabnk";

		enum class ECallKind
		{
			Action,
			Variable,
			Switch,
		};

		struct FTimedCall
		{
			ECallKind Kind = ECallKind::Action;
			double Seconds = 0.0;
			std::string Name;
			std::string Text;
			float Value = 0.0f;
			// The option as given, for messages.
			std::string Given;
		};

		struct FRenderOptions
		{
			std::string Folder;
			std::vector<std::string> Banks;
			std::vector<std::string> AskedBanks; // the --bank paths as given
			std::vector<FTimedCall> Calls;
			double Seconds = 1.0;
			uint32_t Rate = MixingRate;
			uint32_t Channels = 2;
			// The render's length at the device rate: the file's frames, and what a device plays.
			uint64_t Frames = 0;
			uint32_t Seed = 1;
			std::string OutFile;
			std::string Device;
		};

		// "TEXT@SECONDS": the seconds, 0 without an "@".
		double SplitTime(std::string& Text, const char* Option)
		{
			const size_t At = Text.rfind('@');
			if (At == std::string::npos)
			{
				return 0.0;
			}
			double Seconds = 0.0;
			if (!ParseWholeText(std::string_view(Text).substr(At + 1), Seconds) || !(Seconds >= 0.0) || Seconds > 3600.0)
			{
				throw FUsageError("--" + std::string(Option) + " '" + Text + "': the time after @ must be seconds from 0 to 3600");
			}
			Text.resize(At);
			return Seconds;
		}

		// "NAME=VALUE": both parts, neither empty.
		std::pair<std::string, std::string> SplitAssignment(const std::string& Text, const char* Option)
		{
			const size_t Eq = Text.find('=');
			if (Eq == std::string::npos || Eq == 0 || Eq + 1 == Text.size())
			{
				throw FUsageError("--" + std::string(Option) + " takes NAME=VALUE@SECONDS, not '" + Text + "'");
			}
			return {Text.substr(0, Eq), Text.substr(Eq + 1)};
		}

		FRenderOptions ParseRender(const FParsedArgs& Args)
		{
			if (Args.Positional().size() > 1)
			{
				throw FUsageError("render takes no argument '" + Args.Positional()[1] + "'");
			}
			FRenderOptions Options;
			for (const std::string& Bank : Args.GetAll("bank"))
			{
				const std::filesystem::path Path(Bank);
				const std::string Folder = Path.parent_path().empty() ? "." : Path.parent_path().string();
				if (!Options.Folder.empty() && Folder != Options.Folder)
				{
					throw FUsageError("every --bank must be in one folder (" + Options.Folder + ", not " + Folder + ")");
				}
				Options.Folder = Folder;
				Options.AskedBanks.push_back(Bank);
				if (Path.filename() != SetupBank)
				{
					Options.Banks.push_back(Path.filename().string());
				}
			}
			if (Options.Folder.empty())
			{
				throw FUsageError("render needs at least one --bank FILE");
			}
			for (std::string Text : Args.GetAll("action"))
			{
				FTimedCall Call;
				Call.Seconds = SplitTime(Text, "action");
				Call.Name = Text;
				if (Call.Name.empty())
				{
					throw FUsageError("--action needs a name");
				}
				Options.Calls.push_back(Call);
			}
			for (std::string Text : Args.GetAll("set"))
			{
				FTimedCall Call;
				Call.Given = "--set " + Text;
				Call.Kind = ECallKind::Variable;
				Call.Seconds = SplitTime(Text, "set");
				auto [Name, Value] = SplitAssignment(Text, "set");
				Call.Name = Name;
				if (!ParseWholeText(Value, Call.Value))
				{
					throw FUsageError("--set " + Name + ": '" + Value + "' is not a number");
				}
				Options.Calls.push_back(Call);
			}
			for (std::string Text : Args.GetAll("switch"))
			{
				FTimedCall Call;
				Call.Given = "--switch " + Text;
				Call.Kind = ECallKind::Switch;
				Call.Seconds = SplitTime(Text, "switch");
				std::tie(Call.Name, Call.Text) = SplitAssignment(Text, "switch");
				Options.Calls.push_back(Call);
			}
			// Calls at one time keep the order they were given in.
			std::stable_sort(Options.Calls.begin(), Options.Calls.end(),
			                 [](const FTimedCall& A, const FTimedCall& B) { return A.Seconds < B.Seconds; });
			Options.Seconds = ParseSoundNumber(Args, "seconds", 1.0, 0.0, 3600.0);
			// A value set at the end or later would change nothing that is heard.
			for (const FTimedCall& Call : Options.Calls)
			{
				if (Call.Kind != ECallKind::Action && Call.Seconds >= Options.Seconds)
				{
					char Length[32];
					std::snprintf(Length, sizeof(Length), "%g", Options.Seconds);
					throw FUsageError(Call.Given + ": its time is at or past the end of the " + Length +
					                  " s render (give a longer --seconds)");
				}
			}
			// The device runs at the mixing rate or above it (the output converts up, never down), so a lower rate
			// could not be written as asked.
			const FSoundOutputOptions Output = ParseSoundOutput(Args, "render", MixingRate, Options.Seconds);
			Options.Rate = Output.Rate;
			Options.Channels = Output.Channels;
			Options.Frames = Output.Frames;
			Options.OutFile = Output.OutFile;
			Options.Device = Output.Device;
			const double Seed = ParseSoundNumber(Args, "seed", 1.0, 0.0, 4294967295.0);
			if (Seed != double(uint32_t(Seed)))
			{
				throw FUsageError("--seed must be a whole number");
			}
			Options.Seed = uint32_t(Seed);
			return Options;
		}

		// The engine's output over the chosen unit: a WAV file pulled by hand, the null device or the sound server.
		struct FRenderOutput
		{
			std::shared_ptr<aumbra::WavFileUnit> File;
			std::shared_ptr<FWavOutputSink> Sink;
			std::shared_ptr<aumbra::PulseAudioUnit> Pulse;
			// Read after the engine and its output are gone.
			std::shared_ptr<const aumbra::QueueFeedCounter> Feed;

			aumbra::AumbraHost Host(const FRenderOptions& Options)
			{
				aumbra::AumbraHost Made;
				Made.bOffline = !Options.OutFile.empty();
				Made.Seed = Options.Seed;
				Made.MakeDriver = [this, Options](const aumbra::DriverParameters& Parameters,
				                                  const std::shared_ptr<aumbra::OutputFormat>& Format)
				{
					aumbra::OutputUnitPtr Unit;
					if (File)
					{
						Unit = File;
					}
					else if (Options.Device == "pulse")
					{
						Unit = Pulse = std::make_shared<aumbra::PulseAudioUnit>();
					}
					else
					{
						Unit = std::make_shared<aumbra::NullDeviceUnit>();
					}
					aumbra::OutputDriverPtr Driver =
					    aumbra::CreateDeviceDriver(Parameters, Format, Unit, Options.Rate, Options.Channels);
					if (Driver && Driver->GetOutput())
					{
						Feed = Driver->GetOutput()->GetFeedCounter();
						if (!File)
						{
							Driver->GetOutput()->LimitPlayedFrames(Options.Frames);
						}
					}
					return Driver;
				};
				return Made;
			}
		};

		// One engine over the folder with the setup bank, one scene and the banks queued (the caller commits them,
		// with the calls due at 0 s in the same batch, so that those act on the first block the scene renders).
		// The engine's own log lines ("[InitializeAudioUnit:966] Error with the output unit : -10851") are not
		// shown: every failure is said once, by the command, with its cause.
		aumbra::Result StartEngine(const FRenderOptions& Options, uint64_t& OutRoot)
		{
			aumbra::AumbraCreationSettings Settings;
			Settings.SetupBankPath = SetupBank;
			Settings.MixingRate = MixingRate;
			Settings.FileSystem = std::make_shared<aumbra::PosixFileSystem>(Options.Folder);
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			if (const aumbra::Result Started = Engine.Initialize(Settings); Started != 0)
			{
				return Started;
			}
			uint64_t Scene = 0;
			Engine.CreateScene(Scene, OutRoot);
			for (const std::string& Bank : Options.Banks)
			{
				uint32_t Id = 0;
				Engine.LoadBank(Id, Bank.c_str());
			}
			return 0;
		}

		// Offline, before anything renders: every bank loads, and every name the calls give is in them. Exit 3 for
		// a bank, a usage error for a name.
		/** Why the bank at Path cannot be read; empty when it can. */
		std::string BankUnreadable(const std::string& Path)
		{
			std::error_code Kind;
			if (std::filesystem::is_directory(Path, Kind))
			{
				return "it is a folder";
			}
			std::FILE* File = std::fopen(Path.c_str(), "rb");
			if (File == nullptr)
			{
				return std::strerror(errno);
			}
			std::fclose(File);
			return std::string();
		}

		int CheckContent(const FRenderOptions& Options)
		{
			// A bank that cannot be read is named by the path asked for, with the reason; so is the folder's setup
			// bank, which every render starts from, asked for or not.
			for (const std::string& Bank : Options.AskedBanks)
			{
				if (const std::string Why = BankUnreadable(Bank); !Why.empty())
				{
					return FailContent("sound render: cannot read the bank '" + Bank + "': " + Why);
				}
			}
			const std::string Setup = (std::filesystem::path(Options.Folder) / SetupBank).string();
			if (const std::string Why = BankUnreadable(Setup); !Why.empty())
			{
				return FailContent("sound render: cannot read the setup bank '" + Setup +
				                   "' that every render starts from, beside the banks asked for: " + Why);
			}
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			Engine.SetHost(aumbra::MakeManualPullHost());
			uint64_t Root = 0;
			if (StartEngine(Options, Root) != 0)
			{
				return Fail("sound render: the engine did not start");
			}
			Engine.Commit();
			Engine.Update();
			std::string Problem;
			int Code = 0;
			std::vector<std::string> Loaded = {SetupBank};
			Loaded.insert(Loaded.end(), Options.Banks.begin(), Options.Banks.end());
			for (const std::string& Bank : Loaded)
			{
				if (const aumbra::Result Outcome = Engine.GetBankLoadResult(aumbra::HashName(Bank.c_str())); Outcome != 0)
				{
					char Text[32];
					std::snprintf(Text, sizeof(Text), "0x%08x", Outcome);
					Problem = "bank " + Options.Folder + "/" + Bank + " did not load (code " + Text + ")";
					Code = 3;
					break;
				}
			}
			// Media that is missing or refused would render as silence: named here, and nothing renders.
			std::vector<std::string> MediaFaults;
			if (Code == 0)
			{
				CheckSoundMediaFiles(MediaFaults);
				for (const std::string& Fault : MediaFaults)
				{
					std::fprintf(stderr, "trekwood: sound render: %s\n", Fault.c_str());
				}
				if (!MediaFaults.empty())
				{
					Problem = std::to_string(MediaFaults.size()) + " media of the banks cannot be played";
					Code = 3;
				}
			}
			const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
			for (size_t Index = 0; Code == 0 && Index < Options.Calls.size(); ++Index)
			{
				const FTimedCall& Call = Options.Calls[Index];
				const uint32_t Hash = aumbra::HashName(Call.Name.c_str());
				aumbra::NameId Id = 0;
				aumbra::PropertyValue Stored;
				switch (Call.Kind)
				{
				case ECallKind::Action:
					if (!Database->GetActionDescription(Hash))
					{
						Problem = "no action '" + Call.Name + "' in the banks";
						Code = 2;
					}
					break;
				case ECallKind::Variable:
					if (Database->ResolveParameterId(aumbra::ParameterKindVariable, Hash, Id) != 0)
					{
						Problem = "no variable '" + Call.Name + "' in the banks";
						Code = 2;
					}
					break;
				case ECallKind::Switch:
					if (Database->ResolveParameterId(aumbra::ParameterKindSwitch, Hash, Id) != 0)
					{
						Problem = "no switch '" + Call.Name + "' in the banks";
						Code = 2;
					}
					else if (Database->ResolveSwitchValue(Id, aumbra::HashName(Call.Text.c_str()), Stored) != 0)
					{
						Problem = "switch '" + Call.Name + "' has no value '" + Call.Text + "'";
						Code = 2;
					}
					break;
				}
			}
			Engine.Shutdown();
			if (Code == 2)
			{
				throw FUsageError(Problem);
			}
			if (Code == 3)
			{
				std::fprintf(stderr, "trekwood: sound render: %s\n", Problem.c_str());
			}
			return Code;
		}

		// Queues and commits the calls due by the time; the next one's index.
		size_t QueueDue(const FRenderOptions& Options, size_t Next, double Seconds, uint64_t Root)
		{
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			const size_t First = Next;
			for (; Next < Options.Calls.size() && Options.Calls[Next].Seconds <= Seconds; ++Next)
			{
				const FTimedCall& Call = Options.Calls[Next];
				uint64_t Instance = 0;
				switch (Call.Kind)
				{
				case ECallKind::Action:
					Engine.StartAction(Instance, Call.Name.c_str(), Root);
					break;
				case ECallKind::Variable:
					Engine.SetVariable(Call.Name.c_str(), Call.Value, Root);
					break;
				case ECallKind::Switch:
					Engine.SetSwitch(Call.Name.c_str(), Call.Text.c_str(), Root);
					break;
				}
			}
			if (Next != First)
			{
				Engine.Commit();
			}
			return Next;
		}

		int WriteError(const FRenderOutput& Output)
		{
			return FailContent("sound render: " + (Output.File && !Output.File->GetError().empty()
			                                           ? Output.File->GetError()
			                                           : std::string("the WAV file cannot be written")));
		}

		// Offline: render passes keep the output's queue full and the file takes one IO buffer at a time, until it
		// holds exactly the asked length. The clock is the time pulled so far.
		int RenderToFile(const FRenderOptions& Options, FRenderOutput& Output, uint64_t Root, size_t Next)
		{
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			const uint64_t Target = Options.Frames;
			const uint32_t IoFrames = std::max<uint32_t>(1, uint32_t(float(Options.Rate) * Engine.GetDriver()->GetBufferDuration()));
			const double BlockSeconds = double(aumbra::GetFramesPerUpdate()) / MixingRate;
			// The pass count runs on across engines of the process; this render counts from here.
			const uint64_t FirstPass = Engine.GetRenderPassCount();
			while (Output.File->GetWrittenFrames() < Target)
			{
				aumbra::SetManualClockNanoseconds(
				    int64_t(double(Output.File->GetWrittenFrames()) * 1e9 / double(Options.Rate)));
				for (int Round = 0; Round < 8; ++Round)
				{
					// A call takes effect in the first block that starts at or after its time.
					Next = QueueDue(Options, Next, double(Engine.GetRenderPassCount() - FirstPass) * BlockSeconds, Root);
					const uint64_t Before = Engine.GetRenderPassCount();
					Engine.Update();
					if (Engine.GetRenderPassCount() == Before)
					{
						break;
					}
				}
				const uint64_t Left = Target - Output.File->GetWrittenFrames();
				if (!Output.File->PullToFile(uint32_t(std::min<uint64_t>(IoFrames, Left))))
				{
					break;
				}
			}
			const uint64_t Written = Output.File->GetWrittenFrames();
			Engine.Shutdown();
			if (const int Finished = FinishWavOutput("sound render", *Output.File, *Output.Sink); Finished != 0)
			{
				return Finished;
			}
			std::fprintf(ReportStreamFor(Options.OutFile), "Wrote %llu frames of %u channels at %u Hz to %s\n",
			             static_cast<unsigned long long>(Written), Options.Channels, Options.Rate,
			             Options.OutFile.c_str());
			return 0;
		}

		// In real time the engine's tasks (the media decoders' reads among them) run on its task thread, so a sound
		// the first batch starts would wait a block or so for its first data, which offline (tasks inline) it never
		// does. The first batch is applied with the tasks inline, on the update thread, before a frame plays: the
		// device then plays what the file holds from its first frame. The next call's index.
		size_t ApplyFirstBatch(const FRenderOptions& Options, uint64_t Root)
		{
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			aumbra::TaskManager* Tasks = aumbra::GTaskManager.Get();
			if (Tasks)
			{
				Tasks->SetInline(true);
			}
			const size_t Next = QueueDue(Options, 0, 0.0, Root);
			Engine.Commit();
			// Applied once its last bank has a result and a render pass, which comes after the batch, has run.
			const uint32_t LastBank =
			    aumbra::HashName((Options.Banks.empty() ? std::string(SetupBank) : Options.Banks.back()).c_str());
			const auto Limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
			const auto Waiting = [&] { return std::chrono::steady_clock::now() < Limit && !Engine.IsFatalShutdownPending(); };
			while (Engine.GetBankLoadResult(LastBank) == aumbra::EngineResult::BadArgument && Waiting())
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(1));
			}
			const uint64_t Passes = Engine.GetRenderPassCount();
			while (Engine.GetRenderPassCount() == Passes && Waiting())
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(1));
			}
			if (Tasks)
			{
				Tasks->SetInline(false);
			}
			return Next;
		}

		// Real time: the engine's own update thread renders; the calls go in at their wall-clock times. The device
		// plays exactly the asked length of the engine's output (the output hands over nothing more), and then
		// what it still holds. A device that stops taking audio ends the play at once, through the engine's fatal
		// shutdown; one that takes it too slowly, after the length and five seconds.
		int RenderToDevice(const FRenderOptions& Options, FRenderOutput& Output, uint64_t Root, size_t Next)
		{
			aumbra::AumbraEngine& Engine = aumbra::GetAumbraEngine();
			const uint64_t Target = Options.Frames;
			const auto Start = std::chrono::steady_clock::now();
			const auto Limit = Start + std::chrono::duration<double>(Options.Seconds + 5.0);
			while (Output.Feed->GetQueuedFrames() < Target)
			{
				if (Engine.IsFatalShutdownPending())
				{
					Engine.Commit();
					return FailDeviceLost("sound render", Output.Pulse.get());
				}
				const auto Now = std::chrono::steady_clock::now();
				if (Now > Limit)
				{
					const uint64_t Played = Output.Feed->GetQueuedFrames();
					Engine.Shutdown();
					std::fprintf(stderr, "trekwood: sound render: the device stopped taking audio: it played %.3f of "
					             "%.3f s in %.3f s\n", double(Played) / Options.Rate, Options.Seconds,
					             Options.Seconds + 5.0);
					return Exit::Limit;
				}
				Next = QueueDue(Options, Next, std::chrono::duration<double>(Now - Start).count(), Root);
				std::this_thread::sleep_for(std::chrono::milliseconds(2));
			}
			// Plays out what the device holds.
			Engine.Shutdown();
			if (Output.Pulse && Output.Pulse->IsLost())
			{
				return FailDeviceLost("sound render", Output.Pulse.get());
			}
			if (Output.Pulse && !Output.Pulse->GetError().empty())
			{
				return Fail("sound render: " + Output.Pulse->GetError());
			}
			std::printf("Played %.3f s on the %s device%s\n", Options.Seconds, Options.Device.c_str(),
			            Output.Pulse ? DescribePulseStream(*Output.Pulse, Output.Feed.get()).c_str() : "");
			return 0;
		}
	} // namespace

	int RunSoundRender(const FParsedArgs& Args)
	{
		const FRenderOptions Options = ParseRender(Args);
		if (const int Checked = CheckContent(Options); Checked != 0)
		{
			return Checked;
		}
		FRenderOutput Output;
		if (!Options.OutFile.empty())
		{
			Output.File = OpenWavOutput("sound render", Options.OutFile, Options.Frames, Output.Sink);
			if (!Output.File)
			{
				return Exit::Content;
			}
		}
		aumbra::GetAumbraEngine().SetHost(Output.Host(Options));
		uint64_t Root = 0;
		if (StartEngine(Options, Root) != 0)
		{
			if (Output.File)
			{
				return WriteError(Output);
			}
			return Fail("sound render: " + (Output.Pulse && !Output.Pulse->GetError().empty()
			                                    ? Output.Pulse->GetError()
			                                    : std::string("the device did not open")));
		}
		// The calls due at 0 s go in the batch that makes the scene.
		if (!Output.File)
		{
			return RenderToDevice(Options, Output, Root, ApplyFirstBatch(Options, Root));
		}
		const size_t Next = QueueDue(Options, 0, 0.0, Root);
		aumbra::GetAumbraEngine().Commit();
		return RenderToFile(Options, Output, Root, Next);
	}
} // namespace Trekwood
