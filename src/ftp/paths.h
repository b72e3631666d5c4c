#pragma once

#include <QString>

namespace zmr {

/// Separates the parts of a local path.
constexpr QChar FileDelimiter = u'/';

/// A local path up to and including its last delimiter; empty when it has none.
QString GetDirFromPath(const QString& path);
/// The folder that holds a local folder.
QString UpOneLocalDirectory(const QString& path);
/// What follows the last "/" of a server path.
QString GetFileFromPath(const QString& path);

/// The path of an entry of a local folder or a server directory.
QString JoinPath(const QString& directory, const QString& name);
/// The root keeps its one slash.
QString WithoutTrailingSlash(QString path);

/// The path that a server's name gets in a local folder; empty when the folder does not exist or the name
/// could lead out of it.
QString LocalPathFor(const QString& folder, const QString& name);

} // namespace zmr
