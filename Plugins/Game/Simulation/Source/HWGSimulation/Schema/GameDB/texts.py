"""The string columns of the game database that hold keys of database texts (looked up with GetDatabaseText).

The database stores no display text: these columns name entries of the string table "DBStringTable" (with
"ST_StepTracker" as the fallback). A name here is a field of the table's row; "Name" is the row key where the key is
itself a text key. The generator checks that each one is a string field of its table.
"""

TEXT_COLUMNS = {
    "GlobalNotificationSettings": ["VAVCompleteStepProgressDescription"],
    "Scenarios": ["ScenarioScoreName"],
    "ScenarioTypes": ["NotificationTitle", "NotificationDescription"],
    "Contracts": ["NotificationTitle", "NotificationDescription"],
    "WeeklyChallenges": ["NotificationTitle", "NotificationBody"],
    "GuidebookAchievements": ["DisplayName", "Description"],
    "PlayerRatings": ["Name"],
    "GuidebookChapters": ["DisplayName"],
    "GuidebookPages": ["DisplayName"],
    "PredefinedEpitaphs": ["Heading", "Phrase"],
    "Notifications": ["NotificationTitle", "NotificationDescription"],
    "CharacterClasses": ["NameMale", "NameFemale"],
    "CharacterNames": ["Name"],
    "TraitSettings": ["NameMale", "NameFemale", "DescriptionMale", "DescriptionFemale", "AdditionalDescriptionMale",
                      "AdditionalDescriptionFemale"],
    "RiverCurrentDisplayNames": ["DisplayName"],
    "RiverSurfaceDisplayNames": ["DisplayName"],
    "Waypoints": ["Name", "Description"],
    "LocationNPCs": ["Name"],
    "LocationServices": ["Name"],
    "LocationVisuals": ["DisplayName", "DisplayTitleName", "LocationDescription", "TalkDescription",
                        "ServicesDescription"],
    "FishingConfigEvents": ["NotificationTitle", "NotificationDescription"],
    "Items": ["Name", "PluralName", "Description"],
    "ItemUses": ["UseTitle", "UseDescription"],
    "Shops": ["Name"],
    "Wagons": ["Name", "Description", "DefaultShopSelectText"],
    "Paces": ["Text"],
    "Rations": ["Text"],
}

# Texts that are not columns: the stat names that GetStatsText looks up, one entry per EStats name.
STAT_TEXT_ENUM = "EStats"

# Text keys of the sample database whose entries live in "ST_StepTracker" only, so the sample exercises the fallback.
STEP_TRACKER_COLUMNS = [("GlobalNotificationSettings", "VAVCompleteStepProgressDescription")]


def sample_text_key(table: str, column: str) -> str:
    """The text key the sample database stores in a text column (key texts keep the sample's row keys)."""
    return f"{table}_{column}"
