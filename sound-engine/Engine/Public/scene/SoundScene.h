#pragma once

// One sound world: emitters around a root emitter, at most one listener and the scene's own copy of the bus
// graph. Each pass runs the other emitters (in creation order), then the root, then the buses in processing
// order; the master bus's block goes to the output driver.

#include "Listener.h"
#include "ObjectBase.h"
#include "Results.h"
#include "mixer/AttenuationPreset.h"
#include "mixer/Bus.h"
#include "scene/Emitter.h"
#include "scene/Parameters.h"
#include "spatial/OutputFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace aumbra
{
	class OutputDriver;

	namespace SceneResult
	{
		inline constexpr Result NoEmitter = 0x80100003;
		inline constexpr Result ListenerRefused = 0x80100004;
		inline constexpr Result NoLocalValue = 0x80100006;
		inline constexpr Result NoRootEmitter = 0x80100009;
		inline constexpr Result NoSuchListener = 0x80160003;
	} // namespace SceneResult

	// A bus that the processing order runs after its output bus, so its sound arrives one pass late; or a bus whose
	// chain of output buses comes back to it, which never reaches the master.
	struct BusOrderFault
	{
		uint32_t BusId = 0;
		uint32_t OutputBusId = 0;
		std::string BusName;
		std::string OutputBusName;
	};

	class SoundScene : public IdentifiedObject, public ParameterScene, public std::enable_shared_from_this<SoundScene>
	{
	public:
		explicit SoundScene(uint64_t Id)
		    : IdentifiedObject(Id)
		{
		}
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<SoundScene>; }
		Result GetDescriptionId(uint32_t&) const override { return 0x80000006; }
		Result SetFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		Result ClearFlags(uint32_t, uint64_t) override { return 0x801b0001; }

		// An initialised scene whose format gives the bus channel count and layout; none when the root emitter
		// cannot be made.
		static std::shared_ptr<SoundScene> Create(uint64_t Id, uint64_t RootEmitterId,
		                                          std::shared_ptr<const OutputFormat> Format = nullptr);
		Result Initialize(uint64_t RootEmitterId);

		Result AddEmitter(const EmitterPtr& Added);
		EmitterPtr FindEmitter(uint64_t Id) const;
		Emitter* FindEmitterRaw(uint64_t Id) const;
		EmitterPtr GetRootEmitter() const { return FindEmitter(RootEmitterId); }
		Emitter* FindRootEmitterRaw() const { return FindEmitterRaw(RootEmitterId); }
		EmitterRef* GetCurrentEmitterRef() const override { return CurrentEmitter.get(); }
		// The root emitter for the scene scopes, else the emitter whose pass runs.
		Emitter* FindEmitterForKey(uint32_t ScopeKey) const;
		// The root emitter answers 0x80110002 and stays: it lives as long as the scene.
		Result DestroyEmitter(uint64_t Id);

		Result AddListener(const std::shared_ptr<Listener>& Added);
		Result RemoveListener(uint64_t Id);
		std::shared_ptr<Listener> FindListener(uint64_t Id) const;
		std::shared_ptr<Listener> GetFirstListener() const;

		Result FindPlayingObjects(uint32_t DescriptionId, std::vector<SoundObjectPtr>& Out) const;
		Result StopObjects(uint32_t Curve, float Seconds);
		void RemoveAllTags();

		BusPtr FindBus(uint32_t Id) const;
		Bus* FindBusRaw(uint32_t Id) const;
		BusPtr GetMasterBus() const { return BusOrder.empty() ? nullptr : BusOrder.back(); }
		Bus* GetMasterBusRaw() const { return BusOrder.empty() ? nullptr : BusOrder.back().get(); }
		Result PauseBus(uint32_t Id, const BusFadeRequest& Request);
		Result ResumeBus(uint32_t Id, const BusFadeRequest& Request);
		Result RebuildBuses();
		Result ReloadBuses() { return RebuildBuses(); }
		const std::vector<BusPtr>& GetBusOrder() const { return BusOrder; }
		// The buses of the last rebuild listed before their output bus.
		const std::vector<BusOrderFault>& GetBusOrderFaults() const { return OrderFaults; }
		// The buses of the last rebuild that are their own ancestors, with their output bus.
		const std::vector<BusOrderFault>& GetBusCycleFaults() const { return CycleFaults; }
		// The bus whose description failed the last rebuild; 0 when it succeeded or the bus had no id.
		uint32_t GetFailedBusId() const { return FailedBusId; }

		void SetPresetTable(const std::shared_ptr<AttenuationPresetTable>& Table) { AttenuationPresets = Table; }
		std::shared_ptr<AttenuationPreset> FindAttenuationPreset(uint32_t Id) const;

		Result Update();
		Result Render(OutputDriver& Driver);
		uint8_t GetRenderFlags() const { return Rendered; }
		void FinishBusPass();

		uint32_t GetChannelCount() const;
		int32_t GetSpeakerLayout() const { return Format ? Format->GetSpeakerLayout() : -1; }
		void SetOutputFormat(std::shared_ptr<const OutputFormat> NewFormat) { Format = std::move(NewFormat); }
		const OutputFormat* GetOutputFormat() const { return Format.get(); }

	private:
		// The cell protocol around one emitter's pass.
		template <typename Pass>
		void RunEmitterPass(const EmitterPtr& Running, Pass&& Run);
		void RemoveAllBuses();
		// Every emitter but the root, in id order, into a list of the pass (a copy, since a pass may add or drop
		// emitters; kept, so that a steady scene allocates nothing).
		const std::vector<EmitterPtr>& NonRootEmitters(std::vector<EmitterPtr>& Into) const;

		std::map<uint32_t, BusPtr> BusesById;
		std::vector<BusPtr> BusOrder;
		// Ordered by id, which is creation order: passes visit emitters the same way on every run.
		std::map<uint64_t, EmitterPtr> Emitters;
		uint64_t RootEmitterId = 0;
		std::map<uint64_t, std::shared_ptr<Listener>> Listeners;
		std::unique_ptr<EmitterRef> CurrentEmitter;
		std::shared_ptr<AttenuationPresetTable> AttenuationPresets;
		uint8_t Rendered = 0;
		std::shared_ptr<const OutputFormat> Format;
		std::vector<BusOrderFault> OrderFaults;
		std::vector<BusOrderFault> CycleFaults;
		std::vector<EmitterPtr> UpdatePassEmitters;
		std::vector<EmitterPtr> RenderPassEmitters;
		uint32_t FailedBusId = 0;
	};

	using SoundScenePtr = std::shared_ptr<SoundScene>;
} // namespace aumbra
