#pragma once

#include "platform/clock.h"

#include <QDialog>
#include <QEvent>

#include <utility>

namespace zmr {

/// Base of a window class with one instance, which is made on first use and ends when it is closed.
template <class Window, class Base = QDialog>
class SingleWindow : public Base {
public:
    /// The open window, or else a new one made from the arguments.
    template <class... Arguments>
    static Window& instance(Arguments&&... arguments)
    {
        return s_open ? *existing() : *new Window(std::forward<Arguments>(arguments)...);
    }

    /// The open window, if there is one.
    static Window* existing() { return static_cast<Window*>(s_open); }

    /// Returns when the dialog has closed, true when it was accepted. The caller can still read its
    /// controls until it next lets the event loop run.
    bool ShowModal()
    {
        NoEventLoop::Check("A modal window");
        m_modal = true;
        const bool accepted = this->exec() == QDialog::Accepted;
        m_modal = false;
        End();
        return accepted;
    }

    ~SingleWindow() override { Forget(); }

protected:
    explicit SingleWindow(QWidget* parent = nullptr) : Base(parent) { s_open = this; }

    bool event(QEvent* event) override
    {
        const bool handled = Base::event(event);
        const bool hidden = event->type() == QEvent::Hide && !event->spontaneous();
        const bool closed = event->type() == QEvent::Close && event->isAccepted();
        if ((hidden || closed) && !m_modal)
            End();
        return handled;
    }

private:
    void Forget()
    {
        if (s_open == this)
            s_open = nullptr;
    }

    void End()
    {
        Forget();
        this->deleteLater();
    }

    static inline SingleWindow* s_open = nullptr;
    bool m_modal = false;
};

} // namespace zmr
