// Work the render context refused because a fixed capacity was full or an input was bad.
#pragma once
#include <cstdint>

struct RenderDropCounts
{
    uint32_t vertexCacheFull; // primitives dropped: their vertices did not fit the cache
    uint32_t primitivesFull;  // primitives dropped: the primitive records were used up
    uint32_t badIndices;      // primitives dropped: an index at or beyond the vertex count
    uint32_t stackOverflows;  // pushes refused at the deepest level
    uint32_t stackUnderflows; // pops refused at level 0
    uint32_t badTextures;     // uploads refused: a size no filler serves, or no data
};
