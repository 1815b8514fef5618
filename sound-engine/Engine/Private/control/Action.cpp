/*
 * Runs the actions described in banks: timed lists of entries that play, stop, pause, resume or
 * set a parameter in a scene. BankAction::Create binds a description, the first PreparePass calls
 * Start to make the entries, and each later pass lets them wait on a bus clock until their start
 * falls into the current update block. An entry keeps its id and kind and looks its settings up
 * again through its parent whenever it needs them. UpdatePass drops finished entries, and
 * RenderPass ends the action once none are left. All entries share one random generator for their
 * probability draws.
 */
#include "control/Action.h"

#include "BankKeys.h"
#include "Globals.h"
#include "MathUtils.h"
#include "ObjectDatabase.h"
#include "api/AumbraEngine.h"
#include "objects/SoundObjectFactory.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include <atomic>

namespace aumbra
{
	namespace
	{
		RandomGenerator ActionRandom;
		// Tells whether the generator has a seed. The first entry made seeds it with a unique
		// value unless SeedActionRandom came earlier.
		std::atomic<bool> bActionRandomSeeded{false};

		// Seconds of a float setting in samples at the rate, within the limit; 0 for a missing or mistyped value.
		int64_t SecondsToSamples(const PropertyValue* Value, uint32_t Rate, int64_t Limit)
		{
			float Seconds = 0.0f;
			if (!Value || !Value->GetFloat(Seconds))
			{
				return 0;
			}
			return SecondsToFrames(double(Seconds), Rate, Limit);
		}

		// Out is meaningful only when this returns true. Null settings, a missing key and a value
		// that is not a name all give false, so callers can pass the result of FindSettings
		// unchecked.
		bool ReadName(const PropertyValue* Settings, uint32_t Key, uint32_t& Out)
		{
			const PropertyValue* Value = Settings ? Settings->FindChild(Key) : nullptr;
			return Value && Value->IsName() && Value->GetUInt(Out);
		}

		uint32_t NameOr(const PropertyValue* Settings, uint32_t Key, uint32_t Default)
		{
			// Default is returned explicitly on failure, so a partly written Value cannot leak
			// out.
			uint32_t Value = Default;
			return ReadName(Settings, Key, Value) ? Value : Default;
		}

		// The entry's own start inside the update block, as the requests carry it.
		int32_t StartWithinUpdate(int64_t StartTime, int64_t Now)
		{
			const int32_t Frames = int32_t(GetFramesPerUpdate());
			// With 1024 frames per update, a start of 72000 and a clock at 71552 give 448: the
			// sound begins 448 frames into this block. The guard avoids a division by zero when
			// the update size is 0.
			return Frames > 0 ? int32_t(StartTime - Now) % Frames : 0;
		}
	} // namespace

	RandomGenerator& GetActionRandom()
	{
		return ActionRandom;
	}

	void SeedActionRandom(uint32_t Seed)
	{
		ActionRandom.Seed(Seed);
		// Setting the flag keeps the next ActionEntry::Create from replacing this seed with a
		// unique one, which makes the draws repeatable.
		bActionRandomSeeded.store(true);
	}

	void ResetActionRandom()
	{
		ActionRandom = RandomGenerator();
		// Clearing the flag makes the next entry created seed the fresh generator again.
		bActionRandomSeeded.store(false);
	}

	void InstallBankActions()
	{
		// The lambda captures nothing, so the factory holds no state. Create returns null for a
		// description that is not an action.
		Action::SetFactory([](const ObjectDescriptionPtr& Description, uint64_t InstanceId) -> ActionPtr
		                   { return BankAction::Create(Description, InstanceId); });
	}

	// --- entries ---

	ActionEntry::ActionEntry(std::weak_ptr<BankAction> InParent)
	    : IdentifiedObject(NewInstanceId())
	    , Parent(std::move(InParent))
	{
	}

