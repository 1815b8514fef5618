#pragma once

// The journey's flow states around the trail: party set-up, the shop, the three location states, the waypoint choice
// and the dispatch of queued events. Each holds only its simulation; the run state holds everything else.

#include "Simulation/Simulation.h"

class FSimFlowStateSetupCharacter : public FSimFlowState
{
public:
	explicit FSimFlowStateSetupCharacter(FSimulation& InSim) : Sim(InSim) {}
	bool HandleCommand(const FSimCommand& Command, EGameState& Next) override;

private:
	FSimulation& Sim;
};

class FSimFlowStateShop : public FSimFlowState
{
public:
	explicit FSimFlowStateShop(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;
	void Exit(EGameState Requested) override;
	bool HandleCommand(const FSimCommand& Command, EGameState& Next) override;

private:
	/** Takes the goods out and puts them back for the wagon (the null wagon: the run's own grid). */
	void SelectWagon(uint32 Wagon);
	void SelectDefaultWagon();
	/** Every cart stack of a listed item goes back to the shop; the cart empties. */
	void ReturnCart();
	bool IsOffered(uint32 Wagon) const;

	FSimulation& Sim;
};

class FSimFlowStateLocationPre : public FSimFlowState
{
public:
	explicit FSimFlowStateLocationPre(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;
	void Update(EGameState& Next) override;

private:
	FSimulation& Sim;
};

class FSimFlowStateLocation : public FSimFlowState
{
public:
	explicit FSimFlowStateLocation(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;
	void Update(EGameState& Next) override;
	bool HandleCommand(const FSimCommand& Command, EGameState& Next) override;

private:
	void Depart(EGameState& Next);
	bool QueueIfAvailable(const FPendingEvent& Request);

	FSimulation& Sim;
};

class FSimFlowStateLocationPost : public FSimFlowState
{
public:
	explicit FSimFlowStateLocationPost(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;
	void Exit(EGameState Requested) override;
	void Update(EGameState& Next) override;
	bool HandleCommand(const FSimCommand& Command, EGameState& Next) override;

private:
	FSimulation& Sim;
};

class FSimFlowStateWaypoint : public FSimFlowState
{
public:
	explicit FSimFlowStateWaypoint(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;
	bool HandleCommand(const FSimCommand& Command, EGameState& Next) override;

private:
	FSimulation& Sim;
};

class FSimFlowStateEventDispatch : public FSimFlowState
{
public:
	explicit FSimFlowStateEventDispatch(FSimulation& InSim) : Sim(InSim) {}
	void Enter(EGameState& Next) override;

private:
	FSimulation& Sim;
};

