#pragma once

// What the simulation module needs of analytics, as an interface the analytics module implements and installs when
// it starts. Until one is installed the calls go nowhere.

#include "Core/String.h"

class ISimulationAnalytics
{
public:
	virtual ~ISimulationAnalytics() = default;
	// Sends an error line to the analytics provider's error record, when its session is started.
	virtual void RecordAnalyticsError(const FString& Text) = 0;
	// Destroys the game-statistics data provider when it exists.
	virtual void ReleaseGameStatsProvider() = 0;
};

/** Installs the analytics implementation (not owned; null to remove it). Called on the game thread. */
void SetSimulationAnalytics(ISimulationAnalytics* Analytics);
ISimulationAnalytics* GetSimulationAnalytics();
