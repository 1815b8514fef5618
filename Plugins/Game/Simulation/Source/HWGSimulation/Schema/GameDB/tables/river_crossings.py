"""River crossing tables: crossings, their placement at locations, outcome filters and display names."""

from schema import *

table("GlobalRiverCrossing", fields=[
    Float("OverturnMoveSpeed"),
    Float("MaxDepth", rule=NonNegative),
    Float("MaxWidth", rule=NonNegative),
    Float("MaxCurrent", rule=NonNegative),
    Float("FordMaxDepth"),
])

# Ford and caulk filters share their columns: a base value, biases by depth, width and current, a depth window.
_FILTER_COLUMNS = ["Base", "BiasDepthMin", "BiasDepthMax", "BiasWidthMin", "BiasWidthMax", "BiasCurrentMin",
                   "BiasCurrentMax", "ClipDepthMin", "ClipDepthMax"]

table("RiverCaulkFilters", key=EnumKey("Outcome", "ERiverCaulkOutcomes"),
      fields=[Float(c) for c in _FILTER_COLUMNS])

table("RiverCrossings", key=StringKey(), fields=[
    Int("MaxPelts", rule=NonNegative),
    # Percentages on a 0..100 scale, unchecked.
    Float("FordPeltPercent"),
    Float("CaulkPeltPercent"),
    Float("FordUnpackPercent"),
    Float("CaulkUnpackPercent"),
    Float("FordDamagePercent"),
    Float("CaulkDamagePercent"),
    Float("FordSuccessPercent"),
    Float("CaulkSuccessPercent"),
    Float("FordWaitPercent"),
    Float("CaulkWaitPercent"),
    Float("MaxWaitDays"),
    Float("DepthMax"),
    Float("DepthMin"),
    Float("DepthNoise"),
    Float("CurrentMax"),
    Float("CurrentMin"),
    Float("CurrentNoise"),
    Float("CaulkEnterWaterTransitionStart"),
    Float("CaulkEnterWaterTransitionEnd"),
    Float("FordTipOverDistance"),
    Float("CaulkSinkStartDistance"),
    Float("CaulkOverturnDistance"),
    Float("CaulkExitWaterTransitionStart"),
    Float("Length"),
    Float("RealLength"),
    Enum("Surface", "ERiverSurfaces"),
    Float("WidthMin"),
    Float("WidthMax"),
])

table("RiverCurrentRanges",
      key=CompositeKey(NumPart("Percent", rule=Clamp(0, 100)), EnumPart("Current", "ERiverCurrents")))

table("RiverFordFilters", key=EnumKey("Outcome", "ERiverFordOutcomes"),
      fields=[Float(c) for c in _FILTER_COLUMNS])

table("RiverCurrentDisplayNames", key=EnumKey("Current", "ERiverCurrents"), fields=[
    Str("DisplayName"),
])

# The key field is named Current here too, though it holds a surface.
table("RiverSurfaceDisplayNames", key=EnumKey("Current", "ERiverSurfaces"), fields=[
    Str("DisplayName"),
])

table("LocationRiverCrossings",
      key=CompositeKey(RowPart("Location", "Locations"), NumPart("Section", rule=NonNegative)),
      fields=[
          Ref("RiverCrossing", "RiverCrossings"),
      ])
