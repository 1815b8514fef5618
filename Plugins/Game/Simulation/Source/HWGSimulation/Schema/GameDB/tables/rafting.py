"""Rafting minigame tables: rafts, their speed curves and timers, score curves and initial damage."""

from schema import *

table("GlobalRaftingSettings", fields=[
    Float("FadeTransitionTime"),
    Float("FadeTime"),
])

table("RaftInitialDamages", key=NumberKey("WagonDamageSlotPercent", rule=NonNegative), fields=[
    Int("RaftInitialDamage", rule=NonNegative),
])

table("RaftScoreCurves", key=NumberKey("Speed", rule=Clamp(0, 100)), fields=[
    Int("ScoreMultiplier", rule=NonNegative),
])

table("RaftScoreMultiplierCurves", key=NumberKey("Time", rule=NonNegative),
      doc="Time is counted in thousandths; the minigame divides it by 1000.",
      fields=[
          Int("ScoreMultiplier", rule=NonNegative),
      ])

table("Rafts", key=StringKey(), fields=[
    Float("TravelSpeedMin", rule=NonNegative),
    Float("TravelSpeedMax", rule=NonNegative),
    Float("TimeToSpeedMax", rule=NonNegative),
    Float("TimeUntilEndTile", rule=NonNegative),
    Float("DifficultyTimeRange", rule=NonNegative),
    Float("CollisionSpeedPenalty", rule=NonNegative),
    Float("CollisionAccelerationDelay", rule=NonNegative),
    Int("MaxCollisions", rule=NonNegative),
    Float("PartyEndOffset"),
    Bool("UseInitialDamage"),
    Float("InvulnerabilityTime"),
])

table("RaftSpeedCurves",
      key=CompositeKey(RowPart("Raft", "Rafts"), NumPart("Time", rule=Clamp(0, 100))),
      fields=[
          Int("Speed", rule=Clamp(0, 100)),
      ])

# The step index keeps its sign and sorts as a signed number.
table("RaftSpeedTimerMultipliers",
      key=CompositeKey(RowPart("Raft", "Rafts"), NumPart("StepIdx")),
      sort=[("Raft", "u32"), ("StepIdx", "i32")],
      fields=[
          Float("SpeedTimerMultiplier", rule=NonNegative),
      ])
