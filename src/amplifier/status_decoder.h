#pragma once

#include <QString>

#include <optional>

namespace zmr {

enum class OperateState { Standby, Operate, Neither };

/// What a run of status replies has told. The texts are ready to be shown.
struct StatusReadings {
    std::optional<int> band;  ///< 0 to 10
    std::optional<int> fault; ///< 0 to 15
    std::optional<OperateState> state;
    std::optional<QString> voltage, current, temperature, power, swr;
    bool bootLoaderAnswers = false;
};

/// Takes the complete replies out of the receive buffer and decodes them. A malformed one tells nothing.
/// What stays in the buffer is at most the start of one reply.
StatusReadings DecodeStatus(QByteArray& buffer);

} // namespace zmr
