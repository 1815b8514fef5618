// The game instance's profile setters: thin calls of the save-text edits with this instance's databases; the few
// that a running journey must see at once go to the game mode first.

#include "GameInstance/WGGameInstance.h"

#include "GameFramework/World.h"
#include "GameInstance/ProfileEditsGameMode.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/SaveTextEdits.h"

#include <algorithm>

namespace
{
	// The cast gives null for a game mode that does not implement the profile edits interface,
	// just as a missing world or game mode does. Callers then edit only the save text.
	IWGProfileEditsGameMode* RunningGameMode(const UWGGameInstance& Instance)
	{
		const UWorld* World = Instance.GetWorld();
		return World != nullptr ? dynamic_cast<IWGProfileEditsGameMode*>(World->GetAuthGameMode()) : nullptr;
	}

	// A negative index turns into a very large number, -1 into 4294967295, so a single check
	// against the table's size catches it, as GetContractsConditionSetIDs does.
	uint32 Row(const auto& Handle)
	{
		return uint32(Handle.GetIndex());
	}

	/** Whether the edit Function takes Row: a running game is told only of what the save would keep. */
	bool EditTakesRow(const char* Function, const GameDB& Db, uint32 RowIndex)
	{
		FSaveEditArgs Args;
		Args.Row = RowIndex;
		// An empty fault text means that the edit accepts the row. The lookup result is used
		// without a test, so Function must be the exact name of a known edit; only Row is filled
		// in, the other arguments keep their defaults.
		return SaveEditArgsFault(*FindSaveTextEdit(Function), Db, Args).empty();
	}

	using FConditionQuery = bool (UWGGameInstance::*)(FUnlockableContract_ID, FContractBountyConditionSet_ID,
	                                                  FContractBountyCondition_ID, const FString&);

	/** Every condition of the set answers true (each reads the whole text); true for a set without conditions. */
	bool EveryConditionOfSet(UWGGameInstance& Instance, FConditionQuery Query, FUnlockableContract_ID Contract,
	                         FContractBountyConditionSet_ID Set, const FString& LoadString)
	{
		bool bAll = true;
		for (const FContractBountyCondition_ID& Condition : Instance.GetContractBountyConditionIdList(Set))
		{
			// The query stands left of the && so that it runs for every condition, even after one
			// has answered false. Swapping the two sides would stop the queries at the first
			// false.
			bAll = (Instance.*Query)(Contract, Set, Condition, LoadString) && bAll;
		}
		return bAll;
	}
}

// Like the setters below, this leaves LoadString as it is and returns the edited text, so the
// caller must keep the result or the change is lost.
FString UWGGameInstance::MarkAchievementAsSeen(FGuidebookAchievement_ID Achievement, const FString& LoadString)
{
	return MarkAchievementAsSeenInSaveJson(LoadString, GameDB, EventDatabase, Row(Achievement));
}

FString UWGGameInstance::UnlockAchievementsByName(const TSet<FString>& AchievementNames, const FString& LoadString,
                                                  FGuidebookAchievementEvents& AchievementEvents)
{
	// The edit works on its own copy of the names, apart from the caller's set.
	const TSet<FString> Names = AchievementNames;
	return UnlockAchievementsByNameInSaveJson(LoadString, GameDB, EventDatabase, Names, AchievementEvents);
}

FString UWGGameInstance::MarkGalleryItemAsSeen(FGalleryItem_ID Item, const FString& LoadString)
{
	IWGProfileEditsGameMode* GameMode = RunningGameMode(*this);
	// The running game and the save text are two separate places, and both need the mark. The row
	// is checked first so that the game does not take an item which the text edit would refuse.
	if (GameMode != nullptr && EditTakesRow("MarkGalleryItemAsSeenInSaveJson", GameDB, Row(Item)))
	{
		GameMode->MarkGalleryItemAsSeenInProfile(Item);
	}
	return MarkGalleryItemAsSeenInSaveJson(LoadString, GameDB, EventDatabase, Row(Item));
}

