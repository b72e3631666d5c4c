#pragma once

#include "simulator/amplifier.h"

namespace zmr::sim {

/// Carries out a line such as "fault 3", and returns "ok", what was asked for, or the list of all cues.
std::string TakeCue(Amplifier& amplifier, const std::string& line);

} // namespace zmr::sim
