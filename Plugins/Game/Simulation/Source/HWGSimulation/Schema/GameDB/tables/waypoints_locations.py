"""Waypoint and location tables."""

from schema import *

table("WaypointGroups", key=StringKey())

table("WaypointMaps", key=StringKey(), fields=[
    Str("VisualLink"),
])

table("WaypointNodes", key=StringKey())

table("LocationServices", key=StringKey(), fields=[
    Str("ButtonVisual"),
    Enum("Breadcrumb", "ETalkEventType"),
])

# A connection is directed: the swapped pair is another row, and nothing adds it.
table("WaypointConnections",
      key=CompositeKey(RowPart("Map", "WaypointMaps"),
                       RowPart("Start", "WaypointNodes"),
                       RowPart("End", "WaypointNodes")))

table("Locations", key=StringKey(), fields=[
    Ref("Shop", "Shops"),
    Ref("TradeEvent", "GeneratedEventScripts"),
    Ref("TradeGroup", "TradeGroups"),
    Bool("ResetTravelHygiene"),
    Int("RouteScheduleDays", rule=NonNegative),
    Bool("UpdateRouteChallenges"),
    Int("UniqueID"),
])

table("Waypoints", key=StringKey(), fields=[
    Str("Description"),
    Ref("Event", "GeneratedEventScripts"),
    Ref("Group", "WaypointGroups"),
    Bool("AlwaysDiscovered"),
    Ref("RequiresQuest", "Quests"),
    Str("VisualLink"),
])

table("WaypointsForAchievements", key=RowKey("Waypoint", "Waypoints"))

table("LocationEvents",
      key=CompositeKey(RowPart("Name", "Locations"),
                       RowPart("Event", "GeneratedEventScripts"),
                       EnumPart("Type", "ELocationEventTypes"),
                       NumPart("StartYear", rule=AtLeast(1800))),
      fields=[
          Int("EndYear", rule=AtLeast(1800)),
      ])

table("LocationVisuals",
      key=CompositeKey(RowPart("Name", "Locations"),
                       # A visual's year has the floor 0, not 1800 as the events' and characters' years.
                       NumPart("Year", rule=NonNegative)),
      fields=[
          Str("DisplayName"),
          Str("DisplayTitleName"),
          Str("VisualLink"),
          Str("LocationDescription"),
          Str("TalkDescription"),
          Str("ServicesDescription"),
          Ref("Camera", "CameraTypes"),
      ])

table("LocationNPCs",
      key=CompositeKey(StrPart("Name"),
                       RowPart("Location", "Locations"),
                       NumPart("StartYear", rule=AtLeast(1800))),
      fields=[
          Int("EndYear", rule=AtLeast(1800)),
          Enum("DefaultAnimation", "EAnimationTypes"),
          Bool("IsVisible"),
          Ref("Visual", "CharacterVisualDetails"),
          Str("SpawnPoint"),
          Ref("TalkEvent", "GeneratedEventScripts"),
          Ref("ServicesEvent", "GeneratedEventScripts"),
          Ref("ServicesType", "LocationServices"),
          Bool("IsPrimaryNPC"),
      ])
