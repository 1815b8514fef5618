#pragma once

// The actions of the banks: what the game starts by name on an emitter. An action holds entries (play, tracked
// play, stop, stop all, pause bus, resume bus, set parameter), each timed against a bus clock after an optional
// delay, so that what it starts begins at the exact sample inside an update. Actions run on the update thread only.

#include "DescribedObject.h"
#include "Random.h"
#include "Results.h"
#include "mixer/Bus.h"
#include "objects/SoundObject.h"
#include "scene/SoundObjectBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace ActionResult
	{
		inline constexpr Result NoDescription = 0x80000006;
		inline constexpr Result Blocked = 0x800e0006;
		inline constexpr Result NothingLeft = 0x800e0007;
		inline constexpr Result NoObject = 0x800f0003;
		inline constexpr Result NoStopTarget = 0x800f0004;
		inline constexpr Result UnknownKind = 0x800f0005;
		inline constexpr Result NotYet = 0x800f0006;
		inline constexpr Result ProbabilityFailed = 0x800f0007;
		inline constexpr Result NothingToStop = 0x800f0008;
		inline constexpr Result NoCurrentEmitter = 0x800f000a;
		inline constexpr Result NoSuchEmitter = 0x80110002;
		inline constexpr Result NoSuchBus = 0x80120001;
		inline constexpr Result NoClockBus = 0x80120008;
	} // namespace ActionResult

	class BankAction;

	class ActionEntry : public IdentifiedObject
	{
	public:
		explicit ActionEntry(std::weak_ptr<BankAction> Parent);
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ActionEntry>; }
		Result GetDescriptionId(uint32_t& Out) const override
		{
			Out = EntryId;
			return 0;
		}
		Result SetFlags(uint32_t, uint64_t) override { return 0x801b0001; }
		Result ClearFlags(uint32_t, uint64_t) override { return 0x801b0001; }

		// An entry of the description, or none when its id or kind is missing.
		static std::shared_ptr<ActionEntry> Create(const PropertyValue& Description, std::weak_ptr<BankAction> Parent);
		Result Init(const PropertyValue& Description);
		// One step: the first fixes the clock bus and start time, later ones wait for the start time's block.
		Result Update(SoundScene& Scene);

		uint32_t GetKind() const { return Kind; }
		bool IsDone() const { return bDone; }
		bool ShouldRemove() const { return bRemove; }
		void MarkRemove() { bRemove = true; }
		void MarkDone() { bDone = true; }
		bool HasClockBus() const { return ClockBus != nullptr; }
		int64_t GetStartTime() const { return StartTime; }

		FadeRequest MakeFadeRequest(uint32_t FadeKind, int64_t Now) const;
		BusFadeRequest MakeBusFadeRequest(uint32_t FadeKind, int64_t Now) const;

	private:
		// The entry's settings map in the parent's current description; null when gone.
		const PropertyValue* FindSettings() const;
		Result Execute(SoundScene& Scene, int64_t Now);
		Result ExecutePlay(SoundScene& Scene, int64_t Now, bool bTracked);
		Result ExecuteStop(SoundScene& Scene, int64_t Now);
		Result ExecuteStopAll(SoundScene& Scene, int64_t Now);
		Result ExecuteBus(SoundScene& Scene, int64_t Now, bool bPause);
		Result ExecuteSetParameter(SoundScene& Scene);
		BusPtr FindClockBus(SoundScene& Scene) const;

		std::weak_ptr<BankAction> Parent;
		uint32_t EntryId = 0;
		uint32_t Kind = 0;
		BusPtr ClockBus;
		std::vector<SoundObjectPtr> Objects;
		bool bHasObjects = false;
		int64_t StartTime = 0;
		bool bDone = false;
		bool bRemove = false;
	};

	using ActionEntryPtr = std::shared_ptr<ActionEntry>;

	// An action of the bank's action list (type "action"), bound to its description, which it looks up again after
	// every render stage so that a bank reload reaches running entries and an unloaded bank ends the action.
	class BankAction : public Action
	{
	public:
		BankAction(uint64_t InstanceId);
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<BankAction>; }

		// An action of the description when its type is an action, else none.
		static std::shared_ptr<BankAction> Create(const ObjectDescriptionPtr& Description, uint64_t InstanceId);
		Result BindDescription(const ObjectDescriptionPtr& Description);

		Result PreparePass(SoundScene& Scene) override;
		Result UpdatePass(SoundScene& Scene) override;
		Result RenderPass(SoundScene& Scene) override;
		bool IsFinished() const override { return bFinished; }

		uint64_t GetId() const { return InstanceId; }
		const ObjectDescriptionPtr& GetDescription() const { return Reference.Description; }
		const std::vector<ActionEntryPtr>& GetEntries() const { return Entries; }
		bool IsBlocked() const { return bBlocked; }
		bool IsStarted() const { return bStarted; }

	private:
		Result Start(SoundScene& Scene);
		void RefreshDescription();

		uint64_t InstanceId;
		DescriptionRef Reference;
		std::vector<ActionEntryPtr> Entries;
		bool bFinished = false;
		bool bStarted = false;
		bool bBlocked = false;
		std::weak_ptr<BankAction> Self;
	};

	// The generator of the actions' probability draws. Seeded once from UniqueSeed when the first entry is made,
	// unless a seed was given first (offline renders and tests give one, so they repeat exactly).
	RandomGenerator& GetActionRandom();
	void SeedActionRandom(uint32_t Seed);
	// Back to the state of a fresh process: unseeded, seeded from the clock by the next entry.
	void ResetActionRandom();

	// Makes Action::Create build bank actions; start-up calls it.
	void InstallBankActions();
} // namespace aumbra
