#include "ftp/listing_line.h"

#include "platform/text.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <algorithm>

namespace zmr {
namespace {

using Entry = FTPParsedDirListLineClass;

// Fields count from 0. The usual ones are mode, links, owner, group, size, month, day, time, name.
constexpr qsizetype kMinimumFields = 5;
constexpr qsizetype kFirstSizeField = 2;
constexpr qsizetype kLastOwnerField = 3;
constexpr qsizetype kLastMonthField = 25;
constexpr qsizetype kDateFields = 3;
constexpr qsizetype kPermissionLetters = 9;

bool IsDateAt(const QStringList& fields, qsizetype month)
{
    static const QRegularExpression kDate(
        R"(^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d\d? (\d\d?(:\d\d){1,2}|\d{4})\z)",
        QRegularExpression::CaseInsensitiveOption);
    return kDate.match(fields.mid(month, kDateFields).join(u' ')).hasMatch();
}

std::optional<qsizetype> FindMonth(const QStringList& fields)
{
    for (qsizetype field = 1; field <= std::min(kLastMonthField, fields.size() - kDateFields); ++field) {
        // The owner "may" of group 20 and a size of 2024 read like a date, but the real one follows them.
        const bool isOwner = field <= kLastOwnerField && IsDateAt(fields, field + kDateFields);
        if (!isOwner && IsDateAt(fields, field))
            return field;
    }
    return std::nullopt;
}

/// All that follows the time or year. Servers set their columns apart by one blank, or pad them all alike,
/// and put a name after as many blanks as the narrowest gap between the columns before it: more belong to the
/// name. The widest gaps say nothing, since servers align a day, a year or a size to the right of its column.
QString NameAfter(const QString& line, const QStringList& fields, qsizetype month)
{
    const qsizetype timeField = month + 2;
    qsizetype end = 0;
    qsizetype separator = line.size();
    for (qsizetype field = 0; field <= timeField; ++field) {
        const qsizetype start = line.indexOf(fields[field], end);
        if (field > 0)
            separator = std::min(separator, start - end);
        end = start + fields[field].size();
    }
    qsizetype blanks = 0;
    while (end + blanks < line.size() && line[end + blanks] == u' ')
        ++blanks;
    return line.mid(end + std::min(blanks, separator));
}

/// Name and target may both hold an arrow. A link's size, the length of its target in bytes, settles it.
QString LinkName(const QString& text, qint64 size, QStringConverter::Encoding encoding)
{
    constexpr QStringView kArrow = u" -> ";
    for (qsizetype arrow = text.indexOf(kArrow); arrow >= 0; arrow = text.indexOf(kArrow, arrow + 1)) {
        const QByteArray target =
            QStringEncoder(encoding).encode(QStringView(text).sliced(arrow + kArrow.size()));
        if (target.size() == size)
            return text.left(arrow);
    }
    return text.left(text.indexOf(kArrow));
}

std::optional<Entry> ParseUnixLine(const QString& line, QStringConverter::Encoding encoding)
{
    const QStringList fields = Squeeze(line, u" ").split(u' ');
    const std::optional<qsizetype> month = FindMonth(fields);
    if (fields.size() < kMinimumFields || !month)
        return std::nullopt;

    const QChar kind = line.front().toLower();
    Entry entry{.Name = NameAfter(line, fields, *month),
                .IsDir = kind == u'd' || kind == u'l',
                .IsFile = kind == u'-' || kind == u'l',
                .Size = *month > kFirstSizeField ? LeadingInteger(fields[*month - 1]) : 0,
                .ModTime = fields[*month + 2],
                .ModDate = fields[*month] + u' ' + fields[*month + 1],
                .Permissions = fields.front().mid(1, kPermissionLetters)};
    if (entry.IsLink())
        entry.Name = LinkName(entry.Name, entry.Size, encoding);
    return entry;
}

/// Where IIS and ProFTPD's Windows style put a name, leading blanks and all: ten blanks after a "<DIR>"
/// that starts 7 places after the time, or one blank after a size that ends 21 places after it.
std::optional<qsizetype> NameColumn(const QRegularExpressionMatch& match)
{
    constexpr qsizetype kDirectoryStart = 7;
    constexpr qsizetype kBlanksAfterDirectory = 10;
    constexpr qsizetype kSizeEnd = 21;
    const qsizetype timeEnd = match.capturedEnd(2);
    if (match.hasCaptured(3) && match.capturedStart(3) == timeEnd + kDirectoryStart &&
        match.capturedLength(5) >= kBlanksAfterDirectory)
        return match.capturedEnd(3) + kBlanksAfterDirectory;
    if (match.hasCaptured(4) && match.capturedEnd(4) == timeEnd + kSizeEnd)
        return match.capturedEnd(4) + 1;
    return std::nullopt;
}

std::optional<Entry> ParseDosLine(const QString& line)
{
    static const QRegularExpression kLine(
        R"(^(\d\d-\d\d-\d{2,4}) ++(\d\d?:\d\d(?: ?[AP]M)?) ++(?:(<dir>)|(\d++))( ++)(.+)\z)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = kLine.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<qsizetype> column = NameColumn(match);
    const QString name = column ? line.sliced(*column) : match.captured(6);
    // Elsewhere the blanks that a name begins with cannot be told, so after several blanks " .." may stand.
    if (!column && match.capturedLength(5) > 1 && (name == u"." || name == u".."))
        return Entry();
    return Entry{.Name = name,
                 .IsDir = match.hasCaptured(3),
                 .IsFile = match.hasCaptured(4),
                 .Size = LeadingInteger(match.captured(4)),
                 .ModTime = match.captured(2),
                 .ModDate = match.captured(1)};
}

} // namespace

FTPParsedDirListLineClass ParseDirListLine(const QString& line, QStringConverter::Encoding encoding)
{
    // The DOS form comes first, because a name in it may hold what looks like a Unix date.
    if (const std::optional<Entry> dosEntry = ParseDosLine(line))
        return *dosEntry;
    return ParseUnixLine(line, encoding).value_or(Entry());
}

bool NamesNothing(const QString& line)
{
    static const QRegularExpression kBlocks(R"(^total \d+\z)", QRegularExpression::CaseInsensitiveOption);
    return line.trimmed().isEmpty() || kBlocks.match(line).hasMatch();
}

QString Squeeze(QString text, QStringView characters)
{
    const auto isRepeat = [&](QChar a, QChar b) { return a == b && characters.contains(a); };
    text.truncate(std::unique(text.begin(), text.end(), isRepeat) - text.begin());
    return text;
}

} // namespace zmr
