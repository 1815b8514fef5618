#pragma once

// Tracked actions: an action started with a tracked id whose tracked-play entry makes its sound object paused.
// The game resumes, pauses, queries and releases it by that id; a released handle plays on until its expiry has
// passed and is then stopped with its fade. The registry maps ids to handles under its own mutex.

#include "ObjectBase.h"
#include "ObjectDescription.h"
#include "Results.h"
#include "objects/SoundObject.h"
#include "scene/Emitter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace aumbra
{
	namespace TrackedResult
	{
		inline constexpr Result NoRecord = 0x80000002;
		inline constexpr Result NotInitialised = 0x80000003;
		inline constexpr Result NoMemory = 0x80000005;
		inline constexpr Result Taken = 0x80000009;
		inline constexpr Result Unknown = 0x8000000a;
		inline constexpr Result NoObject = 0x8008000c;
		inline constexpr Result NoTrackedPlay = 0x800f0008;
	} // namespace TrackedResult

	namespace TrackedState
	{
		inline constexpr int32_t NotYet = 0;
		inline constexpr int32_t Playing = 1;
		inline constexpr int32_t Ended = 2;
		inline constexpr int32_t Unknown = 3;
	} // namespace TrackedState

	struct TrackedActionRecord
	{
		uint64_t TrackId = 0;
		EmitterPtr Owner;
		ObjectDescriptionPtr Description;
		uint32_t Rate = 0;
	};

	class TrackedAction : public IdentifiedObject
	{
	public:
		explicit TrackedAction(uint64_t TrackId)
		    : IdentifiedObject(TrackId)
		{
		}
		~TrackedAction() override;
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<TrackedAction>; }
		Result SetFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		Result ClearFlags(uint32_t, uint64_t) override { return 0x801b0001; }

		static std::shared_ptr<TrackedAction> Create(const TrackedActionRecord& Record);
		Result Init(const TrackedActionRecord& Record);
		Result Resume();
		Result Pause();
		void StartExpiry();
		bool IsExpired() const { return bExpired; }
		Result Query(double& OutSeconds, int32_t& OutState);
		void Update();

		uint32_t GetTarget() const { return Target; }
		float GetExpirySeconds() const { return ExpirySeconds; }
		int32_t GetStopFadeLength() const { return StopFadeLength; }

	private:
		Result ReadTrackedPlay(const ObjectDescription& Description, uint32_t Rate);
		SoundObjectPtr FindObject();

		uint32_t Target = 0;
		float ExpirySeconds = 0.0f;
		int32_t StopFadeLength = 0;
		uint32_t StopFadeCurve = 0x0ddeb8b3;
		bool bPendingResume = false;
		bool bEverReported = false;
		uint32_t Failures = 0;
		int64_t ReleaseTime = -1;
		bool bExpired = false;
		Emitter* OwnerRaw = nullptr;
		std::weak_ptr<Emitter> Owner;
		std::weak_ptr<SoundObject> Object;
	};

	class TrackedActionRegistry
	{
	public:
		Result Reserve(uint64_t Id);
		Result Add(const TrackedActionRecord& Record);
		void Release(uint64_t Id);
		Result Resume(uint64_t Id);
		Result Pause(uint64_t Id);
		Result Query(uint64_t Id, double& OutSeconds, int32_t& OutState);
		void Update();
		size_t GetCount() const;
		~TrackedActionRegistry();

	private:
		mutable std::mutex Mutex;
		// Ordered by id, so updates and teardown visit handles in start order.
		std::map<uint64_t, std::shared_ptr<TrackedAction>> Entries;
	};

	inline EngineGlobal<TrackedActionRegistry> GTrackedActionRegistry;
} // namespace aumbra
