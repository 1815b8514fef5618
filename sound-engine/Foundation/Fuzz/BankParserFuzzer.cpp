// Feeds arbitrary bytes to the bank reader: the parser, the header checks, the property-tree reader and the object
// database's filing and removal.

#include "Globals.h"
#include "JsonParser.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "SoundBank.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace aumbra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	GLogSink.Create();
	GNameTable.Create();
	SetPlatformId(DefaultPlatformKey);

	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	{
		JsonPropertyDocument Document;
		Document.Parse(Text.c_str());
	}
	{
		ObjectDatabase Database;
		auto Bank = MakeEngineObject<SoundBank>();
		if (Bank->LoadFromMemory(Text.data(), Text.size()) == 0)
		{
			bool bBusesChanged = false;
			if (Database.AddBank(Bank, bBusesChanged) == 0)
			{
				Bank->ReleaseDocument();
				NameId Id = 0;
				Database.ResolveParameterId(ParameterKindVariable, HashName("Speed"), Id);
				std::shared_ptr<std::vector<NameId>> Media;
				Database.CollectBankMedia(Bank->GetId(), Media);
				DescriptionList Buses;
				Database.CopyBusDescriptions(Buses);
				Database.RemoveBank(Bank->GetId());
			}
		}
	}
	// A fresh table per input keeps the run's memory flat.
	GNameTable.Destroy();
	GLogSink.Destroy();
	return 0;
}
