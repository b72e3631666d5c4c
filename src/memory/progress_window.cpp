/*
 * Shows a phase text and a bar that the caller moves by hand. Begin and Advance repaint at once,
 * so the change is visible even if the caller runs no event loop.
 */
#include "memory/progress_window.h"

#include "shell/versions.h"

namespace zmr {

ProgressWin::ProgressWin(QWidget& mainWindow, const QString& text) : QDialog(&mainWindow)
{
    LayOutFixedWindow(
        *this, kProgramName, {300, 91},
        {{StaticText1, "StaticText1", {20, 16, 260, 20}}, {ProgressBar1, "ProgressBar1", {20, 48, 260, 20}}});
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    ProgressBar1->setTextVisible(false);
    move(mainWindow.pos() + QPoint(175, 150));
    Begin(text, 1);
    show();
}

void ProgressWin::Begin(const QString& text, int maximum)
{
    StaticText1->setText(text);
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(0);
    repaint();
}

void ProgressWin::Advance(int steps)
{
    // QProgressBar ignores a value above its maximum, so without the cap a step from 192 to 224
    // with a maximum of 223 would leave the bar at 192.
    ProgressBar1->setValue(std::min(ProgressBar1->value() + steps, ProgressBar1->maximum()));
    repaint();
}

} // namespace zmr
