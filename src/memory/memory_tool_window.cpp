/*
 * Defers a tool window's opening step to the event loop and blocks input and closing during an
 * exchange.
 */
#include "memory/memory_tool_window.h"

namespace zmr {

MemoryToolWindow::MemoryToolWindow(QWidget* parent) : QDialog(parent)
{
    // Event_Open is pure virtual and the derived window is not yet built, so it cannot be called
    // from here.
    m_opener.StartOnce(0ms);
}

void MemoryToolWindow::reject()
{
    if (isEnabled())
        QDialog::reject();
}

void MemoryToolWindow::Exchange(const std::function<void()>& work)
{
    const DisabledWhile busy(*this);
    work();
}

} // namespace zmr
