#include "ftp/paths.h"

#include "platform/folders.h"

#include <QFileInfo>

namespace zmr {

QString GetDirFromPath(const QString& path)
{
    return path.left(path.lastIndexOf(FileDelimiter) + 1);
}

QString UpOneLocalDirectory(const QString& path)
{
    return path.isEmpty() ? path : GetDirFromPath(path.chopped(1));
}

QString GetFileFromPath(const QString& path)
{
    return path.section(u'/', -1);
}

QString JoinPath(const QString& directory, const QString& name)
{
    return directory.isEmpty() || directory.endsWith(u'/') ? directory + name : directory + u'/' + name;
}

QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString LocalPathFor(const QString& folder, const QString& name)
{
    return IsPlainFileName(name) && QFileInfo(folder).isDir() ? JoinPath(folder, name) : QString();
}

} // namespace zmr
