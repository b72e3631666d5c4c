#pragma once

#include "support/support.h"

#include <QAbstractButton>
#include <QTimer>

namespace zmr::test {

/// Clicks as the user would, so a disabled or hidden button does nothing.
void Click(QAbstractButton* button);

/// Opens a control's context menu, picks the entry `choice` unless that is empty, and returns the
/// entries, with the disabled ones in brackets.
QStringList UseContextMenu(QWidget* control, const QString& choice = {});

/// The captions of a window that do not fit their labels and buttons.
QStringList CutOffCaptions(const QWidget& window);

enum class Expected { kComes, kMayNotCome };

/// Plays the user in a modal window: runs `action` once the window is on the screen, from inside its
/// event loop. Unless told otherwise, the test fails if the window never came.
template <class Window>
class WhenShown {
public:
    explicit WhenShown(std::function<void(Window&)> action, Expected expected = Expected::kComes)
        : m_expected(expected)
    {
        m_poll.callOnTimeout([this, action = std::move(action)] {
            if (Window* window = Window::existing(); window && window->isVisible()) {
                m_poll.stop();
                EXPECT_EQ(CutOffCaptions(*window), QStringList());
                action(*window);
            }
        });
        m_poll.start(1);
    }

    ~WhenShown()
    {
        EXPECT_FALSE(m_expected == Expected::kComes && m_poll.isActive()) << "the window was not shown";
    }

private:
    const Expected m_expected;
    QTimer m_poll;
};

} // namespace zmr::test