// The item is not chosen by the caller, so the edit is handed one number from ProfileRandom and
// reports the item through RecievedItem. The number is drawn on each call, whether or not the
// purchase succeeds, so a refused purchase still moves the sequence on.
FString UWGGameInstance::BuyGalleryItem(FGalleryItemType_ID ItemType, const FString& LoadString, bool& bSuccessful,
                                        FGalleryItem_ID& RecievedItem, FGuidebookAchievementEvents& AchievementEvents)
{
	return BuyGalleryItemInSaveJson(LoadString, GameDB, EventDatabase, Row(ItemType), ProfileRandom.Next(), bSuccessful,
	                                RecievedItem, AchievementEvents);
}

// The caller names the item here, so no random number is drawn and no item is handed back.
FString UWGGameInstance::BuySpecificGalleryItem(FGalleryItem_ID Item, const FString& LoadString, bool& bSuccessful,
                                                FGuidebookAchievementEvents& AchievementEvents)
{
	return BuySpecificGalleryItemInSaveJson(LoadString, GameDB, EventDatabase, Row(Item), bSuccessful,
	                                        AchievementEvents);
}

FString UWGGameInstance::Cheat_SetGalleryTokens(int32 Amount, const FString& LoadString)
{
	// A cheat: a distribution build never takes it.
	if (IsGold())
	{
		return LoadString;
	}
	// A negative amount is raised to zero: -5 is passed on as 0, and 20 stays 20.
	return SetGalleryTokensInSaveJson(LoadString, GameDB, EventDatabase, std::max(Amount, 0));
}

// The outcome comes back in three parts: the text, bSuccessful and the achievement events. A
// caller should look at bSuccessful to learn whether the purchase took place, since a text is
// returned either way.
FString UWGGameInstance::BuyUnlockableContract(FUnlockableContract_ID UnlockableContract, const FString& LoadString,
                                               bool& bSuccessful, FGuidebookAchievementEvents& AchievementEvents)
{
	return BuyUnlockableContractInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContract), bSuccessful,
	                                       AchievementEvents);
}

FString UWGGameInstance::RewardPlayerForUnlockableContract(FUnlockableContract_ID UnlockableContractID,
                                                           const FString& LoadString, bool& bSuccessful)
{
	return RewardPlayerForUnlockableContractInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContractID),
	                                                   bSuccessful);
}

FString UWGGameInstance::MarkPurchasedContractAsSeen(FUnlockableContract_ID UnlockableContractID,
                                                     const FString& LoadString, bool& bSuccessful)
{
	return MarkPurchasedContractAsSeenInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContractID),
	                                             bSuccessful);
}

FString UWGGameInstance::SetBountyConditionReached(FUnlockableContract_ID UnlockableContractID,
                                                   FContractBountyConditionSet_ID ContractBountyConditionSetID,
                                                   FContractBountyCondition_ID ContractBountyConditionID,
                                                   const FString& LoadString, bool& bSuccessful,
                                                   FGuidebookAchievementEvents& AchievementEvents)
{
	(void)AchievementEvents; // recording a condition completes no achievement
	// A refusal hands back the text itself: an empty answer, stored, would erase the save.
	bSuccessful = false;
	// The contract, the set and the condition are passed as three separate rows, in this order.
	// All three are plain uint32 values by now, so the compiler would not notice if two of them
	// were swapped.
	return SetBountyConditionReachedInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContractID),
	                                           Row(ContractBountyConditionSetID), Row(ContractBountyConditionID),
	                                           bSuccessful);
}

FString UWGGameInstance::SetBountyConditionFailed(FUnlockableContract_ID UnlockableContractID,
                                                  FContractBountyConditionSet_ID FailedConditionSetID,
                                                  FContractBountyCondition_ID FailedConditionID,
                                                  const FString& LoadString, bool& bSuccessful)
{
	// Set before the call, so the test below reads false unless the edit reports success.
	bSuccessful = false;
	FString Out = SetBountyConditionFailedInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContractID),
	                                                 Row(FailedConditionSetID), Row(FailedConditionID), bSuccessful);
	// The popup appears only for a failure that was really recorded, so a refused edit shows the
	// player nothing. It names the contract and the set, not the single condition.
	if (bSuccessful)
	{
		ShowConditionFailedPopup(UnlockableContractID, FailedConditionSetID);
	}
	return Out;
}

