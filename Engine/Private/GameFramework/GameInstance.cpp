/*
 * Builds a game instance's subsystems from registered classes and takes them down in reverse
 * order. UGameInstance::Init joins the global registry with the instance's extra classes and
 * passes the list to the collection, which tries each type once. A subsystem receives the
 * collection in its Initialize and can have another type made first through
 * InitializeDependencyByType. Shutdown undoes this and allows a later Init.
 */
#include "GameFramework/GameInstance.h"

#include <algorithm>

TArray<FSubsystemClass>& GetRegisteredGameInstanceSubsystems()
{
	static TArray<FSubsystemClass> Classes;
	return Classes;
}

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
	return dynamic_cast<UGameInstance*>(GetOuter());
}

void FSubsystemCollectionBase::Initialize(UObject* InOuter, TArray<FSubsystemClass> InClasses)
{
	Outer = InOuter;
	Classes.clear();
	// The first entry of a type wins: A, B, A becomes A, B. The list is complete before anything
	// is created, so a subsystem can depend on a class that comes later in it.
	for (FSubsystemClass& Class : InClasses)
	{
		const bool bKnown = std::any_of(Classes.begin(), Classes.end(),
		                                [&Class](const FSubsystemClass& Other) { return Other.Type == Class.Type; });
		if (!bKnown)
		{
			Classes.push_back(std::move(Class));
		}
	}
	for (const FSubsystemClass& Class : Classes)
	{
		Create(Class);
	}
}

USubsystem* FSubsystemCollectionBase::Create(const FSubsystemClass& Class)
{
	if (std::find(Visited.begin(), Visited.end(), Class.Type) != Visited.end())
	{
		for (const auto& Subsystem : Subsystems)
		{
			const USubsystem& Existing = *Subsystem;
			if (std::type_index(typeid(Existing)) == Class.Type)
			{
				return Subsystem.get();
			}
		}
		// Being initialised right now (a dependency cycle) or chose not to be made.
		return nullptr;
	}
	// Marked before Initialize runs, so a dependency cycle ends in a null result instead of
	// endless recursion.
	Visited.push_back(Class.Type);
	std::unique_ptr<USubsystem> Subsystem = Class.Factory();
	Subsystem->InitializeObject(Outer, NAME_None);
	Subsystem->PostInitProperties();
	if (!Subsystem->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}
	Subsystem->Initialize(*this);
	USubsystem* Raw = Subsystem.get();
	// Stored only after Initialize returns, so dependencies come first: if A asks for B, the order
	// is B, A, and Deinitialize handles A before B.
	Subsystems.push_back(std::move(Subsystem));
	return Raw;
}

USubsystem* FSubsystemCollectionBase::InitializeDependencyByType(std::type_index Type)
{
	for (const FSubsystemClass& Class : Classes)
	{
		if (Class.Type == Type)
		{
			return Create(Class);
		}
	}
	return nullptr;
}

void FSubsystemCollectionBase::Deinitialize()
{
	for (auto It = Subsystems.rbegin(); It != Subsystems.rend(); ++It)
	{
		(*It)->Deinitialize();
	}
	// Destruction starts after the last Deinitialize call, so subsystems can still reach each
	// other during theirs.
	while (!Subsystems.empty())
	{
		Subsystems.pop_back();
	}
	Visited.clear();
	Classes.clear();
}

TArray<USubsystem*> FSubsystemCollectionBase::GetSubsystems() const
{
	TArray<USubsystem*> Result;
	for (const auto& Subsystem : Subsystems)
	{
		Result.push_back(Subsystem.get());
	}
	return Result;
}

UGameInstance::~UGameInstance()
{
	if (bInitialized)
	{
		Subsystems.Deinitialize();
	}
}

void UGameInstance::Init()
{
	if (bInitialized)
	{
		return;
	}
	bInitialized = true;
	ReceiveInit();
	// A copy, because Initialize moves entries out of its list and the registry has to stay filled
	// for the next instance.
	TArray<FSubsystemClass> Classes = GetRegisteredGameInstanceSubsystems();
	Classes.insert(Classes.end(), ExtraSubsystemClasses.begin(), ExtraSubsystemClasses.end());
	Subsystems.Initialize(this, std::move(Classes));
}

void UGameInstance::Shutdown()
{
	if (!bInitialized)
	{
		return;
	}
	ReceiveShutdown();
	Subsystems.Deinitialize();
	bInitialized = false;
}

#include "GameFramework/GameViewportClient.h"

UWorld* UGameViewportClient::GetWorld() const
{
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}
