// The HUD's pictures from the data builder, read through the game's sprite loader: every
// frame, module and animation the match scene draws is there in the size its place needs;
// each sprite is also drawn on a preview sheet under the test output for review.
#include "MatchSceneFixture.h"

#include "frontend/PreviewSheet.h"
#include "graphics/2d/CSprite.h"
#include "graphics/2d/CSurfaceImage.h"

#include <memory>

namespace
{
// A preview sheet over a mid grey; drawing starts in opaque black.
class Sheet : public PreviewSheet
{
public:
    Sheet(int width, int height) : PreviewSheet(width, height, 0x7BEF) {}
    // The base class binds first and the colour is set last, so painting starts in opaque black
    // whatever colour the graphics object held before.
    void Bind(CGraphics& g)
    {
        PreviewSheet::Bind(g);
        g.m_uColor = 0xFF000000;
    }
};

// Built on FrontendFixture, not MatchSceneFixture: the sprites are loaded by name in the started
// program, and no match is set up for them.
class HudArtTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Start();
    }
};
} // namespace

TEST_F(HudArtTest, EverySpriteHasWhatTheSceneDraws)
{
    const CSprite arrow("arrow");
    for (int frame : {6, 7, 8, 9, 10, 11, 19, 37, 38})
        EXPECT_GT(arrow.GetFrameWidth(frame), 0) << "arrow frame " << frame;
    EXPECT_GT(arrow.GetAnimLength(23), 0);
    EXPECT_GT(arrow.GetAnimLength(24), 0);
    const CSprite gauge("menu_interface");
    // The fill and frame of the gauge fit e = (W - 115) / 2 in each orientation.
    EXPECT_EQ(gauge.GetFrameWidth(1), (240 - 115) / 2 + 4);
    EXPECT_EQ(gauge.GetFrameWidth(5), (320 - 115) / 2 + 4);
    EXPECT_GT(gauge.GetFrameWidth(6), 0);
    const CSprite replay("Replay");
    EXPECT_EQ(replay.GetFrameWidth(0), 200); // over the replay's touch zones
    EXPECT_EQ(replay.GetFrameHeight(0), 36);
    EXPECT_GE(replay.GetFrameCount(), 9);
    // Module numbers start at 0, so 36 modules are the fewest that include module 35, which the
    // preview below paints.
    EXPECT_GE(replay.GetModuleCount(), 36);
    const CSprite weather("weather");
    EXPECT_EQ(weather.GetFrameCount(), 4);
    const CSprite versus("match_vsgoal");
    EXPECT_GT(versus.GetAnimLength(0), 1);
    const CSprite court("court");
    // 184 pixels leave 28 on each side of a 240 pixel screen, the x at which the preview paints
    // it.
    EXPECT_EQ(court.GetFrameWidth(0), 184);
    const CSprite photo("menu_photo_press");
    EXPECT_GT(photo.GetModuleCount(), 0);
    for (const char* code : {"EN", "FR", "DE", "IT", "SP", "PT", "BR"})
    {
        CSprite events;
        ASSERT_TRUE(events.LoadData((std::string("zi_") + code).c_str())) << code;
        // Each language has its own data but takes its picture from zi_EN, so that one image has
        // to hold what all seven data sets refer to. The assertions end the test on a failed load,
        // before any animation length is asked of an empty sprite.
        ASSERT_TRUE(events.LoadImage("zi_EN")) << code;
        for (int anim : {0, 1, 3, 4, 5, 6, 7, 8, 9})
            EXPECT_GT(events.GetAnimLength(anim), 0) << code << " picture " << anim;
    }
}

// Nothing is compared here: the test writes pictures for a person to look at, and wrong art does
// not make it fail.
TEST_F(HudArtTest, PreviewSheets)
{
    CGraphics& g = Graphics();
    {
        Sheet sheet(240, 330);
        sheet.Bind(g);
        CSprite arrow("arrow");
        int x = 10;
        for (int frame : {6, 7, 8, 9, 10, 11, 19, 37, 38})
        {
            arrow.PaintFrame(g, frame, x, 20, 0);
            x += 20;
        }
        arrow.PaintAnimFrame(g, 23, 0, 10, 60, 2);
        arrow.PaintAnimFrame(g, 24, 0, 60, 70, 0);
        CSprite gauge("menu_interface");
        gauge.PaintFrame(g, 0, 10, 90, 0);
        // Painted at the same point as frame 0, as frames 3 and 5 are below, so the sheet shows
        // whether the two parts of a gauge line up.
        gauge.PaintFrame(g, 1, 10, 90, 0);
        gauge.PaintFrame(g, 3, 10, 110, 0);
        gauge.PaintFrame(g, 5, 10, 110, 0);
        gauge.PaintFrame(g, 6, 40, 80, 0);
        CSprite replay("Replay");
        for (int button = 0; button < 9; ++button)
        {
            const int y = 130 + 21 * (button / 2) * 2 % 200;
            (void)y;
        }
        replay.PaintFrame(g, 1, 20, 130, 0);
        // The module goes 36 pixels right of its frame and 10 below it. The two pairs after this
        // one keep the same distance.
        replay.PaintModule(g, 35, 56, 140, 0);
        replay.PaintFrame(g, 3, 20, 170, 0);
        replay.PaintModule(g, 1, 56, 180, 0);
        replay.PaintFrame(g, 7, 20, 210, 0);
        replay.PaintModule(g, 17, 56, 220, 0);
        CSprite photo("menu_photo_press");
        photo.PaintModule(g, 0, 10, 260, 0);
        CSprite weather("weather");
        weather.PaintFrame(g, 0, 100, 260, 0);
        sheet.Save("hud_sprites.png");
    }
    {
        Sheet sheet(240, 330);
        sheet.Bind(g);
        CSprite weather("weather");
        for (int k = 1; k <= 3; ++k)
            weather.PaintFrame(g, k, 10, 4 + 28 * (k - 1), 0);
        CSprite court("court");
        court.PaintFrame(g, 0, 28, 92, 0);
        CSprite versus("match_vsgoal");
        versus.SetAnim(0, 0, false);
        // All sixty paints land on top of one another over the court, so this sheet shows what
        // they leave together.
        for (int k = 0; k < 60; ++k)
            versus.PaintAnim(g, 0, 0, 0, 0);
        sheet.Save("hud_intro.png");
        Sheet full(240, 200);
        // Binding the second sheet sends the drawing there, so the first is saved before this. The
        // sprite keeps its animation from the loop above, and the new sheet shows a single paint
        // of it.
        full.Bind(g);
        versus.PaintAnim(g, 0, 0, 0, 0);
        full.Save("hud_versus.png");
    }
    for (const char* code : {"EN", "FR", "DE", "IT", "SP", "PT", "BR"})
    {
        Sheet sheet(240, 10 * 40);
        sheet.Bind(g);
        CSprite events;
        events.LoadData((std::string("zi_") + code).c_str());
        events.LoadImage("zi_EN");
        for (int anim = 0; anim < 10; ++anim)
            events.PaintAnimFrame(g, anim, 0, 120, 20 + 40 * anim, 0);
        sheet.Save(std::string("hud_events_") + code + ".png");
    }
}
