#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

namespace zmr {

/// The reference ("&eacute;", "&#233;") that `text` begins with; empty when there is none.
QStringView LeadingReference(QStringView text);

/// The character for one of the references that the search knows: the accented letters of western
/// Europe, a few symbols and "&amp;".
std::optional<QChar> CharacterOfReference(QStringView reference);

} // namespace zmr
