/*
 * Turns the display's orientation into a layout column, with column 0 when the application or its
 * display is null.
 */
#include "match/HudDrawing.h"

#include "app/CApp.h"
#include "app/CDisplay.h"

int HudLayoutColumn(const CApp* pApp)
{
    return pApp != nullptr && pApp->m_pDisplay != nullptr
               ? CDisplay::OrientationIndex(pApp->m_pDisplay->GetOrientation())
               : 0;
}
