#pragma once

// The object model, kept small: a UObject has an outer and a name, and owns the objects made with NewObject that
// name it as their outer (destroyed with it, newest first). Objects made without an outer belong to the transient
// package, which lives until the process ends. There is no reflection and no garbage collection: Blueprint-callable
// functions are public methods, Blueprint events are virtual methods with a default body, and a class default object
// (GetDefault) is one process-wide instance.
//
// Delegates and TWeakObjectPtr see an object's death through its alive token. A TStrongObjectPtr keeps an object
// alive past its outer: when the outer goes, a held object moves to the transient package whole (no BeginDestroy)
// and is freed when its last strong pointer lets go. DestroyObject frees an object even while it is held.

#include "Core/Name.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class UWorld;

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

	// Counted by TStrongObjectPtr. The last release of an object that outlived its outer frees it.
	void AddStrongReference() { ++StrongReferences; }
	void ReleaseStrongReference();
	bool IsStronglyReferenced() const { return StrongReferences > 0; }

private:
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
	int32_t StrongReferences = 0;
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
// is destroyed all the same. Game thread only.
template <typename T>
class TStrongObjectPtr
{
public:
	TStrongObjectPtr() = default;
	explicit TStrongObjectPtr(T* InObject) { Hold(InObject); }
	TStrongObjectPtr(const TStrongObjectPtr& Other) { Hold(Other.Get()); }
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
			static_cast<UObject*>(Previous)->ReleaseStrongReference();
		}
	}

private:
	void Hold(T* InObject)
	{
		if (InObject)
		{
			Object = InObject;
			Alive = InObject->GetAliveToken();
			static_cast<UObject*>(InObject)->AddStrongReference();
		}
	}

	T* Object = nullptr;
	std::weak_ptr<const void> Alive;
};

// Base of Blueprint function libraries: classes of static functions.
class UBlueprintFunctionLibrary : public UObject
{
};
