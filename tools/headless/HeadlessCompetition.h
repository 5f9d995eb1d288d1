// Headless competitions: draws a competition of any type for the human's team and plays it
// round by round to its end, the human's matches simulated like the computer's or played
// by the computer on both sides, printing each round's fixtures and results, the tables,
// the bracket and the winner. Optionally saves after a round into the save file, drops the
// whole competition and match state, restores it from the file and goes on: the output is
// the same as without the break.
#pragma once

// argv[0] names the command; the options follow:
//   --type T         competition type 0..12 (default 0)
//   --team N         the human's team id, valid for the type (default the type's first)
//   --seed S         seed of the draw and of every round (default 1)
//   --play           the human's matches are played, by the computer on both sides
//   --half-length C  match length choice 0 (90), 1 (45), 2 (30) (default 0)
//   --difficulty D   0..2 (default 1)
//   --save-at R      save after round R, reload and go on
//   --save FOLDER    the folder whose "Data/" keeps the save file (default the data folder)
//   --max-ticks N    a played match stops after N ticks (default 200000)
//   --trace FILE     write the output to FILE (default stdout)
//   --data FOLDER    the folder that holds "Data/" (default the program's folder)
// Returns 0 when the competition was played to its end, 1 when a save or reload failed or a
// played match did not reach full time, 2 on bad options or an unwritable trace.
int RunHeadlessCompetition(int argc, char** argv);
