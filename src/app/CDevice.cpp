/*
 * Builds the tables and helpers that the game shares through one device object, and frees them
 * with it. The constructor does not register the object: SetInstance must store it in g_pDevice
 * before GetInstance can return it. The team and player loads are passed straight on to the
 * database.
 */
#include "app/CDevice.h"

#include "app/CProfiler.h"
#include "app/ShellGlobals.h"
#include "game/PitchGeometry.h"
#include "game/data/CGameDatabase.h"
#include "game/keeper/SaveTables.h"
#include "game/player/BallHoldTable.h"
#include "graphics/renderer/CRenderContext.h"

CDevice::CDevice(CApp* pApp) : m_pApp(pApp)
{
    m_pProfiler = new CProfiler;
    m_pSavePoseTable = new SavePoseTable(kSavePoseTable);
    m_pSaveWindowTable = new SaveWindowTable(kSaveWindowTable);
    m_pDatabase = new CGameDatabase;
    m_pRenderContext = new CRenderContext;
    constexpr int x = kModelGoalLineX;
    constexpr int z = kModelTouchLineZ;
    // The corners run round the pitch, so neighbours in the array share an edge.
    m_pPitchCorners = new Vec3[4]{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    m_pGoalCentres = new Vec3[2]{{-x, 0, 0}, {x, 0, 0}};
    m_nInputStartDelay = 4;
    // Borrowed, not owned: the destructor leaves this table alone.
    m_pBallHoldTable = GetBallHoldTable();
}

CDevice::~CDevice()
{
    delete m_pSavePoseTable;
    delete m_pSaveWindowTable;
    delete m_pDatabase;
    delete m_pRenderContext;
    delete[] m_pPitchCorners;
    delete[] m_pGoalCentres;
    delete m_pProfiler;
}

void CDevice::LoadTeamInfo(int teamId, TeamInfo* out)
{
    m_pDatabase->LoadTeamInfo(teamId, out);
}

void CDevice::LoadClubNationalInfo(int index, PlayerInfo* out)
{
    m_pDatabase->LoadClubNationalInfo(index, out);
}

CDevice* CDevice::GetInstance()
{
    return g_pDevice;
}

void CDevice::SetInstance(CDevice* pDevice)
{
    g_pDevice = pDevice;
}
