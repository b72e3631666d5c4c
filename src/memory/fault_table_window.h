/*
 * Declares the window that lists the amplifier's recorded faults and offers to save them.
 */
#pragma once

#include "memory/fault_log.h"
#include "memory/memory_tool_window.h"
#include "platform/single_window.h"

#include <QTreeWidget>

namespace zmr {

class FaultTableWindow : public SingleWindow<FaultTableWindow, MemoryToolWindow> {
public:
    FaultTableWindow(SerialPort& port, QWidget& mainWindow);

    QTreeWidget* const FaultList = new QTreeWidget(this);
    QPushButton* const SaveButton = NewButton(this, "Save");
    QPushButton* const CloseButton = NewButton(this, "Close");

private:
    void Event_Open() override;
    void SaveButton_Action();

    SerialPort& m_port;
    // Empty until Event_Open has read the log; it must hold a value before Save is enabled.
    std::optional<FaultLog> m_log;
};

} // namespace zmr
