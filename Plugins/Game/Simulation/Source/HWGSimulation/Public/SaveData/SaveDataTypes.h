#pragma once

// The outcome of reading a save text, the version check of its header, and the read flags.

#include "Core/CoreTypes.h"

enum class ESaveVersion : uint8
{
	Current = 0,
	Past = 1,
	Future = 2,
	Error = 3,
};

enum class ELoadResult : uint8
{
	OK = 0,
	OK_Recover_Minor = 1,
	OK_Recover_Major = 2,
	Error_Version = 3,
	Error_Corrupt = 4,
};

enum class EAchievementVisualState : uint8
{
	Locked = 0,
	Unlocked = 1,
	New = 2,
	Seen = 3,
};

inline constexpr int32 CurrentSaveVersion = 11;
inline constexpr int32 RootVersionMin = 1;
inline constexpr int32 ProfileVersionMin = 1;
inline constexpr int32 RunVersionMin = 4;
inline constexpr int32 GravestoneDocumentVersion = 2;

/** Read flag: an empty text is OK and no run is read; the lighter post-load check runs. */
inline constexpr int32 SaveReadProfileOnly = 1;
/** Read flag: the runs of every other slot are kept as text for the next write. */
inline constexpr int32 SaveReadKeepOtherRuns = 4;

const char* LoadResultName(ELoadResult Result);
const char* SaveVersionName(ESaveVersion Version);
/** 11 is Current, more is Future, anything else Past. */
ESaveVersion SaveVersionOf(int32 VersionSave);

/** Results only rise: the minor raise turns OK into OK_Recover_Minor. */
inline void RaiseMinor(ELoadResult& Result)
{
	if (Result == ELoadResult::OK)
	{
		Result = ELoadResult::OK_Recover_Minor;
	}
}
inline void RaiseTo(ELoadResult& Result, ELoadResult AtLeast)
{
	if (Result < AtLeast)
	{
		Result = AtLeast;
	}
}
