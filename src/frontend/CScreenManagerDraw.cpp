// CScreenManager: flags, the versus picture, boxes and frames.
#include "frontend/CScreenManager.h"

#include "frontend/MenuSpriteAnim.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSprite.h"

namespace
{
// DrawRect, DrawLine and FillRect take their colour from g.m_uColor, so this is assigned before
// the border lines.
constexpr uint32_t kBlack = 0xFF000000;
constexpr int kCorner = 9; // the rounded corner of a box and the cut of a frame
constexpr int kBigFlagWidth = 29;
constexpr int kBigFlagHeight = 20;
constexpr int kBigFlagsPerRow = 8;
} // namespace

void CScreenManager::DrawFlag(CGraphics& g, int group, int index, int x, int y)
{
    const CPalettedImage* pNational = m_apFlagAtlas[0].get();
    // The group is checked before kTeamGroups is read, so the -1 that DrawTeamFlag passes for an
    // unknown team id can't index outside the table.
    const bool bInGroup =
        group >= 0 && group < kTeamGroupCount && index >= 0 && index < kTeamGroups[group].m_uCount;
    if (!bInGroup)
    {
        if (pNational != nullptr)
            g.DrawRegion(*pNational, 0, 0, kFlagWidth, kFlagHeight, 0, x, y, 0);
        return;
    }
    const TeamGroup& entry = kTeamGroups[group];
    // A group's rows are consecutive in its atlas: index 2 of group 3 is row 61 + 2 = 63, cut from
    // y = 882. If the atlas is missing, the border is still drawn.
    if (const CPalettedImage* pAtlas = m_apFlagAtlas[entry.m_uAtlas].get())
        g.DrawRegion(*pAtlas, 0, kFlagHeight * (entry.m_uFirstRow + index), kFlagWidth, kFlagHeight,
                     0, x, y, 0);
    g.m_uColor = kBlack;
    g.DrawLine(x - 1, y - 1, x + kFlagWidth, y - 1);
    g.DrawLine(x - 1, y + kFlagHeight, x + kFlagWidth, y + kFlagHeight);
    g.DrawLine(x - 1, y - 1, x - 1, y + kFlagHeight);
    g.DrawLine(x + kFlagWidth, y - 1, x + kFlagWidth, y + kFlagHeight);
}

void CScreenManager::DrawTeamFlag(CGraphics& g, int teamId, int x, int y)
{
    int group = -1, index = -1;
    FindTeamGroup(teamId, group, index);
    DrawFlag(g, group, index, x, y);
}

void CScreenManager::DrawBigFlag(CGraphics& g, int flag, int x, int y, int anchor)
{
    if (m_pBigFlags == nullptr || flag < 0)
        return;
    // The anchor bits say which point of the flag lies at (x, y): 1 centres and 8 right-aligns, 2
    // centres and 0x20 bottom-aligns vertically. Without them it is the top left corner.
    if (anchor & 1)
        x -= kBigFlagWidth / 2;
    else if (anchor & 8)
        x -= kBigFlagWidth;
    if (anchor & 2)
        y -= kBigFlagHeight / 2;
    else if (anchor & 0x20)
        y -= kBigFlagHeight;
    // Flag 10 is column 2 of row 1, cut from (58, 20).
    g.DrawRegion(*m_pBigFlags, kBigFlagWidth * (flag % kBigFlagsPerRow),
                 kBigFlagHeight * (flag / kBigFlagsPerRow), kBigFlagWidth, kBigFlagHeight, 0, x, y,
                 0);
}

void CScreenManager::DrawVersus(CGraphics& g, int x, int y)
{
    if (m_pVersus != nullptr && !m_pVersus->IsEmpty())
        g.DrawImage(*m_pVersus, x - m_pVersus->m_uWidth / 2, y);
}

void CScreenManager::DrawBox(CGraphics& g, int x, int y, int w, int h)
{
    if (CPalettedImage* pCorner = m_pSoftCorner.get(); pCorner != nullptr && !pCorner->IsEmpty())
    {
        // The corner picture takes the RGB of the caller's current colour, without its alpha byte,
        // to match the rectangles below. The caller therefore sets g.m_uColor before calling.
        pCorner->SetColour1(g.m_uColor & 0xFFFFFF);
        g.DrawRegion(*pCorner, 0, 0, kCorner, kCorner, CGraphics::TRANSFORM_NONE, x, y, 0);
        g.DrawRegion(*pCorner, 0, 0, kCorner, kCorner, CGraphics::TRANSFORM_FLIP_H, x + w - kCorner,
                     y, 0);
        g.DrawRegion(*pCorner, 0, 0, kCorner, kCorner, CGraphics::TRANSFORM_FLIP_V, x,
                     y + h - kCorner, 0);
        g.DrawRegion(*pCorner, 0, 0, kCorner, kCorner, CGraphics::TRANSFORM_ROT180, x + w - kCorner,
                     y + h - kCorner, 0);
    }
    // The three rectangles leave the corners free and don't overlap, so a translucent colour is
    // not blended twice. A 210 by 143 box gets two strips of 192 by 9 and a middle of 210 by 125.
    g.FillRect(x + kCorner, y, w - 2 * kCorner, kCorner);
    g.FillRect(x + kCorner, y + h - kCorner, w - 2 * kCorner, kCorner);
    g.FillRect(x, y + kCorner, w, h - 2 * kCorner);
}

void CScreenManager::DrawFrame(CGraphics& g, int x, int y, int w, int h)
{
    // Two outlines, the second one pixel further in, give a line two pixels thick that stops short
    // of the corner pieces.
    for (int inset = 0; inset < 2; ++inset)
    {
        const int left = x + inset, right = x + w - 1 - inset;
        const int top = y + inset, bottom = y + h - 1 - inset;
        g.DrawLine(x + kCorner, top, x + w - kCorner, top);
        g.DrawLine(x + kCorner, bottom, x + w - kCorner, bottom);
        g.DrawLine(left, y + kCorner, left, y + h - kCorner);
        g.DrawLine(right, y + kCorner, right, y + h - kCorner);
    }
    if (CSprite* pSprite = GetMenuSprite())
    {
        // One corner frame serves the four corners, told apart by the last argument. It is placed
        // at x + w and y + h, one pixel past the outer lines.
        pSprite->PaintAnimFrame(g, MENU_ANIM_FRAME_CORNER, 0, x, y, 0);
        pSprite->PaintAnimFrame(g, MENU_ANIM_FRAME_CORNER, 0, x + w, y, 1);
        pSprite->PaintAnimFrame(g, MENU_ANIM_FRAME_CORNER, 0, x, y + h, 2);
        pSprite->PaintAnimFrame(g, MENU_ANIM_FRAME_CORNER, 0, x + w, y + h, 3);
    }
}
