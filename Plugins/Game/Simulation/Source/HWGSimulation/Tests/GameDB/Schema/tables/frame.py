"""Test tables that cover the reading vocabulary."""

from schema import *

table("Names", key=StringKey(), fields=[
    Str("Text"),
    Int("Count"),
    Int("NonNeg", rule=NonNegative),
    Int("Hour", rule=Clamp(0, 23)),
    Int("Year", rule=AtLeast(1800), default=1800),
    Float("Ratio"),
    Float("FNonNeg", rule=NonNegative),
    Float("FAtLeast", rule=AtLeast(0.1)),
    Float("FClamp", rule=Clamp(0, 1)),
    Bool("bFlag", column="Flag"),
    Enum("Month", "EMonths"),
    EnumList("Traits", "ETraits"),
    Shape("Shape"),
])

table("Numbers", key=NumberKey(rule=NonNegative), fields=[
    Float("Value"),
])

table("Signed", key=NumberKey(), sort=[("Name", "i32")], fields=[
    Float("Scale"),
])

table("Kinds", key=EnumKey("Pace", "EPaceTypes"), fields=[
    Str("Label"),
])

table("GlobalSingle", fields=[
    Int("Value", rule=NonNegative, default=5),
    Ref("Name", "Names"),
    Str("Text"),
])

# The row stores a column ahead of its key field.
table("Links", key=RowKey("Name", "Names"), layout=["Pace", "Name", "Quality"], fields=[
    EnumRef("Pace", "Kinds"),
    NumberRef("Quality", "Signed"),
])

table("Pairs", key=CompositeKey(RowPart("Left", "Names"), RowPart("Right", "Names")))

table("Combos",
      key=CompositeKey(StrPart("Label"), NumPart("Level", rule=AtLeast(1)), EnumPart("Month", "EMonths"),
                       RowPart("Owner", "Names"), NumPart("bPositive", rule=AsBool)),
      sort=[("Label", "bytes"), ("Level", "u32"), ("Month", "u32"), ("Owner", "u32"), ("bPositive", "u32")],
      fields=[
          VisualVariant("Variant", table="Pairs", name_column="Variant_Name", visual_column="Variant_Visual"),
      ])

table("Chain", key=StringKey(), fields=[
    Int("Order"),
    Ref("Next", "Chain", deferred=True),
])

table("Forward", key=StringKey(), fields=[
    Int("Cost", rule=AtLeast(1)),
    Ref("Unlock", "Later", deferred=True),
])

table("Later", key=StringKey())
