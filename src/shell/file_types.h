#pragma once

#include <QStringList>

namespace zmr {

struct FileType {
    const char* name;
    const char* extension;
    // Only a Macintosh file system has a place for these two.
    const char* macType;
    const char* macCreator;

    /// The file dialogs' filter for this type.
    QString Filter() const;
};

namespace FileTypes1 {

constexpr FileType ZMRConfigFile{"ZMR Configuration File", ".ZMRConfig", "ttxt", "QHN1"};
constexpr FileType WindowsZMRConfig{"Windows ZMR Config File", ".ZMRConfig", "????", "QHN1"};
constexpr FileType ZMRFaultTableFile{"ZMR Fault Table File", ".ZMRFaultTable", "ttxt", "QHN1"};
constexpr FileType WindowsZMRFaultTableFile{"Windows ZMR Fault Table File", ".ZMRFaultTable", "????", "????"};

/// The names of all four types, each followed by ";".
QString All();
/// The filters of the types that such a text names.
QStringList Filters(const QString& names);

} // namespace FileTypes1
} // namespace zmr
