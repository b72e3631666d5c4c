#pragma once

#include <QPalette>

namespace zmr {

/// The colours of the viewer's drawn parts, derived from the desktop's bevel colours.
struct Shades {
    static constexpr QPalette::ColorRole kLightBevel = QPalette::Light;
    static constexpr QPalette::ColorRole kDarkBevel = QPalette::Mid;

    explicit Shades(const QPalette& palette);

    QColor darkBevel;  ///< behind the navigation buttons
    QColor LightShade; ///< hover frames, and the tabs that are not selected
    QColor DarkShade;  ///< border lines
    QColor toolFace;
    QColor statusText;
};

} // namespace zmr
