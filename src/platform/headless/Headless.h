// Configuration and trace of the headless backend, for tests and the headless runner.
//
// Clock: virtual. PlatformTicks starts at the start tick (0 unless set) and only
// PlatformSleep and script stalls move it; sound plays advance with it.
//
// Script: one item a line; '#' starts a comment, blank lines are skipped.
//   <when> key down <key> | key up <key>
//   <when> pen down <x> <y> | pen move <x> <y> | pen up <x> <y>
//   <when> orientation <value>        (then a settings-change event)
//   <when> focus lost | focus gained  (deactivate / activate event)
//   <when> stall <ms>                 (the clock jumps ahead, as if the process froze)
// <when> is <ms> (milliseconds since the start tick) or f<n> (once n frames were presented).
// <key> is a digit or letter, a name (up down left right return action f1 f2 clear shift
// slash) or a code 0xNN. Items run in the order written: each waits for its time and for the
// item before it. They are fed in by PlatformNextEvent.
//
// Trace: one line per event, "tick <t> <event>", t the absolute tick:
//   window open <w>x<h> | window close
//   input key down 0x<code> | input key up 0x<code> | input pen down|move|up <x> <y>
//   input orientation <v> | input focus lost | input focus gained | stall <ms>
//   present <n> crc=<crc-32 of the rows, 8 hex digits> <w>x<h>     (n counts from 1)
//   sound open dev=<d> rate=<hz> bits=<b> channels=<c> -> <result>
//   sound prepare|unprepare dev=<d> len=<bytes> -> <result>
//   sound write dev=<d> len=<bytes> flags=0x<hex> loops=<n> -> <result>
//   sound reset|pause|restart|close dev=<d> -> <result>
//   sound volume dev=<d> 0x<8 hex> -> <result>
//   sound done dev=<d>                (at the tick the play finished)
//   message <text> | beep <type> | quit <code>
// plus the lines callers add with HeadlessTrace.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Back to the defaults: tick 0, no script, events, trace (kept), echo, frames, capture or sound
// devices, orientation 0, the instance lock released, the default lock folder.
void HeadlessReset();

// Sets the clock (and the zero of script times) to tick.
void HeadlessSetStartTick(uint32_t tick);

// Replaces the script; false with error naming the line when it does not parse.
bool HeadlessSetScript(const std::string& text, std::string& error);
bool HeadlessLoadScript(const std::string& path, std::string& error);

// Saves presented frames as <folder>/frame_<n, 6 digits>.png: those listed, or every frame
// when the list is empty.
void HeadlessCapturePng(const std::string& folder, const std::vector<uint32_t>& frames);

// Folder of the instance lock file (<name>-headless.lock); InstanceLockDir() by default.
void HeadlessSetLockDir(const std::string& folder);

// Adds "tick <now> " and the formatted text as one trace line.
void HeadlessTrace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// False: no trace line is kept or echoed, and a present computes no checksum (a run that
// reads no trace, such as a benchmark). True again after HeadlessReset.
void HeadlessKeepTrace(bool keep);
// Also writes each new line to file as it is made (nullptr: not).
void HeadlessEchoTrace(FILE* file);
const std::vector<std::string>& HeadlessTraceLines();

uint32_t HeadlessFrameCount();
