#pragma once

#include <QByteArray>

class QTextDocument;

namespace zmr {

/// Replaces a document's text by that of an RTF file, with its paragraphs, bold and italic. Everything
/// else (fonts, colours, pictures) is passed over, and damaged input gives as much as can be read.
void ImportRtf(const QByteArray& rtf, QTextDocument& document);

} // namespace zmr
