// The program headless at its main menu with a competition set up in the match controller,
// for the competition screens' tests: start one of a type for a team, play its rounds with a
// chosen result of the human's match, show a screen and run it frame by frame.
#pragma once
#include "CompetitionStart.h"
#include "ScreenFixture.h"

#include "app/CKeyInput.h"
#include "app/KeyBits.h"
#include "app/Random.h"
#include "game/competition/CCupLeague.h"
#include "game/team/Team.h"
#include "platform/Platform.h"

class CompetitionScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Manager().SwitchScreen(0);
    }

    CCupLeague& Cup() { return Competition(); }

    // A new competition of the type for the team, drawn at random, with its first fixtures.
    void NewCompetition(int type, int team, uint32_t seed = 1)
    {
        StartCompetition(Cup(), type, team, seed, 2, 1);
    }

    // Plays the round with the human's match ending goalsFor : goalsAgainst, then makes the
    // next fixtures (the way the screens end a round).
    void PlayRound(int goalsFor, int goalsAgainst)
    {
        const bool home = Cup().m_bHumanHome != 0;
        for (Team& t : Teams().m_aTeams)
        {
            t.m_nGoals = (t.m_nIndex == 0) == home ? goalsFor : goalsAgainst;
            for (GoalRecord& g : t.m_aGoals)
                g = GoalRecord{CCupLeague::kEmpty, static_cast<uint8_t>(t.m_nIndex), 0, 255};
        }
        Cup().AdvanceRound();
    }

    // One frame of the current screen: update with these new presses, held as well, then
    // draw.
    void Frame(KeyBits pressed = 0)
    {
        App().m_pKeyInput->m_nPressed = pressed;
        App().m_pKeyInput->m_nKeys = pressed;
        Manager().UpdateCurrent();
        Manager().DrawCurrent(Graphics());
        App().m_pKeyInput->m_nPressed = 0;
        App().m_pKeyInput->m_nKeys = 0;
    }
    void Show(int id)
    {
        Manager().SwitchScreen(id);
        Manager().DrawCurrent(Graphics());
    }
};
