#include "help/viewer/geometry.h"

#include <algorithm>

namespace zmr {
namespace {

constexpr int kDividerWidth = 10;
constexpr int kNarrowestPage = 210;

int RightmostDivider(int windowWidth)
{
    return windowWidth - kNarrowestPage - kDividerWidth;
}

} // namespace

ViewerGeometry GeometryOf(QSize window, int divider)
{
    const int width = window.width();
    const int height = window.height();
    const int page = divider + kDividerWidth;

    // The lists begin at -1, which hides their left border behind the window's edge.
    return {
        .TopNavSpacer = {0, 0, page, 4},
        .TopNavBar = {108, 4, page - 108, 32},
        .HelpTabs = {-1, 44, divider + 2, height - 69},
        .HelpList = {-1, 44, divider + 1, height - 74},
        .IndexField = {5, 44, divider - 5, 22},
        .SearchField = {5, 44, divider - 40, 22},
        .SearchBtn = {divider - 30, 44, 30, 22},
        .listUnderField = {-1, 72, divider + 1, height - 102},
        .dividerStrip = {divider + 1, 45, kDividerWidth - 1, height - 45},
        .VertGrabber = {divider + 3, height / 2, 3, 24},
        .HelpView = {page, 0, width - page, height - 30},
        .StatusLabel = {page + 3, height - 25, width - page - 19, 20},
    };
}

int DividerAfterDrag(int pointerX, int windowWidth)
{
    // Not a clamp: in a window narrower than 450 pixels the two limits cross.
    return pointerX < kLeftmostDivider ? kLeftmostDivider : std::min(pointerX, RightmostDivider(windowWidth));
}

int DividerAfterResize(int divider, int windowWidth)
{
    return std::max(kLeftmostDivider, std::min(divider, RightmostDivider(windowWidth)));
}

} // namespace zmr
