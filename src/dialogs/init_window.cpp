/*
 * Lays out a fixed window of 260 by 80 with the icon on the left and a text that starts empty.
 */
#include "dialogs/init_window.h"

#include "dialogs/program_icon.h"
#include "shell/versions.h"

namespace zmr {

initWin::initWin()
{
    LayOutFixedWindow(*this, kProgramName, {260, 80},
                      {{NewIconLabel(this, 48), "Icon", {20, 16, 48, 48}},
                       {StaticText1, "StaticText1", {80, 30, 160, 20}}});
}

} // namespace zmr
