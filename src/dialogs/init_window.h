#pragma once

#include "platform/layout.h"
#include "platform/single_window.h"

namespace zmr {

/// The small window that stands in for the main window while that starts up.
class initWin : public SingleWindow<initWin> {
public:
    initWin();

    QLabel* const StaticText1 = NewLabel(this, {}, Qt::AlignHCenter);
};

} // namespace zmr
