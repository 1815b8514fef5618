#pragma once

// Game-instance subsystems: objects the game instance makes when it starts (Init) and deinitialises when it stops
// (Shutdown), one per registered class, looked up by type with UGameInstance::GetSubsystem<T>().
//
// A class joins every game instance through RegisterGameInstanceSubsystem<T>() (a module calls it when it starts),
// or one game instance through UGameInstance::AddSubsystemClass<T>(). Subsystems initialise in registration order,
// unless one asks for another first with Collection.InitializeDependency<T>(); they deinitialise in reverse order.

#include "UObject/Object.h"

#include <functional>
#include <typeindex>

class UGameInstance;
class FSubsystemCollectionBase;

class USubsystem : public UObject
{
public:
	virtual bool ShouldCreateSubsystem(UObject* Outer) const
	{
		(void)Outer;
		return true;
	}
	virtual void Initialize(FSubsystemCollectionBase& Collection) { (void)Collection; }
	virtual void Deinitialize() {}
};

class UGameInstanceSubsystem : public USubsystem
{
public:
	UGameInstance* GetGameInstance() const;
};

struct FSubsystemClass
{
	std::type_index Type;
	std::function<std::unique_ptr<USubsystem>()> Factory;
};

template <typename T>
FSubsystemClass MakeSubsystemClass()
{
	static_assert(std::is_base_of_v<USubsystem, T>, "a subsystem class derives from USubsystem");
	return FSubsystemClass{std::type_index(typeid(T)), [] { return std::make_unique<T>(); }};
}

// Classes made by every game instance, in registration order.
TArray<FSubsystemClass>& GetRegisteredGameInstanceSubsystems();

template <typename T>
void RegisterGameInstanceSubsystem()
{
	TArray<FSubsystemClass>& Classes = GetRegisteredGameInstanceSubsystems();
	for (const FSubsystemClass& Class : Classes)
	{
		if (Class.Type == std::type_index(typeid(T)))
		{
			return;
		}
	}
	Classes.push_back(MakeSubsystemClass<T>());
}

// The module's shutdown undoes its registration; game instances made later go without the class.
template <typename T>
void UnregisterGameInstanceSubsystem()
{
	TArray<FSubsystemClass>& Classes = GetRegisteredGameInstanceSubsystems();
	std::erase_if(Classes, [](const FSubsystemClass& Class) { return Class.Type == std::type_index(typeid(T)); });
}

class FSubsystemCollectionBase
{
public:
	// Makes and initialises the subsystem of class T first when it is known and not made yet; returns it (null when
	// T is not a known class or chose not to be made).
	template <typename T>
	T* InitializeDependency()
	{
		return dynamic_cast<T*>(InitializeDependencyByType(std::type_index(typeid(T))));
	}

	void Initialize(UObject* InOuter, TArray<FSubsystemClass> InClasses);
	void Deinitialize();

	template <typename T>
	T* GetSubsystem() const
	{
		for (const auto& Subsystem : Subsystems)
		{
			if (T* Typed = dynamic_cast<T*>(Subsystem.get()))
			{
				return Typed;
			}
		}
		return nullptr;
	}
	TArray<USubsystem*> GetSubsystems() const;

private:
	USubsystem* InitializeDependencyByType(std::type_index Type);
	USubsystem* Create(const FSubsystemClass& Class);

	UObject* Outer = nullptr;
	TArray<FSubsystemClass> Classes;
	TArray<std::type_index> Visited;
	// In initialisation order.
	TArray<std::unique_ptr<USubsystem>> Subsystems;
};
