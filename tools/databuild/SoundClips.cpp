// Writes the 44 WAV clips into the data folder (they are never packed).
#include "app/SoundClips.h"
#include "databuild/DataSet.h"
#include "databuild/EffectSynth.h"
#include "databuild/MusicSynth.h"
#include "databuild/WavWriter.h"

#include <string>

namespace
{
bool BuildSoundClips(CDataSet& data)
{
    for (int id = 0; id < kMusicCount; ++id)
        if (!data.AddFile(std::string(kMusicNames[id]) + ".wav", MakeWav(SynthMusic(id)), true))
            return false;
    for (int id = 0; id < kEffectCount; ++id)
        if (!data.AddFile(std::string(kEffectNames[id]) + ".wav", MakeWav(SynthEffect(id)), true))
            return false;
    return true;
}
} // namespace

DATABUILD_STEP(500, "sound clips", BuildSoundClips);
