"""Region, sky and weather tables."""

from schema import *

table("Regions", key=StringKey(), fields=[
    Float("BrokenDownRestPercentage", rule=NonNegative),
    Float("WagonWearSteady"),
    Float("WagonWearStrenuous"),
    Float("WagonWearGruelling"),
    Float("TravelHygiene"),
])

table("SkyProfiles", key=StringKey())

table("WeatherCategorys", key=StringKey())

table("WeatherSpecificEventLimits", key=StringKey(), fields=[
    Int("MinDays"),
    Int("MaxDays"),
    Int("MaxEvents"),
])

table("WeatherProfiles", key=StringKey(), fields=[
    Ref("WeatherCategory", "WeatherCategorys"),
    Enum("WeatherCondition", "EWeatherCondition"),
    Float("SpecificEventTriggerChance"),
])

table("WeatherSpecificEvents", key=StringKey(), fields=[
    Ref("GeneratedEventScript", "GeneratedEventScripts"),
    Ref("WeatherCategory", "WeatherCategorys"),
    Bool("LastEvent"),
])

table("WeatherBannedEvents",
      key=CompositeKey(RowPart("GeneratedEventScript", "GeneratedEventScripts"),
                       RowPart("BannedWeatherProfile", "WeatherProfiles")))

table("WeatherMinigameBadLookings",
      key=CompositeKey(EnumPart("Minigame", "EMinigames"),
                       RowPart("BadLookingWeather", "WeatherProfiles")))

table("WeatherForRegions",
      key=CompositeKey(RowPart("Region", "Regions"),
                       RowPart("WeatherProfile", "WeatherProfiles"),
                       RowPart("SkyProfile", "SkyProfiles")),
      fields=[
          # The weight's floor is 1.0, not 0: a weight below 1 becomes 1.
          Float("TriggerWeight", rule=AtLeast(1.0)),
          Int("MinDays", rule=AtLeast(1)),
          Int("MaxDays", rule=AtLeast(1)),
          Float("WeatherDelayChance", rule=NonNegative),
          Int("WeatherDelayHours", rule=NonNegative),
      ])
