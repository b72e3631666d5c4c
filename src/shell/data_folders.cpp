#include "shell/data_folders.h"

#include "platform/folders.h"

#include <QDir>

namespace zmr {

QString DataFolderPath(DataFolder folder)
{
    constexpr const char* kNames[] = {"ZMR Firmware", "ZMR Configuration", "ZMR Fault Tables"};
    const QString base = ApplicationDataFolder();
    return base.isEmpty() ? base : base + "Varnholt/" + kNames[static_cast<int>(folder)] + u'/';
}

QString CreateDataFolder(DataFolder folder)
{
    QString path = DataFolderPath(folder);
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

} // namespace zmr
