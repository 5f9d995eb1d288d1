// Every stadium by day, dark and night from five views (the broadcast view, a corner, low
// toward each side stand, high above), written to test-output/stadiums/ for looking at;
// each drawn within what the renderer keeps between two flushes.
#include "DrawnMatch.h"
#include "app/Random.h"
#include "game/MatchFixture.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "match/CMatchCamera.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
struct View
{
    const char* szName;
    Vec3 eye, target;
};

const View kViews[] = {
    {"corner", {5200, 900, 3200}, {10600, 1400, -2600}},
    {"far_stand", {-2000, 300, 2600}, {0, 1900, -9000}},
    {"near_stand", {1200, 400, -2800}, {-800, 1600, 9000}},
    {"above", {-15000, 9000, 15000}, {0, 0, 0}},
};

TEST(StadiumPictures, EveryStadiumAndVariantFromFiveViews)
{
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/stadiums/";
    const struct
    {
        const char* szName;
        int weather, night;
    } variants[] = {{"day", 0, 0}, {"dark", 1, 0}, {"night", 0, 1}};
    for (int s = 0; s < CStadium::kStadiums; ++s)
        for (const auto& v : variants)
        {
            BuiltPack pack; // the drawing's application lets go of the pack when it ends
            GameSrand(5);
            ViewSrand(5);
            CMatchDrawing drawing;
            MatchWorld w(0, drawing.GetApp(), drawing.GetRenderer());
            ASSERT_TRUE(StartDrawnMatch(drawing, w, 3, 1, s, v.weather, v.night));
            ASSERT_GT(drawing.GetStadium().m_StadiumMesh.m_nVertexCount, 0) << s << v.szName;
            // Out of open play, so that the lights are drawn at night.
            w.Context().m_nState = MATCH_KICKOFF;
            const auto save = [&](const char* view)
            {
                char name[64];
                std::snprintf(name, sizeof name, "stadium_%d_%s_%s.png", s, v.szName, view);
                drawing.Draw(w);
                EXPECT_TRUE(drawing.SavePng(folder + name));
            };
            for (int i = 0; i < 40; ++i)
                w.camera.Update();
            save("broadcast");
            for (const View& view : kViews)
            {
                w.camera.SetLookAt(view.eye, view.target, nullptr);
                save(view.szName);
            }
            EXPECT_EQ(DroppedWork(drawing.GetDrops()), 0u) << "stadium " << s << " " << v.szName;
        }
}
} // namespace

// The broadcast views (and the follow view from behind the -x goal) look from above the
// near touchline or the end: nothing of the stadium may stand between them and the pitch.
// Nothing drawn with the stadium model and the sky may lie nearer than the pitch, its
// lines, boards and goals drawn without them.
TEST(StadiumPictures, TheBroadcastViewsSeeThePitchPastTheStands)
{
    const Vec3 targets[] = {{0, 0, 0},        {-9000, 0, -6000}, {9000, 0, -6000},
                            {-9000, 0, 6000}, {9000, 0, 6000},   {4000, 0, 6000}};
    for (int s = 0; s < CStadium::kStadiums; ++s)
    {
        BuiltPack pack;
        CMatchDrawing drawing;
        MatchWorld w(0, drawing.GetApp(), drawing.GetRenderer());
        ASSERT_TRUE(StartDrawnMatch(drawing, w, 3, 1, s));
        KeepStillForPictures(w);
        CStadium& stadium = drawing.GetStadium();
        const CRenderContext& ctx = *RenderApi::GetContext();
        int hidden = 0;
        for (int type : {CAMERA_NORMAL, CAMERA_NEAR, CAMERA_FAR, CAMERA_FOLLOW})
            for (const Vec3& target : targets)
            {
                w.camera.SetType(type);
                w.camera.m_vTarget = target;
                w.camera.UpdatePosition();
                drawing.Draw(w);
                const std::vector<RGB565> full = drawing.GetPixels();
                const auto* buffer = static_cast<const uint32_t*>(ctx.m_pColorBuffer);
                const std::vector<uint32_t> fullDepth(buffer, buffer + full.size());
                const int32_t stadiumParts = stadium.m_StadiumMesh.m_nSubmeshCount;
                const int32_t skyParts = stadium.m_SkyMesh.m_nSubmeshCount;
                stadium.m_StadiumMesh.m_nSubmeshCount = 0;
                stadium.m_SkyMesh.m_nSubmeshCount = 0;
                drawing.Draw(w);
                stadium.m_StadiumMesh.m_nSubmeshCount = stadiumParts;
                stadium.m_SkyMesh.m_nSubmeshCount = skyParts;
                // Hidden: something of the stadium lies nearer than what is there without
                // it (see-through nets and shadows over other backgrounds do not count).
                int here = 0;
                for (size_t i = 0; i < full.size(); ++i)
                    here += (buffer[i] >> 16) != 0xFFFF && (fullDepth[i] >> 16) < (buffer[i] >> 16);
                EXPECT_EQ(here, 0) << "stadium " << s << ", camera " << type << " at " << target.x
                                   << "," << target.z;
                hidden += here;
            }
        EXPECT_EQ(hidden, 0) << "stadium " << s;
    }
}
