#pragma once

#include "platform/serial_port.h"

class QWidget;

/// Both operations ask for their file, show their progress over the main window, let the event loop run
/// while they wait for the amplifier, and log how they ended.
namespace zmr::SaveRestoreY6Config {

/// True when the file was written whole. Otherwise its folder is as it was.
bool Save(SerialPort& port, QWidget& mainWindow);

/// True when every block has read back as the file gives it. A file that fails a check sends nothing.
bool Restore(SerialPort& port, QWidget& mainWindow);

} // namespace zmr::SaveRestoreY6Config
