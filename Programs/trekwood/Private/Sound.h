#pragma once

// `trekwood sound <sub-command>`: parts of the sound engine run by themselves (`tone`), and the whole engine
// rendering banks' actions (`render`).

#include "CommandLine.h"
#include "OutputFile.h"
#include "platform/OutputUnit.h"
#include "platform/UnitOutput.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Trekwood
{
	int RunSound(const FParsedArgs& Args);
	// `sound render`, in its own file.
	int RunSoundRender(const FParsedArgs& Args);
	// The option as a number from Low to High, Default when absent; a usage error otherwise.
	double ParseSoundNumber(const FParsedArgs& Args, const char* Name, double Default, double Low, double High);

	// Where Seconds of a command's sound go and their shape: --rate, a whole number of hertz from MinRate (44100
	// when absent), --channels 2 or 6, and exactly one of --out FILE.wav and --device null|pulse; Frames is the
	// length at that rate. Usage errors name the Command; so does a length a WAV file cannot hold.
	struct FSoundOutputOptions
	{
		uint32_t Rate = 44100;
		uint32_t Channels = 2;
		uint64_t Frames = 0;
		std::string OutFile;
		std::string Device;
	};
	FSoundOutputOptions ParseSoundOutput(const FParsedArgs& Args, const std::string& Command, double MinRate,
	                                     double Seconds);

	// The WAV unit's bytes into the command's output file (FOutputFile): standard output for "-", else the file in
	// place only once it is whole.
	class FWavOutputSink : public aumbra::WavFileSink
	{
	public:
		bool Write(const void* Data, size_t Size) override { return Output.Write(Data, Size); }
		std::string GetError() const override { return Output.Error(); }
		FOutputFile Output;
	};

	// The WAV unit of Frames frames over a durable sink opened on Path; empty, with the reason printed for the
	// Command, when the file cannot be started.
	std::shared_ptr<aumbra::WavFileUnit> OpenWavOutput(const std::string& Command, const std::string& Path,
	                                                   uint64_t Frames, std::shared_ptr<FWavOutputSink>& OutSink);
	// Ends a WAV output: 0 when the unit holds every frame and the file is in place, else the reason printed for the
	// Command and Exit::Content (the old file kept).
	int FinishWavOutput(const std::string& Command, const aumbra::WavFileUnit& File, FWavOutputSink& Sink);

	// The device stopped taking audio after it opened: the cause (the sound server's, when there is one) printed
	// for the Command; answers Exit::Limit.
	int FailDeviceLost(const std::string& Command, const aumbra::PulseAudioUnit* Pulse);

	// What a PulseAudio stream played, for the end of a "Played ..." line: the start-up silence, the frames pulled
	// ahead of the device, the frames the engine rendered late (and where the first runs began) and the server's
	// underruns.
	std::string DescribePulseStream(const aumbra::PulseAudioUnit& Unit, const aumbra::QueueFeedCounter* Feed);
}
