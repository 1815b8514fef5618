/*
 * Holds the emitters, listener and buses of one scene and drives them through their passes. Create
 * builds the root emitter and the buses; Update then prepares and updates them, and Render hands
 * the master bus's block to the output driver. In both, the other emitters run first, then the
 * root, then the buses in list order. RunEmitterPass makes an emitter current for the length of
 * one run, which FindEmitterForKey relies on. Buses are held by id for lookup and in BusOrder for
 * the passes, and RebuildBuses refills both.
 */
#include "scene/SoundScene.h"

#include "Globals.h"
#include "MathUtils.h"
#include "LogSink.h"
#include "ObjectDatabase.h"
#include "platform/OutputDriver.h"

namespace aumbra
{
	// Format is set before Initialize because the buses built there are given this scene. The root
	// emitter can get its scene only after Initialize has created it.
	std::shared_ptr<SoundScene> SoundScene::Create(uint64_t Id, uint64_t RootEmitterId,
	                                               std::shared_ptr<const OutputFormat> Format)
	{
		auto Made = MakeEngineObject<SoundScene>(Id);
		Made->Format = std::move(Format);
		if (Made->Initialize(RootEmitterId) != 0)
		{
			return nullptr;
		}
		Made->GetRootEmitter()->SetScene(Made);
		return Made;
	}

	Result SoundScene::Initialize(uint64_t RootId)
	{
		RootEmitterId = RootId;
		EmitterPtr Root = CreateEmitterOfKind(uint32_t(EmitterKind::Global), RootId, nullptr, nullptr);
		if (!Root)
		{
			return SceneResult::NoRootEmitter;
		}
		Emitters[RootId] = Root;
		// RunEmitterPass dereferences this without a check, so it has to exist before the first
		// pass.
		CurrentEmitter = std::make_unique<EmitterRef>();
		// A scene without bus descriptions is a scene without buses, not a failure.
		RebuildBuses();
		return 0;
	}

	uint32_t SoundScene::GetChannelCount() const
	{
		return Format ? Format->GetChannelCount() : 0;
	}

	Result SoundScene::AddEmitter(const EmitterPtr& Added)
	{
		if (!Added)
		{
			return SceneResult::NoEmitter;
		}
		Emitters[Added->GetId()] = Added;
		return 0;
	}

	EmitterPtr SoundScene::FindEmitter(uint64_t Id) const
	{
		const auto Found = Emitters.find(Id);
		return Found == Emitters.end() ? nullptr : Found->second;
	}

	Emitter* SoundScene::FindEmitterRaw(uint64_t Id) const
	{
		const auto Found = Emitters.find(Id);
		return Found == Emitters.end() ? nullptr : Found->second.get();
	}

	// Scopes other than global and scene mean the current emitter, which is null outside
	// RunEmitterPass.
	Emitter* SoundScene::FindEmitterForKey(uint32_t ScopeKey) const
	{
		if (ScopeKey == Key::ScopeGlobal || ScopeKey == Key::ScopeScene)
		{
			return FindRootEmitterRaw();
		}
		return CurrentEmitter ? CurrentEmitter->Get().get() : nullptr;
	}

	// Local values are dropped after the run so that they don't carry over to the next emitter.
	// Calls must not be nested: the inner one would leave the outer run without a current emitter.
	template <typename Pass>
	void SoundScene::RunEmitterPass(const EmitterPtr& Running, Pass&& Run)
	{
		CurrentEmitter->Emitter = Running;
		Run(*Running);
		CurrentEmitter->LocalValues.clear();
		CurrentEmitter->Emitter.reset();
	}

	Result SoundScene::DestroyEmitter(uint64_t Id)
	{
		const auto Found = Emitters.find(Id);
		if (Found == Emitters.end() || Id == RootEmitterId)
		{
			return EmitterResult::NoSuchEmitter;
		}
		// This copy keeps the emitter alive through Dispose and the erase. Erasing by id doesn't
		// depend on the iterator still being valid after Dispose.
		const EmitterPtr Destroyed = Found->second;
		RunEmitterPass(Destroyed, [this](Emitter& Running) { Running.Dispose(*this); });
		Emitters.erase(Id);
		return 0;
	}

	// A scene takes one listener at a time; another is refused until RemoveListener has dropped
	// the first.
	Result SoundScene::AddListener(const std::shared_ptr<Listener>& Added)
	{
		if (!Added || !Listeners.empty())
		{
			return SceneResult::ListenerRefused;
		}
		Listeners[Added->GetId()] = Added;
		return 0;
	}

	Result SoundScene::RemoveListener(uint64_t Id)
	{
		return Listeners.erase(Id) ? 0 : SceneResult::NoSuchListener;
	}

	std::shared_ptr<Listener> SoundScene::FindListener(uint64_t Id) const
	{
		const auto Found = Listeners.find(Id);
		return Found == Listeners.end() ? nullptr : Found->second;
	}

	std::shared_ptr<Listener> SoundScene::GetFirstListener() const
	{
		return Listeners.empty() ? nullptr : Listeners.begin()->second;
	}

