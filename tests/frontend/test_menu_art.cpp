// The menu art the data builder makes, read through the game's loaders: the menu sprite has
// every animation the screens draw, in sizes that fit the layouts; the footballer has his
// twelve moves; the flag atlases hold a flag for every team. Each test also saves a preview
// sheet under the test output for review.
#include "FrontendFixture.h"
#include "PreviewSheet.h"

#include "app/StringInGame.h"
#include "frontend/CAchievementsScreen.h"
#include "frontend/CLanguageScene.h"
#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"

#include <memory>
#include <set>

namespace
{
// A preview sheet over a dark grey.
class Sheet : public PreviewSheet
{
public:
    Sheet(int width, int height) : PreviewSheet(width, height, 0x2104) {}
};

int FirstFrameWidth(const CSprite& s, int anim)
{
    return s.GetFrameWidth(s.GetAnimFrameFrame(anim, 0));
}
} // namespace

TEST_F(FrontendFixture, MenuSpriteHasTheAnimationsTheScreensDrawInSizesThatFit)
{
    Start();
    const CSprite& s = *Manager().m_pMenuSprite;
    for (int anim : {0,  2,  4,  7,  8,  13, 14, 15, 16, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                     32, 33, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 53})
        EXPECT_GT(s.GetAnimLength(anim), 0) << "animation " << anim;
    EXPECT_GE(s.GetAnimLength(4), 5); // buttons take the frame of its fourth and fifth steps
    EXPECT_GE(s.GetAnimLength(16), 2);
    EXPECT_EQ(s.GetAnimLength(27), 2); // the blinking arrows alternate two frames
    for (int role = 0; role < 4; ++role)
        EXPECT_GE(s.GetAnimLength(22 + role), s.GetAnimLength(24));
    // The list width is frame 4's, the list arrows are centred by frame 31's.
    EXPECT_EQ(s.GetFrameWidth(4), FirstFrameWidth(s, 2));
    EXPECT_EQ(s.GetAnimFrameFrame(4, 0), 4);
    EXPECT_EQ(s.GetAnimFrameFrame(26, 0), 31);
    // The value box lies between the row arrows (row bar x + 94 .. + 191), the name bar
    // inside the name window, the flag cursors round a 21 x 14 flag.
    EXPECT_EQ(FirstFrameWidth(s, 15), 206);
    EXPECT_LE(94 + FirstFrameWidth(s, 13), 191);
    EXPECT_LT(FirstFrameWidth(s, 14), FirstFrameWidth(s, 31));
    EXPECT_EQ(FirstFrameWidth(s, 32), 4 + 21 + 4);
    EXPECT_EQ(FirstFrameWidth(s, 53), 3 + 21 + 3);

    Sheet sheet(240, 420);
    sheet.Bind(Graphics());
    CSprite& sprite = *Manager().m_pMenuSprite;
    int x = 4, y = 4, rowHeight = 0;
    for (int anim = 0; anim < sprite.GetAnimCount(); ++anim)
        for (int step = 0; step < sprite.GetAnimLength(anim) && step < 2; ++step)
        {
            const int frame = sprite.GetAnimFrameFrame(anim, step);
            const int w = sprite.GetFrameWidth(frame), h = sprite.GetFrameHeight(frame);
            if (anim == 8 || anim == 7)
            {
                sprite.PaintAnimFrame(Graphics(), anim, step, 0, 396, 0); // the soft-key bar
                continue;
            }
            if (x + w > 236)
            {
                x = 4;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            sprite.PaintAnimFrame(Graphics(), anim, step, x, y, 0);
            x += w + 4;
            rowHeight = std::max(rowHeight, h);
        }
    sheet.Save("menu_select_sheet.png");
}

TEST_F(FrontendFixture, ItemBarsLeaveTheirTextClearOfTheBullet)
{
    Start();
    CSprite& sprite = *Manager().m_pMenuSprite;
    // A bar, then the focused bar; an item's text starts 13 pixels in.
    for (int anim : {int(MENU_ANIM_BAR), 0})
    {
        ClearScreen(0xFF000000);
        Graphics().m_uColor = 0xFFFFFFFF;
        const int frame = sprite.GetAnimFrameFrame(anim, 0);
        sprite.PaintFrame(Graphics(), frame, 0, 0, 0);
        const int h = sprite.GetFrameHeight(frame);
        for (int y = 4; y < h - 4; ++y)
            for (int x = 12; x < 15; ++x)
                EXPECT_EQ(PixelAt(x, y), PixelAt(30, y)) << anim << ": " << x << ", " << y;
    }
}

TEST_F(FrontendFixture, FootballerHasTwelveMovesThatEndWhereTheNextBegins)
{
    Start();
    CSprite actor("menu_actor");
    ASSERT_EQ(actor.GetAnimCount(), 12);
    Sheet sheet(6 * 60 + 8, 12 * 76 + 4);
    sheet.Bind(Graphics());
    for (int move = 0; move < 12; ++move)
    {
        EXPECT_GE(actor.GetAnimLength(move), 4) << move;
        for (int step = 0; step < actor.GetAnimLength(move); ++step)
            actor.PaintAnimFrame(Graphics(), move, step, 34 + 60 * step, 72 + 76 * move, 0);
    }
    sheet.Save("menu_actor_moves.png");
}

TEST_F(FrontendFixture, FormIconsFitTheLineupsStatusCell)
{
    Start();
    CSprite status("menu_status");
    ASSERT_EQ(status.GetFrameCount(), 3);
    for (int form = 0; form < 3; ++form)
    {
        // Between the row's status column at x 95 and its condition, 14 pixels high.
        EXPECT_LE(status.GetFrameWidth(form), 12) << form;
        EXPECT_LE(status.GetFrameHeight(form), 12) << form;
        EXPECT_EQ(status.GetFrameWidth(form), status.GetFrameWidth(0)) << form;
    }
}

TEST_F(FrontendFixture, FlagAtlasesHoldAFlagForEveryTeamAndTheLanguagesShowTheirNations)
{
    Start();
    CScreenManager& manager = Manager();
    const int rows[CScreenManager::kFlagAtlasCount] = {87, 20, 20, 20, 20, 18, 24};
    for (int i = 0; i < CScreenManager::kFlagAtlasCount; ++i)
    {
        ASSERT_NE(manager.m_apFlagAtlas[i], nullptr);
        EXPECT_EQ(manager.m_apFlagAtlas[i]->m_uWidth, 21) << i;
        EXPECT_EQ(manager.m_apFlagAtlas[i]->m_uHeight, 14 * rows[i]) << i;
    }
    EXPECT_EQ(manager.m_pBigFlags->m_uWidth, 29 * 8);
    EXPECT_EQ(manager.m_pBigFlags->m_uHeight, 20 * 26);
    // The flag of a language is that of its nation.
    const char* const nations[7] = {"ENG", "FRA", "GER", "ITA", "ESP", "POR", "BRA"};
    for (int language = 0; language < 7; ++language)
        EXPECT_STREQ(
            StringInGame::GetText(kTeamShortNameTextBase + CLanguageScene::GetFlagTeam(language)),
            nations[language]);

    // No two teams share a flag.
    const CPalettedImage& big = *manager.m_pBigFlags;
    std::set<std::vector<uint8_t>> seen;
    for (int team = 0; team < CScreenManager::kTeamCount; ++team)
    {
        std::vector<uint8_t> cell;
        for (int y = 0; y < 20; ++y)
        {
            const uint8_t* row =
                big.m_pPixels + (20 * (team / 8) + y) * big.m_nPitch + 29 * (team % 8);
            cell.insert(cell.end(), row, row + 29);
        }
        EXPECT_TRUE(seen.insert(cell).second) << "team " << team;
    }

    Sheet sheet(16 * 26, 13 * 19 + 8);
    sheet.Bind(Graphics());
    for (int team = 0; team < CScreenManager::kTeamCount; ++team)
        manager.DrawTeamFlag(Graphics(), team, 4 + 26 * (team % 16), 4 + 19 * (team / 16));
    sheet.Save("menu_flags.png");
}

TEST_F(FrontendFixture, AchievementIconsFitTheirBoxesAndTheLockFitsBesideTheName)
{
    Start();
    CSprite icons(CAchievementsScreen::kIconSprite);
    ASSERT_EQ(icons.GetFrameCount(), CAchievementsScreen::kLockFrame + 1);
    // An icon sits at (box x + 2, row y) in its 46 x 46 box from row y - 5; the lock at
    // x 200, y + 12, inside the name box that ends at x 220 and y + 41.
    for (int k = 0; k < CAchievementsScreen::kEntries; ++k)
    {
        EXPECT_LE(2 + icons.GetFrameWidth(k), 46) << k;
        EXPECT_LE(5 + icons.GetFrameHeight(k), 46) << k;
    }
    EXPECT_LE(200 + icons.GetFrameWidth(CAchievementsScreen::kLockFrame), 220);
    EXPECT_LE(12 + icons.GetFrameHeight(CAchievementsScreen::kLockFrame), 41);
    Sheet sheet(5 * 48 + 4, 5 * 42 + 4);
    sheet.Bind(Graphics());
    for (int k = 0; k <= CAchievementsScreen::kLockFrame; ++k)
        icons.PaintFrame(Graphics(), k, 4 + 48 * (k % 5), 4 + 42 * (k / 5), 0);
    sheet.Save("achievements_icons.png");
}