	// Returns null when the id or the kind is missing or not a name, so an entry in an action's
	// list has both.
	std::shared_ptr<ActionEntry> ActionEntry::Create(const PropertyValue& Description, std::weak_ptr<BankAction> Parent)
	{
		if (!bActionRandomSeeded.exchange(true))
		{
			ActionRandom.Seed(UniqueSeed());
		}
		auto Made = MakeEngineObject<ActionEntry>(std::move(Parent));
		return Made->Init(Description) == 0 ? Made : nullptr;
	}

	Result ActionEntry::Init(const PropertyValue& Description)
	{
		const PropertyValue* Id = Description.FindChild(Key::Id);
		if (!Id || !Id->IsName() || !Id->GetUInt(EntryId))
		{
			bDone = true;
			return ActionResult::NoDescription;
		}
		const PropertyValue* KindValue = Description.FindChild(Key::EntryKind);
		if (!KindValue || !KindValue->IsName() || !KindValue->GetUInt(Kind))
		{
			bDone = true;
			return ActionResult::NoDescription;
		}
		return 0;
	}

	// Finds this entry's parameters by id in the parent's present description, because
	// RefreshDescription may have changed it since the last call. Null means that the parent is
	// gone, the list is missing or the id is no longer in it. The pointer is borrowed from the
	// description, so fetch it anew instead of storing it.
	const PropertyValue* ActionEntry::FindSettings() const
	{
		const std::shared_ptr<BankAction> Owner = Parent.lock();
		const ObjectDescriptionPtr Description = Owner ? Owner->GetDescription() : nullptr;
		const PropertyValue* List = Description ? Description->FindKey(Key::ActionEntries) : nullptr;
		const PropertyArray* Items = nullptr;
		if (!List || !List->GetArray(Items))
		{
			return nullptr;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			uint32_t Id = 0;
			if (Item && Item->IsMap() && ReadName(Item.get(), Key::Id, Id) && Id == EntryId)
			{
				return Item->FindChild(Key::Param);
			}
		}
		return nullptr;
	}

	// Picks the bus whose position times the entry: the named bus for pause and resume, the
	// target's output bus for play and stop, the master bus for the rest. An unknown kind gets
	// null, so Update ends the entry before Execute sees it.
	BusPtr ActionEntry::FindClockBus(SoundScene& Scene) const
	{
		const PropertyValue* Settings = FindSettings();
		switch (Kind)
		{
		case Key::EntryPauseBus:
		case Key::EntryResumeBus:
		{
			uint32_t BusId = 0;
			return ReadName(Settings, Key::Bus, BusId) ? Scene.FindBus(BusId) : nullptr;
		}
		case Key::EntryPlay:
		case Key::EntryTrackedPlay:
		case Key::EntryStop:
			return Scene.FindBus(FindOutputBusId(NameOr(Settings, Key::EntryTarget, 0)));
		case Key::EntryStopAll:
		case Key::EntrySetParameter:
			return Scene.GetMasterBus();
		default:
			return nullptr;
		}
	}

