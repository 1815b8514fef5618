// The profile edits: achievements seen and unlocked, the gallery, the walk's totals, settings, notifications,
// unviewed content, progress markers, accessibility options and unlocks.

#include "SaveTextEditBodies.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBLookups.h"
#include "LiveContent/LiveContentTime.h"
#include "SaveData/ProfileStatsInterface.h"
#include "SaveData/SavedGameStats.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimGravestones.h"
#include "Simulation/SimRandom.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <cmath>

namespace
{
	/** Owned: the first entry of the item is New or Seen. */
	bool IsGalleryItemOwned(const FSavedProfile& Profile, uint32 Item)
	{
		// The first entry with the item's row decides and the loop stops there, so a later
		// duplicate of the same item has no say.
		for (const FGalleryItemInfo& Entry : Profile.GalleryItems)
		{
			if (uint32(Entry.ItemID.GetIndex()) == Item)
			{
				return Entry.State == EAchievementVisualState::New || Entry.State == EAchievementVisualState::Seen;
			}
		}
		// An item with no entry at all counts as not owned, just like one whose entry is in
		// another state.
		return false;
	}

	/** The unlock cost of an item type, or -1 for a type outside the table (nothing of it can be bought). */
	int64 GalleryTypeCost(const GameDB& Db, uint32 Type)
	{
		// The cost is widened to int64 so that -1 stays distinct from every real cost. With a
		// table of 4 types, type 4 gives -1, which CanPay then refuses.
		return Type < Db.GalleryItemTypes.size() ? int64(Db.GalleryItemTypes[Type].UnlockCost) : -1;
	}

	// The sign test has to stand beside the balance test: a price of -1 from GalleryTypeCost would
	// otherwise pass with an empty purse, because 0 >= -1. A price of 0 can be paid with no
	// tokens.
	bool CanPay(const FSavedProfile& Profile, int64 Price)
	{
		return Price >= 0 && int64(Profile.GalleryTokens) >= Price;
	}

	// Adds each id to the set as its row number or enum value and tells whether at least one was
	// new. An empty list, or one already held in full, gives false.
	template <typename TSetType, typename TIds>
	bool InsertAll(TSetType& Set, const TIds& Ids)
	{
		bool bAdded = false;
		for (const auto& Id : Ids)
		{
			uint32 Row = 0;
			// The loop variable is a const reference, so its type is decayed first; is_enum_v is
			// false for a reference, and an enum would then fall into the handle branch.
			if constexpr (std::is_enum_v<std::decay_t<decltype(Id)>>)
			{
				Row = uint32(Id);
			}
			else
			{
				Row = uint32(Id.GetIndex());
			}
			// The insert stands left of the || on purpose. The other way round, short-circuiting
			// would stop inserting after the first new id.
			bAdded = Set.insert(Row).second || bAdded;
		}
		return bAdded;
	}
}

namespace SaveEdits
{
	// The map's value is the "is new" flag, so seen means false. An achievement without an entry
	// is left alone and not added.
	bool MarkAchievementAsSeen(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		const auto Found = Records.Run->Achievements.find(Args.Row);
		if (Found == Records.Run->Achievements.end())
		{
			return false;
		}
		Found->second = false;
		return true; // written even when it was seen already
	}

	// Goes through every entry, so duplicates of an item are all marked. Entries in a state other
	// than New stay as they are, and without a New entry the edit reports no change.
	bool MarkGalleryItemAsSeen(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		bool bChanged = false;
		for (FGalleryItemInfo& Entry : Records.Profile.GalleryItems)
		{
			if (uint32(Entry.ItemID.GetIndex()) == Args.Row && Entry.State == EAchievementVisualState::New)
			{
				Entry.State = EAchievementVisualState::Seen;
				bChanged = true;
			}
		}
		return bChanged;
	}

