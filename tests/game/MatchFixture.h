// A whole match machinery as the match container builds it, drawn only when given a
// renderer. With the built data folder (tests) the pack is opened first; without it
// (benchmarks) the formations fall back to the plain 4-4-2 and every clip gets 20 frames.
#pragma once
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "game/data/CGameDatabase.h"
#include "match/MatchMachinery.h"
#include <algorithm>
#include <memory>

// Opens the built pack for the lifetime of the object (no pack without STK_DATA_DIR).
struct BuiltPack
{
    CResourcePack pack;
    CResourcePackList list;
    bool bOpen = false;

    BuiltPack()
    {
#ifdef STK_DATA_DIR
        bOpen = pack.OpenPath(STK_DATA_DIR "/res.pak");
        if (bOpen)
            list.Add(&pack);
        CResourcePackList::SetCurrent(&list);
#endif
    }
    ~BuiltPack()
    {
        CResourcePackList::SetCurrent(nullptr);
    }
    BuiltPack(const BuiltPack&) = delete;
    BuiltPack& operator=(const BuiltPack&) = delete;
};

struct MatchWorld : MatchMachinery
{
    explicit MatchWorld(int humanTeam = kNoTeam, CApp* app = nullptr,
                        CM3DRenderer* renderer = nullptr)
        : MatchMachinery(humanTeam, app, renderer)
    {
        if (!bClipsLoaded)
        {
            uint8_t counts[kAnimCount];
            for (int id = 0; id < kAnimCount; ++id)
                counts[id] = static_cast<uint8_t>(std::max(20, CAnimTable::GetMinFrames(id)));
            view.m_AnimTable.SetFrameCounts(counts, kAnimCount, "fixture");
        }
    }

    // Loads both squads from the database of the current pack (or gives every player
    // plain attributes when there is none).
    void LoadTeams(int a, int b)
    {
        CGameDatabase db;
        if (db.GetTeamCount() == 0)
        {
            for (Team& t : manager.m_aTeams)
                for (PlayerInfo& info : t.m_aSquad)
                    for (uint8_t& attribute : info.m_auAttributes)
                        attribute = 50;
            return;
        }
        manager.m_aTeams[0].LoadTeamData(a, db);
        manager.m_aTeams[1].LoadTeamData(b, db);
    }

    // One frame as the match scene runs it: the keys, the tick (unless a replay shows),
    // the camera, then the live frame with the animation step after it.
    int Frame()
    {
        keys.Update();
        const int r = match.m_bReplay ? 0 : controller.Update();
        camera.Update();
        match.Render();
        return r;
    }

    MatchContext& Context() { return manager.m_Context; }
    Team& A() { return manager.m_aTeams[0]; }
    Team& B() { return manager.m_aTeams[1]; }
};

inline std::unique_ptr<MatchWorld> MakeMatch(int humanTeam = kNoTeam)
{
    return std::make_unique<MatchWorld>(humanTeam);
}