	Result SoundScene::FindPlayingObjects(uint32_t DescriptionId, std::vector<SoundObjectPtr>& Out) const
	{
		for (const auto& [Id, Each] : Emitters)
		{
			Each->FindPlayingObjects(DescriptionId, Out);
		}
		return 0;
	}

	// Emitters share one request, whose length is in frames at the mixing rate. They stay in the
	// map here; Update removes those other than the root once they are idle.
	Result SoundScene::StopObjects(uint32_t Curve, float Seconds)
	{
		FadeRequest Request;
		Request.Rate = GetMixingRate();
		Request.Kind = 1;
		Request.Curve = Curve;
		Request.Length = int32_t(SecondsToFrames(double(Seconds), Request.Rate, MaxFadeFrames));
		Request.Relative = 1;
		for (const auto& [Id, Each] : Emitters)
		{
			Each->BroadcastStop(Request);
		}
		return 0;
	}

	void SoundScene::RemoveAllTags()
	{
		for (const auto& [Id, Each] : Emitters)
		{
			Each->RemoveAllTags();
		}
	}

	BusPtr SoundScene::FindBus(uint32_t Id) const
	{
		const auto Found = BusesById.find(Id);
		return Found == BusesById.end() ? nullptr : Found->second;
	}

	Bus* SoundScene::FindBusRaw(uint32_t Id) const
	{
		const auto Found = BusesById.find(Id);
		return Found == BusesById.end() ? nullptr : Found->second.get();
	}

	Result SoundScene::PauseBus(uint32_t Id, const BusFadeRequest& Request)
	{
		Bus* Found = FindBusRaw(Id);
		if (!Found)
		{
			return BusResult::NoSuchBus;
		}
		Found->Pause(Request);
		return 0;
	}

	Result SoundScene::ResumeBus(uint32_t Id, const BusFadeRequest& Request)
	{
		Bus* Found = FindBusRaw(Id);
		if (!Found)
		{
			return BusResult::NoSuchBus;
		}
		Found->Resume(Request);
		return 0;
	}

	std::shared_ptr<AttenuationPreset> SoundScene::FindAttenuationPreset(uint32_t Id) const
	{
		return AttenuationPresets ? AttenuationPresets->Find(Id) : nullptr;
	}

	void SoundScene::RemoveAllBuses()
	{
		BusOrder.clear();
		BusesById.clear();
	}

	// If the descriptions can't be copied, the current buses stay as they are. Once the rebuild
	// has begun, a bad entry removes them all, so the scene is never left with a partly linked
	// list.
	Result SoundScene::RebuildBuses()
	{
		const ObjectDatabase* Database = GObjectDatabase.Get();
		DescriptionList Copy;
		if (!Database)
		{
			return BusResult::NoBusDescriptions;
		}
		if (const Result Code = Database->CopyBusDescriptions(Copy); Code != 0)
		{
			return Code;
		}
		OrderFaults.clear();
		CycleFaults.clear();
		FailedBusId = 0;
		// Only the order list is cleared here. BusesById keeps the old buses until the loop is
		// done, so that FindBus can still find the one whose state a new bus takes over.
		BusOrder.clear();
		for (const auto& [ListedId, Description] : Copy)
		{
			const PropertyValue* IdValue = Description ? Description->FindKey(Key::Id) : nullptr;
			uint32_t Id = 0;
			if (!IdValue || !IdValue->IsName() || !IdValue->GetUInt(Id))
			{
				RemoveAllBuses();
				return BusResult::BadBusList;
			}
			const BusPtr Old = FindBus(Id);
			BusPtr Made = CreateBus(*this, Description);
			if (Made && Old)
			{
				Made->TakeOverState(*Old);
			}
			// When a new bus can't be made, the old one with the same id stays in use; the rebuild
			// fails only when there is neither.
			BusPtr Kept = Made ? Made : Old;
			if (!Kept)
			{
				FailedBusId = Id;
				RemoveAllBuses();
				return BusResult::BadBusList;
			}
			BusOrder.push_back(std::move(Kept));
		}
		BusesById.clear();
		std::map<uint32_t, size_t> Places;
		for (size_t Index = 0; Index < BusOrder.size(); ++Index)
		{
			uint32_t Id = 0;
			BusOrder[Index]->GetDescriptionId(Id);
			BusesById[Id] = BusOrder[Index];
			Places.emplace(Id, Index);
		}
		for (size_t Index = 0; Index < BusOrder.size(); ++Index)
		{
			const BusPtr& Each = BusOrder[Index];
			Bus* Next = FindBusRaw(Each->GetOutputBusId());
			if (!Next)
			{
				// Only the last bus may lack a known output. For an earlier one the whole list is
				// rejected, and FailedBusId names the bus.
				if (Index + 1 != BusOrder.size())
				{
					Each->GetDescriptionId(FailedBusId);
					RemoveAllBuses();
					return BusResult::BadBusList;
				}
				continue;
			}
			Next->AddInputBus(Each);
			// The order is kept as the banks give it; a bus that runs after its output bus is named so the
			// content can be mended.
			if (Places[Each->GetOutputBusId()] < Index)
			{
				uint32_t Id = 0;
				Each->GetDescriptionId(Id);
				OrderFaults.push_back({Id, Each->GetOutputBusId(), Each->GetName(), Next->GetName()});
				LogEngineError("RebuildBuses", __LINE__, "bus %08x \"%s\" is listed before its output bus %08x \"%s\"",
				               Id, Each->GetName().c_str(), Each->GetOutputBusId(), Next->GetName().c_str());
			}
		}
		// Kept, so banks that name one still load; pauses and passes visit each bus once.
		for (const BusPtr& Each : BusOrder)
		{
			const Bus* Walk = FindBusRaw(Each->GetOutputBusId());
			// The step limit ends walks caught in a loop that doesn't contain this bus. If bus 1
			// feeds 2, 2 feeds 3 and 3 feeds 2, the walk from 1 stops after three steps, and only
			// 2 and 3 are reported.
			for (size_t Step = 0; Walk && Walk != Each.get() && Step < BusOrder.size(); ++Step)
			{
				Walk = FindBusRaw(Walk->GetOutputBusId());
			}
			if (Walk == Each.get())
			{
				uint32_t Id = 0;
				Each->GetDescriptionId(Id);
				const Bus* Next = FindBusRaw(Each->GetOutputBusId());
				CycleFaults.push_back({Id, Each->GetOutputBusId(), Each->GetName(), Next->GetName()});
				LogEngineError("RebuildBuses", __LINE__,
				               "bus %08x \"%s\" is its own ancestor: its output buses lead back to it from %08x \"%s\"",
				               Id, Each->GetName().c_str(), Each->GetOutputBusId(), Next->GetName().c_str());
			}
		}
		return 0;
	}

