/*
 * Holds the actions, playing objects, parameters and reports of one emitter and steps them through
 * a scene's prepare, update and render passes. In each pass the pending actions run first, then
 * the playing objects, and finished ones are dropped. Objects are also grouped by description id,
 * and the prepare pass uses these groups to limit how many instances sound at once. Reports are
 * gathered only while some report flag is set, and are published at the end of the render pass.
 * Positioned emitters can also take parameters and event actions from a template.
 */
#include "scene/Emitter.h"

#include "BankKeys.h"
#include "Globals.h"
#include "ObjectDatabase.h"
#include "ReportQueue.h"
#include "scene/SoundScene.h"

#include <algorithm>
#include <cmath>

namespace aumbra
{
	// Null when the reference is empty or holds an object that is not an Emitter.
	std::shared_ptr<Emitter> EmitterRef::Get() const
	{
		return std::dynamic_pointer_cast<aumbra::Emitter>(Emitter);
	}

	void EmitterRef::SetLocalValue(uint32_t Key, float Value)
	{
		PropertyValue Made;
		Made.MakeFloat(Value);
		LocalValues[Key] = std::move(Made);
	}

	// Out is left untouched when the key has no local value.
	Result EmitterRef::GetLocalValue(uint32_t Key, PropertyValue& Out) const
	{
		const auto Found = LocalValues.find(Key);
		if (Found == LocalValues.end())
		{
			return SceneResult::NoLocalValue;
		}
		Out.Assign(Found->second);
		return 0;
	}

	Result Emitter::PostAction(const ActionPtr& Posted)
	{
		if (!Posted)
		{
			return EmitterResult::NoAction;
		}
		PendingActions.push_back(Posted);
		return 0;
	}

	Result Emitter::AddPlayingObject(const SoundObjectPtr& Object)
	{
		if (!Object)
		{
			return EmitterResult::NoObject;
		}
		PlayingObjects.push_back(Object);
		return 0;
	}

	// Adds the object to the group that instance limits work on, which is separate from
	// PlayingObjects. The id is read first, so an object without one leaves no empty group behind.
	Result Emitter::RegisterInstance(const SoundObjectPtr& Object)
	{
		uint32_t Id = 0;
		if (!Object || Object->GetDescriptionId(Id) != 0)
		{
			return EmitterResult::NoDescriptionId;
		}
		std::shared_ptr<InstanceGroup>& Group = InstanceGroups[Id];
		if (!Group)
		{
			Group = std::make_shared<InstanceGroup>();
		}
		Group->push_back(Object);
		return 0;
	}

	Result Emitter::UnregisterInstance(const SoundObject& Object)
	{
		uint32_t Id = 0;
		if (Object.GetDescriptionId(Id) != 0)
		{
			return EmitterResult::NoDescriptionId;
		}
		const auto Found = InstanceGroups.find(Id);
		if (Found == InstanceGroups.end())
		{
			return EmitterResult::NoInstanceGroup;
		}
		InstanceGroup& Group = *Found->second;
		// Removes the object however often it was registered. Group refers to the map entry's
		// contents, so it must not be used after the erase below.
		std::erase_if(Group, [&](const SoundObjectPtr& Item) { return Item.get() == &Object; });
		if (Group.empty())
		{
			InstanceGroups.erase(Found);
		}
		return 0;
	}

	Result Emitter::UnregisterInstanceOrRoot(SoundScene& Owner, const SoundObject& Object)
	{
		if (UnregisterInstance(Object) == 0)
		{
			return 0;
		}
		Emitter* Root = Owner.FindRootEmitterRaw();
		return Root ? Root->UnregisterInstance(Object) : EmitterResult::NoInstanceGroup;
	}

	// Appends to Out without clearing it, so results from several emitters can be gathered in one
	// list. Finding nothing is also a success.
	Result Emitter::FindPlayingObjects(uint32_t DescriptionId, std::vector<SoundObjectPtr>& Out) const
	{
		for (const SoundObjectPtr& Object : PlayingObjects)
		{
			uint32_t Id = 0;
			if (Object->GetDescriptionId(Id) == 0 && Id == DescriptionId)
			{
				Out.push_back(Object);
			}
		}
		return 0;
	}

