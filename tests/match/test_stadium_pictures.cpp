// Every stadium by day, dark and night from five views (the broadcast view, a corner, low
// toward each side stand, high above), written to test-output/stadiums/ for looking at;
// each drawn within what the renderer keeps between two flushes.
#include "MatchDrawing.h"
#include "app/Random.h"
#include "game/MatchFixture.h"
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
            w.LoadTeams(3, 1);
            w.controller.StartMatch(0);
            w.controller.m_nStadium = s;
            w.controller.m_nWeather = v.weather;
            w.controller.m_bNight = v.night;
            ASSERT_TRUE(drawing.LoadAssets(w));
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
            const RenderDropCounts& d = drawing.GetDrops();
            EXPECT_EQ(d.vertexCacheFull + d.primitivesFull + d.badIndices + d.stackOverflows +
                          d.stackUnderflows + d.badTextures,
                      0u)
                << "stadium " << s << " " << v.szName;
        }
}
} // namespace
