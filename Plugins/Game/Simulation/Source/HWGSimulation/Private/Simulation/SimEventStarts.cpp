// The gate and the nested run that rules start events through. Until the event runtime gives them their rules, no
// event may start and there is no Event state to run one in: the rules that ask (gold fever, dropped goods) then
// change the run as they would and start nothing. The event runtime replaces this file.

#include "Simulation/Simulation.h"

bool FSimulation::IsEventAvailable(const FPendingEvent& Request)
{
	(void)Request;
	return false;
}

bool FSimulation::HasEventFlowState() const
{
	return false;
}

bool FSimulation::RunNestedEvent(const FPendingEvent& Request)
{
	(void)Request;
	return false;
}
