#include "Check.h"

#include "BankKeys.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "platform/AudioSession.h"
#include "platform/OutputDriver.h"

#include <cstdio>
#include <string>

namespace Trekwood
{
	namespace
	{
		std::string Readable(uint32_t Id)
		{
			const char* Text = aumbra::GNameTable ? aumbra::GNameTable.Get()->GetName(Id) : nullptr;
			if (Text)
			{
				return Text;
			}
			char Hex[16];
			std::snprintf(Hex, sizeof(Hex), "0x%08x", Id);
			return Hex;
		}

		// "<what> gives <switch> = <value>", or the code when no case matches.
		std::string Report(const char* What, uint32_t SectionKey, uint32_t Match)
		{
			uint32_t Id = 0;
			uint32_t Value = 0;
			const aumbra::Result Code =
			    aumbra::FindOutputReport(aumbra::GObjectDatabase.Get(), SectionKey, aumbra::MainDriverTypeId, Match,
			                             SectionKey == aumbra::Key::OutputLayoutEvent ? aumbra::OutputResult::NoLayoutCase
			                                                                          : aumbra::OutputResult::NoRouteCase,
			                             Id, Value);
			char Text[160];
			if (Code == 0)
			{
				std::snprintf(Text, sizeof(Text), "%s gives %s = %s", What, Readable(Id).c_str(), Readable(Value).c_str());
			}
			else
			{
				std::snprintf(Text, sizeof(Text), "%s %s", What, SoundResultText(Code).c_str());
			}
			return Text;
		}
	} // namespace

	// The switch values the output description gives each speaker layout and each output port; called by the
	// sound-bank step while its banks are loaded.
	void PrintSoundOutputReports()
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		if (!Database || !Database->FindOutputDescription())
		{
			std::printf("Sound output: no output description\n");
			return;
		}
		std::string Layouts = Report("stereo", aumbra::Key::OutputLayoutEvent,
		                             aumbra::LayoutReportMatch(aumbra::LayoutStereo));
		Layouts += ", " + Report("5.1", aumbra::Key::OutputLayoutEvent, aumbra::LayoutReportMatch(aumbra::LayoutSurround51));
		std::printf("Sound output layouts: %s\n", Layouts.c_str());
		std::string Routes;
		// Output ports only: the three lowest bits are inputs.
		for (uint32_t Bit = 0x8; Bit <= 0x80000; Bit <<= 1)
		{
			const char* Port = aumbra::AudioSession::PortName(Bit);
			Routes += (Routes.empty() ? "" : ", ") + Report(Port, aumbra::Key::OutputRouteEvent, aumbra::HashName(Port));
		}
		std::printf("Sound output routes: %s\n", Routes.c_str());
	}
} // namespace Trekwood
