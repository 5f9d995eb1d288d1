// Byte-level composer of small "M3DF" files for the model library's tests, written
// independently of the data builder's writer.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// Appends fields to the byte vector b in file order, and each method returns the object so that
// calls chain into a whole file. Small writers for numbers and names are combined into headers,
// submeshes, frames, bones, tracks and keys. Counts are written as passed and not checked, so the
// caller must append as many records as it announced, which also lets a test compose inconsistent
// files.
class M3dfTestBytes
{
public:
    std::vector<uint8_t> b;

    M3dfTestBytes& S32(int32_t v)
    {
        // Lowest byte first; the unsigned cast gives negative values their two's complement bytes,
        // so -2 becomes FE FF FF FF.
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    M3dfTestBytes& S16(int32_t v)
    {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(uint32_t(v) >> 8));
        return *this;
    }
    // A 64-byte name field; without nul the field is filled with the name repeated.
    M3dfTestBytes& Name(const char* s, bool nul = true)
    {
        // Copying at most 63 characters into the zeroed field keeps its last byte as the
        // terminator.
        char field[64] = {};
        if (nul)
            std::strncpy(field, s, 63);
        else
            for (int i = 0; i < 64; ++i)
                field[i] = s[i % std::strlen(s)];
        b.insert(b.end(), field, field + 64);
        return *this;
    }
    M3dfTestBytes& Header(int32_t version = 2, int32_t frames = 0)
    {
        b.insert(b.end(), {'M', '3', 'D', 'F'});
        return S32(version).S32(7).S32(1).S32(2).S32(3).S32(frames);
    }
    M3dfTestBytes& MeshHeader(int32_t submeshes, int32_t vertices, int32_t indices,
                              int32_t bones = 0, int32_t format = 258, const char* name = "m")
    {
        // The block takes 92 bytes: a 64-byte name and seven 32-bit values.
        return Name(name)
            .S32(submeshes)
            .S32(0)
            .S32(vertices)
            .S32(indices)
            .S32(bones)
            .S32(format)
            .S32(0);
    }
    M3dfTestBytes& Submesh(const char* texture, int32_t descs, int32_t first = 99,
                           int32_t count = 99)
    {
        // The texture name is followed by six 16-bit zeros and five 32-bit values, 96 bytes in
        // all; descs must equal the number of Desc calls that follow.
        Name(texture);
        for (int i = 0; i < 6; ++i)
            S16(0);
        return S32(first).S32(count).S32(0).S32(0).S32(descs);
    }
    M3dfTestBytes& Desc(int32_t type, int32_t n) { return S32(type).S32(n); }
    M3dfTestBytes& Vertex(int32_t x, int32_t y, int32_t z, int16_t u = 0, int16_t v = 0)
    {
        // A vertex takes 16 bytes: three 32-bit coordinates and two 16-bit texture coordinates.
        return S32(x).S32(y).S32(z).S16(u).S16(v);
    }
    M3dfTestBytes& Indices(std::initializer_list<int> list)
    {
        for (int i : list)
            S16(i);
        return *this;
    }
    M3dfTestBytes& Matrix(int32_t tx = 0, int32_t ty = 0, int32_t tz = 0)
    {
        // Nine rotation values come first and the translation last; 4096 is one in 4.12 fixed
        // point, so this is the identity rotation.
        return S32(4096)
            .S32(0)
            .S32(0)
            .S32(0)
            .S32(4096)
            .S32(0)
            .S32(0)
            .S32(0)
            .S32(4096)
            .S32(tx)
            .S32(ty)
            .S32(tz);
    }
    M3dfTestBytes& Frame(const char* name, int32_t children, int32_t meshes, int32_t ty = 0)
    {
        return S32(0x454D5246).Name(name).Matrix(0, ty, 0).S32(children).S32(meshes);
    }
    // Tag, header and geometry of a mesh block: one triangle over three vertices.
    M3dfTestBytes& TriangleMeshBlock(int32_t bones = 0, int32_t y = 0)
    {
        // The counts announce one submesh, three vertices and three indices, matching what
        // follows. Bones are merely counted here, so a caller passing a nonzero number appends the
        // Bone records itself.
        S32(0x4853454D).MeshHeader(1, 3, 3, bones).Submesh("", 1).Desc(4, 3);
        return Vertex(0, y, 0, 0, 0)
            .Vertex(4096, y, 0, 16384, 0)
            .Vertex(0, y + 4096, 0, 0, 16384)
            .Indices({0, 1, 2});
    }
    M3dfTestBytes& Bone(const char* name, std::initializer_list<int32_t> influences)
    {
        // The influence count precedes the matrix, while the influences themselves follow it.
        Name(name).S32(int32_t(influences.size())).Matrix();
        for (int32_t w : influences)
            S32(w);
        return *this;
    }
    M3dfTestBytes& AnimHeader(int32_t tracks, int32_t type = 2)
    {
        return Header().S32(type).Name("clip").S32(tracks);
    }
    M3dfTestBytes& Track(const char* frame, int32_t keys)
    {
        return Name(frame).S32(0).S32(0).S32(0).S32(keys);
    }
    // A key whose matrix is the identity with translation (tx, 0, 0).
    M3dfTestBytes& Key(int32_t time, int16_t tx)
    {
        // Keys store the matrix in 16-bit values, unlike Matrix, so a key is 24 bytes plus its
        // 32-bit time.
        const int16_t m[12] = {4096, 0, 0, 0, 4096, 0, 0, 0, 4096, tx, 0, 0};
        for (int16_t v : m)
            S16(v);
        return S32(time);
    }
};

// A mesh file of one submesh with the given descriptors over n vertices and the indices.
inline M3dfTestBytes MeshFile(std::initializer_list<std::pair<int, int>> descs, int vertices,
                              std::initializer_list<int> indices, int32_t version = 2,
                              int32_t type = 0)
{
    M3dfTestBytes f;
    // The mesh type sits between the file header and the mesh header.
    f.Header(version).S32(type).MeshHeader(1, vertices, int32_t(indices.size()));
    f.Submesh("Tex.gtx", int32_t(descs.size()));
    for (const auto& d : descs)
        f.Desc(d.first, d.second);
    for (int i = 0; i < vertices; ++i)
        f.Vertex(i * 4096, 0, 0, int16_t(i * 100), int16_t(i * 200));
    f.Indices(indices);
    return f;
}
