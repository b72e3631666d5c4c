/*
 * Imports RTF snippets into a text document and checks the plain text, then the bold and italic of
 * single characters. Damaged input must still yield what could be read.
 */
#include "platform/rich_text.h"
#include "support/support.h"

#include <QTextCursor>
#include <QTextDocument>

namespace zmr::test {
namespace {

TEST(RichText, ReadsTheTextAndSurvivesDamage)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({\rtf1{\fonttbl{\f0 Arial;}}{\*\generator x}One\par Two\line 3})", "One\nTwo\n3"},
        {"{a\r\nb\\\nc}", "ab\nc"},
        {R"(\{\\\} \'e9\'80 \rquote s)", "{\\} é€ ’s"},
        {R"(\u8364?x{\uc0\u-3913 y})", QString("€x") + QChar(0xF0B7) + "y"},
        {R"(}}a{{\'z)", "a"},
        {R"(a\u99999999999999999999\)", QString("a") + QChar(0)},
        {QByteArray(100'000, '{'), ""},
    };
    for (const auto& [rtf, text] : cases) {
        QTextDocument document;
        ImportRtf(rtf, document);
        EXPECT_EQ(document.toPlainText(), text) << rtf.left(60).toStdString();
    }
}

TEST(RichText, BoldAndItalicEndWithTheirGroupOrTheirSwitch)
{
    QTextDocument document;
    ImportRtf(R"({a{\b b{\i c}d}e\i f\i0 g\b\plain h})", document);

    QString styles;
    // The format is that of the character just passed. Bold adds 1 and italic 2, so "*" at index 3
    // is both.
    for (QTextCursor cursor(&document); cursor.movePosition(QTextCursor::NextCharacter);)
        styles += ".bi*"[cursor.charFormat().font().bold() + 2 * cursor.charFormat().fontItalic()];
    EXPECT_EQ(styles, ".b*b.i..");
}

} // namespace
} // namespace zmr::test
