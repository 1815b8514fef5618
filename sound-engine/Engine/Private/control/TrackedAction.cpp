/*
 * Follows sounds started under a track id, so that a caller can pause, resume and query them by
 * that id. The registry maps ids to actions under one mutex, and an entry may be reserved before
 * its action exists. An action holds its emitter and sound object weakly and searches for the
 * object when it is needed. Release starts the expiry, Update carries out retries and timeouts,
 * and destroying an action stops its sound with a fade.
 */
#include "control/TrackedAction.h"

#include "BankKeys.h"
#include "Clock.h"
#include "Globals.h"
#include "MathUtils.h"
#include "api/AumbraEngine.h"

namespace aumbra
{
	namespace
	{
		// Bit 1 of the report flags asks for the position being heard now, reported as kind 2.
		constexpr uint64_t HeardPositionFlag = 2;
		constexpr uint64_t HeardPositionKind = 2;
		constexpr float NoPosition = -1000000.0f;
	} // namespace

	std::shared_ptr<TrackedAction> TrackedAction::Create(const TrackedActionRecord& Record)
	{
		auto Made = MakeEngineObject<TrackedAction>(Record.TrackId);
		return Made->Init(Record) == 0 ? Made : nullptr;
	}

	Result TrackedAction::Init(const TrackedActionRecord& Record)
	{
		if (!Record.Owner || !Record.Description)
		{
			return TrackedResult::NoRecord;
		}
		// The raw pointer does not keep the emitter alive. It is used here while the record still
		// holds the owner, and in Query only after the weak pointer has been checked.
		OwnerRaw = Record.Owner.get();
		Owner = Record.Owner;
		if (const Result Read = ReadTrackedPlay(*Record.Description, Record.Rate); Read != 0)
		{
			return Read;
		}
		// This comes last because it needs the Target read above. A non-zero result makes Create
		// fail; the destructor clears the same flag.
		return GetAumbraEngine().SetObjectFlagsNow(OwnerRaw->GetId(), Target, HeardPositionFlag);
	}

	Result TrackedAction::ReadTrackedPlay(const ObjectDescription& Description, uint32_t Rate)
	{
		const PropertyValue* List = Description.FindKey(Key::ActionEntries);
		const PropertyArray* Items = nullptr;
		if (!List || !List->GetArray(Items))
		{
			return TrackedResult::NoTrackedPlay;
		}
		for (const PropertyValuePtr& Item : *Items)
		{
			const PropertyValue* Kind = Item && Item->IsMap() ? Item->FindChild(Key::EntryKind) : nullptr;
			uint32_t KindId = 0;
			if (!Kind || !Kind->IsName() || !Kind->GetUInt(KindId) || KindId != Key::EntryTrackedPlay)
			{
				continue;
			}
			const PropertyValue* Settings = Item->FindChild(Key::Param);
			const PropertyValue* TargetValue = Settings && Settings->IsMap() ? Settings->FindChild(Key::EntryTarget) : nullptr;
			// An entry without a named target is passed over and the search goes on. The first
			// complete entry wins.
			if (!TargetValue || !TargetValue->IsName() || !TargetValue->GetUInt(Target))
			{
				continue;
			}
			float Seconds = 0.0f;
			if (const PropertyValue* Expiry = Settings->FindChild(Key::EntryExpiry); Expiry && Expiry->GetFloat(Seconds))
			{
				// The members are assigned only after a successful read, so a missing setting
				// leaves their initial values in place.
				ExpirySeconds = Seconds;
			}
			if (const PropertyValue* Length = Settings->FindChild(Key::EntryFadeLength); Length && Length->GetFloat(Seconds))
			{
				StopFadeLength = int32_t(SecondsToFrames(double(Seconds), Rate, MaxFadeFrames));
			}
			if (const PropertyValue* Curve = Settings->FindChild(Key::EntryFadeCurve); Curve && Curve->IsName())
			{
				Curve->GetUInt(StopFadeCurve);
			}
			return 0;
		}
		return TrackedResult::NoTrackedPlay;
	}

	SoundObjectPtr TrackedAction::FindObject()
	{
		// Once the cached object has died, the emitter is searched again, so a later object with
		// the same target can take its place.
		if (SoundObjectPtr Found = Object.lock())
		{
			return Found;
		}
		const EmitterPtr Holder = Owner.lock();
		if (!Holder)
		{
			return nullptr;
		}
		std::vector<SoundObjectPtr> Playing;
		Holder->FindPlayingObjects(Target, Playing);
		if (Playing.empty())
		{
			return nullptr;
		}
		// Only the first match is followed, even when several objects play the same target.
		Object = Playing.front();
		return Playing.front();
	}

	Result TrackedAction::Resume()
	{
		if (bExpired)
		{
			return TrackedResult::NoObject;
		}
		if (const SoundObjectPtr Found = FindObject())
		{
			Found->SetPaused(false);
			Failures = 0;
			bPendingResume = false;
			return 0;
		}
		// A failed resume stays pending and Update tries again. The count goes back to zero only
		// when a resume succeeds.
		++Failures;
		bPendingResume = true;
		return TrackedResult::NoObject;
	}

	Result TrackedAction::Pause()
	{
		if (bExpired)
		{
			return TrackedResult::NoObject;
		}
		if (const SoundObjectPtr Found = FindObject())
		{
			Found->SetPaused(true);
			return 0;
		}
		bPendingResume = false;
		return TrackedResult::NoObject;
	}

