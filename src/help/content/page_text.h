#pragma once

#include <QString>

#include <optional>

namespace zmr {

/// A page's text: UTF-8, else Latin-1. Nothing when the file cannot be read.
std::optional<QString> ReadPage(const QString& file);

/// What the search looks at: the page from its body on, with one blank for every tag and the known
/// character references replaced.
QString StripHTML(const QString& html);

/// The term as a regular expression that matches just the term.
QString ConvertSafeText(const QString& term);

/// The page with every visible occurrence of the term in upper case, bold on yellow.
QString MarkTerm(const QString& term, const QString& html);

/// MarkTerm for a page file; empty when the file cannot be read.
QString SearchHighlight(const QString& term, const QString& file);

} // namespace zmr
