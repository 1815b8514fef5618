#pragma once

// The game's door to the Aumbra sound engine: a game-instance subsystem whose Init starts the engine with the
// content's setup bank and one scene, whose functions send actions, variables and tags to that scene's root
// emitter, and whose OnNotificationReceived reports sound containers starting and stopping, on the game thread.
// The command-line switch "noaumbra" turns it all off.

#include "Core/Delegates.h"
#include "GameFramework/GameInstanceSubsystem.h"

#include "AumbraFiles.h"

#include <cstdint>
#include <memory>

enum class EAumbraNotificationType : uint8
{
	ContainerStart = 1,
	ContainerStop = 2,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(OnAumbraNotification, const FString&, NotificationLabel,
                                               EAumbraNotificationType, NotificationType, const FString&,
                                               NotificationContent);

class UAumbraSubsystem : public UGameInstanceSubsystem
{
public:
	~UAumbraSubsystem() override;
	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	void Init(const FString& SetupBank, const TArray<FString>& AdditionalBanksToLoad);
	void Commit();
	void StartAction(const FString& ActiondGUID, bool Autocommit);
	void SetVariable(const FString& VariableLabel, float Value, bool Autocommit);
	void AddTag(const FString& Tag, bool Autocommit);
	void RemoveTag(const FString& Tag, bool Autocommit);
	void RemoveAllTags(bool Autocommit);
	void Suspend();
	void Resume();
	void RegisterNotificationSet(const FString& NotificationSetLabel);
	void UnRegisterNotificationSet(const FString& NotificationSetLabel);

	// Runs on the game thread for every notification posted from the engine's notification thread.
	void BroadcastNotification(const FString& Label, EAumbraNotificationType Type, const FString& Content);

	OnAumbraNotification OnNotificationReceived;

	bool IsInitialised() const { return bInitialised; }
	bool IsSuspended() const { return bSuspended; }
	uint64_t GetRootEmitterId() const { return RootEmitterId; }

private:
	// Commits after a queued call that the engine accepted, when asked to.
	void CommitIf(uint32_t Answer, bool Autocommit);

	std::shared_ptr<FSilentLogReceiver> LogReceiver;
	uint64_t RootEmitterId = 0;
	bool bInitialised = false;
	bool bSuspended = false;
	// The key under which notifications find this subsystem (0 while none is registered).
	uintptr_t NotificationKey = 0;
};
