/*
 * Paints the program's icon in code, so no picture file is needed. DrawIcon makes one picture for
 * a given size, ProgramIcon gathers five of them into a QIcon, and NewIconLabel puts one on a
 * label for the dialogs.
 */
#include "dialogs/program_icon.h"

#include <QPainter>

namespace zmr {
namespace {

QPixmap DrawIcon(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // All shapes below are given on a grid of 100 by 100, which the painter scales to the real
    // size.
    painter.setWindow(0, 0, 100, 100);

    const QColor casing(0x24, 0x3B, 0x5C);
    painter.setPen(QPen(casing.lighter(170), 2));
    painter.setBrush(casing);
    painter.drawRoundedRect(3, 3, 94, 94, 18, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFB, 0xF3, 0xDC));
    painter.drawRoundedRect(13, 14, 74, 52, 8, 8);

    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The
    // casing-coloured arc runs from 68 to 140 degrees and the red one from 40 to 66, which leaves
    // a gap of 2.
    constexpr int kDegree = 16;
    const QRect scale(14, 28, 72, 72);
    painter.setPen(QPen(casing, 6, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(scale, 68 * kDegree, 72 * kDegree);
    painter.setPen(QPen(QColor(0xD6, 0x3A, 0x2F), 6, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(scale, 40 * kDegree, 26 * kDegree);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(50, 64, 57, 23);

    painter.setPen(Qt::NoPen);
    // The three lamps start at 23, 44 and 65, and the last ends at 77, so the row is centred on
    // 50.
    int left = 23;
    for (const QColor lamp : {QColor(0x4C, 0xD1, 0x6B), QColor(0xF5, 0xB9, 0x3B), QColor(0xC9, 0xD4, 0xE3)}) {
        painter.setBrush(lamp);
        painter.drawEllipse(left, 75, 12, 12);
        left += 21;
    }
    return picture;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addPixmap(DrawIcon(size));
    return icon;
}

QLabel* NewIconLabel(QWidget* parent, int size)
{
    auto* label = new QLabel(parent);
    // A size that ProgramIcon draws itself, such as 48 or 64, needs no scaling.
    label->setPixmap(ProgramIcon().pixmap(size));
    return label;
}

} // namespace zmr
