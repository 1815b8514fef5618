/*
 * Turns the run's recorded guidebook achievements into what the guidebook shows: a state for each
 * achievement, counts for each page and overall completion. The free functions at the top compute
 * from the database and run data they are given. The game mode's methods below check that a
 * simulation exists, then call them or walk the cached page and chapter groups. Reading changes
 * nothing in the run: the three methods that alter progress or mark an entry as seen only queue a
 * simulation command. In the run's achievement map a present key means completed, and its value
 * tells whether it is still new.
 */
#include "GameMode/GameModeGuidebook.h"

#include "GameDB/GameDB.h"
#include "GameMode/GameModeCore.h"
#include "GameMode/GameModeScore.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"

namespace
{
	bool IsNullAchievement(const GameDB& Db, uint32 Achievement)
	{
		return Achievement == uint32(Db.GlobalNulls.GuidebookAchievement);
	}

	/** The row's bucket; a row outside the groups has none, so nothing is counted for it. */
	template <typename T>
	T* Bucket(TArray<T>& Groups, int32 Row)
	{
		// The pointer aims into Groups, so it holds only while that array keeps its size. The
		// callers here size their arrays before asking for a bucket.
		return Row >= 0 && size_t(Row) < Groups.size() ? &Groups[size_t(Row)] : nullptr;
	}
}

FGuidebookGroups GroupGuidebookAchievementsByPage(const GameDB& Db)
{
	// One group per page row, sized up front, so a page without achievements still has an empty
	// group and the index of a group is its page row.
	FGuidebookGroups Groups(Db.GuidebookPages.size());
	for (size_t Row = 0; Row < Db.GuidebookAchievements.size(); ++Row)
	{
		// The null row is a placeholder, and leaving it out keeps it from being listed on a page
		// or raising the number of achievements a page needs to be complete.
		if (!IsNullAchievement(Db, uint32(Row)))
		{
			if (TArray<uint32>* Page = Bucket(Groups, Db.GuidebookAchievements[Row].Page))
			{
				Page->push_back(uint32(Row));
			}
		}
	}
	return Groups;
}

FGuidebookGroups GroupGuidebookPagesByChapter(const GameDB& Db)
{
	FGuidebookGroups Groups(Db.GuidebookChapters.size());
	for (size_t Row = 0; Row < Db.GuidebookPages.size(); ++Row)
	{
		if (TArray<uint32>* Chapter = Bucket(Groups, Db.GuidebookPages[Row].Chapter))
		{
			Chapter->push_back(uint32(Row));
		}
	}
	return Groups;
}

// The tests run from least to most progress. The null row and rows past the table are Locked, a
// row the run has no entry for is Unlocked, and a recorded one is New or Seen by its flag.
EAchievementVisualState GetGuidebookAchievementState(const GameDB& Db, const FSimRunSaveData& Run, uint32 Achievement)
{
	if (IsNullAchievement(Db, Achievement) || Achievement >= Db.GuidebookAchievements.size())
	{
		return EAchievementVisualState::Locked;
	}
	const auto Found = Run.Achievements.find(Achievement);
	if (Found == Run.Achievements.end())
	{
		return EAchievementVisualState::Unlocked;
	}
	return Found->second ? EAchievementVisualState::New : EAchievementVisualState::Seen;
}

// Does for the whole table what GetGuidebookAchievementState does for one row. It starts with
// every row Unlocked and then visits only the recorded achievements, so no map lookup is needed
// per row. Both outputs are indexed by database row, and their earlier contents are dropped.
void ComputeGuidebookProgress(const GameDB& Db, const FSimRunSaveData& Run, TArray<EAchievementVisualState>& OutStates,
                              TArray<FPageProgress>& OutPages)
{
	OutStates.assign(Db.GuidebookAchievements.size(), EAchievementVisualState::Unlocked);
	OutPages.assign(Db.GuidebookPages.size(), FPageProgress());
	const uint32 Null = uint32(Db.GlobalNulls.GuidebookAchievement);
	if (Null < OutStates.size())
	{
		OutStates[Null] = EAchievementVisualState::Locked;
	}
	for (const auto& [Achievement, bIsNew] : Run.Achievements)
	{
		// This test must come before both uses below, since the number indexes OutStates and the
		// achievement table, which have the same size.
		if (Achievement >= OutStates.size())
		{
			continue;
		}
		OutStates[Achievement] = bIsNew ? EAchievementVisualState::New : EAchievementVisualState::Seen;
		if (FPageProgress* Page = Bucket(OutPages, Db.GuidebookAchievements[Achievement].Page))
		{
			// The conditional selects the counter itself, not a copy of it, so the increment lands
			// in the page's record.
			++(bIsNew ? Page->NumAchievementsNew : Page->NumAchievementsSeen);
		}
	}
}

