// The stadium: the variant's files by weather and night, the stadium number checked, the
// models within the renderer's limits, the grass laid from its tile map and culled in the
// side views, the pitch lines, the near boards left out at a throw-in and the boards'
// scroll counter. The weather: nothing when clear, rain and snow falling, dying below the
// ground and spawning again, higher during the fly-over, all from the presentation's
// random stream.
#include "DrawnMatch.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/MatchFixture.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/InstalledDevice.h"
#include "graphics/model/CM3DRenderer.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/CCamera.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/CRenderDevice.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CGrassTileMap.h"
#include "match/CMatchCamera.h"
#include "match/CStadium.h"
#include "match/CWeather.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
// A render context with a model renderer, no application (the grass is never culled),
// and the built pack.
class StadiumTest : public ::testing::Test
{
protected:
    // A failed ASSERT here also keeps the test body from running, so the tests need not check the
    // pack again. The context is initialised before the model renderer is built on it.
    void SetUp() override
    {
        ASSERT_TRUE(m_pack.bOpen);
        Ctx().Init();
        m_pRenderer = std::make_unique<CM3DRenderer>(&Ctx(), nullptr);
    }

    CRenderContext& Ctx() { return *m_installed.Context(); }

    // The scene's texture list for the variant: the stadium's two atlases and the frame.
    void ListTextures(CTextureList& list, int stadium, int weather, int night)
    {
        // The meshes look up their textures in this list, so the weather and night given here must
        // be the ones the loaded mesh is named for; otherwise its submeshes find no texture.
        list.Add(CStadium::StadiumTextureName(stadium, weather, night, 'A').c_str());
        list.Add(CStadium::StadiumTextureName(stadium, weather, night, 'B').c_str());
        list.Add("Cage.gtx");
        list.LoadPending();
    }

    // The order of these members matters: they are destroyed from last to first, so the model
    // renderer goes before the context it points to.
    BuiltPack m_pack;
    InstalledDevice m_installed;
    std::unique_ptr<CM3DRenderer> m_pRenderer;
    CMatchCamera m_camera;
};

