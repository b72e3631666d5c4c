#include "ftp/steps/listings.h"

#include "ftp/steps/frames.h"
#include "ftp/steps/operations.h"

namespace zmr::steps {
namespace {

QString ListingStatus(const Session& s)
{
    return "Get full directory list for " + s.CurrentWorkingDirectory;
}

QString ListCommand(const Session& s)
{
    return QString(s.UseNameList ? "NLST" : "LIST") + (s.ShowInvisible ? " -a" : "");
}

Flow ForgetListing(Session& s)
{
    s.DirectoryFileList.clear();
    return Flow::Next();
}

Flow KeepWorkingDirectory(Session& s)
{
    s.CurrentWorkingDirectory = PathOfReply(s.LastReply.line);
    return Flow::Next();
}

Flow KeepListing(Session& s)
{
    s.DirectoryFileList = ReceivedListing(s);
    return Flow::Next();
}

Steps ListWorkingDirectory()
{
    return OpenLink() + Local("NEXT") + AskDirectory("PWD", KeepWorkingDirectory) +
           RequestListing(ListCommand) + Drain("LISTEND", ListingStatus) + Do(KeepListing) + Commit();
}

} // namespace

Steps RequestListing(const Text& command)
{
    const auto giveJob = [](Session& s) {
        s.DataSocket->SetFileList();
        return Flow::Next();
    };
    return Do(giveJob) + Transfer("LIST", [=](Session& s) {
               return FTPCommand{command(s), ListingStatus(s)};
           });
}

QString ReceivedListing(const Session& s)
{
    return DecodeText(s.DataSocket->FileData, s.ServerTextEncoding);
}

FTPOperation ExecuteGetDirListImmediateSteps()
{
    return InSession({"GetDirListImmediate", FTPSuccess::kListed}, Do(ForgetListing), ListWorkingDirectory());
}

FTPOperation ExecuteGetDirListSteps()
{
    return FullSession({"GetDirList", FTPSuccess::kListed, "Start Get Directory List Sequence"},
                       Do(ForgetListing), OptionalChangeDirectory() + AsciiType() + ListWorkingDirectory());
}

} // namespace zmr::steps
