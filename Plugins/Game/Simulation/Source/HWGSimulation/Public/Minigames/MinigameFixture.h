#pragma once

// A small game database for the minigames: the hunting, fishing and rafting tables filled with a few plausible rows.
// The tests, the benchmarks and `trekwood minigame` run over it, so a headless run shows real play.

struct GameDB;

/** Fills the minigame tables of Db (each left sorted as the loader leaves it); other tables are untouched. */
void FillMinigameFixture(GameDB& Db);
