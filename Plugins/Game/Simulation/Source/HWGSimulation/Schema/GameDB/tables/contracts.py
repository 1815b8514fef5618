"""Contract tables: modifier and bounty-condition sets, their members, the contracts, their excluded score types,
their calendar and the contracts that the player unlocks with gallery tokens."""

from schema import *

table("ContractBountyConditionSets", key=StringKey(), doc="Named bounty-condition sets; no columns.")

table("ContractModifierSets", key=StringKey(), doc="Named modifier sets; no columns.")

table("GlobalContractModifierSettings", fields=[
    Ref("DailyStatAdjustChangeType", "StatChangeTypes"),
])

table("ContractBountyConditions", key=StringKey(),
      fields=[
          Ref("ConditionSet", "ContractBountyConditionSets"),
          Enum("ConditionType", "EContractBountyConditionType"),
          # The arguments mean what the condition type says; they are stored as they stand.
          Int("ArgInt1"),
          Int("ArgInt2"),
          Int("ArgInt3"),
          Str("ArgStr1"),
          Str("ArgStr2"),
      ],
      read_order=["ConditionType", "ArgInt1", "ArgInt2", "ArgInt3", "ArgStr1", "ArgStr2", "ConditionSet"])

# The key field Contract holds a modifier set, not a contract: contracts reach their modifiers through their sets.
table("ContractModifiers",
      key=CompositeKey(RowPart("Contract", "ContractModifierSets"), EnumPart("Modifier", "EContractModifierType")),
      fields=[
          Int("ArgInt1"),
          Int("ArgInt2"),
          Int("ArgInt3"),
          Str("ArgStr1"),
          Str("ArgStr2"),
      ])

table("Contracts", key=StringKey(),
      fields=[
          Ref("BaseScenario", "Scenarios"),
          Bool("WeatherDynamicEnabled"),
          Ref("DefaultWeather", "WeatherProfiles"),
          Float("WeatherDayChangeChance"),
          Ref("StartLocation", "Locations"),
          Ref("EndLocation", "Locations"),
          Ref("Modifier1", "ContractModifierSets"),
          Ref("Modifier2", "ContractModifierSets"),
          Ref("Modifier3", "ContractModifierSets"),
          Ref("Modifier4", "ContractModifierSets"),
          Float("ScoreMultiplier"),
          Float("XPMultiplier"),
          Int("RequiredScore", rule=NonNegative),
          Int("GalleryTokensAwarded", rule=NonNegative),
          Bool("UseRandomSeed"),
          # Keys of the database string table.
          Str("NotificationTitle"),
          Str("NotificationDescription"),
      ],
      read_order=["WeatherDynamicEnabled", "WeatherDayChangeChance", "ScoreMultiplier", "XPMultiplier",
                  "RequiredScore", "GalleryTokensAwarded", "UseRandomSeed", "NotificationTitle",
                  "NotificationDescription", "BaseScenario", "DefaultWeather", "StartLocation", "EndLocation",
                  "Modifier1", "Modifier2", "Modifier3", "Modifier4"])

table("ContractExcludeScoreTypes",
      key=CompositeKey(RowPart("Contract", "Contracts"), EnumPart("ScoreType", "EScoreTypes")),
      doc="A score type left out of the scoring of a contract's runs; no columns.")

# The start date stays the text of the member name; the contract schedule parses it.
table("ContractSchedules", key=StringKey("StartDate"), fields=[
    Float("LengthHours", rule=AtLeast(1.0)),
    Enum("Frequency", "EEventFrequency"),
    Int("FrequencyPeriod", rule=AtLeast(1)),
    Ref("Contract", "Contracts"),
])

# OrderIndex stands before the key field Name in the row.
table("UnlockableContracts", key=StringKey(),
      fields=[
          Int("OrderIndex", rule=NonNegative),
          Enum("Type", "EUnlockableContractType"),
          Bool("WeatherDynamicEnabled"),
          Ref("DefaultWeather", "WeatherProfiles"),
          Float("WeatherDayChangeChance"),
          Int("Elite", rule=NonNegative),
          Int("GalleryTokensPrice", rule=NonNegative),
          Int("ContractsUnlockCost", rule=NonNegative),
          # Bounty-condition sets, not single conditions.
          Ref("BountyCondition1", "ContractBountyConditionSets"),
          Ref("BountyCondition2", "ContractBountyConditionSets"),
          Ref("BountyCondition3", "ContractBountyConditionSets"),
          Int("BountyGalleryTokensAwarded", rule=NonNegative),
          Ref("Contract", "Contracts"),
      ],
      read_order=["OrderIndex", "Type", "WeatherDynamicEnabled", "WeatherDayChangeChance", "Elite",
                  "GalleryTokensPrice", "ContractsUnlockCost", "BountyGalleryTokensAwarded", "DefaultWeather",
                  "BountyCondition1", "BountyCondition2", "BountyCondition3", "Contract"],
      layout=["OrderIndex", "Name", "Type", "WeatherDynamicEnabled", "DefaultWeather", "WeatherDayChangeChance", "Elite",
              "GalleryTokensPrice", "ContractsUnlockCost", "BountyCondition1", "BountyCondition2", "BountyCondition3",
              "BountyGalleryTokensAwarded", "Contract"])
