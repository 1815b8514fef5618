#pragma once

// The device's local notifications, computed from the game database's notification groups and the data behind the
// profile statistics: every firing of a group offers at most one notification, at most one survives per local day,
// and the span asked for filters the rest. The device's offset from UTC is read from the clocks during the call.

#include "Core/DateTime.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "SaveData/StatsContext.h"

struct NotificationGroupsRow;

/** A group's first firing in local time (a UTC start date moved by the offset); false when no date parser reads it. */
bool ParseNotificationDate(const NotificationGroupsRow& Group, FDateTime& OutFirstLocal, EEventFrequency& OutFrequency,
                           int32& OutPeriod);

/**
 * A journey the player has not played that a notification may suggest at local date LocalDate: one of the visible,
 * unfinished, unsaved, never-played journeys with an unlocked scenario, chosen evenly by a generator seeded with the
 * local hour; GlobalNulls.ScenarioType when there is none.
 */
FScenarioType_ID FindUnplayedJourney(const FWGStatsContext& Context, const FDateTime& LocalDate);
