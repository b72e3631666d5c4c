#pragma once

#include "platform/serial_port.h"

#include <optional>

namespace zmr {

/// The amplifier's record of its last faults.
class FaultLog {
public:
    static std::optional<FaultLog> Read(SerialPort& port);

    /// Number, fault, description and band of each fault, newest first.
    QList<QStringList> Rows() const;

    /// Writes the fault-table file. After a failure its folder is as it was.
    bool Save(SerialPort& port, const QString& path) const;

private:
    QByteArray m_memory;
};

} // namespace zmr
