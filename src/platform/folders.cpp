#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>

namespace zmr {
namespace {

QString StandardFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? path : AsFolderPath(path);
}

} // namespace

QString AsFolderPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

QString ParentFolder(const QString& filePath)
{
    return AsFolderPath(QFileInfo(filePath).absolutePath());
}

QString ApplicationFolder()
{
    return AsFolderPath(QCoreApplication::applicationDirPath());
}

QString PreferencesFolder()
{
    return StandardFolder(QStandardPaths::GenericConfigLocation);
}

QString ApplicationDataFolder()
{
    return StandardFolder(QStandardPaths::GenericDataLocation);
}

bool IsPlainFileName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\0');
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && CommitFile(file);
}

bool CommitFile(QSaveFile& file)
{
    // The flush makes a full disk show before the rename, which commit() alone does not promise.
    return file.flush() && file.commit();
}

bool MoveFileOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), error);
    return !error;
}

} // namespace zmr
