// The hair colours of the footballers: five ramps of 11 colours 0x00RRGGBB (black,
// brown, fair, red; ramp 4 repeats ramp 0), kept by the device object.
#pragma once
#include <cstdint>

constexpr int kHairColourRamps = 5;
constexpr int kHairColourSteps = 11;

extern const uint32_t kHairColourTable[kHairColourRamps][kHairColourSteps];
