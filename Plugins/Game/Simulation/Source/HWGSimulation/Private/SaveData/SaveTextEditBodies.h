#pragma once

// The bodies of the save-text edits, one per table entry (SaveTextEdits.cpp holds the table). Each changes the
// records an edit read and says whether there is anything to write.

#include "SaveData/SaveTextEdits.h"

class FProfileAchievementContext;

#define WG_SAVE_EDIT_BODY(Name) bool Name(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)

namespace SaveEdits
{
	// The profile, its gallery, settings, walk, notifications and unlocks.
	WG_SAVE_EDIT_BODY(MarkAchievementAsSeen);
	WG_SAVE_EDIT_BODY(MarkGalleryItemAsSeen);
	WG_SAVE_EDIT_BODY(UnlockAchievementsByName);
	WG_SAVE_EDIT_BODY(BuyGalleryItem);
	WG_SAVE_EDIT_BODY(BuySpecificGalleryItem);
	WG_SAVE_EDIT_BODY(SetGalleryTokens);
	WG_SAVE_EDIT_BODY(AwardStepProgress);
	WG_SAVE_EDIT_BODY(UpdateStepTrackingData);
	WG_SAVE_EDIT_BODY(SetIsWheelchairUser);
	WG_SAVE_EDIT_BODY(SetIsMainMenuMusicShuffled);
	WG_SAVE_EDIT_BODY(SetMainMenuMusic);
	WG_SAVE_EDIT_BODY(SetActiveVisualFilter);
	WG_SAVE_EDIT_BODY(SetPostedNotificationTime);
	WG_SAVE_EDIT_BODY(SetContentAsViewed);
	WG_SAVE_EDIT_BODY(SetPlayerProgressMarker);
	WG_SAVE_EDIT_BODY(SetDistanceDisplayUnits);
	WG_SAVE_EDIT_BODY(SetStepTrackerProgressDisplay);
	WG_SAVE_EDIT_BODY(SetAccessibilityOption);
	WG_SAVE_EDIT_BODY(DebugUnlockItems);

	// Unlockable contracts, bounty conditions and the community goal.
	WG_SAVE_EDIT_BODY(BuyUnlockableContract);
	WG_SAVE_EDIT_BODY(RewardPlayerForUnlockableContract);
	WG_SAVE_EDIT_BODY(MarkPurchasedContractAsSeen);
	WG_SAVE_EDIT_BODY(IsBountyConditionReached);
	WG_SAVE_EDIT_BODY(SetBountyConditionReached);
	WG_SAVE_EDIT_BODY(IsBountyConditionFailed);
	WG_SAVE_EDIT_BODY(SetBountyConditionFailed);
	WG_SAVE_EDIT_BODY(ResetReachedBountyConditions);
	WG_SAVE_EDIT_BODY(ResetFailedBountyConditions);
	WG_SAVE_EDIT_BODY(ReceiveBountyConditionsAchievements);
	WG_SAVE_EDIT_BODY(SetCommunityGoalTeam);
	WG_SAVE_EDIT_BODY(CompletePreviousCommunityGoal);
	WG_SAVE_EDIT_BODY(SetCommunityGoalConfiguration);

#define WG_SAVE_EDIT_CHECK(Name) std::string Name(const GameDB& Db, const FSaveEditArgs& Args)

	// The argument checks (SaveEditChecks.cpp), shared by the edits whose arguments name the same things.
	WG_SAVE_EDIT_CHECK(CheckAchievementRow);
	WG_SAVE_EDIT_CHECK(CheckGalleryItemRow);
	WG_SAVE_EDIT_CHECK(CheckGalleryPurchase);
	WG_SAVE_EDIT_CHECK(CheckTokenCount);
	WG_SAVE_EDIT_CHECK(CheckStepTotals);
	WG_SAVE_EDIT_CHECK(CheckMenuMusic);
	WG_SAVE_EDIT_CHECK(CheckNotificationTime);
	WG_SAVE_EDIT_CHECK(CheckViewedContent);
	WG_SAVE_EDIT_CHECK(CheckProgressMarker);
	WG_SAVE_EDIT_CHECK(CheckDistanceUnits);
	WG_SAVE_EDIT_CHECK(CheckProgressDisplay);
	WG_SAVE_EDIT_CHECK(CheckAccessibilitySetting);
	WG_SAVE_EDIT_CHECK(CheckUnlocks);
	WG_SAVE_EDIT_CHECK(CheckContractRow);
	WG_SAVE_EDIT_CHECK(CheckBountyCondition);
	WG_SAVE_EDIT_CHECK(CheckCommunityGoalTeam);
	WG_SAVE_EDIT_CHECK(CheckCommunityGoalConfiguration);

#undef WG_SAVE_EDIT_CHECK

	/** Sets Field to Value; true when it differed. */
	template <typename T, typename U>
	bool Assign(T& Field, const U& Value)
	{
		if (Field == T(Value))
		{
			return false;
		}
		Field = T(Value);
		return true;
	}
}

#undef WG_SAVE_EDIT_BODY
