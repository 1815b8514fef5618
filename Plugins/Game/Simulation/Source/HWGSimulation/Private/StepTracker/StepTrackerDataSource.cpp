/*
 * Forwards static calls made on a plain object to the step-tracker data source that object may
 * implement, and packs or unpacks a set of daily totals. Each Execute_ function casts the object
 * to the interface, checks that the object is still valid and then calls the matching
 * _Implementation method. On an object that fails either test the commands do nothing and the two
 * queries answer false, so callers need no check of their own. The library functions at the end
 * convert between eight separate totals and one array ordered from today backwards.
 */
#include "StepTracker/StepTrackerDataSource.h"

namespace
{
	// The cast is checked at run time: it gives null for a null object and for one whose class
	// does not implement the interface, and the callers rely on that null.
	IWGStepTrackerDataSourceInterface* SourceOf(UObject* Object)
	{
		return dynamic_cast<IWGStepTrackerDataSourceInterface*>(Object);
	}
	const IWGStepTrackerDataSourceInterface* SourceOf(const UObject* Object)
	{
		return dynamic_cast<const IWGStepTrackerDataSourceInterface*>(Object);
	}
} // namespace

// Expects the enclosing function to name its parameter Object. Function is pasted onto
// _Implementation, so RestartRun becomes Source->RestartRun_Implementation(), and an empty
// argument list is fine. It expands to a bare if statement without a result, which is why the two
// bool queries below are written out instead.
#define TREKWOOD_SOURCE_CALL(Function, ...)                                                                            \
	if (IWGStepTrackerDataSourceInterface* Source = SourceOf(Object); Source && IsValid(Object))                        \
	{                                                                                                                  \
		Source->Function##_Implementation(__VA_ARGS__);                                                                \
	}

void IWGStepTrackerDataSourceInterface::Execute_SetConflictResolver(UObject* Object,
                                                                    const StepTrackerConflictResolver& ConflictResolver)
{
	TREKWOOD_SOURCE_CALL(SetConflictResolver, ConflictResolver)
}

void IWGStepTrackerDataSourceInterface::Execute_ResolveConflict(UObject* Object,
                                                                EStepTrackerConflictResolution Resolution)
{
	TREKWOOD_SOURCE_CALL(ResolveConflict, Resolution)
}

// When Object is no usable source, nothing is called and OnDataRecieved is not fired from here, so
// a caller must not count on an answer arriving.
void IWGStepTrackerDataSourceInterface::Execute_QueryData(UObject* Object, const StepTrackerDataRecieved& OnDataRecieved)
{
	TREKWOOD_SOURCE_CALL(QueryData, OnDataRecieved)
}

void IWGStepTrackerDataSourceInterface::Execute_StopAllAuthorisationObserving(UObject* Object)
{
	TREKWOOD_SOURCE_CALL(StopAllAuthorisationObserving)
}

void IWGStepTrackerDataSourceInterface::Execute_StopAuthorisationObserving(
    UObject* Object, const StepTrackerAuthorisationChanged& OnChanged)
{
	TREKWOOD_SOURCE_CALL(StopAuthorisationObserving, OnChanged)
}

void IWGStepTrackerDataSourceInterface::Execute_StartAuthorisationObserving(
    UObject* Object, const StepTrackerAuthorisationChanged& OnChanged)
{
	TREKWOOD_SOURCE_CALL(StartAuthorisationObserving, OnChanged)
}

void IWGStepTrackerDataSourceInterface::Execute_StopAllDataObserving(UObject* Object)
{
	TREKWOOD_SOURCE_CALL(StopAllDataObserving)
}

void IWGStepTrackerDataSourceInterface::Execute_StopDataObserving(UObject* Object,
                                                                  const StepTrackerDataChanged& OnDataChanged)
{
	TREKWOOD_SOURCE_CALL(StopDataObserving, OnDataChanged)
}

void IWGStepTrackerDataSourceInterface::Execute_StartDataObserving(UObject* Object,
                                                                   const StepTrackerDataChanged& OnDataChanged)
{
	TREKWOOD_SOURCE_CALL(StartDataObserving, OnDataChanged)
}

void IWGStepTrackerDataSourceInterface::Execute_RestartRun(UObject* Object)
{
	TREKWOOD_SOURCE_CALL(RestartRun)
}

void IWGStepTrackerDataSourceInterface::Execute_RequestAuthorization(UObject* Object)
{
	TREKWOOD_SOURCE_CALL(RequestAuthorization)
}

#undef TREKWOOD_SOURCE_CALL

// False has two meanings here: the source says it is not authorised, or there is no valid source
// to ask.
bool IWGStepTrackerDataSourceInterface::Execute_IsAuthorised(const UObject* Object)
{
	const IWGStepTrackerDataSourceInterface* Source = SourceOf(Object);
	return Source && IsValid(Object) && Source->IsAuthorised_Implementation();
}

bool IWGStepTrackerDataSourceInterface::Execute_IsAvailable(const UObject* Object)
{
	const IWGStepTrackerDataSourceInterface* Source = SourceOf(Object);
	return Source && IsValid(Object) && Source->IsAvailable_Implementation();
}

FStepTrackerDailyTotals UStepTrackerDataSourceFunctionLibrary::MakeStepTrackerDailyTotals(
    const FStepTrackerTotals& today, const FStepTrackerTotals& oneDayAgo, const FStepTrackerTotals& twoDaysAgo,
    const FStepTrackerTotals& threeDaysAgo, const FStepTrackerTotals& fourDaysAgo, const FStepTrackerTotals& fiveDaysAgo,
    const FStepTrackerTotals& sixDaysAgo, const FStepTrackerTotals& sevenDaysAgo)
{
	// The position in the list is the age in days: Days[0] is today and Days[7] is seven days ago.
	return FStepTrackerDailyTotals{
	    {today, oneDayAgo, twoDaysAgo, threeDaysAgo, fourDaysAgo, fiveDaysAgo, sixDaysAgo, sevenDaysAgo}};
}

void UStepTrackerDataSourceFunctionLibrary::BreakStepTrackerDailyTotals(
    const FStepTrackerDailyTotals& Value, FStepTrackerTotals& today, FStepTrackerTotals& oneDayAgo,
    FStepTrackerTotals& twoDaysAgo, FStepTrackerTotals& threeDaysAgo, FStepTrackerTotals& fourDaysAgo,
    FStepTrackerTotals& fiveDaysAgo, FStepTrackerTotals& sixDaysAgo, FStepTrackerTotals& sevenDaysAgo)
{
	// Must keep the same order as MakeStepTrackerDailyTotals, and one entry for each element of
	// Days, because the loop below indexes both with the same number.
	FStepTrackerTotals* const Out[] = {&today,       &oneDayAgo,  &twoDaysAgo, &threeDaysAgo,
	                                   &fourDaysAgo, &fiveDaysAgo, &sixDaysAgo, &sevenDaysAgo};
	for (size_t Day = 0; Day < Value.Days.size(); ++Day)
	{
		*Out[Day] = Value.Days[Day];
	}
}
