/*
 * Answers guidebook and location visual lookups by scanning whole tables. The guidebook queries
 * share one collector that filters, then sorts handles; the visual lookup keeps a running best row
 * instead.
 */
#include "GameDB/GuidebookAndVisualQueries.h"

#include <algorithm>

namespace
{
	// The rows of Table that Keep accepts, as handles, in ascending Order with ties in table order.
	template <typename THandle, typename TRow, typename TKeep>
	void CollectByOrder(const std::vector<TRow>& Table, TArray<THandle>& Out, TKeep Keep)
	{
		// Whatever Out held before is discarded, so no match leaves it empty.
		TArray<THandle>().swap(Out);
		for (size_t Row = 0; Row < Table.size(); ++Row)
		{
			if (Keep(static_cast<int32>(Row), Table[Row]))
			{
				Out.push_back(THandle(static_cast<int32>(Row)));
			}
		}
		std::stable_sort(Out.begin(), Out.end(), [&Table](THandle A, THandle B)
		                 { return Table[static_cast<size_t>(A.GetIndex())].Order < Table[static_cast<size_t>(B.GetIndex())].Order; });
	}
} // namespace

void FindGuidebookChapters(const GameDB& Db, TArray<FGuidebookChapter_ID>& Out)
{
	CollectByOrder(Db.GuidebookChapters, Out, [](int32, const GuidebookChaptersRow&) { return true; });
}

void FindGuidebookPagesOfChapter(const GameDB& Db, FGuidebookChapter_ID Chapter, TArray<FGuidebookPage_ID>& Out)
{
	CollectByOrder(Db.GuidebookPages, Out,
	               [Chapter](int32, const GuidebookPagesRow& Page) { return Page.Chapter == Chapter.GetIndex(); });
}

void FindGuidebookAchievementsOfPage(const GameDB& Db, FGuidebookPage_ID Page, TArray<FGuidebookAchievement_ID>& Out)
{
	// The null achievement is a real row of the table, so it is left out by index even when its
	// Page matches.
	const int32 NoAchievement = Db.GlobalNulls.GuidebookAchievement;
	CollectByOrder(Db.GuidebookAchievements, Out,
	               [Page, NoAchievement](int32 Row, const GuidebookAchievementsRow& Achievement)
	               { return Achievement.Page == Page.GetIndex() && Row != NoAchievement; });
}

uint32 FindLocationVisualsRow(const GameDB& Db, uint32 Location, int32 Year)
{
	const auto Wanted = static_cast<uint32>(Year);
	uint32 BestYear = 0;
	uint32 Best = 0;
	for (size_t Row = 0; Row < Db.LocationVisuals.size(); ++Row)
	{
		const LocationVisualsRow& Visual = Db.LocationVisuals[Row];
		const auto VisualYear = static_cast<uint32>(Visual.Year);
		// The latest year not after the wanted one wins: with rows for 1840 and 1850, asking for
		// 1845 picks 1840. On equal years the later row wins. The comparison is unsigned, so a
		// negative Year ranks above every non-negative one.
		if (static_cast<uint32>(Visual.Name) == Location && VisualYear <= Wanted && VisualYear >= BestYear)
		{
			BestYear = VisualYear;
			Best = static_cast<uint32>(Row);
		}
	}
	// Row 0 is also the answer when nothing matched, so callers can't tell the two apart.
	return Best;
}
