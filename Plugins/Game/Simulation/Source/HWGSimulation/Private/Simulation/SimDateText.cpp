/*
 * Formats a simulation date as sortable text, optionally with hours and minutes.
 */
#include "Simulation/SimDateText.h"

#include <cstdio>

std::string FormatSimDate(const FSimDate& Date, bool bWithTime)
{
	uint32 Day = Date.GetDayOfYear();
	uint32 Month = 0;
	// Months count from 0, so stopping at 11 avoids asking for a thirteenth.
	while (Month < 11 && Day >= GetYearDay(Date.Year, Month + 1, 1))
	{
		++Month;
	}
	Day -= GetYearDay(Date.Year, Month, 1);
	char Text[48];
	if (bWithTime)
	{
		std::snprintf(Text, sizeof(Text), "%04u-%02u-%02u %02u:%02u", Date.Year, Month + 1, Day + 1,
		              Date.GetTimeOfDay() / 3600, Date.GetTimeOfDay() / 60 % 60);
	}
	else
	{
		std::snprintf(Text, sizeof(Text), "%04u-%02u-%02u", Date.Year, Month + 1, Day + 1);
	}
	return Text;
}
