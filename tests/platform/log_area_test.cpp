/*
 * Checks the log's text area: it takes lines as plain text, refuses typing, lets the user copy,
 * cut and delete, and follows new lines. Its size is bounded three ways, by lines, by characters
 * and by the length of a single line. Each appended line ends with a line break, so the text
 * closes with an empty block.
 */
#include "platform/log_area.h"
#include "support/widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

namespace zmr::test {
namespace {

TEST(LogArea, CopiesCutsAndDeletesButTakesNoTyping)
{
    LogArea area(nullptr);
    area.show();
    area.AppendLine("<b>one</b>");
    QTest::keyClicks(&area, "abc");
    EXPECT_EQ(area.toPlainText(), "<b>one</b>\n");
    // Brackets mark the entries that are disabled, here because nothing is selected.
    EXPECT_EQ(UseContextMenu(area.viewport()), QStringList({"[Copy]", "[Cut]", "[Delete]"}));

    area.selectAll();
    QTest::keyClick(&area, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(area.toPlainText(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<b>one</b>\n");

    area.AppendLine("two");
    area.selectAll();
    EXPECT_EQ(UseContextMenu(area.viewport(), "Delete"), QStringList({"Copy", "Cut", "Delete"}));
    EXPECT_EQ(area.toPlainText(), "");
    // Still the text of the cut above: Delete must not touch the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<b>one</b>\n");
}

TEST(LogArea, ANewLineEndsTheSelectionAndComesIntoView)
{
    LogArea area(nullptr);
    area.resize(300, 180);
    area.show();
    for (int line = 0; line < 100; ++line)
        area.AppendLine(QString::number(line));
    // The worst start for an append: everything is selected and the view is at the top. The new
    // line must neither replace the selection nor stay out of sight.
    area.selectAll();
    area.verticalScrollBar()->setValue(0);

    area.AppendLine("last");
    EXPECT_FALSE(area.textCursor().hasSelection());
    EXPECT_TRUE(area.viewport()->rect().contains(area.cursorRect().center()));
    EXPECT_TRUE(area.toPlainText().startsWith("0\n1\n"));
}

TEST(LogArea, KeepsOnlyTheNewestLines)
{
    LogArea area(nullptr);
    for (int line = 0; line < LogArea::kMostLines + 5; ++line)
        area.AppendLine(QString::number(line));
    // The extra block is the empty one after the last line break. Five lines too many push out 0
    // to 4, so the text begins with 5.
    EXPECT_EQ(area.blockCount(), LogArea::kMostLines + 1);
    EXPECT_TRUE(area.toPlainText().startsWith("5\n6\n"));
    EXPECT_TRUE(area.toPlainText().endsWith(QString::number(LogArea::kMostLines + 4) + '\n'));
}

TEST(LogArea, KeepsOnlyTheNewestLinesThatFitItsCharacters)
{
    LogArea area(nullptr);
    const auto numbered = [](int number) { return QString("%1 ").arg(number, 4, 10, QChar(u'0')); };
    // Five characters are left for the number and its blank, so a full line has just the permitted
    // length and is not cut.
    const QString line(LogArea::kLongestLine - 5, u'x');
    const qsizetype lineLength = line.size() + 6;                      // with its number and its end
    const int kept = int((LogArea::kMostCharacters - 1) / lineLength); // the text area counts one more
    // Ten lines more than fit, so numbers 0 to 9 go and the text begins with "0010 ".
    const int appended = kept + 10;
    for (int number = 0; number < appended; ++number)
        area.AppendLine(numbered(number) + line);
    EXPECT_EQ(area.blockCount(), kept + 1);
    EXPECT_TRUE(area.toPlainText().startsWith(numbered(appended - kept) + line + '\n'));
    EXPECT_TRUE(area.toPlainText().endsWith(numbered(appended - 1) + line + '\n'));
}

TEST(LogArea, ShowsAnOverlongLineCutAndEveryOtherWhole)
{
    // The limit is 1000 and holds for each line within a text. "150 " with 64000 letters is 64004
    // long, so 996 letters stay and 63004 characters are reported. The emoji takes two UTF-16
    // units, at 1000 and 1001; the cut moves back to 999 and both count as left out.
    const qsizetype most = LogArea::kLongestLine;
    const QString longest(most, u'a');
    const QString emoji = QString(most - 1, u'b') + "\U0001F600";
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {longest, longest},
        {longest + "bc", longest + " … [2 more characters]"},
        {"150 " + QString(64000, u'c'), "150 " + QString(most - 4, u'c') + " … [63004 more characters]"},
        {"short\n" + longest + "z\nshort", "short\n" + longest + " … [1 more characters]\nshort"},
        {emoji, emoji.first(most - 1) + " … [2 more characters]"}, // no half of a character is shown
    };
    for (const auto& [text, shown] : cases) {
        LogArea area(nullptr);
        area.AppendLine(text);
        EXPECT_EQ(area.toPlainText(), shown + '\n') << text.first(20).toStdString();
    }
}

} // namespace
} // namespace zmr::test
