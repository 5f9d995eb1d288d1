// The 44 WAV clips: 7 music tracks and 37 effects, by id. Each is read from
// "<name>.wav" in the data folder.
#pragma once

// Lists the base names of the sound clips in two constant tables, music and effects, each sized by
// its own count. A name's position is its index, so inserting or moving one shifts others.
constexpr int kMusicCount = 7;
// Keep the count and the list in step: too many names fail to compile, but too few leave null
// pointers at the end.
constexpr int kEffectCount = 37;

constexpr const char* kMusicNames[kMusicCount] = {
    "m_halftime", "m_lost", "m_intro", "m_menu", "m_team_formation", "m_title", "m_outro"};

// Indices run from 0 to 36; the crowd sounds fill 0 to 20.
constexpr const char* kEffectNames[kEffectCount] = {
    "sfx_crowd_booing",
    "sfx_crowd_cheering",
    "sfx_crowd_chant2",
    "sfx_crowd_chant3",
    "sfx_crowd_chant4",
    "sfx_crowd_chant5",
    "sfx_crowd_chant6",
    "sfx_crowd_excitement",
    "sfx_crowd_excitement2",
    "sfx_crowd_horn",
    "sfx_crowd_horn2",
    "sfx_crowd_loop_boom",
    "sfx_crowd_loop_busy",
    "sfx_crowd_loop_busy2",
    "sfx_crowd_loop_HOHO",
    "sfx_crowd_loop_ole",
    "sfx_crowd_loop_quiet",
    "sfx_crowd_loop_quiet2",
    "sfx_crowd_quiet_ambiance",
    "sfx_crowd_score",
    "sfx_crowd_woohoo",
    "sfx_catch",
    "sfx_goal_post",
    "sfx_head_shot",
    "sfx_menu_back",
    "sfx_menu_browse",
    "sfx_menu_confirm",
    "sfx_net",
    "sfx_pass",
    "sfx_shoot",
    "sfx_tackle",
    "sfx_whistle_long",
    "sfx_whistle_engagement_fault",
    "sfx_whistle_fault",
    "sfx_whistle_medium",
    "sfx_whistle_short",
    "sfx_whoosh",
};