TEST_F(StadiumTest, TheVariantsFilesByWeatherAndNight)
{
    // Each row gives what is asked for, then what must come of it. Weather is held to 0..2 (3
    // gives 2, -4 gives 0), a stadium outside the range becomes 0 rather than the nearest one, and
    // night is on for values above zero, so -1 means day. Night wins over dark in the atlas and
    // sky names, while a clear night takes grass file 1, the same as weather 1.
    const struct
    {
        int stadium, weather, night;
        int expectStadium, expectWeather, expectNight;
        const char *szAtlasA, *szGrass, *szSky;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, "stadium_00A.gtx", "BGTile_00_0.gtx", "skybox.gtx"},
        {3, 1, 0, 3, 1, 0, "stadium_03A_Dark.gtx", "BGTile_03_1.gtx", "skybox_Dark.gtx"},
        {5, 3, 0, 5, 2, 0, "stadium_05A_Dark.gtx", "BGTile_05_2.gtx", "skybox_Dark.gtx"},
        {1, -4, 0, 1, 0, 0, "stadium_01A.gtx", "BGTile_01_0.gtx", "skybox.gtx"},
        {2, 0, 1, 2, 0, 1, "stadium_02A_night.gtx", "BGTile_02_1.gtx", "skybox_Night.gtx"},
        {4, 2, 5, 4, 2, 1, "stadium_04A_night.gtx", "BGTile_04_2.gtx", "skybox_Night.gtx"},
        {8, 1, -1, 8, 1, 0, "stadium_08A_Dark.gtx", "BGTile_08_1.gtx", "skybox_Dark.gtx"},
        {9, 0, 0, 0, 0, 0, "stadium_00A.gtx", "BGTile_00_0.gtx", "skybox.gtx"},
        {-1, 1, 1, 0, 1, 1, "stadium_00A_night.gtx", "BGTile_00_1.gtx", "skybox_Night.gtx"},
    };
    for (const auto& c : cases)
    {
        CTextureList list;
        // The list is filled from the expected values, not the asked ones. For 5/3/0 it holds the
        // files of weather 2, so the submeshes below find their textures just when Load has
        // corrected the weather before naming the mesh.
        ListTextures(list, c.expectStadium, c.expectWeather, c.expectNight);
        CStadium stadium;
        stadium.Load(m_pRenderer.get(), &m_camera, &list, c.stadium, c.weather, c.night);
        const std::string what = std::to_string(c.stadium) + "/" + std::to_string(c.weather) + "/" +
                                 std::to_string(c.night);
        EXPECT_EQ(stadium.m_nStadium, c.expectStadium) << what;
        EXPECT_EQ(stadium.m_nWeather, c.expectWeather) << what;
        EXPECT_EQ(stadium.m_nNight, c.expectNight) << what;
        ASSERT_NE(stadium.m_pGrassTexture, nullptr) << what;
        EXPECT_STREQ(stadium.m_pGrassTexture->m_szName, c.szGrass) << what;
        ASSERT_NE(stadium.m_pSkyTexture, nullptr) << what;
        EXPECT_STREQ(stadium.m_pSkyTexture->m_szName, c.szSky) << what;
        ASSERT_GE(stadium.m_StadiumMesh.m_nSubmeshCount, 1) << what;
        // One submesh naming atlas A is enough, since others may use atlas B.
        bool namesAtlasA = false;
        for (int i = 0; i < stadium.m_StadiumMesh.m_nSubmeshCount; ++i)
        {
            const CM3DSubmesh& sub = stadium.m_StadiumMesh.m_aSubmeshes[i];
            namesAtlasA = namesAtlasA || std::string(sub.m_szTexture) == c.szAtlasA;
            EXPECT_NE(sub.m_pTexture, nullptr) << what << ": " << sub.m_szTexture;
        }
        EXPECT_TRUE(namesAtlasA) << what;
        ASSERT_NE(stadium.m_pWeather, nullptr);
        // The weather gets the corrected value too: asked for 3, the stadium makes a weather of
        // type 2.
        EXPECT_EQ(stadium.m_pWeather->m_nType, c.expectWeather) << what;
        EXPECT_NE(stadium.m_CageMesh.m_aSubmeshes[0].m_pTexture, nullptr) << "Cage.gtx";
        EXPECT_NE(stadium.m_pAdTexture, nullptr);
    }
}

// Each stadium mesh fits what the renderer keeps between two flushes, and finds its two
// textures in its own variant's list.
TEST_F(StadiumTest, EveryStadiumModelFitsTheRenderer)
{
    for (int s = 0; s < CStadium::kStadiums; ++s)
        for (int variant = 0; variant < 3; ++variant)
        {
            // Variant 0 is a clear day, 1 a dark day and 2 a clear night, which covers the three
            // sets of atlases.
            const int weather = variant == 1 ? 1 : 0, night = variant == 2 ? 1 : 0;
            CTextureList list;
            ListTextures(list, s, weather, night);
            CM3DMesh mesh;
            const std::string name = CStadium::StadiumMeshName(s, weather, night);
            ASSERT_EQ(LoadM3DMeshWithTextureList(name.c_str(), m_pRenderer.get(), &list, &mesh), 0)
                << name;
            EXPECT_LE(mesh.m_nSubmeshCount, 8) << name;
            int entries = 0;
            for (int i = 0; i < mesh.m_nSubmeshCount; ++i)
            {
                const CM3DSubmesh& sub = mesh.m_aSubmeshes[i];
                EXPECT_NE(sub.m_pTexture, nullptr) << name << ": " << sub.m_szTexture;
                const uint16_t* first = mesh.m_pIndices + sub.m_nFirstIndex;
                // A submesh is charged for the vertices from 0 up to its highest index, not for
                // those it uses: indices 50 to 99 cost 100 entries, just as 0 to 99 do. The sum
                // becomes an int, so an index of 65535 does not wrap to 0.
                entries += *std::max_element(first, first + sub.m_nIndexCount) + 1;
            }
            EXPECT_LE(entries, CRenderContext::kVertexCacheSize) << name;
            // Three indices make one triangle.
            EXPECT_LE(mesh.m_nIndexCount / 3, CRenderContext::kPrimitiveCapacity) << name;
        }
}

