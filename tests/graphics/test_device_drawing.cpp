// The device object owns the one render context: a texture loaded from a file and a mesh
// drawn through the model library reach the back buffer with nothing else installed.
#include "Gtx2dBytes.h"
#include "M3dfTestBytes.h"
#include "app/CDevice.h"
#include "app/CResourcePackList.h"
#include "app/TempDataFolder.h"
#include "graphics/2d/CTexture.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/CRenderDevice.h"
#include "graphics/renderer/RenderEnums.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr uint16_t kRed = 0xF800;

// A quad facing the camera at the origin, 5 units in front of it, over the whole texture.
std::vector<uint8_t> QuadMeshBytes()
{
    M3dfTestBytes f;
    f.Header().S32(0).MeshHeader(1, 4, 6).Submesh("Red.gtx", 1).Desc(4, 6);
    f.Vertex(-4096, -4096, -20480, 0, 16383)
        .Vertex(4096, -4096, -20480, 16383, 16383)
        .Vertex(4096, 4096, -20480, 16383, 0)
        .Vertex(-4096, 4096, -20480, 0, 0);
    f.Indices({0, 1, 2, 0, 2, 3});
    return f.b;
}
} // namespace

TEST(DeviceDrawing, TexturedMeshReachesTheBackBuffer)
{
    TempDataFolder folder;
    CResourcePackList::SetCurrent(nullptr);
    folder.Write("Texture/Red.gtx",
                 GtxBytes(0x8B97, 32, 32, 1, {kRed}, std::vector<uint8_t>(32 * 32, 0)));
    folder.Write("Quad.mesh", QuadMeshBytes());

    // As the shell makes it: the one device object, reached through its global pointer.
    auto device = std::make_unique<CDevice>(nullptr);
    CDevice::SetInstance(device.get());
    std::vector<RGB565> back(240 * 320, 0);
    CRenderDevice surface;
    surface.CreateSurface(*device->m_pRenderContext, back.data(), 240, 320, 240);
    CCamera camera;
    camera.InitForScreen(240, 320);
    surface.SetCamera(&camera);

    CaptureStderr();
    auto texture = std::make_unique<CTexture>("Texture\\Red.gtx", false);
    CM3DMesh mesh;
    const int loaded = LoadM3DMesh("Quad.mesh", nullptr, texture.get(), &mesh);
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(log.find("no free texture object"), std::string::npos) << log;
    ASSERT_EQ(loaded, 0);
    ASSERT_NE(texture->m_nTextureObject, 0);

    surface.Begin3D();
    device->m_pRenderContext->Clear(kGlColorBufferBit | kGlDepthBufferBit);
    EXPECT_EQ(mesh.Draw(nullptr), 1);
    surface.End3D();
    surface.Present();
    EXPECT_EQ(back[160 * 240 + 120], kRed);
    EXPECT_NE(back[0], kRed) << "the quad covers only the middle of the screen";

    texture.reset();
    surface.DestroySurface();
    CDevice::SetInstance(nullptr);
}
