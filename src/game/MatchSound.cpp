/*
 * Looks the sound manager up anew on each call, so effects follow whichever application currently
 * exists.
 */
#include "game/MatchSound.h"

#include "app/CApp.h"
#include "app/CSoundManager.h"
#include "app/ShellGlobals.h"

CSoundManager* GetMatchSoundManager()
{
    return g_pApp ? g_pApp->m_pSoundManager : nullptr;
}

void PlayMatchEffect(int id)
{
    if (CSoundManager* sound = GetMatchSoundManager())
        sound->PlayEffect(id, false);
}
