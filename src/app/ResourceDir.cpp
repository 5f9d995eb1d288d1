/*
 * Turns a resource name into its directory hash in one pass, so names differing only in ASCII case
 * or slash direction match.
 */
#include "app/ResourceDir.h"

uint32_t HashResourceName(const char* name)
{
    uint32_t h = 0;
    for (int i = 0; i < 127 && name[i] != '\0'; ++i)
    {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') // ASCII only, as the C locale lower-cases
            c = char(c - 'A' + 'a');
        else if (c == '/')
            c = '\\';
        // The int8_t cast fixes the sign whatever plain char is: byte 0xE9 adds -23, not 233.
        h = h * 31 + uint32_t(int32_t(int8_t(c)));
    }
    return h;
}
