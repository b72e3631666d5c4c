#include "ftp/steps/blocks.h"

namespace zmr::steps {
namespace {

constexpr int kFirstRefusal = 400;

bool IsActive(const Session& s)
{
    return !s.PassiveMode;
}

bool IsMovingData(const Session& s)
{
    return s.DataSocket->IsBusy();
}

Flow KeepPassivePort(Session& s)
{
    const std::optional<quint16> port = CalculatePassivePort(s.LastReply.line);
    if (!port)
        return Flow::Reject();
    s.PassivePort = *port;
    return Flow::Next();
}

/// The address in a 227 reply is often wrong behind NAT, and must not send us to a third host.
Flow SetPassivePort(Session& s)
{
    s.DataSocket->NewLink().Connect(s.CommandSocket->RemoteAddress(), s.PassivePort);
    return Flow::Next();
}

/// A server may connect as soon as it has PORT, so this comes first.
Flow ListenOnDataPort(Session& s)
{
    const QHostAddress local = s.CommandSocket->LocalAddress();
    if (local.protocol() != QAbstractSocket::IPv4Protocol)
        return Flow::Fail("Error: Active mode needs an IPv4 connection.");
    if (!s.DataSocket->NewLink().Listen(local, s.DataPort, s.CommandSocket->RemoteAddress()))
        return Flow::Fail("Error: Cannot listen on data port " + QString::number(s.DataPort) + ".");
    return Flow::Next();
}

QString BuildPortString(const Session& s)
{
    return s.CommandSocket->LocalAddress().toString().replace(u'.', u',') +
           QString(",%1,%2").arg(s.DataPort / 256).arg(s.DataPort % 256);
}

Flow WaitForCompletion(Session& s)
{
    if (s.LastReply.code >= kFirstRefusal)
        return Flow::Next();
    if (const Failure failure = s.DataSocket->Proceed(s.LastReply.IsFinal()))
        return Flow::Fail(*failure);
    return s.LastReply.IsFinal() ? Flow::Next() : Flow::Stay();
}

} // namespace

// The cells of a row

Step::Request Fixed(const QString& command, const QString& status)
{
    return [=](Session&) { return FTPCommand{command, status}; };
}

Step::Request WithArgument(const QString& verb, const QString& status, const Text& argument)
{
    return [=](Session& s) { return FTPCommand{verb + u' ' + argument(s), status + argument(s)}; };
}

Step::Request ChangeDirectoryTo(const Text& directory, const QString& statusPrefix)
{
    return WithArgument("CWD", statusPrefix + "Change directory to: ", directory);
}

Step::Request MakeServerDirectory()
{
    return WithArgument("MKD", "Create directory: ", ServerDirectory);
}

Step::ReplyTest Codes(const QList<int>& codes)
{
    return [=](const Reply& reply) { return codes.contains(reply.code); };
}

Step::Test AfterReply(int code)
{
    return [=](const Session& s) { return s.LastReply.code == code; };
}

bool IsPassive(const Session& s)
{
    return s.PassiveMode;
}

bool HasServerDirectory(const Session& s)
{
    return !ServerDirectory(s).isEmpty();
}

QString ServerDirectory(const Session& s)
{
    return s.GetServerDirectoryPathName();
}

QString WorkingDirectory(const Session& s)
{
    return s.CurrentWorkingDirectory;
}

QString TransferName(const Session& s)
{
    return s.DataSocket->GetFileName();
}

// Plain rows

Steps Ask(const QString& name, const Step::Request& command, const Step::ReplyTest& accept,
          const Step::Action& then)
{
    return {{.name = name, .send = command, .accept = accept, .then = then}};
}

Steps Local(const QString& name, const Step::Action& action)
{
    return {{.name = name, .then = action}};
}

Steps Do(const Step::Action& action)
{
    return {{.then = action}};
}

Steps GoTo(const QString& name, const Step::Test& when)
{
    return {{.when = when, .then = [=](Session&) { return Flow::GoTo(name); }}};
}

Steps OnlyWhen(const Step::Test& test, Steps steps)
{
    for (Step& step : steps)
        step.when = [test, own = step.when](const Session& s) { return test(s) && (!own || own(s)); };
    return steps;
}

Steps NeedQueuedNames(int count)
{
    return Do([=](Session& s) {
        return s.GetFileCount() + 1 >= count ? Flow::Next() : Flow::Fail("Error: A file name is missing.");
    });
}

// Directories and transfer types

Steps ChangeDirectory(const Text& directory, const QString& statusPrefix)
{
    return Ask("CWD", ChangeDirectoryTo(directory, statusPrefix), Codes({250}));
}

Steps OptionalChangeDirectory()
{
    return OnlyWhen(HasServerDirectory, ChangeDirectory(ServerDirectory));
}

Steps ParentDirectory(const QString& name, const QString& status)
{
    // RFC 959 gives 200 for CDUP; most servers answer as they do to CWD.
    return Ask(name, Fixed("CDUP", status), Codes({200, 250}));
}

Steps AskDirectory(const QString& name, const Step::Action& then, const QString& statusPrefix)
{
    return Ask(name, Fixed("PWD", statusPrefix + "Get working directory for "), Codes({257}), then);
}

Steps TransferType(const QString& name, const QString& statusPrefix)
{
    const auto command = [=](Session& s) {
        return FTPCommand{"TYPE " + s.FTPTransferType, statusPrefix + "Change transfer type."};
    };
    return Ask(name, command, Codes({200}));
}

Steps AsciiType()
{
    return Ask("TYPE", Fixed("TYPE A", "Change transfer type to ASCII."), Codes({200}));
}

// The data connection

Steps NegotiateLink(const QString& namePrefix, const QString& statusPrefix)
{
    const auto port = [=](Session& s) {
        return FTPCommand{"PORT " + BuildPortString(s),
                          statusPrefix + "Set data port to: " + QString::number(s.DataPort)};
    };
    const Steps passive =
        Ask(namePrefix + "PASV", Fixed("PASV", statusPrefix + "Passive Mode"), Codes({227}), KeepPassivePort);
    const Steps active =
        Local(namePrefix + "NOTPASV", ListenOnDataPort) + Ask(namePrefix + "PORT", port, Codes({200}));
    return OnlyWhen(IsPassive, passive) + OnlyWhen(IsActive, active);
}

Steps ConnectPassiveLink()
{
    return OnlyWhen(IsPassive, Do(SetPassivePort));
}

Steps OpenLink(const QString& namePrefix, const QString& statusPrefix)
{
    return NegotiateLink(namePrefix, statusPrefix) + ConnectPassiveLink();
}

Steps NextActivePort()
{
    const auto advance = [](Session& s) {
        s.NextDataPort();
        return Flow::Next();
    };
    return OnlyWhen(IsActive, Do(advance));
}

Step::Action OpenQueuedFile(FTPDataSocket::Job job)
{
    return [=](Session& s) {
        return Flow::Unless(
            s.DataSocket->PutFileName(job, s.GetLocalDirectoryPathName(), s.GetNextFileName()));
    };
}

Steps Restart(const QString& status)
{
    const auto command = [=](Session& s) {
        return FTPCommand{"REST " + QString::number(s.RestartByteCount), status};
    };
    return Ask("REST", command, Codes({350}));
}

Steps Transfer(const QString& name, const Step::Request& command, const QList<int>& refusals)
{
    return Do([](Session& s) {
               return Flow::Unless(s.DataSocket->Begin(s.SendBufferSize, s.DownloadLimit));
           }) +
           Ask(name, command, Codes(QList{125, 150, 226, 250} + refusals), WaitForCompletion);
}

Steps Drain(const QString& name, const Text& status)
{
    const auto noop = [=](Session& s) { return FTPCommand{"FORCENOOP", status(s)}; };
    Steps exchange = Ask(name, noop, Codes({200}), [](Session&) { return Flow::Pause(kDrainPace); });
    exchange.front().rearmsTimer = false;
    return Local(name) + OnlyWhen(IsMovingData, exchange);
}

Steps AwaitData()
{
    return {{.when = IsMovingData, .accept = Codes({}), .awaitsData = true}};
}

Steps Commit()
{
    return Do([](Session& s) { return Flow::Unless(s.DataSocket->Commit()); });
}

Steps QueueLoop(const Steps& body)
{
    const auto hasQueuedName = [](const Session& s) { return s.GetFileCount() >= 0; };
    return Local("LOOP") + body + OnlyWhen(hasQueuedName, NextActivePort() + GoTo("LOOP"));
}

} // namespace zmr::steps
