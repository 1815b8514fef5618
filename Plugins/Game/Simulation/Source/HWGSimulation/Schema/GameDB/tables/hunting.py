"""Hunting minigame tables: settings, skill levels, animals and their groups, spawning and waypoints."""

from schema import *

table("GeneratedHuntingArenas", key=StringKey())

table("GlobalHuntingSettings", fields=[
    Float("TurnRate", rule=NonNegative),
    Float("SpawnProjectileTime", rule=NonNegative),
    Float("HunterCollisionRadius", rule=AtLeast(1.0), default=1.0),
    Float("ProjectileCollisionRadius", rule=AtLeast(1.0), default=1.0),
    Float("ProjectileCollisionOffsetX"),
    Float("ProjectileCollisionOffsetY"),
    Float("PlayAreaWidth", rule=AtLeast(1.0), default=1.0),
    Float("PlayAreaHeight", rule=AtLeast(1.0), default=1.0),
    Float("SpawnAreaWidth", rule=AtLeast(1.0), default=1.0),
    Float("SpawnAreaHeight", rule=AtLeast(1.0), default=1.0),
    Float("AnimalFadeTime", rule=NonNegative),
])

table("HuntingAnimalsGroups", key=StringKey())

table("HuntingProjectileAngles", key=NumberKey("Angle", rule=Clamp(0, 359)), fields=[
    Float("OffsetX"),
    Float("OffsetY"),
])

table("HuntingSkillSettings", key=NumberKey("HuntingSkillLevel", rule=NonNegative), fields=[
    Float("ProjectileSpeed", rule=AtLeast(1.0)),
    Float("MovementSpeed", rule=NonNegative),
    Float("ReloadTime", rule=NonNegative),
    Float("MoveTime", rule=NonNegative),
])

table("HuntingSpawningSettings", key=StringKey(), fields=[
    Int("InitialMin", rule=NonNegative),
    Int("InitialMax", rule=NonNegative),
    Int("MaxAnimals", rule=NonNegative),
    Float("SpawnWaitMin", rule=NonNegative),
    Float("SpawnWaitMax", rule=NonNegative),
    Float("RespawnWaitMin", rule=NonNegative),
    Float("RespawnWaitMax", rule=NonNegative),
])

table("HuntingVisuals", key=StringKey(), fields=[
    Str("Comment"),
])

table("HuntingAnimals", key=StringKey(), fields=[
    Ref("Visual", "HuntingVisuals"),
    # The floor is the single-precision value nearest to 0.1.
    Float("Speed", rule=AtLeast(0.1)),
    Int("Food", rule=NonNegative),
    Int("Pelts", rule=NonNegative),
    Int("Score", rule=NonNegative),
    Float("ObstacleCollisionRadius", rule=AtLeast(1.0)),
    Float("CollisionRadius", rule=AtLeast(1.0)),
    Float("CollisionOffsetX"),
    Float("CollisionOffsetY"),
    Float("DeathMomentumTime", rule=NonNegative),
    Int("Health", rule=AtLeast(1)),
])

table("HuntingAnimalsGroupMembers",
      key=CompositeKey(RowPart("Group", "HuntingAnimalsGroups"), RowPart("Animal", "HuntingAnimals")))

table("HuntingWaypoints", key=EnumKey("Type", "EHuntingType"), fields=[
    Ref("Waypoint", "Waypoints"),
])