void BuildGuidebookAchievementProgressArray(const GameDB& Db, const TMap<uint32, uint32>& Progress,
                                            TArray<int32>& OutProgress)
{
	// Rows without recorded progress read as 0, and entries beyond the table are ignored, so the
	// array always matches the table's length.
	OutProgress.assign(Db.GuidebookAchievements.size(), 0);
	for (const auto& [Achievement, Value] : Progress)
	{
		if (Achievement < OutProgress.size())
		{
			OutProgress[Achievement] = int32(Value);
		}
	}
}

void CountGuidebookCompletion(const FSimRunSaveData& Run, uint32 XP, const GameDB& Db, int32& OutCompleted,
                              int32& OutTotal)
{
	// Every step is worth 2 except a fish's, which are worth 1 each: caught, and caught at trophy size.
	int32 Steps = 0;
	int32 Done = 0;
	// The first rating is where a player starts and takes no step to reach: five ratings make four
	// steps. The null achievement is taken off the same way further down.
	Steps += int32(Db.PlayerRatings.size()) - 1;
	Done += int32(FindPlayerRating(Db, XP));
	for (const ScenarioTypesRow& Type : Db.ScenarioTypes)
	{
		Steps += Type.IsHidden ? 0 : 1;
	}
	Done += int32(Run.ScenarioTypesComplete.size());
	Steps += int32(Db.GuidebookAchievements.size()) - 1;
	Done += int32(Run.Achievements.size());
	for (size_t Row = 0; Row < Db.CollectableAnimals.size(); ++Row)
	{
		if (Db.CollectableAnimals[Row].Hidden)
		{
			continue;
		}
		++Steps;
		const auto Found = Run.TotalAnimals.find(uint32(Row));
		// An entry with a count of 0 is treated like no entry at all.
		Done += Found != Run.TotalAnimals.end() && Found->second != 0 ? 1 : 0;
	}
	int32 FishSteps = 0;
	int32 FishDone = 0;
	for (size_t Row = 0; Row < Db.FishingFishs.size(); ++Row)
	{
		const FishingFishsRow& Fish = Db.FishingFishs[Row];
		if (Fish.ExcludedFromCollection)
		{
			continue;
		}
		FishSteps += 2;
		const auto Found = Run.TotalFish.find(uint32(Row));
		if (Found != Run.TotalFish.end() && Found->second.first != 0)
		{
			// An uncaught fish adds nothing, a caught one 1, and one whose recorded second value
			// reaches the threshold 2. Equal to the threshold is enough.
			FishDone += Found->second.second >= Fish.TrophyThredsold ? 2 : 1;
		}
	}
	// With 10 ordinary steps and 3 fish the total is 6 + 20 = 26. With 4 steps done, one fish at
	// trophy size and one below it, the completed part is 3 + 8 = 11.
	OutTotal = FishSteps + 2 * Steps;
	OutCompleted = FishDone + 2 * Done;
}

int32 GetGuidebookCompletePercent(const FSimRunSaveData& Run, uint32 XP, const GameDB& Db)
{
	int32 Completed = 0;
	int32 Total = 0;
	CountGuidebookCompletion(Run, XP, Db, Completed, Total);
	// Integer division rounds down, so 11 of 26 gives 42 and 199 of 200 gives 99: 100 is not shown
	// before everything counted is done. The test for 0 guards the division.
	return Total == 0 ? 0 : Completed * 100 / Total;
}

