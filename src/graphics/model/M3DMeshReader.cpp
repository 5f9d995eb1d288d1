/*
 * Reads a mesh into the caller's object: file and mesh headers, submesh records, primitive
 * descriptors, vertices, then indices, in file order. Positions and texture coordinates are
 * widened to 16.16, and ExpandM3DIndices turns the indices into one triangle list in which each
 * submesh has its range. ReadM3DGeometry stores arrays in the mesh as it goes and leaves the
 * cleanup after a failure to its caller, as ReadM3DMeshFile does by resetting the mesh. The load
 * functions open the stream and choose how textures are assigned.
 */
#include "graphics/model/M3DMeshReader.h"
#include "app/CMemoryStream.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/M3DIndexExpansion.h"

namespace
{
constexpr int64_t kMaxExpandedIndices = 1 << 24;

// Output count of one descriptor; -1 for a type meshes do not hold (lines, fans, unknown).
int32_t ExpandedCount(int32_t type, int32_t n)
{
    if (type == kM3DLineList || type == kM3DLineStrip)
        return -1;
    return M3DExpandedIndexCount(type, n);
}

// Frees the arrays first, then puts the submesh records and counts back to empty, so that no count
// outlives the array it describes.
void ResetMesh(CM3DMesh& mesh)
{
    mesh.Free();
    for (CM3DSubmesh& sub : mesh.m_aSubmeshes)
        sub = CM3DSubmesh();
    mesh.m_nSubmeshCount = mesh.m_nVertexCount = mesh.m_nIndexCount = 0;
}

int LoadMeshPath(const char* szPath, CM3DMesh* pMesh, const CTextureList* pList, CTexture* pTexture,
                 bool bAllTexCoords)
{
    if (!pMesh)
        return kM3DFail;
    CMemoryStream stream(szPath);
    CM3DReader reader(stream.GetBuffer(), size_t(stream.GetSize()), szPath);
    if (stream.IsEmpty())
    {
        reader.FailMissing();
        return kM3DFail;
    }
    const int result = ReadM3DMeshFile(reader, *pMesh, pList, pTexture, bAllTexCoords);
    stream.Close();
    return result;
}
} // namespace

// Works in two passes: the first checks the descriptors and adds up the output size, the second
// writes. The descriptors take their indices one after another from pSource, across submesh
// borders, so their order decides which indices each gets. The returned array belongs to the
// caller; null comes back before anything in the mesh has been changed.
uint16_t* ExpandM3DIndices(CM3DReader& reader, const uint16_t* pSource, int32_t nSourceCount,
                           CM3DMesh& mesh)
{
    int64_t consumed = 0, total = 0;
    for (int s = 0; s < mesh.m_nSubmeshCount; ++s)
    {
        for (int d = 0; d < mesh.m_aSubmeshes[s].m_nDescCount; ++d)
        {
            const M3DPrimitiveDesc& desc = mesh.m_apDescs[s][d];
            // The 64-bit sum cannot wrap, whatever count the file holds.
            if (desc.nCount < 0 || consumed + desc.nCount > nSourceCount)
            {
                reader.Fail("primitives use more indices than the mesh has");
                return nullptr;
            }
            if (ExpandedCount(desc.nType, desc.nCount) < 0)
            {
                reader.Fail("unsupported primitive type");
                return nullptr;
            }
            consumed += desc.nCount;
            total += ExpandedCount(desc.nType, desc.nCount);
        }
    }
    // The limit also keeps the 32-bit running offset below from overflowing.
    if (total > kMaxExpandedIndices)
    {
        reader.Fail("more than 16M indices after expansion");
        return nullptr;
    }
    uint16_t* pOut = new uint16_t[size_t(total) + 1];
    const uint16_t* src = pSource;
    int32_t running = 0;
    for (int s = 0; s < mesh.m_nSubmeshCount; ++s)
    {
        CM3DSubmesh& sub = mesh.m_aSubmeshes[s];
        // The range read from the file is replaced by the one in the expanded list.
        sub.m_nFirstIndex = running;
        sub.m_nIndexCount = 0;
        for (int d = 0; d < sub.m_nDescCount; ++d)
        {
            M3DPrimitiveDesc& desc = mesh.m_apDescs[s][d];
            const int32_t out = ExpandedCount(desc.nType, desc.nCount);
            M3DExpandIndicesInto(desc.nType, src, desc.nCount, pOut + running);
            // The source advances by the original count, so this must come before nCount is
            // overwritten: a triangle strip of 5 consumes 5 and becomes 9.
            src += desc.nCount;
            desc.nCount = out;
            sub.m_nIndexCount += out;
            running += out;
        }
    }
    mesh.m_nIndexCount = running;
    return pOut;
}

