// The animation frame-count table: read from data/anim/frame_counts.txt and validated
// against what the player states need; the clips are built with these counts.
#pragma once
#include "game/player/CAnimTable.h"
#include <cstdint>
#include <string>

// Parses "id name frames" lines ('#' starts a comment). Every id 0..87 must appear once
// under its clip name with a valid count; errors name the source line and the clip.
bool ParseAnimFrameCounts(const std::string& text, const std::string& source,
                          uint8_t out[kAnimCount]);
