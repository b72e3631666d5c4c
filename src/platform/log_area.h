#pragma once

#include <QPlainTextEdit>

namespace zmr {

/// A text area, black on white, that the user cannot type into but can copy, cut and delete from. It keeps
/// the newest lines only, and shows an over-long line cut, since what is logged may come from outside
/// without end.
class LogArea : public QPlainTextEdit {
public:
    /// Far more than a session of a day logs, even with Trace on; a line of a few words takes about 600
    /// bytes.
    static constexpr int kMostLines = 20000;
    /// Longer than anything the program says itself; a server's reply line may hold 64 KiB.
    static constexpr qsizetype kLongestLine = 1000;
    /// Lines of 200 characters on average, and some 10 MB of memory: a flood of long lines is kept to it.
    static constexpr int kMostCharacters = 4 << 20;

    explicit LogArea(QWidget* parent);

    /// Appends a line, moves the insertion point behind it and scrolls it into view. A text of several
    /// lines is appended as several lines.
    void AppendLine(const QString& line);
    void ScrollToEnd();

    /// Carries out Command-A, Command-C or Command-X, and tells whether the key was one of them.
    bool DoCommandKey(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DropOldestLines();
    void DeleteSelection();
    void CutSelection();
};

} // namespace zmr
