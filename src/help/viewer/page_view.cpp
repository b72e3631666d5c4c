/*
 * Turns a local page, text or picture into HTML and shows it in a Qt text browser. LoadFile
 * chooses the conversion by the kind of file and passes the result to LoadPage, which reports
 * completion. The document's base URL is the record of the file shown: LoadPage sets it, and
 * loadResource and FollowLink resolve relative addresses against it.
 */
#include "help/viewer/page_view.h"

#include "help/content/page_text.h"
#include "help/content/topic.h"
#include "platform/folders.h"
#include "platform/text.h"

#include <QImageReader>

namespace zmr {
namespace {

constexpr int kPageMargin = 12;

QString Address(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

/// The file as a page; nothing when it cannot be read.
std::optional<QString> PageFor(const QString& file, FileKind kind)
{
    if (kind == FileKind::Picture) {
        // Tested beforehand, because a page around a broken picture would still count as loaded.
        if (!QImageReader(file).canRead())
            return std::nullopt;
        return "<img src=" + Quoted(Address(QUrl::fromLocalFile(file)).toHtmlEscaped()) + ">";
    }
    std::optional<QString> text = ReadPage(file);
    if (text && kind == FileKind::Text)
        return "<pre style=\"white-space: pre-wrap\">" + text->toHtmlEscaped() + "</pre>";
    return text;
}

} // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent)
{
    // Pages are written for white paper, as in a browser, whatever the desktop's colours are.
    QPalette paper = palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    setPalette(paper);
    document()->setDefaultStyleSheet("a { color: #1a56b0 }");
    document()->setDocumentMargin(kPageMargin);

    // Otherwise the browser would open links by itself, without asking CancelLoad.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::FollowLink);
    connect(this, &QTextBrowser::highlighted, this,
            [this](const QUrl& link) { emit StatusChanged(Address(link)); });
}

void PageView::LoadFile(const QString& file)
{
    const FileKind kind = KindOfFile(file);
    if (kind != FileKind::Page && kind != FileKind::Text && kind != FileKind::Picture)
        emit Error(kUnsupported, Quoted(file) + " is not a page, a text or a picture.");
    else if (const std::optional<QString> html = PageFor(file, kind))
        LoadPage(*html, file);
    else
        emit Error(kUnreadable, Quoted(file) + " is missing or cannot be read.");
}

void PageView::LoadPage(const QString& html, const QString& file)
{
    // Comes before the HTML, whose pictures are resolved against this address.
    document()->setBaseUrl(QUrl::fromLocalFile(file));
    setHtml(html);
    emit DocumentComplete(file);
}

/// Qt would read a device such as /dev/zero without end. It does so too after an invalid result.
QVariant PageView::loadResource(int /*type*/, const QUrl& name)
{
    return ReadWholeFile(document()->baseUrl().resolved(name).toLocalFile()).value_or(QByteArray());
}

void PageView::FollowLink(const QUrl& link)
{
    const QUrl shown = document()->baseUrl();
    const QUrl target = link.isRelative() ? shown.resolved(link) : link;
    if (CancelLoad && CancelLoad(Address(target)))
        return;
    if (!target.isLocalFile() || !target.host().isEmpty()) {
        emit Error(kNotLocal, Quoted(Address(target)) + " is not a local file.");
        return;
    }

    const QString file = target.toLocalFile();
    if (!target.hasFragment() || file != shown.toLocalFile())
        LoadFile(file);
    // The base URL is read again because a failed load leaves it unchanged: the old page is then
    // not scrolled to an anchor meant for another file.
    if (file == document()->baseUrl().toLocalFile())
        scrollToAnchor(target.fragment(QUrl::FullyDecoded));
}

} // namespace zmr
