#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <vector>

namespace zmr {

/// Lets `handler` see each key before the control does; a key for which it returns true goes no further.
void OnKeyDown(QWidget& control, std::function<bool(const QKeyEvent&)> handler);

/// The key (such as Qt::Key_A) that was pressed with the Command key held, else 0.
int CommandKey(const QKeyEvent& event);
bool IsReturnOrEnter(const QKeyEvent& event);

struct MenuEntry {
    QString text; ///< "-" makes a separator
    bool enabled = true;
    std::function<void()> action;
};

/// Pops a menu up at a place on the screen. It carries out the chosen entry and then deletes itself.
void PopUpMenu(QWidget& owner, QPoint where, const std::vector<MenuEntry>& entries);

} // namespace zmr
