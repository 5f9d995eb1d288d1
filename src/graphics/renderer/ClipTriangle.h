// One piece of a triangle being clipped.
#pragma once

struct RenderVertex;

struct ClipTriangle
{
    RenderVertex* pV[3]; // pV[0] is null once the piece has been clipped away
};
