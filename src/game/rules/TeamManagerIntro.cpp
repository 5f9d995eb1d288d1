// TeamManager: the intro's four camera shots over the stadium while the teams walk out,
// and the line-up before the first kick-off.
#include "app/CSoundManager.h"
#include "app/Random.h"
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/MatchSound.h"
#include "game/ball/CBall.h"
#include "game/human/MatchSkip.h"
#include "game/rules/TeamManager.h"

namespace
{
struct IntroShot
{
    Vec3 vEye;
    Vec3 vTarget;
    int nStartTick; // the players are run forward to this state tick
    int nSkipAfter; // a skip press ends the shot after this state tick
};
// Entering a shot lifts the state ticks to at least nStartTick. For the last two shots nSkipAfter
// is the lower number (660 against 737, 1060 against 1137), so a skip press counts as soon as they
// begin, while the second has to run past tick 310 first.
constexpr IntroShot kShots[4] = {
    {{-10400, 1600, 6608}, {8448, 3200, -5376}, 0, 10},
    {{-2080, 80, 5760}, {8000, 1920, 220}, 300, 310},
    {{-5200, 960, 0}, {0, 480, 5376}, 737, 660},
    {{-3200, 480, 4800}, {-1600, 480, 0}, 1137, 1060},
};
constexpr int kMirroredStadium = 4; // its first shot flies the other way
constexpr int kIntroShotsDone = 4;
constexpr int kIntroTicks = 1444;
constexpr int kSkipTapAfter = 10;
constexpr int kIntroMusic = 2;
constexpr int kIntroCaption = 24;
constexpr int kLineupCaption = 25;
constexpr Vec3 kLineupEye{-9440, 240, 640};
constexpr Vec3 kLineupTarget{0, 160, 1120};
constexpr int kLineupTicks = 350;
constexpr int kLineupZ = 28672;
// The camera keeps the address of its pan angle: the line-up's lives as long as the program.
constexpr int32_t kLineupAngle = 0;
} // namespace

// Moves on to the shot after m_nIntroShot, so HandleIntro sets -1 to get the first one. An index
// outside the table changes nothing.
void TeamManager::AdvanceIntroShot()
{
    const int next = m_nIntroShot + 1;
    if (next < 0 || next >= kIntroShotsDone)
        return;
    const IntroShot& shot = kShots[next];
    m_vIntroEye = shot.vEye;
    m_vIntroTarget = shot.vTarget;
    const CMatchController* controller = m_Links.m_pController;
    if (next == 0 && controller && controller->m_nStadium == kMirroredStadium)
    {
        // A half turn about the centre spot: x and z change sign, the height stays.
        m_vIntroEye = Vec3{-shot.vEye.x, shot.vEye.y, -shot.vEye.z};
        m_vIntroTarget = Vec3{-shot.vTarget.x, shot.vTarget.y, -shot.vTarget.z};
    }
    // The players walk on as if the skipped ticks had run; ball and clock stand.
    for (int n = shot.nStartTick - m_Context.m_nStateTicks; n > 0; --n)
        for (Team& t : m_aTeams)
        {
            t.Update();
            for (Player& p : t.m_aPlayers)
            {
                // Players with m_nControl 0 are updated but not moved. A skip at tick 100 of the
                // first shot runs this 300 - 100 = 200 times; a shot that begins at or after its
                // start tick runs it not at all.
                p.Update();
                if (p.m_nControl != 0)
                    p.Move();
            }
        }
    // The counter is only raised, so a shot reached late keeps its later tick.
    if (shot.nStartTick > m_Context.m_nStateTicks)
        m_Context.m_nStateTicks = shot.nStartTick;
    m_nIntroShot = next;
    m_nIntroProgress = 0;
}

void TeamManager::StartLineup()
{
    m_vIntroEye = kLineupEye;
    m_vIntroTarget = kLineupTarget;
    m_nIntroShot = 0;
    m_nIntroProgress = 0;
    SetMatchState(MATCH_LINEUP, &m_aTeams[0], 0, 0);
    m_Context.m_nCaption = kLineupCaption;
}

