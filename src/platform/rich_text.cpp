#include "platform/rich_text.h"

#include "platform/text.h"

#include <QHash>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace zmr {
namespace {

const QHash<QByteArray, char16_t> kCharacterWords = {
    {"par", u'\n'},   {"line", u'\n'},     {"tab", u'\t'},      {"lquote", u'‘'}, {"rquote", u'’'},
    {"bullet", u'•'}, {"ldblquote", u'“'}, {"rdblquote", u'”'}, {"endash", u'–'}, {"emdash", u'—'}};

/// Groups that begin with one of these words hold no text for the reader.
const QSet<QByteArray> kHiddenGroups = {"fonttbl", "colortbl", "stylesheet", "info",
                                        "pict",    "header",   "footer"};

/// Code page 1252 is Latin-1 but for these 32 codes from 0x80 on.
constexpr std::u16string_view kCodePage1252 = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

char16_t FromCodePage(quint8 code)
{
    return code >= 0x80 && code < 0xA0 ? kCodePage1252[code - 0x80] : code;
}

class RtfReader {
public:
    RtfReader(const QByteArray& rtf, QTextDocument& document) : m_rest(rtf), m_cursor(&document) {}

    void ReadAll()
    {
        while (!m_rest.isEmpty()) {
            const char c = Take();
            if (c == '{')
                m_groups.push_back(m_groups.back());
            else if (c == '}' && m_groups.size() > 1)
                m_groups.pop_back();
            else if (c == '\\')
                ReadControl();
            else if (c != '}' && c != '\r' && c != '\n' && c != '\0')
                Put(FromCodePage(c));
        }
    }

private:
    struct Group {
        bool bold = false;
        bool italic = false;
        bool hidden = false;
        int substitutes = 1; ///< how many characters follow a Unicode escape for older readers
    };

    char Peek() const { return m_rest.isEmpty() ? '\0' : m_rest.front(); }

    char Take()
    {
        const char c = Peek();
        m_rest = m_rest.sliced(m_rest.isEmpty() ? 0 : 1);
        return c;
    }

    QByteArray TakeWhile(std::string_view allowed)
    {
        QByteArray taken;
        while (allowed.find(Peek()) != std::string_view::npos)
            taken += Take();
        return taken;
    }

    void ReadControl()
    {
        const QByteArray word = TakeWhile("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        if (word.isEmpty())
            return ApplySymbol(Take());
        const QByteArray number = TakeWhile("-0123456789");
        if (Peek() == ' ')
            Take();
        ApplyWord(word, number.isEmpty() ? 1 : number.toInt());
    }

    void ApplySymbol(char symbol)
    {
        if (symbol == '\'') {
            const auto high = HexDigitValue(Take());
            const auto low = HexDigitValue(Take());
            if (high && low)
                Put(FromCodePage(*high * 16 + *low));
        } else if (symbol == '*') {
            m_groups.back().hidden = true;
        } else if (symbol == '~') {
            Put(QChar::Nbsp);
        } else if (symbol == '\r' || symbol == '\n') {
            Put(u'\n');
        } else if (symbol == '\\' || symbol == '{' || symbol == '}') {
            Put(FromCodePage(symbol));
        }
    }

    void ApplyWord(const QByteArray& word, int number)
    {
        Group& group = m_groups.back();
        if (word == "b") {
            group.bold = number != 0;
        } else if (word == "i") {
            group.italic = number != 0;
        } else if (word == "plain") {
            group.bold = group.italic = false;
        } else if (word == "uc") {
            group.substitutes = number;
        } else if (word == "u") {
            Put(static_cast<char16_t>(number));
            m_toSkip = group.substitutes;
        } else if (kCharacterWords.contains(word)) {
            Put(kCharacterWords[word]);
        } else if (kHiddenGroups.contains(word)) {
            group.hidden = true;
        }
    }

    void Put(char16_t character)
    {
        const Group& group = m_groups.back();
        if (m_toSkip > 0) {
            --m_toSkip;
        } else if (!group.hidden) {
            QTextCharFormat format;
            format.setFontWeight(group.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(group.italic);
            m_cursor.insertText(QChar(character), format);
        }
    }

    QByteArrayView m_rest;
    QTextCursor m_cursor;
    std::vector<Group> m_groups{1};
    int m_toSkip = 0;
};

} // namespace

void ImportRtf(const QByteArray& rtf, QTextDocument& document)
{
    document.clear();
    RtfReader(rtf, document).ReadAll();
}

} // namespace zmr