FString UWGGameInstance::ReceiveBountyConditionsAchievements(const FString& LoadString,
                                                             FGuidebookAchievementEvents& AchievementEvents)
{
	return ReceiveBountyConditionsAchievementsInSaveJson(LoadString, GameDB, EventDatabase, AchievementEvents);
}

// Clears the marks of a contract's condition sets for another try. Failed marks go from each set,
// but reached marks go only from sets not yet complete. With conditions A and B, a set with only A
// reached loses that mark, while a set with both reached keeps them.
FString UWGGameInstance::ResetContractBountyConditions(FUnlockableContract_ID UnlockableContractID,
                                                       const FString& LoadString, const UObject* WorldObject)
{
	// Each edit takes the text left by the one before. Passing LoadString again inside the loops
	// would throw away the earlier resets.
	FString Text = LoadString;
	const uint32 Contract = Row(UnlockableContractID);
	for (const FContractBountyConditionSet_ID& Set : GetContractsConditionSetIDs(UnlockableContractID, WorldObject))
	{
		const TArray<FContractBountyCondition_ID> Conditions = GetContractBountyConditionIdList(Set);
		// Asked before this set's marks are touched, because clearing a reached mark first would
		// make a complete set look incomplete. A set without conditions counts as reached, and
		// both loops then have nothing to do.
		if (!IsReachedBountyConditionSet(UnlockableContractID, Set, Text))
		{
			for (const FContractBountyCondition_ID& Condition : Conditions)
			{
				Text = ResetReachedBountyConditionsInSaveJson(Text, GameDB, EventDatabase, Contract, Row(Set),
				                                              Row(Condition));
			}
		}
		for (const FContractBountyCondition_ID& Condition : Conditions)
		{
			// Runs for complete and incomplete sets alike, so no failed mark is meant to outlast
			// the reset.
			Text = ResetFailedBountyConditionsInSaveJson(Text, GameDB, EventDatabase, Contract, Row(Set), Row(Condition));
		}
	}
	return Text;
}

// Besides the new text, the edit fills in the awarded tokens and the details of the location, so
// one call gives a caller both what to store and what to show.
FString UWGGameInstance::AwardStepProgress(const FString& LoadString, int32& AwardedTokens, bool& IsNewLocation,
                                           int32& NewLocation, FDateTime& DateOfPreviousLocation)
{
	return AwardStepProgressInSaveJson(LoadString, GameDB, EventDatabase, AwardedTokens, IsNewLocation, NewLocation,
	                                   DateOfPreviousLocation);
}

FString UWGGameInstance::UpdateStepTrackingData(const FString& LoadString, const FStepTrackerData& Data)
{
	return UpdateStepTrackingDataInSaveJson(LoadString, GameDB, EventDatabase, Data);
}

FString UWGGameInstance::SetIsWheelchairUser(const FString& LoadString, bool IsWheelchairUser)
{
	return SetIsWheelchairUserInSaveJson(LoadString, GameDB, EventDatabase, IsWheelchairUser);
}

FString UWGGameInstance::SaveIsMainMenuMusicShuffled(bool bIsMainMenuMusicShuffled, const FString& LoadString)
{
	return SetIsMainMenuMusicShuffledInSaveJson(LoadString, GameDB, EventDatabase, bIsMainMenuMusicShuffled);
}

FString UWGGameInstance::SaveMainMenuMusic(EAumbraActions_Music Music, const FString& LoadString)
{
	// The value is passed on as a single byte, so a music value has to lie between 0 and 255 to
	// arrive unchanged.
	return SetMainMenuMusicInSaveJson(LoadString, GameDB, EventDatabase, uint8(Music));
}

