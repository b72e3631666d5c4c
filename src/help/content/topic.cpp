/*
 * Sorts the addresses of a help book by their form, and turns those that mean a file into a path
 * below the help folder. PathOfSource first asks KindOfSource, then checks the result twice, as
 * written and with symbolic links resolved. BelongsInHistory builds on KindOfFile, which looks at
 * the name and not at the content.
 */
#include "help/content/topic.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace zmr {
namespace {

constexpr QLatin1StringView kScriptMarker("HelpScript:");

QString Decoded(QString text)
{
    return text.replace("%20", " ").replace("%26", "&");
}

bool LiesInside(const QString& folder, const QString& path)
{
    // The slash keeps "/help2/a.htm" out of "/help"; the folder itself does not count as inside.
    return path.startsWith(folder + '/');
}

} // namespace

SourceKind KindOfSource(const QString& source)
{
    if (source.startsWith('#'))
        return SourceKind::Anchor;
    const bool hasScheme = source.contains("://") || source.startsWith("mailto:", Qt::CaseInsensitive);
    if (hasScheme && !source.contains(' '))
        return SourceKind::Link;
    return IsScriptLink(source) ? SourceKind::Script : SourceKind::File;
}

bool IsWebOrMailAddress(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && QStringList{"http", "https", "ftp", "mailto"}.contains(url.scheme());
}

bool IsScriptLink(const QString& address)
{
    return address.contains(kScriptMarker, Qt::CaseInsensitive);
}

QString ScriptOfLink(const QString& address)
{
    // Takes what stands between the first marker and a second one, if there is one.
    const QString script = address.section(kScriptMarker, 1, 1, QString::SectionCaseInsensitiveSeps);
    return Decoded(script).replace('\'', '"');
}

QString PathOfSource(const QString& helpFolder, const QString& source)
{
    if (KindOfSource(source) != SourceKind::File)
        return {};
    const QString folder = QDir::cleanPath(helpFolder);
    // Decoding and cleaning come before the test, so "../a.htm" below "/help" becomes "/a.htm" and
    // is refused.
    QString path = QDir::cleanPath(folder + '/' + Decoded(source));
    if (!LiesInside(folder, path))
        return {};

    // A symbolic link is the other way out.
    const QString target = QFileInfo(path).canonicalFilePath();
    // A file that does not exist has no canonical path, so its plain path is still returned.
    if (!target.isEmpty() && !LiesInside(QFileInfo(folder).canonicalFilePath(), target))
        return {};
    return path;
}

FileKind KindOfFile(const QString& path)
{
    // The extension may stand anywhere in the name and the first match wins: "a.txt.htm" is Text,
    // not Page.
    const auto nameHolds = [name =
                                QFileInfo(path).fileName()](std::initializer_list<const char*> extensions) {
        return std::ranges::any_of(
            extensions, [&](const char* extension) { return name.contains(extension, Qt::CaseInsensitive); });
    };
    if (nameHolds({".txt"}))
        return FileKind::Text;
    if (nameHolds({".jpeg", ".jpg", ".gif", ".png"}))
        return FileKind::Picture;
    if (nameHolds({".mov", ".mpeg", ".mpg", ".avi", ".swf"}))
        return FileKind::Movie;
    if (nameHolds({".mp3", ".mp2", ".aif", ".wav", ".mid"}))
        return FileKind::Sound;
    return nameHolds({".htm"}) ? FileKind::Page : FileKind::None;
}

bool BelongsInHistory(const QString& path)
{
    const FileKind kind = KindOfFile(path);
    return kind == FileKind::Page || kind == FileKind::Text;
}

} // namespace zmr
