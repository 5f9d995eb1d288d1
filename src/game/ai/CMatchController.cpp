/*
 * Gates a tutorial step in two calls: RecordTutorialAction must note the current step before
 * TakeTutorialStep can complete it. Both refuse while m_bTutorialDone is set, its initial value.
 */
#include "game/ai/CMatchController.h"

bool CMatchController::RecordTutorialAction(int step)
{
    if (m_nTutorialStep != step || m_bTutorialDone != 0)
        return false;
    m_nTutorialAction = step;
    m_nTutorialCount += 1;
    return true;
}

bool CMatchController::TakeTutorialStep(int step)
{
    if (m_nTutorialStep != step || m_nTutorialAction != step || m_bTutorialDone != 0)
        return false;
    m_bTutorialDone = 1;
    return true;
}
