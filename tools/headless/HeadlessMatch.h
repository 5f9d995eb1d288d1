// Headless matches: sets a match of any type up between two teams of the built database,
// ticks it with the computer on both sides or a human on one or both, played by a key
// script, and traces its states, periods, clock, score, possession and the footballer
// each human controller drives.
#pragma once

// argv[0] names the command; the options follow:
//   --type N        match type 0..8 (default 0)
//   --teams A,B     team ids 0..207 of Team A and Team B, -1 for a random team (default 0,1)
//   --seed N        seed 0..4294967295 of the simulation's random numbers (default 1)
//   --cpu           the computer plays both sides (types 0 and 6 only)
//   --ticks N       run N ticks, at most 1000000 (default: until full time)
//   --max-ticks N   stop after N ticks, at most 1000000, when running until full time
//                   (default 200000)
//   --extra-time R  extra-time rule 0..3 (default 0)
//   --half-length C clock step choice 0 (90), 1 (45), 2 (30) (default 0)
//   --shootout      the match is a penalty shoot-out alone
//   --every N       also trace every N-th tick, N at most 1000000 (default 0: changes only)
//   --trace FILE    write the trace to FILE (default stdout)
//   --data FOLDER   the folder that holds "Data/" (default the program's folder)
//   --draw          draw every frame of the match view as the match scene does
//   --png FOLDER    draw, and save every --png-every N-th frame (default 25) as
//                   FOLDER/match_<tick>.png
//   --players       also trace every footballer whose state, command or action changed
//   --order O       give a footballer a command at a tick (see HeadlessOrders.h); repeatable
//   --aim           also trace every human controller whose fire gesture, gauge, order or
//                   star key state changed
//   --human S       the side(s) human controllers drive: A (default), B or both
//   --script FILE   key items timed in match ticks, "t120 key down action" (HeadlessHuman.h)
// Returns 0 when the run ended as asked, 1 when it stopped at --max-ticks before full
// time, 2 on bad options or an unwritable trace.
int RunHeadlessMatch(int argc, char** argv);
