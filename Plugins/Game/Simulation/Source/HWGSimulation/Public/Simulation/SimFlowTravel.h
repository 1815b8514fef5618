#pragma once

// The journey's flow states on the trail: travelling between locations, standing broken down, and the end of a run.
// The broken-down state borrows the travelling state's rules (the day change, category progress, illness and the
// random trail event); each holds only its simulation, the run state holds everything else.

#include "Simulation/Simulation.h"

#include <vector>

struct CollectableAnimalRegionFrequenciesRow;
struct CollectableAnimalScenarioFrequenciesRow;

class FSimFlowStateTravelling : public FSimFlowState
{
public:
	/** Resolves the rows its steps look up by key, once for the simulation's database. */
	explicit FSimFlowStateTravelling(FSimulation& InSim);
	void Enter(EGameState& Next) override;
	void Exit(EGameState Requested) override;
	void Update(EGameState& Next) override;

	/**
	 * At the pace's day end or before its day start, moves the clock to the next day start and runs the daily rules.
	 * Bit i of RestMask: member i rests. True when a day change happened.
	 */
	bool CheckDayChange(uint32 RestMask, bool bOxenRest, float RestFraction);
	/** Whole game seconds of one step at Scale, carrying the fraction; never past the pace's day end. */
	uint32 ComputeStepSeconds(float& Carry, float Scale) const;

	/** Route events whose trigger lies in [Old, New); true when one was queued. */
	bool TriggerRouteEvents(float Old, float New);
	void UpdateEventCategoryProgress();
	/** A weather-specific event, else one event from the leading category that has one; true when one was queued. */
	bool TriggerRandomTrailEvent();
	/** An event of the category by its draw weights; false when none may start. */
	bool PickCategoryEvent(uint32 Category, uint32& OutEvent);
	void QueueCategoryEvent(uint32 Category, uint32 Event);
	bool TriggerWeatherSpecificEvent();
	bool PickWeatherSpecificEvent(uint32& OutRow);
	bool PickTravelDialogEvent(uint32& OutEvent);
	void RollTravelIllness();
	void UpdateCollectableAnimalTimer(uint32 Seconds);
	bool PickCollectableAnimal(uint32& OutAnimal);
	/** Sizes the trail event's draw list for the run's categories. */
	void ReserveDraws() { Draws.reserve(Sim.GetRunState().EventCategoryCandidates.size()); }

private:
	/** The first gravestone of List passed between Old and New on the route; true when its event was queued. */
	bool CheckGravestones(bool bOnline, const std::vector<FGravestoneDrop>& List, float Old, float New);
	void ApplyHourlyWear();
	bool QueueIfAvailable(const FPendingEvent& Request);

	/** A category in the order of the trail event's draw. */
	struct FCategoryDraw
	{
		int64 Total = 0;
		uint32 Order = 0;
		uint32 Category = 0;
	};

	FSimulation& Sim;
	// Kept between draws, so that a draw after the first allocates nothing.
	std::vector<FCategoryDraw> Draws;
	// The category progress's rows, resolved once: the EventCategoryRegionModifiers rows of category C, in table
	// order, are RegionModifierRows[RegionModifierStart[C] .. RegionModifierStart[C + 1]).
	std::vector<uint32> RegionModifierRows;
	std::vector<uint32> RegionModifierStart;
	// Each category's scale, which depends on the run's scenario alone; computed again when the scenario changes.
	std::vector<float> CategoryScales;
	uint32 CategoryScalesScenario = 0;
	bool bCategoryScalesValid = false;
	// The collectable animals' frequency rows of the route's region and the scenario's type (nullptr: none).
	const CollectableAnimalRegionFrequenciesRow* RegionAnimalFrequency = nullptr;
	const CollectableAnimalScenarioFrequenciesRow* ScenarioAnimalFrequency = nullptr;
	uint32 AnimalRowsRoute = 0;
	uint32 AnimalRowsScenario = 0;
	bool bAnimalRowsValid = false;
};

class FSimFlowStateBrokenDown : public FSimFlowState
{
public:
	explicit FSimFlowStateBrokenDown(FSimulation& InSim) : Sim(InSim), Travel(InSim) {}
	void Enter(EGameState& Next) override;
	void Exit(EGameState Requested) override;
	void Update(EGameState& Next) override;

	/** Is the wagon broken down? A wagon that needs oxen and has none breaks down here first. */
	bool IsBrokenDown();
	/** True when the rescue date has come and the rescue event was queued. */
	bool CheckRescueDate();

private:
	FSimulation& Sim;
	FSimFlowStateTravelling Travel;
};

class FSimFlowStateComplete : public FSimFlowState
{
public:
	explicit FSimFlowStateComplete(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;

private:
	FSimulation& Sim;
};
