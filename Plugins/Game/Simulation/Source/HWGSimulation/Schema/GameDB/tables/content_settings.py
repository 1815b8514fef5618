"""Content-pipeline, version, analytics and settings tables."""

from schema import *

table("GlobalLegacyConversions", fields=[
    Float("GreaseWearEventsToDaysRemainingRatio", rule=NonNegative),
])

table("GlobalVersions", fields=[
    Int("UpdateVersionCurrent", rule=NonNegative),
    Int("UpdateVersionMax", rule=NonNegative),
])

table("ProductionStates", key=StringKey(), fields=[
    Int("Order"),
    Bool("DisableEditing"),
    Bool("ValidateStringsMarkedActive"),
    Bool("LockTextFields"),
])

table("StringProductionStates", key=StringKey(), fields=[
    Str("DisplayString"),
    Str("Comment"),
    Str("Colour"),
])

table("GlobalDefaults", fields=[
    Ref("EventStyle", "EventStyles"),
])

table("SettingsDefaults",
      key=CompositeKey(EnumPart("Section", "ESettingsSections"), EnumPart("Key", "ESettingsKeys")),
      fields=[
          Str("Value"),
      ])

table("GlobalAnalytics", fields=[
    Ref("RouteDecisionLocation1", "Locations"),
    Ref("RouteDecisionLocation2", "Locations"),
])
