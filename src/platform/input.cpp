#include "platform/input.h"

#include <QMenu>

namespace zmr {
namespace {

class KeyFilter final : public QObject {
public:
    KeyFilter(QWidget& control, std::function<bool(const QKeyEvent&)> handler)
        : QObject(&control), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && m_handler(*static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(const QKeyEvent&)> m_handler;
};

} // namespace

void OnKeyDown(QWidget& control, std::function<bool(const QKeyEvent&)> handler)
{
    control.installEventFilter(new KeyFilter(control, std::move(handler)));
}

int CommandKey(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier) ? event.key() : 0;
}

bool IsReturnOrEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void PopUpMenu(QWidget& owner, QPoint where, const std::vector<MenuEntry>& entries)
{
    auto* menu = new QMenu(&owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuEntry& entry : entries) {
        if (entry.text == "-")
            menu->addSeparator();
        else
            menu->addAction(entry.text, &owner, entry.action)->setEnabled(entry.enabled);
    }
    menu->popup(where);
}

} // namespace zmr
