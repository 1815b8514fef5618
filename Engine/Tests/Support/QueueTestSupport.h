#pragma once

// Pumped dispatch queues for tests of the platform modules: everything due runs, round after round, until all is
// quiet.

#include <initializer_list>

class FDispatchQueue;

// Runs what is due on the given framework queues, the background and main queues and the game thread's tasks, in
// rounds, until a round runs nothing; fails the test when they never go quiet.
void RunQueuesUntilQuiet(std::initializer_list<FDispatchQueue*> FrameworkQueues);
