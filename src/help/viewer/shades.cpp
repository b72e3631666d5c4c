#include "help/viewer/shades.h"

#include <algorithm>

namespace zmr {
namespace {

/// A colour that has too little of a channel to give stays as it is.
QColor Darkened(const QColor& colour, int amount)
{
    if (std::min({colour.red(), colour.green(), colour.blue()}) < amount)
        return colour;
    return {colour.red() - amount, colour.green() - amount, colour.blue() - amount};
}

bool IsDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace

Shades::Shades(const QPalette& palette)
    : darkBevel(palette.color(kDarkBevel)), LightShade(Darkened(palette.color(kLightBevel), 50)),
      DarkShade(Darkened(darkBevel, 40)), toolFace(Darkened(palette.color(kLightBevel), 20)),
      statusText(IsDark(palette) ? QColor(176, 176, 176) : QColor(102, 102, 102))
{
}

} // namespace zmr
