// The post-match points record.
#pragma once

class CApp;

class MatchPoints
{
public:
    explicit MatchPoints(CApp* pApp) : m_pApp(pApp) {}

    CApp* m_pApp;
};
