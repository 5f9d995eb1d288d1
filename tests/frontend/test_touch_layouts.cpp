// The touch layouts of the data folder: all 117 records load, every zone lies on the screen,
// and the zones of the start-up scenes and the two menus cover what those screens draw.
#include "FrontendFixture.h"

#include "graphics/2d/CSprite.h"

namespace
{
struct Rect
{
    int x, y, w, h, action, param;
    bool operator==(const Rect&) const = default;
};

std::vector<Rect> ZonesOf(CScreenManager& manager, int layout, int variant = 0)
{
    std::vector<Rect> zones;
    const TouchLayout& l = *manager.GetTouchRecord(variant, layout);
    for (int i = 0; i < l.count; ++i)
        zones.push_back({l.zones[i].x, l.zones[i].y, l.zones[i].w, l.zones[i].h, l.zones[i].action,
                         l.zones[i].param});
    return zones;
}

// The zones of one action, in order.
std::vector<Rect> WithAction(const std::vector<Rect>& zones, int action)
{
    std::vector<Rect> out;
    for (const Rect& z : zones)
        if (z.action == action)
            out.push_back(z);
    return out;
}
} // namespace

TEST_F(FrontendFixture, EveryZoneOfEveryRecordLiesOnTheScreen)
{
    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("touch_240_320.db"), std::string::npos);
    int zones = 0;
    for (int layout = 0; layout < kTouchLayouts; ++layout)
        for (int variant = 0; variant < kTouchVariants; ++variant)
            for (const Rect& z : ZonesOf(Manager(), layout, variant))
            {
                ++zones;
                EXPECT_TRUE(z.x >= 0 && z.y >= 0 && z.x + z.w <= 240 && z.y + z.h <= 320)
                    << layout << "/" << variant << ": " << z.x << "," << z.y;
                EXPECT_TRUE(z.action >= 0 && z.action <= 9) << layout;
            }
    EXPECT_GT(zones, 200);
    // Every menu screen that shows a soft key can be tapped there.
    for (int layout = 0; layout < SCREEN_COUNT; ++layout)
    {
        const auto all = ZonesOf(Manager(), layout);
        if (layout == 16 || layout == 17) // the debug screens react to no soft key
            continue;
        EXPECT_FALSE(WithAction(all, 5).empty() && WithAction(all, 6).empty()) << layout;
    }
}

TEST_F(FrontendFixture, MenuAndStartUpZonesCoverWhatTheScreensDraw)
{
    Start();
    CScreenManager& manager = Manager();
    const int bar = manager.m_pMenuSprite->GetFrameWidth(4);
    const int barHeight = manager.m_pMenuSprite->GetFrameHeight(4);
    // Main menu: six rows from y 68, 26 apart, 25 left of centre; OK only.
    const auto main = ZonesOf(manager, 0);
    ASSERT_EQ(WithAction(main, 0).size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(WithAction(main, 0)[i],
                  (Rect{-25 + (240 - bar) / 2, 68 + 26 * i, bar, barHeight, 0, i}));
    EXPECT_EQ(WithAction(main, 5).size(), 1u);
    EXPECT_TRUE(WithAction(main, 6).empty());
    // Play menu: five centred rows from y 101; OK and back.
    const auto play = ZonesOf(manager, 7);
    ASSERT_EQ(WithAction(play, 0).size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(WithAction(play, 0)[i],
                  (Rect{(240 - bar) / 2, 101 + 26 * i, bar, barHeight, 0, i}));
    EXPECT_EQ(WithAction(play, 5).size(), 1u);
    EXPECT_EQ(WithAction(play, 6).size(), 1u);
    // Language choice: the seven flags (21 x 14 at L + 10 + 26 i, T + 40 with L = 20, T = 110)
    // and a confirming zone.
    const auto language = WithAction(ZonesOf(manager, 35), 0);
    ASSERT_EQ(language.size(), 7u);
    for (int i = 0; i < 7; ++i)
    {
        const Rect& z = language[size_t(i)];
        EXPECT_EQ(z.param, i);
        EXPECT_TRUE(z.x <= 30 + 26 * i && 30 + 26 * i + 21 <= z.x + z.w && z.y <= 150 &&
                    164 <= z.y + z.h)
            << i;
    }
    EXPECT_FALSE(WithAction(ZonesOf(manager, 35), 5).empty());
    // Sound question: the two answer bars at T + 40 and T + 68.
    const auto sound = WithAction(ZonesOf(manager, 36), 0);
    ASSERT_EQ(sound.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sound[size_t(i)], (Rect{(240 - bar) / 2, 150 + 28 * i, bar, barHeight, 0, i}));
}

TEST_F(FrontendFixture, TheLineupsRowZonesMeetWithoutAGap)
{
    Start();
    const std::vector<Rect> rows = WithAction(ZonesOf(Manager(), SCREEN_LINEUP), 0);
    ASSERT_EQ(rows.size(), 11u);
    for (size_t r = 1; r < rows.size(); ++r)
    {
        EXPECT_EQ(rows[r - 1].y + rows[r - 1].h, rows[r].y) << r;
        EXPECT_EQ(rows[r].param, int(r));
    }
}