// The limit itself counts as near: at 2500 the board is left out, at 2501 it is back.
TEST_F(StadiumTest, NearBoardsStayAwayFromAThrowInCloserThan2500)
{
    CStadium stadium;
    stadium.Load(m_pRenderer.get(), &m_camera, nullptr, 0, 0, 0);
    const Vec3& board = CStadium::kAdBoardPlaces[0].centre;
    const auto boardsDrawn = [&](int32_t distance, bool drawNear)
    {
        // The eye shares the board's x and y and is moved along z alone, so its distance from the
        // centre is exactly the number given.
        m_camera.m_vEye = Vec3{board.x, board.y, board.z + distance};
        // Finish empties the vertex cache, so the count read below belongs to this one DrawAds
        // call. Without it the boards of earlier calls would be added in.
        Ctx().Finish();
        stadium.DrawAds(drawNear);
        return Ctx().m_vertexCacheUsed / 20; // two strips of ten vertices a board
    };
    EXPECT_EQ(boardsDrawn(2500, false), 9);
    EXPECT_EQ(boardsDrawn(2501, false), 10);
    EXPECT_EQ(boardsDrawn(2500, true), 10);
    EXPECT_EQ(boardsDrawn(100, false), 9) << "the others are far";
    // Beside a board behind a goal: it is drawn all the same.
    const Vec3& end = CStadium::kAdBoardPlaces[7].centre;
    // The eye stands 100 units from the centre in x, far inside the 2500 that hides a touchline
    // board, yet all ten boards are expected.
    m_camera.m_vEye = Vec3{end.x - 100, 0, end.z};
    Ctx().Finish();
    stadium.DrawAds(false);
    EXPECT_EQ(Ctx().m_vertexCacheUsed / 20, 10);
}

// One round takes 542 frames: 240 at 2, 31 steps from 4 to 64, 240 at 66 and 31 steps from 68 to
// 128. The next frame shows 2 again.
TEST_F(StadiumTest, TheBoardsCounterRestsAt2And66AndRunsBetween)
{
    CStadium stadium;
    stadium.Load(m_pRenderer.get(), &m_camera, nullptr, 0, 0, 0);
    std::vector<int> values;
    // The counter moves once per DrawAds call, and 1200 calls are more than two rounds. Finishing
    // each frame keeps the 200 vertices of the ten boards from piling up in the cache.
    for (int frame = 0; frame < 1200; ++frame)
    {
        Ctx().Finish();
        stadium.DrawAds(true);
        values.push_back(stadium.m_nAdScroll);
    }
    // Counts how many frames in a row hold the value, starting at the given one, and stops at the
    // end of the record.
    const auto frames = [&values](int from, int value)
    {
        int n = 0;
        while (from + n < int(values.size()) && values[size_t(from + n)] == value)
            ++n;
        return n;
    };
    EXPECT_EQ(values[0], 2);
    EXPECT_EQ(frames(0, 2), 240) << "239 frames of rest after the one that reached 2";
    const int run = 240;
    for (int k = 0; k < 31; ++k)
        EXPECT_EQ(values[size_t(run + k)], 4 + 2 * k);
    // Index 271: the 31 steps fill 240 to 270, ending on 64, and the second rest starts one step
    // later.
    EXPECT_EQ(values[size_t(run + 31)], 66) << "64 is passed at once";
    EXPECT_EQ(frames(run + 31, 66), 240);
    const int second = run + 31 + 240;
    // Index 541: the second rest fills 271 to 510, so 511 shows 68 and thirty steps of 2 lead to
    // 128.
    EXPECT_EQ(values[size_t(second + 30)], 128);
    EXPECT_EQ(values[size_t(second + 31)], 2) << "round again from 0";
}

