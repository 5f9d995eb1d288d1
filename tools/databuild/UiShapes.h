// Shapes of the menu art drawn on picture canvases: rounded panels with a vertical gradient
// and a border, arrows and outlines, all antialiased.
#pragma once
#include "databuild/CPictureCanvas.h"

struct PanelStyle
{
    Rgb top, bottom; // the fill's gradient
    Rgb border;
    float borderWidth = 1.0f;
    float radius = 0.0f;
};

// A panel covering (x, y, w, h); corners with a radius above 0 are rounded (bit k of
// roundCorners: 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right).
void DrawPanel(CPictureCanvas& c, float x, float y, float w, float h, const PanelStyle& style,
               int roundCorners = 15);
// A rounded outline of the given width.
void DrawOutline(CPictureCanvas& c, float x, float y, float w, float h, float radius, float width,
                 Rgb colour);
// A filled triangle pointing up, down, left or right (0, 1, 2, 3) in the box, with a dark
// outline one pixel wide.
void DrawArrow(CPictureCanvas& c, float x, float y, float w, float h, int direction, Rgb fill,
               Rgb outline);
// Mixes two colours: t 0 gives a, 1 gives b.
Rgb Mix(Rgb a, Rgb b, float t);