	// The copied pointers let Update erase from Emitters while it walks the list. They also keep a
	// removed emitter alive until the list is next refilled.
	const std::vector<EmitterPtr>& SoundScene::NonRootEmitters(std::vector<EmitterPtr>& Into) const
	{
		Into.clear();
		for (const auto& [Id, Each] : Emitters)
		{
			if (Id != RootEmitterId)
			{
				Into.push_back(Each);
			}
		}
		return Into;
	}

	// Emitters and buses are all prepared before the first one is updated. An emitter added during
	// the call isn't in the snapshot and waits for the next Update.
	Result SoundScene::Update()
	{
		Rendered = 0;
		const EmitterPtr Root = GetRootEmitter();
		const std::vector<EmitterPtr>& Others = NonRootEmitters(UpdatePassEmitters);
		for (const EmitterPtr& Each : Others)
		{
			RunEmitterPass(Each, [this](Emitter& Running) { Running.PreparePass(*this); });
		}
		if (Root)
		{
			RunEmitterPass(Root, [this](Emitter& Running) { Running.PreparePass(*this); });
		}
		for (const BusPtr& Each : BusOrder)
		{
			Each->PreparePass(*this);
		}
		for (const EmitterPtr& Each : Others)
		{
			RunEmitterPass(Each, [this](Emitter& Running) { Running.UpdatePass(*this); });
			// An idle emitter is disposed of while it is current, and only then leaves the map.
			// The root isn't tested, so it stays even when idle.
			if (Each->IsIdle())
			{
				RunEmitterPass(Each, [this](Emitter& Running) { Running.Dispose(*this); });
				Emitters.erase(Each->GetId());
			}
		}
		if (Root)
		{
			RunEmitterPass(Root, [this](Emitter& Running) { Running.UpdatePass(*this); });
		}
		for (const BusPtr& Each : BusOrder)
		{
			Each->UpdatePass(*this);
		}
		return 0;
	}

	Result SoundScene::Render(OutputDriver& Driver)
	{
		const EmitterPtr Root = GetRootEmitter();
		const std::vector<EmitterPtr>& Others = NonRootEmitters(RenderPassEmitters);
		for (const EmitterPtr& Each : Others)
		{
			RunEmitterPass(Each, [this](Emitter& Running) { Running.RenderPass(*this); });
		}
		if (Root)
		{
			RunEmitterPass(Root, [this](Emitter& Running) { Running.RenderPass(*this); });
		}
		// Buses run after the emitters that come before them in the pass, and in list order, so a
		// bus has to be listed before its output bus to be rendered ahead of it.
		for (const BusPtr& Each : BusOrder)
		{
			Each->RenderPass(*this);
		}
		// Rendered stays 0, as Update set it, unless the master bus gives a block.
		if (Bus* Master = GetMasterBusRaw())
		{
			AudioBufferPtr Block;
			if (Master->TakeOutput(Block) == 0 && Block)
			{
				Driver.SubmitBuffer(Block);
				Rendered = 1;
			}
		}
		return 0;
	}

	// Update and Render don't call EndPass themselves, so closing the bus pass is left to the
	// caller.
	void SoundScene::FinishBusPass()
	{
		for (const BusPtr& Each : BusOrder)
		{
			Each->EndPass();
		}
	}
} // namespace aumbra
