#pragma once

// The object model, kept small: a UObject has an outer and a name, and owns the objects made with NewObject that
// name it as their outer (destroyed with it, newest first). Objects made without an outer belong to the transient
// package, which lives until the process ends. There is no reflection and no garbage collection: Blueprint-callable
// functions are public methods, Blueprint events are virtual methods with a default body, and a class default object
// (GetDefault) is one process-wide instance.
//
// Delegates and TWeakObjectPtr see an object's death through its alive token. A TStrongObjectPtr keeps an object
// alive past its outer: when the outer goes, a held object moves to the transient package whole (no BeginDestroy)
// and lives on there while something outside it holds it. DestroyObject frees an object even while it is held.
//
// A hold may name its holder, the object it is a part of. Such holds keep an object that outlived its outer alive
// only while their holder lives, outside that object's own tree, or in a tree that is itself kept alive: a cycle of
// holds that nothing outside holds is freed whole. A TDependentObjectPtr holds its object only while its holder is
// itself held, so an object that nothing holds keeps nothing alive (a tween its tweener let go of, say).

#include "Core/Name.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class UWorld;
class FDependentHold;

class UObject
{
public:
	UObject();
	virtual ~UObject();
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	UObject* GetOuter() const { return Outer; }
	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	// The world this object lives in: the first outer that knows one.
	virtual UWorld* GetWorld() const;
	// Runs once after NewObject has set the outer and name (and for a class default object).
	virtual void PostInitProperties() {}
	// Runs once before the object is freed, while it is still whole; overrides call the base version last.
	virtual void BeginDestroy() { bBeginDestroyDone = true; }
	// BeginDestroy of the objects it owns and then its own, unless they already ran; every destruction path calls
	// this before freeing.
	void ConditionalBeginDestroy();
	bool HasBegunDestroy() const { return bBeginDestroyDone; }
	// Marks the object as going away: IsValid turns false while the memory stays usable until it is freed.
	void MarkPendingKill() { bPendingKill = true; }
	bool IsPendingKill() const { return bPendingKill; }
	// Calls a function of the object by name, as script calls reach native code; Params points at its parameters
	// (a latent action's output link gets its int32 linkage). False when the object has no such function.
	virtual bool ProcessEvent(FName FunctionName, void* Params)
	{
		(void)FunctionName;
		(void)Params;
		return false;
	}

	template <typename T>
	T* GetTypedOuter() const
	{
		for (UObject* Current = Outer; Current; Current = Current->Outer)
		{
			if (T* Typed = dynamic_cast<T*>(Current))
			{
				return Typed;
			}
		}
		return nullptr;
	}
	template <typename T>
	bool IsA() const
	{
		return dynamic_cast<const T*>(this) != nullptr;
	}

	// Expires when the object is destroyed.
	std::weak_ptr<const void> GetAliveToken() const { return AliveToken; }

	// Takes ownership of Object, which then lives as long as this object (or until DestroyOwnedObject).
	UObject* AdoptObject(std::unique_ptr<UObject> Object);
	// Destroys an object this one owns; false when it is not one of them.
	bool DestroyOwnedObject(UObject* Object);

	// Used by NewObject and the framework classes that create objects themselves.
	void InitializeObject(UObject* InOuter, FName InName);

	// Taken and let go of by TStrongObjectPtr; Holder is the object the hold is part of, or null for a hold from
	// outside the object model. The first hold sets the object's dependent holds going, the last stops them; a
	// release may free objects that outlived their outers and are no longer held (see above).
	// bDependent: the hold of a TDependentObjectPtr, which counts only while its holder is held.
	void AddStrongReference(const UObject* Holder = nullptr, bool bDependent = false);
	void ReleaseStrongReference(const UObject* Holder = nullptr, bool bDependent = false);
	bool IsStronglyReferenced() const { return !Holds.empty(); }
	// Whether the object moved to the transient package when its outer went, because it was held.
	bool HasOutlivedOuter() const { return bOutlivedOuter; }

private:
	friend class FDependentHold;
	friend struct FObjectLifetime;
	// Moves a held object this one owns to the transient package, which it then outlives in; false when the object
	// is not held or this object is the root of its tree.
	bool HandOverIfHeld(std::unique_ptr<UObject>& Owned);
	// Whether Owned, still held from outside, outlives this object (handed to the transient package) rather than
	// ending with it. The root of a tree (the transient package itself, a class default) frees all it owns.
	bool WillHandOver(const UObject& Owned) const { return Owned.IsStronglyReferenced() && Outer; }

	UObject* Outer = nullptr;
	FName Name;
	std::shared_ptr<int> AliveToken;
	std::vector<std::unique_ptr<UObject>> OwnedObjects;
	bool bPendingKill = false;
	bool bBeginDestroyDone = false;
	bool bBeginDestroyStarted = false;
	struct FHold
	{
		const UObject* Holder = nullptr;
		bool bDependent = false;
		bool operator==(const FHold&) const = default;
	};
	// One entry a hold on this object.
	std::vector<FHold> Holds;
	// This object's own dependent parts.
	std::vector<FDependentHold*> DependentHolds;
	bool bOutlivedOuter = false;
};

// The outer of objects that have no other.
UObject* GetTransientPackage();

template <typename T>
T* NewObject(UObject* Outer = nullptr, FName Name = NAME_None)
{
	static_assert(std::is_base_of_v<UObject, T>, "NewObject makes UObjects");
	UObject* Owner = Outer ? Outer : GetTransientPackage();
	auto Object = std::make_unique<T>();
	T* Raw = Object.get();
	Raw->InitializeObject(Owner, Name);
	Owner->AdoptObject(std::move(Object));
	Raw->PostInitProperties();
	return Raw;
}

