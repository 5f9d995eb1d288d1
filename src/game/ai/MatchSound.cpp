/*
 * Forwards an effect to the sound manager, checking the application pointer first.
 */
#include "game/ai/MatchSound.h"

#include "app/CApp.h"
#include "app/CSoundManager.h"
#include "app/ShellGlobals.h"

void PlayMatchEffect(int id)
{
    if (g_pApp && g_pApp->m_pSoundManager)
        g_pApp->m_pSoundManager->PlayEffect(id, false);
}
