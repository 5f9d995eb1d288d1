// Canonical PCM WAV files: the 44-byte header the game reads at fixed offsets.
#pragma once
#include "databuild/DataSet.h"

#include <vector>

constexpr int kSynthRate = 22050;

// Mono 16-bit samples in -1..1 (clipped) at kSynthRate.
Bytes MakeWav(const std::vector<float>& samples);
