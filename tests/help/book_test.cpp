// The help book that ships with the program.

#include "help/content/book.h"
#include "help/content/page_text.h"
#include "help/help_settings.h"
#include "platform/folders.h"
#include "support/support.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace zmr::test {
namespace {

// The closing slash matters, as Read() puts the name straight behind it.
constexpr auto kBook = ZMR_SOURCE_DIR "/resources/help/";

QByteArray Read(const QString& name)
{
    // A missing file reads as empty, which the XML parsers refuse, so the value() calls below then
    // fail the test.
    return ReadWholeFile(kBook + name).value_or(QByteArray());
}

TEST(HelpBook, EverySourceLinkAndPictureResolvesAndNoFileIsLeftOut)
{
    const QRegularExpression reference("(?:href|src)=\"([^\"]*)\"");
    // Collects what anything in the book points to, while "listed" holds just the pages of the
    // contents.
    QSet<QString> named;
    const auto resolve = [&](const QString& source) {
        // A source that leads outside the book gives an empty path, which then fails as not being
        // a file.
        QString file = PathOfSource(kBook, source);
        EXPECT_TRUE(QFileInfo(file).isFile()) << source.toStdString();
        // A picture has to decode as well as exist.
        if (KindOfFile(file) == FileKind::Picture) {
            EXPECT_FALSE(QImage(file).isNull()) << source.toStdString();
        }
        named << file;
        return file;
    };

    QSet<QString> listed;
    const Contents contents = ParseContents(Read("helptoc.xml")).value();
    for (const Contents::Entry& entry : contents.entries) {
        if (entry.isPage)
            listed << resolve(entry.topic.source);
    }
    for (const QString& page : listed) {
        for (const QRegularExpressionMatch& link : reference.globalMatch(ReadPage(page).value_or(QString())))
            resolve(link.captured(1));
    }
    const std::vector<Topic> index = ParseIndex(Read("helpindex.xml")).value();
    for (const Topic& topic : index)
        resolve(topic.source);
    resolve(HelpSettings().HomePage);
    resolve("ZMRVovadoz.htm");

    // A page that the contents leave out would not be searched, nor its links checked above.
    QDirIterator files(kBook, {"*.htm*", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // The sets compare paths as text, so the found path is cleaned to match the form in them.
        const QString file = QDir::cleanPath(files.next());
        EXPECT_TRUE((KindOfFile(file) == FileKind::Page ? listed : named).contains(file))
            << file.toStdString();
    }
    // ParseIndex() keeps the order of the file, so helpindex.xml itself has to be sorted, letter
    // case aside.
    EXPECT_TRUE(std::ranges::is_sorted(index, {}, [](const Topic& topic) { return topic.name.toLower(); }));
}

} // namespace
} // namespace zmr::test
