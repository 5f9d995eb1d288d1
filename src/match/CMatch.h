// The match container: made once at start-up and reused for every match; owns the match
// machinery, built one member per LoadStep call.
#pragma once
#include "game/ai/MatchLinks.h"

#include <cstdint>

class CApp;
class CM3DRenderer;
class CSoundManager;

class CMatch
{
public:
    static constexpr int kLoadSteps = 8;

    explicit CMatch(CApp* pApp);
    virtual ~CMatch();
    CMatch(const CMatch&) = delete;
    CMatch& operator=(const CMatch&) = delete;

    // Builds the next member of the match machinery; non-zero while more remains, 0 once
    // everything is built.
    int LoadStep(CM3DRenderer* pRenderer);
    void SetSoundManager(CSoundManager* pSound) { m_pSoundManager = pSound; }

    CApp* m_pApp;
    uint8_t m_bPaused = 0;
    int m_nFrame = 0;
    int m_nReplayActive = 0;
    int m_nAutoReplay = 0;
    CMatchController* m_pController = nullptr;
    CBall* m_pBall = nullptr;
    CInputControllerList* m_pInputList = nullptr;
    TeamManager* m_pTeamManager = nullptr;
    MatchLinks* m_pLinks = nullptr;
    CMatchView* m_pView = nullptr;
    PlayerCollisionGrid* m_pGrid = nullptr;
    CSoundManager* m_pSoundManager = nullptr;
    int m_nLoadStep = 0;
};
