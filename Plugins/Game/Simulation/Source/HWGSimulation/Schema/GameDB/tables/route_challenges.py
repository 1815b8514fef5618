"""Route challenge tables: challenges, their modifiers, settings and the routes that offer them."""

from schema import *

table("RouteChallenges", key=StringKey(),
      fields=[
          Ref("Event", "GeneratedEventScripts"),
          Int("RewardsMin", rule=AtLeast(1)),
          Int("RewardsMax", rule=AtLeast(1)),
          Ref("RewardItem", "Items"),
      ],
      read_order=["RewardsMin", "RewardsMax", "Event", "RewardItem"])

table("RouteChallengesEventCategoryModifiers",
      key=CompositeKey(RowPart("Challenge", "RouteChallenges"), RowPart("Category", "EventCategories")),
      fields=[
          Int("Amount"),
      ])

table("RouteChallengesWaypointModifiers",
      key=CompositeKey(RowPart("Challenge", "RouteChallenges"), RowPart("Waypoint", "Waypoints")),
      fields=[
          Int("Amount"),
      ])

table("GlobalsRouteChallenge",
      fields=[
          Int("ChallengesPerRoute", rule=AtLeast(1), default=1),
          Ref("CompletedCountAchievement", "GuidebookAchievements"),
          Ref("NoFailuresAchievement", "GuidebookAchievements"),
          Ref("ChallenegesAtRunCompleteAchievement", "GuidebookAchievements"),
          Int("ChallenegesAtRunCompleteCount", rule=NonNegative),
      ],
      read_order=["ChallengesPerRoute", "ChallenegesAtRunCompleteCount", "CompletedCountAchievement",
                  "NoFailuresAchievement", "ChallenegesAtRunCompleteAchievement"])

# The years bound the range in which the challenge is offered on the route; their order is not checked.
table("RouteChallengesForRoutes",
      key=CompositeKey(RowPart("Route", "Routes"), RowPart("Challenge", "RouteChallenges"),
                       NumPart("FirstAvailableYear", rule=AtLeast(1800)),
                       NumPart("LastAvailableYear", rule=AtLeast(1800))))