// Works upwards in two passes: recorded achievements are counted per page, then full pages per
// chapter. Both groupings must come from the same database as Db, because their sizes are the
// targets the counts are compared with.
FGuidebookCompletion ComputeGuidebookCompletion(const GameDB& Db, const FGuidebookGroups& AchievementsByPage,
                                                const FGuidebookGroups& PagesByChapter,
                                                const TMap<uint32, bool>& Achievements)
{
	FGuidebookCompletion Out;
	Out.TotalChapters = int32(Db.GuidebookChapters.size());
	Out.TotalPages = int32(Db.GuidebookPages.size());
	Out.TotalAchievements = int32(Db.GuidebookAchievements.size());
	TArray<size_t> PageDone(Db.GuidebookPages.size(), 0);
	for (const auto& [Achievement, bIsNew] : Achievements)
	{
		(void)bIsNew;
		// New and seen entries count alike, as being in the map is what makes an achievement
		// complete.
		++Out.CompleteAchievements;
		if (Achievement < Db.GuidebookAchievements.size())
		{
			if (size_t* Page = Bucket(PageDone, Db.GuidebookAchievements[Achievement].Page))
			{
				++*Page;
			}
		}
	}
	TArray<size_t> ChapterDone(Db.GuidebookChapters.size(), 0);
	for (size_t Page = 0; Page < PageDone.size() && Page < AchievementsByPage.size(); ++Page)
	{
		// Map keys are unique, so the count matches the group's size once every achievement of the
		// page is recorded: 2 of 3 leaves it open. A page with no achievements matches at 0 and
		// counts as complete, and so does a chapter without pages below.
		if (PageDone[Page] == AchievementsByPage[Page].size())
		{
			++Out.CompletePages;
			if (size_t* Chapter = Bucket(ChapterDone, Db.GuidebookPages[Page].Chapter))
			{
				++*Chapter;
			}
		}
	}
	for (size_t Chapter = 0; Chapter < ChapterDone.size() && Chapter < PagesByChapter.size(); ++Chapter)
	{
		Out.CompleteChapters += ChapterDone[Chapter] == PagesByChapter[Chapter].size() ? 1 : 0;
	}
	return Out;
}

// The game mode's guidebook calls.


namespace
{
	/** A real, non-null achievement row: the only rows the guidebook commands accept. */
	bool IsGuidebookAchievement(const GameDB& Db, FGuidebookAchievement_ID Achievement)
	{
		const int32 Row = Achievement.GetIndex();
		return Row >= 0 && size_t(Row) < Db.GuidebookAchievements.size() && !IsNullAchievement(Db, uint32(Row));
	}
}

void FWGGameModeCore::GetGuidebookPageInfosOfChapter(FGuidebookChapter_ID Chapter,
                                                     TArray<FGuidebookPageInfo>& Pages) const
{
	// Cleared before any early return, so the caller gets an empty list and not its old contents
	// when there is no simulation or the chapter is out of range.
	Pages.clear();
	if (!HasSimulation())
	{
		return;
	}
	const int32 Row = Chapter.GetIndex();
	if (Row < 0 || size_t(Row) >= PagesByChapter.size())
	{
		return;
	}
	for (uint32 Page : PagesByChapter[size_t(Row)])
	{
		FGuidebookPageInfo Info;
		Info.ID = FGuidebookPage_ID(int32(Page));
		for (size_t Entry = 0; Page < AchievementsByPage.size() && Entry < AchievementsByPage[Page].size(); ++Entry)
		{
			const uint32 Achievement = AchievementsByPage[Page][Entry];
			const auto Found = GetRunState().Achievements.find(Achievement);
			if (Found != GetRunState().Achievements.end())
			{
				++(Found->second ? Info.NumAchievementsNew : Info.NumAchievementsSeen);
			}
		}
		Pages.push_back(Info);
	}
}

void FWGGameModeCore::GetGuidebookAchievementInfosOfPage(FGuidebookPage_ID Page,
                                                         TArray<FGuidebookAchievementInfo>& Achievements) const
{
	Achievements.clear();
	if (!HasSimulation())
	{
		return;
	}
	const int32 Row = Page.GetIndex();
	if (Row < 0 || size_t(Row) >= AchievementsByPage.size())
	{
		return;
	}
	for (uint32 Achievement : AchievementsByPage[size_t(Row)])
	{
		// Uses the single lookup, so a page's list and a direct query agree on state and progress.
		Achievements.push_back(GetGuidebookAchievementInfo(FGuidebookAchievement_ID(int32(Achievement))));
	}
}

