/*
 * Uses the terminal pane and the macro editor as bare widgets, with no port behind them. Echoed
 * commands and received bytes are put into the pane by direct calls, and its text and colours are
 * read back from the document. The editor is worked through key presses and its context menu, with
 * the system clipboard carrying text from one field to another.
 */
#include "macros/macro_editor.h"
#include "macros/terminal.h"
#include "support/widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace zmr::test {
namespace {

// A text cursor reports the format of the character before it, so the cursor is set one place
// further on.
QColor ColourAt(const Terminal& terminal, int position)
{
    QTextCursor cursor(terminal.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

TEST(Terminal, ShowsCommandsInGreenAndRepliesSpelledOutInBlack)
{
    Terminal terminal(nullptr);
    terminal.Echo("^BN;");
    // The explicit length of 9 takes in the zero byte: six characters of reply and three bytes
    // that have to be spelled out.
    terminal.ShowReceived(QByteArray("^BN05;\r\0\xC8", 9));
    terminal.Echo("^OS;");
    EXPECT_EQ(terminal.toPlainText(), "\n^BN;^BN05;\\xD\\x0\\xC8\n^OS;");
    // Position 4 is the semicolon that ends the command, after the line break at 0. Position 5 is
    // the first character of the reply, so the colour has to change exactly between them.
    EXPECT_EQ(ColourAt(terminal, 4), QColor(0x008008));
    EXPECT_EQ(ColourAt(terminal, 5), QColor(Qt::black));

    QTest::keyClick(&terminal, Qt::Key_A, Qt::ControlModifier);
    // After Select All the next echo leaves nothing but itself in the pane.
    terminal.Echo("I;");
    EXPECT_EQ(terminal.toPlainText(), "\nI;");
}

TEST(Terminal, TrimsWhereverTheInsertionPointStands)
{
    Terminal terminal(nullptr);
    terminal.ShowReceived(QByteArray(16000, 'a') + QByteArray(16000, 'b'));
    // With the insertion point at the start, new text must still go to the end and the cut must
    // still take the oldest text.
    terminal.moveCursor(QTextCursor::Start);
    terminal.ShowReceived("c");
    // 32001 characters are still kept. The next one drops the leading 16000, which leaves 16000 +
    // 2.
    EXPECT_EQ(terminal.toPlainText().size(), 32001);
    terminal.ShowReceived("d");
    EXPECT_EQ(terminal.toPlainText(), QString(16000, u'b') + "cd");
}

TEST(MacroEditor, CommandFieldsHaveTheirOwnKeysAndMenu)
{
    QWidget owner;
    auto& editor = CommandMacroWin::instance(&owner, MacroTexts{"First"}, MacroTexts{"^OS1;"});
    editor.show();
    EXPECT_EQ(editor.MacroField[0]->selectedText(), "First");
    QLineEdit* first = editor.MacroCommand[0];
    QLineEdit* last = editor.MacroCommand[14];

    // Emptied first, so that Paste has nothing to offer in the menu below.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(UseContextMenu(first, "Select All"),
              QStringList({"[Cut]", "[Copy]", "[Paste]", "[Delete]", "-", "Select All"}));
    // The text was selected through the menu, so this cuts "^OS1;" to the clipboard. The undo that
    // follows must not bring it back, as the empty first command shows at the end.
    QTest::keyClick(first, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(last, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    UseContextMenu(last, "Paste");
    // Return in a field must not close the editor. The two ways of pasting before it account for
    // the doubled command.
    QTest::keyClick(last, Qt::Key_Return);

    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Commands()[0], "");
    EXPECT_EQ(editor.Commands()[14], "^OS1;^OS1;");
}

} // namespace
} // namespace zmr::test
