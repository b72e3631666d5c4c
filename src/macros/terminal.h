#pragma once

#include "platform/log_area.h"

namespace zmr {

/// The Command Tester's record of the line: what was sent in green, what came back in black.
class Terminal : public LogArea {
public:
    explicit Terminal(QWidget* parent);

    /// Puts a command on a new line, in place of the selection.
    void Echo(const QString& command);
    /// Appends input, with every code outside 32 to 126 spelled out, such as \xD.
    void ShowReceived(const QByteArray& input);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

} // namespace zmr