	void TrackedAction::StartExpiry()
	{
		// Without a positive expiry the action ends at once, and the registry erases it within the
		// same Release call.
		if (ExpirySeconds > 0.0f)
		{
			ReleaseTime = GetTimeMicroseconds();
		}
		else
		{
			bExpired = true;
		}
	}

	Result TrackedAction::Query(double& OutSeconds, int32_t& OutState)
	{
		// The outputs are set first, so the early return below still leaves defined values.
		OutState = TrackedState::Unknown;
		OutSeconds = NoPosition;
		if (bExpired || !OwnerRaw || Owner.expired())
		{
			return TrackedResult::Unknown;
		}
		float Value = NoPosition;
		if (GetAumbraEngine().LookupReportedValue(OwnerRaw->GetId(), Target, HeardPositionKind, Value) == 0)
		{
			bEverReported = true;
			OutState = TrackedState::Playing;
			OutSeconds = Value;
		}
		else
		{
			// A missing value means the sound has ended only if a position was reported before;
			// otherwise it has not started yet.
			OutState = bEverReported ? TrackedState::Ended : TrackedState::NotYet;
		}
		return 0;
	}

	void TrackedAction::Update()
	{
		if (bExpired)
		{
			return;
		}
		if (ReleaseTime != -1)
		{
			// The times are subtracted before the conversion to float, which could not hold a
			// large microsecond count exactly. A difference of 2500000 gives 2.5 seconds.
			const float Elapsed = float(GetTimeMicroseconds() - ReleaseTime) / 1000000.0f;
			if (Elapsed > ExpirySeconds)
			{
				bExpired = true;
				return;
			}
		}
		// If a caller's first resume fails, Failures is 1; four more failed updates bring it to 5
		// and the action expires.
		if (bPendingResume && Resume() != 0 && Failures >= 5)
		{
			bExpired = true;
		}
	}

	TrackedAction::~TrackedAction()
	{
		const EmitterPtr Holder = Owner.lock();
		// The owner is also empty when Init failed before storing it; then there is no flag to
		// clear and no sound to stop. Holder keeps the emitter alive for the calls below.
		if (!Holder)
		{
			return;
		}
		GetAumbraEngine().ClearObjectFlagsNow(Holder->GetId(), Target, HeardPositionFlag);
		if (const SoundObjectPtr Found = FindObject())
		{
			FadeRequest Fade;
			Fade.Rate = GetMixingRate();
			Fade.Kind = 1;
			Fade.Curve = StopFadeCurve;
			Fade.Length = StopFadeLength;
			Fade.Relative = 1;
			Found->Stop(Fade);
		}
	}

	// --- registry ---

	Result TrackedActionRegistry::Reserve(uint64_t Id)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		// The null entry marks the id as taken. Until Add fills it, Query answers NotYet, while
		// Resume and Pause answer Unknown.
		return Entries.emplace(Id, nullptr).second ? 0 : TrackedResult::Taken;
	}

	Result TrackedActionRegistry::Add(const TrackedActionRecord& Record)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (std::shared_ptr<TrackedAction> Made = TrackedAction::Create(Record))
		{
			Entries[Record.TrackId] = std::move(Made);
			return 0;
		}
		// Whatever made Create fail, the id is dropped along with its reservation, and the caller
		// gets NoMemory.
		Entries.erase(Record.TrackId);
		return TrackedResult::NoMemory;
	}

	void TrackedActionRegistry::Release(uint64_t Id)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const auto Found = Entries.find(Id);
		if (Found == Entries.end())
		{
			return;
		}
		if (Found->second)
		{
			Found->second->StartExpiry();
		}
		// A reservation that was never filled goes at once. An action with time left stays in the
		// map for Update to end.
		if (!Found->second || Found->second->IsExpired())
		{
			// This can run the action's destructor with the mutex held. The mutex is not
			// recursive, so nothing reached from there may call back into the registry.
			Entries.erase(Found);
		}
	}

	Result TrackedActionRegistry::Resume(uint64_t Id)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const auto Found = Entries.find(Id);
		return Found == Entries.end() || !Found->second ? TrackedResult::Unknown : Found->second->Resume();
	}

	Result TrackedActionRegistry::Pause(uint64_t Id)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const auto Found = Entries.find(Id);
		return Found == Entries.end() || !Found->second ? TrackedResult::Unknown : Found->second->Pause();
	}

	Result TrackedActionRegistry::Query(uint64_t Id, double& OutSeconds, int32_t& OutState)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const auto Found = Entries.find(Id);
		if (Found == Entries.end())
		{
			// OutSeconds is left unwritten here and for a reserved id, so callers must look at the
			// result first.
			OutState = TrackedState::Unknown;
			return TrackedResult::Unknown;
		}
		if (!Found->second)
		{
			OutState = TrackedState::NotYet;
			return TrackedResult::Unknown;
		}
		return Found->second->Query(OutSeconds, OutState);
	}

	void TrackedActionRegistry::Update()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		for (auto It = Entries.begin(); It != Entries.end();)
		{
			if (It->second)
			{
				It->second->Update();
				if (It->second->IsExpired())
				{
					// Erasing returns the next entry, so the increment below must be skipped.
					It = Entries.erase(It);
					continue;
				}
			}
			++It;
		}
	}

	size_t TrackedActionRegistry::GetCount() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Entries.size();
	}

	TrackedActionRegistry::~TrackedActionRegistry()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Entries.clear();
	}
} // namespace aumbra
