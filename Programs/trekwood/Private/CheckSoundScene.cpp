// Builds a sound scene from the loaded banks, as the engine does at start-up: the bus graph, its order and every
// compressor.

#include "Check.h"

#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "mixer/Bus.h"
#include "scene/SoundScene.h"
#include "spatial/OutputFormat.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Trekwood
{

	bool CheckSoundScene(std::string& Error)
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		if (!Database)
		{
			Error = "sound scene: no sound banks loaded";
			return false;
		}
		auto Format = std::make_shared<aumbra::OutputFormat>();
		Format->Configure(aumbra::LayoutStereo, 1);
		aumbra::SoundScenePtr Scene = aumbra::SoundScene::Create(1, 1, Format);
		if (!Scene)
		{
			Error = "sound scene: the root emitter cannot be made";
			return false;
		}
		std::vector<std::string> Faults;
		const aumbra::Result Built = Scene->RebuildBuses();
		if (Built != 0)
		{
			std::printf("Sound buses: failed %s (bus %s)\n", SoundHex(Built).c_str(),
			            Scene->GetFailedBusId() ? SoundNameOf(Scene->GetFailedBusId()).c_str() : "without id");
			Faults.push_back("the bus graph cannot be built: " + SoundHex(Built));
		}
		else
		{
			const aumbra::Bus* Master = Scene->GetMasterBusRaw();
			const std::string MasterName = Master ? Master->GetName() : std::string();
			std::printf("Sound buses: %zu (master \"%s\")\n", Scene->GetBusOrder().size(), MasterName.c_str());
			if (!Master || !Master->IsMasterBus())
			{
				Faults.push_back("the last bus is not a mix bus labelled \"" + std::string(aumbra::MasterBusName) +
				                 "\": the scene would never reach the output");
			}
			for (const aumbra::BusOrderFault& Fault : Scene->GetBusCycleFaults())
			{
				Faults.push_back("bus \"" + Fault.BusName + "\" is its own ancestor (its output bus \"" +
				                 Fault.OutputBusName + "\" leads back to it): its sound never reaches the master");
			}
			for (const aumbra::BusOrderFault& Fault : Scene->GetBusOrderFaults())
			{
				Faults.push_back("bus \"" + Fault.BusName + "\" is listed before its output bus \"" +
				                 Fault.OutputBusName + "\": its sound arrives one pass late");
			}
		}
		size_t Compressors = 0;
		for (const auto& [Id, Description] : Database->CopyDescriptions(aumbra::DescriptionStoreId::Compressors))
		{
			++Compressors;
			if (!aumbra::BusCompressor::Create(Id))
			{
				Faults.push_back("compressor " + SoundNameOf(Id) + " cannot be built");
			}
		}
		std::printf("Sound compressors: %zu built, %zu faults\n", Compressors, Faults.size());
		for (const std::string& Fault : Faults)
		{
			std::printf("  fault: %s\n", Fault.c_str());
		}
		if (!Faults.empty())
		{
			Error = "sound scene: " + std::to_string(Faults.size()) + " faults in the bus graph";
			return false;
		}
		return true;
	}
} // namespace Trekwood