	bool UnlockAchievementsByName(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		FProfileAchievementContext Context(*Records.Run, Records.Db);
		for (const FString& Name : Args.Names)
		{
			uint32 Row = 0;
			// A name the guidebook table does not hold is passed over, and the names after it are
			// still handled.
			if (FindGuidebookAchievementsRowIndex(Records.Db, Name.ToStdString().c_str(), Row))
			{
				SetAchievementProgressAndNotify(Context, Row, 100);
			}
		}
		// Copied once after the loop, so the results hold the events of all names together. The
		// edit answers true even when no name matched.
		CopyAchievementEvents(Context, Results.Events);
		return true;
	}

	// Args.Row is an item type here, while BuySpecificGalleryItem takes the row of one item.
	// Payment is checked before the draw, so a refusal leaves the results untouched.
	bool BuyGalleryItem(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		if (!CanPay(Records.Profile, GalleryTypeCost(Records.Db, Args.Row)))
		{
			return false;
		}
		// Every candidate equally likely, one draw each: the last whose draw of 1..k is 1 wins.
		FSimRandom Random(Args.Seed);
		// With three candidates, the first is taken at once, survives the second draw with 1/2 and
		// the third with 2/3, which makes 1/3. The second has 1/2 * 2/3 = 1/3, and the third 1/3.
		int32 Candidates = 0;
		uint32 Chosen = 0;
		for (uint32 Row = 0; Row < Records.Db.GalleryItems.size(); ++Row)
		{
			const GalleryItemsRow& Item = Records.Db.GalleryItems[Row];
			// Unfit rows are passed over before the count and the draw; counting them would skew
			// the odds of the real candidates.
			if (uint32(Item.Type) != Args.Row || Item.UnlockedByDefault || IsGalleryItemOwned(Records.Profile, Row))
			{
				continue;
			}
			// Counted before the draw, so the first candidate draws from 1..1 and is sure to be
			// taken. Chosen therefore holds a real candidate whenever Candidates is above 0.
			++Candidates;
			if (Random.RandomRange(1, Candidates) <= 1)
			{
				Chosen = Row;
			}
		}
		if (Candidates == 0)
		{
			return false;
		}
		Results.bSuccessful = true;
		Results.RecievedItem = FGalleryItem_ID(int32(Chosen));
		PurchaseGalleryItemInProfile(Records.Db, Chosen, *Records.Run, Records.Profile, Results.Events);
		return true;
	}

	bool BuySpecificGalleryItem(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults& Results)
	{
		// The row must be checked before it indexes the table on the next line.
		if (Args.Row >= Records.Db.GalleryItems.size())
		{
			return false;
		}
		const GalleryItemsRow& Item = Records.Db.GalleryItems[Args.Row];
		// The same three tests as in the random purchase: not a default item, payable at its
		// type's cost, and not owned yet.
		if (Item.UnlockedByDefault || !CanPay(Records.Profile, GalleryTypeCost(Records.Db, uint32(Item.Type))) ||
		    IsGalleryItemOwned(Records.Profile, Args.Row))
		{
			return false;
		}
		Results.bSuccessful = true;
		PurchaseGalleryItemInProfile(Records.Db, Args.Row, *Records.Run, Records.Profile, Results.Events);
		return true;
	}

	bool SetGalleryTokens(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		// The amount is added to a balance of 0 through the same helper that AwardStepProgress
		// uses, so both go by one rule for sums.
		return Assign(Records.Profile.GalleryTokens, AddGalleryTokens(0, Args.Amount));
	}

