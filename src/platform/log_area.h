#pragma once

#include <QPlainTextEdit>

namespace zmr {

/// A text area, black on white, that the user cannot type into but can copy, cut and delete from. It keeps
/// the newest lines only, since what is logged may come from outside without end.
class LogArea : public QPlainTextEdit {
public:
    /// Far more than a session of a day logs, even with Trace on; a line of a few words takes about 600
    /// bytes.
    static constexpr int kMostLines = 20000;

    explicit LogArea(QWidget* parent);

    /// Appends a line, moves the insertion point behind it and scrolls it into view.
    void AppendLine(const QString& line);
    void ScrollToEnd();

    /// Carries out Command-A, Command-C or Command-X, and tells whether the key was one of them.
    bool DoCommandKey(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void DeleteSelection();
    void CutSelection();
};

} // namespace zmr