	Result ActionEntry::Update(SoundScene& Scene)
	{
		if (bDone || bRemove)
		{
			return 0;
		}
		const PropertyValue* Settings = FindSettings();
		// A missing clock bus marks the first update. Probability and start time are settled here
		// once; later passes skip this branch, so the chance is not drawn again while the delay
		// runs.
		if (!ClockBus)
		{
			if (Kind == Key::EntryPlay || Kind == Key::EntryTrackedPlay)
			{
				const PropertyValue* Chance = Settings ? Settings->FindChild(Key::EntryProbability) : nullptr;
				float Percent = 0.0f;
				if (Chance && Chance->GetFloat(Percent) && Percent != 100.0f)
				{
					// At 30 percent a draw of 25 plays and a draw of 31 fails. Exactly 0 fails and
					// exactly 100 passes without using up a random number, and a missing setting
					// plays as well.
					if (Percent == 0.0f || GetActionRandom().NextFloat(0.0f, 100.0f) > Percent)
					{
						bRemove = true;
						return ActionResult::ProbabilityFailed;
					}
				}
			}
			ClockBus = FindClockBus(Scene);
			if (!ClockBus)
			{
				bDone = true;
				return ActionResult::NoClockBus;
			}
			// Fixed from here on: a clock at 48000 with a delay of 0.5 seconds at 48000 Hz gives
			// 72000. A description refreshed later does not move it.
			StartTime = ClockBus->GetPosition() +
			            SecondsToSamples(Settings ? Settings->FindChild(Key::EntryDelay) : nullptr, GetMixingRate(),
			                             MaxDelayFrames);
		}
		else if (Kind == Key::EntryResumeBus && ClockBus->GetState() == BusStopped)
		{
			// A bus stopped by its pause fade keeps its position, so its clock would never reach the start time:
			// the delay runs on in passes instead.
			StartTime -= int64_t(GetFramesPerUpdate());
		}
		const int64_t Now = ClockBus->GetPosition();
		// True while the start lies beyond this block. For a start of 72000 and 1024 frames per
		// update, a clock at 70528 waits (block end 71552) and one at 71552 runs (block end
		// 72576).
		if (StartTime >= Now + int64_t(GetFramesPerUpdate()))
		{
			return ActionResult::NotYet;
		}
		Result Outcome = Execute(Scene, Now);
		if (Outcome == 0 && bHasObjects)
		{
			// A played object was registered in ExecutePlay; here it also joins the playing list
			// of the emitter that the entry's scope names.
			Emitter* Owner = Scene.FindEmitterForKey(NameOr(FindSettings(), Key::EntryScope, Key::ScopeThisEmitter));
			Outcome = Owner ? Owner->AddPlayingObject(Objects.front()) : ActionResult::NoSuchEmitter;
		}
		// Releases the entry's hold on the object and marks the entry done whether or not it
		// succeeded, so a failed entry is not tried again.
		Objects.clear();
		bDone = true;
		return Outcome;
	}

	// FadeKind is 0 for a play's fade in and 1 for a stop. A missing length becomes 0, which
	// ExecutePlay takes as no fade.
	FadeRequest ActionEntry::MakeFadeRequest(uint32_t FadeKind, int64_t Now) const
	{
		const PropertyValue* Settings = FindSettings();
		FadeRequest Request;
		Request.Rate = GetMixingRate();
		Request.Kind = FadeKind;
		Request.Curve = NameOr(Settings, Key::EntryFadeCurve, 0);
		Request.Length = int32_t(SecondsToSamples(Settings ? Settings->FindChild(Key::EntryFadeLength) : nullptr,
		                                          Request.Rate, MaxFadeFrames));
		Request.Relative = 1;
		Request.StartWithinUpdate = StartWithinUpdate(StartTime, Now);
		Request.Offset = 0;
		return Request;
	}

	BusFadeRequest ActionEntry::MakeBusFadeRequest(uint32_t FadeKind, int64_t Now) const
	{
		const PropertyValue* Settings = FindSettings();
		BusFadeRequest Request;
		Request.Rate = GetMixingRate();
		Request.Kind = FadeKind;
		// Unlike the object fade, whose curve falls back to 0, a bus fade falls back to linear.
		Request.Curve = NameOr(Settings, Key::EntryFadeCurve, Key::ShapeLinear);
		Request.Length = int32_t(SecondsToSamples(Settings ? Settings->FindChild(Key::EntryFadeLength) : nullptr,
		                                          Request.Rate, MaxFadeFrames));
		Request.Lead = StartWithinUpdate(StartTime, Now);
		return Request;
	}