int TeamManager::HandleIntro()
{
    MatchContext& c = m_Context;
    // Tick 1 does the entry work. The shot index and camera points used below are set here.
    if (c.m_nStateTicks == 1)
    {
        if (GetMatchMode() == MODE_TRAINING)
        {
            SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
            return 1;
        }
        m_nIntroShot = -1;
        AdvanceIntroShot();
        c.m_nCaption = kIntroCaption;
        if (CSoundManager* sound = GetMatchSoundManager())
        {
            sound->StartCrowd();
            sound->StopAll();
            sound->PlayMusic(kIntroMusic, false);
        }
    }
    bool ended = false;
    switch (m_nIntroShot)
    {
    case 0:
        m_nIntroProgress += 20;
        // Twenty a call from 0 passes 5999 on the 300th call, which is the tick at which the
        // second shot begins; a shot left to run therefore needs no catching up.
        ended = m_nIntroProgress > 5999;
        break;
    case 1:
        m_nIntroProgress -= 8;
        m_vIntroEye.z -= 6;
        ended = m_nIntroProgress <= -3500;
        break;
    case 2:
        m_nIntroProgress += 10;
        ended = m_nIntroProgress >= 4000;
        break;
    case 3:
        m_nIntroProgress += 5;
        m_vIntroEye.x += 20;
        m_vIntroTarget.x += 10;
        ended = m_nIntroProgress > 1534;
        break;
    default:
        break;
    }
    if (ended)
    {
        // The last shot has no successor. Index 4 moves nothing in the switch above, so its final
        // view stands until the tick limit starts the line-up.
        if (m_nIntroShot == 3)
            m_nIntroShot = kIntroShotsDone;
        else
            AdvanceIntroShot();
    }
    // The camera is given the address of the angle, so the angle has to be a member that outlives
    // this call.
    if (CMatchPresentation* view = m_Links.m_pMatch)
        view->SetCameraLookAt(m_vIntroEye, m_vIntroTarget, &m_nIntroProgress);
    // The range test must come first: index 4 would read past the end of kShots.
    const bool mayEnd = m_nIntroShot >= 0 && m_nIntroShot < kIntroShotsDone &&
                        c.m_nStateTicks > kShots[m_nIntroShot].nSkipAfter;
    // The right soft key (or the pen on the skip button) skips the whole intro.
    if (c.m_nStateTicks > kSkipTapAfter && IsSkipTap(MatchKeys()))
    {
        ClearMatchKeys();
        SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
        if (CMatchPresentation* view = m_Links.m_pMatch)
            view->RequestCameraType(CAMERA_NORMAL);
    }
    else if ((mayEnd && IsSkipPress(MatchKeys())) || c.m_nStateTicks > kIntroTicks)
    {
        // Covers both the last shot and the finished index 4. With an earlier shot the tick limit
        // steps on one shot per call.
        if (m_nIntroShot >= 3)
            StartLineup();
        else
            AdvanceIntroShot();
        ClearMatchKeys();
    }
    return 0;
}

int TeamManager::HandleLineup()
{
    MatchContext& c = m_Context;
    if (c.m_nStateTicks == 1)
    {
        ResetPlayers();
        if (c.m_pBall)
            c.m_pBall->PlaceAt(0, 0, 0);
        for (int j = 0; j < kTeamPlayers; ++j)
            for (int t = 0; t < 2; ++t)
            {
                Player& p = m_aTeams[t].m_aPlayers[j];
                p.ClearAimInput();
                // Neighbours stand ten units of 256 apart with 0 to 2 added at random, so at least
                // eight remain between them. Index 0 gets 13 to 15 units, index 10 gets 113 to
                // 115, with team 0 on the negative side.
                const int x = (10 * j + 13 + GameRand() % 3) * 256;
                p.m_Pos = Vec3{t == 0 ? -x : x, 0, kLineupZ};
            }
    }
    m_vIntroEye.y += 5;
    if (CMatchPresentation* view = m_Links.m_pMatch)
        view->SetCameraLookAt(m_vIntroEye, m_vIntroTarget, &kLineupAngle);
    if (c.m_nStateTicks > kLineupTicks ||
        (c.m_nStateTicks > kSkipTapAfter && IsSkipPress(MatchKeys())))
    {
        ClearMatchKeys();
        SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
        CMatchPresentation* view = m_Links.m_pMatch;
        // Without a presentation the type is kNoCamera. That value must lie outside both ranges
        // below, because the branch uses view without another test.
        const int type = view ? view->GetCameraType() : kNoCamera;
        if ((type >= CAMERA_NEAR && type <= CAMERA_FOCUS_REPLAY) ||
            (type >= CAMERA_LOOKAT && type <= CAMERA_RETURN))
            view->SetCameraType(CAMERA_NORMAL);
    }
    return 0;
}
