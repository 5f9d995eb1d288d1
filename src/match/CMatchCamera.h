// The match camera: the current camera type (0..16; 3 is the follow camera) and the type
// to return to after a scripted view.
#pragma once

class CMatchCamera
{
public:
    static constexpr int kFollow = 3;

    int m_nType = 0;
    int m_nPrevType = 0;
};
