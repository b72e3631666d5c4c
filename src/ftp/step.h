#pragma once

#include "ftp/failure.h"
#include "ftp/protocol.h"
#include "platform/clock.h"

#include <QList>

#include <functional>

// An FTP operation is a table of steps. The session walks it from the top, and succeeds when it walks off
// its end. The tables, and the blocks from which they are put together, are in steps/.

namespace zmr {

class FTPSessionCore;

struct FTPCommand {
    QString text;
    QString status; ///< reported with it
};

/// Where an operation goes from a step.
struct Flow {
    enum Kind { kNext, kStay, kRepeat, kPause, kGoTo, kReject, kFail };

    Kind kind;
    QString text;
    Millis pause{0};

    static Flow Next() { return {kNext}; }
    /// Waits for another reply.
    static Flow Stay() { return {kStay}; }
    /// Enters the same step anew.
    static Flow Repeat() { return {kRepeat}; }
    /// Enters the same step anew after so long, or as soon as the data connection has finished.
    static Flow Pause(Millis most) { return {.kind = kPause, .pause = most}; }
    /// Enters the first step of that name.
    static Flow GoTo(const QString& step) { return {kGoTo, step}; }
    /// Ends with an error that quotes the last reply.
    static Flow Reject() { return {kReject}; }
    static Flow Fail(const QString& text) { return {kFail, text}; }
    static Flow Unless(const Failure& failure) { return failure ? Fail(*failure) : Next(); }
};

/// One row of a table. A row with `accept` waits for the server; any other runs at once.
struct Step {
    using Test = std::function<bool(const FTPSessionCore&)>;
    using Request = std::function<FTPCommand(FTPSessionCore&)>;
    using Action = std::function<Flow(FTPSessionCore&)>;
    using ReplyTest = std::function<bool(const Reply&)>;

    QString name;     ///< a row without one finishes the work of the step before it
    Test when;        ///< the row is passed over unless this holds
    Request send;     ///< goes out when the row is entered
    ReplyTest accept; ///< any other reply ends the operation with an error
    Action then;      ///< without one, the next row follows

    QChar errorLineEnd = u'\n'; ///< follows the reply in the error text
    bool rearmsTimer = true;    ///< false: its command and reply are no sign of progress
    bool awaitsData = false;    ///< it ends when the data connection has finished
    ReplyTest takesLate;        ///< such a reply reaches this row even while earlier ones are owed
};

using Steps = QList<Step>;

struct FTPOperation {
    enum Frame {
        kLogon,      ///< connects, and leaves the session open
        kInSession,  ///< runs on the open session, and leaves it open
        kFullSession ///< connects, and closes its connections however it ends
    };

    QString type;
    Frame frame = kInSession;
    Steps steps;
    QString successText;
};

} // namespace zmr
