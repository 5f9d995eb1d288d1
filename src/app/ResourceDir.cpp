#include "app/ResourceDir.h"

#include <cctype>

uint32_t HashResourceName(const char* name)
{
    uint32_t h = 0;
    for (int i = 0; i < 127 && name[i] != '\0'; ++i)
    {
        char c = char(std::tolower(static_cast<unsigned char>(name[i])));
        if (c == '/')
            c = '\\';
        h = h * 31 + uint32_t(int32_t(int8_t(c)));
    }
    return h;
}
