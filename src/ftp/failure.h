#pragma once

#include <QString>

#include <optional>

namespace zmr {

/// The text with which an FTP operation must end, or nothing when all went well.
using Failure = std::optional<QString>;

inline QString LocalFileFailure(const QString& name)
{
    return "Error writing local file: " + name;
}

} // namespace zmr
