#pragma once

#include <QString>

#include <optional>

class QSaveFile;

// Paths are POSIX, and a folder's path ends with "/", so that a name is appended to it directly.

namespace zmr {

/// The absolute, cleaned path with its final "/".
QString AsFolderPath(const QString& path);
/// The folder that holds a file.
QString ParentFolder(const QString& filePath);

/// The folder that holds the running program.
QString ApplicationFolder();
/// Where the user's settings and data belong; empty when the system names no such place.
QString PreferencesFolder();
QString ApplicationDataFolder();

/// True when a name stands for one entry of a folder, and so cannot lead out of that folder.
bool IsPlainFileName(QStringView name);

/// The content of a regular file.
std::optional<QByteArray> ReadWholeFile(const QString& path);
/// Replaces a file in one step. After a failure the folder is as it was.
bool ReplaceFile(const QString& path, const QByteArray& content);
/// The last step of the same for a file that was written piece by piece.
bool CommitFile(QSaveFile& file);
/// Renames a file, in one step, over whatever file is at `to`; QFile::rename would refuse that.
bool MoveFileOver(const QString& from, const QString& to);

} // namespace zmr
