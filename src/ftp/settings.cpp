#include "ftp/settings.h"

#include "ftp/paths.h"
#include "platform/text.h"

#include <QRandomGenerator>

namespace zmr {

FTPSettings::FTPSettings()
{
    SetDataPortRange(DataPortStart, DataPortEnd);
}

void FTPSettings::SetLoginInfo(const QString& address, const QString& user, const QString& password)
{
    ServerAddress = address;
    ServerUserID = user;
    ServerPassword = password;
}

bool FTPSettings::VerifyNoLogin() const
{
    return ServerAddress.isEmpty() && ServerUserID.isEmpty() && ServerPassword.isEmpty();
}

void FTPSettings::SetDataPortRange(quint16 first, quint16 last)
{
    DataPortStart = first;
    DataPortEnd = last;
    DataPort = static_cast<quint16>(first + QRandomGenerator::global()->generateDouble() * (last - first));
}

void FTPSettings::NextDataPort()
{
    DataPort = DataPort < DataPortEnd ? DataPort + 1 : DataPortStart;
}

void FTPSettings::SetLocalFolderItem(const QFileInfo& item)
{
    const QString path = item.absoluteFilePath();
    LocalDirectory = item.isDir() ? JoinPath(path, "") : GetDirFromPath(path);
    if (!item.isDir())
        AddFileName(item.fileName());
}

void FTPSettings::DeleteLocalFile(const QString& name) const
{
    DeleteLocalFile(QFileInfo(LocalPathFor(LocalDirectory, name)));
}

void FTPSettings::DeleteLocalFile(const QFileInfo& item)
{
    if (item.isFile())
        QFile::remove(item.filePath());
}

void FTPSettings::DeleteFileName(const QString& name)
{
    Files.removeIf([&](const QString& queued) { return SameText(queued, name); });
}

std::optional<QFileInfo> FTPSettings::GetNextFolderItem()
{
    return FileFolderItems.isEmpty() ? std::nullopt : std::optional(FileFolderItems.takeLast());
}

} // namespace zmr