	// Objects are not removed here; the next pass drops those that have finished.
	Result Emitter::BroadcastStop(const FadeRequest& Request)
	{
		for (const SoundObjectPtr& Object : PlayingObjects)
		{
			Object->Stop(Request);
		}
		return 0;
	}

	Result Emitter::SetActionTime(uint32_t ActionId, uint64_t Time)
	{
		ActionTimes[ActionId] = Time;
		return 0;
	}

	Result Emitter::GetActionTime(uint32_t ActionId, uint64_t& Out) const
	{
		const auto Found = ActionTimes.find(ActionId);
		if (Found == ActionTimes.end())
		{
			return EmitterResult::NoActionTime;
		}
		Out = Found->second;
		return 0;
	}

	std::shared_ptr<PlaylistSelector> Emitter::GetSelectorState(uint32_t ContainerId) const
	{
		const auto Found = SelectorStates.find(ContainerId);
		return Found == SelectorStates.end() ? nullptr : Found->second;
	}

	void Emitter::SetSelectorState(uint32_t ContainerId, const std::shared_ptr<PlaylistSelector>& Selector)
	{
		if (Selector)
		{
			SelectorStates[ContainerId] = Selector;
		}
	}

	Result Emitter::SetParameterValue(uint32_t Key, const PropertyValue& Value)
	{
		Parameters[Key].Assign(Value);
		return 0;
	}

	Result Emitter::GetOwnParameterValue(uint32_t Key, PropertyValue& Out) const
	{
		const auto Found = Parameters.find(Key);
		if (Found == Parameters.end())
		{
			return EmitterResult::NoParameter;
		}
		Out.Assign(Found->second);
		return 0;
	}

	Result Emitter::GetParameterValue(uint32_t Key, PropertyValue& Out) const
	{
		// A value set on this emitter hides the root emitter's value for the same key.
		if (GetOwnParameterValue(Key, Out) == 0)
		{
			return 0;
		}
		const std::shared_ptr<SoundScene> Owner = Scene.lock();
		const Emitter* Root = Owner ? Owner->FindRootEmitterRaw() : nullptr;
		return Root ? Root->GetParameterValue(Key, Out) : EmitterResult::NoParameter;
	}

	void Emitter::GetRelativePosition(float& X, float& Y, float& Z) const
	{
		X = RelativePosition.X;
		Y = RelativePosition.Y;
		Z = RelativePosition.Z;
	}

	// Works out position, distance and speed relative to the first listener. An emitter at (3, 4,
	// 0) with the listener at the origin gets a distance of 5, which is also stored as a
	// parameter. Without a listener the previous values stay.
	void Emitter::UpdateSpatial(SoundScene& Owner)
	{
		const std::shared_ptr<Listener> Heard = Owner.GetFirstListener();
		if (!Heard)
		{
			return;
		}
		const Vector3& At = Heard->GetPosition();
		RelativePosition = {Position.X - At.X, Position.Y - At.Y, Position.Z - At.Z};
		const float Distance = std::sqrt(RelativePosition.X * RelativePosition.X + RelativePosition.Y * RelativePosition.Y +
		                                 RelativePosition.Z * RelativePosition.Z);
		PropertyValue Value;
		Value.MakeFloat(Distance);
		Parameters[Key::DistanceParameter] = std::move(Value);
		// At zero distance there is no direction to measure speed along, and the divisions below
		// would be by zero.
		if (Distance == 0.0f)
		{
			EmitterRadialSpeed = ListenerRadialSpeed = 0.0f;
			return;
		}
		const auto Dot = [this](const Vector3& V) {
			return V.X * RelativePosition.X + V.Y * RelativePosition.Y + V.Z * RelativePosition.Z;
		};
		// Positive when the emitter moves toward the listener: relative position (10, 0, 0) and
		// velocity (-2, 0, 0) give 20 / 10 = 2. The listener's speed uses the same axis and sign,
		// so a listener moving toward the emitter gets a negative value.
		EmitterRadialSpeed = -Dot(Velocity) / Distance;
		ListenerRadialSpeed = -Dot(Heard->GetVelocity()) / Distance;
	}

