"""Scenario route, map and unlock tables."""

from schema import *

table("GlobalDemoSettings", fields=[
    Ref("DemoScenario", "Scenarios"),
])

table("ScenarioExcludeScoreTypes",
      key=CompositeKey(RowPart("Scenario", "Scenarios"), EnumPart("ScoreType", "EScoreTypes")))

table("GlobalZenSettings", fields=[
    Ref("ZenModifiers", "ContractModifierSets"),
    Ref("DavidoviDavuvScenario", "Scenarios"),
    Ref("EventTagRequirements", "EventTagFilterGroupNames"),
])

table("ScenarioDiscoveredWaypoints",
      key=CompositeKey(RowPart("Name", "Scenarios"), RowPart("Waypoint", "Waypoints")))

table("ScenarioMapWaypoints",
      key=CompositeKey(RowPart("Name", "Scenarios"),
                       RowPart("Map", "WaypointMaps"),
                       NumPart("MapVariant", rule=NonNegative),
                       RowPart("Node", "WaypointNodes")),
      fields=[
          Ref("Waypoint", "Waypoints"),
      ])

table("ScenarioRoutes", key=RowKey("Name", "Scenarios"), fields=[
    Ref("Route", "Routes"),
    Float("RouteProgress", rule=NonNegative),
    Enum("BrokenDown", "EBreakDown"),
    Ref("OverrideBrokenDownStartDayEvent", "GeneratedEventScripts"),
    Int("BrokenDownDays", rule=NonNegative),
    Int("BrokenDownRecoverDays", rule=NonNegative),
], read_order=["RouteProgress", "BrokenDown", "BrokenDownDays", "BrokenDownRecoverDays", "Route",
               "OverrideBrokenDownStartDayEvent"])

# A scenario may unlock itself.
table("ScenarioUnlocks",
      key=CompositeKey(RowPart("Scenario", "Scenarios"), RowPart("Unlocks", "Scenarios")))
