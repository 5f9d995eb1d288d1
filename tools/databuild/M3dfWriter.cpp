/*
 * Flattens meshes, frame trees and animation tracks into bytes, all three kinds of file opening
 * with the same header. Counts are written ahead of the data they describe, and the order of the
 * Put calls is the file layout, so moving one changes the format. A mesh file holds a single mesh
 * without bones; a model file holds tagged frames, nested by recursion, with their meshes and
 * bones.
 */
#include "databuild/M3dfWriter.h"
#include <cstring>

namespace
{
constexpr int kNameSize = 64;

// Low byte first whatever the host's byte order; the unsigned copy keeps the shifts of negative
// values well defined.
void Put32(Bytes& b, int32_t v)
{
    const uint32_t u = uint32_t(v);
    b.insert(b.end(), {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)});
}

void Put16(Bytes& b, int32_t v)
{
    b.insert(b.end(), {uint8_t(v), uint8_t(uint32_t(v) >> 8)});
}

void PutName(Bytes& b, const std::string& name)
{
    // The field starts as zeros and at most 63 characters are copied, so the name is always
    // terminated and longer ones are cut.
    char field[kNameSize] = {};
    std::strncpy(field, name.c_str(), kNameSize - 1);
    b.insert(b.end(), field, field + kNameSize);
}

void PutMatrix(Bytes& b, const Mat34& m)
{
    for (const Vec3* v : {&m.X, &m.Y, &m.Z, &m.T})
    {
        Put32(b, v->x);
        Put32(b, v->y);
        Put32(b, v->z);
    }
}

void PutFileHeader(Bytes& b, int32_t frameCount)
{
    b.insert(b.end(), {'M', '3', 'D', 'F'});
    Put32(b, 2); // version
    Put32(b, 0); // header word
    for (int i = 0; i < 3; ++i)
        Put32(b, 0); // header vector
    Put32(b, frameCount);
}

// The total over all submeshes, which must equal the number of indices PutGeometry writes.
int32_t IndexCount(const M3dfMesh& mesh)
{
    int32_t n = 0;
    for (const M3dfSubmesh& s : mesh.submeshes)
        n += int32_t(s.indices.size());
    return n;
}

// The bone count is a parameter because a mesh file writes no bones and must say 0, even if the
// mesh has some.
void PutMeshHeader(Bytes& b, const M3dfMesh& mesh, int32_t boneCount)
{
    PutName(b, mesh.name);
    Put32(b, int32_t(mesh.submeshes.size()));
    Put32(b, 0);
    Put32(b, int32_t(mesh.vertices.size()));
    Put32(b, IndexCount(mesh));
    Put32(b, boneCount);
    Put32(b, 258);
    Put32(b, 0);
}

void PutGeometry(Bytes& b, const M3dfMesh& mesh)
{
    // Where each submesh starts in the joined index list: submeshes of 36 and 12 indices start at
    // 0 and 36.
    int32_t first = 0;
    for (const M3dfSubmesh& s : mesh.submeshes)
    {
        PutName(b, s.texture);
        for (int i = 0; i < 6; ++i)
            Put16(b, 0); // five kept words and the padding
        Put32(b, first);
        Put32(b, int32_t(s.indices.size()));
        Put32(b, 0);
        Put32(b, 0);
        Put32(b, 1); // one descriptor
        first += int32_t(s.indices.size());
    }
    // A second pass, as all submesh records come before the first descriptor; both follow the same
    // order.
    for (const M3dfSubmesh& s : mesh.submeshes)
    {
        Put32(b, 4); // triangle list
        Put32(b, int32_t(s.indices.size()));
    }
    for (const M3dfVertex& v : mesh.vertices)
    {
        Put32(b, v.x);
        Put32(b, v.y);
        Put32(b, v.z);
        Put16(b, v.u);
        Put16(b, v.v);
    }
    // Indices are joined in submesh order, matching the starts written above, and are not rebased.
    for (const M3dfSubmesh& s : mesh.submeshes)
        for (uint16_t i : s.indices)
            Put16(b, i);
}

// Writes a frame before its descendants: both counts, its own meshes, then each child in full
// behind its tag.
void PutFrame(Bytes& b, const M3dfFrame& f)
{
    PutName(b, f.name);
    PutMatrix(b, f.mesh);
    Put32(b, int32_t(f.children.size()));
    Put32(b, int32_t(f.meshes.size()));
    for (const M3dfMesh& m : f.meshes)
    {
        b.insert(b.end(), {'M', 'E', 'S', 'H'});
        PutMeshHeader(b, m, int32_t(m.bones.size()));
        PutGeometry(b, m);
        for (const M3dfBone& bone : m.bones)
        {
            PutName(b, bone.name);
            // The influence count stands before the matrix, the values themselves after it.
            Put32(b, int32_t(bone.influences.size()));
            PutMatrix(b, bone.matrix);
            for (int32_t w : bone.influences)
                Put32(b, w);
        }
    }
    for (const M3dfFrame& c : f.children)
    {
        b.insert(b.end(), {'F', 'R', 'M', 'E'});
        PutFrame(b, c);
    }
}
} // namespace

Bytes WriteM3dfMesh(const M3dfMesh& mesh)
{
    Bytes b;
    PutFileHeader(b, 0);
    Put32(b, 0); // mesh type
    PutMeshHeader(b, mesh, 0);
    PutGeometry(b, mesh);
    return b;
}

Bytes WriteM3dfModel(const std::vector<M3dfFrame>& topFrames)
{
    Bytes b;
    // Counts the top frames only; deeper ones are counted by their parents.
    PutFileHeader(b, int32_t(topFrames.size()));
    for (const M3dfFrame& f : topFrames)
    {
        b.insert(b.end(), {'F', 'R', 'M', 'E'});
        PutFrame(b, f);
    }
    return b;
}

Bytes WriteM3dfAnimation(const std::string& name, const std::vector<M3dfTrack>& tracks)
{
    Bytes b;
    PutFileHeader(b, 0);
    Put32(b, 2); // animation type
    PutName(b, name);
    Put32(b, int32_t(tracks.size()));
    for (const M3dfTrack& t : tracks)
    {
        PutName(b, t.frame);
        for (int i = 0; i < 3; ++i)
            Put32(b, 0);
        Put32(b, int32_t(t.keys.size()));
        // Keys carry no time of their own: they are spaced 1024 apart from 0 in every track, so
        // the third is at 2048.
        int32_t time = 0;
        for (const M3dfKey& k : t.keys)
        {
            for (int16_t v : k.values)
                Put16(b, v);
            Put32(b, time);
            time += 1024;
        }
    }
    return b;
}
