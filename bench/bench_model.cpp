// Model library costs on the generated footballer: flattening one pose into the cache,
// and a frame of 22 players drawn from the frame tree or from cached poses.
#include "databuild/M3dfWriter.h"
#include "databuild/PlayerClips.h"
#include "databuild/PlayerPose.h"
#include "databuild/PlayerRig.h"
#include "graphics/ModelPicture.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/M3DAnimReader.h"
#include <benchmark/benchmark.h>

namespace
{
constexpr int kRunClip = 1, kRunFrames = 17;

struct Footballer
{
    CM3DModel model;
    CM3DAnimationList clips;
    CM3DAnimation* pRun = nullptr;

    explicit Footballer(int lod)
    {
        const Bytes file = WriteM3dfModel(BuildPlayerFrames(lod, false));
        CM3DReader modelReader(file.data(), file.size(), "Player.smesh");
        model.Read(modelReader, nullptr);
        std::vector<M3dfTrack> tracks = MakeRigTracks();
        const ClipTiming timing{kRunFrames, 0, 0};
        // All 17 poses go into the same tracks in frame order before these are written out as one
        // animation.
        for (int f = 0; f < kRunFrames; ++f)
            PoseToKeys(ClipPose(kRunClip, f, timing), tracks);
        const Bytes anim = WriteM3dfAnimation("RUN", tracks);
        CM3DReader animReader(anim.data(), anim.size(), "RUN.anim");
        pRun = new CM3DAnimation;
        ReadM3DAnimation(animReader, *pRun);
        clips.Add(pRun);
        model.BindAnimations(&clips, 0);
    }
};

void BM_FlattenPose(benchmark::State& state)
{
    Footballer f(0);
    int32_t key = 0;
    for (auto _ : state)
    {
        // A frame is 1024 units of animation time, so key 18 evaluates frame 1 at 1024. Evaluate
        // sets the pose that BuildMeshCache then flattens, so it has to come first.
        f.pRun->Evaluate((key % kRunFrames) * 1024);
        f.model.BuildMeshCache(0, key++);
        // Each pass stores under a new key, so the cache is emptied after 1000 poses, with the
        // clock stopped, to bound its memory.
        if (key == 1000)
        {
            state.PauseTiming();
            f.model.FreeMeshCache();
            key = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FlattenPose);

// 22 players in a 6 x 4 grid seen from a broadcast-like distance; arg 1 draws cached poses.
void BM_DrawTwentyTwoPlayers(benchmark::State& state)
{
    const bool cached = state.range(0) != 0;
    CModelPicture picture;
    // The cached run builds its model with level 0 and the frame-tree run with level 1, so the two
    // differ in mesh as well as in method.
    Footballer f(cached ? 0 : 1);
    for (int frame = 0; cached && frame < kRunFrames; ++frame)
    {
        f.pRun->Evaluate(frame * 1024);
        // The clip and frame * 1024 form the key that DrawCachedMesh asks for below; both places
        // must compute it alike.
        f.model.BuildMeshCache(kRunClip, frame * 1024);
    }
    int tick = 0;
    for (auto _ : state)
    {
        picture.Begin({0, 1500, 4500}, {0, 0, 0});
        for (int i = 0; i < 22; ++i)
        {
            // Player 0 stands at (-1200, 0, -1200) and player 21 at (600, 0, 600); the fourth row
            // holds only four.
            const Vec3 pos = {(i % 6 - 2) * 600, 0, (i / 6 - 2) * 600};
            // The offset by i puts neighbours in different phases of the run.
            const int frame = (tick + i) % kRunFrames;
            if (cached)
            {
                const Mat34 place = {{5000, 0, 0}, {0, 5000, 0}, {0, 0, 5000}, pos};
                CM3DRenderer renderer(&picture.Context(), nullptr);
                renderer.PushMatrix(place);
                f.model.DrawCachedMesh(kRunClip, frame * 1024, nullptr);
                renderer.PopMatrices(1);
            }
            else
            {
                picture.DrawPlayer(f.model, f.pRun, frame, nullptr, i % 2 == 1, pos,
                                   Angle16(i * 3000));
            }
        }
        // Finish belongs to the timed frame, since the queued primitives are drawn there.
        picture.Context().Finish();
        ++tick;
    }
    const RenderDropCounts& drops = picture.Context().m_drops;
    // A count above zero means that part of the scene was left out, so the time covers less work.
    state.counters["dropped"] = double(drops.vertexCacheFull + drops.primitivesFull);
}
BENCHMARK(BM_DrawTwentyTwoPlayers)->Arg(0)->Arg(1);
} // namespace
