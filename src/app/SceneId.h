// The ids of the top-level scenes: what CApp::CreateScene makes and CApp::RequestScene
// takes. m_nSceneId and m_nNextSceneId hold them as plain ints, so an unknown id can be
// requested (it gives no scene).
#pragma once

enum SceneId
{
    SCENE_NONE = 0, // m_nNextSceneId: no switch pending
    SCENE_TEST = 1,
    SCENE_MENU = 2,
    SCENE_MATCH = 3,
    SCENE_SPLASH = 4,
    SCENE_LOGO = 5,
    SCENE_PARTNER_LOGO = 6,
    SCENE_SOUND_OPTION = 7,
    SCENE_STADIUM_VIEW = 8,
    SCENE_LANGUAGE = 9,
};
