#pragma once

#include <QRect>

namespace zmr {

constexpr QSize kViewerDesignSize(700, 400);
constexpr QSize kViewerMinimumSize(400, 200);
constexpr QSize kViewerMaximumSize(32000, 32000);

/// The divider's position is the x of the lists' right edge. It starts at its leftmost.
constexpr int kLeftmostDivider = 230;

/// The places, in the window's coordinates, of everything that depends on the divider.
struct ViewerGeometry {
    QRect TopNavSpacer;
    QRect TopNavBar;
    QRect HelpTabs;
    QRect HelpList;
    QRect IndexField;
    QRect SearchField;
    QRect SearchBtn;
    QRect listUnderField; ///< the index list and the search list
    QRect dividerStrip;   ///< where a press takes hold of the divider
    QRect VertGrabber;
    QRect HelpView;
    QRect StatusLabel;
};

ViewerGeometry GeometryOf(QSize window, int divider);

int DividerAfterDrag(int pointerX, int windowWidth);
/// A shrinking window pushes the divider to the left, as far as it goes.
int DividerAfterResize(int divider, int windowWidth);

} // namespace zmr
