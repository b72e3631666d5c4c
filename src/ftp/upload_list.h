#pragma once

#include "ftp/failure.h"

#include <vector>

namespace zmr {

struct UploadEntry {
    enum Kind { kFolderStart, kFile, kFolderEnd };

    Kind kind;
    QString name;
    QString path; ///< local
};

using UploadList = std::vector<UploadEntry>;

/// Appends the walk of a local item, depth first: a folder's start, its items, its end. A link back into a
/// folder that is being walked is passed over.
Failure GetFiles(const QString& path, UploadList& list);

QString MissingPathFailure(const QString& path);

} // namespace zmr
