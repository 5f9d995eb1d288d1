// One human's input: turns the held keypad keys into a pad direction, keeps a
// double-pressed dash direction armed, runs the star-key double press and owns the aim
// control.
#pragma once
#include "app/KeyBits.h"
#include "game/player/PlayerRecords.h"
#include <cstdint>

class Player;
class CAimControl;
class CKeyInput;

constexpr KeyBits kKeyFire = kKeySelect | kKey5;
// The kick-order bits: tested by the match, set by no key of the pad.
constexpr KeyBits kKeyOrderLongPass = 0x100000;
constexpr KeyBits kKeyOrderShortPass = 0x200000;
constexpr KeyBits kKeyOrderShot = 0x400000;
constexpr KeyBits kKickOrderKeys = kKeyOrderLongPass | kKeyOrderShortPass | kKeyOrderShot;
constexpr KeyBits kKickModifierKeys = kKeyOrderLongPass | kKeyOrderShot; // a one-two
constexpr KeyBits kFastBreakKeys = kKeyOrderShortPass | kKeyOrderShot;

class CInputController
{
public:
    CInputController(int device, int team, CKeyInput* keys);
    virtual ~CInputController();
    CInputController(const CInputController&) = delete;
    CInputController& operator=(const CInputController&) = delete;

    // Pad direction 0, 2 .. 14 of a key word, -1 for none.
    static int DirectionOfKeys(KeyBits w);
    static int TurnClass(int a, int b);

    void SetTeam(int team) { m_nTeam = team; }
    Player* GetPlayer() const { return m_pPlayer; }
    bool HasDevice() const { return m_nDevice != 0; }
    void SetPlayer(Player* player);
    int GetDirection() const;
    int GetDoubleDirection() const;
    KeyBits IsKeyDown(KeyBits mask) const;
    KeyBits IsKeyPressed(KeyBits mask) const;
    KeyBits IsFireReleased() const;
    KeyBits IsFireDoublePressed() const;
    int GetKeyDirection() const;
    int GetFireKey() const;
    int ResetKeys(bool fire, bool direction);
    void Poll();

    StarKeyRecord m_Star;
    Player* m_pPlayer = nullptr;
    CAimControl* m_pAim = nullptr;
    CKeyInput* m_pKeys = nullptr;
    int32_t m_bEnabled = 0;
    int32_t m_nTeam = 0; // 0 drives Team A, 1 Team B, anything else no team
    int32_t m_nDevice = 0;
    int32_t m_nDirHold = 0;
    int32_t m_nLastDir = -1;
    uint8_t m_bDirActive = 0;
};
