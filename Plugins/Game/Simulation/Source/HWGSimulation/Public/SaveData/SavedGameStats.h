#pragma once

// The statistics of a profile read from a save text, outside a run, and the pieces the save edits share: a detached
// answerer over stored pointers, the stand-alone achievement context, buying a gallery item and marking content
// as viewed.

#include "Core/Containers.h"
#include "Core/String.h"
#include "SaveData/GuidebookAchievementEvents.h"
#include "SaveData/ProfileStatsInterface.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SavedProfile.h"
#include "Simulation/SimAchievements.h"
#include "Simulation/SimEvent.h"
#include "UObject/Object.h"

#include <memory>
#include <vector>

struct FSimRunState;

/** What one profile-only read of a save text produced; answers the profile statistics from it. */
class UWGSavedGameStats : public UObject, public IWGProfileStatsInterface
{
public:
	UWGSavedGameStats();
	~UWGSavedGameStats() override;

	/**
	 * Reads SaveText (profile only, as the null scenario's slot) into a new object under Outer. The object is
	 * handed out for OK and both recoveries; for Error_Version and Error_Corrupt it is destroyed and null returned.
	 * OutResult, when given, receives the read's result either way. Now: the clock the read judges stored runs by
	 * (default: UTC now).
	 */
	static UWGSavedGameStats* CreateFromSaveText(UObject* Outer, const FString& SaveText,
	                                             ELoadResult* OutResult = nullptr, const FDateTime* Now = nullptr);

	/** All null unless the world's game instance is the game's and a run state is held. */
	FWGStatsContext GetStatsContext() const override;

	FVisuals Visuals;
	std::unique_ptr<FSimRunState> RunState;
	FSavedProfile Profile;
	TArray<FString> ActiveScenarios; // the slot keys of the runs in progress
};

/** The profile statistics over seven stored pointers, for code that holds the data but no engine object. */
class FDetachedStatsContext final : public IWGProfileStatsInterface
{
public:
	explicit FDetachedStatsContext(const FWGStatsContext& InContext) : Context(InContext) {}
	const UObject* GetInterfaceObject() const override { return nullptr; }
	FWGStatsContext GetStatsContext() const override { return Context; }

private:
	FWGStatsContext Context;
};

/**
 * Runs the achievement rules over a run state outside a run and keeps the events they post. Progress of an
 * achievement that resets with every run goes into a map of its own and ends with the context.
 */
class FProfileAchievementContext final : public IAchievementHost
{
public:
	FProfileAchievementContext(FSimRunState& InRunState, const GameDB& InDb) : RunState(InRunState), Db(InDb) {}

	const FSimRunState& GetRunState() const override { return RunState; }
	FSimRunState& GetRunState() override { return RunState; }
	const GameDB* GetGameDB() override { return &Db; }
	bool IsAchievementIgnored(uint32) override { return false; }
	void PostEvent(const FSimEvent& Event) override { Events.push_back(Event); }
	TMap<uint32, uint32>& GetAchievementProgressMap(uint32 Achievement) override;

	const std::vector<FSimEvent>& GetEvents() const { return Events; }

private:
	FSimRunState& RunState;
	const GameDB& Db;
	std::vector<FSimEvent> Events;
	TMap<uint32, uint32> OwnProgress;
};

/** Appends the completions (event 66) and progress notifications (event 67) of Context, in the order posted. */
void CopyAchievementEvents(const FProfileAchievementContext& Context, FGuidebookAchievementEvents& Events);

/**
 * Adds gallery item Item as New, takes its type's cost from the tokens and counts the gallery achievements up to
 * the new number of items, appending what completed and what moved to Events. The caller has checked that the
 * item may be bought and the tokens cover it.
 */
void PurchaseGalleryItemInProfile(const GameDB& Db, uint32 Item, FSimRunState& RunState, FSavedProfile& Profile,
                                  FGuidebookAchievementEvents& Events);

/** Takes every id of Viewed out of Unviewed; true when one was there. */
template <typename TSetType>
bool RemoveViewedIds(TSetType& Unviewed, const TSetType& Viewed)
{
	bool bRemoved = false;
	for (const auto& Id : Viewed)
	{
		if (Unviewed.empty())
		{
			break;
		}
		bRemoved = Unviewed.erase(Id) != 0 || bRemoved;
	}
	return bRemoved;
}
