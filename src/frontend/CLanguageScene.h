// The language choice (id 9): left and right pick one of the seven languages (texts reload at
// once), select confirms and leads to the sound question.
#pragma once
#include "app/CScene.h"

class CLanguageScene : public CScene
{
public:
    explicit CLanguageScene(CApp* pApp);

    void Render() override;
    void Update() override;

    // The team whose flag stands for a language 0..6.
    static int GetFlagTeam(int language);

    int m_nChoice;

private:
    void Choose(int language);
};
