"""Travel, camera and rest tables."""

from schema import *

table("CameraTypes", key=StringKey())

table("GlobalRestSettings", fields=[
    Ref("StatChangeType", "StatChangeTypes"),
])

table("TravelDialogEvents", key=RowKey("EventToPlay", "GeneratedEventScripts"))

table("Paces", key=EnumKey("Name", "EPaceTypes"), fields=[
    Str("Text"),
    # A time of day: out-of-range values are clamped, not rejected.
    Int("StartHour", rule=Clamp(0, 23)),
    Int("StartMinute", rule=Clamp(0, 59)),
    Int("EndHour", rule=Clamp(0, 23)),
    Int("EndMinute", rule=Clamp(0, 59)),
    Float("StaminaGainPercent"),
    Float("StaminaStarvingAdjustPercent"),
    Float("MinSpeedMPH", rule=NonNegative),
    Float("MaxSpeedMPH", rule=NonNegative),
    Float("OxenExhaustionPercent", rule=NonNegative),
    Float("WagonWearValue"),
])

table("Rations", key=EnumKey("Name", "ERationTypes"), fields=[
    Str("Text"),
    Int("FoodPerDay", rule=NonNegative),
    Float("MoraleLossMin"),
    Float("MoraleLossMax"),
])

table("GlobalCameras", fields=[
    Ref("TravelCamera", "CameraTypes"),
    Ref("BrokenDownCamera", "CameraTypes"),
    Enum("TravelLearpEasing", "ECameraEasing"),
    Float("TravelLerpTime", rule=NonNegative),
])
