/*
 * Holds the shared life cycle of commands: Init binds the owner and caches pointers into him,
 * Start clears the finished flag, and Cancel sets it and logs the caller. Init must come first,
 * since derived commands use the owner unchecked.
 */
#include "game/player/PlayerCommand.h"
#include "app/Log.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"

void PlayerCommand::Cancel(int line, const char* file)
{
    m_bFinished = 1;
    DebugPrint("Player:%d At Team:%d Cancel Command:%s.(Call From Source File:'%s' At Line:%d)\n",
               m_pPlayer ? m_pPlayer->m_nIndex : -1, m_pPlayer ? m_pPlayer->GetTeamIndex() : -1,
               GetName(), file, line);
}

void PlayerCommand::Start(const void*)
{
    m_bFinished = 0;
}

void PlayerCommand::Init(Player* owner)
{
    m_pPlayer = owner;
    m_pBall = owner->m_pContext ? owner->m_pContext->m_pBall : nullptr;
    m_pAnim = &owner->m_Anim;
    m_pMotion = &owner->m_Motion;
    m_bFinished = 0;
}
