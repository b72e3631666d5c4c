#include "platform/log_area.h"

#include "platform/input.h"

#include <QScrollBar>
#include <QTextBlock>

namespace zmr {
namespace {

constexpr int kLinesAboveEnd = 8;

/// Each line of the text, cut after LogArea::kLongestLine characters with a mark of how many it had more.
QString CutLongLines(const QString& text)
{
    if (text.size() <= LogArea::kLongestLine)
        return text;
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.size() <= LogArea::kLongestLine)
            continue;
        qsizetype kept = LogArea::kLongestLine;
        if (line[kept - 1].isHighSurrogate())
            --kept;
        line = line.first(kept) + QString(" … [%1 more characters]").arg(line.size() - kept);
    }
    return lines.join(u'\n');
}

} // namespace

LogArea::LogArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    setMaximumBlockCount(kMostLines + 1); // the last block is the empty one after the last line end

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void LogArea::AppendLine(const QString& line)
{
    QTextCursor end = textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(CutLongLines(line) + u'\n');
    DropOldestLines();
    setTextCursor(end);
    verticalScrollBar()->setValue(end.blockNumber() - kLinesAboveEnd);
}

/// Whole lines, as many as it takes to hold kMostCharacters at most.
void LogArea::DropOldestLines()
{
    const int excess = document()->characterCount() - kMostCharacters;
    if (excess <= 0)
        return;
    const QTextBlock first = document()->findBlock(excess);
    QTextCursor oldest(document());
    oldest.setPosition(first.position() == excess ? excess : first.next().position(),
                       QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
}

void LogArea::ScrollToEnd()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool LogArea::DoCommandKey(const QKeyEvent& event)
{
    switch (CommandKey(event)) {
    case Qt::Key_A:
        selectAll();
        return true;
    case Qt::Key_C:
        copy();
        return true;
    case Qt::Key_X:
        CutSelection();
        return true;
    default:
        return false;
    }
}

void LogArea::keyPressEvent(QKeyEvent* event)
{
    // Without a selection the Command keys are left to the window.
    if (CommandKey(*event) == Qt::Key_A && !textCursor().hasSelection())
        event->ignore();
    else if (!DoCommandKey(*event))
        QPlainTextEdit::keyPressEvent(event);
}

void LogArea::contextMenuEvent(QContextMenuEvent* event)
{
    const bool selected = textCursor().hasSelection();
    PopUpMenu(*this, event->globalPos(),
              {{"Copy", selected, [this] { copy(); }},
               {"Cut", selected, [this] { CutSelection(); }},
               {"Delete", selected, [this] { DeleteSelection(); }}});
}

void LogArea::DeleteSelection()
{
    textCursor().removeSelectedText();
}

void LogArea::CutSelection()
{
    copy();
    DeleteSelection();
}

} // namespace zmr
