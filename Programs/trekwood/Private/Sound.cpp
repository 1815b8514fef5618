// `trekwood sound <sub-command>`: runs parts of the sound engine by themselves. `tone` pushes a sine through the
// queued output to a WAV file, the null device or the desktop's sound server.

#include "Sound.h"

#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "api/AumbraEngine.h"
#include "platform/OutputDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Trekwood
{
	namespace
	{
		constexpr uint32_t MixingRate = 44100;
		constexpr uint32_t FramesPerUpdate = 512;
		constexpr float ToneAmplitude = 0.5f;

		struct FToneOptions
		{
			double Seconds = 1.0;
			double Frequency = 1000.0;
			uint32_t Rate = MixingRate;
			uint32_t Channels = 2;
			uint64_t Frames = 0;
			std::string OutFile;
			std::string Device;
		};

		FToneOptions ParseTone(const FParsedArgs& Args)
		{
			if (Args.Positional().size() > 1)
			{
				throw FUsageError("tone takes no argument '" + Args.Positional()[1] + "'");
			}
			FToneOptions Options;
			Options.Seconds = ParseSoundNumber(Args, "seconds", 1.0, 0.0, 3600.0);
			Options.Frequency = ParseSoundNumber(Args, "frequency", 1000.0, 1.0, 22050.0);
			// The output never runs below the mixing rate, so neither does the device it stands for.
			const FSoundOutputOptions Output = ParseSoundOutput(Args, "tone", MixingRate, Options.Seconds);
			Options.Rate = Output.Rate;
			Options.Channels = Output.Channels;
			Options.Frames = Output.Frames;
			Options.OutFile = Output.OutFile;
			Options.Device = Output.Device;
			return Options;
		}

		// The engine-wide objects the output uses, for the length of the command.
		struct FEngineGlobals
		{
			FEngineGlobals()
			{
				aumbra::GLogSink.Create();
				aumbra::GNameTable.Create();
				aumbra::GObjectDatabase.Create();
				aumbra::GAudioBufferPool.Create();
			}
			~FEngineGlobals()
			{
				aumbra::GAudioBufferPool.Destroy();
				aumbra::GObjectDatabase.Destroy();
				aumbra::GNameTable.Destroy();
				aumbra::GLogSink.Destroy();
			}
		};

		// The sine at the mixing rate, one block per render pass, continuing its phase from block to block; a
		// source of a given length makes its last block short.
		class FToneSource
		{
		public:
			FToneSource(double Frequency, uint32_t Channels, uint64_t Length = UINT64_MAX)
			    : Step(2.0 * 3.14159265358979323846 * Frequency / MixingRate)
			    , Channels(Channels)
			    , Length(Length)
			{
			}
			aumbra::AudioBufferPtr Next()
			{
				aumbra::AudioBufferPtr Block;
				const uint32_t Frames = uint32_t(std::min<uint64_t>(FramesPerUpdate, Length - std::min(Made, Length)));
				if (Frames == 0 ||
				    aumbra::GAudioBufferPool.Get()->Acquire(Block, FramesPerUpdate, Channels, MixingRate, true) != 0)
				{
					return nullptr;
				}
				Block->SetFrameCount(Frames);
				for (uint32_t Frame = 0; Frame < Frames; ++Frame)
				{
					const float Sample = ToneAmplitude * float(std::sin(Step * double(Made + Frame)));
					for (uint32_t Channel = 0; Channel < Channels; ++Channel)
					{
						Block->GetChannelData(Channel)[Frame] = Sample;
					}
				}
				Made += Frames;
				return Block;
			}
			uint64_t GetMade() const { return Made; }

		private:
			double Step;
			uint32_t Channels;
			uint64_t Length;
			uint64_t Made = 0;
		};

		// One render pass: the next block into the output.
		bool RenderPass(aumbra::OutputDriver& Driver, FToneSource& Tone)
		{
			const aumbra::AudioBufferPtr Block = Tone.Next();
			if (!Block)
			{
				return false;
			}
			Driver.SubmitBuffer(Block);
			Driver.EndRenderPass();
			return true;
		}

		int RunTone(const FParsedArgs& Args)
		{
			const FToneOptions Options = ParseTone(Args);
			FEngineGlobals Globals;

			std::shared_ptr<aumbra::WavFileUnit> File;
			std::shared_ptr<FWavOutputSink> Sink;
			std::shared_ptr<aumbra::PulseAudioUnit> Pulse;
			aumbra::OutputUnitPtr Unit;
			// The file takes exactly the tone's length at the device rate.
			const uint64_t Target = Options.Frames;
			if (!Options.OutFile.empty())
			{
				File = OpenWavOutput("sound tone", Options.OutFile, Target, Sink);
				if (!File)
				{
					return Exit::Content;
				}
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
			aumbra::DriverParameters Parameters;
			Parameters.MixingRate = MixingRate;
			Parameters.MixingRateAgain = MixingRate;
			Parameters.FramesPerUpdate = FramesPerUpdate;
			aumbra::OutputDriverPtr Driver = aumbra::CreateDeviceDriver(Parameters, std::make_shared<aumbra::OutputFormat>(), Unit,
			                                                            Options.Rate, Options.Channels);
			if (!Driver)
			{
				if (File)
				{
					return FailContent("sound tone: " + File->GetError());
				}
				return Fail("sound tone: " + (Pulse && !Pulse->GetError().empty() ? Pulse->GetError()
				                                                                   : std::string("the device did not open")));
			}
			if (Driver->GetOutput()->GetMixFormat().Channels != Options.Channels)
			{
				return Fail("sound tone: the device did not take " + std::to_string(Options.Channels) + " channels");
			}
			const std::shared_ptr<const aumbra::QueueFeedCounter> Feed = Driver->GetOutput()->GetFeedCounter();

			const uint64_t SourceFrames = uint64_t(std::llround(Options.Seconds * MixingRate));
			// A device plays the tone's length exactly; the file's length is set at the device rate, so the tone
			// runs on until the file is full.
			FToneSource Tone(Options.Frequency, Options.Channels, File ? UINT64_MAX : SourceFrames);
			if (File)
			{
				// Offline: pulled one IO buffer at a time, while render passes keep the queue fed.
				const uint32_t IoFrames = std::max<uint32_t>(1, uint32_t(Options.Rate * Driver->GetBufferDuration()));
				const float IoSeconds = float(IoFrames) / float(Options.Rate);
				while (File->GetWrittenFrames() < Target)
				{
					const bool bWanted = Driver->PollOutput() == aumbra::OutputResult::RenderAnother;
					if (bWanted || Driver->GetQueuedDuration() < IoSeconds)
					{
						if (!RenderPass(*Driver, Tone))
						{
							return Fail("sound tone: no buffer for the next block");
						}
						continue;
					}
					const uint64_t Left = Target - File->GetWrittenFrames();
					if (!File->PullToFile(uint32_t(std::min<uint64_t>(IoFrames, Left))))
					{
						break;
					}
				}
				Driver->Shutdown();
				if (const int Finished = FinishWavOutput("sound tone", *File, *Sink); Finished != 0)
				{
					return Finished;
				}
				std::fprintf(ReportStreamFor(Options.OutFile), "Wrote %llu frames of %u channels at %u Hz to %s\n",
				             static_cast<unsigned long long>(File->GetWrittenFrames()), Options.Channels, Options.Rate,
				             Options.OutFile.c_str());
				return 0;
			}

			// Real time: the device's thread pulls; render whenever the output asks, until the tone has played.
			// A device that stops taking audio ends it at once; one that takes it too slowly, after the tone's
			// length and five seconds.
			// The output is asked again only after the device took frames: a callback that finds the queue held
			// plays silence, and just after a pull is when the next one is furthest away.
			const auto Start = std::chrono::steady_clock::now();
			const auto Limit = Start + std::chrono::duration<double>(Options.Seconds + 5.0);
			int32_t Status = 0;
			uint64_t Taken = UINT64_MAX;
			for (;;)
			{
				if (Driver->GetStatus(Status) == 0 && Status == aumbra::DriverStatus::Fatal)
				{
					return FailDeviceLost("sound tone", Pulse.get());
				}
				if (std::chrono::steady_clock::now() > Limit)
				{
					std::fprintf(stderr, "trekwood: sound tone: the device stopped taking audio: it played %.3f of %.3f s "
					             "in %.3f s\n", double(Feed->GetQueuedFrames()) / Options.Rate, Options.Seconds,
					             Options.Seconds + 5.0);
					return Exit::Limit;
				}
				const uint64_t Now = Feed->GetQueuedFrames();
				if (Now != Taken)
				{
					if (Tone.GetMade() < SourceFrames)
					{
						if (Driver->PollOutput() == aumbra::OutputResult::RenderAnother)
						{
							if (!RenderPass(*Driver, Tone))
							{
								return Fail("sound tone: no buffer for the next block");
							}
							continue;
						}
					}
					else if (Driver->GetQueuedDuration() <= 0.0f)
					{
						break;
					}
					Taken = Now;
				}
				std::this_thread::sleep_for(std::chrono::milliseconds(1));
			}
			// Plays out what the device holds.
			Driver->Shutdown();
			if (Pulse && Pulse->IsLost())
			{
				return FailDeviceLost("sound tone", Pulse.get());
			}
			if (Pulse && !Pulse->GetError().empty())
			{
				return Fail("sound tone: " + Pulse->GetError());
			}
			const double Played = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
			std::printf("Played %.3f s of a %.0f Hz tone on the %s device in %.3f s%s\n", Options.Seconds,
			            Options.Frequency, Options.Device.c_str(), Played,
			            Pulse ? DescribePulseStream(*Pulse, Feed.get()).c_str() : "");
			return 0;
		}

		struct FSoundCommand
		{
			const char* Name;
			const char* Summary;
			int (*Run)(const FParsedArgs& Args);
		};
		const FSoundCommand SoundCommands[] = {
		    {"tone", "a sine through the queued output to a WAV file (--out) or a device (--device null|pulse)",
		     &RunTone},
		    {"render", "banks' actions through the engine to a WAV file (offline) or a device (real time)",
		     &RunSoundRender},
		};

		// The longest WAV file of that rate and channel count, in seconds, as "932.067".
		std::string MaxWavSeconds(uint32_t Rate, uint32_t Channels)
		{
			char Text[32];
			std::snprintf(Text, sizeof(Text), "%.3f",
			              std::floor(double(aumbra::WavFileUnit::MaxFrames(Channels)) * 1000.0 / Rate) / 1000.0);
			return Text;
		}

		void PrintSoundHelp()
		{
			std::string Text = "Usage: trekwood sound <sub-command> [options]\n\nSub-commands:\n";
			for (const FSoundCommand& Command : SoundCommands)
			{
				Text += std::string("  ") + Command.Name + std::string(9 - std::string(Command.Name).size(), ' ') +
				        Command.Summary + "\n";
			}
			PrintHelpText(Text + "\ntone options: [--seconds N] [--frequency HZ] [--rate HZ] [--channels 2|6]\n"
			            "              (--out FILE.wav | --device null|pulse)\n"
			            "\nrender options: --bank FILE... [--action NAME[@SECONDS]]... [--set VAR=VALUE@SECONDS]...\n"
			            "              [--switch SWITCH=VALUE@SECONDS]... [--seconds N] [--rate HZ] [--channels 2|6]\n"
			            "              [--seed N] (--out FILE.wav | --device null|pulse)\n"
			            "  The banks' folder's setup.aumbrabnk loads first. A call takes effect in the first block at or\n"
			            "  after its time; with --out the file holds exactly seconds x rate frames and repeats exactly.\n"
			            "  --rate is 44100 to 192000 Hz: the output converts up from the 44100 Hz mix, never down.\n"
			            "  A device plays the whole length, then what it holds; a --set or --switch must come before\n"
			            "  the end.\n"
			            "\nA WAV file (--out) holds at most 4 GiB of samples: a longer tone or render is refused before\n"
			            "anything is written (at 192000 Hz and 6 channels, past " + MaxWavSeconds(192000, 6) + " s).\n");
		}
	} // namespace

	FSoundOutputOptions ParseSoundOutput(const FParsedArgs& Args, const std::string& Command, double MinRate,
	                                     double Seconds)
	{
		FSoundOutputOptions Options;
		const double Rate = ParseSoundNumber(Args, "rate", Options.Rate, MinRate, 192000.0);
		if (Rate != std::floor(Rate))
		{
			throw FUsageError("--rate must be a whole number of hertz");
		}
		Options.Rate = uint32_t(Rate);
		const double Channels = ParseSoundNumber(Args, "channels", 2.0, 1.0, 8.0);
		if (Channels != 2.0 && Channels != 6.0)
		{
			throw FUsageError("--channels must be 2 or 6");
		}
		Options.Channels = uint32_t(Channels);
		Options.OutFile = Args.Get("out").value_or("");
		Options.Device = Args.Get("device").value_or("");
		if (Options.OutFile.empty() == Options.Device.empty())
		{
			throw FUsageError(Command + " needs exactly one of --out FILE.wav and --device null|pulse");
		}
		if (!Options.Device.empty() && Options.Device != "null" && Options.Device != "pulse")
		{
			throw FUsageError("--device must be null or pulse, not '" + Options.Device + "'");
		}
		Options.Frames = uint64_t(std::llround(Seconds * Options.Rate));
		// Refused before anything is written: a longer file's header could not say its length.
		if (!Options.OutFile.empty() && Options.Frames > aumbra::WavFileUnit::MaxFrames(Options.Channels))
		{
			char Text[160];
			std::snprintf(Text, sizeof(Text),
			              "--seconds %g at %u Hz and %u channels is %llu bytes of samples, more than a WAV file holds ",
			              Seconds, Options.Rate, Options.Channels,
			              static_cast<unsigned long long>(Options.Frames * Options.Channels * 4));
			throw FUsageError(Text + ("(4 GiB: at most " + MaxWavSeconds(Options.Rate, Options.Channels) +
			                          " s at this rate and channel count)"));
		}
		return Options;
	}

	double ParseSoundNumber(const FParsedArgs& Args, const char* Name, double Default, double Low, double High)
	{
		const std::optional<std::string> Text = Args.Get(Name);
		if (!Text)
		{
			return Default;
		}
		size_t Used = 0;
		double Value = 0.0;
		try
		{
			Value = std::stod(*Text, &Used);
		}
		catch (const std::exception&)
		{
			Used = 0;
		}
		if (Used == 0 || Used != Text->size() || !std::isfinite(Value) || Value < Low || Value > High)
		{
			throw FUsageError("--" + std::string(Name) + " must be a number from " + std::to_string(int64_t(Low)) +
			                  " to " + std::to_string(int64_t(High)) + ", not '" + *Text + "'");
		}
		return Value;
	}

	std::shared_ptr<aumbra::WavFileUnit> OpenWavOutput(const std::string& Command, const std::string& Path,
	                                                   uint64_t Frames, std::shared_ptr<FWavOutputSink>& OutSink)
	{
		OutSink = std::make_shared<FWavOutputSink>();
		if (OutSink->Output.OpenOrReport(Path, Command + ": ") != 0)
		{
			return nullptr;
		}
		return std::make_shared<aumbra::WavFileUnit>(OutSink, Frames);
	}

	int FinishWavOutput(const std::string& Command, const aumbra::WavFileUnit& File, FWavOutputSink& Sink)
	{
		if (!File.IsComplete())
		{
			// A write the output refused is its own failure: reported by it, once (standard output too is then
			// known as reported).
			if (Sink.Output.Failed())
			{
				return Sink.Output.CloseOrReport(Command + ": ");
			}
			Sink.Output.Discard();
			return FailContent(Command + ": " + File.GetError());
		}
		if (const int Code = Sink.Output.CloseOrReport(Command + ": "))
		{
			return Code;
		}
		return 0;
	}

	int FailDeviceLost(const std::string& Command, const aumbra::PulseAudioUnit* Pulse)
	{
		const std::string Cause = Pulse ? Pulse->GetError() : std::string();
		std::fprintf(stderr, "trekwood: %s: the device stopped taking audio%s%s\n", Command.c_str(),
		             Cause.empty() ? "" : ": ", Cause.c_str());
		return Exit::Limit;
	}

	namespace
	{
		// The stream's frame StreamFrame as the engine's frames played before it: less the start-up silence, the
		// silence before the first queued frame and the late runs before it; "?" past the late runs kept.
		std::string EngineFrameOf(uint64_t StreamFrame, const aumbra::PulseStreamCounts& Counts,
		                          const aumbra::QueueFeedCounter* Feed)
		{
			const std::vector<aumbra::QueueFeedCounter::LateRun> Runs =
			    Feed ? Feed->GetLateRuns() : std::vector<aumbra::QueueFeedCounter::LateRun>();
			uint64_t Offset = Counts.StartupSilenceFrames + (Feed ? Feed->GetLeadInFrames() : 0);
			if (StreamFrame == UINT64_MAX)
			{
				return "?";
			}
			if (StreamFrame <= Offset)
			{
				return "0";
			}
			for (const aumbra::QueueFeedCounter::LateRun& Run : Runs)
			{
				if (StreamFrame <= Offset + Run.At)
				{
					break;
				}
				if (StreamFrame < Offset + Run.At + Run.Frames)
				{
					return std::to_string(Run.At);
				}
				Offset += Run.Frames;
			}
			if (Feed && Feed->GetLateRunCount() > Runs.size() && !Runs.empty() && StreamFrame > Offset + Runs.back().At)
			{
				return "?";
			}
			return std::to_string(StreamFrame - Offset);
		}
	} // namespace

	std::string DescribePulseStream(const aumbra::PulseAudioUnit& Unit, const aumbra::QueueFeedCounter* Feed)
	{
		const aumbra::PulseStreamCounts Counts = Unit.GetCounts();
		std::string Text = "; " + std::to_string(Counts.StartupSilenceFrames) + " frames of start-up silence, " +
		                   std::to_string(Counts.PulledAheadFrames) + " frames pulled ahead of the device, " +
		                   std::to_string(Feed ? Feed->GetLateFrames() : 0) + " frames the engine rendered late";
		if (Feed && Feed->GetLateRunCount() > 0)
		{
			// Where the queue ran dry: after how many of the engine's frames, and for how many.
			std::string Runs;
			for (const aumbra::QueueFeedCounter::LateRun& Run : Feed->GetLateRuns())
			{
				Runs += (Runs.empty() ? "" : ", ") + std::to_string(Run.Frames) + " at frame " + std::to_string(Run.At);
			}
			if (Feed->GetLateRunCount() > aumbra::QueueFeedCounter::RunsKept)
			{
				Runs += ", ...";
			}
			Text += " (" + Runs + ")";
		}
		Text += ", " + std::to_string(Counts.ServerUnderruns) + " server underruns";
		if (!Counts.UnderrunAt.empty())
		{
			// Where the server ran dry, counted as the late runs are: in the engine's frames played before it.
			std::string Places;
			for (const uint64_t At : Counts.UnderrunAt)
			{
				Places += (Places.empty() ? "at frame " : ", at frame ") + EngineFrameOf(At, Counts, Feed);
			}
			if (Counts.ServerUnderruns > Counts.UnderrunAt.size())
			{
				Places += ", ...";
			}
			Text += " (" + Places + ")";
		}
		return Text;
	}

	int RunSound(const FParsedArgs& Args)
	{
		if (Args.Has("help"))
		{
			PrintSoundHelp();
			return 0;
		}
		if (Args.Positional().empty())
		{
			throw FUsageError("needs a sub-command (tone, render)");
		}
		for (const FSoundCommand& Command : SoundCommands)
		{
			if (Args.Positional()[0] == Command.Name)
			{
				return Command.Run(Args);
			}
		}
		throw FUsageError("unknown sub-command '" + Args.Positional()[0] + "'");
	}
}
