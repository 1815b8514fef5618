"""Weekly challenge and community goal tables: goals, goal challenges, challenge periods, reward groups and their
items, the weekly challenges, their queue and the two single rows that set the calendars."""

from schema import *

table("CommunityGoals", key=StringKey(), fields=[
    Str("VisualLink"),
])

table("WeeklyRewardGroups", key=StringKey(), doc="Named reward groups; no columns.")

# The period starts at 00:00 UTC of the given day; the day is not checked against the month's length.
table("CommunityChallengePeriodSettings", key=StringKey(), fields=[
    Int("HoursPerChallenge", rule=NonNegative),
    Int("StartYear", rule=AtLeast(2020)),
    Enum("StartMonth", "EMonths"),
    Int("StartDay", rule=Clamp(1, 31)),
])

# Used by position in key order, so a negative order stays negative and sorts first.
table("CommunityGoalChallenges", key=NumberKey("Order"), sort=[("Order", "i32")],
      fields=[
          Ref("Goal", "CommunityGoals"),
          Int("PersonalTarget", rule=NonNegative),
          Int("WinningTeamTokens", rule=NonNegative),
          Int("LosingTeamTokens", rule=NonNegative),
      ],
      read_order=["PersonalTarget", "WinningTeamTokens", "LosingTeamTokens", "Goal"])

table("WeeklyRewardGroupItems",
      key=CompositeKey(RowPart("Group", "WeeklyRewardGroups"), EnumPart("Tier", "EWeeklyRewardTier"),
                       RowPart("Item", "Items")),
      fields=[
          # Clamped each alone; Min is not checked against Max.
          Int("Min", rule=AtLeast(1)),
          Int("Max", rule=AtLeast(1)),
      ])

table("GlobalCommunityChallengeSettings",
      fields=[
          Ref("GoldConfiguration", "CommunityChallengePeriodSettings"),
          Int("CentralWagonTarget", rule=AtLeast(1), default=1),
          Ref("CentralWagonReward", "Wagons"),
          Int("UnionWagonTarget", rule=AtLeast(1), default=1),
          Ref("UnionWagonReward", "Wagons"),
          Int("TranscontinentalWagonTarget", rule=AtLeast(1), default=1),
          Ref("TranscontinentalWagonReward", "Wagons"),
          Ref("PersonalProgressAchievement", "GuidebookAchievements"),
          Ref("WiningTeamAchievement", "GuidebookAchievements"),
      ],
      read_order=["CentralWagonTarget", "UnionWagonTarget", "TranscontinentalWagonTarget", "GoldConfiguration",
                  "CentralWagonReward", "UnionWagonReward", "TranscontinentalWagonReward",
                  "PersonalProgressAchievement", "WiningTeamAchievement"])

# The five texts are dates, times of day and time spans kept as written; their consumers parse them.
table("GlobalWeeklyChallenges",
      fields=[
          Ref("WeeklyChallengeScenario", "Scenarios"),
          Str("NotificationEarliestLocalTime"),
          Str("NotificationLatestLocalTime"),
          Str("StartUTC"),
          Str("Duration"),
          Str("Frequency"),
      ],
      read_order=["NotificationEarliestLocalTime", "NotificationLatestLocalTime", "StartUTC", "Duration",
                  "Frequency", "WeeklyChallengeScenario"])

table("WeeklyChallenges", key=StringKey(),
      fields=[
          Ref("Scenario", "Scenarios"),
          # Keys of the database string table.
          Str("NotificationTitle"),
          Str("NotificationBody"),
          Ref("RewardGroup", "WeeklyRewardGroups"),
          Int("Tier1Score", rule=NonNegative),
          Int("Tier2Score", rule=NonNegative),
          Int("Tier3Score", rule=NonNegative),
          Enum("LeaderboardID", "ELeaderboards"),
      ],
      read_order=["NotificationTitle", "NotificationBody", "Tier1Score", "Tier2Score", "Tier3Score",
                  "LeaderboardID", "Scenario", "RewardGroup"])

# Used by position in key order; a challenge may stand in the queue more than once.
table("WeeklyChallengeQueueItems", key=NumberKey("Order", rule=NonNegative), fields=[
    Ref("Challenge", "WeeklyChallenges"),
])