	// Adds bits to those already set for the id. ReportFlags and Reports are created together here
	// and dropped together in ClearFlags, so AddReport need only test Reports.
	Result Emitter::SetFlags(uint32_t DescriptionId, uint64_t Mask)
	{
		if (!ReportFlags)
		{
			ReportFlags = std::make_shared<std::map<uint32_t, uint64_t>>();
			Reports = std::make_shared<ReportSet>();
		}
		(*ReportFlags)[DescriptionId] |= Mask;
		return 0;
	}

	Result Emitter::ClearFlags(uint32_t DescriptionId, uint64_t Mask)
	{
		if (!ReportFlags)
		{
			return EmitterResult::NoReportFlags;
		}
		const auto Found = ReportFlags->find(DescriptionId);
		if (Found == ReportFlags->end())
		{
			return EmitterResult::NoReportIdFlags;
		}
		// Clearing 2 from a mask of 6 leaves 4. When no bit is left the entry goes, and when no
		// entry is left reporting stops and unpublished reports are dropped with it.
		Found->second &= ~Mask;
		if (Found->second == 0)
		{
			ReportFlags->erase(Found);
		}
		if (ReportFlags->empty())
		{
			ReportFlags.reset();
			Reports.reset();
		}
		return 0;
	}

	Result Emitter::GetFlags(uint32_t DescriptionId, uint64_t& Out) const
	{
		if (!ReportFlags)
		{
			return EmitterResult::NoReportFlags;
		}
		const auto Found = ReportFlags->find(DescriptionId);
		if (Found == ReportFlags->end())
		{
			return EmitterResult::NoReportIdFlags;
		}
		Out = Found->second;
		return 0;
	}

	// The first value for an id and kind wins; a second one is refused until PublishReports starts
	// a new set.
	Result Emitter::AddReport(uint32_t DescriptionId, uint64_t Kind, const PropertyValue& Value)
	{
		if (!Reports)
		{
			return EmitterResult::NoReportSet;
		}
		ReportKey Key;
		Key.ValueName = static_cast<NameId>(Kind);
		Key.SubId = DescriptionId;
		if (Reports->count(Key))
		{
			return EmitterResult::AlreadyReported;
		}
		(*Reports)[Key].Assign(Value);
		return 0;
	}

	void Emitter::PublishReports()
	{
		if (!Reports)
		{
			return;
		}
		if (ReportQueue* Queue = GReportQueue.Get())
		{
			(*Queue->GetValueReports())[GetId()] = Reports;
		}
		// A new set is made instead of clearing the old one, because the queue now shares the old
		// one and would see it emptied. Without a queue, the gathered reports are simply dropped.
		Reports = std::make_shared<ReportSet>();
	}

	// Walks by index because an action may post further actions, which can reallocate the list;
	// those run in the same walk. After an erase the index stays put, since the next action has
	// moved into its place.
	template <typename Stage>
	void Emitter::RunActions(Stage&& Run)
	{
		for (size_t Index = 0; Index < PendingActions.size();)
		{
			// This copy keeps the action alive while it runs, even if the list is reallocated.
			const ActionPtr Running = PendingActions[Index];
			Run(*Running);
			if (Running->IsFinished())
			{
				PendingActions.erase(PendingActions.begin() + std::ptrdiff_t(Index));
			}
			else
			{
				++Index;
			}
		}
	}

	void Emitter::DropFinishedObjects(SoundScene& Owner)
	{
		for (size_t Index = 0; Index < PlayingObjects.size();)
		{
			// The copy keeps the object alive until it has been unregistered and erased.
			const SoundObjectPtr Object = PlayingObjects[Index];
			if (Object->IsFinished())
			{
				UnregisterInstanceOrRoot(Owner, *Object);
				PlayingObjects.erase(PlayingObjects.begin() + std::ptrdiff_t(Index));
			}
			else
			{
				++Index;
			}
		}
	}

	// The spatial values come first so that actions and objects see this pass's distance. The
	// limits come last so that finished objects no longer count toward them.
	Result Emitter::PreparePass(SoundScene& Owner)
	{
		UpdateSpatial(Owner);
		RunActions([&](Action& Running) { Running.PreparePass(Owner); });
		// Objects started by an action above are prepared in this same pass; the walk reads the size each step.
		for (size_t Index = 0; Index < PlayingObjects.size(); ++Index)
		{
			PlayingObjects[Index]->Prepare(Owner);
		}
		DropFinishedObjects(Owner);
		ApplyInstanceLimits(Owner);
		return 0;
	}

