"""The row that stands for "none" in each of sixteen tables."""

from schema import *

table("GlobalNulls", fields=[
    Ref("Quest", "Quests"),
    Ref("Script", "GeneratedEventScripts"),
    Ref("Wagon", "Wagons"),
    Ref("Waypoint", "Waypoints"),
    Ref("StatChangeType", "StatChangeTypes"),
    Ref("Scenario", "Scenarios"),
    Ref("ScenarioType", "ScenarioTypes"),
    Ref("Shop", "Shops"),
    Ref("Leg", "Legs"),
    Ref("GuidebookAchievement", "GuidebookAchievements"),
    Ref("SkyProfile", "SkyProfiles"),
    Ref("WeatherProfile", "WeatherProfiles"),
    Ref("Route", "Routes"),
    Ref("AchievementNotificationGroup", "AchievementNotificationGroups"),
    Ref("FishingFishGroup", "FishingFishGroups"),
    Ref("Region", "Regions"),
])
