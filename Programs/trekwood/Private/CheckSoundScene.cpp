// Builds a sound scene from the loaded banks, as the engine does at start-up: the bus graph, its order and every
// compressor.

#include "Check.h"

#include "BankKeys.h"
#include "Globals.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "mixer/Bus.h"
#include "scene/SoundScene.h"
#include "spatial/OutputFormat.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// What a kind of description reads of its settings map, and the properties its modifiers and modulators
		// may drive there: a member outside them changes nothing, so the content says what it does not do.
		struct FReadMembers
		{
			// Goes into the fault text straight after the article "a", so it has to read well
			// there.
			const char* Kind;
			// Also decides whether a modifier or modulator list is looked into: CheckReadMembers
			// opens one only if its key is listed here.
			std::vector<uint32_t> Settings;
			std::vector<uint32_t> Driven;
		};

		// Has to stay above the two bus tables, which copy it. Objects at namespace scope in one
		// file are initialised in the order they are written, so a table placed earlier would copy
		// a vector that isn't constructed yet.
		const std::vector<uint32_t> BusDriven = {aumbra::Key::PropertyGainLinear, aumbra::Key::PropertyLowPass, aumbra::Key::PropertyHighPass};
		const FReadMembers MixBusReads = {"mix bus",
		                                  {aumbra::Key::PropertyGainLinear, aumbra::Key::PropertyLowPass, aumbra::Key::PropertyHighPass,
		                                   aumbra::Key::BusSilenceWithOtherAudio, aumbra::Key::Modifiers, aumbra::Key::Modulators,
		                                   aumbra::Key::EffectList, aumbra::Key::InstanceLimit, aumbra::Key::BusCompressor},
		                                  BusDriven};
		// The mix bus list without the compressor key, so a routing bus that names a compressor is
		// reported.
		const FReadMembers RoutingBusReads = {"routing bus",
		                                      {aumbra::Key::PropertyGainLinear, aumbra::Key::PropertyLowPass, aumbra::Key::PropertyHighPass,
		                                       aumbra::Key::BusSilenceWithOtherAudio, aumbra::Key::Modifiers, aumbra::Key::Modulators,
		                                       aumbra::Key::EffectList, aumbra::Key::InstanceLimit},
		                                      BusDriven};
		// The empty driven list is never consulted, because neither modifiers nor modulators are
		// among the settings.
		const FReadMembers CompressorReads = {"compressor",
		                                      {aumbra::Key::CompressorThreshold, aumbra::Key::CompressorRatio, aumbra::Key::CompressorAttack,
		                                       aumbra::Key::CompressorRelease, aumbra::Key::SideChain},
		                                      {}};

		// The key table's member text and the hash, or the hash alone for a key the table lacks.
		std::string MemberName(uint32_t Member)
		{
			// A linear search is enough, as names are only needed for members that end up in a
			// fault line.
			for (const aumbra::BankKeyRow& Row : aumbra::BankKeyRows)
			{
				if (Row.Key == Member)
				{
					return std::string(Row.Text) + " (" + SoundHex(Member) + ")";
				}
			}
			return SoundHex(Member);
		}

		// Works in two passes over one settings map. The first reports members the kind doesn't
		// read; the second opens the modifier and modulator lists and reports items that drive a
		// property the kind doesn't read. Faults are appended, and nothing is returned.
		void CheckReadMembers(const std::string& Name, const aumbra::ObjectDescription& Description, const FReadMembers& Reads,
		                      std::vector<std::string>& Faults)
		{
			const aumbra::PropertyValue* Settings = Description.FindKey(aumbra::Key::Settings);
			const aumbra::PropertyMap* Members = Settings ? Settings->GetMap() : nullptr;
			// No settings, or settings that are not a map, means there is nothing to compare, so
			// this adds no fault.
			if (!Members)
			{
				return;
			}
			// The map is hashed: its keys in order, so the faults come in the same order on every run.
			std::vector<uint32_t> Keys;
			for (const auto& [Member, Value] : *Members)
			{
				Keys.push_back(Member);
			}
			std::sort(Keys.begin(), Keys.end());
			const auto Lists = [](const std::vector<uint32_t>& List, uint32_t Member) {
				return std::find(List.begin(), List.end(), Member) != List.end();
			};
			for (const uint32_t Member : Keys)
			{
				if (!Lists(Reads.Settings, Member))
				{
					Faults.push_back(std::string(Reads.Kind) + " " + Name + " sets " + MemberName(Member) + ", which a " +
					                 Reads.Kind + " never reads");
				}
			}
			for (const uint32_t List : {aumbra::Key::Modifiers, aumbra::Key::Modulators})
			{
				// A list the kind doesn't read stays closed here: the pass above has already
				// reported the whole member, and its items would only repeat that. Settings can't
				// be null at this point, since Members came from it.
				const aumbra::PropertyValue* Items = Lists(Reads.Settings, List) ? Settings->FindChild(List) : nullptr;
				// The first index without an item ends the walk. The bound of 4096 stops it in any
				// case, so items from index 4096 on are not looked at.
				for (uint32_t Index = 0; Items && Index < 4096; ++Index)
				{
					const aumbra::PropertyValue* Item = Items->GetItem(Index);
					if (!Item)
					{
						break;
					}
					const aumbra::PropertyValue* ItemSettings = Item->FindChild(aumbra::Key::Settings);
					const aumbra::PropertyValue* Property = ItemSettings ? ItemSettings->FindChild(aumbra::Key::Property) : nullptr;
					uint32_t Driven = 0;
					// The order matters: GetUInt has to fill Driven before Lists searches for it.
					// An item with no settings, no property or a property that is not a name is
					// passed over without a fault; this function judges only which property is
					// driven.
					if (Property && Property->IsName() && Property->GetUInt(Driven) && !Lists(Reads.Driven, Driven))
					{
						Faults.push_back(std::string(Reads.Kind) + " " + Name + ": a " +
						                 (List == aumbra::Key::Modifiers ? "modifier" : "modulator") + " drives " +
						                 MemberName(Driven) + ", which a " + Reads.Kind + " never reads");
					}
				}
			}
		}
	} // namespace

	// Checks the same banks from two sides: first the graph a real scene makes of them, then the
	// bus and compressor descriptions themselves. Faults from both gather in one list, so a single
	// run shows them together; only a missing database or a scene that can't be created ends it
	// early.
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
		// Everything asked of the scene below, its order, its master and its fault lists, depends
		// on this call, so those questions are put only when it returns 0.
		const aumbra::Result Built = Scene->RebuildBuses();
		if (Built != 0)
		{
			// A failed bus id of 0 is taken as no id, and no name is looked up for it.
			std::printf("Sound buses: failed %s (bus %s)\n", SoundResultText(Built).c_str(),
			            Scene->GetFailedBusId() ? SoundNameOf(Scene->GetFailedBusId()).c_str() : "without id");
			Faults.push_back("the bus graph cannot be built: " + SoundResultText(Built));
		}
		else
		{
			const aumbra::Bus* Master = Scene->GetMasterBusRaw();
			// Master may be null; the summary line then shows an empty name, and the test below
			// turns the null into a fault.
			const std::string MasterName = Master ? Master->GetName() : std::string();
			std::printf("Sound buses: %zu (master \"%s\")\n", Scene->GetBusOrder().size(), MasterName.c_str());
			if (!Master || !Master->IsMasterBus())
			{
				Faults.push_back("the last bus is not a mix bus labelled \"" + std::string(aumbra::MasterBusName) +
				                 "\": the scene would never reach the output");
			}
			// Cycles and misplaced buses come from separate lists because they differ in effect:
			// one loses the sound, the other delays it.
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
		aumbra::DescriptionList Buses;
		// Read from the database and not from the scene, so the members are checked even when the
		// graph could not be built.
		Database->CopyBusDescriptions(Buses);
		for (const auto& [Id, Description] : Buses)
		{
			const aumbra::PropertyValue* Type = Description ? Description->FindKey(aumbra::Key::Type) : nullptr;
			uint32_t TypeId = 0;
			// A bus description without a readable type, or of another type, is skipped here, as
			// there is no table to hold it against.
			if (Type && Type->GetUInt(TypeId) && (TypeId == aumbra::Key::Bus || TypeId == aumbra::Key::RoutingBusType))
			{
				CheckReadMembers(SoundNameOf(Id), *Description,
				                 TypeId == aumbra::Key::Bus ? MixBusReads : RoutingBusReads, Faults);
			}
		}
		size_t Compressors = 0;
		for (const auto& [Id, Description] : Database->CopyDescriptions(aumbra::DescriptionStoreId::Compressors))
		{
			++Compressors;
			// Done before the build is tried, so a compressor that can't be built still has its
			// unread members listed.
			CheckReadMembers(SoundNameOf(Id), *Description, CompressorReads, Faults);
			// Only success matters here: the result is tested and not kept.
			if (!aumbra::BusCompressor::Create(Id))
			{
				Faults.push_back("compressor " + SoundNameOf(Id) + " cannot be built");
			}
		}
		std::printf("Sound compressors: %zu built, %zu faults\n", Compressors, Faults.size());
		if (!Faults.empty())
		{
			// One line each, as the check prints its faults.
			for (const std::string& Fault : Faults)
			{
				Error += (Error.empty() ? "sound scene: " : "\nsound scene: ") + Fault;
			}
			return false;
		}
		return true;
	}
} // namespace Trekwood