	Result Emitter::UpdatePass(SoundScene& Owner)
	{
		RunActions([&](Action& Running) { Running.UpdatePass(Owner); });
		for (size_t Index = 0; Index < PlayingObjects.size(); ++Index)
		{
			PlayingObjects[Index]->ComputeStateRequest(Owner);
			PlayingObjects[Index]->Update(Owner);
		}
		DropFinishedObjects(Owner);
		return 0;
	}

	Result Emitter::RenderPass(SoundScene& Owner)
	{
		RunActions([&](Action& Running) { Running.RenderPass(Owner); });
		for (size_t Index = 0; Index < PlayingObjects.size(); ++Index)
		{
			PlayingObjects[Index]->StepRender(Owner);
		}
		DropFinishedObjects(Owner);
		// Published last, so that reports added by the actions and objects of this pass are
		// included.
		PublishReports();
		return 0;
	}

	// Silences the first objects in instance order until the group fits its limit, and activates
	// the output bus of the rest if they are audible. With 5 objects and a limit of 3, the first 2
	// are silenced.
	Result Emitter::LimitInstanceGroup(SoundScene& Owner, InstanceGroup& Group)
	{
		if (Group.empty())
		{
			return EmitterResult::EmptyInstanceGroup;
		}
		SortByInstanceOrder(Group);
		// Taken from the front object after sorting, so that one sets the limit for the group.
		// Signed, because a group below its limit gives a negative number: 2 objects with a limit
		// of 4 give -2.
		int64_t Excess = int64_t(Group.size()) - Group.front()->GetInstanceLimit();
		// A copy: Reactivate may register objects elsewhere while the walk runs. The copy's storage is kept for the
		// next update (a nested walk finds it taken and makes its own).
		InstanceGroup Sorted;
		Sorted.swap(LimitScratch);
		Sorted.assign(Group.begin(), Group.end());
		const auto Restore = [&]
		{
			// Cleared before it is stored, so the scratch list keeps its memory but does not keep
			// sound objects alive.
			Sorted.clear();
			LimitScratch.swap(Sorted);
		};
		for (const SoundObjectPtr& Object : Sorted)
		{
			if (Excess >= 1)
			{
				Object->ApplyAudibilityToRoot(AudibilityRecord{0, 1}, false);
				--Excess;
			}
			else if (Object->IsAudible())
			{
				Object->ActivateOutputBus(Owner, Object);
			}
		}
		Restore();
		return 0;
	}

	void Emitter::ApplyInstanceLimits(SoundScene& Owner)
	{
		for (auto Group = InstanceGroups.begin(); Group != InstanceGroups.end();)
		{
			if (LimitInstanceGroup(Owner, *Group->second) == EmitterResult::EmptyInstanceGroup)
			{
				Group = InstanceGroups.erase(Group);
			}
			else
			{
				++Group;
			}
		}
	}

	void Emitter::Dispose(SoundScene& Owner)
	{
		// Runs while the objects are still listed, so actions tied to the emitter's end can still
		// reach them.
		OnDestroy(Owner);
		// The list is taken out before the walk, so nothing called during it finds the released
		// objects still playing.
		const std::vector<SoundObjectPtr> Released = std::move(PlayingObjects);
		PlayingObjects.clear();
		for (const SoundObjectPtr& Object : Released)
		{
			UnregisterInstanceOrRoot(Owner, *Object);
		}
	}

	// Starts with a distance of 0, so the parameter can be read even if no listener is ever
	// present.
	GlobalEmitter::GlobalEmitter(uint64_t Id)
	    : Emitter(Id)
	{
		PropertyValue Zero;
		Zero.MakeFloat(0.0f);
		Parameters[Key::DistanceParameter] = std::move(Zero);
	}