FString UWGGameInstance::SaveActiveVisualFilter(FGalleryItem_ID VisualFilterID, const FString& LoadString)
{
	IWGProfileEditsGameMode* GameMode = RunningGameMode(*this);
	// The same order as in MarkGalleryItemAsSeen: the row is tested, the running game is told,
	// then the text is edited. If the row is refused, the text edit still runs and decides what to
	// return.
	if (GameMode != nullptr && EditTakesRow("SetActiveVisualFilterInSaveJson", GameDB, Row(VisualFilterID)))
	{
		GameMode->SetActiveVisualFilter(VisualFilterID);
	}
	return SetActiveVisualFilterInSaveJson(LoadString, GameDB, EventDatabase, Row(VisualFilterID));
}

FString UWGGameInstance::SetPostedNotificationTime(const FString& LoadString, const FDateTime& PostedDateUTC,
                                                   bool MarkPreviousNotificationsAsSeen)
{
	// The date is turned into a count of seconds before it goes to the edit, and no time zone is
	// applied here, so the caller must pass UTC. This edit also receives the instance itself.
	return SetPostedNotificationTimeInSaveJson(LoadString, GameDB, EventDatabase, this,
	                                           DateTimeToSeconds2020(PostedDateUTC), MarkPreviousNotificationsAsSeen);
}

FString UWGGameInstance::SetContentAsViewed(const FUnviewedContent& ViewedContent, const FString& LoadString)
{
	return SetContentAsViewedInSaveJson(LoadString, GameDB, EventDatabase, ViewedContent);
}

// The running game and the save text get the same setting, flag and optional value, so that the
// journey under way and the stored profile agree. With no running game mode only the text changes.
FString UWGGameInstance::EnableAccessibilityOption(EAccessibilitySetting Setting, const FString& OptionalValue,
                                                   const FString& LoadString)
{
	IWGProfileEditsGameMode* GameMode = RunningGameMode(*this);
	// The setting's number takes the place of a row in this check, so it is tested by the same
	// rules as a table row.
	if (GameMode != nullptr && EditTakesRow("SetAccessibilityOptionInSaveJson", GameDB, uint32(Setting)))
	{
		GameMode->SetAccessibilityOption(Setting, true, OptionalValue);
	}
	return SetAccessibilityOptionInSaveJson(LoadString, GameDB, EventDatabase, Setting, true, OptionalValue);
}

// Uses the same edit and the same check as EnableAccessibilityOption, with the flag false. A
// change to the order or the check in one of them belongs in the other too.
FString UWGGameInstance::DisableAccessibilityOption(EAccessibilitySetting Setting, const FString& LoadString)
{
	IWGProfileEditsGameMode* GameMode = RunningGameMode(*this);
	if (GameMode != nullptr && EditTakesRow("SetAccessibilityOptionInSaveJson", GameDB, uint32(Setting)))
	{
		GameMode->SetAccessibilityOption(Setting, false, FString());
	}
	return SetAccessibilityOptionInSaveJson(LoadString, GameDB, EventDatabase, Setting, false, FString());
}

// Setting and clearing a marker share one edit and differ only in the last argument. The running
// game mode is not told here, so during a journey the change exists only in the returned text.
FString UWGGameInstance::SetPlayerProgressMarker(EPlayerProgressMarkers Marker, const FString& LoadString)
{
	return SetPlayerProgressMarkerInSaveJson(LoadString, GameDB, EventDatabase, Marker, true);
}

FString UWGGameInstance::ClearPlayerProgressMarker(EPlayerProgressMarkers Marker, const FString& LoadString)
{
	return SetPlayerProgressMarkerInSaveJson(LoadString, GameDB, EventDatabase, Marker, false);
}

FString UWGGameInstance::SetDistanceDisplayUnits(EDistanceUnits Units, const FString& LoadString)
{
	// Only the returned text changes. GetDistanceDisplayUnits asks GetUserDistanceUnits and does
	// not see this text.
	return SetDistanceDisplayUnitsInSaveJson(LoadString, GameDB, EventDatabase, Units);
}

FString UWGGameInstance::SetStepTrackerProgressDisplay(EStepTrackerProgressDisplay ProgressDisplay,
                                                       const FString& LoadString)
{
	return SetStepTrackerProgressDisplayInSaveJson(LoadString, GameDB, EventDatabase, ProgressDisplay);
}

