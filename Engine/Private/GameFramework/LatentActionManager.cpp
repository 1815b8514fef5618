/*
 * Runs actions that finish over several updates, grouped by the object they call back.
 * ProcessLatentActions updates one object's actions or those of all objects, and fires the links
 * each action asks for through ProcessEvent. Callbacks may add, remove or process actions while
 * this is going on, so removal merely sets bRemoved; Compact frees the entries once
 * ProcessingDepth is back to zero. An action that is cut short hears whether it was aborted or its
 * object was destroyed.
 */
#include "GameFramework/LatentActionManager.h"

#include <algorithm>

FLatentActionManager::~FLatentActionManager()
{
	for (const std::unique_ptr<FObjectActions>& Actions : Objects)
	{
		for (const std::shared_ptr<FEntry>& Entry : Actions->Entries)
		{
			if (!Entry->bRemoved)
			{
				Entry->bRemoved = true;
				Entry->Action->NotifyActionAborted();
			}
		}
	}
}

FLatentActionManager::FObjectActions* FLatentActionManager::FindObject(const UObject* Object)
{
	for (const std::unique_ptr<FObjectActions>& Actions : Objects)
	{
		// A freed object's address may come back for a new one: only a live record matches.
		if (Actions->Object == Object && Actions->Weak.IsValid())
		{
			return Actions.get();
		}
	}
	return nullptr;
}

const FLatentActionManager::FObjectActions* FLatentActionManager::FindObject(const UObject* Object) const
{
	return const_cast<FLatentActionManager*>(this)->FindObject(Object);
}

// Does not look for duplicates: several actions may share a UUID, and FindActions returns them
// together. A null object or action is ignored.
void FLatentActionManager::AddNewAction(UObject* Object, int32 UUID, std::unique_ptr<FPendingLatentAction> Action)
{
	if (!Object || !Action)
	{
		return;
	}
	FObjectActions* Actions = FindObject(Object);
	if (!Actions)
	{
		auto Record = std::make_unique<FObjectActions>();
		Record->Object = Object;
		Record->Weak = Object;
		Actions = Record.get();
		// Records are held by pointer, so growing this list during an update does not move the
		// record that TickObject is working on.
		Objects.push_back(std::move(Record));
	}
	auto Entry = std::make_shared<FEntry>();
	Entry->UUID = UUID;
	Entry->Action = std::move(Action);
	Actions->Entries.push_back(std::move(Entry));
}

void FLatentActionManager::TickObject(FObjectActions& Actions, float DeltaTime)
{
	// A snapshot: actions added by a fired link wait for the next update.
	const TArray<std::shared_ptr<FEntry>> Snapshot = Actions.Entries;
	for (const std::shared_ptr<FEntry>& Entry : Snapshot)
	{
		// bRemoved skips entries taken out by an earlier callback in this pass; bUpdating stops an
		// action from being updated again from inside its own UpdateOperation.
		if (Entry->bRemoved || Entry->bUpdating)
		{
			continue;
		}
		FLatentResponse Response(DeltaTime);
		Entry->bUpdating = true;
		Entry->Action->UpdateOperation(Response);
		Entry->bUpdating = false;
		if (Response.IsDone() && !Entry->bRemoved)
		{
			// Marked before the links fire, so a callback that looks for this UUID no longer finds
			// the finished action and can start a new one.
			Entry->bRemoved = true;
		}
		// Links fire whether or not the action is done, so an action can trigger outputs while it
		// keeps running.
		for (const FLatentResponse::FLink& Link : Response.Links)
		{
			if (UObject* Target = Link.CallbackTarget.Get(); Target && Link.ExecutionFunction != NAME_None)
			{
				int32 LinkID = Link.LinkID;
				Target->ProcessEvent(Link.ExecutionFunction, &LinkID);
			}
		}
		if (!Actions.Weak.IsValid())
		{
			// A link destroyed the target: what is left is dropped by the caller.
			return;
		}
	}
}

void FLatentActionManager::ProcessLatentActions(UObject* Object, float DeltaTime)
{
	++ProcessingDepth;
	// Actions whose object died since the last update are notified and marked here, before they
	// could be updated.
	DropDestroyedObjects();
	if (Object)
	{
		if (FObjectActions* Actions = FindObject(Object))
		{
			TickObject(*Actions, DeltaTime);
		}
	}
	else
	{
		// By index: a fired link may register a new object, which waits for the next frame.
		const size_t Count = Objects.size();
		for (size_t Index = 0; Index < Count; ++Index)
		{
			FObjectActions& Actions = *Objects[Index];
			if (Actions.Weak.IsValid())
			{
				TickObject(Actions, DeltaTime);
			}
		}
	}
	DropDestroyedObjects();
	// Lowered before Compact, which does nothing while the depth is above zero. In a nested call
	// the outer one does the cleanup.
	--ProcessingDepth;
	Compact();
}

