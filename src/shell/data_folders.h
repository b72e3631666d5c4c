#pragma once

#include <QString>

namespace zmr {

enum class DataFolder { Firmware, Configuration, FaultTables };

/// The path of one of the program's folders in the user's application-data folder; empty when the
/// system names no such place.
QString DataFolderPath(DataFolder folder);
/// The same, after trying to create the folder.
QString CreateDataFolder(DataFolder folder);

} // namespace zmr
