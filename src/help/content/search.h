#pragma once

#include "help/content/book.h"

#include <QString>

#include <vector>

namespace zmr {

/// Empty, one blank or two: nothing to search for.
bool IsBlankTerm(const QString& term);

/// Whether the text of the page that `source` names holds the term, in any letter case.
bool SearchPage(const QString& helpFolder, const QString& term, const QString& source);

/// The pages whose name, keywords or description hold the term, or with `fullText` also their
/// text; in the order of the contents.
std::vector<Topic> SearchContents(const Contents& contents, const QString& helpFolder, const QString& term,
                                  bool fullText);

} // namespace zmr
