// The engine object's operations: the queued ones append a command record, Commit hands the pending batch over,
// and the two queries answer from the report map and the tracked-action registry.

#include "api/AumbraEngine.h"

#include "Clock.h"
#include "Globals.h"
#include "Names.h"
#include "control/Action.h"

namespace aumbra
{
	AumbraEngine& GetAumbraEngine()
	{
		// Made by the game side's first call, before any engine thread runs; never destroyed, so that late callers
		// (a handle torn down at exit) still find it.
		static AumbraEngine* const Engine = new AumbraEngine();
		return *Engine;
	}

	namespace
	{
		// Command records own their text, because the caller's pointer may be gone by the time a
		// batch runs. Null becomes empty text, which operations using this queue rather than
		// refuse.
		std::string TextOrEmpty(const char* Text)
		{
			return Text ? std::string(Text) : std::string();
		}
	} // namespace

// Expands to plain statements, not a block of its own, so the lock lives until the end of the
// method that uses it and covers both the check and the queueing. EngineMutex isn't recursive: a
// method that uses this macro can't call another that does.
#define AUMBRA_LOCKED_OR_NOT_INITIALISED()                                                                          \
	std::lock_guard<std::mutex> Lock(EngineMutex);                                                                  \
	if (!bInitialised.load())                                                                                       \
	{                                                                                                               \
		return EngineResult::NotInitialised;                                                                        \
	}

// The same for methods without a result: before initialisation they do nothing, and the caller
// isn't told.
#define AUMBRA_LOCKED_OR_RETURN()                                                                                   \
	std::lock_guard<std::mutex> Lock(EngineMutex);                                                                  \
	if (!bInitialised.load())                                                                                       \
	{                                                                                                               \
		return;                                                                                                     \
	}