	bool AwardStepProgress(FSaveEditRecords& Records, const FSaveEditArgs&, FSaveEditResults& Results)
	{
		FStepTrackerSaveData& Walk = Records.Profile.StepTrackerData;
		// Must run before RewardedDistance moves up below, or the stretch from rewarded to total
		// would already be closed. It also sets the location results that the branches below test.
		Results.AwardedTokens = StepTokensBetween(Walk.RewardedDistance.Units, Walk.TotalDistance.Units,
		                                          Results.IsNewLocation, Results.NewLocation);
		Records.Profile.GalleryTokens = AddGalleryTokens(Records.Profile.GalleryTokens, Results.AwardedTokens);
		const FDateTime Now = FDateTime::UtcNow();
		// The later of the last location and the start of the walk, but never later than now.
		// Start on day 3, last location on day 10 and now day 12 give day 10. It is taken before
		// RecentLocationDate is overwritten.
		Results.DateOfPreviousLocation = std::min(std::max(Walk.RecentLocationDate, Walk.StartDate), Now);
		// The rewarded mark only moves forward. If the total drops from 800 to 500 after 800 was
		// rewarded, the mark stays at 800.
		if (Walk.TotalDistance.Units > Walk.RewardedDistance.Units)
		{
			Walk.RewardedDistance = Walk.TotalDistance;
			if (Results.IsNewLocation)
			{
				Walk.RecentLocationDate = Now;
			}
			return true;
		}
		if (Results.IsNewLocation)
		{
			Walk.RecentLocationDate = Now;
			return true;
		}
		// The tokens were added to the profile above, so a nonzero award must be reported as a
		// change even when neither mark nor date moved.
		return Results.AwardedTokens != 0;
	}

	bool UpdateStepTrackingData(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		const FStepTotalsForSave& Data = Args.Steps;
		// Ticks are 100 ns, so 600,000,000 make a minute: a start 30 seconds away gives 0.5 and is
		// refused. The absolute value treats a start ahead of the clock by the same measure.
		const double Ticks = std::fabs(double(FDateTime::UtcNow().GetTicks()) - double(Data.StartDate.GetTicks()));
		if (Ticks / 600000000.0 < 1.0)
		{
			return false; // a walk begun less than a minute ago has nothing to keep yet
		}
		FStepTrackerSaveData& Walk = Records.Profile.StepTrackerData;
		// Each Assign stands left of the ||, so all five run. RewardedDistance and
		// RecentLocationDate are left out because AwardStepProgress moves them.
		bool bChanged = Assign(Walk.StartDate, Data.StartDate);
		bChanged = Assign(Walk.TotalDistance.Units, Data.TotalDistance) || bChanged;
		bChanged = Assign(Walk.TotalSteps, Data.TotalSteps) || bChanged;
		bChanged = Assign(Walk.LastSyncDate, Data.MostRecentDataDate) || bChanged;
		bChanged = Assign(Walk.MaxDistanceTravelled.Units, Data.MaxDistance) || bChanged;
		return bChanged;
	}

	bool SetIsWheelchairUser(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return Assign(Records.Profile.StepTrackerData.IsWheelchairUser, Args.bFlag);
	}

	bool SetIsMainMenuMusicShuffled(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return Assign(Records.Profile.IsMainMenuMusicShuffled, Args.bFlag);
	}

	bool SetMainMenuMusic(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return Assign(Records.Profile.MainMenuMusic, uint8(Args.Amount));
	}

	bool SetActiveVisualFilter(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		// The filter is a row of the GalleryItems table, which is how the Profile section turns it
		// into a name.
		return Assign(Records.Profile.VisualFilter, Args.Row);
	}