	Result ActionEntry::Execute(SoundScene& Scene, int64_t Now)
	{
		switch (Kind)
		{
		case Key::EntryPlay:
			return ExecutePlay(Scene, Now, false);
		case Key::EntryTrackedPlay:
			return ExecutePlay(Scene, Now, true);
		case Key::EntryStop:
			return ExecuteStop(Scene, Now);
		case Key::EntryStopAll:
			return ExecuteStopAll(Scene, Now);
		case Key::EntryPauseBus:
			return ExecuteBus(Scene, Now, true);
		case Key::EntryResumeBus:
			return ExecuteBus(Scene, Now, false);
		case Key::EntrySetParameter:
			return ExecuteSetParameter(Scene);
		default:
			return ActionResult::UnknownKind;
		}
	}

	Result ActionEntry::ExecutePlay(SoundScene& Scene, int64_t Now, bool bTracked)
	{
		const PropertyValue* Settings = FindSettings();
		uint32_t Target = 0;
		if (!ReadName(Settings, Key::EntryTarget, Target))
		{
			return ActionResult::NoObject;
		}
		SoundObjectCreationContext Context;
		Context.TopLevel = 1;
		const SoundObjectPtr Object = CreateSoundObject(Target, Context);
		if (!Object)
		{
			return ActionResult::NoObject;
		}
		if (bTracked)
		{
			// Held until the tracked action lets it run.
			Object->SetPaused(true);
			Object->AddRunningFlags(1);
		}
		Objects.push_back(Object);
		bHasObjects = true;
		const FadeRequest FadeIn = MakeFadeRequest(0, Now);
		// Set even without a fade, so that a delayed sound still starts on its frame inside the
		// block.
		Object->SetBlockOffset(FadeIn.StartWithinUpdate);
		if (FadeIn.Length >= 1)
		{
			Object->ApplyFadeRequest(FadeIn);
		}
		// Objects of global scope register with the root emitter, whatever scope the entry names.
		Emitter* Registrar = Object->GetEmitterScope() == Key::ScopeGlobal
		                         ? Scene.FindRootEmitterRaw()
		                         : Scene.FindEmitterForKey(NameOr(Settings, Key::EntryScope, Key::ScopeThisEmitter));
		const Result Registered = Registrar ? Registrar->RegisterInstance(Object) : ActionResult::NoSuchEmitter;
		// A refused object is let go here, so Update has nothing to add to a playing list.
		if (Registered != 0)
		{
			Objects.clear();
			bHasObjects = false;
		}
		return Registered;
	}

	Result ActionEntry::ExecuteStop(SoundScene& Scene, int64_t Now)
	{
		const PropertyValue* Settings = FindSettings();
		uint32_t Scope = 0;
		uint32_t Target = 0;
		// A stop needs an explicit scope; play would fall back to this emitter.
		if (!ReadName(Settings, Key::EntryScope, Scope))
		{
			return ActionResult::NothingToStop;
		}
		if (!ReadName(Settings, Key::EntryTarget, Target))
		{
			return ActionResult::NoStopTarget;
		}
		std::vector<SoundObjectPtr> Found;
		Result Looked = 0;
		if (Scope == Key::ScopeThisEmitter)
		{
			Emitter* Owner = Scene.FindEmitterForKey(Key::ScopeThisEmitter);
			if (!Owner)
			{
				return ActionResult::NoSuchEmitter;
			}
			Looked = Owner->FindPlayingObjects(Target, Found);
		}
		else
		{
			// Any scope other than this emitter searches the whole scene.
			Looked = Scene.FindPlayingObjects(Target, Found);
		}
		if (Looked != 0)
		{
			return Looked;
		}
		if (Found.empty())
		{
			return ActionResult::NothingToStop;
		}
		const FadeRequest FadeOut = MakeFadeRequest(1, Now);
		for (const SoundObjectPtr& Object : Found)
		{
			Object->Stop(FadeOut);
		}
		return 0;
	}

