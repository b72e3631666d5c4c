#pragma once

#include "platform/layout.h"
#include "platform/timer.h"

#include <QDialog>

namespace zmr {

/// Base of a modal window that shows something from the amplifier's memory. Its exchanges with the
/// amplifier let the event loop run, so during one it takes no input and cannot be closed.
class MemoryToolWindow : public QDialog {
public:
    /// Says what the window is doing, or how that ended.
    QLabel* const StatusText = NewParagraph(this, "Reading from the ZMR...");

    void reject() override;

protected:
    explicit MemoryToolWindow(QWidget* parent);

    /// Runs once, as soon as the window is on the screen.
    virtual void Event_Open() = 0;
    /// Runs an exchange with the amplifier.
    void Exchange(const std::function<void()>& work);

private:
    Timer m_opener{[this] { Event_Open(); }};
};

} // namespace zmr
