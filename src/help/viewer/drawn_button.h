#pragma once

#include <QImage>
#include <QWidget>

namespace zmr {

struct Shades;

/// A button of the viewer's own look. It acts on the press, and never takes the keyboard focus.
class DrawnButton : public QWidget {
    Q_OBJECT

public:
    enum class Look {
        Navigation, ///< flat; while lit it has a frame under the pointer
        FirstTab,   ///< a tab at the window's edge
        Tab,        ///< while lit it is open towards the list below
        LeftTool,   ///< the halves of a joined pair
        RightTool,
    };

    DrawnButton(QWidget* parent, Look look, QPoint faceCorner, const QString& helpTag);

    void SetFace(const QImage& face, bool lit = true);

signals:
    void Pressed();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBackground(QPainter& painter, const Shades& shades) const;
    void PaintFrame(QPainter& painter, const Shades& shades) const;

    Look m_look;
    QPoint m_faceCorner;
    QImage m_face;
    bool m_lit = false;
    bool m_hovered = false;
};

/// Draws the outermost pixels of `area` along the given edges.
void DrawEdges(QPainter& painter, const QRect& area, Qt::Edges edges, const QColor& colour);

} // namespace zmr
