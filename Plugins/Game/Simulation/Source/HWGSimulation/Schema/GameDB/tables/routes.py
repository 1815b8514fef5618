"""Route tables."""

from schema import *

table("Routes", key=StringKey(), fields=[
    Ref("Start", "Locations"),
    Ref("End", "Locations"),
    Float("Distance", rule=NonNegative),
    # A route's years have the floor 0, not 1800 as the location events' years.
    Int("StartYear", rule=NonNegative),
    Int("EndYear", rule=NonNegative),
    Ref("StartWaypoint", "Waypoints"),
    Int("MaxWaypoints", rule=AtLeast(1)),
    Ref("IllnessGroup", "IllnessGroups"),
    Str("DepartureVisualLink"),
    Str("ArrivalVisualLink"),
    Ref("Region", "Regions"),
    Int("MaxRouteChallenges", rule=NonNegative),
    Ref("EventTagGroup", "EventTagFilterGroupNames"),
    Ref("HuntingAnimals", "HuntingAnimalsGroups"),
    Ref("FishingFishGroup", "FishingFishGroups"),
    Ref("FishingEnvironment", "FishingEnvironments"),
    Ref("TradeGroup", "TradeGroups"),
])

table("EventVisualSpawnOnlyExcludedRoutes", key=RowKey("ExcludedRoute", "Routes"))

table("RouteEvents",
      key=CompositeKey(RowPart("Route", "Routes"), RowPart("Event", "GeneratedEventScripts")),
      fields=[
          # Fractions of the route: 0..1, not percent.
          Float("EarliestTriggerPercent", rule=Clamp(0, 1)),
          Float("LatestTriggerPercent", rule=Clamp(0, 1)),
          Bool("SubtractLocationPadding"),
      ])

table("RouteWaypointGroups",
      key=CompositeKey(RowPart("Name", "Routes"), RowPart("Group", "WaypointGroups")),
      fields=[
          Int("SelectWeight", rule=NonNegative),
          Int("MinUsage", rule=NonNegative),
      ])

table("RouteWaypointMaps",
      key=CompositeKey(RowPart("Name", "Routes"),
                       RowPart("Map", "WaypointMaps"),
                       RowPart("ScenarioType", "ScenarioTypes")))

table("RouteWaypoints",
      key=CompositeKey(RowPart("Name", "Routes"),
                       RowPart("Waypoint", "Waypoints"),
                       RowPart("ScenarioType", "ScenarioTypes")),
      fields=[
          Int("StartYear", rule=NonNegative),
          Int("EndYear", rule=NonNegative),
          Int("SelectWeight", rule=NonNegative),
          Int("MaxUsage", rule=NonNegative),
      ])

table("FishingFishOnRouteAchievements",
      key=CompositeKey(RowPart("Fish", "FishingFishs"), RowPart("Route", "Routes")),
      fields=[
          Ref("Achievement", "GuidebookAchievements"),
      ])