TEST(GrassTileMap, ReadsThreeThousandValidCodesOrKeepsThePlainMap)
{
    CGrassTileMap map;
    // A map that has read nothing still answers, so the grass can be laid without the file. The
    // arguments are stadium, weather, row and column.
    EXPECT_EQ(map.Code(0, 0, 0, 0), 4u) << "the plain map of stadium 0 by day";
    EXPECT_EQ(map.Code(7, 2, 6, 1), 7u);
    EXPECT_EQ(map.Code(9, 0, 0, 0), 5u) << "out of range";
    // A code is four bytes, lowest first. All zero is valid: tile 0, not mirrored.
    std::vector<uint8_t> bytes(size_t(CGrassTileMap::kCodes) * 4, 0);
    // Byte 20 is the low byte of code 5, which holds the tile number.
    bytes[4 * 5] = 3;
    // Byte 27 is the top byte of code 6, so 0x40 there becomes 0x40000000 in the code.
    bytes[4 * 6 + 3] = 0x40; // mirrored left to right
    ASSERT_TRUE(map.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(map.Code(0, 0, 0, 5), 3u);
    EXPECT_EQ(map.Code(0, 0, 0, 6), CGrassTileMap::kMirrorU);
    const struct
    {
        size_t at;
        uint8_t value;
        const char* szWhat;
    } bad[] = {{0, 8, "tile 8"}, {3, 0x60, "both mirrors"}, {2, 1, "another bit"}};
    for (const auto& b : bad)
    {
        // A fresh copy for each case, so that one wrong byte alone must be what makes Read refuse
        // the whole map.
        std::vector<uint8_t> wrong = bytes;
        wrong[b.at] = b.value;
        EXPECT_FALSE(map.Read(wrong.data(), wrong.size())) << b.szWhat;
        EXPECT_EQ(map.Code(0, 0, 0, 5), 3u) << "the map read before stays";
    }
    // One code missing from the end is enough to refuse the data.
    EXPECT_FALSE(map.Read(bytes.data(), bytes.size() - 4)) << "short";
    EXPECT_FALSE(CGrassTileMap().Load("stadium\\no_such_map.bin"));
}

// The quads of the grass take their tiles from the map: a code's tile picks the quarter
// of the atlas, the cell's place in its 2 x 2 block the half, and a mirror bit swaps.
TEST_F(StadiumTest, TheGrassIsLaidFromTheTileMap)
{
    CGrassTileMap map;
    ASSERT_TRUE(map.Load());
    CStadium stadium;
    stadium.Load(m_pRenderer.get(), &m_camera, nullptr, 0, 2, 0);
    // Grass columns 4 and 5 share map column 2, because a code covers a block of 2 x 2 cells.
    const uint32_t code = map.Code(0, 2, 0, 2);
    ASSERT_EQ(code, 6u | CGrassTileMap::kMirrorV) << "stadium 0's snow map at its row 0, column 2";
    // Each column has two primitives, the -z half at the even index, so column 4 starts at 8.
    const CM3DPrimitive& column = stadium.m_Playground[2 * 4]; // column 4, the -z half
    // Four vertices a cell, so a half column is eight cells long.
    ASSERT_EQ(column.m_nVertexCount, 32);
    // Positions and texture coordinates carry four fraction bits, hence the shifts. Column 4
    // begins at -9472 + 2368 = -7104.
    EXPECT_EQ(column.m_pPositions[0].x, (-9472 + 4 * 592) << 4);
    EXPECT_EQ(column.m_pPositions[0].z, -6400 << 4);
    // Tile 6: u from 2 x 1024, v from 2048; mirrored top to bottom.
    EXPECT_EQ(column.m_pTexCoords[0], 2048 << 4);
    // The coordinates are u, v pairs: [1] is the v of vertex 0 and [3] that of vertex 1.
    // Unmirrored, the upper half of the tile would run from 2048 to 3056; mirrored, the first
    // vertex takes 3056 and the second 2048.
    EXPECT_EQ(column.m_pTexCoords[1], (2048 + 1008) << 4);
    EXPECT_EQ(column.m_pTexCoords[3], 2048 << 4);
    // The next cell down (row 1) shows the lower half of the same tile, mirrored too.
    EXPECT_EQ(column.m_pTexCoords[4 * 2 + 1], (2048 + 2016) << 4);
    // Column 5 is the second of its block, so its u starts half a tile further, at 2552.
    const CM3DPrimitive& odd = stadium.m_Playground[2 * 5];
    EXPECT_EQ(odd.m_pTexCoords[0], (2048 + 504) << 4) << "the right half of the tile";
}

TEST_F(StadiumTest, PitchLinesAsBandsAndStrokes)
{
    CStadium stadium;
    stadium.Load(m_pRenderer.get(), &m_camera, nullptr, 0, 0, 0);
    // Takes the four fraction bits off again, so the expected values can be written in world
    // units.
    const auto at = [](const CM3DPrimitive& p, int i) {
        return Vec3{p.m_pPositions[i].x >> 4, p.m_pPositions[i].y >> 4, p.m_pPositions[i].z >> 4};
    };
    EXPECT_EQ(stadium.m_LineBands[0].m_nVertexCount, 10);
    EXPECT_EQ(stadium.m_LineStrokes[0].m_nVertexCount, 5);
    // The goal line is at 8448 and a band reaches 12 to each side of its line, so the outer edge
    // is at 8460.
    EXPECT_EQ(at(stadium.m_LineBands[0], 0).x, -8460);
    EXPECT_EQ(at(stadium.m_LineBands[0], 1).z, -5364);
    // The penalty area at +x, its eight vertices.
    const int32_t g = 8448, f = 5760, s = 3152;
    // The vertices come in pairs, outer edge then inner edge, and go round three sides from the
    // goal line and back to it; the side on the goal line is left open. The first pair is (8460,
    // -3164) and (8436, -3140).
    const int32_t expected[8][2] = {{g + 12, -s - 12}, {g - 12, -s + 12}, {f - 12, -s - 12},
                                    {f + 12, -s + 12}, {f - 12, s + 12},  {f + 12, s - 12},
                                    {g + 12, s + 12},  {g - 12, s - 12}};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(at(stadium.m_LineBands[3], i).x, expected[i][0]) << i;
        EXPECT_EQ(at(stadium.m_LineBands[3], i).z, expected[i][1]) << i;
        EXPECT_EQ(at(stadium.m_LineBands[2], i).x, -expected[i][0]) << "the -x end mirrors it";
    }
    EXPECT_EQ(at(stadium.m_LineStrokes[5], 1).x, 7504);
    EXPECT_EQ(at(stadium.m_LineStrokes[5], 1).z, -1424);
    EXPECT_EQ(stadium.m_LineStrokes[6].m_nVertexCount, 33);
    EXPECT_EQ(at(stadium.m_LineStrokes[6], 0).z, 1500);
    EXPECT_EQ(at(stadium.m_LineStrokes[7], 0).x, -5760) << "the arc starts on the area's line";
    EXPECT_EQ(at(stadium.m_LineStrokes[7], 0).z, 1298);
    EXPECT_EQ(at(stadium.m_LineStrokes[8], 0).x, 5760);
    EXPECT_LT(at(stadium.m_LineStrokes[7], 8).x, -5000) << "and bulges toward the middle";
    EXPECT_EQ(stadium.m_LineBands[9].m_nVertexCount, 4) << "the centre spot, never drawn";
    EXPECT_EQ(stadium.m_LineBands[10].m_nVertexCount, 8);
    // Slots 9 and 10 have a band but no stroke, so their strokes must stay empty.
    EXPECT_EQ(stadium.m_LineStrokes[9].m_nVertexCount, 0);
    EXPECT_EQ(stadium.m_LineStrokes[10].m_nVertexCount, 0);
}

