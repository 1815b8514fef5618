"""Single rows naming the achievements, status effect and items that particular actions of a run watch."""

from schema import *

table("GlobalAchievementsSettings", fields=[
    Ref("CoolDownStatusEffect", "StatusEffects"),
    Ref("MidasTouchItem", "Items"),
    Ref("CantEatItem", "Items"),
])

table("GlobalAchievements", fields=[
    Ref(name, "GuidebookAchievements") for name in [
        "AnimalsCollectedAchievement",
        "SkillsRaisedAchievement",
        "AllSkillsDiscovered",
        "FoodConsumedAchievement",
        "MoneySpentAchievement",
        "TravelAchievement",
        "WagonRepair",
        "DifferentWagons",
        "CustomEpitaphAchievement",
        "TrophyFish",
        "FishTotal1",
        "FishTotal2",
        "LakeFish",
        "CoolDown",
        "MidasTouch",
        "Smithereens",
        "CantEatIt",
    ]
])
