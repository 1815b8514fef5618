"""Fishing schedule tables: configuration modifiers, the daily fish and weekly region cycles, and the scheduled
fishing events."""

from schema import *

# Used by position in key order, so a negative order stays negative and sorts first.
table("FishingConfigDailyFishs", key=NumberKey("Order"), sort=[("Order", "i32")], fields=[
    Ref("Fish", "FishingFishs"),
])

table("FishingConfigModifiers", key=StringKey(),
      fields=[
          Ref("FishGroup", "FishingFishGroups"),
          # A fish group too, not a single fish.
          Ref("BoostedSpawnFish", "FishingFishGroups"),
          Int("BaitCount"),
          Str("FishingArena"),
          Float("TimeOfDay"),
          Int("FishingTime"),
          Bool("UseWeatherProfile"),
          # Required and resolved even when UseWeatherProfile is off.
          Ref("WeatherProfile", "WeatherProfiles"),
          Float("FishSpawnMultiplier"),
          Float("TrophyChanceMultiplier"),
          Float("FishBiteTimeMultiplier"),
          Float("MaxFishActiveMultiplier"),
      ],
      read_order=["BaitCount", "FishingArena", "TimeOfDay", "FishingTime", "UseWeatherProfile",
                  "FishSpawnMultiplier", "TrophyChanceMultiplier", "FishBiteTimeMultiplier",
                  "MaxFishActiveMultiplier", "FishGroup", "BoostedSpawnFish", "WeatherProfile"])

table("FishingConfigWeeklyRegions",
      key=CompositeKey(NumPart("Order"), RowPart("Modifier", "FishingConfigModifiers")),
      sort=[("Order", "i32"), ("Modifier", "u32")],
      fields=[
          Enum("LeaderboardOverride", "ELeaderboards"),
      ])

# The start date stays the text of the member name; the fishing schedule parses it.
table("FishingConfigEvents", key=StringKey("StartDate"),
      fields=[
          Float("LengthHours", rule=AtLeast(1.0)),
          Enum("Frequency", "EEventFrequency"),
          Int("FrequencyPeriod", rule=AtLeast(1)),
          Ref("Modifier", "FishingConfigModifiers"),
          Str("VisualLink"),
          # Keys of the database string table.
          Str("NotificationTitle"),
          Str("NotificationDescription"),
      ],
      read_order=["LengthHours", "Frequency", "FrequencyPeriod", "VisualLink", "NotificationTitle",
                  "NotificationDescription", "Modifier"])
