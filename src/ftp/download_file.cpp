#include "ftp/download_file.h"

#include "ftp/paths.h"
#include "platform/folders.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace zmr {

DownloadFile::~DownloadFile()
{
    if (!m_pendingPath.isEmpty())
        m_file.remove();
}

bool DownloadFile::Create(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    m_file.setFileName(GetDirFromPath(path) +
                       QString(".download-%1").arg(QRandomGenerator::global()->generate64(), 0, 16));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    m_pendingPath = path;
    return true;
}

bool DownloadFile::Resume(const QString& path)
{
    m_file.setFileName(path);
    return QFileInfo(path).isFile() && m_file.open(QIODevice::Append | QIODevice::Unbuffered);
}

bool DownloadFile::Commit()
{
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return false;
    if (m_pendingPath.isEmpty())
        return true;

    if (!MoveFileOver(m_file.fileName(), m_pendingPath))
        return false;
    m_pendingPath.clear();
    return true;
}

void DownloadFile::KeepPartial()
{
    // QFile::rename never replaces a file.
    if (!m_pendingPath.isEmpty() && m_file.size() > 0 && m_file.rename(m_pendingPath))
        m_pendingPath.clear();
}

} // namespace zmr
