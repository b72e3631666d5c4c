#pragma once

#include <QString>

namespace zmr {

/// The order in which the program comes up. It lives inside the QApplication's life, and ends the main
/// window and the help engine with its own.
class App {
public:
    App() = default;
    ~App();

    /// False when the program is to end at once: its bundle is not in `applicationFolder`, or the
    /// licence was declined.
    bool Event_Open(const QString& applicationFolder);

private:
    Q_DISABLE_COPY_MOVE(App)
};

} // namespace zmr
