#include "macros/terminal.h"

#include "platform/text.h"

namespace zmr {
namespace {

constexpr QColor kEchoColour(0x00, 0x80, 0x08);
constexpr int kLongestText = 32000;
constexpr int kTrimmedAtOnce = 16000;

QTextCharFormat Coloured(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

} // namespace

Terminal::Terminal(QWidget* parent) : LogArea(parent) {}

void Terminal::Echo(const QString& command)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(u'\n' + command, Coloured(kEchoColour));
    setTextCursor(cursor);
    ScrollToEnd();
}

void Terminal::ShowReceived(const QByteArray& input)
{
    QString text;
    for (const quint8 code : input)
        text += IsPrintableAscii(code) ? QString(QChar(code)) : "\\x" + FormatHex(code);

    QTextCursor cursor(document());
    while (document()->characterCount() - 1 > kLongestText) {
        cursor.setPosition(kTrimmedAtOnce, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, Coloured(Qt::black));
}

void Terminal::keyPressEvent(QKeyEvent* event)
{
    if (!DoCommandKey(*event))
        LogArea::keyPressEvent(event);
}

bool Terminal::focusNextPrevChild(bool next)
{
    // The terminal keeps the Tab key; Shift-Tab still leads out of it.
    return next || LogArea::focusNextPrevChild(next);
}

} // namespace zmr
