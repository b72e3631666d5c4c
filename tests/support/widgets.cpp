/*
 * Acts on widgets as a user would and reports what the user would see. Click and UseContextMenu
 * send synthetic events, while CutOffCaptions compares the room each text needs with the widget's
 * present size, so the window needs its final layout first.
 */
#include "support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace zmr::test {

void Click(QAbstractButton* button)
{
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
}

QStringList UseContextMenu(QWidget* control, const QString& choice)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, control->mapToGlobal(QPoint(5, 5)));
    // The menu is then sought as the active popup, so the control must open it without blocking;
    // without one, the result is empty.
    QApplication::sendEvent(control, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};

    QStringList entries;
    for (QAction* entry : menu->actions()) {
        const QString text = entry->isSeparator() ? "-" : entry->text();
        // A disabled "Copy" is listed as "[Copy]", but `choice` is compared with the bare text,
        // and triggering a disabled entry does nothing.
        entries << (entry->isEnabled() ? text : u'[' + text + u']');
        if (text == choice)
            entry->trigger();
    }
    menu->close();
    return entries;
}

QStringList CutOffCaptions(const QWidget& window)
{
    QStringList captions;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapping label can run out of height, a single line only out of width.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits && !label->text().isEmpty())
            captions << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        constexpr int kFrame = 12; // a caption needs room on both sides, not only to fit
        // A button 90 pixels wide may hold at most 78 pixels of text.
        if (button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() >
            button->width() - kFrame)
            captions << button->text();
    }
    return captions;
}

} // namespace zmr::test
