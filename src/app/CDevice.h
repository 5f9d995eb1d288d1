// The device object: the second global, reached through CDevice::GetInstance. Owns the
// profiler, the software renderer's context, the game database readers and the shared
// constant tables, and holds small shared state (debug-sequence matchers, human-input flags,
// the formation mini-map).
#pragma once
#include "app/HairColours.h"
#include "app/MiniMapProjection.h"
#include "app/Types.h"

#include <cstdint>

class CApp;
class CGameDatabase;
class CMatchView;
class CProfiler;
class CRenderContext;
struct HoldRow;
struct PlayerInfo;
struct SavePoseTable;
struct SaveWindowTable;
struct TeamInfo;

class CDevice
{
public:
    static constexpr int kDebugSequences = 3;

    explicit CDevice(CApp* pApp);
    ~CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    static CDevice* GetInstance();
    static void SetInstance(CDevice* pDevice);
    CApp* GetApp() const { return m_pApp; }
    CProfiler* GetProfiler() const { return m_pProfiler; }

    // The team database: a team record, a player record (team id x 21 + squad index) with
    // his name; an id outside the tables leaves out untouched.
    void LoadTeamInfo(int teamId, TeamInfo* out);
    void LoadClubNationalInfo(int index, PlayerInfo* out);
    CGameDatabase& GetDatabase() { return *m_pDatabase; }

    CApp* m_pApp;
    CProfiler* m_pProfiler = nullptr;
    // Owned copies of the goalkeeper's save tables (the save state fills the pose table's
    // reach words once).
    SavePoseTable* m_pSavePoseTable = nullptr;
    SaveWindowTable* m_pSaveWindowTable = nullptr;
    uint8_t m_bInputToggle = 0;
    int m_nInputToggleDelay = 0;
    uint8_t m_bInputLatch = 0;
    CMatchView* m_pMatchView = nullptr;
    uint8_t m_abDebugSequenceDone[kDebugSequences] = {};
    int m_anDebugSequencePos[kDebugSequences] = {};
    uint16_t m_wLastDebugKeys = 0;
    MiniMapProjection m_MiniMapProjection = {};
    CRenderContext* m_pRenderContext = nullptr;
    Vec3* m_pPitchCorners = nullptr; // 4 corners, 4.12 pitch units
    Vec3* m_pGoalCentres = nullptr;  // 2 goal centres
    int m_nInputStartDelay = 0;
    const HoldRow* m_pBallHoldTable = nullptr; // the ball positions of holding actions
    CGameDatabase* m_pDatabase = nullptr;      // "db_team.bin", "db_player.bin", "db_name.bin"
    const uint32_t (*m_pHairColours)[kHairColourSteps] = kHairColourTable;
};
