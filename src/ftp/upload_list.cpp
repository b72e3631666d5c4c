#include "ftp/upload_list.h"

#include "ftp/paths.h"

#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace zmr {
namespace {

/// Unlike QDir, this tells a folder that cannot be read from an empty one.
std::optional<QStringList> NamesIn(const QFileInfo& folder)
{
    QStringList names;
    std::error_code error;
    std::filesystem::directory_iterator item(folder.filesystemFilePath(), error);
    for (; !error && item != end(item); item.increment(error))
        names << QFile::decodeName(item->path().filename().c_str());
    return error ? std::nullopt : std::optional(names);
}

Failure Walk(const QString& path, QStringList openFolders, UploadList& list)
{
    const QFileInfo item(WithoutTrailingSlash(path));
    if (!item.exists())
        return MissingPathFailure(path);
    if (!item.isDir()) {
        list.push_back({UploadEntry::kFile, item.fileName(), path});
        return std::nullopt;
    }

    // A link to an open folder, or to one above it, leads round in a circle.
    const QString folder = JoinPath(item.canonicalFilePath(), "");
    if (std::ranges::any_of(openFolders, [&](const QString& open) { return open.startsWith(folder); }))
        return std::nullopt;
    openFolders << folder;
    const std::optional<QStringList> names = NamesIn(item);
    if (!names)
        return MissingPathFailure(path);

    list.push_back({UploadEntry::kFolderStart, item.fileName(), path});
    for (const QString& name : *names) {
        if (Failure failure = Walk(JoinPath(path, name), openFolders, list))
            return failure;
    }
    list.push_back({UploadEntry::kFolderEnd, item.fileName(), path});
    return std::nullopt;
}

} // namespace

Failure GetFiles(const QString& path, UploadList& list)
{
    return Walk(path, {}, list);
}

QString MissingPathFailure(const QString& path)
{
    return "Cannot find this path: " + path;
}

} // namespace zmr
