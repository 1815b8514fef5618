"""Event category modifier tables: how run quantities, regions and scenario types tune event categories."""

from schema import *

# The reference value keeps its sign and sorts as a signed number.
table("EventCategoryModifiers",
      key=CompositeKey(RowPart("Category", "EventCategories"),
                       EnumPart("InfluenceType", "ECategoryInfluences"),
                       EnumPart("Comparison", "ECategoryInfluenceComparators"),
                       NumPart("ReferenceValue")),
      sort=[("Category", "u32"), ("InfluenceType", "u32"), ("Comparison", "u32"), ("ReferenceValue", "i32")],
      fields=[
          Int("ResultMultiplier"),
          Bool("IsTemporary"),
      ])

table("EventCategoryRegionModifiers",
      key=CompositeKey(RowPart("Region", "Regions"),
                       RowPart("Category", "EventCategories"),
                       EnumPart("InfluenceType", "ECategoryInfluences"),
                       EnumPart("Comparison", "ECategoryInfluenceComparators"),
                       NumPart("ReferenceValue")),
      sort=[("Region", "u32"), ("Category", "u32"), ("InfluenceType", "u32"), ("Comparison", "u32"),
            ("ReferenceValue", "i32")],
      fields=[
          Int("ResultMultiplier"),
          Bool("IsTemporary"),
      ])

table("EventCategoryScenarioModifiers",
      key=CompositeKey(RowPart("ScenarioType", "ScenarioTypes"), RowPart("Category", "EventCategories")),
      fields=[
          Float("Scale", rule=NonNegative),
      ])