bool ReadM3DGeometry(CM3DReader& r, const M3DMeshHeader& h, CM3DMesh& mesh,
                     const CTextureList* pList, CTexture* pTexture, bool bAllTexCoords)
{
    ResetMesh(mesh);
    const int recordSize = M3DVertexRecordSize(h.nVertexFormat);
    // The submesh count is checked here because it bounds the indexing of m_aSubmeshes and
    // m_apDescs below; a record size of 0 means an unreadable format.
    if (recordSize == 0 || h.nSubmeshCount < 0 || h.nSubmeshCount > kM3DMaxSubmeshes)
        return r.Fail("bad mesh header");
    if (!r.Require(h.nSubmeshCount, kM3DSubmeshRecordSize, "submesh records"))
        return false;
    mesh.m_nSubmeshCount = h.nSubmeshCount;
    mesh.m_nVertexFormat = h.nVertexFormat;
    mesh.m_nMeshWord = h.nWord;
    for (int s = 0; s < h.nSubmeshCount; ++s)
    {
        CM3DSubmesh& sub = mesh.m_aSubmeshes[s];
        bool ok = r.ReadName(sub.m_szTexture);
        for (int16_t& w : sub.m_anWords)
            ok = ok && r.ReadS16(w);
        ok = ok && r.Skip(2) && r.ReadS32(sub.m_nFirstIndex) && r.ReadS32(sub.m_nIndexCount) &&
             r.ReadS32(sub.m_anExtra[0]) && r.ReadS32(sub.m_anExtra[1]) &&
             r.ReadS32(sub.m_nDescCount);
        if (!ok)
            return false;
        // With a list the name decides and pTexture is ignored.
        sub.m_pTexture = pList ? pList->Find(sub.m_szTexture) : pTexture;
    }
    // The descriptors follow after the last submesh record, not after their own, hence a second
    // loop.
    for (int s = 0; s < h.nSubmeshCount; ++s)
    {
        CM3DSubmesh& sub = mesh.m_aSubmeshes[s];
        if (!r.Require(sub.m_nDescCount, kM3DPrimitiveDescSize, "primitive descriptors"))
            return false;
        if (sub.m_nDescCount == 0)
            continue;
        mesh.m_apDescs[s] = new M3DPrimitiveDesc[size_t(sub.m_nDescCount)];
        for (int d = 0; d < sub.m_nDescCount; ++d)
        {
            if (!r.ReadS32(mesh.m_apDescs[s][d].nType) || !r.ReadS32(mesh.m_apDescs[s][d].nCount))
                return false;
        }
    }

    if (!r.Require(h.nVertexCount, recordSize, "vertices"))
        return false;
    mesh.m_nVertexCount = h.nVertexCount;
    mesh.m_pPositions = new Vec3[size_t(h.nVertexCount) + 1];
    // Only format 338 can go without texture coordinates; their bytes are still read below to keep
    // the reader in step.
    const bool bTexCoords = bAllTexCoords || h.nVertexFormat != kM3DFormatXyzNormalDiffuseTex;
    if (bTexCoords)
        mesh.m_pTexCoords = new int32_t[size_t(h.nVertexCount) * 2 + 2];
    // Normals and diffuse colours are skipped, not kept: format 338 skips 12 + 4 = 16 bytes, which
    // with 12 for the position and 4 for u and v makes the 32 of its record.
    const size_t extra =
        (h.nVertexFormat & kM3DFlagNormal ? 12 : 0) + (h.nVertexFormat & kM3DFlagDiffuse ? 4 : 0);
    for (int32_t i = 0; i < h.nVertexCount; ++i)
    {
        Vec3 p;
        int16_t u, v;
        if (!r.ReadS32(p.x) || !r.ReadS32(p.y) || !r.ReadS32(p.z) || !r.Skip(extra) ||
            !r.ReadS16(u) || !r.ReadS16(v))
            return false;
        // From 4.12 to 16.16, so 4096 becomes 65536; the shift is done unsigned so that overflow
        // wraps instead of being undefined.
        mesh.m_pPositions[i] = {int32_t(uint32_t(p.x) << 4), int32_t(uint32_t(p.y) << 4),
                                int32_t(uint32_t(p.z) << 4)};
        if (bTexCoords)
        {
            // From 2.14 to 16.16: 16384, which is 1.0, becomes 65536.
            mesh.m_pTexCoords[2 * i] = int32_t(u) * 4;
            mesh.m_pTexCoords[2 * i + 1] = int32_t(v) * 4;
        }
    }

    if (!r.Require(h.nIndexCount, 2, "indices"))
        return false;
    uint16_t* pSource = new uint16_t[size_t(h.nIndexCount) + 1];
    for (int32_t i = 0; i < h.nIndexCount; ++i)
    {
        int16_t v;
        // Indices are unsigned 16-bit values read through a signed one, so -1 stands for 65535.
        if (!r.ReadS16(v) || uint16_t(v) >= h.nVertexCount)
        {
            delete[] pSource;
            return r.Fail("index beyond the vertices");
        }
        pSource[i] = uint16_t(v);
    }
    uint16_t* pExpanded = ExpandM3DIndices(r, pSource, h.nIndexCount, mesh);
    delete[] pSource;
    if (!pExpanded)
        return false;
    mesh.m_pIndices = pExpanded;
    mesh.UpdateBounds();
    return true;
}

