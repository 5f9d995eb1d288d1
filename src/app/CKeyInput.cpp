/*
 * Turns the raw key word g_nKeyBits into per-frame input. Update compares this frame's keys with
 * the last frame's to get presses and releases, and from these derives double presses, the fire
 * key and the direction. It must run once per frame, since the double-press and direction timers
 * count its calls. Reset drops the raw word too, while Clear leaves it and masks the held keys
 * until their release.
 */
#include "app/CKeyInput.h"

#include "app/CApp.h"
#include "app/CScene.h"
#include "app/KeyBits.h"
#include "app/ShellGlobals.h"
#include "match/CMatchCamera.h"

namespace
{
struct KeyTurn
{
    KeyBits from;
    KeyBits to;
};

constexpr KeyTurn kKeypadTurn[] = {
    {kKey1, kKey3},      {kKey2, kKey6},        {kKey3, kKey9},       {kKey6, kKey8},
    {kKey9, kKey7},      {kKey8, kKey4},        {kKey7, kKey1},       {kKey4, kKey2},
    {kKeyUp, kKeyRight}, {kKeyRight, kKeyDown}, {kKeyDown, kKeyLeft}, {kKeyLeft, kKeyUp},
};

constexpr KeyBits kFireKeys[] = {kKeyHash, kKeyStar, kKeySelect, kKey5, kKey0};
constexpr KeyBits kGroups[4] = {kKeyGroupUp, kKeyGroupLeft, kKeyGroupRight, kKeyGroupDown};
constexpr int kFollowCamera = 3;
} // namespace

CKeyInput::CKeyInput(CApp* pApp) : m_pApp(pApp) {}

KeyBits CKeyInput::RotateKeypad(KeyBits keys)
{
    // The tests look at keys, not at result, so a lone key 1 becomes 3 and is not carried on to 9
    // by the next turns.
    KeyBits result = keys;
    for (const KeyTurn& turn : kKeypadTurn)
    {
        if ((keys & turn.from) != 0)
            result = (result & ~turn.from) | turn.to;
    }
    return result;
}

bool CKeyInput::IsMatchScene(int stage) const
{
    return m_pApp != nullptr && m_pApp->m_nSceneId == SCENE_MATCH && m_pApp->m_pScene != nullptr &&
           m_pApp->m_pScene->m_nStage == stage;
}

void CKeyInput::Update()
{
    m_nPrevKeys = m_nKeys;
    // A soft key seen in the last frame is taken out of the raw word, so it reads as held for one
    // frame unless it is set again.
    if ((m_nPrevKeys & kKeySoftLeft) != 0)
        g_nKeyBits &= ~kKeySoftLeft;
    else if ((m_nPrevKeys & kKeySoftRight) != 0)
        g_nKeyBits &= ~kKeySoftRight;
    m_nKeys = g_nKeyBits;
    if (IsMatchScene(1) && m_pApp->m_pMatchCamera != nullptr &&
        m_pApp->m_pMatchCamera->m_nType == kFollowCamera)
        m_nKeys = RotateKeypad(m_nKeys);
    // A released key leaves the swallowed set here, so its next press counts. This must come
    // before m_nPressed is worked out.
    m_nSwallowed &= m_nKeys;
    m_nReleased = m_nPrevKeys & ~m_nKeys;
    m_nPressed = m_nKeys & ~m_nPrevKeys & ~m_nSwallowed;
    UpdateDoublePress();
    // In stage 2 of a match the fire key and direction keep their last values.
    if (!IsMatchScene(2))
        UpdateDirection();
}

void CKeyInput::UpdateDoublePress()
{
    // A double press stays readable for the frame it happens in and the 20 after it, then is
    // cleared.
    if (m_nDoubleLife != 0)
        --m_nDoubleLife;
    else
        m_nDoublePressed = 0;
    if (m_nPressed != 0)
    {
        // The whole press word must match. The window starts at 20 and loses one in the same
        // frame, so a second press counts up to 19 frames after the first; a different key starts
        // a new window.
        if (m_nDoubleWindow != 0 && m_nPressed == m_nLastPressed)
        {
            m_nDoubleLife = kDoubleFrames;
            m_nDoublePressed = m_nPressed;
        }
        else
        {
            m_nDoubleWindow = kDoubleFrames;
            m_nLastPressed = m_nPressed;
        }
    }
    if (m_nDoubleWindow != 0 && --m_nDoubleWindow == 0)
        m_nLastPressed = 0;
}

void CKeyInput::UpdateDirection()
{
    for (KeyBits fire : kFireKeys)
    {
        if ((m_nPressed & fire) != 0)
        {
            m_nFireKey = int(fire);
            break;
        }
    }
    bool held[4];
    for (int i = 0; i < 4; ++i)
    {
        // Frames since the group's last press: 0 in the press frame, then rising to a stop at
        // kGroupIdle so the byte cannot wrap.
        if ((m_nPressed & kGroups[i]) != 0)
            m_abSinceGroupPress[i] = 0;
        else if (m_abSinceGroupPress[i] < kGroupIdle)
            ++m_abSinceGroupPress[i];
        held[i] = (m_nKeys & kGroups[i]) != 0;
    }
    const bool u = held[0], l = held[1], r = held[2], d = held[3];
    // True in the press frame and the two after it, so a diagonal still registers when its two
    // keys do not overlap exactly.
    const bool cu = m_abSinceGroupPress[0] < 3, cl = m_abSinceGroupPress[1] < 3;
    const bool cr = m_abSinceGroupPress[2] < 3, cd = m_abSinceGroupPress[3] < 3;
    const auto down = [this](KeyBits key) { return (m_nKeys & key) != 0; };
    // Directions run clockwise from 0 (up) in sixteenths of a circle, so right is 4 and up-right
    // 2. Diagonals are tested before single directions, which would otherwise hide them. With no
    // direction key held, the last value stays.
    if ((u && r) || down(kKey3))
        m_nDirection = 2;
    else if ((d && r) || down(kKey9))
        m_nDirection = 6;
    else if ((d && l) || down(kKey7))
        m_nDirection = 10;
    else if ((u && l) || down(kKey1))
        m_nDirection = 14;
    else if ((u && cr) || (cu && r))
        m_nDirection = 2;
    else if ((d && cr) || (cd && r))
        m_nDirection = 6;
    else if ((d && cl) || (cd && l))
        m_nDirection = 10;
    else if ((u && cl) || (cu && l))
        m_nDirection = 14;
    else if (u)
        m_nDirection = 0;
    else if (r)
        m_nDirection = 4;
    else if (d)
        m_nDirection = 8;
    else if (l)
        m_nDirection = 12;
}

void CKeyInput::Reset()
{
    g_nKeyBits = 0;
    m_nFireKey = -1;
    // -1 stands for no direction until a key gives one.
    m_nDirection = -1;
    m_nKeys = 0;
    m_nPressed = 0;
    m_nDoublePressed = 0;
    m_nSwallowed = 0;
}

void CKeyInput::Clear()
{
    // The raw word still holds these keys, and with m_nKeys at 0 the next Update would take them
    // for new presses without this mask.
    m_nSwallowed |= m_nKeys;
    m_nKeys = 0;
    m_nPressed = 0;
}
