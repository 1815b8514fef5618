"""Guidebook and achievement tables: chapters, pages, achievements and the kinds of achievement."""

from schema import *

table("AchievementNotificationGroups", key=StringKey())

table("GameCenterAchievements", key=StringKey(), fields=[
    Str("GameCenterID"),
])

table("GuidebookChapters", key=StringKey(), fields=[
    Str("DisplayName"),
    Enum("Tab", "EGuidebookChapterTab"),
    Enum("PageType", "EGuidebookPageTypes"),
    Int("Order"),
])

table("GuidebookPages", key=StringKey(), fields=[
    Str("DisplayName"),
    Ref("Chapter", "GuidebookChapters"),
    Int("Order"),
])

table("GuidebookAchievements", key=StringKey(), fields=[
    Str("DisplayName"),
    Str("Description"),
    Ref("Page", "GuidebookPages"),
    Int("Target", rule=AtLeast(1)),
    Bool("Resets"),
    Int("Order"),
    Int("NotificationPeriod", rule=AtLeast(1)),
    Ref("GameCenterAchievement", "GameCenterAchievements"),
    Ref("NotificationGroup", "AchievementNotificationGroups"),
])

# The achievement-kind tables: keyed by a guidebook achievement, each with at most one number of its own.
_KINDS = [
    ("CompleteEventCountAchievements", [Int("EventCompleteCount", rule=NonNegative)]),
    ("ContractAchievments", []),
    ("FoodConsumedAchievements", [Int("Food", rule=NonNegative)]),
    ("GalleryItemAchievements", []),
    ("GuidebookMetaPercentAchievements", []),
    ("ScenarioCompleteAchievements", []),
    ("ScoreAchievements", [Int("Score", rule=NonNegative)]),
    ("WaypointsDiscoveredAchievements", [Float("PercentDiscovered")]),
]
for _name, _fields in _KINDS:
    table(_name, key=RowKey("Achievement", "GuidebookAchievements"), fields=_fields)

table("EpitaphUseAchievements", key=EnumKey("EpitaphGroup", "EEpitaphGroups"), fields=[
    Ref("Achievement", "GuidebookAchievements"),
])
