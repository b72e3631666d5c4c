/*
 * Finds the pages of the help book that hold a term, ignoring letter case. SearchContents tests
 * the fields already in memory and, for full text, asks SearchPage, which reads the page's file
 * anew on every call. Each hit carries the term along.
 */
#include "help/content/search.h"

#include "help/content/page_text.h"

namespace zmr {

bool IsBlankTerm(const QString& term)
{
    return term.isEmpty() || term == " " || term == "  ";
}

bool SearchPage(const QString& helpFolder, const QString& term, const QString& source)
{
    const QString file = PathOfSource(helpFolder, source);
    // A page that cannot be read counts as empty content.
    const QString content = ReadPage(file).value_or(QString());
    const QString shown = KindOfFile(file) == FileKind::Text ? content : StripHTML(content);
    return shown.contains(term, Qt::CaseInsensitive);
}

std::vector<Topic> SearchContents(const Contents& contents, const QString& helpFolder, const QString& term,
                                  bool fullText)
{
    const auto holdsTerm = [&](const QString& text) { return text.contains(term, Qt::CaseInsensitive); };
    std::vector<Topic> hits;
    for (const Contents::Entry& entry : contents.entries) {
        if (!entry.isPage)
            continue;
        const Topic& page = entry.topic;
        // A file is read only when the three tests in memory have failed.
        if (holdsTerm(page.name) || holdsTerm(entry.key) || holdsTerm(entry.desc) ||
            (fullText && SearchPage(helpFolder, term, page.source))) {
            hits.push_back({.name = page.name, .source = page.source, .term = term});
        }
    }
    return hits;
}

} // namespace zmr
