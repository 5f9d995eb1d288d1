// An indexed triangle mesh of up to 8 textured submeshes; positions and texture
// coordinates in 16.16, indices expanded to one triangle list at load.
#pragma once
#include "app/Types.h"
#include "graphics/model/CM3DSubmesh.h"
#include "graphics/model/M3DFormat.h"
#include <cstdint>
#include <vector>

class CTexture;
class CTextureList;

class CM3DMesh
{
public:
    CM3DMesh() = default;
    virtual ~CM3DMesh();
    CM3DMesh(const CM3DMesh&) = delete;
    CM3DMesh& operator=(const CM3DMesh&) = delete;

    // Queues every submesh into the render context, with the override texture in place
    // of the submeshes' own when it is given. Returns 1.
    int Draw(CTexture* pOverride);
    // Frees the positions, indices, texture coordinates and descriptor arrays.
    void Free();
    // Takes the box round each submesh's vertices, so that Draw skips a submesh out of view,
    // and round each run of kChunkTriangles of its triangles, so that Draw leaves out the runs
    // out of view. Called once the positions and indices are final; a mesh without it is
    // always drawn whole.
    void UpdateBounds();

    static constexpr int32_t kChunkTriangles = 32;
    static constexpr int32_t kChunkIndices = 3 * kChunkTriangles;

    const CTextureList* m_pTextureList = nullptr;
    CTexture* m_pTexture = nullptr;
    Vec3 m_vHeader = {};
    CM3DSubmesh m_aSubmeshes[kM3DMaxSubmeshes];
    M3DPrimitiveDesc* m_apDescs[kM3DMaxSubmeshes] = {};
    uint16_t* m_pIndices = nullptr;
    Vec3* m_pPositions = nullptr;
    int32_t* m_pTexCoords = nullptr; // u, v pairs
    int32_t m_nHeaderWord = 0;
    int32_t m_nSubmeshCount = 0;
    int32_t m_nVertexCount = 0;
    int32_t m_nMeshWord = 0;
    int32_t m_nIndexCount = 0;
    int32_t m_nVertexFormat = 0;
    // The submeshes' boxes, when UpdateBounds has taken them.
    bool m_bBounds = false;
    Vec3 m_avBoundsLow[kM3DMaxSubmeshes] = {};
    Vec3 m_avBoundsHigh[kM3DMaxSubmeshes] = {};
    // The boxes of the runs of triangles, submesh by submesh: submesh s has the runs
    // m_anFirstChunk[s] .. m_anFirstChunk[s + 1] - 1, none when it has one run only or an
    // index past the vertices.
    std::vector<Vec3> m_avChunkLow, m_avChunkHigh;
    int32_t m_anFirstChunk[kM3DMaxSubmeshes + 1] = {};
    // The indices of the runs in view, gathered by Draw.
    std::vector<uint16_t> m_aVisibleIndices;
};
