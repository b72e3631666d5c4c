#include "ftp/steps/frames.h"

#include "ftp/steps/operations.h"
#include "platform/text.h"

namespace zmr::steps {
namespace {

Steps Connect(const Text& status)
{
    return Do([=](Session& s) {
        s.ReportStatus(status(s));
        s.Connect();
        return Flow::Next();
    });
}

Flow StartTls(Session& s)
{
    s.CommandSocket->StartTls();
    return Flow::Next();
}

/// A server that declines with 534 goes on with plain data connections.
Flow ProtectData(Session& s)
{
    if (s.LastReply.code == 200)
        s.DataSocket->Protection = DataProtection{s.CommandSocket->TlsForData(), s.ServerAddress};
    return Flow::Next();
}

/// RFC 4217, when the session asks for it.
Steps ExplicitTls()
{
    Steps steps = Ask("AUTH", Fixed("AUTH TLS", Quoted("Sending AUTH")), Codes({234}), StartTls) +
                  Ask("PBSZ", Fixed("PBSZ 0", "Sending PBSZ"), Codes({200})) +
                  Ask("PROT", Fixed("PROT P", "Sending PROT"), Codes({200, 534}), ProtectData);
    for (Step& step : steps)
        step.errorLineEnd = u'\r';
    return OnlyWhen([](const Session& s) { return s.FTPS; }, steps);
}

Steps User()
{
    const auto command = [](Session& s) { return FTPCommand{"USER " + s.ServerUserID, "Send UserID"}; };
    return Ask("USER", command, Codes({230, 331}));
}

Steps Password(int userReply, const QList<int>& codes)
{
    const auto command = [](Session& s) { return FTPCommand{"PASS " + s.ServerPassword, "Send Password"}; };
    return OnlyWhen(AfterReply(userReply), Ask("PASS", command, Codes(codes)));
}

Steps PasswordWhenAsked()
{
    return Password(331, {230});
}

/// A server that has let the user in already may call the password superfluous, or out of sequence.
Steps PasswordUnasked()
{
    return Password(230, {202, 230, 503});
}

} // namespace

FTPOperation ExecuteLogonSteps()
{
    const auto status = [](const Session& s) { return ConnectingText(s.ServerAddress); };
    return {"Logon", FTPOperation::kLogon,
            Connect(status) + Greeting("CONNECT") + ExplicitTls() + User() + PasswordWhenAsked(),
            FTPSuccess::kConnected};
}

FTPOperation InSession(const OperationTexts& texts, const Steps& prepare, const Steps& work)
{
    return {texts.type, FTPOperation::kInSession, prepare + Local("START") + work, texts.success};
}

FTPOperation FullSession(const OperationTexts& texts, const Steps& prepare, const Steps& work,
                         const Steps& greeting)
{
    const Steps logon = Connect([status = texts.starting](const Session&) { return status; }) + greeting +
                        ExplicitTls() + User() + PasswordUnasked() + PasswordWhenAsked();
    return {texts.type, FTPOperation::kFullSession, prepare + logon + work + Quit("FTP Session Complete."),
            texts.success};
}

FTPOperation FullSession(const OperationTexts& texts, const Steps& prepare, const Steps& work)
{
    return FullSession(texts, prepare, work, Greeting("CONNECT"));
}

Steps Greeting(const QString& name)
{
    const auto noteSystem = [](Session& s) {
        s.NT = s.LastReply.line.contains(u"Microsoft", Qt::CaseInsensitive);
        return Flow::Next();
    };
    return {{.name = name, .accept = Codes({220, 530}), .then = noteSystem}};
}

Steps Quit(const QString& status)
{
    return Ask("QUIT", Fixed("QUIT", status), [](const Reply&) { return true; });
}

} // namespace zmr::steps
