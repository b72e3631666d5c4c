#include "ftp/steps/tree_walk.h"

#include "ftp/paths.h"
#include "ftp/steps/listings.h"

namespace zmr::steps {
namespace {

constexpr qint64 kTopIndex = 0;

/// Takes the path of a 257 reply, which must be that of the current node. Anywhere else, as behind a link
/// that was listed as a directory, the walk would copy or delete the wrong files.
Step::Action CheckPosition(const QString& lostText, bool adoptsTop)
{
    return [=](Session& s) {
        const QString path = s.CurrentWorkingDirectory = WithoutTrailingSlash(PathOfReply(s.LastReply.line));
        if (adoptsTop && s.CurrentDirectoryIndex == kTopIndex)
            SeedTree(s, path);
        return !path.isEmpty() && path == CurrentNode(s).GetName() ? Flow::Next()
                                                                   : Flow::Fail(lostText + path);
    };
}

Flow FileListing(Session& s)
{
    return Flow::Unless(
        ParseDirectoryList(ReceivedListing(s), s.ServerTextEncoding, s.DirList, s.CurrentDirectoryIndex));
}

Flow ChooseSubdirectory(Session& s)
{
    const QString path = CurrentNode(s).GetNextSubDirectoryName();
    if (path.isEmpty())
        return Flow::GoTo("PARENT");
    s.CurrentWorkingDirectory = path;
    s.CurrentDirectoryIndex = GetCurrentDirectoryIndex(s.DirList, path);
    return Flow::Next();
}

Flow DropNode(Session& s)
{
    const QString parent = CurrentNode(s).GetParentDirectoryName();
    s.DirList.erase(s.DirList.begin() + s.CurrentDirectoryIndex);
    s.CurrentDirectoryIndex = GetCurrentDirectoryIndex(s.DirList, parent);
    return Flow::Next();
}

} // namespace

void SeedTree(Session& s, const QString& top)
{
    s.DirList = {FTPDirectoryClass(top)};
    s.CurrentDirectoryIndex = kTopIndex;
}

FTPDirectoryClass& CurrentNode(Session& s)
{
    return s.DirList[s.CurrentDirectoryIndex];
}

QString TakeListedName(Session& s)
{
    QString name = CurrentNode(s).GetNextFileName();
    CurrentNode(s).DeleteFile(name);
    return name;
}

bool HasNoFileLeft(const Session& s)
{
    return s.DirList[s.CurrentDirectoryIndex].GetFileCount() < 0;
}

bool HasLeftTop(const Session& s)
{
    return s.CurrentDirectoryIndex < kTopIndex;
}

Steps OpenTreeLink(const QString& namePrefix, const QString& statusPrefix)
{
    return OpenLink(namePrefix, statusPrefix) + OnlyWhen(IsPassive, Local(namePrefix + "PORT"));
}

Steps TreeWalk(const TreeWork& work)
{
    const Steps list = AskDirectory("PWD", CheckPosition(work.lostOnArrival, work.adoptsTop)) +
                       RequestListing([](const Session&) { return "LIST -a"; }) + AwaitData() +
                       Do(FileListing) + Commit();
    const Steps descend = Local("NEXTSUBDIR", ChooseSubdirectory) + work.entering + NextActivePort() +
                          OpenTreeLink(work.linkPrefix, work.descentPrefix) +
                          ChangeDirectory(WorkingDirectory, work.descentPrefix) + GoTo("PWD");
    const Steps climb =
        ParentDirectory("PARENT", work.descentPrefix + "Handle parent directory ") + Do(DropNode) + work.left;
    const Steps goOn = AskDirectory("PARENTPWD", CheckPosition(work.lostOnReturn, false), work.returnPrefix) +
                       work.returned + GoTo("NEXTSUBDIR");
    return list + work.files + descend + climb + OnlyWhen(std::not_fn(HasLeftTop), goOn);
}

} // namespace zmr::steps
