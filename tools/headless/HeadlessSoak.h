// The soak: many seeded matches with the computer on both sides, each in a process of its
// own, bounded by a tick limit and a time limit, with the distribution of their results
// and statistics.
#pragma once

// argv[0] names the command; the options follow:
//   --matches N      matches to play, 1..100000 (default 100)
//   --seed S         seed of the first match; match i plays with seed S + i (default 1)
//   --type T         match type 0..8 (default 0)
//   --jobs J         matches played at once, 1..64 (default 1)
//   --half-length C  clock step choice 0 (90), 1 (45), 2 (30) (default 0)
//   --extra-time R   extra-time rule 0..3 of every match (default 0)
//   --max-ticks N    a match that has not reached full time after N ticks hangs
//                    (default 200000)
//   --matches-trace  also print one line per match
//   --trace FILE     write the report to FILE (default stdout)
//   --data FOLDER    the folder that holds "Data/" (default the program's folder)
// Teams are drawn at random from the whole database, Team B never the same as Team A.
// A normal match hangs when it does not reach full time within the limit; the practice
// and training types have no clock and run to the limit.
// Returns 0 when every match reached full time, 1 on any crash or hang, 2 on bad options.
int RunHeadlessSoak(int argc, char** argv);
