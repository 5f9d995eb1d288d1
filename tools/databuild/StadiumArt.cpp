// Build step: the nine stadiums, each by day, dark and night: "stadium/Stadium_%02d.mesh",
// "_Dark" and "_Night", each naming its own variant's two atlases,
// "stadium/stadium_%02dA.gtx" and "...B.gtx" with "_Dark" and "_night" after the letter.
// Every mesh must fit what the renderer draws between two flushes.
#include "databuild/StadiumArt.h"
#include "databuild/DataSet.h"
#include "graphics/renderer/CRenderContext.h"

#include <cstdio>
#include <string>

namespace
{
const char* const kMeshSuffix[3] = {"", "_Dark", "_Night"};
const char* const kTextureSuffix[3] = {"", "_Dark", "_night"};

std::string TextureName(int stadium, char letter, int variant)
{
    char name[48];
    std::snprintf(name, sizeof name, "stadium_%02d%c%s.gtx", stadium, letter,
                  kTextureSuffix[variant]);
    return name;
}

bool BuildStadiums(CDataSet& data)
{
    for (int s = 0; s < kStadiumCount; ++s)
    {
        const CStadiumShape shape = BuildStadiumShape(s);
        for (int v = 0; v < 3; ++v)
        {
            const StadiumVariant variant = StadiumVariant(v);
            char name[48];
            std::snprintf(name, sizeof name, "Stadium_%02d%s", s, kMeshSuffix[v]);
            const M3dfMesh mesh =
                StadiumMesh(shape, name, TextureName(s, 'A', v), TextureName(s, 'B', v), variant);
            const DrawCost cost = MeshDrawCost(mesh);
            if (mesh.submeshes.size() > 8 ||
                cost.nVertexEntries > CRenderContext::kVertexCacheSize ||
                cost.nTriangles > CRenderContext::kPrimitiveCapacity)
            {
                std::fprintf(stderr,
                             "%s: %zu submeshes, %d vertex entries, %d triangles: more than the "
                             "renderer draws between two flushes\n",
                             name, mesh.submeshes.size(), cost.nVertexEntries, cost.nTriangles);
                return false;
            }
            if (!data.AddFile("stadium/" + std::string(name) + ".mesh", WriteM3dfMesh(mesh)) ||
                !data.AddFile("stadium/" + TextureName(s, 'A', v),
                              PaintStadiumAtlasA(s, variant)) ||
                !data.AddFile("stadium/" + TextureName(s, 'B', v), PaintStadiumAtlasB(s, variant)))
                return false;
        }
    }
    return true;
}
} // namespace

DATABUILD_STEP(420, "stadiums", BuildStadiums);
