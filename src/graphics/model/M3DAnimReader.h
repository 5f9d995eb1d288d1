// Reader of animation files (".anim"): 0 or kM3DFail; a refused file is logged with its
// name and leaves the animation without tracks.
#pragma once
#include <cstdint>

class CM3DAnimation;
class CM3DReader;

int LoadM3DAnimation(const char* szPath, CM3DAnimation* pAnimation);
// The file from its header on; the animation's name is set by the caller.
int ReadM3DAnimation(CM3DReader& reader, CM3DAnimation& animation);
