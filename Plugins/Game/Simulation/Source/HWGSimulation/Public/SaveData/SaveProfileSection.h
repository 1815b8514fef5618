#pragma once

// The save text's "Profile" section: the profile record and the profile-wide members of the run state, written and
// read by one table of its keys (SaveProfileSection.cpp).

#include "SaveData/SaveDataJson.h"

#include <vector>

struct FSimRunState;
struct FSavedProfile;

/** The section's object: "VersionMin" 1, then every key by its rule of writing, in the table's order. */
FSaveJsonValue WriteProfileSection(FSaveWriteContext& Context, const FSimRunState& Run, const FSavedProfile& Profile);

/**
 * Fills Profile and the run state's profile-wide members from the section (both as the reader's reset left them).
 * Error_Corrupt or Error_Version when the section or its "VersionMin" will not do; else each unusable key is reset
 * (or kept as far as it read) by its row and the result is the worst of the rows' raises.
 */
ELoadResult ReadProfileSection(FSaveReadContext& Context, const FSaveJsonValue& Value, FSimRunState& Run,
                               FSavedProfile& Profile);

/** The keys the section writes, in the order it writes them. */
std::vector<ESaveKey> ProfileSectionKeys();