	Result ActionEntry::ExecuteStopAll(SoundScene& Scene, int64_t Now)
	{
		const PropertyValue* Settings = FindSettings();
		uint32_t Scope = 0;
		if (!ReadName(Settings, Key::EntryScope, Scope))
		{
			return ActionResult::NothingToStop;
		}
		if (Scope == Key::ScopeThisEmitter)
		{
			EmitterRef* Cell = Scene.GetCurrentEmitterRef();
			const EmitterPtr Current = Cell ? Cell->Get() : nullptr;
			return Current ? Current->BroadcastStop(MakeFadeRequest(1, Now)) : ActionResult::NoCurrentEmitter;
		}
		float Seconds = 0.0f;
		// Settings cannot be null here, because ReadName above succeeded on it.
		const PropertyValue* Length = Settings->FindChild(Key::EntryFadeLength);
		if (!Length || !Length->GetFloat(Seconds))
		{
			Seconds = 0.0f;
		}
		return GetAumbraEngine().StopObjectsInScene(Scene, NameOr(Settings, Key::EntryFadeCurve, Key::FadeQuarterSine),
		                                            Seconds);
	}

	Result ActionEntry::ExecuteBus(SoundScene& Scene, int64_t Now, bool bPause)
	{
		uint32_t BusId = 0;
		if (!ReadName(FindSettings(), Key::Bus, BusId))
		{
			return ActionResult::NoSuchBus;
		}
		return bPause ? Scene.PauseBus(BusId, MakeBusFadeRequest(1, Now))
		              : Scene.ResumeBus(BusId, MakeBusFadeRequest(0, Now));
	}

	// Takes effect at once in the block where the entry falls due; there is no offset within the
	// block. Only name and float values are accepted.
	Result ActionEntry::ExecuteSetParameter(SoundScene& Scene)
	{
		const PropertyValue* Settings = FindSettings();
		Emitter* Owner = Scene.FindEmitterForKey(NameOr(Settings, Key::EntryScope, Key::ScopeThisEmitter));
		if (!Owner)
		{
			return ActionResult::NoSuchEmitter;
		}
		uint32_t Parameter = 0;
		const PropertyValue* Value = Settings ? Settings->FindChild(Key::EntryValue) : nullptr;
		if (!ReadName(Settings, Key::EntryParameter, Parameter) || !Value || !(Value->IsName() || Value->IsFloat()))
		{
			return ActionResult::NoDescription;
		}
		return Owner->SetParameterValue(Parameter, *Value);
	}

	// --- actions ---

	BankAction::BankAction(uint64_t Id)
	    : InstanceId(Id)
	{
	}

	std::shared_ptr<BankAction> BankAction::Create(const ObjectDescriptionPtr& Description, uint64_t InstanceId)
	{
		const PropertyValue* Type = Description ? Description->FindKey(Key::Type) : nullptr;
		uint32_t TypeId = 0;
		if (!Type || !Type->IsName() || !Type->GetUInt(TypeId) || TypeId != Key::TypeAction)
		{
			return nullptr;
		}
		auto Made = MakeEngineObject<BankAction>(InstanceId);
		// Start hands Self to the entries as their parent, so it must be set before the first
		// pass.
		Made->Self = Made;
		return Made->BindDescription(Description) == 0 ? Made : nullptr;
	}

	Result BankAction::BindDescription(const ObjectDescriptionPtr& Description)
	{
		if (!Description)
		{
			return ActionResult::NoDescription;
		}
		Reference.Description = Description;
		Reference.Version = Description->GetVersion();
		Reference.DescriptionId = Description->GetIdValue();
		return 0;
	}