int ReadM3DMeshFile(CM3DReader& r, CM3DMesh& mesh, const CTextureList* pList, CTexture* pTexture,
                    bool bAllTexCoords)
{
    M3DFileHeader file;
    int32_t type = -1;
    M3DMeshHeader header;
    if (!r.ReadFileHeader(file) || !r.ReadS32(type))
        return kM3DFail;
    if (type != kM3DMeshType)
    {
        r.Fail("not a mesh file (type word)");
        return kM3DFail;
    }
    if (!r.ReadMeshHeader(header) ||
        !ReadM3DGeometry(r, header, mesh, pList, pTexture, bAllTexCoords))
    {
        ResetMesh(mesh);
        return kM3DFail;
    }
    mesh.m_pTextureList = pList;
    mesh.m_pTexture = pTexture;
    mesh.m_vHeader = file.vVector;
    mesh.m_nHeaderWord = file.nWord;
    return 0;
}

int LoadM3DMesh(const char* szPath, CM3DRenderer*, CTexture* pTexture, CM3DMesh* pMesh)
{
    return LoadMeshPath(szPath, pMesh, nullptr, pTexture, false);
}

int LoadM3DMeshWithTextureList(const char* szPath, CM3DRenderer*, CTextureList* pList,
                               CM3DMesh* pMesh)
{
    return LoadMeshPath(szPath, pMesh, pList, nullptr, true);
}

int LoadM3DMesh(CM3DMesh* pMesh, const char* szPath, CM3DRenderer* pRenderer, CTexture* pTexture)
{
    return LoadM3DMesh(szPath, pRenderer, pTexture, pMesh);
}

int LoadM3DMeshWithTextureList(CM3DMesh* pMesh, const char* szPath, CM3DRenderer* pRenderer,
                               CTextureList* pList)
{
    return LoadM3DMeshWithTextureList(szPath, pRenderer, pList, pMesh);
}
