#include "frontend/CScreenManager.h"

#include "app/CApp.h"
#include "app/CFile.h"
#include "app/CSoundManager.h"
#include "app/Log.h"
#include "frontend/CMenuScreen.h"

#include <cstring>

CScreenManager::CScreenManager(CApp* pApp) : m_pApp(pApp) {}

CScreenManager::~CScreenManager()
{
    for (CMenuScreen* pScreen : m_apScreens)
        delete pScreen;
}

int CScreenManager::LoadResources()
{
    LoadTouchZones();
    return 1;
}

void CScreenManager::LoadTouchZones()
{
    std::memset(m_aTouchLayouts, 0, sizeof m_aTouchLayouts);
    CFile file;
    if (!file.Open(kTouchFileName, kFileModeRead))
        return;
    for (TouchLayout& layout : m_aTouchLayouts)
    {
        int32_t count = 0;
        if (file.Read(&count, 4) != 4)
        {
            LogError("%s: ends before its 117 layouts", kTouchFileName);
            break;
        }
        if (count <= 0)
            continue;
        if (count > kTouchZonesPerLayout)
        {
            LogError("%s: a layout of %d zones (at most %d)", kTouchFileName, int(count),
                     kTouchZonesPerLayout);
            break;
        }
        const int32_t bytes = count * int32_t(sizeof(TouchZone));
        if (file.Read(layout.zones, bytes) != bytes)
        {
            std::memset(&layout, 0, sizeof layout);
            LogError("%s: ends inside a layout", kTouchFileName);
            break;
        }
        layout.count = count;
    }
    file.Close();
}

CMenuScreen* CScreenManager::CreateScreen(int id)
{
    if (id < 0 || id >= kScreenCount)
        return nullptr;
    return new CMenuScreen(m_pApp, id);
}

CMenuScreen* CScreenManager::GetCurrentScreen() const
{
    return m_nCurrentScreen >= 0 && m_nCurrentScreen < kScreenCount ? m_apScreens[m_nCurrentScreen]
                                                                    : nullptr;
}

void CScreenManager::SwitchScreen(int id)
{
    if (id < 0 || id >= kScreenCount)
        return;
    if (CMenuScreen* pOld = GetCurrentScreen())
        pOld->Leave();
    m_nCurrentScreen = id;
    CSoundManager* pSound = m_pApp->m_pSoundManager;
    const bool titleScreen = id == 0 || id == 1 || id == 6 || id == 15 || id == 18;
    if (titleScreen && pSound != nullptr && pSound->m_nCurrentMusic != kTitleMusic)
        pSound->PlayMusic(kTitleMusic, true);
    if (CMenuScreen* pNew = GetCurrentScreen())
        pNew->Enter();
}
