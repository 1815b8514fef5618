#pragma once

// The player's display choices that the profile keeps and the presentation functions read.

#include "Core/CoreTypes.h"

/** Locale: no choice made, the device's region decides. */
enum class EDistanceUnits : uint8
{
	Locale = 0,
	Metric = 1,
	Imperial = 2,
};

/** An amount of distance; the struct type that derives from it carries the unit. */
struct FDistanceUnit
{
	float Units = 0.0f;
};

struct FMiles : FDistanceUnit
{
};

struct FKilometers : FDistanceUnit
{
};

struct FMeters : FDistanceUnit
{
};

enum class EStepTrackerProgressDisplay : uint8
{
	Steps = 0,
	Distance = 1,
};