	// The id is the hash of the path, so loading one path twice gives one id, and the caller has
	// it before the load has run. Success here means only that the command was queued; the outcome
	// of the load is asked for through GetBankLoadResult.
	Result AumbraEngine::LoadBank(uint32_t& OutBankId, const char* Path)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!Path)
		{
			return EngineResult::BadArgument;
		}
		OutBankId = HashName(Path);
		return Queue(Command::LoadBank{OutBankId, Path});
	}

	Result AumbraEngine::UnloadBank(uint32_t BankId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::UnloadBank{BankId});
	}

	Result AumbraEngine::CreateScene(uint64_t& OutSceneId, uint64_t& OutRootEmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		// Both ids are made now and travel in the command, so the caller can queue further
		// commands for the scene and its root emitter in the same batch, before the scene exists.
		OutSceneId = NewInstanceId();
		OutRootEmitterId = NewInstanceId();
		return Queue(Command::CreateScene{OutSceneId, OutRootEmitterId});
	}

	Result AumbraEngine::DestroyScene(uint64_t SceneId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::DestroyScene{SceneId});
	}

	Result AumbraEngine::StartAction(uint64_t& OutInstanceId, const char* ActionName, uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		OutInstanceId = NewInstanceId();
		// A null action name isn't refused here; it is queued as empty text.
		return Queue(Command::StartAction{OutInstanceId, TextOrEmpty(ActionName), EmitterId});
	}

	Result AumbraEngine::StartActionAtPosition(uint64_t& OutInstanceId, const char* ActionName, uint64_t SceneId,
	                                           float X, float Y, float Z)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		OutInstanceId = NewInstanceId();
		return Queue(Command::StartActionAtPosition{OutInstanceId, TextOrEmpty(ActionName), SceneId, X, Y, Z});
	}

	Result AumbraEngine::StartTrackedAction(uint64_t& OutInstanceId, const char* ActionName, uint64_t EmitterId,
	                                        uint64_t& OutTrackId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		OutInstanceId = NewInstanceId();
		OutTrackId = NewInstanceId();
		TrackedActionRegistry* Registry = GTrackedActionRegistry.Get();
		// The track id is reserved at once, not when the command runs, because QueryTrackedAction
		// asks the registry directly and may be called before the batch is handed over. When
		// reserving fails nothing is queued, though both out ids have already been written.
		if (const Result Reserved = Registry ? Registry->Reserve(OutTrackId) : EngineResult::NotInitialised;
		    Reserved != 0)
		{
			return Reserved;
		}
		return Queue(Command::StartTrackedAction{OutInstanceId, TextOrEmpty(ActionName), EmitterId, OutTrackId});
	}

	Result AumbraEngine::CreateEmitter(uint64_t& OutEmitterId, uint64_t SceneId, const char* Label)
	{
		// Takes no lock itself, because the call it forwards to locks EngineMutex and a second
		// lock on the same thread would deadlock. The null template name arrives in the command as
		// empty text.
		return CreateEmitterFromTemplate(OutEmitterId, nullptr, SceneId, Label);
	}

	Result AumbraEngine::CreateEmitterFromTemplate(uint64_t& OutEmitterId, const char* TemplateName, uint64_t SceneId,
	                                               const char* Label)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		OutEmitterId = NewInstanceId();
		return Queue(Command::CreateEmitterFromTemplate{OutEmitterId, TextOrEmpty(TemplateName), SceneId,
		                                                TextOrEmpty(Label)});
	}

	Result AumbraEngine::DestroyEmitter(uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::DestroyEmitter{EmitterId});
	}

	Result AumbraEngine::SetEmitterPosition(uint64_t EmitterId, float X, float Y, float Z)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetEmitterPosition{EmitterId, X, Y, Z});
	}

	Result AumbraEngine::SetEmitterOrientation(uint64_t EmitterId, float X, float Y, float Z)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetEmitterOrientation{EmitterId, X, Y, Z});
	}

	Result AumbraEngine::SetEmitterVelocity(uint64_t EmitterId, float X, float Y, float Z)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetEmitterVelocity{EmitterId, X, Y, Z});
	}

	Result AumbraEngine::CreateListener(uint64_t& OutListenerId, uint64_t SceneId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		OutListenerId = NewInstanceId();
		return Queue(Command::CreateListener{OutListenerId, SceneId});
	}

	Result AumbraEngine::DestroyListener(uint64_t ListenerId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::DestroyListener{ListenerId});
	}

	Result AumbraEngine::SetListenerPosition(uint64_t ListenerId, float X, float Y, float Z)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetListenerPosition{ListenerId, X, Y, Z});
	}

	Result AumbraEngine::SetListenerOrientation(uint64_t ListenerId, float FrontX, float FrontY, float FrontZ,
	                                            float UpX, float UpY, float UpZ)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetListenerOrientation{ListenerId, FrontX, FrontY, FrontZ, UpX, UpY, UpZ});
	}

	Result AumbraEngine::SetListenerVelocity(uint64_t ListenerId, float X, float Y, float Z)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetListenerVelocity{ListenerId, X, Y, Z});
	}

	Result AumbraEngine::SetVariableInt(const char* Name, int32_t Value, uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!Name)
		{
			return EngineResult::NullName;
		}
		return Queue(Command::SetVariableInt{Value, HashName(Name), EmitterId});
	}

	Result AumbraEngine::SetVariable(const char* Name, float Value, uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!Name)
		{
			return EngineResult::NullName;
		}
		return Queue(Command::SetVariable{HashName(Name), Value, EmitterId});
	}

	Result AumbraEngine::SetSwitch(const char* SwitchName, const char* ValueName, uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!SwitchName || !ValueName)
		{
			return EngineResult::NullName;
		}
		// The switch's name goes as a hash but its value as text, so the value's name is still
		// readable where the command runs.
		return Queue(Command::SetSwitch{HashName(SwitchName), ValueName, EmitterId});
	}

	Result AumbraEngine::AddTag(const char* Tag, uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!Tag)
		{
			return EngineResult::NullName;
		}
		return Queue(Command::AddTag{HashName(Tag), EmitterId});
	}

	Result AumbraEngine::RemoveTag(const char* Tag, uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!Tag)
		{
			return EngineResult::NullName;
		}
		return Queue(Command::RemoveTag{HashName(Tag), EmitterId});
	}

	Result AumbraEngine::RemoveAllTags(uint64_t EmitterId)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::RemoveAllTags{EmitterId});
	}

	void AumbraEngine::RegisterNotificationSet(uint64_t& OutRegistrationId, const char* SetName,
	                                           NotificationCallback Callback, void* UserData)
	{
		// Before initialisation OutRegistrationId is left as the caller had it, so a caller that
		// needs to notice this must preset it.
		AUMBRA_LOCKED_OR_RETURN();
		OutRegistrationId = NewInstanceId();
		Queue(Command::RegisterNotificationSet{OutRegistrationId, TextOrEmpty(SetName), Callback, UserData});
	}

	void AumbraEngine::UnregisterNotificationSetById(uint64_t RegistrationId)
	{
		AUMBRA_LOCKED_OR_RETURN();
		Queue(Command::UnregisterNotificationSetById{RegistrationId});
	}

	void AumbraEngine::UnregisterNotificationSet(const char* SetName, NotificationCallback Callback)
	{
		AUMBRA_LOCKED_OR_RETURN();
		// Names the registration by set and callback, for callers that didn't keep the id; the
		// user data isn't part of the match request.
		Queue(Command::UnregisterNotificationSet{TextOrEmpty(SetName), Callback});
	}

	// A null description name is refused like the other name-taking operations' null names.
	Result AumbraEngine::SetObjectFlags(uint64_t EmitterId, const char* DescriptionName, uint64_t Mask)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!DescriptionName)
		{
			return EngineResult::NullName;
		}
		return Queue(Command::SetObjectFlags{EmitterId, HashName(DescriptionName), Mask});
	}

	Result AumbraEngine::ClearObjectFlags(uint64_t EmitterId, const char* DescriptionName, uint64_t Mask)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!DescriptionName)
		{
			return EngineResult::NullName;
		}
		return Queue(Command::ClearObjectFlags{EmitterId, HashName(DescriptionName), Mask});
	}

	Result AumbraEngine::GetReportedValue(uint64_t EmitterId, const char* DescriptionName, uint64_t Kind, float& Out)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		if (!DescriptionName)
		{
			return EngineResult::NullName;
		}
		// Answered at once from the merged map rather than through the queue. That map changes
		// only when reports are processed, so a value reported since then isn't seen yet.
		return LookupReportedValue(EmitterId, HashName(DescriptionName), Kind, Out);
	}

	void AumbraEngine::ResumeTrackedAction(uint64_t TrackId)
	{
		AUMBRA_LOCKED_OR_RETURN();
		Queue(Command::ResumeTrackedAction{TrackId});
	}

	void AumbraEngine::PauseTrackedAction(uint64_t TrackId)
	{
		AUMBRA_LOCKED_OR_RETURN();
		Queue(Command::PauseTrackedAction{TrackId});
	}

	Result AumbraEngine::QueryTrackedAction(uint64_t TrackId, double& OutSeconds, int32_t& OutState)
	{
		// Locks by hand instead of using the macro, because OutState has to be set to Unknown
		// before the early return; OutSeconds is left untouched there.
		std::lock_guard<std::mutex> Lock(EngineMutex);
		TrackedActionRegistry* Registry = GTrackedActionRegistry.Get();
		if (!bInitialised.load() || !Registry)
		{
			OutState = TrackedState::Unknown;
			return EngineResult::NotInitialised;
		}
		return Registry->Query(TrackId, OutSeconds, OutState);
	}

	void AumbraEngine::ReleaseTrackedAction(uint64_t TrackId)
	{
		AUMBRA_LOCKED_OR_RETURN();
		Queue(Command::ReleaseTrackedAction{TrackId});
	}

	Result AumbraEngine::Suspend()
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::Suspend{0});
	}

	Result AumbraEngine::Resume()
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::Resume{0});
	}

	Result AumbraEngine::DriverCommand()
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::DriverCommand{0});
	}

	Result AumbraEngine::SetAlternateSessionCategory(uint32_t Flag)
	{
		AUMBRA_LOCKED_OR_NOT_INITIALISED();
		return Queue(Command::SetAlternateSessionCategory{Flag});
	}

