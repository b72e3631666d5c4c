#pragma once

#include "ftp/steps/blocks.h"

namespace zmr::steps {

/// Lists the working directory into the data socket, up to the server's completion reply.
Steps RequestListing(const Text& command);
/// The text that the data socket has received.
QString ReceivedListing(const Session& s);

} // namespace zmr::steps
