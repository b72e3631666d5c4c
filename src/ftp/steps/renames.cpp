#include "ftp/steps/frames.h"
#include "ftp/steps/operations.h"

namespace zmr::steps {
namespace {

/// Both names leave the queue together, so that a refused pair cannot shift the pairs below it.
FTPCommand RenameFrom(Session& s)
{
    const QString oldName = s.GetNextFileName();
    s.NewName = s.GetNextFileName();
    return {"RNFR " + oldName, "Renaming file." + oldName};
}

Steps RenameQueuedPair()
{
    const auto newName = [](const Session& s) { return s.NewName; };
    return NeedQueuedNames(2) + Ask("TO", RenameFrom, Codes({350})) +
           Ask("DONE", WithArgument("RNTO", " to: ", newName), Codes({250}));
}

} // namespace

FTPOperation ExecuteRenameSingleFileSteps()
{
    return InSession({"RenameSingleFile", FTPSuccess::kFileRenamed}, {}, RenameQueuedPair());
}

FTPOperation ExecuteRenameFileSteps()
{
    return FullSession({"RenameFile", FTPSuccess::kFileRenamed, "Start Rename File Sequence"},
                       NeedQueuedNames(2),
                       OptionalChangeDirectory() +
                           QueueLoop(OpenLink() + TransferType() + Local("FROM") + RenameQueuedPair()));
}

} // namespace zmr::steps
