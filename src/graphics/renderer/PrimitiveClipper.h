// Clipping of queued primitives against the near and side planes at flush time; the pieces
// are projected and handed to the rasteriser.
#pragma once
#include <cstdint>

class CRenderContext;
struct ClipTriangle;
struct RenderPrimitive;
struct RenderVertex;

void ClipTrianglePrimitive(CRenderContext& ctx, const RenderPrimitive& prim);
void ClipLinePrimitive(CRenderContext& ctx, const RenderPrimitive& prim);

// One plane: the distances are those of the piece's or line's vertices (inside when <= 0).
void ClipTriangleAgainstPlane(CRenderContext& ctx, ClipTriangle& piece, const int64_t d[3],
                              bool textured, bool colored);
// Returns false when the whole line is outside.
bool ClipLineAgainstPlane(CRenderContext& ctx, RenderVertex* ends[2], const int64_t d[2],
                          bool colored);
