/*
 * Turns a save text into an object that statistics can be asked of, and applies gallery purchases
 * to a profile. CreateFromSaveText fills the run state, profile, visuals and active scenarios in
 * one read; GetStatsContext later lends out pointers to them, joined with the databases of the
 * game instance found through the object's world. PurchaseGalleryItemInProfile sets achievement
 * progress through a context that queues events, and CopyAchievementEvents then sorts those into
 * completed and updated lists.
 */
#include "SaveData/SavedGameStats.h"

#include "GameDB/GameDB.h"
#include "GameFramework/World.h"
#include "GameInstance/WGGameInstance.h"
#include "SaveData/SaveDataJson.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimRunState.h"

UWGSavedGameStats::UWGSavedGameStats() = default;
UWGSavedGameStats::~UWGSavedGameStats() = default;

namespace
{
	const UWGGameInstance* GameInstanceOf(const UObject* Object)
	{
		const UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
		return World != nullptr ? dynamic_cast<const UWGGameInstance*>(World->GetGameInstance()) : nullptr;
	}
}

UWGSavedGameStats* UWGSavedGameStats::CreateFromSaveText(UObject* Outer, const FString& SaveText,
                                                         ELoadResult* OutResult, const FDateTime* Now)
{
	UWGSavedGameStats* Stats = NewObject<UWGSavedGameStats>(Outer);
	const UWGGameInstance* Instance = GameInstanceOf(Stats);
	// With no game instance, the database comes from the lookup on a null object and the events
	// from an empty static database, which outlives the references taken to it.
	const GameDB& Db = Instance != nullptr ? Instance->GameDB : *GetGameDBFromWorldObject(nullptr);
	static const FEventDatabase NoEvents;
	const FEventDatabase& Events = Instance != nullptr ? Instance->EventDatabase : NoEvents;
	Stats->RunState = std::make_unique<FSimRunState>(Db);
	const uint32 NullScenario = uint32(Db.GlobalNulls.Scenario);
	const std::string SlotKey = NullScenario < Db.Scenarios.size() ? Db.Scenarios[NullScenario].Name : std::string();
	FString OtherRuns;
	const ELoadResult Result =
	    ReadSaveDataJson(SaveText, SlotKey, Db, Events, Now != nullptr ? *Now : FDateTime::UtcNow(), *Stats->RunState,
	                     Stats->Profile, Stats->Visuals, OtherRuns, Stats->ActiveScenarios, SaveReadProfileOnly);
	if (OutResult != nullptr)
	{
		*OutResult = Result;
	}
	// The order of the result values matters: anything up to OK_Recover_Major still yields an
	// object, while a worse result destroys it and returns null. OutResult is set before this, so
	// the caller can still learn why.
	if (Result > ELoadResult::OK_Recover_Major)
	{
		DestroyObject(Stats);
		return nullptr;
	}
	return Stats;
}

FWGStatsContext UWGSavedGameStats::GetStatsContext() const
{
	const UWGGameInstance* Instance = GameInstanceOf(this);
	if (Instance == nullptr || RunState == nullptr)
	{
		return {};
	}
	// The pointers lead into this object and its game instance, so the context must not outlive
	// either.
	return {this, &Visuals, &Profile, RunState.get(), &Instance->GameDB, &Instance->EventDatabase, &ActiveScenarios};
}

TMap<uint32, uint32>& FProfileAchievementContext::GetAchievementProgressMap(uint32 Achievement)
{
	// Progress that resets goes to the context's own map, other progress to the run state. An id
	// past the table counts as not resetting.
	const bool bResets = Achievement < Db.GuidebookAchievements.size() && Db.GuidebookAchievements[Achievement].Resets;
	return bResets ? OwnProgress : RunState.AchievementProgress;
}

void PurchaseGalleryItemInProfile(const GameDB& Db, uint32 Item, FSimRunState& RunState, FSavedProfile& Profile,
                                  FGuidebookAchievementEvents& Events)
{
	Profile.GalleryItems.push_back({FGalleryItem_ID(int32(Item)), EAchievementVisualState::New});
	if (Item < Db.GalleryItems.size())
	{
		const uint32 Type = uint32(Db.GalleryItems[Item].Type);
		if (Type < Db.GalleryItemTypes.size())
		{
			Profile.GalleryTokens -= uint32(Db.GalleryItemTypes[Type].UnlockCost);
		}
	}
	FProfileAchievementContext Context(RunState, Db);
	// Counted after the new item was added: with 4 items owned before, every listed achievement is
	// set to 5.
	const uint32 Owned = uint32(Profile.GalleryItems.size());
	for (const GalleryItemAchievementsRow& Row : Db.GalleryItemAchievements)
	{
		SetAchievementProgressAndNotify(Context, uint32(Row.Achievement), Owned);
	}
	CopyAchievementEvents(Context, Events);
}

void CopyAchievementEvents(const FProfileAchievementContext& Context, FGuidebookAchievementEvents& Events)
{
	for (const FSimEvent& Event : Context.GetEvents())
	{
		const FGuidebookAchievement_ID Achievement(int32(Event.GetU32(0)));
		if (Event.GetType() == ESimEventType::GuidebookAchievementCompleted)
		{
			Events.GuidebookAchievementCompleted.push_back(Achievement);
		}
		else if (Event.GetType() == ESimEventType::GuidebookAchievementProgressUpdated)
		{
			Events.GuidebookAchievementProgressUpdated.push_back(Achievement);
		}
	}
}