void FLatentActionManager::DropDestroyedObjects()
{
	for (const std::unique_ptr<FObjectActions>& Actions : Objects)
	{
		if (Actions->Weak.IsValid())
		{
			continue;
		}
		for (const std::shared_ptr<FEntry>& Entry : Actions->Entries)
		{
			if (!Entry->bRemoved)
			{
				// Set before the notification, so a nested pass cannot notify the same action
				// twice.
				Entry->bRemoved = true;
				Entry->Action->NotifyObjectDestroyed();
			}
		}
	}
}

void FLatentActionManager::Compact()
{
	if (ProcessingDepth > 0)
	{
		// Entries stay while an update higher up the stack may still hold them.
		return;
	}
	// Destroyed objects get their notification before their entries are erased, since erasing
	// gives none.
	DropDestroyedObjects();
	for (const std::unique_ptr<FObjectActions>& Actions : Objects)
	{
		std::erase_if(Actions->Entries, [](const std::shared_ptr<FEntry>& Entry) { return Entry->bRemoved; });
	}
	std::erase_if(Objects, [](const std::unique_ptr<FObjectActions>& Actions)
	              { return Actions->Entries.empty() || !Actions->Weak.IsValid(); });
}

TArray<FPendingLatentAction*> FLatentActionManager::FindActions(UObject* Object, int32 UUID) const
{
	TArray<FPendingLatentAction*> Found;
	if (const FObjectActions* Actions = FindObject(Object))
	{
		for (const std::shared_ptr<FEntry>& Entry : Actions->Entries)
		{
			if (!Entry->bRemoved && Entry->UUID == UUID)
			{
				Found.push_back(Entry->Action.get());
			}
		}
	}
	return Found;
}

// Aborts the object's pending actions. During an update they are just marked, and their memory
// stays until the outermost ProcessLatentActions ends.
void FLatentActionManager::RemoveActionsForObject(UObject* Object)
{
	if (FObjectActions* Actions = FindObject(Object))
	{
		for (const std::shared_ptr<FEntry>& Entry : Actions->Entries)
		{
			if (!Entry->bRemoved)
			{
				Entry->bRemoved = true;
				Entry->Action->NotifyActionAborted();
			}
		}
	}
	Compact();
}

// Finds the record only while its weak pointer is still valid; after that, DropDestroyedObjects
// sends the same notification on the next pass.
void FLatentActionManager::NotifyObjectDestroyed(UObject* Object)
{
	if (FObjectActions* Actions = FindObject(Object))
	{
		for (const std::shared_ptr<FEntry>& Entry : Actions->Entries)
		{
			if (!Entry->bRemoved)
			{
				Entry->bRemoved = true;
				Entry->Action->NotifyObjectDestroyed();
			}
		}
	}
	Compact();
}

int32 FLatentActionManager::GetNumActionsForObject(UObject* Object) const
{
	const FObjectActions* Actions = FindObject(Object);
	if (!Actions)
	{
		return 0;
	}
	return static_cast<int32>(std::count_if(Actions->Entries.begin(), Actions->Entries.end(),
	                                        [](const std::shared_ptr<FEntry>& Entry) { return !Entry->bRemoved; }));
}

FDelayAction::FDelayAction(float Duration, const FLatentActionInfo& LatentInfo)
    : TimeRemaining(Duration)
    , ExecutionFunction(LatentInfo.ExecutionFunction)
    , OutputLink(LatentInfo.Linkage)
    , CallbackTarget(LatentInfo.CallbackTarget)
{
}

void FDelayAction::UpdateOperation(FLatentResponse& Response)
{
	TimeRemaining -= Response.ElapsedTime();
	// A 0.5 second delay updated in steps of 0.2 goes to 0.3, 0.1 and -0.1, and fires on the third
	// update. A zero duration still waits for the first update.
	Response.FinishAndTriggerIf(TimeRemaining <= 0.0f, ExecutionFunction, OutputLink, CallbackTarget);
}
