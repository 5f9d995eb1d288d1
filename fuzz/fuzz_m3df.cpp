// Feeds arbitrary bytes to the three "M3DF" readers: as a mesh file, as a model file
// (then binds, flattens a pose and frees it) and as an animation file (then binds it
// to the model and evaluates it).
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/M3DAnimReader.h"
#include "graphics/model/M3DMeshReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CM3DMesh mesh;
        CM3DReader reader(data, size, "fuzz.mesh");
        if (ReadM3DMeshFile(reader, mesh, nullptr, nullptr, size % 2 == 0) == 0)
        {
            for (int s = 0; s < mesh.m_nSubmeshCount; ++s)
            {
                const CM3DSubmesh& sub = mesh.m_aSubmeshes[s];
                for (int32_t i = 0; i < sub.m_nIndexCount; ++i)
                {
                    if (mesh.m_pIndices[sub.m_nFirstIndex + i] >= mesh.m_nVertexCount)
                        __builtin_trap();
                }
            }
        }
    }
    CM3DModel model;
    {
        CM3DReader reader(data, size, "fuzz.smesh");
        if (model.Read(reader, nullptr) == 0)
        {
            model.BuildMeshCache(0, 0);
            model.BuildMeshCache(0, 1024);
        }
    }
    CM3DAnimation* anim = new CM3DAnimation;
    CM3DReader reader(data, size, "fuzz.anim");
    if (ReadM3DAnimation(reader, *anim) != 0)
    {
        delete anim;
        return 0;
    }
    CM3DAnimationList list;
    list.Add(anim);
    model.BindAnimations(&list, 1);
    for (int32_t t : {-5000, 0, 511, 512, 100000})
        anim->Evaluate(t);
    model.BuildMeshCache(1, 0);
    return 0;
}
