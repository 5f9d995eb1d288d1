// The fewest frames the goalkeeper's states need of a clip: a save must reach its
// contact frames, the last frame its movement handler scripts and the rush-out's
// smother ticks; the get-up its turning frame; the kick-out and the throw their
// release. The builder's frame-count check and the animation table apply them.
#pragma once

// 0 when the keeper's states script no frame of the clip; state names the one that
// needs the most.
int KeeperMinFrames(int anim, const char** state);
