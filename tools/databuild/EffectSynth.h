// Synthesises the 37 sound effects by id (crowd, whistles, ball, menu).
#pragma once
#include <vector>

std::vector<float> SynthEffect(int id);
