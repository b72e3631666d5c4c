#include "ftp/paths.h"
#include "ftp/steps/frames.h"
#include "ftp/steps/operations.h"
#include "ftp/steps/tree_walk.h"

namespace zmr::steps {
namespace {

// Queued files

Steps DeleteQueuedFile()
{
    const auto command = [](Session& s) {
        const QString name = s.GetNextFileName();
        return FTPCommand{"DELE " + name, "Deleting " + name};
    };
    return OpenLink() + TransferType() + Local("DELETEFILE") + Ask("DELE", command, Codes({250}));
}

// Trees

/// A session of its own takes a relative directory to lie in the root. Where it does not, the walk finds
/// itself elsewhere and deletes nothing.
Steps SeedWithDeleteDirectory(bool fromRoot)
{
    return Do([=](Session& s) {
        const QString directory = ServerDirectory(s);
        if (directory.isEmpty())
            return Flow::Fail("Error: No directory to delete was given.");
        s.DeleteDirectory = fromRoot && !directory.startsWith(u'/') ? u'/' + directory : directory;
        SeedTree(s, WithoutTrailingSlash(s.DeleteDirectory));
        return Flow::Next();
    });
}

FTPCommand DeleteListedFile(Session& s)
{
    const QString path = JoinPath(s.CurrentWorkingDirectory, TakeListedName(s));
    return {"DELE " + path, "Delete: " + path};
}

Flow ForgetSubdirectory(Session& s)
{
    CurrentNode(s).DeleteSubDirectory(s.CurrentWorkingDirectory);
    return Flow::Next();
}

Steps DeleteTree()
{
    const Steps files = Local("DELETEFILELOOP") + GoTo("NEXTSUBDIR", HasNoFileLeft) +
                        Ask("DELETE", DeleteListedFile, Codes({250})) + GoTo("DELETEFILELOOP");
    const Step::Request remove = WithArgument("RMD", "Deleting ", WorkingDirectory);
    const Steps left =
        OnlyWhen(HasLeftTop, Ask("REMOVETOPDIR", remove, Codes({250}))) +
        OnlyWhen(std::not_fn(HasLeftTop), Do(ForgetSubdirectory) + Ask("REMOVESUBDIR", remove, Codes({250})));
    return TreeWalk({.files = files,
                     .left = left,
                     .linkPrefix = "NEXT",
                     .lostOnArrival = "oops ",
                     .lostOnReturn = "oops "});
}

} // namespace

FTPOperation ExecuteDeleteSingleFileSteps()
{
    return InSession({"DeleteSingleFile", FTPSuccess::kFileDeleted}, NeedQueuedNames(1), DeleteQueuedFile());
}

FTPOperation ExecuteDeleteFileSteps()
{
    return FullSession({"DeleteFile", FTPSuccess::kFileDeleted, "Start Delete File Sequence"},
                       NeedQueuedNames(1), OptionalChangeDirectory() + QueueLoop(DeleteQueuedFile()));
}

FTPOperation ExecuteDeleteDirImmediateSteps()
{
    return InSession({"DeleteDirImmediate", FTPSuccess::kTreeDeleted}, SeedWithDeleteDirectory(false),
                     OpenTreeLink() + DeleteTree());
}

FTPOperation ExecuteDeleteDirSteps()
{
    return FullSession({"DeleteDir", FTPSuccess::kTreeDeleted, "Start Delete Directory Sequence"},
                       SeedWithDeleteDirectory(true),
                       AsciiType() + OpenTreeLink() + ChangeDirectory(ServerDirectory) + DeleteTree());
}

} // namespace zmr::steps