// In the three side views the grass halves out of view are not queued, and what is seen
// is the same as when every half is drawn; every other view queues all 64.
TEST(StadiumGrass, SideViewsQueueOnlyTheGrassInView)
{
    // The pack and the drawing are declared before the world, which is built on the drawing's
    // application and renderer and so must be destroyed first.
    BuiltPack pack;
    CMatchDrawing drawing;
    MatchWorld w(0, drawing.GetApp(), drawing.GetRenderer());
    ASSERT_TRUE(StartDrawnMatch(drawing, w, 3, 1, 0));
    CStadium& stadium = drawing.GetStadium();
    KeepStillForPictures(w);
    CMatchCamera& cam = w.camera;
    cam.SetType(CAMERA_NORMAL);
    cam.m_vTarget = Vec3{7000, 0, -2000};
    cam.UpdatePosition();
    drawing.Draw(w);
    drawing.Draw(w);
    // A copy, because the later Draw paints over the same pixels.
    const std::vector<RGB565> culled = drawing.GetPixels();
    // Empties the queue, so that DrawPlayground starts with room for its halves. It returns how
    // many it queued.
    RenderApi::Flush();
    const int inView = stadium.DrawPlayground();
    EXPECT_GT(inView, 4);
    EXPECT_LT(inView, 40) << "near the goal the far half of the pitch is out of view";
    CRenderContext* ctx = RenderApi::GetContext();
    EXPECT_EQ(ctx->m_bDepthTest, 0) << "the side views lay the grass without the depth test";
    RenderApi::Flush();
    for (int type : {CAMERA_FOLLOW, CAMERA_GOAL, CAMERA_REPLAY})
    {
        // The type is set directly, without SetType or UpdatePosition, so the eye and target stay
        // where the side view put them and only the choice of culling changes.
        cam.m_nType = type;
        // The side view above left the depth test off. It is turned on before each call to show
        // that these views leave it alone.
        RenderApi::Enable(kGlDepthTest);
        EXPECT_EQ(stadium.DrawPlayground(), 64) << type;
        EXPECT_EQ(ctx->m_bDepthTest, 1) << type;
        // A full pass queues 64 halves of 32 vertices, 2048 in all, so each is flushed before the
        // next type adds its own.
        RenderApi::Flush();
    }
    // The follow type queues all the grass from the same eye, so equal pixels mean that the culled
    // halves would not have shown.
    cam.m_nType = CAMERA_FOLLOW;
    drawing.Draw(w);
    EXPECT_TRUE(drawing.GetPixels() == culled) << "no grass in view was left out";
}

