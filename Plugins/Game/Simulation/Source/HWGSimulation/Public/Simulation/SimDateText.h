#pragma once

// In-game dates as text for people and logs: ISO 8601 calendar dates, with the time of day when asked.

#include "Simulation/SimCalendar.h"

#include <string>

/**
 * "YYYY-MM-DD" (or "YYYY-MM-DD hh:mm" with bWithTime) for the date of the run's year; days past the year's end stay
 * in December.
 */
std::string FormatSimDate(const FSimDate& Date, bool bWithTime = false);
