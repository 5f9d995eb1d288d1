// What the headless backend's files share among themselves.
#pragma once
#include <cstdint>

void HeadlessTraceAt(uint32_t tick, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Sound plays advance by milliseconds of virtual time that begin at tick from.
void HeadlessAdvanceSound(uint32_t from, uint32_t milliseconds);
// Closes every sound device; handles start again at 1.
void HeadlessResetSound();
