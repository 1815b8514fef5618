// The community goal's edits of the save text: thin calls of the save-text edits with the databases of the world's
// game instance, at the community-goal clock; and the event's status as the profile statistics read it.

#include "GameInstance/WGGameInstance.h"
#include "LiveContent/CommunityGoal.h"
#include "SaveData/ProfileStatsInterface.h"
#include "SaveData/SaveTextEdits.h"
#include "UObject/Interface.h"

ECommunityGoalStatus UWGCommunityGoal::GetCommunityGoalEventStatus(const UObject* WorldObject)
{
	// The same reads as the statistics' own event, so a content override of it answers here too.
	return WorldObject != nullptr && ImplementsInterface<IWGProfileStatsInterface>(WorldObject)
	           ? IWGProfileStatsInterface::Execute_GetCommunityGoalEventStatus(WorldObject)
	           : ECommunityGoalStatus::NotAllowed;
}

FString UWGCommunityGoal::SetCommunityGoalTeam(const UObject* WorldObject, EWeeklyCommunityGoalTeams Team,
                                               const FString& LoadString, bool bForce)
{
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	return Instance != nullptr ? SetCommunityGoalTeamInSaveJson(LoadString, Instance->GameDB, Instance->EventDatabase,
	                                                            Team, GetCommunityGoalCurrentTime(), bForce)
	                           : LoadString;
}

FString UWGCommunityGoal::CompletePreviousCommunityGoal(const UObject* WorldObject, const FString& LoadString,
                                                        FCommunityGoalRewards& Rewards)
{
	Rewards = {};
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	return Instance != nullptr
	           ? CompletePreviousCommunityGoalInSaveJson(LoadString, Instance->GameDB, Instance->EventDatabase,
	                                                     GetCommunityGoalCurrentTime(), Rewards)
	           : LoadString;
}

FString UWGCommunityGoal::Cheat_SetCommunityGoalConfiguration(const UObject* WorldObject, const FString& LoadString,
                                                              FCommunityChallengePeriodSetting_ID Configuration)
{
	// A cheat: a distribution build never takes it.
	const UWGGameInstance* Instance = FindWGGameInstance(WorldObject);
	if (Instance == nullptr || UWGGameInstance::IsGold())
	{
		return LoadString;
	}
	return SetCommunityGoalConfigurationInSaveJson(LoadString, Instance->GameDB, Instance->EventDatabase,
	                                               uint32(Configuration.GetIndex()));
}