// The parameters must keep matching FConditionQuery, as must those of IsFailedBountyCondition,
// because the set queries pass both methods as member pointers.
bool UWGGameInstance::IsReachedBountyCondition(FUnlockableContract_ID UnlockableContractID,
                                               FContractBountyConditionSet_ID ContractBountyConditionSetID,
                                               FContractBountyCondition_ID ContractBountyConditionID,
                                               const FString& LoadString)
{
	return IsBountyConditionReachedInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContractID),
	                                          Row(ContractBountyConditionSetID), Row(ContractBountyConditionID));
}

bool UWGGameInstance::IsFailedBountyCondition(FUnlockableContract_ID UnlockableContractID,
                                              FContractBountyConditionSet_ID ContractBountyConditionSetID,
                                              FContractBountyCondition_ID ContractBountyConditionID,
                                              const FString& LoadString)
{
	return IsBountyConditionFailedInSaveJson(LoadString, GameDB, EventDatabase, Row(UnlockableContractID),
	                                         Row(ContractBountyConditionSetID), Row(ContractBountyConditionID));
}

// One condition still open makes the whole set unreached. ResetContractBountyConditions relies on
// this answer to decide whether the reached marks stay.
bool UWGGameInstance::IsReachedBountyConditionSet(FUnlockableContract_ID UnlockableContractID,
                                                  FContractBountyConditionSet_ID ContractBountyConditionSetID,
                                                  const FString& LoadString)
{
	return EveryConditionOfSet(*this, &UWGGameInstance::IsReachedBountyCondition, UnlockableContractID,
	                           ContractBountyConditionSetID, LoadString);
}

// All conditions must have failed: two out of three still give false. This is not the opposite of
// IsReachedBountyConditionSet, since a partly played set is neither, and a set without conditions
// is both.
bool UWGGameInstance::IsFailedBountyConditionSet(FUnlockableContract_ID UnlockableContractID,
                                                 FContractBountyConditionSet_ID ContractBountyConditionSetID,
                                                 const FString& LoadString)
{
	return EveryConditionOfSet(*this, &UWGGameInstance::IsFailedBountyCondition, UnlockableContractID,
	                           ContractBountyConditionSetID, LoadString);
}

// Walks the whole condition table and keeps the rows that point to this set, in table order. A
// condition's id is its row number, so matches in rows 4 and 7 give the ids 4 and 7. No match
// gives an empty list.
TArray<FContractBountyCondition_ID> UWGGameInstance::GetContractBountyConditionIdList(
    FContractBountyConditionSet_ID ContractBountyConditionSetID) const
{
	TArray<FContractBountyCondition_ID> Conditions;
	for (size_t Condition = 0; Condition < GameDB.ContractBountyConditions.size(); ++Condition)
	{
		if (GameDB.ContractBountyConditions[Condition].ConditionSet == ContractBountyConditionSetID.GetIndex())
		{
			Conditions.push_back(FContractBountyCondition_ID(int32(Condition)));
		}
	}
	return Conditions;
}

TArray<FContractBountyConditionSet_ID> UWGGameInstance::GetContractsConditionSetIDs(
    FUnlockableContract_ID UnlockableContractID, const UObject* WorldObject)
{
	// The leading colons are needed because the member GameDB hides the type of the same name
	// inside this class.
	const ::GameDB* Db = GetGameDBFromWorldObject(WorldObject);
	const uint32 Contract = Row(UnlockableContractID);
	if (Db == nullptr || Contract >= Db->UnlockableContracts.size())
	{
		// Three default ids, so the list has the same length as for a contract that was found and
		// a caller may index all three places.
		return TArray<FContractBountyConditionSet_ID>(3);
	}
	const UnlockableContractsRow& Found = Db->UnlockableContracts[Contract];
	// The ids are copied in column order without checking them, so a column that refers to no set
	// is still handed on.
	return {FContractBountyConditionSet_ID(Found.BountyCondition1), FContractBountyConditionSet_ID(Found.BountyCondition2),
	        FContractBountyConditionSet_ID(Found.BountyCondition3)};
}
