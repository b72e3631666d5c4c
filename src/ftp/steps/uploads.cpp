#include "ftp/steps/frames.h"
#include "ftp/steps/operations.h"

namespace zmr::steps {
namespace {

const QString kSendFile = "Send file ";

/// The local file is open by now, since STOR empties the server's copy.
Steps Store(const Text& serverName = TransferName)
{
    // A completion that comes before the last byte has gone out cannot be of the whole file.
    const auto checkAllSent = [](Session& s) {
        return s.DataSocket->IsBusy() ? Flow::Reject() : Flow::Next();
    };
    return Transfer("STOR", WithArgument("STOR", kSendFile, serverName)) + Do(checkAllSent) + Commit();
}

// Queued files

Steps StoreQueuedFile(const Steps& beforeStoring = {})
{
    return NegotiateLink() + Do(OpenQueuedFile(FTPDataSocket::kUpload)) + ConnectPassiveLink() +
           beforeStoring + Store();
}

Flow RestartAtServerSize(Session& s)
{
    const std::optional<qint64> size = SizeOfReply(s.LastReply.line);
    if (!size)
        return Flow::Reject();
    if (!s.DataSocket->SetRestartPosition(*size))
        return Flow::Fail("Error: The file on the server is larger than the local file: " + TransferName(s));
    s.RestartByteCount = *size;
    return Flow::Next();
}

Steps AskServerSize()
{
    const auto command = [](Session& s) { return FTPCommand{"SIZE " + TransferName(s), kSendFile}; };
    return Ask("SIZE", command, Codes({213}), RestartAtServerSize);
}

// Trees

const UploadEntry& CurrentEntry(const Session& s)
{
    return s.Paths[s.CurrentFileIndex];
}

Step::Test EntryIs(UploadEntry::Kind kind)
{
    return [=](const Session& s) { return CurrentEntry(s).kind == kind; };
}

/// The entry's name as the server must read it: servers take a leading "~" for a home directory.
QString EntryName(const Session& s)
{
    const QString& name = CurrentEntry(s).name;
    return name.startsWith(u'~') ? "./" + name : name;
}

Flow ForgetLists(Session& s)
{
    s.ClearFileNames();
    s.Paths.clear();
    return Flow::Next();
}

Flow ScanLocalFolder(Session& s)
{
    const QString folder = s.GetLocalDirectoryPathName();
    if (!QFileInfo(folder).isDir())
        return Flow::Fail(MissingPathFailure(folder));
    // The top folder's own start is passed over: its content goes straight into the server's directory.
    s.CurrentFileIndex = 1;
    return Flow::Unless(GetFiles(folder, s.Paths));
}

Flow OpenListedFile(Session& s)
{
    return Flow::Unless(
        s.DataSocket->SetFileFolderItem(FTPDataSocket::kUpload, QFileInfo(CurrentEntry(s).path)));
}

Flow NextEntry(Session& s)
{
    return ++s.CurrentFileIndex < std::ssize(s.Paths) ? Flow::GoTo("LOOP") : Flow::Next();
}

/// Changes into a directory; one that is refused is made, and tried once more.
Steps EnterOrMake(const QString& enterStep, const Text& directory, const QString& makeStep,
                  const Step::Request& make)
{
    const Step::Request enter = ChangeDirectoryTo(directory);
    return {
        {.name = enterStep, .send = enter, .accept = Codes({250, 550})},
        {.name = makeStep, .when = AfterReply(550), .send = make, .accept = Codes({257})},
        {.name = enterStep, .when = AfterReply(257), .send = enter, .accept = Codes({250})},
    };
}

Steps StoreTree()
{
    const auto makeFolder = [](Session& s) {
        return FTPCommand{"MKD " + EntryName(s), "Create directory: "};
    };
    const Steps enter = EnterOrMake("USERDIR", EntryName, "MAKEDIR", makeFolder);
    const Steps store = Do(OpenListedFile) + ConnectPassiveLink() + Store(EntryName) + NextActivePort();
    const Steps leave = ParentDirectory("UPDIR", "Going up one directory level.");
    return TransferType() + Local("LOOP") + NegotiateLink() + Local("SENDFILE") +
           OnlyWhen(EntryIs(UploadEntry::kFolderStart), enter) +
           OnlyWhen(EntryIs(UploadEntry::kFile), store) + OnlyWhen(EntryIs(UploadEntry::kFolderEnd), leave) +
           Local("NEXT", NextEntry);
}

} // namespace

FTPOperation ExecutePutSingleFileSteps()
{
    return InSession({"PutSingleFile", FTPSuccess::kFileTransferred}, NeedQueuedNames(1),
                     TransferType() + StoreQueuedFile());
}

FTPOperation ExecuteRestartPutSingleFileSteps()
{
    return InSession({"RestartPutSingleFile", FTPSuccess::kFileTransferred}, NeedQueuedNames(1),
                     TransferType() + StoreQueuedFile(AskServerSize() + Restart(kSendFile)));
}

FTPOperation ExecutePutFileSteps()
{
    return FullSession({"PutFile", FTPSuccess::kFileTransferred, "Start Put File Sequence"},
                       NeedQueuedNames(1),
                       OptionalChangeDirectory() + TransferType() + QueueLoop(StoreQueuedFile()));
}

FTPOperation ExecutePutDirImmediateSteps()
{
    return {"PutDirImmediate", FTPOperation::kInSession,
            Do(ForgetLists) + Local("GETFILES", ScanLocalFolder) + StoreTree(), FTPSuccess::kTreeTransferred};
}

FTPOperation ExecutePutDirSteps()
{
    const Steps enterTop = EnterOrMake("SERVERDIR", ServerDirectory, "MAKETOPDIR", MakeServerDirectory());
    return FullSession({"PutDir", FTPSuccess::kTreeTransferred, "Start Put Directory Sequence"},
                       Do(ForgetLists), OnlyWhen(HasServerDirectory, enterTop) + StoreTree(),
                       Greeting("GETFILES") + Do(ScanLocalFolder) + Local("CONNECT"));
}

} // namespace zmr::steps
