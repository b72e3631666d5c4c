#include "ftp/paths.h"
#include "ftp/steps/frames.h"
#include "ftp/steps/operations.h"
#include "ftp/steps/tree_walk.h"
#include "platform/folders.h"

#include <QDir>

namespace zmr::steps {
namespace {

constexpr int kFileUnavailable = 550;

QString GetFileStatus(const Session& /*s*/)
{
    return "Get file ";
}

Steps FinishFile()
{
    return Drain("FILEEND", GetFileStatus) + Commit();
}

// Queued files

Steps FetchQueuedFile(FTPDataSocket::Job job, const Steps& beforeRetrieving = {})
{
    const auto retrieve = [](Session& s) { return FTPCommand{"RETR " + TransferName(s), GetFileStatus(s)}; };
    return OpenLink() + TransferType() + Local("GETFILE", OpenQueuedFile(job)) + beforeRetrieving +
           Transfer("RETR", retrieve) + FinishFile();
}

Flow RestartAtLocalLength(Session& s)
{
    s.RestartByteCount = s.DataSocket->LocalLength();
    return Flow::Next();
}

// Trees

Flow EnterLocalFolder(Session& s, const QString& name)
{
    const QString path = LocalPathFor(s.GetLocalDirectoryPathName(), name);
    if (path.isEmpty() || !(QFileInfo(path).isDir() || QDir().mkdir(path)))
        return Flow::Fail(LocalFileFailure(name));
    s.SetLocalDirectoryPathName(path + FileDelimiter);
    return Flow::Next();
}

/// The root, "." and ".." have no name to give to a folder, so their content goes into the local directory.
Flow EnterTopFolder(Session& s)
{
    const QString name = GetFileFromPath(WithoutTrailingSlash(ServerDirectory(s)));
    if (IsPlainFileName(name))
        return EnterLocalFolder(s, name);
    return QFileInfo(s.GetLocalDirectoryPathName()).isDir()
               ? Flow::Next()
               : Flow::Fail(LocalFileFailure(ServerDirectory(s)));
}

Flow EnterSubfolder(Session& s)
{
    return EnterLocalFolder(s, GetFileFromPath(s.CurrentWorkingDirectory));
}

Flow LeaveSubfolder(Session& s)
{
    s.SetLocalDirectoryPathName(UpOneLocalDirectory(s.GetLocalDirectoryPathName()));
    return Flow::Next();
}

Flow OpenListedFile(Session& s)
{
    const QString name = TakeListedName(s);
    return Flow::Unless(
        s.DataSocket->PutFileName(FTPDataSocket::kDownload, s.GetLocalDirectoryPathName(), name));
}

QString ListedFilePath(const Session& s)
{
    return JoinPath(s.CurrentWorkingDirectory, TransferName(s));
}

/// A link that leads to a directory, or nowhere, cannot be retrieved.
Flow SkipRefusedLink(Session& s)
{
    if (!CurrentNode(s).IsLink(TransferName(s)) || s.DataSocket->HasBegun())
        return Flow::Reject();
    s.ReportStatus("Skipped link " + ListedFilePath(s));
    s.DataSocket->Close();
    return Flow::Next();
}

Steps FetchListedFiles()
{
    const Steps next = GoTo("NEXTSUBDIR", HasNoFileLeft);
    return NextActivePort() + Local("GETFILELOOP") + TransferType("NEXTTYPE", "Handle File Loop ") +
           OpenTreeLink("NEXT") + next + Do(OpenListedFile) +
           Transfer("GETFILE", WithArgument("RETR", "Get file ", ListedFilePath), {kFileUnavailable}) +
           OnlyWhen(AfterReply(kFileUnavailable), Do(SkipRefusedLink)) + FinishFile() + next +
           NextActivePort() + GoTo("GETFILELOOP");
}

Steps FetchTree()
{
    return OpenTreeLink() + Do(EnterTopFolder) + ChangeDirectory(ServerDirectory) +
           TreeWalk({.files = FetchListedFiles(),
                     .entering = Do(EnterSubfolder),
                     .returned = Do(LeaveSubfolder),
                     .adoptsTop = true,
                     .linkPrefix = "NEXTSUB",
                     .descentPrefix = "Handle Subdirectory ",
                     .returnPrefix = "Handle parent directory ",
                     .lostOnArrival = "NEXTPORT oops ",
                     .lostOnReturn = "NEXTSUBDIR oops "});
}

Flow SeedWithServerDirectory(Session& s)
{
    SeedTree(s, ServerDirectory(s));
    return Flow::Next();
}

} // namespace

FTPOperation ExecuteGetSingleFileSteps()
{
    return InSession({"GetSingleFile", FTPSuccess::kFileTransferred}, NeedQueuedNames(1),
                     FetchQueuedFile(FTPDataSocket::kDownload));
}

FTPOperation ExecuteRestartGetSingleFileSteps()
{
    return InSession(
        {"RestartGetSingleFile", FTPSuccess::kFileTransferred}, NeedQueuedNames(1),
        FetchQueuedFile(FTPDataSocket::kRestartedDownload, Do(RestartAtLocalLength) + Restart("Get file ")));
}

FTPOperation ExecuteGetFileSteps()
{
    return FullSession({"GetFile", FTPSuccess::kFileTransferred, "Start Get File Sequence"},
                       NeedQueuedNames(1),
                       OptionalChangeDirectory() + QueueLoop(FetchQueuedFile(FTPDataSocket::kDownload)));
}

FTPOperation ExecuteGetDirImmediateSteps()
{
    return InSession({"GetDirImmediate", FTPSuccess::kTreeTransferred}, Do(SeedWithServerDirectory),
                     FetchTree());
}

FTPOperation ExecuteGetDirSteps()
{
    return FullSession({"GetDir", FTPSuccess::kTreeTransferred, "Start Get Directory Sequence"},
                       Do(SeedWithServerDirectory), AsciiType() + FetchTree());
}

} // namespace zmr::steps
