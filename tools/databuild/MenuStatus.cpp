// The line-up screen's form icons, "menu_status": frame 0 poor form (a red arrow down),
// 1 normal form (a yellow arrow across), 2 good form (a green arrow up), each on a dark disc.
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"
#include "databuild/UiShapes.h"

namespace
{
constexpr int kSize = 11;
constexpr Rgb kInk = {0.04f, 0.05f, 0.1f};

CPictureCanvas FormIcon(int direction, Rgb colour)
{
    CPictureCanvas c = CPictureCanvas::Transparent(kSize, kSize);
    c.Disc(5.5f, 5.5f, 5.4f, kInk);
    DrawArrow(c, 1.5f, 1.5f, 8.0f, 8.0f, direction, colour, kInk);
    return c;
}

bool BuildMenuStatus(CDataSet& data)
{
    CSpriteSheet s;
    const struct
    {
        int direction;
        Rgb colour;
    } forms[3] = {{1, {0.95f, 0.22f, 0.15f}}, {3, {1.0f, 0.82f, 0.15f}}, {0, {0.3f, 0.9f, 0.3f}}};
    for (const auto& form : forms)
    {
        const int frame = s.AddFrame(s.AddModule(FormIcon(form.direction, form.colour)));
        s.SetAnim(frame, {{frame, 1, 0, 0, 0}});
    }
    return s.Write(data, "menu_status");
}
} // namespace

DATABUILD_STEP(330, "menu status icons", BuildMenuStatus);