// Without its files the stadium still loads and draws: no textures, no models, the grass
// laid from the plain map, each missing file named in the log.
TEST(StadiumWithoutData, LoadsAndDrawsWithoutItsFiles)
{
    // No pack is opened here, which is what leaves the loaders without files.
    InstalledDevice installed;
    installed.Context()->Init();
    CM3DRenderer renderer(installed.Context(), nullptr);
    CMatchCamera camera;
    CStadium stadium;
    stadium.Load(&renderer, &camera, nullptr, 3, 1, 1);
    EXPECT_EQ(stadium.m_pGrassTexture, nullptr);
    EXPECT_EQ(stadium.m_pSkyTexture, nullptr);
    EXPECT_EQ(stadium.m_pAdTexture, nullptr);
    EXPECT_EQ(stadium.m_StadiumMesh.m_nVertexCount, 0);
    EXPECT_EQ(stadium.m_SkyMesh.m_nVertexCount, 0);
    EXPECT_EQ(stadium.m_Playground[0].m_nVertexCount, 32);
    // Tile 4 opens the second row of the atlas, and with no mirror bit the first vertex takes the
    // top of the tile, 2048.
    EXPECT_EQ(stadium.m_Playground[0].m_pTexCoords[1], 2048 << 4) << "tile 4 of the plain map";
    stadium.Render(true);
    stadium.RenderWeather();
    // Drawing with nothing loaded must still pop no more matrices than it pushed.
    EXPECT_EQ(installed.Context()->m_drops.stackUnderflows, 0u);
}

