// Turns key events into the raw key word g_nKeyBits.
#pragma once

// vk: virtual-key code (platform/KeyCodes.h); down: a key-down event, else a key-up.
void MapKeyToBit(int vk, bool down);