FGuidebookAchievementInfo FWGGameModeCore::GetGuidebookAchievementInfo(FGuidebookAchievement_ID AchievementID) const
{
	FGuidebookAchievementInfo Info;
	Info.ID = AchievementID;
	// Without a simulation, or for a negative index, the result carries the requested ID and the
	// defaults of its type.
	if (HasSimulation() && AchievementID.GetIndex() >= 0)
	{
		const uint32 Row = uint32(AchievementID.GetIndex());
		Info.State = GetGuidebookAchievementState(GetGameDB(), GetRunState(), Row);
		// The state lookup handles a row past the table by itself. The progress lookup is only
		// reached for a row inside it.
		Info.Progress = Row < GetGameDB().GuidebookAchievements.size()
		                    ? int32(GetAchievementProgress(Row, GetRunState(), GetGameDB()))
		                    : 0;
	}
	return Info;
}

EAchievementVisualState FWGGameModeCore::GetGuidebookAchievementVisualState(FGuidebookAchievement_ID Achievement) const
{
	return GetGuidebookAchievementInfo(Achievement).State;
}

void FWGGameModeCore::GetGuidebookProgress(TArray<EAchievementVisualState>& OutAchievements,
                                           TArray<FPageProgress>& OutPages) const
{
	OutAchievements.clear();
	OutPages.clear();
	if (HasSimulation())
	{
		ComputeGuidebookProgress(GetGameDB(), GetRunState(), OutAchievements, OutPages);
	}
}

void FWGGameModeCore::GetGuidebookAchievementsCompletedThisRun(TArray<FGuidebookAchievement_ID>& Achievements) const
{
	Achievements.clear();
	// The conditional produces a temporary list, which the range-based loop keeps alive until it
	// ends.
	for (uint32 Row : HasSimulation() ? GetRunState().AchievementsCompletedThisRun : std::vector<uint32>())
	{
		Achievements.push_back(FGuidebookAchievement_ID(int32(Row)));
	}
}

void FWGGameModeCore::GetGuidebookCompletePercent(int32& CompletionPercent) const
{
	// The leading :: is needed because this method hides the free function of the same name.
	CompletionPercent = HasSimulation() ? ::GetGuidebookCompletePercent(GetRunState(), SavedProfile.XP, GetGameDB()) : 0;
}

FGuidebookCompletion FWGGameModeCore::GetGuidebookCompletion() const
{
	if (!HasSimulation())
	{
		return {};
	}
	return ComputeGuidebookCompletion(GetGameDB(), AchievementsByPage, PagesByChapter, GetRunState().Achievements);
}

void FWGGameModeCore::SetGuidebookProgress(FGuidebookAchievement_ID Achievement, int32 NewProgress)
{
	// Zero and negative values are dropped here, before the conversion to unsigned could turn them
	// into huge ones.
	if (HasSimulation() && NewProgress > 0 && IsGuidebookAchievement(GetGameDB(), Achievement))
	{
		QueueSimCommand({uint32(ESimCommandType::SetGuidebookProgress), uint32(Achievement.GetIndex()), 0,
		                 uint32(NewProgress), 0, 0, nullptr});
	}
}

void FWGGameModeCore::IncrementGuidebookProgress(FGuidebookAchievement_ID Achievement, int32 IncreaseBy)
{
	if (HasSimulation() && IsGuidebookAchievement(GetGameDB(), Achievement))
	{
		// Same command type as SetGuidebookProgress. The third value, 1 here and 0 there, tells
		// adding from setting.
		QueueSimCommand({uint32(ESimCommandType::SetGuidebookProgress), uint32(Achievement.GetIndex()), 1,
		                 uint32(IncreaseBy), 0, 0, nullptr});
	}
}

void FWGGameModeCore::MarkGuidebookAchievementAsSeen(FGuidebookAchievement_ID Achievement)
{
	if (HasSimulation() && IsGuidebookAchievement(GetGameDB(), Achievement))
	{
		QueueSimCommand({uint32(ESimCommandType::MarkGuidebookAchievementAsSeen), uint32(Achievement.GetIndex()), 0, 0,
		                 0, 0, nullptr});
	}
}
