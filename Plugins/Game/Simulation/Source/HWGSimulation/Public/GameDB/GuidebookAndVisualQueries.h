#pragma once

// Plain queries over a loaded game database that the game instance's menus and the game mode share: the guidebook in
// display order and the visual of a location in a given year.

#include "Core/Containers.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDB.h"

// Each empties Out first, then gives the rows in ascending Order; rows of equal Order keep their table order, so
// every run and every device lists them alike.

/** Every "GuidebookChapters" row. */
void FindGuidebookChapters(const GameDB& Db, TArray<FGuidebookChapter_ID>& Out);
/** The "GuidebookPages" rows of Chapter; none for a chapter no page names. */
void FindGuidebookPagesOfChapter(const GameDB& Db, FGuidebookChapter_ID Chapter, TArray<FGuidebookPage_ID>& Out);
/** The "GuidebookAchievements" rows of Page, never the one "GlobalNulls" names as no achievement. */
void FindGuidebookAchievementsOfPage(const GameDB& Db, FGuidebookPage_ID Page,
                                     TArray<FGuidebookAchievement_ID>& Out);

/**
 * The "LocationVisuals" row of Location with the greatest Year not above Year, years compared unsigned (a negative
 * Year admits every row); among equal years the last row wins. Row 0, whatever location it shows, when none
 * qualifies.
 */
uint32 FindLocationVisualsRow(const GameDB& Db, uint32 Location, int32 Year);
