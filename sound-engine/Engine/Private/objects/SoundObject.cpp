/*
 * Common behaviour of sound objects: settings read along a base chain, play state, fades, position
 * reports, and grid and cue timing. In an update, Prepare refreshes the description and works out
 * priority and audibility, ComputeStateRequest turns audibility into a Request, Update applies
 * that to State, and StepRender renders according to State and then clears the audibility record.
 * bFinished ends this path: once it is set, the passes return Finished until Reset clears it.
 * Position, in samples, is the common clock that fades, cues and reports are measured against.
 */
#include "objects/SoundObject.h"

#include "BankKeys.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "NotificationManager.h"
#include "ObjectDatabase.h"
#include "ReportQueue.h"
#include "media/MediaCache.h"
#include "media/SampleSource.h"
#include "mixer/Bus.h"
#include "objects/SoundObjectFactory.h"
#include "scene/Emitter.h"
#include "scene/SoundScene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace aumbra
{
	namespace
	{
		int32_t TruncateToInt(double Value)
		{
			// Only NaN differs from itself, so this catches it before the cast. The clamp below
			// matters because casting an out-of-range double is undefined: -2.7 gives -2 and 1e12
			// gives INT32_MAX.
			if (!(Value == Value))
			{
				return 0;
			}
			return int32_t(std::clamp(std::trunc(Value), double(INT32_MIN), double(INT32_MAX)));
		}

		int64_t TruncateToInt64(double Value)
		{
			if (!(Value == Value))
			{
				return 0;
			}
			// The bounds lie slightly inside the int64_t range, because INT64_MAX itself has no
			// exact double and would round up out of range.
			return int64_t(std::clamp(std::trunc(Value), -9.2e18, 9.2e18));
		}

		int32_t ClampToInt32(int64_t Value)
		{
			return int32_t(std::clamp<int64_t>(Value, INT32_MIN, INT32_MAX));
		}

		// A null description, a missing map and a value of another type all come back as null, so
		// callers need one test.
		const PropertyValue* SettingsOf(const ObjectDescription* Description)
		{
			const PropertyValue* Settings = Description ? Description->FindKey(Key::Settings) : nullptr;
			return Settings && Settings->IsMap() ? Settings : nullptr;
		}

		// Never below 1, like MixRate, so block times stay positive and divisions by the rate stay
		// defined.
		uint32_t BlockFrames()
		{
			return std::max<uint32_t>(GetFramesPerUpdate(), 1);
		}

		uint32_t MixRate()
		{
			return std::max<uint32_t>(GetMixingRate(), 1);
		}

		// The ceiling the timing operations use: a fractional positive value rounds up, others truncate.
		double CeilPositive(double Value)
		{
			// 2.25 gives 3 and 2.0 stays 2; for -1.5 truncation gives -1, which is already the
			// ceiling.
			const double Whole = std::trunc(Value);
			return Value > 0.0 && Whole != Value ? Whole + 1.0 : Whole;
		}

		// Guards the stored function, which may be replaced while another thread copies it.
		std::mutex DriverTimeMutex;
		std::function<double()>& DriverTime()
		{
			// Being local, the function object is built on first use and does not depend on the
			// order in which globals are constructed.
			static std::function<double()> Query;
			return Query;
		}
	} // namespace

	namespace
	{
		std::atomic<bool> SurroundOutput{false};
	} // namespace

	void SetSurroundOutput(bool bSurround)
	{
		SurroundOutput.store(bSurround);
	}

	bool IsSurroundOutput()
	{
		return SurroundOutput.load();
	}

	// The random container and the draws below share this one generator, so a fixed seed repeats a
	// run only if the calls come in the same order.
	RandomGenerator& GetSoundObjectRandom()
	{
		static RandomGenerator Generator;
		return Generator;
	}

	namespace
	{
		bool bRandomSeeded = false;
	} // namespace

	void SeedSoundObjectRandom(uint32_t Seed)
	{
		GetSoundObjectRandom().Seed(Seed);
		bRandomSeeded = true;
	}

	// A seed that was set explicitly earlier is kept, and repeated calls do not seed again.
	void EnsureSoundObjectRandomSeeded()
	{
		if (!bRandomSeeded)
		{
			SeedSoundObjectRandom(UniqueSeed());
		}
	}

	void SetDriverTimeQuery(std::function<double()> Query)
	{
		std::lock_guard Lock(DriverTimeMutex);
		DriverTime() = std::move(Query);
	}

	double QueryDriverTime()
	{
		// The function is copied under the lock and called after it is released, so a slow query
		// does not block SetDriverTimeQuery, and one that calls it does not deadlock.
		std::function<double()> Query;
		{
			std::lock_guard Lock(DriverTimeMutex);
			Query = DriverTime();
		}
		return Query ? Query() : 0.0;
	}

	// The three values start at the same defaults that ReadSettings falls back on.
	SoundObject::SoundObject(uint64_t InstanceId)
	    : DescribedObject(InstanceId)
	    , EmitterScope(Key::ScopeGlobal)
	    , InaudibleBehaviour(Key::EntryStop)
	    , LimitRule(Key::LimitKillOldest)
	{
	}

	SoundObject::SoundObject()
	    : SoundObject(NewInstanceId())
	{
	}

	SoundObject::~SoundObject() = default;

	// The parent is held weakly, so a child does not keep it alive; code that walks upwards has to
	// lock it and expect null.
	void SoundObject::AttachToTree(const std::weak_ptr<SoundObject>& InSelf, const SoundObjectCreationContext& Context)
	{
		Self = InSelf;
		Parent = Context.Parent;
		bTopLevel = Context.TopLevel != 0;
		LeadIn = Context.LeadIn;
		AddRunningFlags(Context.Running);
	}

	// ---- Description and settings ----

	Result SoundObject::Initialize(const ObjectDescriptionPtr& Description)
	{
		if (!Description)
		{
			return SoundObjectResult::NoDescription;
		}
		Reference.Description = Description;
		// The version is kept with the pointer so that RefreshDescription can notice a change
		// later.
		Reference.Version = Description->GetVersion();
		Reference.DescriptionId = Description->GetIdValue();
		Bases.clear();
		for (const ObjectDescriptionPtr& Base : FollowBaseChain(*Description).Bases)
		{
			Bases.push_back({Base->GetIdValue(), Base, Base->GetVersion()});
		}
		// Must come after Reference and Bases are filled, since it reads settings through both.
		OnDescriptionChanged();
		return 0;
	}

	void SoundObject::RefreshDescription(uint32_t ListKey)
	{
		bool bFound = false;
		bool bChanged = false;
		DescribedObject::RefreshDescriptionRef(ListKey, Reference, bFound, bChanged);
		// A description that can no longer be found ends the object; its settings are not read
		// again.
		if (!bFound)
		{
			bFinished = true;
			return;
		}
		bool bBaseChanged = false;
		for (BaseDescription& Base : Bases)
		{
			DescriptionRef Ref{Base.Id, Base.Description, Base.Version};
			bool bBaseFound = false;
			DescribedObject::RefreshDescriptionRef(Key::SoundObjectList, Ref, bBaseFound, bBaseChanged);
			// The refreshed reference is stored before the loop can break, otherwise the same
			// change would be met again on the next refresh.
			Base = {Ref.DescriptionId, Ref.Description, Ref.Version};
			if (bBaseChanged)
			{
				break;
			}
		}
		// One change anywhere is enough, because OnDescriptionChanged reads the whole chain again.
		if (bChanged || bBaseChanged)
		{
			OnDescriptionChanged();
		}
	}

	void SoundObject::OnDescriptionChanged()
	{
		// Has to run first: PresetId, set here, decides below whether CenterRange is taken.
		ReadSettings();
		const PropertyValue* Format = FindSetting(Key::OutputFormatMap);
		if (Format && Format->IsMap())
		{
			float Value = 0.0f;
			if (const PropertyValue* Level = Format->FindChild(Key::CenterLevel); Level && Level->GetFloat(Value))
			{
				CenterLevel = Value;
			}
			// The range in the settings counts only when no attenuation preset is named.
			if (const PropertyValue* Range = Format->FindChild(Key::CenterRange);
			    PresetId == 0 && Range && Range->GetFloat(Value))
			{
				CenterRange = Value;
			}
			const PropertyValue* Surround = Format->FindChild(Key::SurroundOnly);
			// A sound meant for surround only finishes at once on other output, before any
			// modifiers are built.
			if (Surround && Surround->GetFloat(Value) && Value != 0.0f && !IsSurroundOutput())
			{
				bFinished = true;
				return;
			}
		}
		if (SupportsModifiers())
		{
			std::vector<const PropertyValue*> Lists;
			CollectModifierLists(Lists);
			// The set stays null when no list uses parameters, so users of Modifiers must test it.
			Modifiers = ModifierSet::UsesParameters(Lists) ? ModifierSet::Create(Lists) : nullptr;
		}
		const PropertyValue* Own = SettingsOf(Reference.Description.get());
		const PropertyValue* ProcessorList = Own ? Own->FindChild(Key::Modulators) : nullptr;
		Processors = ProcessorList ? ModulatorSet::CreateForOwner(ProcessorList, Reference.DescriptionId) : nullptr;
	}

	// The object's own value wins. Bases are asked in stored order, and only for keys that may be
	// inherited, so for other keys a value in a base has no effect here.
	const PropertyValue* SoundObject::FindSetting(uint32_t Key, bool bLog) const
	{
		if (const PropertyValue* Own = SettingsOf(Reference.Description.get()))
		{
			if (const PropertyValue* Found = Own->FindChild(Key))
			{
				return Found;
			}
		}
		if (IsInheritedSettingKey(Key))
		{
			for (const BaseDescription& Base : Bases)
			{
				if (const PropertyValue* Settings = SettingsOf(Base.Description.get()))
				{
					if (const PropertyValue* Found = Settings->FindChild(Key))
					{
						return Found;
					}
				}
			}
		}
		if (bLog)
		{
			LogEngineError("SoundObject::FindSetting", __LINE__, "sound object 0x%08x has no setting 0x%08x",
			               Reference.DescriptionId, Key);
		}
		return nullptr;
	}

	// Adds the object's own value and those of all its bases, where FindSetting stops at the
	// first. An own value of -3 with bases at -2 and 1 gives -4; entries that are missing or not
	// numbers add nothing.
	float SoundObject::SumSetting(uint32_t Key) const
	{
		float Sum = 0.0f;
		float Value = 0.0f;
		if (const PropertyValue* Own = SettingsOf(Reference.Description.get()); Own && Own->FindChild(Key) &&
		                                                                        Own->FindChild(Key)->GetFloat(Value))
		{
			Sum += Value;
		}
		for (const BaseDescription& Base : Bases)
		{
			const PropertyValue* Settings = SettingsOf(Base.Description.get());
			const PropertyValue* Found = Settings ? Settings->FindChild(Key) : nullptr;
			if (Found && Found->GetFloat(Value))
			{
				Sum += Value;
			}
		}
		return Sum;
	}

	// Out stays untouched on failure, so callers can preset a default.
	Result SoundObject::GetBoolSetting(uint32_t Key, bool& Out, bool bLog) const
	{
		float Value = 0.0f;
		const PropertyValue* Found = FindSetting(Key, bLog);
		if (!Found || !Found->GetFloat(Value))
		{
			return SoundObjectResult::NoSetting;
		}
		Out = Value != 0.0f;
		return 0;
	}

	Result SoundObject::GetNumberSetting(uint32_t Key, float& Out, bool bLog) const
	{
		const PropertyValue* Found = FindSetting(Key, bLog);
		return Found && Found->GetFloat(Out) ? 0 : SoundObjectResult::NoSetting;
	}

	// The value has to be of the name type; a plain number is refused rather than taken for an id.
	Result SoundObject::GetNameSetting(uint32_t Key, uint32_t& Out, bool bLog) const
	{
		const PropertyValue* Found = FindSetting(Key, bLog);
		return Found && Found->IsName() && Found->GetUInt(Out) ? 0 : SoundObjectResult::NoSetting;
	}

	void SoundObject::ReadSettings()
	{
		if (!Reference.Description)
		{
			return;
		}
		// These four accumulate over the base chain, while the settings further down take the
		// first value found.
		SummedGain = SumSetting(Key::PropertyGain);
		SummedLowPass = SumSetting(Key::PropertyLowPass);
		SummedHighPass = SumSetting(Key::PropertyHighPass);
		SummedPitch = SumSetting(Key::PropertyPitch);
		const auto Name = [this](uint32_t Key, uint32_t Default)
		{
			uint32_t Value = Default;
			return GetNameSetting(Key, Value) == 0 ? Value : Default;
		};
		const auto Number = [this](uint32_t Key, int32_t Default)
		{
			float Value = 0.0f;
			return GetNumberSetting(Key, Value) == 0 ? TruncateToInt(Value) : Default;
		};
		OutputBusId = Name(Key::Bus, 0);
		PresetId = Name(Key::AttenuationId, 0);
		// Without a setting the priority starts at the lowest value there is; ComputePriority adds
		// in 64 bits so that this cannot wrap.
		PrioritySetting = Number(Key::Priority, INT32_MIN);
		InstanceLimit = Number(Key::InstanceLimit, 32);
		EmitterScope = Name(Key::InstanceScope, Key::ScopeGlobal);
		InaudibleBehaviour = Name(Key::InaudibleBehaviour, Key::EntryStop);
		LimitRule = Name(Key::LimitMode, Key::LimitKillOldest);
	}

	float SoundObject::GetSummedProperty(uint32_t Key) const
	{
		switch (Key)
		{
		case Key::PropertyGain: return SummedGain;
		case Key::PropertyLowPass: return SummedLowPass;
		case Key::PropertyHighPass: return SummedHighPass;
		case Key::PropertyPitch: return SummedPitch;
		default: return 0.0f;
		}
	}

	// The object's own list goes first and the bases' lists follow in stored order.
	void SoundObject::CollectModifierLists(std::vector<const PropertyValue*>& Out) const
	{
		const auto Add = [&](const ObjectDescription* Description)
		{
			const PropertyValue* Settings = SettingsOf(Description);
			if (const PropertyValue* List = Settings ? Settings->FindChild(Key::Modifiers) : nullptr)
			{
				Out.push_back(List);
			}
		};
		Add(Reference.Description.get());
		for (const BaseDescription& Base : Bases)
		{
			Add(Base.Description.get());
		}
	}

	float SoundObject::GetRandomizedProperty(uint32_t PropertyKey, uint32_t MinimumKey, uint32_t MaximumKey) const
	{
		float Value = 0.0f;
		if (GetNumberSetting(PropertyKey, Value) != 0)
		{
			return 0.0f;
		}
		// Both bounds are summed over the base chain. A number is drawn only when High exceeds
		// Low; otherwise the result is Low, so bounds of 2 and -1 give 2.
		const float Low = SumSetting(MinimumKey);
		const float High = SumSetting(MaximumKey);
		return High > Low ? GetSoundObjectRandom().NextFloat(Low, High) : Low;
	}

	// The map is created on the first link. A property may hold several parameters, and adding the
	// same pair twice keeps both.
	void SoundObject::AddPropertyLink(uint32_t PropertyKey, uint32_t ParameterKey)
	{
		if (!PropertyLinks)
		{
			PropertyLinks = std::make_shared<std::map<uint32_t, std::vector<uint32_t>>>();
		}
		(*PropertyLinks)[PropertyKey].push_back(ParameterKey);
	}

	// Hands on whatever links this object holds, so links reach deeper levels one generation at a
	// time.
	void SoundObject::LinkChildProperties(SoundObject& Child) const
	{
		if (!PropertyLinks)
		{
			return;
		}
		for (const auto& [Property, Parameters] : *PropertyLinks)
		{
			for (const uint32_t Parameter : Parameters)
			{
				Child.AddPropertyLink(Property, Parameter);
			}
		}
	}

	// Goes up to the topmost parent and combines the results on the way back: with mode 0, a
	// parent's 5 and an own -2 give 3. Value must be neutral for the mode, 0 for sums and 1 for
	// products, because each level without processors contributes it again.
	float SoundObject::CombinedProcessorValue(uint32_t Key, uint32_t Mode, float Value) const
	{
		const std::shared_ptr<SoundObject> Owner = Parent.lock();
		const float FromParent = Owner ? Owner->CombinedProcessorValue(Key, Mode, Value) : Value;
		const float Own = Processors ? Processors->Combine(Key, Mode, Value) : Value;
		switch (Mode)
		{
		case 0: return FromParent + Own;
		case 1: return FromParent * Own;
		default: return Value;
		}
	}

	// Null when the scene has no current cell or the cell holds no emitter. The pointer is
	// borrowed from the cell.
	ParameterSource* SoundObject::GetCurrentEmitter(SoundScene& Scene)
	{
		EmitterRef* Cell = Scene.GetCurrentEmitterRef();
		return Cell ? Cell->Emitter.get() : nullptr;
	}

	// ---- Pass A ----

	Result SoundObject::Prepare(SoundScene& Scene)
	{
		if (!bFinished)
		{
			RefreshDescription(Key::SoundObjectList);
		}
		// Tested again because the refresh may just have finished the object.
		if (bFinished)
		{
			return SoundObjectResult::Finished;
		}
		if (State == SoundState::New || State == SoundState::Playing || State == SoundState::FadingOut ||
		    State == SoundState::Virtual)
		{
			Schedule(Scene);
		}
		// The order matters: the slew needs the preset, and the priority needs both the preset and
		// the slewed distance.
		Preset = Scene.FindAttenuationPreset(PresetId);
		UpdateDistanceSlew(Scene);
		ComputePriority();
		// A child stops here and keeps the audibility record it has; only a top-level object
		// judges bus and range itself.
		if (!bTopLevel)
		{
			return 0;
		}
		AudibilityRecord Own;
		Bus* Output = Scene.FindBusRaw(OutputBusId);
		if (!Output || Output->GetState() == -1)
		{
			return SoundObjectResult::NoBus;
		}
		// The object still runs, but the BusSilent reason makes ComputeStateRequest pause it
		// whatever its inaudible behaviour says.
		if (Output->GetState() == 2)
		{
			Own.Admitted = 0;
			Own.Reasons |= InaudibleReason::BusSilent;
		}
		if (Preset)
		{
			PropertyValue Distance;
			float Value = 0.0f;
			ParameterSource* Current = GetCurrentEmitter(Scene);
			// The emitter's raw distance is compared, not the slewed one, and reaching the maximum
			// exactly already counts as out of range. Without a distance value the object stays
			// admitted.
			if (Current && Current->GetParameterValue(Key::DistanceParameter, Distance) == 0 && Distance.GetFloat(Value) &&
			    Value >= Preset->GetMaxDistance())
			{
				Own.Admitted = 0;
				Own.Reasons |= InaudibleReason::OutOfRange;
			}
		}
		// Replaces rather than merges, so a reason from an earlier update does not linger.
		ApplyAudibility(Own, true);
		return 0;
	}

	Result SoundObject::UpdateDistanceSlew(SoundScene& Scene)
	{
		if (!Preset)
		{
			return SoundObjectResult::NoPreset;
		}
		uint32_t Mode = Key::NoValue;
		float Fall = 0.0f;
		float Rise = 0.0f;
		Preset->GetDistanceSlew(Mode, Fall, Rise);
		// Set on each update so that changed preset values take effect without a restart.
		DistanceSlew.SetMode(Mode, Fall, Rise);
		ParameterSource* Current = GetCurrentEmitter(Scene);
		if (!Current)
		{
			return SoundObjectResult::NoEmitter;
		}
		PropertyValue Distance;
		float Value = 0.0f;
		// A missing distance leaves Value at 0, as if the emitter stood at the listener.
		if (Current->GetParameterValue(Key::DistanceParameter, Distance) == 0)
		{
			Distance.GetFloat(Value);
		}
		// The last argument is the block's duration in seconds: 480 frames at 48000 give 0.01.
		return DistanceSlew.Update(Value, Preset->GetMaxDistance(), float(BlockFrames()) / float(MixRate()));
	}

	// Each part is truncated by itself before adding, so two parts of 0.6 contribute 0. The sum is
	// kept in 64 bits and clamped at the end: a setting of INT32_MIN with -10 from modifiers stays
	// INT32_MIN instead of wrapping to a high priority.
	void SoundObject::ComputePriority()
	{
		int64_t Sum = PrioritySetting;
		if (Modifiers)
		{
			Sum += TruncateToInt(Modifiers->Combine(Key::Priority, 0, 0.0f));
		}
		Sum += TruncateToInt(CombinedProcessorValue(Key::Priority, 0, 0.0f));
		if (Preset && Preset->HasPriorityCurve())
		{
			// The preset takes the distance itself and runs its curves over it as a share of its maximum.
			Sum += TruncateToInt(Preset->EvaluateCurve(Key::PropertyPriority, DistanceSlew.GetValue(), 0.0f));
		}
		Priority = ClampToInt32(Sum);
	}

	// ---- Pass B ----

	Result SoundObject::ComputeStateRequest(SoundScene&)
	{
		if (bFinished)
		{
			return SoundObjectResult::Finished;
		}
		// The flag tells this update's owner to give up its voice; it is not carried into the next update.
		Request.ReleaseVoice = 0;
		uint32_t Wish = SoundState::Playing;
		if (!IsAudible())
		{
			// A hold or a silent bus pauses the object and keeps its place; only other reasons
			// bring the configured behaviour into play.
			if (Audibility.Reasons & (InaudibleReason::Held | InaudibleReason::BusSilent))
			{
				Wish = SoundState::Paused;
			}
			else
			{
				switch (InaudibleBehaviour)
				{
				case Key::EntryStop: Wish = SoundState::End; break;
				case Key::InaudibleRestart: Wish = SoundState::NotStarted; break;
				case Key::InaudiblePause: Wish = SoundState::Paused; break;
				case Key::InaudibleVirtual: Wish = SoundState::Virtual; break;
				default: Wish = SoundState::Playing; break;
				}
			}
		}
		// An explicit pause overrides everything chosen above, End included, so a paused object is
		// not finished for being inaudible.
		if (bPaused)
		{
			Wish = SoundState::Paused;
		}
		// An object that has not begun has no place to keep, so it stays NotStarted and goes
		// through Reset when it becomes audible.
		const bool bStaysNotStarted =
		    (Wish == SoundState::Paused || Wish == SoundState::Virtual) && State == SoundState::NotStarted;
		const uint32_t Requested = bStaysNotStarted ? SoundState::NotStarted : Wish;
		Request.Requested = Requested;
		if (Requested == SoundState::Playing)
		{
			Request.Pending = SoundState::Playing;
			return 0;
		}
		// End takes effect at once, without a fading step.
		if (Requested == SoundState::End)
		{
			bFinished = true;
			return SoundObjectResult::Finished;
		}
		// A playing object always passes through FadingOut first. With NotStarted wished, the
		// updates go from Playing to FadingOut to Virtual, and NotStarted follows only when the
		// one-second mark below is met.
		switch (State)
		{
		case SoundState::Playing: Request.Pending = SoundState::FadingOut; break;
		case SoundState::FadingOut:
			Request.Pending = Requested == SoundState::Paused ? SoundState::Paused : SoundState::Virtual;
			break;
		case SoundState::Virtual: break;
		default: Request.Pending = Requested; break;
		}
		const int64_t Second = MixRate();
		// The window is one block wide, and TimeInaudible grows by one block per render, so it is
		// hit once. At 48000 with blocks of 512, the count goes from 47616 to 48128, which lies
		// inside, and then to 48640, which is past it.
		if (!bPaused && Audibility.Reasons != InaudibleReason::Held && TimeInaudible >= Second &&
		    TimeInaudible < Second + BlockFrames())
		{
			Request.Pending = Requested;
			Request.ReleaseVoice = 1;
		}
		return 0;
	}

	// An object that takes requests copies its owner's whole record, so both change state
	// together; the others decide for themselves.
	Result SoundObject::PropagateStateRequest(SoundScene& Scene, const StateRequest& Record)
	{
		if (!Request.TakesRequests)
		{
			return ComputeStateRequest(Scene);
		}
		Request = Record;
		return 0;
	}

	Result SoundObject::ApplyPendingState(SoundScene&)
	{
		const uint32_t Pending = Request.Pending;
		// With no change of state nothing below runs, so ramps start only on real transitions.
		if (Pending == State)
		{
			return 0;
		}
		switch (Pending)
		{
		case SoundState::Playing:
			TimeInaudible = 0;
			// Reset sets State back to NotStarted, which is why State is assigned only after the
			// switch, and why the ramp test below sees a fresh start.
			if (State == SoundState::NotStarted)
			{
				Reset();
			}
			// A fresh start needs no ramp up; only coming back from a fade or a silent state does.
			// Children are left out, since the ramp belongs to the top-level object.
			if (bTopLevel && State != SoundState::New && State != SoundState::NotStarted)
			{
				StartTransition(0);
			}
			break;
		case SoundState::FadingOut:
			if (bTopLevel)
			{
				StartTransition(1);
			}
			break;
		case SoundState::Virtual:
		case SoundState::Paused:
		case SoundState::NotStarted:
			NoteFallingSilent();
			Request.ReleaseVoice = 0;
			break;
		default: break;
		}
		State = Pending;
		return 0;
	}

	Result SoundObject::Update(SoundScene& Scene)
	{
		if (bFinished)
		{
			return SoundObjectResult::Finished;
		}
		if (const Result Applied = ApplyPendingState(Scene); Applied != 0)
		{
			return Applied;
		}
		// Buffers left over from an earlier block are dropped, so those to be used have to be
		// added after this point.
		PendingGainBuffers.reset();
		const float Seconds = float(BlockFrames()) / float(MixRate());
		if (ParameterSource* Current = GetCurrentEmitter(Scene); Modifiers && Current)
		{
			Modifiers->Update(*Current, Seconds);
		}
		// The end of the modulators ends the object, yet this call still returns 0; StepRender is
		// the one that reports Finished.
		if (Processors && Processors->Process(Position, BlockFrames(), MixRate()) == ModulatorResult::Finished)
		{
			bFinished = true;
		}
		return 0;
	}

	void SoundObject::ApplyAudibility(const AudibilityRecord& Record, bool bReplace)
	{
		if (bReplace)
		{
			Audibility = Record;
			return;
		}
		// Merging can only take admission away: after one refusal, a later admitting record leaves
		// it at 0, and the reasons of all refusals pile up.
		Audibility.Admitted = Audibility.Admitted && Record.Admitted ? 1 : 0;
		if (!Record.Admitted)
		{
			Audibility.Reasons |= Record.Reasons;
		}
	}

	// The record reaches this object and, if asked, the topmost ancestor; the levels between are
	// not touched.
	void SoundObject::ApplyAudibilityToRoot(const AudibilityRecord& Record, bool bToRoot)
	{
		ApplyAudibility(Record, false);
		if (!bToRoot)
		{
			return;
		}
		std::shared_ptr<SoundObject> Top;
		for (std::shared_ptr<SoundObject> Up = Parent.lock(); Up; Up = Up->Parent.lock())
		{
			Top = Up;
		}
		if (Top)
		{
			Top->ApplyAudibility(Record, false);
		}
	}

	void SoundObject::ActivateOutputBus(SoundScene&, const std::shared_ptr<SoundObject>&) {}

	// Ends the sound at once, by a fade, or by letting the modulators release. A second call
	// changes nothing and returns AlreadyStopping.
	Result SoundObject::Stop(const FadeRequest& Fade)
	{
		if (bStopping)
		{
			return SoundObjectResult::AlreadyStopping;
		}
		// Before the first sample there is nothing to fade.
		if (Position < 1)
		{
			bFinished = true;
		}
		else
		{
			if (Processors)
			{
				Processors->Release(float(double(Position) / MixRate()));
			}
			// In the other states no envelope is running that could carry a fade.
			const bool bFadable =
			    State == SoundState::Playing || State == SoundState::FadingOut || State == SoundState::Virtual;
			if (Fade.Length > 0 && bFadable)
			{
				ApplyFadeRequest(Fade);
			}
			else if (!Processors)
			{
				// With processors present the object lives on through their release, and Update
				// finishes it when they report the end.
				bFinished = true;
			}
		}
		bStopping = true;
		return 0;
	}

	Result SoundObject::Reset()
	{
		bFinished = false;
		State = SoundState::NotStarted;
		// A negative length is not a sample count; GetRemainingLength passes it on unchanged.
		Length = -2;
		bLengthKnown = false;
		Position = 0;
		LastSetPosition = 0;
		bSubclassFlag = false;
		BlockOffset = 0;
		QueuedFade.reset();
		QueuedFadeStart = -1;
		SilentSince = -2;
		TimeInaudible = 0;
		return 0;
	}

	// Takes over position and run flags only; state and fades stay this object's own. Since
	// bStarted is copied, a sound that carries on posts no second Start notification.
	Result SoundObject::InheritPlaybackState(SoundScene&, const SoundObject& Previous, int64_t)
	{
		LeadIn = Previous.LeadIn;
		Position = Previous.Position;
		bRunning = Previous.bRunning;
		bStarted = Previous.bStarted;
		return 0;
	}

	Result SoundObject::SetPosition(int64_t Samples)
	{
		Position = Samples;
		LastSetPosition = uint64_t(Samples);
		return 0;
	}

	// ---- Pass C ----

	Result SoundObject::StepRender(SoundScene& Scene)
	{
		RenderRange Range;
		// For callers that need neither an extra gain buffer nor the rendered range.
		return StepRender(Scene, nullptr, Range);
	}

	Result SoundObject::StepRender(SoundScene& Scene, const PooledBufferPtr& Gain, RenderRange& OutRange)
	{
		if (bFinished)
		{
			return SoundObjectResult::Finished;
		}
		// Remembered before rendering, because Advance sets bStarted on the first samples; the
		// Start notification goes out only on that change.
		const bool bWasStarted = bStarted;
		Result Rendered = 0;
		switch (State)
		{
		case SoundState::Playing:
		case SoundState::FadingOut: Rendered = Render(Scene, Gain, OutRange); break;
		case SoundState::Virtual: Rendered = RenderVirtual(Scene, Gain, OutRange); break;
		case SoundState::Paused:
		case SoundState::NotStarted: break;
		default: Rendered = SoundObjectResult::UnknownState; break;
		}
		if (State == SoundState::Virtual || State == SoundState::Paused || State == SoundState::NotStarted)
		{
			// Counted in whole blocks; ComputeStateRequest relies on that step for its one-second
			// window.
			TimeInaudible += BlockFrames();
		}
		UpdatePositionReports(Scene);
		// Cleared after use, so that refusals merged for the next update start from a fresh
		// record.
		Audibility = AudibilityRecord{};
		if (!bWasStarted && bStarted)
		{
			PostNotification(NotificationType::Start);
		}
		return Rendered;
	}

	void SoundObject::QueueRemoval(uint64_t EmitterId, uint64_t Mask) const
	{
		if (ReportQueue* Queue = GReportQueue.Get())
		{
			Queue->GetRemovals()->push_back(RemovalRecord{EmitterId, Reference.DescriptionId, Mask});
		}
	}

	void SoundObject::UpdatePositionReports(SoundScene& Scene)
	{
		if (bFinished)
		{
			return;
		}
		EmitterRef* Cell = Scene.GetCurrentEmitterRef();
		const std::shared_ptr<Emitter> Current = Cell ? Cell->Get() : nullptr;
		if (!Current)
		{
			return;
		}
		// Kept for OnRemoved, which is given no scene to ask for the emitter.
		ReportEmitterId = int64_t(Current->GetId());
		uint64_t Mask = 0;
		// Nobody asks for reports on this description any more, so everything reported earlier is
		// withdrawn.
		if (Current->GetFlags(Reference.DescriptionId, Mask) != 0)
		{
			if (ReportMask != 0)
			{
				QueueRemoval(Current->GetId(), ReportMask);
			}
			ReportMask = 0;
			return;
		}
		// Withdraws just the kinds no longer wanted: with 3 reported before and 1 wanted now, 3 &
		// ~1 = 2 is removed.
		if (const uint64_t Dropped = ReportMask & ~Mask; Dropped != 0)
		{
			QueueRemoval(Current->GetId(), Dropped);
		}
		const double Seconds = double(Position) / MixRate();
		if (Mask & 1)
		{
			PropertyValue Value;
			Value.MakeFloat(float(Seconds));
			Current->AddReport(Reference.DescriptionId, 1, Value);
		}
		if (Mask & 2)
		{
			PropertyValue Value;
			// The position relative to the driver's clock, which stays constant while both run at
			// the same pace: 2 seconds in at driver time 10 gives -8. Adding the current driver
			// time gives the position again.
			Value.MakeFloat(float(Seconds - QueryDriverTime()));
			Current->AddReport(Reference.DescriptionId, 2, Value);
		}
		ReportMask = Mask;
	}

	void SoundObject::OnRemoved()
	{
		// Covers every kind of report at once, but only if something was reported; the Stop
		// notification goes out in either case.
		if (ReportMask != 0)
		{
			QueueRemoval(uint64_t(ReportEmitterId), ~uint64_t(0));
		}
		PostNotification(NotificationType::Stop);
	}

	void SoundObject::PostNotification(int32_t Type) const
	{
		NotificationManager* Manager = GNotificationManager.Get();
		const std::vector<NotificationSubscription>* Subscriptions =
		    Manager ? Manager->FindSubscriptions(Reference.DescriptionId) : nullptr;
		const bool bCopied = CopiedSubscriptions && !CopiedSubscriptions->empty();
		// Leaves before the name lookup when nobody has subscribed, either to this description or
		// through a parent.
		if (!Manager || (!Subscriptions && !bCopied))
		{
			return;
		}
		const char* Text = nullptr;
		uint32_t NameId = 0;
		const PropertyValue* Label = Reference.Description ? Reference.Description->FindKey(Key::Label) : nullptr;
		if (Label && Label->GetUInt(NameId) && GNameTable)
		{
			Text = GNameTable.Get()->GetName(NameId);
		}
		const auto PostTo = [&](const std::vector<NotificationSubscription>& List)
		{
			for (const NotificationSubscription& Subscription : List)
			{
				if (Subscription.Type == Type)
				{
					Manager->Post(Subscription.RegistrationId, Type,
					              NotificationEvent::Create(Text ? Text : UnknownObjectName));
				}
			}
		};
		if (Subscriptions)
		{
			PostTo(*Subscriptions);
		}
		if (bCopied)
		{
			PostTo(*CopiedSubscriptions);
		}
	}

	// Passes on this object's own subscriptions and those it was given, so they reach all levels
	// below. Duplicates are left out; otherwise a subscriber would be notified more than once.
	void SoundObject::CopySubscriptionsTo(SoundObject& Child) const
	{
		NotificationManager* Manager = GNotificationManager.Get();
		const std::vector<NotificationSubscription>* Own =
		    Manager ? Manager->FindSubscriptions(Reference.DescriptionId) : nullptr;
		if (!Own && !CopiedSubscriptions)
		{
			return;
		}
		if (!Child.CopiedSubscriptions)
		{
			Child.CopiedSubscriptions = std::make_shared<std::vector<NotificationSubscription>>();
		}
		const std::vector<NotificationSubscription>* Lists[] = {Own, CopiedSubscriptions.get()};
		for (const std::vector<NotificationSubscription>* List : Lists)
		{
			if (!List)
			{
				continue;
			}
			for (const NotificationSubscription& Each : *List)
			{
				if (std::find(Child.CopiedSubscriptions->begin(), Child.CopiedSubscriptions->end(), Each) ==
				    Child.CopiedSubscriptions->end())
				{
					Child.CopiedSubscriptions->push_back(Each);
				}
			}
		}
	}

	// ---- Position bookkeeping ----

	void SoundObject::Advance(int64_t Samples)
	{
		Position += Samples;
		if (Samples > 0)
		{
			bStarted = true;
			bRunning = true;
		}
		else
		{
			// With no samples added, an object that has started counts as running, while one that
			// has not keeps its flag.
			bRunning = bRunning || bStarted;
		}
	}

	bool SoundObject::WillPlayNextBlock() const
	{
		// A child of known length needs a full block left: length 1000, position 600 and blocks of
		// 512 leave 400, so the answer is no. Top-level objects and open lengths depend on
		// audibility alone.
		return IsAudible() && (bTopLevel || !bLengthKnown || Length < 0 || Length - Position >= int64_t(BlockFrames()));
	}

	int64_t SoundObject::GetRemainingLength() const
	{
		if (!bLengthKnown || Length < 0)
		{
			return Length;
		}
		return std::max<int64_t>(Length - Position, 0);
	}

	// ---- Fades and the gain envelope ----

	Result SoundObject::FadeShapeFromName(uint32_t Name, uint32_t& OutShape)
	{
		switch (Name)
		{
		case Key::FadeNameLinear: OutShape = Key::ShapeLinear; return 0;
		case Key::FadeNameExponential: OutShape = Key::FadeExponential; return 0;
		case Key::FadeNameSine: OutShape = Key::FadeSine; return 0;
		case Key::FadeNameQuarterSine: OutShape = Key::FadeQuarterSine; return 0;
		default: OutShape = 0; return SoundObjectResult::NoSetting;
		}
	}

	// Turns a request into a fade placed in samples, starting from the level Current. OutStart
	// keeps the unclamped start, or -1 while it cannot be known yet.
	Fade SoundObject::MakeFade(const FadeRequest& Asked, float Current, int64_t& OutStart) const
	{
		uint32_t Mode = Asked.Kind;
		int64_t FadeLength = Asked.Length;
		if (FadeLength <= 0)
		{
			// A fade without length becomes a steady level instead of a ramp of zero frames.
			Mode = FadeSteady;
		}
		Fade Made;
		Made.Shape = Asked.Curve;
		Made.Rate = Asked.Rate;
		Made.Lead = Asked.StartWithinUpdate;
		int64_t Start = -1;
		const bool bEndKnown = bLengthKnown && Length != -1;
		switch (Mode)
		{
		case FadeFalling:
			if (Asked.Relative)
			{
				Start = Position + Asked.Offset;
			}
			else if (bEndKnown)
			{
				// Placed so that it ends with the sound: length 48000 and a fade of 4800 give a
				// start of 43200. If the end is unknown, Start stays -1 and AdvanceFadeWindow
				// places the fade later.
				Start = Length - FadeLength;
			}
			Made.SetFalling(Current, 0.0f);
			break;
		case FadeRising:
			Start = Asked.Relative ? Position + Asked.Offset : Asked.Offset;
			Made.SetRising(Current, 1.0f);
			break;
		default:
			Mode = FadeSteady;
			Start = Position;
			Made.Lead = 0;
			Made.SetSteady(Current);
			break;
		}
		int64_t End = -1;
		if (Start != -1)
		{
			End = Start + FadeLength - 1;
			// A fade reaching past the end is shortened to fit: start 800 and 400 frames in a
			// sound of 1000 become end 999 and 200 frames. This comes before GetSlope, so the
			// slope belongs to the shortened ramp.
			if (bEndKnown && End >= Length)
			{
				End = Length - 1;
				FadeLength = Length - Start;
			}
		}
		Made.Length = int32_t(std::clamp<int64_t>(FadeLength, INT32_MIN, INT32_MAX));
		Made.StartFrame = int32_t(std::clamp<int64_t>(Start, -1, INT32_MAX));
		Made.EndFrame = int32_t(std::clamp<int64_t>(End, -1, INT32_MAX));
		// -1 marks a fade whose first window has not been taken, which AdvanceFadeWindow tests.
		Made.WindowBegin = -1;
		Made.WindowEnd = -1;
		Made.Slope = Made.GetSlope();
		OutStart = Start;
		return Made;
	}

	void SoundObject::ApplyFadeRequest(const FadeRequest& Asked)
	{
		const bool bRunningFade = FadeRecord.StartFrame != -1;
		// A new fade picks up the level of the current one, so the gain does not jump. Without
		// one, a rise starts from silence and a fall from full level.
		const float Current = bRunningFade ? FadeRecord.GetValue() : (Asked.Kind == FadeRising ? 0.0f : 1.0f);
		int64_t Start = -1;
		Fade Made = MakeFade(Asked, Current, Start);
		// A rise still under way keeps running up to a fall that begins later: falling from where it stands now
		// would hold the level short of where the rise takes it until the fall begins.
		const bool bRising = bRunningFade && FadeRecord.State == FadeRising && FadeRecord.EndFrame != -1 &&
		                     FadeRecord.WindowEnd != FadeRecord.EndFrame;
		// For example, with a rise over frames 0 to 4799 and the position at 1000, a fall asked
		// for 2000 frames ahead starts at 3000 and waits in QueuedFade.
		if (bRising && Made.State == FadeFalling && Start > Position)
		{
			QueuedFade = Asked;
			QueuedFadeStart = Start;
			return;
		}
		// A fade that takes over directly cancels any queued one.
		QueuedFade.reset();
		QueuedFadeStart = -1;
		FadeRecord = Made;
	}

	// Moves FadeRecord on by one block starting at position At. bOutEnded becomes true only when a
	// falling fade has run out, which callers take as the end of the sound.
	void SoundObject::AdvanceFadeWindow(int64_t At, bool& bOutEnded)
	{
		bOutEnded = false;
		const int64_t Block = BlockFrames();
		if (FadeRecord.StartFrame == -1)
		{
			// A fall to the end waits here until the length is known, and is then placed against
			// it; a fade longer than the sound starts at 0.
			if (FadeRecord.State != FadeFalling || FadeRecord.Length <= 0 || !bLengthKnown || Length == -1)
			{
				return;
			}
			FadeRecord.StartFrame = int32_t(std::clamp<int64_t>(Length - FadeRecord.Length, 0, INT32_MAX));
			FadeRecord.EndFrame = int32_t(std::clamp<int64_t>(Length - 1, 0, INT32_MAX));
		}
		// The fade begins in a later block, so the record stays as it is.
		if (FadeRecord.StartFrame >= At + Block)
		{
			return;
		}
		// A ramp that began inside a block runs that many frames behind its own frame count: it has run out once
		// its window has covered its last frame, not once the position passes it, or a fade out started late in a
		// block would be cut off short of silence.
		const bool bRanOut = FadeRecord.EndFrame != -1 &&
		                     (FadeRecord.WindowBegin == -1 ? FadeRecord.EndFrame < At : FadeRecord.WindowEnd == FadeRecord.EndFrame);
		if (bRanOut || FadeRecord.State == FadeSteady)
		{
			bOutEnded = bRanOut && FadeRecord.State == FadeFalling;
			// Once a ramp has run out, the level it reached is held by a steady fade of one block,
			// renewed each time, so the envelope stays where the ramp left it.
			FadeRequest Hold;
			Hold.Rate = FadeRecord.Rate;
			Hold.Kind = FadeSteady;
			Hold.Curve = Key::ShapeLinear;
			Hold.Length = int32_t(Block);
			Hold.Relative = 1;
			int64_t Start = -1;
			FadeRecord = MakeFade(Hold, FadeRecord.GetValue(), Start);
			return;
		}
		// A fade that starts inside this block begins at its own sample, not at the block's first one, so a fade
		// out placed before the end ends exactly on the last sample.
		if (FadeRecord.WindowBegin == -1 && FadeRecord.StartFrame > At)
		{
			// For a start at 1300 in a block beginning at 1024, the ramp waits 276 frames.
			FadeRecord.Lead = int32_t(FadeRecord.StartFrame - At);
		}
		FadeRecord.NextWindow(uint32_t(Block));
	}

	// For containers, which have no audio of their own here: the envelope is prepared but not
	// applied. False means the block must not be rendered, either for an error in OutResult or
	// because the fade has ended and the object is now finished.
	bool SoundObject::StartContainerBlock(const PooledBufferPtr& Gain, uint32_t BlockFrames, Result& OutResult)
	{
		if (IsTransitionPending())
		{
			StartFadeBuffer(GetTransitionDirection(), 0, BlockFrames);
		}
		bool bEnded = false;
		OutResult = PrepareGainEnvelope(Gain, bEnded);
		if (bEnded)
		{
			MarkFinished();
		}
		return OutResult == 0 && !bEnded;
	}

	// Builds the block's gain: the fade first, then transition ramp, modulators, pending buffers
	// and Extra multiplied onto it.
	Result SoundObject::PrepareGainEnvelope(const PooledBufferPtr& Extra, bool& bOutEnded)
	{
		bOutEnded = false;
		// Allocated once and then reused for every block.
		if (!GainEnvelope)
		{
			auto Made = MakeEngineObject<PooledBuffer>();
			if (Made->Allocate(BlockFrames(), MixRate()) != 0)
			{
				return SoundObjectResult::NoGainEnvelope;
			}
			GainEnvelope = Made;
		}
		// The queued fade is due by the start of this block, so it takes over from the level the
		// first has reached.
		if (QueuedFade && QueuedFadeStart <= Position)
		{
			int64_t Start = -1;
			FadeRecord = MakeFade(*QueuedFade, FadeRecord.GetValue(), Start);
			QueuedFade.reset();
			QueuedFadeStart = -1;
		}
		AdvanceFadeWindow(Position, bOutEnded);
		// The envelope is not refilled in this case, so callers must check bOutEnded before using
		// it.
		if (bOutEnded)
		{
			return 0;
		}
		GainEnvelope->ApplyFade(FadeRecord);
		if (QueuedFade && QueuedFadeStart < Position + int64_t(BlockFrames()))
		{
			// The second segment begins inside this block, from the level the first one reached on the frame
			// before: the block's levels are the first segment's up to that frame and the second's from it.
			if (!SegmentEnvelope)
			{
				auto Made = MakeEngineObject<PooledBuffer>();
				if (Made->Allocate(BlockFrames(), MixRate()) != 0)
				{
					return SoundObjectResult::NoGainEnvelope;
				}
				SegmentEnvelope = Made;
			}
			// At least 1 here, because a start at or before Position was handled above; From - 1
			// therefore cannot wrap. For position 1024 and start 1100, From is 76 and the level is
			// taken from frame 75.
			const uint32_t From = uint32_t(QueuedFadeStart - Position);
			int64_t Start = -1;
			FadeRecord = MakeFade(*QueuedFade, GainEnvelope->LevelAt(From - 1), Start);
			QueuedFade.reset();
			QueuedFadeStart = -1;
			bool bEnded = false;
			AdvanceFadeWindow(Position, bEnded);
			SegmentEnvelope->ApplyFade(FadeRecord);
			GainEnvelope->Splice(*SegmentEnvelope, From);
		}
		if (TransitionRamp)
		{
			// The ramp serves a single block; dropping it together with the flag keeps it from
			// being applied again.
			GainEnvelope->Multiply(TransitionRamp);
			TransitionRamp.reset();
			bTransitionPending = false;
		}
		if (Processors)
		{
			if (PooledBufferPtr Volume = Processors->GetGainBuffer(Key::PropertyGain))
			{
				GainEnvelope->Multiply(Volume);
			}
		}
		if (PendingGainBuffers)
		{
			for (const PooledBufferPtr& Pending : *PendingGainBuffers)
			{
				GainEnvelope->Multiply(Pending);
			}
			// Pending buffers are used once; what should last has to be added for each block.
			PendingGainBuffers.reset();
		}
		if (Extra)
		{
			GainEnvelope->Multiply(Extra);
		}
		return 0;
	}

	// Fills a ramp that the next PrepareGainEnvelope consumes. Direction 1 falls from 1 to 0, any
	// other value rises from 0 to 1, and Offset delays the start within the block.
	Result SoundObject::StartFadeBuffer(int32_t Direction, uint32_t Offset, uint32_t FadeLength)
	{
		if (!TransitionRamp)
		{
			auto Made = MakeEngineObject<PooledBuffer>();
			if (Made->Allocate(BlockFrames(), MixRate()) != 0)
			{
				return SoundObjectResult::NoGainEnvelope;
			}
			TransitionRamp = Made;
		}
		Fade Ramp;
		Ramp.Shape = Key::ShapeLinear;
		// At least one frame, so that the ramp is never empty and EndFrame never falls below
		// StartFrame.
		Ramp.Length = int32_t(std::max<uint32_t>(FadeLength, 1));
		Ramp.Lead = int32_t(Offset);
		Ramp.StartFrame = 0;
		Ramp.EndFrame = Ramp.Length - 1;
		if (Direction == 1)
		{
			Ramp.SetFalling(1.0f, 0.0f);
		}
		else
		{
			Ramp.SetRising(0.0f, 1.0f);
		}
		Ramp.Slope = Ramp.GetSlope();
		Ramp.NextWindow(BlockFrames());
		return TransitionRamp->ApplyFade(Ramp);
	}

	// The buffer holds until the next envelope is prepared or the next Update, whichever comes
	// first.
	Result SoundObject::AddPendingGainBuffer(const PooledBufferPtr& Buffer)
	{
		if (!Buffer)
		{
			return SoundObjectResult::EmptyGainBuffer;
		}
		if (!PendingGainBuffers)
		{
			PendingGainBuffers = std::make_shared<std::vector<PooledBufferPtr>>();
		}
		PendingGainBuffers->push_back(Buffer);
		return 0;
	}

	Result SoundObject::ApplyGainEnvelope(AudioBuffer& Audio, const RenderRange& Range, const PooledBufferPtr& Extra,
	                                      bool& bOutEnded)
	{
		if (bTransitionPending)
		{
			// The ramp is laid over the frames that were really rendered, so it starts with the
			// sound and not in the silence before it.
			StartFadeBuffer(TransitionDirection, Range.First, Range.Count);
		}
		// On an error or an ended fade Audio is left as it was, so the caller has to look at
		// bOutEnded as well as the result.
		if (const Result Prepared = PrepareGainEnvelope(Extra, bOutEnded); Prepared != 0 || bOutEnded)
		{
			return Prepared;
		}
		GainEnvelope->ApplyTo(Audio);
		return 0;
	}

	// ---- Timing ----

	Result SoundObject::ReadTempoGrid()
	{
		// Missing and negative values both become 0, which GetGridUnitLength then refuses as
		// having no grid.
		const auto NonNegative = [this](uint32_t Key)
		{
			float Value = 0.0f;
			return GetNumberSetting(Key, Value) == 0 && Value >= 0.0f ? Value : 0.0f;
		};
		Tempo = NonNegative(Key::Tempo);
		RatioNumerator = TruncateToInt(NonNegative(Key::BeatRatioNumerator));
		RatioDenominator = TruncateToInt(NonNegative(Key::BeatRatioDenominator));
		GridBeats = TruncateToInt(NonNegative(Key::GridBeats));
		SyncPoints.clear();
		const PropertyValue* Own = SettingsOf(Reference.Description.get());
		const PropertyValue* Points = Own ? Own->FindChild(Key::SyncPoints) : nullptr;
		const PropertyArray* Items = nullptr;
		if (!Points || !Points->GetArray(Items) || !Items)
		{
			return SoundObjectResult::NoSetting;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			float Beats = 0.0f;
			if (!Item || !Item->GetFloat(Beats))
			{
				// One unreadable point discards them all, but the tempo values read above stay in
				// force.
				SyncPoints.clear();
				return SoundObjectResult::BadSyncPoints;
			}
			SyncPoints.push_back(TruncateToInt(Beats));
		}
		return 0;
	}

	// Gives the length of one grid unit in samples. Written as !(Tempo > 0), the test refuses NaN
	// as well.
	Result SoundObject::GetGridUnitLength(uint32_t Rate, double& Out) const
	{
		if (GridBeats <= 0 || RatioDenominator <= 0 || !(Tempo > 0.0f) || RatioNumerator <= 0)
		{
			return SoundObjectResult::NoSetting;
		}
		if (Rate == 0)
		{
			return SoundObjectResult::ZeroRate;
		}
		// At 48000 with tempo 120 and ratio 4/4 a beat is 24000 samples, and 4 beats make a unit
		// of 96000. With ratio 6/8 the tempo counts as 160 and a beat is 18000.
		const float Beat = float(Rate) / (Tempo * float(RatioDenominator) / float(RatioNumerator)) * 60.0f;
		Out = double(Beat * float(GridBeats));
		return 0;
	}

	// Out is the distance from Position to the first grid line at or after Position + Offset, with
	// lines counted from the entry cue, or from 0 if there is none.
	Result SoundObject::GetNextGridLine(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		int64_t Entry = 0;
		if (!Reference.Description || GetCuePosition(*Reference.Description, Key::CueEntry, Rate, Entry) != 0)
		{
			Entry = 0;
		}
		double Unit = 0.0;
		if (const Result Checked = GetGridUnitLength(Rate, Unit); Checked != 0)
		{
			return Checked;
		}
		const double Lines = double(Offset + Position - Entry) / Unit;
		// With units of 96000, entry 0 and position 100000, 1.04 lines round up to 2, so Out is
		// 192000 - 100000 = 92000. Exactly on a line the result is 0.
		Out = TruncateToInt64(double(Entry) + CeilPositive(Lines) * Unit - double(Position));
		return 0;
	}

	// Starts from the next grid line and steps back by the sync points, in beats, as long as the
	// result is not earlier than Offset.
	Result SoundObject::GetNextSyncPoint(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		int64_t GridLine = 0;
		if (const Result Found = GetNextGridLine(Rate, Offset, GridLine); Found != 0)
		{
			return Found;
		}
		if (RatioDenominator <= 0 || !(Tempo > 0.0f) || RatioNumerator <= 0)
		{
			return SoundObjectResult::NoSetting;
		}
		if (Rate == 0)
		{
			return SoundObjectResult::ZeroRate;
		}
		const float Beat = float(Rate) / (Tempo * float(RatioDenominator) / float(RatioNumerator)) * 60.0f;
		double Candidate = double(GridLine);
		// From the last point towards the first; the first point only ends the walk.
		for (size_t Index = SyncPoints.size(); Index-- > 1;)
		{
			const double Earlier = Candidate - double(Beat) * SyncPoints[Index];
			if (Earlier < double(Offset))
			{
				break;
			}
			Candidate = Earlier;
		}
		Out = TruncateToInt64(Candidate);
		return 0;
	}

	// Finds the next time the exit cue is reached, taking the region from entry to exit as
	// repeating. Missing cues count as 0, and Out is relative to Position.
	Result SoundObject::GetNextExitCue(uint32_t Rate, int64_t Offset, int64_t& Out)
	{
		int64_t Entry = 0;
		int64_t Exit = 0;
		if (GetEntryCue(Rate, Entry) != 0)
		{
			Entry = 0;
		}
		if (GetExitCue(Rate, Exit) != 0)
		{
			Exit = 0;
		}
		const int64_t At = Offset + Position;
		// An empty or inverted region does not repeat: its exit cue is the only one.
		if (Exit >= At || Exit - Entry <= 0)
		{
			Out = Exit - Position;
			return 0;
		}
		const double Span = double(Exit - Entry);
		const double Repeats = double(At - Entry) / Span;
		const double Whole = std::trunc(Repeats);
		const double Next = Whole == Repeats ? Whole : Whole + 1.0;
		// For entry 1000, exit 5000 and position 7000, 1.5 spans have passed, so the second one
		// ends at 9000 and Out is 2000.
		Out = TruncateToInt64(double(Entry) + Span * Next - double(Position));
		return 0;
	}

	// An object with a media source takes its cues from there; only one without looks in its
	// settings. Seconds are cut to whole samples, so 1.5 at 48000 gives 72000.
	Result SoundObject::GetCuePosition(const ObjectDescription& Description, uint32_t Kind, uint32_t Rate,
	                                   int64_t& Out) const
	{
		const PropertyValue* MediaReference = Description.FindKey(Key::Source);
		if (MediaReference && MediaReference->IsMap())
		{
			const PropertyValue* Cues = MediaReference->FindChild(Key::CuePoints);
			const PropertyArray* Items = nullptr;
			if (Cues && Cues->GetArray(Items) && Items)
			{
				for (const PropertyValuePtr& Item : *Items)
				{
					const PropertyValue* Name = Item ? Item->FindChild(Key::Label) : nullptr;
					const PropertyValue* At = Item ? Item->FindChild(Key::CuePosition) : nullptr;
					uint32_t NameId = 0;
					float Seconds = 0.0f;
					if (Name && Name->IsName() && Name->GetUInt(NameId) && NameId == Kind && At && At->GetFloat(Seconds))
					{
						Out = TruncateToInt64(double(Seconds) * Rate);
						return 0;
					}
				}
			}
			// A source without a marked entry starts at its first sample, so asking for the entry
			// does not fail here.
			if (Kind == Key::CueEntry)
			{
				Out = 0;
				return 0;
			}
			const PropertyValue* Id = MediaReference->FindChild(Key::Id);
			uint32_t MediaId = 0;
			const ObjectDescription* Media = Id && Id->IsName() && Id->GetUInt(MediaId) && GObjectDatabase
			                                     ? GObjectDatabase.Get()->FindMediaDescription(MediaId)
			                                     : nullptr;
			// Without a marked exit the end of the media serves as one; other cue names have no
			// such fallback.
			return Kind == Key::CueExit && Media ? GetMediaLength(*Media, Rate, Out) : MediaResult::NoCue;
		}
		const PropertyValue* Settings = SettingsOf(&Description);
		if (!Settings)
		{
			return SoundObjectResult::NoSettingsOrCue;
		}
		if (Kind != Key::CueEntry && Kind != Key::CueExit)
		{
			return SoundObjectResult::UnknownCueKind;
		}
		const PropertyValue* Value = Settings->FindChild(Kind == Key::CueEntry ? Key::EntryCueSeconds : Key::ExitCueSeconds);
		float Seconds = 0.0f;
		if (!Value || !Value->GetFloat(Seconds))
		{
			return SoundObjectResult::NoSettingsOrCue;
		}
		Out = TruncateToInt64(double(Seconds) * Rate);
		return 0;
	}

	Result SoundObject::GetSoundMediaLength(const ObjectDescription& Description, uint32_t Rate, int64_t& Out) const
	{
		const ObjectDescription* Media = FindSoundMedia(Description);
		return Media ? GetMediaLength(*Media, Rate, Out) : SoundObjectResult::NoDescription;
	}

	// Gives the position of grid line Index within the region from entry to exit, wrapping around
	// at its end. Unlike the entry, the exit cue is required.
	Result SoundObject::GetGridPosition(uint32_t Index, uint32_t Rate, int64_t& Out)
	{
		if (!Reference.Description)
		{
			return SoundObjectResult::NoDescription;
		}
		double Unit = 0.0;
		if (const Result Checked = GetGridUnitLength(Rate, Unit); Checked != 0)
		{
			return Checked;
		}
		int64_t Entry = 0;
		if (GetCuePosition(*Reference.Description, Key::CueEntry, Rate, Entry) != 0)
		{
			Entry = 0;
		}
		int64_t Exit = 0;
		if (const Result Found = GetCuePosition(*Reference.Description, Key::CueExit, Rate, Exit); Found != 0)
		{
			return Found;
		}
		const int64_t Span = Exit - Entry;
		Out = Span <= 0 ? Entry : Entry + TruncateToInt64(Unit * Index) % Span;
		return 0;
	}

	Result SoundObject::GetLoopRegionLength(uint32_t Rate, int64_t& Out)
	{
		int64_t Exit = 0;
		int64_t Entry = 0;
		if (const Result Found = GetExitCue(Rate, Exit); Found != 0)
		{
			return Found;
		}
		if (const Result Found = GetEntryCue(Rate, Entry); Found != 0)
		{
			return Found;
		}
		Out = Exit - Entry;
		return 0;
	}

	Result SoundObject::GetLoopCountWithExtra(int32_t& Out) const
	{
		float Count = 0.0f;
		if (GetNumberSetting(Key::LoopCount, Count) != 0)
		{
			return SoundObjectResult::NoSetting;
		}
		Out = TruncateToInt(Count);
		// A count of zero or less is returned as it is; random extra applies to positive counts
		// only.
		if (Out <= 0)
		{
			return 0;
		}
		const auto Extra = [this](uint32_t Key)
		{
			float Value = 0.0f;
			return GetNumberSetting(Key, Value) == 0 ? TruncateToInt(Value) : 0;
		};
		int32_t Low = Extra(Key::LoopCountRandomMin);
		const int32_t High = Extra(Key::LoopCountRandomMax);
		// Without a proper range the minimum serves as a fixed extra.
		if (Low < High)
		{
			Low = GetSoundObjectRandom().NextInRange(Low, High);
		}
		// A positive count never drops below one pass: 2 with an extra of -5 gives 1. The sum is
		// formed in 64 bits, so it cannot overflow before the clamp.
		Out = ClampToInt32(std::max<int64_t>(int64_t(Out) + Low, 1));
		return 0;
	}

	Result SoundObject::PlaceAtEntryCue(uint32_t Rate, int64_t& OutPosition)
	{
		// StartChildAt refuses an owner that still has this flag set.
		bUnpositioned = false;
		int64_t Entry = 0;
		if (GetEntryCue(Rate, Entry) != 0)
		{
			return SoundObjectResult::NoEntryCue;
		}
		SetPosition(Entry);
		OutPosition = Entry;
		return 0;
	}

	// Places a child on the owner's grid index or at the child's own entry cue.
	Result SoundObject::StartChildAt(SoundObject& Owner, SoundObject& Child, uint32_t Rate)
	{
		int64_t At = 0;
		if (Owner.bStartOnGrid)
		{
			if (const Result Sought = Child.SeekToGridPosition(Rate, Owner.GridIndex, At); Sought != 0)
			{
				return Sought;
			}
		}
		else
		{
			if (Owner.bUnpositioned)
			{
				return SoundObjectResult::UnpositionedParent;
			}
			Child.bUnpositioned = false;
			if (Child.GetEntryCue(Rate, At) != 0)
			{
				return SoundObjectResult::NoEntryCue;
			}
			Child.SetPosition(At);
		}
		// The owner takes the child's position so that both count from the same sample; on any
		// failure above it keeps its old one.
		Owner.Position = At;
		return 0;
	}

	// An insertion sort by neighbour swaps, quick for lists that are short or nearly in order: 3,
	// 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The entries must not be null.
	void SortByInstanceOrder(std::vector<std::shared_ptr<SoundObject>>& Objects)
	{
		for (size_t Index = 1; Index < Objects.size(); ++Index)
		{
			for (size_t At = Index; At > 0 && InstanceOrder(*Objects[At], *Objects[At - 1]); --At)
			{
				std::swap(Objects[At], Objects[At - 1]);
			}
		}
	}

	// Shifts Value by the parent's block offset, or by nothing without a parent, and wraps it by
	// Modulus; 0 means no wrapping.
	int64_t SoundObject::OffsetInBlock(int64_t Value, int64_t Modulus) const
	{
		const std::shared_ptr<SoundObject> Owner = Parent.lock();
		const int64_t Shifted = Value + (Owner ? int64_t(Owner->BlockOffset) : 0);
		if (Modulus == 0)
		{
			return Shifted;
		}
		// Any remainder by -1 is 0, but computing it for INT64_MIN would overflow, so that case is
		// answered directly. A negative sum keeps its sign: -3 % 512 is -3.
		return Modulus == -1 ? 0 : Shifted % Modulus;
	}
} // namespace aumbra
