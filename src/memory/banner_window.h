#pragma once

#include "memory/memory_tool_window.h"
#include "platform/serial_port.h"
#include "platform/single_window.h"

#include <QLineEdit>

namespace zmr {

/// Edits the text that the amplifier shows when it is switched on.
class BannerWindow : public SingleWindow<BannerWindow, MemoryToolWindow> {
public:
    BannerWindow(SerialPort& port, QWidget& mainWindow);

    QLineEdit* const BannerField = new QLineEdit(this);
    QPushButton* const SaveButton = NewButton(this, "Save");
    QPushButton* const CancelButton = NewButton(this, "Cancel");

private:
    void Event_Open() override;
    void SaveButton_Action();

    SerialPort& m_port;
};

} // namespace zmr
