#pragma once

// The structs the content's screens read from the running game: the location menu, the route and waypoint maps,
// the river screen, the event menus and props, and the weather debug lines.

#include "Core/Containers.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "GameDB/DatabaseAccessStructs.h"
#include "GameDB/GameDBEnums.h"
#include "GameMode/DebugStats.h"
#include "GameMode/GameModeQueries.h"
#include "GameMode/GameModeTypes.h"
#include "Internationalization/Text.h"

#include <vector>

struct FLocationOptions
{
	bool bHasTalk = false;
	bool bHasTalkBreadcrumb = false;
	ETalkEventType TalkEventBreadcrumbType = ETalkEventType::Standard;
	bool bHasTrade = false;
	bool bHasShop = false;
	bool bHasServices = false;
	bool bHasServicesBreadcrumb = false;
	ETalkEventType ServicesBreadcrumb = ETalkEventType::Standard;
	bool bHasRest = false;
};

struct FRouteInfo
{
	FRoute_ID RouteID;
	TArray<FRouteChallengeInfo> Challenges;
};

struct FWaypointMapDataNode
{
	FWaypointNode_ID Node;
	FWaypoint_ID Waypoint;
	bool bIsVisited = false;
	bool bIsDiscovered = false;
};

struct FWaypointMapDataConnection
{
	FWaypointConnection_ID Connection;
	float Progress = 0.0f;
};

struct FWaypointMapData
{
	FWaypointMap_ID Map;
	TArray<FWaypointMapDataNode> Nodes;
	TArray<FWaypointMapDataConnection> Connections;
	int32 CurrentConnection = 0;
};

struct FRiverInfo
{
	FRiverCrossing_ID ID;
	float Depth = 0.0f;
	float Width = 0.0f;
	int32 DaysWaited = 0;
	FRiverSurfaceDisplayName SurfaceDisplayName;
	FRiverCurrentDisplayName CurrentDisplayName;
};

/** What the content shows of one event category (the simulation's own record is FEventCategoryState). */
struct FEventCategoryStateInfo
{
	int32 TotalProgress = 0;
	int32 ProgressAccumulator = 0;
	int32 ProgressBoost = 0;
	int32 ValidEventsCount = 0;
	int32 AvailableEventsCount = 0;

	bool operator==(const FEventCategoryStateInfo&) const = default;
};

/**
 * One entry of the menu on show. Index: the option's position in the low 16 bits and the chosen character in the
 * high 16 (party slot 0-3, or 4 + j for event NPC j); -1 for an entry shown that cannot be chosen. (The event
 * database's own option record is FEventMenuOption.)
 */
struct FEventMenuChoice
{
	int32 Index = -1;
	FDisplayText Text;
	FName StatLink;
	int32 StatValue = -1;
	float TimerDuration = 0.0f;
};

struct FEventMenuOptions
{
	FDisplayText TitleText;
	TArray<FEventMenuChoice> MenuIndexOptions;
	bool bAnimateTalk = false;
};

// The event scripts' prop effects (Events/EventValueSets.h): Pop 0, FadeIn 1, Animation 2.
enum class EPropSpawnEffect : uint32;

struct FPropVisual
{
	FName VisualTableKey;
	FName SpawnPositionTableKey;
	EPropSpawnEffect Effect{}; // Pop
};
