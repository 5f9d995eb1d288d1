// The simulation root of a match: both teams, the referee and the match context, and
// the only setter of the match state.
#pragma once
#include "game/ai/MatchContext.h"
#include "game/ai/MatchLinks.h"
#include "game/ai/Player.h"
#include "game/ai/Team.h"
#include <cstdint>

class TeamManager
{
public:
    TeamManager();
    virtual ~TeamManager() = default;
    TeamManager(const TeamManager&) = delete;
    TeamManager& operator=(const TeamManager&) = delete;

    void Init(CBall* ball, const CAnimTable* view);
    void SetMatchState(int state, Team* team, int x, int z);
    void ClearOffsideList();
    bool IsInOffsideList(const Player* player) const;
    int GetMatchMode() const;

    MatchLinks m_Links;
    int32_t m_nIntroShot = 0;
    int32_t m_nClockStep = 90;
    MatchContext m_Context{};
    Vec3 m_vReplanBall{};
    Vec3 m_vReplanHolder{};
    Team m_aTeams[2];
    int32_t m_nIntroProgress = 0;
    Vec3 m_vIntroEye{};
    Vec3 m_vIntroTarget{};
    int32_t m_nLevelSetting = 50;
    int32_t m_bRefereeActive = 0;
    Player m_Referee;
};
