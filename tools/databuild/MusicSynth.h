// Synthesises the 7 music tracks by id: short pieces that loop without a seam.
#pragma once
#include <vector>

std::vector<float> SynthMusic(int id);