// ---- weather -----------------------------------------------------------------------

class WeatherTest : public StadiumTest
{
protected:
    // Render also moves the weather on by one frame, so each call both counts and advances. Finish
    // first, or the vertices of the frame before would be counted again.
    int VerticesQueued(CWeather& weather)
    {
        Ctx().Finish();
        weather.Render();
        return Ctx().m_vertexCacheUsed;
    }
};

TEST_F(WeatherTest, ClearWeatherKeepsAndDrawsNothing)
{
    // CWeather does not correct its type as the stadium does: 3 gives no weather here, while
    // CStadium turns it into 2 before making one.
    for (int type : {int(WEATHER_CLEAR), 3, -1})
    {
        CWeather weather;
        weather.Init(m_pRenderer.get(), &m_camera, type);
        EXPECT_EQ(weather.m_pRain, nullptr);
        EXPECT_EQ(weather.m_pSnow, nullptr);
        EXPECT_EQ(weather.m_pSnowTexture, nullptr);
        EXPECT_EQ(VerticesQueued(weather), 0);
    }
}

TEST_F(WeatherTest, RainDropsDieBelowTheGroundAndSpawnAgainNextFrame)
{
    CWeather rain;
    rain.Init(m_pRenderer.get(), &m_camera, WEATHER_RAIN);
    ASSERT_NE(rain.m_pRain, nullptr);
    // Directions are fixed point with 4096 as 1, and the margin of 2 allows for rounding.
    EXPECT_NEAR(Vec3Length(rain.m_vFall), 4096, 2) << "unit length";
    EXPECT_GE(rain.m_vFall.y, 3960) << "at most about 14 degrees off the vertical";
    EXPECT_EQ(VerticesQueued(rain), CWeather::kParticles * 2) << "every drop spawned and drawn";
    // A reference into the array, so the checks below see the drop as each Render leaves it.
    const RainDrop& drop = rain.m_pRain[0];
    // The drop keeps its spawn height in y while nFallen grows by 160 a frame; the height it is
    // drawn at follows from both.
    const int32_t start = drop.y;
    EXPECT_GE(start, 2000);
    EXPECT_LE(start, 8400);
    EXPECT_EQ(drop.nFallen, 160);
    // The frame in which 160 x frames x fall.y / 4096 takes it below -800.
    int frames = 1;
    // Finds the last frame the drop survives. With a start of 2000 and a straight fall of 4096, 17
    // frames leave it at -720 and the 18th at -880, so the loop stops at 17.
    while (start - 160 * (frames + 1) * rain.m_vFall.y / 4096 >= -800)
        ++frames;
    // One frame was already rendered by VerticesQueued, so the loop starts at 1.
    for (int f = 1; f < frames; ++f)
        rain.Render();
    EXPECT_EQ(drop.nAlive, 1);
    rain.Render();
    EXPECT_EQ(drop.nAlive, 0) << "frame " << frames + 1 << " takes it below the ground";
    rain.Render();
    EXPECT_EQ(drop.nAlive, 1) << "spawned again at the start of the next frame";
    EXPECT_EQ(drop.nFallen, 160);
    // Drop 0 belongs to the -x, -z corner of the grass and is scattered around it: z from -8533 to
    // -4267, x from -10825 to -8119.
    EXPECT_GE(drop.z, -6400 - 2133);
    EXPECT_LE(drop.z, -6400 + 2133);
    EXPECT_GE(drop.x, -9472 - 1353);
    EXPECT_LE(drop.x, -9472 + 1353);
}