	bool SetPostedNotificationTime(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		FSavedProfile& Profile = Records.Profile;
		const uint32 Time = uint32(Args.Amount);
		const uint32 Old = Profile.LastNotificationPostTime;
		// Without the flag, on a first posting (old time 0), when the time is cleared, or when it
		// does not move forward, there is no span to look at and the time alone is stored.
		if (Args.bFlag && Time != 0 && Old != 0 && Old < Time)
		{
			// The one-off notifications that fell due since the last posting count as shown.
			const FWGStatsContext Context{Args.Owner,      &Records.Visuals, &Profile,          Records.Run.get(),
			                              &Records.Db,     &Records.Events,  &Records.SlotKeys};
			TArray<FNotificationInstance> Due;
			ProfileStats::GetNotifications(Context, Seconds2020ToDateTime(Old), Seconds2020ToDateTime(Time), Due);
			for (const FNotificationInstance& Instance : Due)
			{
				// Notifications without a row in NotificationOneOffs are not remembered as
				// displayed.
				const bool bOneOff = std::any_of(Records.Db.NotificationOneOffs.begin(),
				                                 Records.Db.NotificationOneOffs.end(), [&](const auto& Row) {
					                                 return Row.Notification == Instance.NotificationID.GetIndex();
				                                 });
				if (bOneOff)
				{
					Profile.DisplayedOneOffNotifications.insert(uint32(Instance.NotificationID.GetIndex()));
				}
			}
		}
		// Stored last, because the span above starts at the old time. The one-offs need no flag of
		// their own: they are added only when Old < Time, so the time differs too.
		return Assign(Profile.LastNotificationPostTime, Time);
	}

	bool SetContentAsViewed(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		FUnviewedContent& Unviewed = Records.Profile.UnviewedContent;
		const FUnviewedContent& Viewed = Args.Viewed;
		bool bChanged = RemoveViewedIds(Unviewed.Cryptids, Viewed.Cryptids);
		bChanged = RemoveViewedIds(Unviewed.Scenarios, Viewed.Scenarios) || bChanged;
		bChanged = RemoveViewedIds(Unviewed.ScenarioTypeBreadcrumbs, Viewed.ScenarioTypeBreadcrumbs) || bChanged;
		bChanged = RemoveViewedIds(Unviewed.Animals, Viewed.Animals) || bChanged;
		bChanged = RemoveViewedIds(Unviewed.Fish, Viewed.Fish) || bChanged;
		// The two flags are copied, not merged: a false in Args clears a flag that was set.
		bChanged = Assign(Unviewed.IsRandomizePartyPopupShowed, Viewed.IsRandomizePartyPopupShowed) || bChanged;
		bChanged =
		    Assign(Unviewed.IsRandomizeCharacterPopupShowed, Viewed.IsRandomizeCharacterPopupShowed) || bChanged;
		return bChanged;
	}

	bool SetPlayerProgressMarker(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		TSet<uint32>& Markers = Records.Profile.ProgressMarkers;
		// Both branches report a real change only: adding a marker already held, or removing one
		// that is absent, gives false.
		return Args.bFlag ? Markers.insert(Args.Row).second : Markers.erase(Args.Row) != 0;
	}

	bool SetDistanceDisplayUnits(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return Assign(Records.Profile.StepTrackerData.DistanceUnits, EDistanceUnits(Args.Amount));
	}

	bool SetStepTrackerProgressDisplay(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return Assign(Records.Profile.StepTrackerData.ProgressDisplay, EStepTrackerProgressDisplay(Args.Amount));
	}

	bool SetAccessibilityOption(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		return SetIdFlagInMap(Records.Run->AccessibilitySettings, Args.Row, Args.bFlag, Args.Text.ToStdString());
	}

	bool DebugUnlockItems(FSaveEditRecords& Records, const FSaveEditArgs& Args, FSaveEditResults&)
	{
		const FUnlockableItemList& List = Args.Unlocks;
		FSimRunState& Run = *Records.Run;
		// This only adds; whatever was unlocked before stays. InsertAll stands left of each || so
		// that every list is handled.
		bool bChanged = InsertAll(Run.CharacterClassesUnlocked, List.Characters);
		bChanged = InsertAll(Run.EpitaphGroupsUnlocked, List.EpitaphGroups) || bChanged;
		bChanged = InsertAll(Run.ItemsUnlocked, List.Items) || bChanged;
		bChanged = InsertAll(Run.ScenariosUnlocked, List.Scenarios) || bChanged;
		bChanged = InsertAll(Run.WagonsUnlocked, List.Wagons) || bChanged;
		return bChanged;
	}
}
