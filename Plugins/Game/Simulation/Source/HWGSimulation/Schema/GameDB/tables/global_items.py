"""The items that the game treats by role. Two roles may name the same item; nothing checks an item's type."""

from schema import *

table("GlobalItems", fields=[
    Ref(role, "Items") for role in (
        "WagonWheel", "WagonAxle", "WagonTongue", "MedicineLarge", "MedicineHerbal", "Coffee", "Money", "Ammo",
        "TrailMap", "HymnBook", "Bait", "Harmonica", "Nitro", "Clothes", "Toolbox")
])
