"""The reader's own test tables, in load order: (name, load group, single row, key). Every key kind, column kind,
rule and special kind of the game database appears here, so the generic reader is tested through generated
descriptors whatever tables the game database declares."""

CATALOGUE = [
    ("Names", 0, False, "string key"),
    ("Numbers", 0, False, "number key (values below 0 are stored as 0)"),
    ("Signed", 0, False, "number key (stored as read)"),
    ("Kinds", 0, False, "enum key"),
    ("GlobalSingle", 1, True, "-"),
    ("Links", 1, False, "row key of \"Names\""),
    ("Pairs", 1, False, "composite key: row of \"Names\", row of \"Names\""),
    ("Combos", 2, False, "composite key: string, number (stored as at least 1), enum, row of \"Names\", "
                         "number (stored as a bool, true when 1 or more)"),
    ("Chain", 2, False, "string key"),
    ("Forward", 2, False, "string key"),
    ("Later", 3, False, "string key"),
]
