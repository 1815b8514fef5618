"""Notification tables: the device notifications the game can post to the player."""

from schema import *

table("NotificationGroups", key=StringKey(), fields=[
    Str("StartDate", doc="Kept as text; parsed by its consumer."),
    Bool("IsUTC"),
    Enum("Frequency", "EEventFrequency"),
    Int("FrequencyPeriod", rule=AtLeast(1)),
])

table("GlobalNotificationSettings", fields=[
    Str("VAVCompleteStepProgressDescription"),
])

table("Notifications", key=StringKey(), fields=[
    Str("NotificationTitle"),
    Str("NotificationDescription"),
    Enum("Action", "ENotificationAction"),
    Enum("Condition", "ENotificationCondition"),
])

# The group is a plain column that the row stores first: it takes no part in the key or the sort, so two rows with
# the same order and notification in different groups have equal keys.
table("NotificationOneOffs",
      key=CompositeKey(NumPart("Order", rule=NonNegative), RowPart("Notification", "Notifications")),
      layout=["Group", "Order", "Notification"],
      fields=[
          Ref("Group", "NotificationGroups"),
      ])

table("NotificationRecurrings",
      key=CompositeKey(RowPart("Group", "NotificationGroups"), NumPart("Priority", rule=AtLeast(1))),
      fields=[
          Ref("Notification", "Notifications"),
      ])
