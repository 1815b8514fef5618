/*
 * Tracks every live UObject in a process-wide table and answers class and object lookups from it.
 * The UObject constructor and destructor add and remove entries through the Note functions, under
 * one mutex. Searches work on a snapshot in creation order taken under that lock, then test names
 * and classes with it released. Snapshots hold plain pointers and keep nothing alive, so code that
 * may destroy objects while walking one must ask again whether each is live.
 */
#include "UObject/Class.h"

#include <mutex>
#include <unordered_map>

namespace
{
	// Live objects in creation order. Never destroyed: objects still alive at exit (the transient package's) leave
	// it during static destruction.
	struct FLiveObjects
	{
		std::mutex Mutex;
		uint64 NextSerial = 0;
		std::map<uint64, UObject*> BySerial;
		std::unordered_map<const UObject*, uint64> SerialOf;
	};

	FLiveObjects& LiveObjects()
	{
		static FLiveObjects* Objects = new FLiveObjects();
		return *Objects;
	}

	// The lock ends with this call, so a caller may create or destroy objects while walking the
	// copy; both take the same non-recursive mutex.
	TArray<UObject*> SnapshotLiveObjects()
	{
		FLiveObjects& Live = LiveObjects();
		std::lock_guard Lock(Live.Mutex);
		TArray<UObject*> Objects;
		Objects.reserve(Live.BySerial.size());
		for (const auto& [Serial, Object] : Live.BySerial)
		{
			Objects.push_back(Object);
		}
		return Objects;
	}

	bool IsLive(const UObject* Object)
	{
		FLiveObjects& Live = LiveObjects();
		std::lock_guard Lock(Live.Mutex);
		// Compares the address only and never dereferences it, so a pointer to a destroyed object
		// may be asked about.
		return Live.SerialOf.count(Object) != 0;
	}
} // namespace

bool IsValidLowLevel(const UObject* Object)
{
	return Object != nullptr && IsLive(Object);
}

bool UClass::IsChildOf(const UClass* Base) const
{
	// Starts at this class, so a class counts as its own child; a null Base gives false.
	for (const UClass* Current = this; Current; Current = Current->Super)
	{
		if (Current == Base)
		{
			return true;
		}
	}
	return false;
}

bool UClass::ReloadConfig(UObject* Object) const
{
	if (!Reload || !IsInstance(Object))
	{
		return false;
	}
	Reload(Object);
	return true;
}

FClassRegistry& FClassRegistry::Get()
{
	static FClassRegistry Registry;
	return Registry;
}

const UClass* FClassRegistry::FindClassByPath(const FString& PathName) const
{
	for (const auto& Class : Classes)
	{
		if (Class->GetPathName() == PathName)
		{
			return Class.get();
		}
	}
	return nullptr;
}

const UClass* FClassRegistry::FindClassByName(const FString& Name) const
{
	for (const auto& Class : Classes)
	{
		if (Class->GetName() == Name)
		{
			return Class.get();
		}
	}
	return nullptr;
}

UObject* FClassRegistry::FindObject(const FString& Name, const UClass* Class) const
{
	if (!Class || Name.IsEmpty())
	{
		return nullptr;
	}
	for (UObject* Object : SnapshotLiveObjects())
	{
		// With duplicate names the oldest matching object wins, since the snapshot ascends by
		// serial.
		if (Object->GetName() == Name && Class->IsInstance(Object))
		{
			return Object;
		}
	}
	return nullptr;
}

TArray<UObject*> FClassRegistry::GetObjectsOfClass(const UClass* Class) const
{
	TArray<UObject*> Found;
	if (!Class)
	{
		return Found;
	}
	for (UObject* Object : SnapshotLiveObjects())
	{
		if (Class->IsInstance(Object))
		{
			Found.push_back(Object);
		}
	}
	return Found;
}

int32 FClassRegistry::ReloadConfigOfClass(const UClass* Class) const
{
	if (!Class || !Class->IsConfigClass())
	{
		return 0;
	}
	int32 Reloaded = 0;
	// Objects created by a reload are not in this list and are not visited.
	for (UObject* Object : GetObjectsOfClass(Class))
	{
		// A reload may destroy objects made earlier in the list; skip the ones that are gone.
		if (IsLive(Object) && Class->ReloadConfig(Object))
		{
			++Reloaded;
		}
	}
	return Reloaded;
}

void FClassRegistry::NoteObjectCreated(UObject* Object)
{
	FLiveObjects& Live = LiveObjects();
	std::lock_guard Lock(Live.Mutex);
	const uint64 Serial = Live.NextSerial++;
	Live.BySerial[Serial] = Object;
	Live.SerialOf[Object] = Serial;
}

void FClassRegistry::NoteObjectDestroyed(UObject* Object)
{
	FLiveObjects& Live = LiveObjects();
	std::lock_guard Lock(Live.Mutex);
	if (const auto Found = Live.SerialOf.find(Object); Found != Live.SerialOf.end())
	{
		// Uses the serial stored in Found, so this must precede erasing Found itself.
		Live.BySerial.erase(Found->second);
		Live.SerialOf.erase(Found);
	}
}