	// Makes the entries unless an earlier run still blocks this action. Without a master bus
	// bStarted stays false, so the next PreparePass tries again, unless RenderPass has found the
	// list empty and ended the action first.
	Result BankAction::Start(SoundScene& Scene)
	{
		Bus* Master = Scene.GetMasterBusRaw();
		if (!Master)
		{
			return ActionResult::NoClockBus;
		}
		const int64_t Now = Master->GetPosition();
		const PropertyValue* Settings = Reference.Description->FindKey(Key::Settings);
		const uint32_t BlockScope = NameOr(Settings, Key::ActionBlockScope, Key::ScopeScene);
		const uint32_t ActionId = Reference.Description->GetIdValue();
		// Below any valid position, so an action with no stored time can start at position 0.
		int64_t BlockTime = -1;
		if (Emitter* Holder = Scene.FindEmitterForKey(BlockScope))
		{
			uint64_t Stored = 0;
			if (Holder->GetActionTime(ActionId, Stored) == 0)
			{
				BlockTime = int64_t(Stored);
			}
		}
		// The end counts as blocked. A 2 second block set at 96000 with 48000 Hz runs until
		// 192000: a start at 192000 is refused, one at 192001 passes. A refused start returns
		// before the block time is written, so it does not extend the block.
		if (Now <= BlockTime)
		{
			bBlocked = true;
			bFinished = true;
			return ActionResult::Blocked;
		}
		const PropertyValue* List = Reference.Description->FindKey(Key::ActionEntries);
		const PropertyArray* Items = nullptr;
		if (List && List->GetArray(Items))
		{
			for (const PropertyValuePtr& Item : *Items)
			{
				if (Item && Item->IsMap())
				{
					if (ActionEntryPtr Entry = ActionEntry::Create(*Item, Self))
					{
						Entries.push_back(std::move(Entry));
					}
				}
			}
		}
		const PropertyValue* Block = Settings ? Settings->FindChild(Key::ActionBlockTime) : nullptr;
		float Seconds = 0.0f;
		if (Block && Block->GetFloat(Seconds) && Seconds > 0.0f)
		{
			const int64_t Until = Now + SecondsToFrames(double(Seconds), GetMixingRate(), MaxDelayFrames);
			if (Until >= 1)
			{
				if (Emitter* Holder = Scene.FindEmitterForKey(BlockScope))
				{
					Holder->SetActionTime(ActionId, uint64_t(Until));
				}
			}
		}
		bStarted = true;
		return 0;
	}

	Result BankAction::PreparePass(SoundScene& Scene)
	{
		if (bFinished)
		{
			return 0;
		}
		if (!bStarted)
		{
			if (const Result Started = Start(Scene); Started != 0)
			{
				return Started;
			}
		}
		for (size_t Index = 0; Index < Entries.size();)
		{
			// The result is dropped on purpose of the loop: one waiting or failing entry must not
			// hold up the others. After an erase the index stays, as the next entry has moved into
			// its place.
			Entries[Index]->Update(Scene);
			if (Entries[Index]->ShouldRemove())
			{
				Entries.erase(Entries.begin() + std::ptrdiff_t(Index));
				continue;
			}
			++Index;
		}
		return 0;
	}

	// Removes entries that finished in PreparePass, so RenderPass can see an empty list in the
	// same round. Entries still waiting on their clock stay.
	Result BankAction::UpdatePass(SoundScene&)
	{
		if (bBlocked)
		{
			return 0;
		}
		for (size_t Index = 0; Index < Entries.size();)
		{
			ActionEntry& Entry = *Entries[Index];
			if (Entry.IsDone())
			{
				Entry.MarkRemove();
			}
			else if (!Entry.HasClockBus())
			{
				Entry.MarkDone();
			}
			if (Entry.ShouldRemove())
			{
				Entries.erase(Entries.begin() + std::ptrdiff_t(Index));
				continue;
			}
			++Index;
		}
		return 0;
	}

	// Ends the action when it was blocked or has no entries left; otherwise it refreshes the
	// description for the next round.
	Result BankAction::RenderPass(SoundScene&)
	{
		if (!bBlocked && !Entries.empty())
		{
			RefreshDescription();
			return 0;
		}
		bFinished = true;
		return ActionResult::NothingLeft;
	}

	void BankAction::RefreshDescription()
	{
		bool bFound = false;
		bool bChanged = false;
		DescribedObject::RefreshDescriptionRef(Key::ActionList, Reference, bFound, bChanged);
		if (!bFound)
		{
			// With its description gone the action finishes, and entries still waiting do not run,
			// since PreparePass returns early from then on.
			bFinished = true;
		}
	}
} // namespace aumbra
