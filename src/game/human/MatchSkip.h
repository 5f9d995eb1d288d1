// The keys that skip the match's scripted sequences, read from the key input the match's
// controllers use: a skip tap (the right soft key, or the pen on the skip button in the
// bottom right corner) and, for the intro shots, a skip press (also select, the 5 key or
// the pen anywhere).
#pragma once

class CKeyInput;

bool IsSkipTap(const CKeyInput* keys);
bool IsSkipPress(const CKeyInput* keys);
