// The animations and frames of the menu sprite "menu_select" that the screens, the start-up
// scenes and the match HUD draw; the data builder makes the sprite by the same numbers.
#pragma once

enum MenuAnim
{
    MENU_ANIM_HEADER = 0,
    MENU_ANIM_BAR = 2,       // an item bar
    MENU_ANIM_FOCUS_BAR = 4, // the focused item bar, glowing
    MENU_ANIM_SOFT_KEY_LEFT = 7,
    MENU_ANIM_SOFT_KEY_RIGHT = 8,
    MENU_ANIM_VALUE_BOX = 13,
    MENU_ANIM_NAME_BAR = 14,
    MENU_ANIM_ROW_BAR = 15,       // a settings row
    MENU_ANIM_FOCUS_ROW_BAR = 16, // the focused settings row, glowing
    MENU_ANIM_MARKER = 22,        // + role line 0..3: the formation markers
    MENU_ANIM_MARKER_BLINK = 24,  // its length is the blink of a highlighted marker
    MENU_ANIM_LIST_ARROW = 26,    // up; mirrored top-bottom for down
    MENU_ANIM_BLINK_ARROW = 27,   // right, two frames; mirrored for left
    MENU_ANIM_VALUE_ARROW = 28,   // right; mirrored for left
    MENU_ANIM_LEFT_ARROW = 29,
    MENU_ANIM_RIGHT_ARROW = 30,
    MENU_ANIM_NAME_WINDOW = 31,
    MENU_ANIM_FLAG_CURSOR = 32,
    MENU_ANIM_SECOND_FLAG_CURSOR = 33,
    MENU_ANIM_ICON_CURSOR = 34,
    MENU_ANIM_FRAME_CORNER = 37,
    MENU_ANIM_HEADER_EXTRA = 38, // the header's top band in layout column 2
    MENU_ANIM_SIDE_ARROW = 39,   // .. 44: the arrows of layout columns 1 to 3
    MENU_ANIM_HUB_ICON = 45,     // .. 50: three icons, each focused then not
    MENU_ANIM_LANGUAGE_CURSOR = 53,
    MENU_ANIM_COUNT = 54,
};

// The arrows (left, right) either side of a title bar, by layout column.
constexpr int kSideArrowAnims[4][2] = {{MENU_ANIM_LEFT_ARROW, MENU_ANIM_RIGHT_ARROW},
                                       {MENU_ANIM_SIDE_ARROW + 1, MENU_ANIM_SIDE_ARROW + 5},
                                       {MENU_ANIM_SIDE_ARROW + 4, MENU_ANIM_SIDE_ARROW + 3},
                                       {MENU_ANIM_SIDE_ARROW + 2, MENU_ANIM_SIDE_ARROW}};

enum MenuFrame
{
    MENU_FRAME_FOCUS_BAR = 4,         // the width of the item lists
    MENU_FRAME_FOOTER = 11,           // the achievements' footer in portrait
    MENU_FRAME_FOOTER_LANDSCAPE = 12, // and in landscape
    MENU_FRAME_LIST_ARROW = 31,       // the width that centres the list arrows
};
