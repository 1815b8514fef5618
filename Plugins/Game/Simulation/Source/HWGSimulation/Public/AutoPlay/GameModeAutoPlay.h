#pragma once

// The auto-player's view of a game-mode core: its reads and the content's calls, made as the content makes them.
// The headless runner and the event tester own one next to their core and tick the auto-player after the core.

#include "AutoPlay/AutoPlayer.h"

class FWGGameModeCore;

class FGameModeAutoPlayGame : public IAutoPlayGame
{
public:
	explicit FGameModeAutoPlayGame(FWGGameModeCore& InCore) : Core(InCore) {}

	/** Where OpenLevel goes: the event tester ends its test there; without a handler opening a level does nothing. */
	TFunction<void(const FString&)> OnOpenLevel;

	bool IsSimEnabled() const override;
	EGameState GetGameState() const override;
	FAutoPlayEventView GetEventView() const override;
	bool IsEventPaused() const override;
	int32 GetPartySize() const override;
	bool HasNoWagon() const override;
	TArray<FShopWagonData> GetShopWagons() const override;
	bool IsAtRouteStart() const override;
	TArray<FRoute_ID> GetRouteOptions() const override;
	TArray<FWaypointConnection_ID> GetWaypointOptions() const override;
	FAutoPlayMenu GetEventMenuOptions() const override;
	TArray<uint32> GetAvailableQuestEvents(uint32 Quest) const override;
	bool IsModelMoving() const override;
	bool IsWaitingForSpeechBubbles() const override;
	int32 GetHuntingAmmoCount() const override;
	int32 GetFishingBaitCount() const override;

	void CheatSetQuestDebugEventEnable(bool bEnabled) override;
	void AddFirstRandomCharacter() override;
	void CharacterSetupComplete() override;
	void ShopSetWagon(FWagon_ID Wagon) override;
	bool ShopCheckout() override;
	void ShopCancel() override;
	void SetDepartLocation() override;
	void SetRoute(FRoute_ID Route) override;
	void SetWaypoint(FWaypointConnection_ID Waypoint) override;
	void SetEventContinue() override;
	void SetMenuOption(int32 Index) override;
	void NotifyMenuTimedOut() override;
	void QueueEvent(uint32 Event) override;
	void SendAutotestEvent(const FString& EventName, bool bValue) override;
	void OpenLevel(const FString& LevelName) override;

	void FishingMinigameFinished(int32 Meat, int32 Score, int32 BaitUsed) override;
	void HuntingMinigameFinished(int32 Meat, int32 Pelts, int32 ShotsFired, int32 ShotsHit, int32 Score) override;
	void EndRaft(int32 CollisionCount, int32 Score) override;
	void EndRepairWagonRequest() override;
	void ContinueJourney() override;
	void SetEventModelTravelProgress(float CompleteAmount) override;
	void NotifySpeechBubblesFinished() override;
	void InstallTestNodeObserver(FEventTestQueue& TestQueue) override;

private:
	FWGGameModeCore& Core;
};
