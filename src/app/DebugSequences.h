// Three hidden key sequences that open debug aids in a match; the match scene feeds them
// the word of newly pressed keys every frame.
#pragma once
#include <cstdint>

// Advances the matchers with one key word (ignored when equal to the previous one).
void CheckDebugSequences(uint32_t uKeys);
// Done flag of sequence 0..2.
bool IsDebugSequenceDone(int index);
// Clears the done flag of sequence 0..2 (the match scene does once it has acted on it).
void ClearDebugSequence(int index);
