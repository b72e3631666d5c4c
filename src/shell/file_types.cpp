#include "shell/file_types.h"

namespace zmr {
namespace {

constexpr FileType kTypes[] = {FileTypes1::ZMRConfigFile, FileTypes1::WindowsZMRConfig,
                               FileTypes1::ZMRFaultTableFile, FileTypes1::WindowsZMRFaultTableFile};

} // namespace

QString FileType::Filter() const
{
    return QString("%1 (*%2)").arg(name, extension);
}

QString FileTypes1::All()
{
    QString names;
    for (const FileType& type : kTypes)
        names += QString(type.name) + u';';
    return names;
}

QStringList FileTypes1::Filters(const QString& names)
{
    QStringList filters;
    for (const FileType& type : kTypes) {
        if (names.split(u';').contains(type.name))
            filters << type.Filter();
    }
    return filters;
}

} // namespace zmr
