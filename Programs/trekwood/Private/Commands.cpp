// The command table. A new command is one entry here and one Run function in its own file.

#include "Analytics.h"
#include "CommandLine.h"
#include "Check.h"
#include "Media.h"
#include "Minigame.h"
#include "ClockOptions.h"
#include "Particles.h"
#include "Play.h"
#include "Event.h"
#include "Live.h"
#include "Platform.h"
#include "Row.h"
#include "Sim.h"
#include "Save.h"
#include "Savegame.h"
#include "Sound.h"
#include "Services.h"
#include "Stats.h"
#include "Steps.h"
#include "Telemetry.h"
#include "TestEvents.h" // Event tester.
#include "Tessel.h"
#include "Text.h"
#include "Tiles.h"
#include "UiFixtures.h"

namespace Trekwood
{
	// Builds the fixed table of the program's commands once and hands the same table to each
	// caller. An entry ties the word typed on the command line to a one-line summary, the list of
	// options it accepts, the Run function that does the work and, for some entries, a pattern of
	// the positional arguments. An option is a name, a flag saying whether a value follows it, and
	// its help text. The table holds no behaviour of its own: defaults, ranges and exit codes
	// appear here only as text, and the Run functions decide what really happens. A change to
	// either side therefore has to be carried over to the other.
	const std::vector<FCommand>& AllCommands()
	{
		// A function-local static is built at the first call, under a guard the language makes
		// thread-safe, so code that runs during static initialization can already ask for the
		// table. The second field of an option is true where a value follows (--seed 7) and false
		// for a bare switch (--json). Option names must match the strings the Run function asks
		// for: RunEvent reads "file" and "help". Where adjacent string literals are joined into
		// one text, the space at the end of a line is part of it, and a stray comma between two
		// pieces would make them separate fields.
		static const std::vector<FCommand> Commands = {
			{"check",
			 "Load the sample content and say what is wrong with it",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"}},
			 &RunCheck},
			{"media",
			 "Say what the sound engine makes of a sound file: container, codec, rate, channels, frames, loop and "
			 "a CRC-32 of the decoded 16-bit samples",
			 {{"loop-start", true, "first frame of a loop to play (with --loop-end)"},
			  {"loop-end", true, "frame at which the loop goes back to its start"},
			  {"loops", true, "passes of the loop (default 2 with a loop)"}},
			 &RunMedia,
			 "FILE"},
			{"event",
			 "Load the event scripts as start-up does and show one: its fields, nodes and compiled code",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"file", true, "show this script file instead, compiled alone into an empty event database"},
			  {"help", false, "show how to use this command"}},
			 &RunEvent},
			{"platform",
			 "Show the build facts and the device profile the game would pick",
			 {{"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/)"},
			  {"machine", true, "machine identifier to pick the device profile for (default: this machine's)"},
			  {"help", false, "show what the command prints"}},
			 &RunPlatform},
			{"row",
			 "Print one row of the game database as the content's query copies it",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			  {"help", false, "say how to name the table and the row"}},
			 &RunRow},
			{"savegame",
			 "Print a savegame container as JSON (decode FILE), write one from JSON (encode JSON FILE), list a user's saves (list) or save a new record through the Game Center subsystem offline (save)",
			 {{"key-text", true, "key text (default: EncryptionKey of [Vellmark], else the bundle identifier)"},
			  {"user", true, "list: the iCloud user id whose saves to list (default: Unknown)"},
			  {"data", true, "save: the save text of the new record"},
			  {"game-save-version", true, "save: the game's save version (default 0)"},
			  {"help", false, "show what the command does"}},
			 &RunSavegame,
			 "decode FILE | encode JSON FILE | list | save"},
			{"save",
			 "Save texts: 'save check FILE' reads one as the game does (header, results, what the reader mended, "
			 "the round trip); 'save new FILE' writes a fresh profile; 'save stats FILE' prints its profile "
			 "statistics; 'save details FILE' what the main menu shows of it and its store scores; 'save notifications FILE' the notifications it schedules; 'save edit FILE OP ...' makes one "
			 "profile edit",
			 WithClockOptions({{"slot", true, "check: read only this slot's run"},
			                   {"out", true, "edit: the file to write (default: FILE; -o OUT too)"},
			                   {"from", true, "notifications: the span's start, ISO 8601 (also the clock's now)"},
			                   {"to", true, "notifications: the span's end, ISO 8601"},
			                   {"content", true, "content folder (default: the repository's Content/)"},
			                   {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			                   {"help", false, "show what the command prints"}}),
			 &RunSave,
			 "check FILE | new FILE | stats FILE | details FILE | notifications FILE | edit FILE OP [ARGS...]"},
			{"ui",
			 "Widget fixtures: 'ui render FIXTURE --out FILE.png' lays one out, paints it and draws it; "
			 "'ui animate FIXTURE --fps N' prints its animations frame by frame; 'ui texts FIXTURE' the texts a UI "
			 "test collects",
			 {{"out", true, "the PNG to write"},
			  {"unique", false, "texts: collect a text shown in several places once"},
			  {"time", true, "render: run the animations for S seconds first"},
			  {"fps", true, "animate: frames a second"},
			  {"seconds", true, "animate: stop after S seconds (default: when every animation has ended)"},
			  {"size", true, "WxH: draw on a screen of that many pixels, scaled by the DPI rule"},
			  {"elements", false, "also print the painted elements"},
			  {"seed", true, "render: the particle effects' random seed (default 1)"},
			  {"content", true, "render: content folder of the particle widgets' assets (default: the repository's Content/)"},
			  {"help", false, "say how to use it"}},
			 &RunUi},
			// Headless journeys.
			{"play",
			 "Play a whole journey on the content with the headless player, from set-up to its end, and say what "
			 "happened (exit 0 success or stopped as asked, 1 the journey failed, 2 bad usage, 3 content, save or "
			 "start failure, 4 stuck or over a limit)",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			  {"scenario", true, "the launch scenario (default: Globals.TrekwoodScenario)"},
			  {"zen", false, "a zen run: a random party past the outfitter, never saved"},
			  {"contract", true, "launch this contract (a Contracts key) in place of the scenario, as the menus do; "
			                     "not with --zen, and with a --clock from 2020-01-01T00:00:01Z on"},
			  {"seed", true, "the debug seed; the run, the player and the platform's chance follow it (default 1)"},
			  {"clock", true, "the fixed live clock, ISO 8601 UTC (default 2024-06-01T12:00:00Z)"},
			  {"travel-scale", true, "travel time scale, above 0 and at most 200, set on every way out (default 1)"},
			  {"load", true, "resume the save text or stop.json in FILE (the file is only read)"},
			  {"save-dir", true, "keep the latest save (GameSave.json) and the stop (stop.json) in this folder"},
			  {"log", true, "write the journey's JSON lines to FILE ('-' for stdout, the summary then on stderr); an "
			                "old FILE is replaced only by a whole log, once the run has ended"},
			  {"max-days", true, "stop with exit 4 once the journey has lasted more game days than this; one of "
			                     "exactly this many finishes (default 400)"},
			  {"max-steps", true, "stop with exit 4 before a simulation step past this many; one of exactly this "
			                      "many finishes (default 2000000)"},
			  {"stall-frames", true, "stop with exit 4 after this many frames without a change of state, location, "
			                         "event node, day or whole mile (default 60000, at least 3000 / the travel scale "
			                         "below 1: above the auto-player's pause of 150 before each action and a slow "
			                         "wagon's mile)"},
			  {"stop-at-location", true, "end after the first autosave at the N-th location (the start is 1); "
			                             "needs --save-dir; a stop that never comes exits 1 and says how many "
			                             "locations the journey reached"},
			  {"runs", true, "play N journeys, seeds from --seed on, one summary each and totals"},
			  {"json", false, "print the summary as one JSON object"},
			  {"quiet", false, "print no summary and no progress"},
			  {"progress", false, "show the progress line on stderr even when it is no terminal"}},
			 &RunPlay},
			// Event tester.
			{"test-events",
			 "Play every event branch by branch headless and report the event nodes that no test reached",
			 {{"content", true, "content folder (default: the repository's Content/)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			  {"events", true, "test only the event scripts matching this pattern (repeatable)"},
			  {"profiles", true, "use only the debug profiles matching this pattern (repeatable)"},
			  {"seed", true, "seed of the runs (default 1)"},
			  {"help", false, "show what the command does and prints"}},
			 &RunTestEvents},
			{"sim",
			 "Run the journey simulation: 'random' prints the generator's first words, 'info' a started run's journey, "
			 "'characters' random party members, 'eval EXPR' an event function's value on a started run, 'river' a "
			 "river crossing on a day of waiting, 'event NAME' one event run to its end, 'run SCRIPT' a command script on a new "
			 "run, 'travel' a sample party on the first route, a line a day",
			 {{"seed", true, "random, characters: the seed (default 0); eval, event: the generator's seed (default: none); run, travel: the run's seed"},
			  {"days", true, "travel: stop after N days (default: at the arrival)"},
			  {"count", true, "random: how many words, characters: how many members (default 8)"},
			  {"answer", true, "event: menu positions to answer with, separated by commas"},
			  {"log", true, "run: the file the JSON lines go to (default: stdout)"},
			  {"scenario", true, "info, characters, eval, river, event, run, travel: the scenario's name (default Globals.TrekwoodScenario)"},
			  {"content", true, "info, characters, eval, river, event, run, travel: content folder (default: the repository's Content/)"},
			  {"db", true, "info, characters, eval, river, event, run, travel: game database file (default: <content>/DB/GameDB.json)"},
			  {"day", true, "river: the days waited at the crossing (default 0)"},
			  {"location", true, "river: the crossing's location (default the first on the journey)"},
			  {"help", false, "show how to use this command"}},
			 &RunSim},
			{"sound",
			 "Run parts of the sound engine: tone (a sine through the output to a file or a device), render (banks' "
			 "actions through the whole engine)",
			 {{"seconds", true, "tone, render: length in seconds (default 1)"},
			  {"frequency", true, "tone: frequency in hertz (default 1000)"},
			  {"rate", true, "tone, render: the device's sample rate (default 44100)"},
			  {"channels", true, "tone, render: 2 or 6 (default 2)"},
			  {"out", true, "tone, render: the WAV file to write"},
			  {"device", true, "tone, render: null or pulse"},
			  {"bank", true, "render: a bank file to load (repeat for more; one folder)"},
			  {"action", true, "render: NAME[@SECONDS], an action to start (repeatable)"},
			  {"set", true, "render: VAR=VALUE@SECONDS, a variable to set before the end (repeatable)"},
			  {"switch", true, "render: SWITCH=VALUE@SECONDS, a switch to set before the end (repeatable)"},
			  {"seed", true, "render: the random generators' seed (default 1)"},
			  {"help", false, "the sub-commands and their options"}},
			 &RunSound,
			 "tone | render"},
			{"live",
			 "Show the live content at a moment: seconds since 2020, the weekly challenge, the daily fish, the "
			 "weekly fishing region, the fishing event, the contracts and, with a statistics file, the community goal",
			 WithClockOptions({{"content", true, "content folder (default: the repository's Content/)"},
			                   {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			                   {"until", true, "the end of the window of upcoming contracts, ISO 8601"},
			                   {"stats", true, "a globalStats.json whose community-goal records to read"},
			                   {"help", false, "show what the command prints"}}),
			 &RunLive},
			{"particles",
			 "UI particle assets: 'particles describe ASSET' lists every field with its value, marking defaults, and "
			 "each property's value over a particle's life; 'particles simulate ASSET' runs an emitter frame by frame",
			 {{"content", true, "content folder references resolve in (default: the repository's Content/)"},
			  {"frames", true, "simulate: frames to run"},
			  {"fps", true, "simulate: frames per second"},
			  {"seed", true, "simulate: the random seed"},
			  {"size", true, "simulate: the widget's size WxH (default 200x200)"},
			  {"multithread", false, "simulate: split large levels over worker tasks"},
			  {"help", false, "say what the listing shows"}},
			 &RunParticles,
			 "describe ASSET | simulate ASSET"},
			{"steps",
			 "Show where a walk of M metres stands on the step tracker's trail: the most recent landmark, gallery "
			 "tokens since a claimed distance, unlocked guidebook achievements and the day's dilemma",
			 {{"distance", true, "the walked distance in metres"},
			  {"claimed", true, "the distance whose tokens were already granted (default 0)"},
			  {"now", true, "the current time, UTC, ISO 8601 (default: now)"},
			  {"db", true, "step-tracker database file (default: <content>/DBStepTracker/StepTrackerDB.json)"},
			  {"content", true, "content folder (default: the repository's Content/)"},
			  {"help", false, "show what the command prints"}},
			 &RunSteps},
			{"analytics",
			 "Show what the analytics file cache holds (sub-command: cache [INSTANCE])",
			 {{"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/)"},
			  {"help", false, "show what the command prints"}},
			 &RunAnalytics},
			{"telemetry",
			 "The crash collector by hand: 'telemetry crash' switches it on and raises a crash signal, leaving a "
			 "report; 'telemetry collect' runs the next start's collection and prints (and posts) its crashReport "
			 "event",
			 {{"signal", true, "crash: the signal to raise (default SIGSEGV)"},
			  {"server", true, "collect: the analytics server address to post to"},
			  {"user", true, "collect: the user id of the event (default GenericUser)"},
			  {"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/)"},
			  {"help", false, "show what the command does"}},
			 &RunTelemetry,
			 "crash | collect"},
			{"text",
			 "Texts on screen: 'text split TEXT' prints the parts the content reveals one by one, 'text distance "
			 "VALUE UNIT' a distance in the player's units",
			 {{"rich", false, "split: keep rich-text tags, each part complete by itself"},
			  {"chars", false, "split: cut into characters"},
			  {"culture", true, "the culture to use (en-US, en-GB, zh-Hans; default en)"},
			  {"units", true, "distance: metric or imperial (default: the culture's region decides)"},
			  {"min-fraction", true, "distance: fewest fractional digits (default 0)"},
			  {"max-fraction", true, "distance: most fractional digits (default 3)"},
			  {"help", false, "show how to use this command"}},
			 &RunText,
			 "split TEXT | distance VALUE miles|kilometers|meters"},
			{"tessel",
			 "The remote configuration service: 'tessel services' prints this client's service list, 'tessel asset "
			 "NAME FILE' downloads one asset",
			 {{"key", true, "the [Vellmark] key holding the service's base address (default Oru)"},
			  {"client", true, "the client id (default: [Vellmark] ClientId)"},
			  {"no-etag-check", false, "asset: keep FILE without asking when it is present"},
			  {"help", false, "show how to use this command"}},
			 &RunTessel,
			 "services | asset NAME FILE"},
			{"services",
			 "Run the game's start-up of its online services headless and print the calls it made and the outcome",
			 {{"player", true, "the Game Center player to sign in"},
			  {"underage", false, "the player is underage"},
			  {"consent", true, "consent switches stored on the device, such as 16=1,17=1,21=1,22=1"},
			  {"tessel-base", true, "the remote configuration service's address ([Vellmark] Oru)"},
			  {"user-dir", true, "keep the player's settings and downloads here (default: a new temporary folder)"},
			  {"bundle", true, "bundle folder holding Info.plist (default: <project>/Bundle/Services/)"},
			  {"content", true, "content folder (default: the repository's Content/)"},
			  {"help", false, "show what the command does"}},
			 &RunServices},
			{"stats",
			 "Read a global statistics file as the game does and print its figures and log lines",
			 {{"file", true, "the file to read (default: the game's cached globalStats.json)"},
			  {"db", true, "game database file (default: <content>/DB/GameDB.json)"},
			  {"content", true, "content folder (default: the repository's Content/)"},
			  {"help", false, "show what the command prints"}},
			 &RunStats},
			{"tiles",
			 "Run the landscape's tiles logic on fetch and deploy steps and print its answers and its grid",
			 {{"help", false, "show the steps and what the command prints"}},
			 &RunTiles,
			 "STEP..."},
			{"minigame",
			 "Play a minigame headless over the minigame fixture and print its course, results and a state hash",
			 {{"seed", true, "the minigame's and the player's seed (1 or more)"},
			  {"seconds", true, "seconds of gameplay (default 30; the raft's 60)"},
			  {"raft", true, "the raft to run (a Rafts key)"},
			  {"input", true, "random (default) or idle"},
			  {"help", false, "show what the command prints"}},
			 &RunMinigame,
			 "hunt | raft"},
		};
		// The reference stays valid until static objects are destroyed at exit, and as the vector
		// is const it is never resized, so pointers to its entries stay good for as long. The
		// entries keep the order written above; code that walks the table meets "check" first and
		// "minigame" last.
		return Commands;
	}
}
