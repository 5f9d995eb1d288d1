// The menu screens by id, the current screen, and the touch-layout table read at start-up.
#pragma once
#include "frontend/TouchLayout.h"

#include <cstdint>

class CApp;
class CMenuScreen;

class CScreenManager
{
public:
    static constexpr int kScreenCount = 35;
    static constexpr int kTitleMusic = 5;
    static constexpr const char* kTouchFileName = "touch_240_320.db";

    explicit CScreenManager(CApp* pApp);
    ~CScreenManager();
    CScreenManager(const CScreenManager&) = delete;
    CScreenManager& operator=(const CScreenManager&) = delete;

    // The menu resources and the touch layouts; 1.
    int LoadResources();
    // Reads the touch layouts; a missing file leaves them empty, a bad record is logged and
    // ends the reading (the records after it stay empty).
    void LoadTouchZones();
    // A new screen of id 0..34 (null for another id); the caller stores it.
    CMenuScreen* CreateScreen(int id);
    // Leaves the current screen, makes id current (restarting the title music for the
    // title screens unless it plays) and enters it.
    void SwitchScreen(int id);
    CMenuScreen* GetCurrentScreen() const;

    CApp* m_pApp;
    CMenuScreen* m_apScreens[kScreenCount] = {};
    int m_nCurrentScreen = 0;
    int m_nCreatedScreens = 0;
    uint8_t m_bResumed = 0;
    TouchLayout m_aTouchLayouts[kTouchRecords] = {};
};
