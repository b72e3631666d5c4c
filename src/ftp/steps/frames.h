#pragma once

#include "ftp/steps/blocks.h"

// The two frames in which an operation's work runs.

namespace zmr::steps {

struct OperationTexts {
    QString type;
    QString success;
    QString starting; ///< the status text while a session of its own connects
};

/// Work on the open session. `prepare` may refuse the operation before anything is sent.
FTPOperation InSession(const OperationTexts& texts, const Steps& prepare, const Steps& work);

/// Work between a logon and a QUIT of its own. `prepare` may refuse the operation before it connects.
FTPOperation FullSession(const OperationTexts& texts, const Steps& prepare, const Steps& work,
                         const Steps& greeting);
FTPOperation FullSession(const OperationTexts& texts, const Steps& prepare, const Steps& work);

/// Waits for the server's greeting.
Steps Greeting(const QString& name);
/// Any answer will do.
Steps Quit(const QString& status);

} // namespace zmr::steps
