#include "app/CDevice.h"

#include "app/CMemoryStream.h"
#include "app/CProfiler.h"
#include "app/ShellGlobals.h"
#include "game/ai/BallHoldTable.h"
#include "graphics/renderer/CRenderContext.h"

CDevice::CDevice(CApp* pApp) : m_pApp(pApp)
{
    m_pProfiler = new CProfiler;
    m_pPlayerRecord = new uint8_t[kPlayerRecordSize]();
    m_pTeamRecord = new uint8_t[kTeamRecordSize]();
    m_pRenderContext = new CRenderContext;
    m_pPitchCorners =
        new Vec3[4]{{-8448, 0, -5376}, {-8448, 0, 5376}, {8448, 0, 5376}, {8448, 0, -5376}};
    m_pGoalCentres = new Vec3[2]{{-8448, 0, 0}, {8448, 0, 0}};
    m_nInputStartDelay = 4;
    m_pBallHoldTable = GetBallHoldTable();
}

CDevice::~CDevice()
{
    delete[] m_pPlayerRecord;
    delete[] m_pTeamRecord;
    delete m_pRenderContext;
    delete[] m_pPitchCorners;
    delete[] m_pGoalCentres;
    delete m_pTeamStream;
    delete m_pPlayerStream;
    delete m_pProfiler;
}

CDevice* CDevice::GetInstance()
{
    return g_pDevice;
}

void CDevice::SetInstance(CDevice* pDevice)
{
    g_pDevice = pDevice;
}