	// Reads parameter values and event actions from the template. Entries without a settings map,
	// a proper name or a value are skipped without failing the rest, and no template at all is a
	// success.
	Result PositionedEmitter::Initialize(const char* /*Label*/, const ObjectDescriptionPtr& Template)
	{
		if (!Template)
		{
			return 0;
		}
		const auto SettingsOf = [](const PropertyValue* Item) -> const PropertyValue* {
			const PropertyValue* Settings = Item && Item->IsMap() ? Item->FindChild(Key::Settings) : nullptr;
			return Settings && Settings->IsMap() ? Settings : nullptr;
		};
		if (const PropertyValue* Items = Template->FindKey(Key::TemplateParameters); Items && Items->IsArray())
		{
			for (uint32_t Index = 0; const PropertyValue* Item = Items->GetItem(Index); ++Index)
			{
				const PropertyValue* Settings = SettingsOf(Item);
				const PropertyValue* Name = Settings ? Settings->FindChild(Key::TemplateParameterKey) : nullptr;
				const PropertyValue* Value = Settings ? Settings->FindChild(Key::SwitchTableLevel) : nullptr;
				uint32_t ParameterKey = 0;
				if (Name && Name->IsName() && Name->GetUInt(ParameterKey) && Value)
				{
					SetParameterValue(ParameterKey, *Value);
				}
			}
		}
		if (const PropertyValue* Items = Template->FindKey(Key::TemplateEventActions); Items && Items->IsArray())
		{
			for (uint32_t Index = 0; const PropertyValue* Item = Items->GetItem(Index); ++Index)
			{
				const PropertyValue* Settings = SettingsOf(Item);
				const PropertyValue* Event = Settings ? Settings->FindChild(Key::TemplateEvent) : nullptr;
				const PropertyValue* ActionId = Settings ? Settings->FindChild(Key::TemplateAction) : nullptr;
				uint32_t EventName = 0;
				uint32_t Id = 0;
				if (Event && Event->IsName() && Event->GetUInt(EventName) && ActionId && ActionId->GetUInt(Id))
				{
					std::shared_ptr<std::vector<uint32_t>>& List = EventActions[EventName];
					if (!List)
					{
						List = std::make_shared<std::vector<uint32_t>>();
					}
					// One event may have several actions; they keep the template's order.
					List->push_back(Id);
				}
			}
		}
		return 0;
	}

	// Each event fires once: its entry is erased here, so a second call for the same event returns
	// an empty list. Ids with no description, or from which no action can be made, are skipped.
	std::vector<ActionPtr> PositionedEmitter::TakeEventActions(uint32_t Event)
	{
		std::vector<ActionPtr> Made;
		const auto Found = EventActions.find(Event);
		if (Found == EventActions.end())
		{
			return Made;
		}
		const ObjectDatabase* Database = GObjectDatabase.Get();
		for (uint32_t Id : *Found->second)
		{
			ObjectDescriptionPtr Description = Database ? Database->GetActionDescription(Id) : nullptr;
			if (ActionPtr Created = Description ? Action::Create(Description, Id) : nullptr)
			{
				Made.push_back(std::move(Created));
			}
		}
		EventActions.erase(Found);
		return Made;
	}

	// The actions are only queued here and first run in the next pass.
	void PositionedEmitter::OnCreated()
	{
		for (const ActionPtr& Created : TakeEventActions(Key::EventCreated))
		{
			PostAction(Created);
		}
	}

	// No later pass can be counted on for an emitter that is going away, so each action gets its
	// three passes here, one after another.
	void PositionedEmitter::OnDestroy(SoundScene& Owner)
	{
		for (const ActionPtr& Created : TakeEventActions(Key::EventDestroyed))
		{
			Created->PreparePass(Owner);
			Created->UpdatePass(Owner);
			Created->RenderPass(Owner);
		}
	}

	EmitterPtr CreateEmitterOfKind(uint32_t Kind, uint64_t Id, const char* Label, const ObjectDescriptionPtr& Template)
	{
		EmitterPtr Made;
		switch (Kind)
		{
		case uint32_t(EmitterKind::Global): Made = MakeEngineObject<GlobalEmitter>(Id); break;
		case uint32_t(EmitterKind::Positioned): Made = MakeEngineObject<PositionedEmitter>(Id); break;
		case uint32_t(EmitterKind::Transient): Made = MakeEngineObject<TransientEmitter>(Id); break;
		default: return nullptr;
		}
		// Has to come before OnCreated, because it fills the event table that OnCreated takes its
		// actions from.
		Made->Initialize(Label, Template);
		if (Template)
		{
			Made->OnCreated();
		}
		return Made;
	}
} // namespace aumbra