TEST_F(WeatherTest, DuringTheFlyOverNewParticlesStartHigher)
{
    // The fly-over raises rain by 3000 at both ends of its range. For snow the lower end rises by
    // 3000 and the upper by 5560, so its range widens as well.
    const struct
    {
        int type;
        int32_t low, high, flyLow, flyHigh;
    } cases[] = {{WEATHER_RAIN, 2000, 8400, 5000, 11400}, {WEATHER_SNOW, 1200, 1840, 4200, 7400}};
    for (const auto& c : cases)
    {
        CWeather weather;
        // Set back for each case, since the one before leaves the camera in the fly-over.
        m_camera.m_nType = CAMERA_NORMAL;
        weather.Init(m_pRenderer.get(), &m_camera, c.type);
        const auto height = [&](int i)
        { return c.type == WEATHER_RAIN ? weather.m_pRain[i].y : weather.m_pSnow[i].y; };
        const auto alive = [&](int i)
        { return c.type == WEATHER_RAIN ? weather.m_pRain[i].nAlive : weather.m_pSnow[i].nAlive; };
        weather.Respawn();
        std::vector<int32_t> before;
        for (int i = 0; i < CWeather::kParticles; ++i)
        {
            EXPECT_GE(height(i), c.low) << c.type;
            EXPECT_LE(height(i), c.high) << c.type;
            before.push_back(height(i));
        }
        m_camera.m_nType = CAMERA_LOOKAT;
        // Respawn fills the places of dead particles alone. All are alive here, so the change of
        // camera must not move them.
        weather.Respawn();
        for (int i = 0; i < CWeather::kParticles; ++i)
            EXPECT_EQ(height(i), before[size_t(i)]) << "spawned before, kept";
        for (int frame = 0; frame < 400; ++frame)
        {
            weather.Render();
            // A changed start height is what shows that a particle has been spawned again. The
            // range could not tell: for rain the two overlap between 5000 and 8400.
            for (int i = 0; i < CWeather::kParticles; ++i)
                if (alive(i) && height(i) != before[size_t(i)])
                {
                    EXPECT_GE(height(i), c.flyLow) << c.type;
                    EXPECT_LE(height(i), c.flyHigh) << c.type;
                }
        }
    }
}

TEST_F(WeatherTest, SnowTurnsToTheEyeAndLeavesTheMatchRandomAlone)
{
    // Records the first number after seed 77, then seeds again. If making or moving the snow took
    // even one number from the match's stream, the check after the 50 frames would get a later
    // one.
    GameSrand(77);
    const int expected = GameRand();
    GameSrand(77);
    CWeather snow;
    snow.Init(m_pRenderer.get(), &m_camera, WEATHER_SNOW);
    ASSERT_NE(snow.m_pSnowTexture, nullptr);
    EXPECT_NE(snow.m_pSnowTexture->m_nTextureObject, 0) << "Snow.gtx";
    // A flake is a quad of four vertices.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(VerticesQueued(snow), CWeather::kParticles * 4);
    EXPECT_EQ(GameRand(), expected) << "the weather draws from the presentation's stream";
    // The render context looks from the origin down -z, as a match camera looking the same
    // way: the flakes ahead face it and are queued; turned the other way they are culled.
    CCamera engine;
    engine.InitForScreen(240, 320);
    engine.SetClipRange();
    engine.LookAt({0, 0, 0}, {0, 0, -65536});
    // The surface draws into this buffer, so it is declared before the device and outlives it.
    std::vector<RGB565> pixels(240 * 320);
    CRenderDevice device;
    device.CreateSurface(Ctx(), pixels.data(), 240, 320, 240);
    device.SetCamera(&engine);
    device.Begin3D();
    m_camera.m_vEye = Vec3{0, 0, 0};
    // Flakes turn toward the match camera, while the render camera keeps looking down -z. A target
    // at -1000 makes the two agree; one at 1000 turns the flakes away from the view.
    for (int32_t ahead : {-1000, 1000})
    {
        m_camera.m_vTarget = Vec3{0, 0, ahead};
        m_pRenderer->SetCullMode(2);
        // Clears the count of the pass before, or the second pass would still see the first one's
        // flakes.
        Ctx().Finish();
        snow.Render();
        if (ahead < 0)
            EXPECT_GT(Ctx().m_primitiveCount, 0) << "flakes face the eye";
        else
            EXPECT_EQ(Ctx().m_primitiveCount, 0) << "their backs are culled";
    }
    device.DestroySurface();
}
} // namespace
