// The headless input script: parse any text, then run what parsed for a few hundred passes.
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HeadlessReset();
    std::string error;
    if (HeadlessSetScript(std::string(reinterpret_cast<const char*>(data), size), error))
    {
        const uint16_t pixel = 0;
        for (int pass = 0; pass < 300; ++pass)
        {
            for (PlatformEvent event; PlatformNextEvent(event);)
            {
            }
            if (pass % 40 == 0)
                PlatformPresent(&pixel, 1, 1, 2);
            PlatformSleep(1);
        }
    }
    HeadlessReset();
    return 0;
}
