// The SDL audio output behind the sound devices, closed with the window.
#pragma once

void SdlCloseAudio();
