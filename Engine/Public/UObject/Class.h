#pragma once

// Classes by path, live objects by name and class, and reloading the configuration of a class's objects: what a
// configuration patch needs to make touched objects read their settings again.
//
//   FClassRegistry::Get().RegisterNativeClass<UMySettings, UDeveloperSettings>("MyModule", "MySettings");
//   const UClass* Class = FClassRegistry::Get().FindClassByPath("/Script/MyModule.MySettings");
//   FClassRegistry::Get().ReloadConfigOfClass(Class); // every live UMySettings and subclass, default object included
//
// A native class has the path "/Script/<Module>.<Name>"; a Blueprint-made class is registered under its object path
// ("/Game/Folder/BP_Thing.BP_Thing_C"). Every UObject is live from its constructor to its destructor, the class
// default objects of GetDefault included. Game thread only, like the object model.

#include "UObject/Object.h"

#include <functional>
#include <type_traits>

class UClass
{
public:
	const FString& GetName() const { return Name; }
	// "/Script/<Module>.<Name>", or the object path of a Blueprint-made class.
	const FString& GetPathName() const { return PathName; }
	const UClass* GetSuperClass() const { return Super; }
	bool IsChildOf(const UClass* Base) const;
	// Whether its objects load fields from configuration (and so can reload them).
	bool IsConfigClass() const { return static_cast<bool>(Reload); }
	// The object is of this class or a subclass.
	bool IsInstance(const UObject* Object) const { return Object && IsInstanceOf(Object); }
	// Reads the object's configuration again; false when this is no configuration class or the object is not one
	// of its instances.
	bool ReloadConfig(UObject* Object) const;

private:
	friend class FClassRegistry;
	FString Name;
	FString PathName;
	const UClass* Super = nullptr;
	std::function<bool(const UObject*)> IsInstanceOf;
	std::function<void(UObject*)> Reload;
};

class FClassRegistry
{
public:
	static FClassRegistry& Get();

	// Registers T (once; later calls return the first record) under "/Script/<Module>.<Name>". SuperT is its
	// registered base, or UObject for none. A T with LoadConfig() is a configuration class.
	template <typename T, typename SuperT = UObject>
	const UClass* RegisterNativeClass(const FString& Module, const FString& Name)
	{
		return Register<T, SuperT>(Name, "/Script/" + Module + "." + Name);
	}
	// Registers T under an object path, as a Blueprint-made class is known.
	template <typename T, typename SuperT = UObject>
	const UClass* RegisterClassAtPath(const FString& ObjectPath)
	{
		FString Name = ObjectPath;
		if (int32 Dot = ObjectPath.Find(".", ESearchCase::CaseSensitive, ESearchDir::FromEnd); Dot != INDEX_NONE)
		{
			Name = ObjectPath.RightChop(Dot + 1);
		}
		return Register<T, SuperT>(Name, ObjectPath);
	}
	template <typename T>
	const UClass* FindClass() const
	{
		const auto Found = ByType.find(TypeKey<T>());
		return Found == ByType.end() ? nullptr : Found->second;
	}

	// By full path ("/Script/Module.Class" or an object path), ignoring letter case; null when unknown.
	const UClass* FindClassByPath(const FString& PathName) const;
	// By short name in any module; null when unknown.
	const UClass* FindClassByName(const FString& Name) const;
	// The first live object (in creation order) named Name that is of Class or a subclass; null when none.
	UObject* FindObject(const FString& Name, const UClass* Class) const;
	// Live objects of Class and its subclasses, in creation order.
	TArray<UObject*> GetObjectsOfClass(const UClass* Class) const;
	// Every live object of a configuration class and its subclasses reads its configuration again; the number
	// reloaded (0 for a class that is not a configuration class).
	int32 ReloadConfigOfClass(const UClass* Class) const;

	// Called by UObject's constructor and destructor.
	static void NoteObjectCreated(UObject* Object);
	static void NoteObjectDestroyed(UObject* Object);

private:
	template <typename T>
	static const void* TypeKey()
	{
		static const char Key = 0;
		return &Key;
	}

	template <typename T, typename SuperT>
	const UClass* Register(const FString& Name, const FString& PathName)
	{
		static_assert(std::is_base_of_v<UObject, T>, "classes are UObjects");
		static_assert(std::is_base_of_v<SuperT, T>, "a class derives from its super class");
		if (const UClass* Existing = FindClass<T>())
		{
			return Existing;
		}
		auto Class = std::make_unique<UClass>();
		Class->Name = Name;
		Class->PathName = PathName;
		Class->Super = std::is_same_v<SuperT, T> ? nullptr : FindClass<SuperT>();
		Class->IsInstanceOf = [](const UObject* Object) { return dynamic_cast<const T*>(Object) != nullptr; };
		if constexpr (requires(T& Object) { Object.LoadConfig(); })
		{
			Class->Reload = [](UObject* Object) { static_cast<T*>(Object)->LoadConfig(); };
		}
		const UClass* Raw = Class.get();
		ByType[TypeKey<T>()] = Raw;
		Classes.push_back(std::move(Class));
		return Raw;
	}

	std::vector<std::unique_ptr<UClass>> Classes;
	std::map<const void*, const UClass*> ByType;
};
