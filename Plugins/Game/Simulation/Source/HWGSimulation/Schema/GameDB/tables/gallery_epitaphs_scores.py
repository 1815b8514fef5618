"""Gallery, epitaph, gravestone and score tables."""

from schema import *

table("GalleryItemTypes", key=StringKey(), fields=[
    Str("VisualLink"),
    Int("UnlockCost", rule=NonNegative),
])

table("PredefinedEpitaphLanguages", key=StringKey())

table("GlobalScores", fields=[
    Int("CharacterScorePerHealth", rule=NonNegative),
    Int("CharacterScorePerMorale", rule=NonNegative),
    Int("CharacterScorePerHygeine", rule=NonNegative),
    Int("CharacterScorePerStamina", rule=NonNegative),
    Float("MoneyScorePerMoney2"),
    Int("MaxWagonConditionScore", rule=NonNegative),
    Int("MaxXP", rule=NonNegative),
])

table("EpitaphGroupsTable", key=StringKey("StringID"), fields=[
    Enum("EpitaphGroup", "EEpitaphGroups"),
])

table("GalleryItems", key=StringKey(), fields=[
    Ref("Type", "GalleryItemTypes"),
    Bool("UnlockedByDefault"),
])

table("GlobalGalleryItems", fields=[
    Ref("DefaultVisualFilter", "GalleryItems"),
])

table("PredefinedEpitaphs", key=StringKey(), fields=[
    Str("HeadingKey"),
    Str("PhraseKey"),
    Str("Heading"),
    Str("Phrase"),
])

table("GlobalGravestones",
      fields=[
          Float("MinFoodDropFraction"),
          Float("MaxFoodDropFraction"),
          Int("MaxFoodDrop", rule=NonNegative),
          Int("MinOtherDrop", rule=NonNegative),
          Int("MaxOtherDrop", rule=NonNegative),
          Float("OtherDropFraction"),
          Ref("FallbackPredefinedEpitaph", "PredefinedEpitaphs"),
          Float("MinDistanceBetweenGravestones"),
          Int("OnlineGravestoneFetchCount", rule=NonNegative),
          Int("MaxOnlineGravestones", rule=NonNegative),
          Int("MaxRememberedRecentICloudGravestones", rule=NonNegative),
          Int("MaxLocalGravestones", rule=NonNegative),
      ],
      read_order=[
          "MinFoodDropFraction", "MaxFoodDropFraction", "MaxFoodDrop", "MinOtherDrop", "MaxOtherDrop",
          "OtherDropFraction", "MinDistanceBetweenGravestones", "OnlineGravestoneFetchCount",
          "MaxOnlineGravestones", "MaxRememberedRecentICloudGravestones", "MaxLocalGravestones",
          "FallbackPredefinedEpitaph",
      ])

# The member name is the experience threshold; Name here is an ordinary column.
table("PlayerRatings", key=NumberKey("XP", rule=NonNegative), fields=[
    Str("Name"),
    Ref("Achievement", "GuidebookAchievements"),
    Str("VisualLink"),
])
