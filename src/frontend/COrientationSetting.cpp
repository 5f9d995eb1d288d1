/*
 * Moves the current orientation by fixed turns. The turn methods map it to a target and hand that
 * to SetCurrent, which applies the enabled flag and the mask. The CanTurn methods repeat the same
 * mapping, so a changed turn has to be changed in both places.
 */
#include "frontend/COrientationSetting.h"

int COrientationSetting::SetCurrent(int orientation)
{
    // Orientations are single bits tested against the mask: with mask 3, values 1 and 2 pass and 8
    // is refused.
    if (!m_bEnabled || orientation == m_nCurrent || !Allows(orientation))
        return 0;
    m_nCurrent = orientation;
    return 1;
}

void COrientationSetting::TurnForward()
{
    if (m_nCurrent == kPortrait)
        SetCurrent(kLandscapeRight);
    else if (m_nCurrent == kLandscapeLeft)
        SetCurrent(kPortrait);
}

void COrientationSetting::TurnHalf()
{
    if (m_nCurrent == kLandscapeRight)
        SetCurrent(kLandscapeLeft);
    else if (m_nCurrent == kLandscapeLeft)
        SetCurrent(kLandscapeRight);
}

void COrientationSetting::TurnBack()
{
    if (m_nCurrent == kPortrait)
        SetCurrent(kLandscapeLeft);
    else if (m_nCurrent == kLandscapeRight)
        SetCurrent(kPortrait);
}

bool COrientationSetting::CanTurnForward() const
{
    return (m_nCurrent == kPortrait && Allows(kLandscapeRight)) ||
           (m_nCurrent == kLandscapeLeft && Allows(kPortrait));
}

bool COrientationSetting::CanTurnHalf() const
{
    return (m_nCurrent == kLandscapeRight && Allows(kLandscapeLeft)) ||
           (m_nCurrent == kLandscapeLeft && Allows(kLandscapeRight));
}

bool COrientationSetting::CanTurnBack() const
{
    return (m_nCurrent == kPortrait && Allows(kLandscapeLeft)) ||
           (m_nCurrent == kLandscapeRight && Allows(kPortrait));
}
