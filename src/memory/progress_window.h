#pragma once

#include "platform/layout.h"

#include <QDialog>
#include <QProgressBar>

namespace zmr {

/// Shows the progress of a save or restore for as long as it lives. The user cannot close it.
class ProgressWin : public QDialog {
public:
    ProgressWin(QWidget& mainWindow, const QString& text);

    /// Starts a phase with the bar at 0. A maximum of 0 shows activity without a measure.
    void Begin(const QString& text, int maximum);
    void Advance(int steps);

    void reject() override {}

private:
    QLabel* const StaticText1 = NewLabel(this);
    QProgressBar* const ProgressBar1 = new QProgressBar(this);
};

} // namespace zmr
