#pragma once

#include "ftp/session_core.h"

// The blocks of steps from which the operations are put together, with `+`.

namespace zmr::steps {

using Session = FTPSessionCore;
using Text = std::function<QString(const Session&)>;

// The cells of a row

/// A command that is always the same.
Step::Request Fixed(const QString& command, const QString& status);
/// A verb and its argument, which also ends the status text.
Step::Request WithArgument(const QString& verb, const QString& status, const Text& argument);
Step::Request ChangeDirectoryTo(const Text& directory, const QString& statusPrefix = {});
Step::Request MakeServerDirectory();
Step::ReplyTest Codes(const QList<int>& codes);
Step::Test AfterReply(int code);

bool IsPassive(const Session& s);
bool HasServerDirectory(const Session& s);
QString ServerDirectory(const Session& s);
QString WorkingDirectory(const Session& s);
/// The name of the file that the data socket has been given.
QString TransferName(const Session& s);

// Plain rows

/// Sends a command and waits for the reply.
Steps Ask(const QString& name, const Step::Request& command, const Step::ReplyTest& accept,
          const Step::Action& then = {});
/// A step that runs at once, and a place to go to.
Steps Local(const QString& name, const Step::Action& action = {});
Steps Do(const Step::Action& action);
Steps GoTo(const QString& name, const Step::Test& when = {});
/// Each of the rows is passed over unless the test holds when its turn comes.
Steps OnlyWhen(const Step::Test& test, Steps steps);
/// Fails unless so many names are queued.
Steps NeedQueuedNames(int count);

// Directories and transfer types

Steps ChangeDirectory(const Text& directory, const QString& statusPrefix = {});
/// Enters the server directory when one is set.
Steps OptionalChangeDirectory();
Steps ParentDirectory(const QString& name, const QString& status);
Steps AskDirectory(const QString& name, const Step::Action& then = {}, const QString& statusPrefix = {});
Steps TransferType(const QString& name = "TYPE", const QString& statusPrefix = {});
Steps AsciiType();

// The data connection

/// Negotiates a data connection: PASV, or else NOTPASV and PORT. A passive one is not yet connected.
Steps NegotiateLink(const QString& namePrefix = {}, const QString& statusPrefix = {});
Steps ConnectPassiveLink();
/// NegotiateLink and ConnectPassiveLink.
Steps OpenLink(const QString& namePrefix = {}, const QString& statusPrefix = {});
/// Moves on to the next port in active mode.
Steps NextActivePort();

/// Gives the data socket its job, with the name that was queued last.
Step::Action OpenQueuedFile(FTPDataSocket::Job job);
/// Tells the server the RestartByteCount.
Steps Restart(const QString& status);
/// Sends the command for the data socket's job and waits for the server's completion reply, or for one of
/// the `refusals` that the next row deals with.
Steps Transfer(const QString& name, const Step::Request& command, const QList<int>& refusals = {});
/// Between two NOOPs of a drain, unless the data ends first. A server that is still sending on a slow line
/// would otherwise be asked as fast as it answers, for as long as the data takes.
constexpr Millis kDrainPace = 500ms;
/// The completion reply can overtake the data: until the data connection has closed too, sends a NOOP at
/// once, and another kDrainPace after each answer.
Steps Drain(const QString& name, const Text& status);
/// As Drain, but silently.
Steps AwaitData();
/// Ends the data socket's job.
Steps Commit();

/// Runs `body` until no name is queued.
Steps QueueLoop(const Steps& body);

} // namespace zmr::steps
