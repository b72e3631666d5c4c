#include "ftp/steps/frames.h"
#include "ftp/steps/operations.h"

#include <algorithm>

namespace zmr::steps {
namespace {

FTPCommand Chmod(Session& s)
{
    const QString name = s.GetNextFileName();
    return {"SITE CHMOD " + s.ChmodMask + u' ' + name, "Change Mode of: " + name + " to: " + s.ChmodMask};
}

FTPCommand Site(Session& s)
{
    return {"SITE " + s.DirectCommandText, MaskPassword(s.DirectCommandText)};
}

FTPCommand Direct(Session& s)
{
    return {s.DirectCommandText, MaskPassword(s.DirectCommandText)};
}

bool IsPositiveCompletion(const Reply& reply)
{
    return reply.code / 100 == 2;
}

/// Asks after opening a data connection, which is never used.
Steps AskSystem(const QString& name, const Step::Request& command, int code)
{
    const auto wait = [](Session& s) { return s.LastReply.IsFinal() ? Flow::Next() : Flow::Stay(); };
    return OpenLink() + Local("NEXT") + Ask(name, command, Codes({125, 150, code}), wait);
}

/// The transfer is answered first, with 426 or 226, and then ABOR; but some servers give a single reply to
/// both, and others answer ABOR before the transfer. When a reply could be either, the answer to a NOOP
/// shows where they end. After a 426 some servers answer a working ABOR with 451.
Steps Abort()
{
    const auto closed = [](Session& s) { return s.LastReply.code == 426 ? Flow::Stay() : Flow::Next(); };
    const auto settled = [](Session& s) {
        if (s.LastReply.code != 200)
            return Flow::Stay();
        s.CommandSocket->Replies.Settle();
        return Flow::Next();
    };
    const QString status = "Aborting File Transfer";
    return {{.name = "ABORT",
             .send = Fixed("ABOR", status),
             .accept = Codes({225, 226, 426}),
             .takesLate = Codes({225, 226, 426})},
            {.when = AfterReply(426),
             .accept = Codes({225, 226, 426, 451}),
             .then = closed,
             .takesLate = Codes({225, 226})},
            {.when = [](const Session& s) { return s.LastReply.late; },
             .send = Fixed("FORCENOOP", status),
             .accept = Codes({200, 225, 226, 426}),
             .then = settled}};
}

FTPOperation Row(const QString& type, const QString& success, const Steps& work)
{
    return InSession({type, success}, {}, work);
}

} // namespace

FTPOperation SingleCommand(const QString& type)
{
    using namespace FTPSuccess;
    static const QList<FTPOperation> kTable{
        {"Logoff", FTPOperation::kInSession, Quit("Send Logoff Command"), kLoggedOff},
        Row("ChangeDir", kDirectoryChanged, ChangeDirectory(ServerDirectory)),
        Row("ParentDir", kDirectoryChanged, ParentDirectory("CDUP", "Changing to parent directory.")),
        Row("MakeDir", kDirectoryCreated, Ask("MKD", MakeServerDirectory(), Codes({257}))),
        Row("RemoveDir", kDirectoryRemoved,
            Ask("RMD", WithArgument("RMD", "Delete: ", ServerDirectory), Codes({250}))),
        Row("GetWorkingDir", kDirectoryNamed, AskDirectory("PWD")),
        Row("ChmodSingleFile", kModeChanged, Ask("DONE", Chmod, Codes({200}))),
        // Servers answer SITE HELP with 214, and other SITE commands with other positive codes.
        Row("SITECommand", "FTP SITE command complete", Ask("DONE", Site, IsPositiveCompletion)),
        Row("DirectCommand", "FTP Direct Command complete", Ask("DONE", Direct, IsPositiveCompletion)),
        Row("AbortTransfer", "Transfer Aborted", Abort()),
        Row("GetStatus", kSystemDescribed, AskSystem("STATUS", Fixed("STAT", "Get System Status"), 211)),
        Row("GetSystemInfo", kSystemDescribed,
            AskSystem("SYSTEM", Fixed("SYST", "Get system information."), 215)),
    };
    const auto row = std::ranges::find(kTable, type, &FTPOperation::type);
    Q_ASSERT(row != kTable.end());
    return *row;
}

} // namespace zmr::steps
