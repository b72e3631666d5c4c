#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace zmr {

/// Runs an action from the event loop, once for any number of requests. The action thus never runs inside
/// a socket's signal, and may destroy that socket and this object too.
class PostedCall final : public QObject {
public:
    explicit PostedCall(std::function<void()> action) : m_action(std::move(action)) {}

    void Post()
    {
        if (std::exchange(m_posted, true))
            return;
        const auto run = [this, action = m_action] {
            m_posted = false;
            action();
        };
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
    }

private:
    std::function<void()> m_action;
    bool m_posted = false;
};

} // namespace zmr
