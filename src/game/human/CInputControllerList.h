// The human input controllers of a match. The program makes exactly one; a controller
// whose team is neither 0 nor 1 drives no side, so both teams play on the computer.
#pragma once
#include "game/MatchLinks.h"
#include <cstdint>

class CInputController;
class CKeyInput;

constexpr int kMaxInputControllers = 16;
constexpr int kNoTeam = -1;

class CInputControllerList
{
public:
    // team: the side the one controller drives (0 Team A, 1 Team B, kNoTeam none); with
    // team 0 a competition match in which the human plays away gives him Team B.
    CInputControllerList(CKeyInput* keys, int team);
    virtual ~CInputControllerList();
    CInputControllerList(const CInputControllerList&) = delete;
    CInputControllerList& operator=(const CInputControllerList&) = delete;

    CInputController* GetController(int i) const;
    void Clear();
    void CreateControllers();
    void CountPerTeam();
    void Recreate();
    void SetHumanTeam(int team) { m_nHumanTeam = team; }
    // The key input the controllers made from now on read.
    void SetKeys(CKeyInput* keys) { m_pKeys = keys; }
    CKeyInput* GetKeys() const { return m_pKeys; }

    MatchLinks m_Links;
    int32_t m_aTeamCount[2] = {};
    int32_t m_nCount = 0;
    CInputController* m_apControllers[kMaxInputControllers] = {};

private:
    CKeyInput* m_pKeys;
    int m_nHumanTeam;
};
