#include "help/content/page_text.h"

#include "help/content/character_references.h"
#include "platform/folders.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace zmr {
namespace {

constexpr QStringView kHitOpening = u"<span style=\"font-weight: bold;background: #FFFF66;\">";
constexpr QStringView kHitClosing = u"</span>";

// A stretch of a page: either mark-up or the text between.
struct Piece {
    QStringView source;
    bool isMarkup;
};

bool Opens(QStringView markup, QStringView element)
{
    const QStringView rest = markup.mid(1 + element.size());
    return markup.mid(1).startsWith(element, Qt::CaseInsensitive) &&
           (rest.isEmpty() || !rest.front().isLetterOrNumber());
}

// As in a browser, the "<" of "a < b" is text.
bool BeginsWithMarkup(QStringView html)
{
    return html.size() > 1 && html[0] == u'<' &&
           (html[1].isLetter() || QStringView(u"/!?").contains(html[1]));
}

// The position behind the next `closing`. What is never closed runs to the end of the page, which
// also keeps the scan linear.
qsizetype Behind(QStringView html, QStringView closing, qsizetype from)
{
    const qsizetype found = html.indexOf(closing, from, Qt::CaseInsensitive);
    return found < 0 ? html.size() : found + closing.size();
}

qsizetype TagLength(QStringView html)
{
    QChar previous;
    for (qsizetype at = 0; at < html.size();) {
        const QChar character = html[at];
        if (character == u'>')
            return at + 1;
        const bool opensValue = previous == u'=' && (character == u'"' || character == u'\'');
        at = opensValue ? Behind(html, html.sliced(at, 1), at + 1) : at + 1;
        if (!character.isSpace())
            previous = character;
    }
    return html.size();
}

// A comment, a style block and a script each count as one tag: nothing in them is shown.
qsizetype MarkupLength(QStringView html)
{
    if (html.startsWith(u"<!--"))
        return Behind(html, u"-->", 2);
    if (Opens(html, u"style"))
        return Behind(html, u">", Behind(html, u"</style", 0));
    if (Opens(html, u"script"))
        return Behind(html, u">", Behind(html, u"</script", 0));
    return TagLength(html);
}

qsizetype TextLength(QStringView html)
{
    qsizetype length = 1;
    while (length < html.size() && !BeginsWithMarkup(html.sliced(length)))
        ++length;
    return length;
}

std::vector<Piece> Split(QStringView html)
{
    std::vector<Piece> pieces;
    while (!html.isEmpty()) {
        const bool isMarkup = BeginsWithMarkup(html);
        const qsizetype length = isMarkup ? MarkupLength(html) : TextLength(html);
        pieces.push_back({html.first(length), isMarkup});
        html = html.sliced(length);
    }
    return pieces;
}

// The page from the first tag `element` on; nothing when it has no such tag.
std::optional<QStringView> From(QStringView element, QStringView html)
{
    for (const Piece& piece : Split(html)) {
        if (piece.isMarkup && Opens(piece.source, element)) {
            return QStringView(piece.source.begin(), html.end());
        }
    }
    return std::nullopt;
}

// A stretch of text as it is read, and where each of its characters begins in the source.
struct Reading {
    QString text;
    std::vector<qsizetype> starts; // One more than there are characters.
};

enum class UnknownReference { SpelledOut, Opaque };

Reading Read(QStringView source, UnknownReference unknown)
{
    Reading reading;
    for (qsizetype at = 0; at < source.size();) {
        reading.starts.push_back(at);
        const QStringView reference = LeadingReference(source.sliced(at));
        const auto known = reference.isEmpty() ? std::nullopt : CharacterOfReference(reference);
        if (known || (!reference.isEmpty() && unknown == UnknownReference::Opaque)) {
            reading.text += known.value_or(QChar::ObjectReplacementCharacter);
            at += reference.size();
        } else {
            reading.text += source[at++];
        }
    }
    reading.starts.push_back(source.size());
    return reading;
}

QString MarkText(QStringView source, const QRegularExpression& term, const QString& mark)
{
    const Reading reading = Read(source, UnknownReference::Opaque);
    QString marked;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& hit : term.globalMatch(reading.text)) {
        const qsizetype start = reading.starts[hit.capturedStart()];
        marked.append(source.sliced(copied, start - copied)).append(mark);
        copied = reading.starts[hit.capturedEnd()];
    }
    return marked.append(source.sliced(copied));
}

} // namespace

std::optional<QString> ReadPage(const QString& file)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(file);
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(*bytes);
    return utf8.hasError() ? QString::fromLatin1(*bytes) : text;
}

QString StripHTML(const QString& html)
{
    QString text;
    for (const Piece& piece : Split(From(u"body", html).value_or(html))) {
        text += piece.isMarkup ? " " : Read(piece.source, UnknownReference::SpelledOut).text;
    }
    return text;
}

QString ConvertSafeText(const QString& term)
{
    QString pattern;
    for (const QChar character : term) {
        if (QStringView(u".\\|$^*+?[(){").contains(character))
            pattern += u'\\';
        pattern += character;
    }
    return pattern;
}

QString MarkTerm(const QString& term, const QString& html)
{
    const QRegularExpression pattern(ConvertSafeText(term), QRegularExpression::CaseInsensitiveOption);
    if (term.isEmpty() || !pattern.isValid())
        return html;
    const QString mark = kHitOpening.toString().append(term.toUpper().toHtmlEscaped()).append(kHitClosing);

    // A page may leave out its body tag; its title is not visible text even then.
    const QStringView body = From(u"body", html).value_or(From(u"/title", html).value_or(html));
    QString marked = html.chopped(body.size());
    for (const Piece& piece : Split(body)) {
        marked += piece.isMarkup ? piece.source.toString() : MarkText(piece.source, pattern, mark);
    }
    return marked;
}

QString SearchHighlight(const QString& term, const QString& file)
{
    return MarkTerm(term, ReadPage(file).value_or(QString()));
}

} // namespace zmr
