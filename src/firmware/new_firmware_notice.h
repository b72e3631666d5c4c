#pragma once

#include "platform/layout.h"
#include "platform/single_window.h"

namespace zmr {

/// Says that the firmware folder holds newer firmware than the amplifier runs.
class MessageWindow : public SingleWindow<MessageWindow> {
public:
    explicit MessageWindow(QWidget* parent);

    QLabel* const StaticText1 =
        NewParagraph(this, "New firmware is available for your ZMR.", Qt::AlignHCenter);
    QPushButton* const PushButton1 = NewButton(this, "View Release Notes");
    QPushButton* const PushButton2 = NewButton(this, "Close");
};

} // namespace zmr
