#pragma once

// Latent actions: work a script node starts and the engine finishes over later frames. Each action is registered
// under its callback target (the object whose script called the node) and the node's id. Once a frame the manager
// gives every action its update; an action says through its response when it is done and which output links fire.
// A fired link calls the target's execution function by name (UObject::ProcessEvent with the int32 linkage).
//
// Actions added while the manager is updating wait for the next update of their object, and an action is never
// updated again from inside its own update. Game thread only.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "UObject/Object.h"

#include <memory>

// What a latent node passes to its native function.
struct FLatentActionInfo
{
	int32 Linkage = -1;
	int32 UUID = -1;
	FName ExecutionFunction;
	UObject* CallbackTarget = nullptr;

	FLatentActionInfo() = default;
	FLatentActionInfo(int32 InLinkage, int32 InUUID, FName InExecutionFunction, UObject* InCallbackTarget)
	    : Linkage(InLinkage)
	    , UUID(InUUID)
	    , ExecutionFunction(InExecutionFunction)
	    , CallbackTarget(InCallbackTarget)
	{
	}
};

// Collects an update's outcome: whether the action is done, and the links to fire once the update returns.
class FLatentResponse
{
public:
	explicit FLatentResponse(float InDeltaTime)
	    : DeltaTime(InDeltaTime)
	{
	}
	float ElapsedTime() const { return DeltaTime; }
	FLatentResponse& DoneIf(bool bCondition)
	{
		bRemoveAction = bRemoveAction || bCondition;
		return *this;
	}
	FLatentResponse& TriggerLink(FName ExecutionFunction, int32 LinkID, const TWeakObjectPtr<UObject>& CallbackTarget)
	{
		Links.push_back({ExecutionFunction, LinkID, CallbackTarget});
		return *this;
	}
	FLatentResponse& FinishAndTriggerIf(bool bCondition, FName ExecutionFunction, int32 LinkID,
	                                    const TWeakObjectPtr<UObject>& CallbackTarget)
	{
		if (bCondition)
		{
			DoneIf(true);
			TriggerLink(ExecutionFunction, LinkID, CallbackTarget);
		}
		return *this;
	}
	bool IsDone() const { return bRemoveAction; }

private:
	friend class FLatentActionManager;
	struct FLink
	{
		FName ExecutionFunction;
		int32 LinkID;
		TWeakObjectPtr<UObject> CallbackTarget;
	};
	float DeltaTime;
	bool bRemoveAction = false;
	TArray<FLink> Links;
};

class FPendingLatentAction
{
public:
	virtual ~FPendingLatentAction() = default;
	virtual void UpdateOperation(FLatentResponse& Response) { Response.DoneIf(true); }
	// The callback target was destroyed; the action is dropped without another update.
	virtual void NotifyObjectDestroyed() {}
	// The action was removed from outside (its object's actions were removed, or the manager went away).
	virtual void NotifyActionAborted() {}
};

class FLatentActionManager
{
public:
	FLatentActionManager() = default;
	FLatentActionManager(const FLatentActionManager&) = delete;
	FLatentActionManager& operator=(const FLatentActionManager&) = delete;
	// Aborts what is still registered.
	~FLatentActionManager();

	// Takes ownership of Action, registered under Object and UUID (ids may repeat). A null object or action is
	// refused (the action is freed unrun).
	void AddNewAction(UObject* Object, int32 UUID, std::unique_ptr<FPendingLatentAction> Action);
	// With an object: updates that object's actions only. Without: every object's, in the order objects first got
	// an action. Actions of destroyed objects are told so and dropped.
	void ProcessLatentActions(UObject* Object, float DeltaTime);
	// The first registered action of Object under UUID that is of type T, or null.
	template <typename T>
	T* FindExistingAction(UObject* Object, int32 UUID) const
	{
		for (FPendingLatentAction* Action : FindActions(Object, UUID))
		{
			if (T* Typed = dynamic_cast<T*>(Action))
			{
				return Typed;
			}
		}
		return nullptr;
	}
	// Every action of Object is aborted and removed.
	void RemoveActionsForObject(UObject* Object);
	// Object is going away: its actions are told so and removed, without another update.
	void NotifyObjectDestroyed(UObject* Object);
	int32 GetNumActionsForObject(UObject* Object) const;

private:
	struct FEntry
	{
		int32 UUID = 0;
		std::unique_ptr<FPendingLatentAction> Action;
		bool bRemoved = false;
		bool bUpdating = false;
	};
	struct FObjectActions
	{
		const UObject* Object = nullptr;
		TWeakObjectPtr<UObject> Weak;
		TArray<std::shared_ptr<FEntry>> Entries;
	};

	TArray<FPendingLatentAction*> FindActions(UObject* Object, int32 UUID) const;
	FObjectActions* FindObject(const UObject* Object);
	const FObjectActions* FindObject(const UObject* Object) const;
	void TickObject(FObjectActions& Actions, float DeltaTime);
	void DropDestroyedObjects();
	void Compact();

	// In the order objects first got an action: processing order stays the same from run to run.
	TArray<std::unique_ptr<FObjectActions>> Objects;
	int32 ProcessingDepth = 0;
};

// The engine's Delay node: fires its output link once Duration seconds have passed (a Delay called again on the
// same node while one runs does nothing, as the engine does).
class FDelayAction : public FPendingLatentAction
{
public:
	FDelayAction(float Duration, const FLatentActionInfo& LatentInfo);
	void UpdateOperation(FLatentResponse& Response) override;
	float GetTimeRemaining() const { return TimeRemaining; }

private:
	float TimeRemaining;
	FName ExecutionFunction;
	int32 OutputLink;
	TWeakObjectPtr<UObject> CallbackTarget;
};
