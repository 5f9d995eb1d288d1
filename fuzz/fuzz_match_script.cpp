// The headless match's key script: parse any text, then press and release what parsed,
// tick by tick, through the key input as a match run does.
#include "HeadlessHuman.h"
#include "app/CKeyInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<MatchKeyItem> items;
    std::string error;
    if (!ParseMatchScript(std::string(reinterpret_cast<const char*>(data), size), items, error))
        return 0;
    CKeyInput keys{nullptr};
    CMatchKeyFeed feed(items);
    const long last = items.empty() ? 0 : items.back().nTick;
    for (long tick = 0; tick <= last && tick < 2000; ++tick)
    {
        feed.Feed(tick);
        keys.Update();
    }
    return 0;
}
