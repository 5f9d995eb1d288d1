/*
 * Saves the previous pen state before sampling the new one, which IsNewPress depends on.
 */
#include "app/CStylus.h"

#include "app/ShellGlobals.h"

void CStylus::Update()
{
    m_bPrevDown = m_bDown;
    m_bDown = g_bPenDown;
    m_nX = g_nPenX;
    m_nY = g_nPenY;
}