template <typename T>
T* Cast(UObject* Object)
{
	return dynamic_cast<T*>(Object);
}

template <typename T>
const T* Cast(const UObject* Object)
{
	return dynamic_cast<const T*>(Object);
}

// The low-level check: Object is a live object of the engine's object table (made and not yet freed). It reads only
// the pointer's value, so a pointer to a freed object may be passed.
bool IsValidLowLevel(const UObject* Object);

// Not null and not pending kill.
inline bool IsValid(const UObject* Object)
{
	return Object != nullptr && !Object->IsPendingKill();
}

// Marks Object pending kill, runs its BeginDestroy and frees it (with the objects it owns); false when its outer
// does not own it.
bool DestroyObject(UObject* Object);

// The class default object of T: made on first use, then PostInitProperties (developer settings load their
// configuration there). Game thread only.
template <typename T>
T* GetMutableDefault()
{
	static T* Default = []
	{
		// Lives for the whole process, as class default objects do.
		T* Object = new T();
		Object->InitializeObject(nullptr, FName("Default__Object"));
		Object->PostInitProperties();
		return Object;
	}();
	return Default;
}

template <typename T>
const T* GetDefault()
{
	return GetMutableDefault<T>();
}

// A pointer that reads as null once the object is destroyed.
template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(T* InObject)
	    : Object(InObject)
	    , Alive(InObject ? InObject->GetAliveToken() : std::weak_ptr<const void>())
	{
	}
	T* Get() const { return Alive.expired() ? nullptr : Object; }
	bool IsValid() const { return Get() != nullptr; }
	void Reset()
	{
		Object = nullptr;
		Alive.reset();
	}
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	friend bool operator==(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.Get() == B.Get(); }

private:
	T* Object = nullptr;
	std::weak_ptr<const void> Alive;
};

// A pointer that keeps its object alive when the object's outer goes (see above); it reads as null once the object
// is destroyed all the same. One that is part of an object names it as its holder; a copy has the same holder, and
// an assignment keeps the holder of the pointer assigned to. Game thread only.
template <typename T>
class TStrongObjectPtr
{
public:
	TStrongObjectPtr() = default;
	explicit TStrongObjectPtr(T* InObject) { Hold(InObject); }
	TStrongObjectPtr(const UObject* InHolder, T* InObject)
	    : Holder(InHolder)
	{
		Hold(InObject);
	}
	TStrongObjectPtr(const TStrongObjectPtr& Other)
	    : Holder(Other.Holder)
	    , bDependent(Other.bDependent)
	{
		Hold(Other.Get());
	}
	TStrongObjectPtr& operator=(const TStrongObjectPtr& Other)
	{
		if (this != &Other)
		{
			Reset(Other.Get());
		}
		return *this;
	}
	~TStrongObjectPtr() { Reset(); }

	T* Get() const { return Alive.expired() ? nullptr : Object; }
	bool IsValid() const { return Get() != nullptr; }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	// Lets go of the object held, then holds InObject.
	void Reset(T* InObject = nullptr)
	{
		T* Previous = Get();
		Object = nullptr;
		Alive.reset();
		Hold(InObject);
		if (Previous)
		{
			// Last: letting go may free the object, and with it whatever it held.
			static_cast<UObject*>(Previous)->ReleaseStrongReference(Holder, bDependent);
		}
	}

private:
	void Hold(T* InObject)
	{
		if (InObject)
		{
			Object = InObject;
			Alive = InObject->GetAliveToken();
			static_cast<UObject*>(InObject)->AddStrongReference(Holder, bDependent);
		}
	}

	template <typename>
	friend class TDependentObjectPtr;
	struct FDependentTag
	{
	};
	TStrongObjectPtr(FDependentTag, const UObject* InHolder)
	    : Holder(InHolder)
	    , bDependent(true)
	{
	}

	const UObject* Holder = nullptr;
	bool bDependent = false;
	T* Object = nullptr;
	std::weak_ptr<const void> Alive;
};

// A part of an object (its holder) that the holder sets going while it is held and stops when it is not.
class FDependentHold
{
public:
	explicit FDependentHold(UObject& InHolder);
	virtual ~FDependentHold();
	FDependentHold(const FDependentHold&) = delete;
	FDependentHold& operator=(const FDependentHold&) = delete;

protected:
	bool IsHolderHeld() const { return Holder.IsStronglyReferenced(); }
	virtual void SetActive(bool bActive) = 0;
	UObject& Holder;

private:
	friend class UObject;
};

// A reference, part of its holder, that keeps its object alive only while the holder is itself held; it reads as
// null once the object is destroyed. Game thread only.
template <typename T>
class TDependentObjectPtr : public FDependentHold
{
public:
	explicit TDependentObjectPtr(UObject* InHolder)
	    : FDependentHold(*InHolder)
	    , Active(typename TStrongObjectPtr<T>::FDependentTag{}, InHolder)
	{
	}
	~TDependentObjectPtr() override { Active.Reset(); }

	T* Get() const { return Object.Get(); }
	bool IsValid() const { return Object.IsValid(); }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	void Reset(T* InObject = nullptr)
	{
		Object = InObject;
		Active.Reset(IsHolderHeld() ? InObject : nullptr);
	}

protected:
	void SetActive(bool bActive) override { Active.Reset(bActive ? Object.Get() : nullptr); }

private:
	TWeakObjectPtr<T> Object;
	TStrongObjectPtr<T> Active;
};

// Base of Blueprint function libraries: classes of static functions.
class UBlueprintFunctionLibrary : public UObject
{
};
