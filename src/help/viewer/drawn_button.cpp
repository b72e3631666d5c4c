/*
 * Paints a button from a background, a picture and a frame, and reports a left press through
 * Pressed. SetFace and the Enter and Leave events only change the stored state and ask for a
 * repaint; paintEvent then draws everything from it. The look decides what lit means: a navigation
 * button gets a frame under the pointer, a tab is open at the bottom, and the tools ignore it.
 */
#include "help/viewer/drawn_button.h"

#include "help/viewer/shades.h"

#include <QMouseEvent>
#include <QPainter>

namespace zmr {
namespace {

constexpr Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

} // namespace

DrawnButton::DrawnButton(QWidget* parent, Look look, QPoint faceCorner, const QString& helpTag)
    : QWidget(parent), m_look(look), m_faceCorner(faceCorner)
{
    setToolTip(helpTag);
    setAccessibleName(helpTag);
}

void DrawnButton::SetFace(const QImage& face, bool lit)
{
    m_face = face;
    m_lit = lit;
    // A new face drops the frame until the pointer enters again.
    m_hovered = false;
    update();
}

bool DrawnButton::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        m_hovered = event->type() == QEvent::Enter;
        update();
    }
    // Other events still need QWidget's handling, or paints and presses would not arrive.
    return QWidget::event(event);
}

void DrawnButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed();
}

void DrawnButton::paintEvent(QPaintEvent* /*event*/)
{
    const Shades shades(palette());
    QPainter painter(this);
    PaintBackground(painter, shades);
    painter.drawImage(m_faceCorner, m_face);
    PaintFrame(painter, shades);
}

void DrawnButton::PaintBackground(QPainter& painter, const Shades& shades) const
{
    switch (m_look) {
    case Look::Navigation:
        return painter.fillRect(rect(), shades.darkBevel);
    case Look::FirstTab:
    case Look::Tab:
        return painter.fillRect(rect(), m_lit ? palette().color(QPalette::Window) : shades.LightShade);
    case Look::LeftTool:
    case Look::RightTool:
        return painter.fillRect(rect(), shades.toolFace);
    }
}

void DrawnButton::PaintFrame(QPainter& painter, const Shades& shades) const
{
    const auto draw = [&](Qt::Edges edges, const QColor& colour) {
        DrawEdges(painter, rect(), edges, colour);
    };
    // The exclusive or takes an edge away, but only because kAllEdges contains it.
    const Qt::Edges tabEdges = m_lit ? kAllEdges ^ Qt::BottomEdge : kAllEdges;

    switch (m_look) {
    case Look::Navigation:
        return draw(m_lit && m_hovered ? kAllEdges : Qt::Edges(), shades.LightShade);
    case Look::FirstTab:
        return draw(tabEdges ^ Qt::LeftEdge, shades.DarkShade);
    case Look::Tab:
        return draw(tabEdges, shades.DarkShade);
    case Look::LeftTool:
        // The order settles the corner: the bottom line covers the lowest pixel of the left line.
        // The right side is left to the neighbouring half.
        draw(Qt::LeftEdge | Qt::TopEdge, shades.darkBevel);
        return draw(Qt::BottomEdge, shades.DarkShade);
    case Look::RightTool:
        draw(Qt::TopEdge, shades.darkBevel);
        return draw(kAllEdges ^ Qt::TopEdge, shades.DarkShade);
    }
}

void DrawEdges(QPainter& painter, const QRect& area, Qt::Edges edges, const QColor& colour)
{
    // QRect counts both corners in, so each line is one pixel thick: in an area 16 by 18 at the
    // origin, the left one runs from (0, 0) to (0, 17).
    if (edges & Qt::LeftEdge)
        painter.fillRect(QRect(area.topLeft(), area.bottomLeft()), colour);
    if (edges & Qt::TopEdge)
        painter.fillRect(QRect(area.topLeft(), area.topRight()), colour);
    if (edges & Qt::RightEdge)
        painter.fillRect(QRect(area.topRight(), area.bottomRight()), colour);
    if (edges & Qt::BottomEdge)
        painter.fillRect(QRect(area.bottomLeft(), area.bottomRight()), colour);
}

} // namespace zmr
