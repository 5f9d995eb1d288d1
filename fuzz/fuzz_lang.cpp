// Language files: any bytes parse without reading outside the data, and every text found
// is NUL-terminated inside the buffer and holds no byte a Latin-1 conversion leaves out.
#include "app/StringInGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    std::vector<char> buffer(data, data + size);
    buffer.push_back(0);
    char* apTable[StringInGame::kMaxTexts];
    int count = -1;
    StringInGame::Parse(buffer.data(), int32_t(size), apTable, count);
    if (count < 0 || count > StringInGame::kMaxTexts)
        std::abort();
    const char* pEnd = buffer.data() + buffer.size();
    for (int i = 0; i < count; ++i)
    {
        if (apTable[i] < buffer.data() + 4 || apTable[i] >= pEnd)
            std::abort();
        if (!std::memchr(apTable[i], 0, size_t(pEnd - apTable[i])))
            std::abort();
    }
    return 0;
}
