// What a kit looks like from the stands: the mean colours of its shirt (sleeves included)
// and of its shorts as CIELAB, read from the team's kit picture, and the test whether two
// kits can be told apart on the pitch.
#pragma once

struct KitLook
{
    float afShirt[3]; // L, a, b
    float afShorts[3];
};

// Kit picture "Texture\\Texture_<teamId + 1>_<'A' + kit>.gtx"; false when it is missing or
// not a kit picture.
bool ReadKitLook(int teamId, int kit, KitLook& out);
// CIE76 distance of two CIELAB colours.
float KitColourDistance(const float* pA, const float* pB);
// Shirts closer than 40, or closer than 55 with shorts closer than 40.
bool KitsLookAlike(const KitLook& a, const KitLook& b);
// The two teams' home kits look alike (false when a picture cannot be read).
bool HomeKitsLookAlike(int teamIdA, int teamIdB);
// The second team plays in its away kit: the same team twice, or home kits that look alike.
bool SecondTeamInAwayKit(int teamIdA, int teamIdB);