#undef AUMBRA_LOCKED_OR_NOT_INITIALISED
#undef AUMBRA_LOCKED_OR_RETURN

	Result AumbraEngine::Commit()
	{
		std::lock_guard<std::mutex> Lock(EngineMutex);
		if (!bInitialised.load())
		{
			return EngineResult::NotInitialised;
		}
		// A pending fatal shutdown is carried out here, on the committing caller's thread and
		// under EngineMutex. This commit then hands over no batch and reports the shutdown
		// instead.
		if (bFatalShutdownPending.load())
		{
			ShutdownInternal(true, false);
			bFatalShutdownPending.store(false);
			return EngineResult::ShutDownAfterFatal;
		}
		CommitPending();
		return 0;
	}

	// Called with EngineMutex held, which guards PendingBatch. BatchMutex is taken inside it and
	// guards only the committed queue and the spares, so whoever pops or recycles batches never
	// waits for a whole engine call.
	void AumbraEngine::CommitPending()
	{
		// An empty batch isn't handed over; it stays pending and collects the next commands.
		if (PendingBatch && !PendingBatch->Commands.empty())
		{
			std::lock_guard<std::mutex> Lock(BatchMutex);
			// The move leaves PendingBatch null. A spare, already cleared by RecycleBatch, takes
			// its place, and only when there is none does the code below allocate a new one.
			CommittedQueue.push_back(std::move(PendingBatch));
			if (!SpareBatches.empty())
			{
				PendingBatch = std::move(SpareBatches.back());
				SpareBatches.pop_back();
			}
		}
		if (!PendingBatch)
		{
			PendingBatch = std::make_shared<CommandBatch>();
		}
		// Runs on each commit, also when no command was pending, since reports arrive
		// independently of commands.
		ProcessReports();
	}

	// Hands batches out in the order they were committed and gives up the queue's hold on them;
	// null means that nothing is waiting.
	CommandBatchPtr AumbraEngine::PopCommandBatch()
	{
		std::lock_guard<std::mutex> Lock(BatchMutex);
		if (CommittedQueue.empty())
		{
			return nullptr;
		}
		CommandBatchPtr Oldest = std::move(CommittedQueue.front());
		CommittedQueue.pop_front();
		return Oldest;
	}

	void AumbraEngine::RecycleBatch(CommandBatchPtr Batch)
	{
		// The batch's storage goes back to Commit, so a steady caller allocates no batches.
		Batch->Commands.clear();
		std::lock_guard<std::mutex> Lock(BatchMutex);
		// At most 64 spares are kept; beyond that the batch is simply released, so a burst of
		// commits doesn't hold its memory for good.
		if (SpareBatches.size() < 64)
		{
			SpareBatches.push_back(std::move(Batch));
		}
	}

	size_t AumbraEngine::GetCommittedBatchCount() const
	{
		std::lock_guard<std::mutex> Lock(BatchMutex);
		return CommittedQueue.size();
	}

	Result AumbraEngine::GetBankLoadResult(uint32_t BankId) const
	{
		std::lock_guard<std::mutex> Lock(BankLoadResultMutex);
		const auto Found = BankLoadResults.find(BankId);
		// An id without a recorded result reads as BadArgument, so a load that has left no result
		// yet looks the same as an id that was never loaded.
		return Found == BankLoadResults.end() ? EngineResult::BadArgument : Found->second;
	}

	// --- reported values ---

	void AumbraEngine::CollectReports()
	{
		ReportQueue* Queue = GReportQueue.Get();
		if (!Queue)
		{
			return;
		}
		// Both lists are taken before ReportMutex is locked, so the two locks are never held
		// together by this method. The local name hides the Queue method that the operations above
		// use.
		std::shared_ptr<ValueReportMap> Values = Queue->TakeValueReports();
		std::shared_ptr<RemovalList> Taken = Queue->TakeRemovals();
		std::lock_guard<std::mutex> Lock(ReportMutex);
		if (Values && PendingReports)
		{
			for (auto& [EmitterId, Set] : *Values)
			{
				if (!Set)
				{
					continue;
				}
				std::shared_ptr<ReportSet>& Into = (*PendingReports)[EmitterId];
				if (!Into)
				{
					// The first set for an emitter is adopted whole; later ones are merged into it
					// key by key. Null sets were skipped above, so the pending batch never holds
					// one and ProcessReports can dereference what it finds.
					Into = Set;
					continue;
				}
				for (const auto& [Key, Value] : *Set)
				{
					// The newer value wins: with 0.5 pending and 0.8 arriving under the same key,
					// 0.8 remains.
					Into->insert_or_assign(Key, Value);
				}
			}
		}
		if (Taken && Removals)
		{
			for (const RemovalRecord& Removal : *Taken)
			{
				// Removals are only appended here; ProcessReports applies them to the merged map
				// later.
				Removals->push_back({Removal.EmitterId, Removal.DescriptionId, Removal.Mask});
			}
		}
	}

	size_t AumbraEngine::GetPendingReportBatchEmitters() const
	{
		std::lock_guard<std::mutex> Lock(ReportMutex);
		return PendingReports ? PendingReports->size() : 0;
	}

	// Moves what CollectReports gathered into the map that lookups read. Reports itself isn't
	// covered by ReportMutex; Commit holds EngineMutex around this call, as GetReportedValue does
	// around its lookup.
	void AumbraEngine::ProcessReports()
	{
		if (!Reports)
		{
			return;
		}
		std::shared_ptr<ReportBatch> Arrived;
		{
			std::lock_guard<std::mutex> Lock(ReportMutex);
			// Nothing arrived: the empty batch stays, so a commit without reports allocates nothing.
			if (PendingReports && !PendingReports->empty())
			{
				// Only the pointer swap happens under the lock. The merge below works on a batch
				// nobody else can reach, so collecting isn't held up by it.
				Arrived = std::move(PendingReports);
				PendingReports = std::make_shared<ReportBatch>();
			}
		}
		if (Arrived)
		{
			for (auto& [EmitterId, Set] : *Arrived)
			{
				std::shared_ptr<ReportSet>& Into = (*Reports)[EmitterId];
				if (!Into)
				{
					Into = std::move(Set);
					continue;
				}
				for (const auto& [Key, Value] : *Set)
				{
					Into->insert_or_assign(Key, Value);
				}
			}
		}
		// Removals come after the merge, so they also erase matching values that arrived in the
		// batch just merged. The lock is needed again because CollectReports appends to the same
		// list.
		std::lock_guard<std::mutex> Lock(ReportMutex);
		if (Removals && !Removals->empty())
		{
			ApplyReportRemovals();
		}
	}

	// Expects ReportMutex to be held and Reports to be non-null; ProcessReports sees to both.
	void AumbraEngine::ApplyReportRemovals()
	{
		if (!Removals)
		{
			return;
		}
		for (const ReportRemoval& Removal : *Removals)
		{
			const auto Found = Reports->find(Removal.EmitterId);
			if (Found == Reports->end() || !Found->second)
			{
				continue;
			}
			ReportSet& Set = *Found->second;
			for (auto It = Set.begin(); It != Set.end();)
			{
				// A value goes when its description matches and all bits of its ValueName lie
				// within the removal's mask. With a mask of 6, a ValueName of 2 or 4 leaves zero
				// and is erased, while 1 or 8 keeps a bit and stays.
				const bool bMatches = It->first.SubId == Removal.DescriptionId &&
				                      (It->first.ValueName & ~uint32_t(Removal.Kinds)) == 0;
				// The erase returns the next entry, since the erased iterator can't be advanced
				// any more.
				It = bMatches ? Set.erase(It) : std::next(It);
			}
			if (Set.empty())
			{
				// An emitter without values is dropped, so a later lookup answers
				// NoReportedEmitter rather than NoReportedValue. Set refers into the erased entry
				// and must not be used after this.
				Reports->erase(Found);
			}
		}
		// Cleared so that a removal applies once and doesn't erase values reported later.
		Removals->clear();
	}

	Result AumbraEngine::LookupReportedValue(uint64_t EmitterId, uint32_t DescriptionId, uint64_t Kind, float& Out) const
	{
		// Without a map the iterator is only a placeholder; the test below checks Reports first
		// and never compares it.
		const auto Found = Reports ? Reports->find(EmitterId) : ReportMap::const_iterator();
		if (!Reports || Found == Reports->end() || !Found->second)
		{
			return EngineResult::NoReportedEmitter;
		}
		const auto Value = Found->second->find(ReportKey{uint32_t(Kind), DescriptionId});
		// The key holds 32 bits, so a larger Kind would be cut down and could hit another value:
		// 0x100000001 would find the entry for 1. Such a Kind is refused even when the find
		// succeeded.
		if (Value == Found->second->end() || Kind > UINT32_MAX)
		{
			return EngineResult::NoReportedValue;
		}
		if (!Value->second.GetFloat(Out))
		{
			return EngineResult::ReportNotFloat;
		}
		return 0;
	}
} // namespace aumbra
