// Writers of the "M3DF" files: meshes (".mesh"), models with frame trees (".smesh") and
// animations (".anim"). Meshes are written as triangle lists of vertex format 258.
#pragma once
#include "app/Types.h"
#include "databuild/DataSet.h"
#include <cstdint>
#include <string>
#include <vector>

struct M3dfVertex
{
    int32_t x, y, z; // model units
    int16_t u, v;    // 2.14
};

struct M3dfSubmesh
{
    std::string texture;
    std::vector<uint16_t> indices; // triangles
};

struct M3dfBone
{
    std::string name;
    std::vector<int32_t> influences;
    Mat34 matrix;
};

struct M3dfMesh
{
    std::string name;
    std::vector<M3dfVertex> vertices;
    std::vector<M3dfSubmesh> submeshes;
    std::vector<M3dfBone> bones; // written in model files only
};

struct M3dfFrame
{
    std::string name;
    Mat34 mesh; // matrix of the frame's own meshes
    std::vector<M3dfMesh> meshes;
    std::vector<M3dfFrame> children;
};

struct M3dfKey
{
    int16_t values[12]; // 4.12 matrix, axes then translation
};

struct M3dfTrack
{
    std::string frame;
    std::vector<M3dfKey> keys; // written 1024 time units apart from 0
};

Bytes WriteM3dfMesh(const M3dfMesh& mesh);
Bytes WriteM3dfModel(const std::vector<M3dfFrame>& topFrames);
Bytes WriteM3dfAnimation(const std::string& name, const std::vector<M3dfTrack>& tracks);
