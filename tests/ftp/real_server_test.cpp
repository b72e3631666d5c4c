/*
 * Drives an FTP session through listing, transfer, rename and delete against the RealFtpServer of
 * the fixture. Most tests follow one path: a Tree of names and contents is written to one side,
 * the session moves or changes it, and ReadTree reads the result back for a single comparison that
 * also shows leftovers and empty folders. The parameterised tests run in passive and active mode,
 * with and without TLS, and start on a session that SetUp has already logged on. The last test
 * does its own logon, because the refusal of that logon is what it checks.
 */
#include "ftp/fixture.h"

#include <QDirIterator>

#include <filesystem>

namespace zmr::test {
namespace {

using Tree = QMap<QString, QByteArray>;

/// A name that ends with "/" is a folder.
const Tree kAwkwardTree{{".hidden", "dot"},
                        {"README", "upper"},
                        {"readme", "lower"},
                        {" two  blanks ", "blanks"},
                        {"x", "plain"},
                        {" x", "blank first"},
                        {"  x", "two blanks first"},
                        {"a  b", "two blanks"},
                        {"*star", "star"},
                        {"café", "accent"},
                        {"a -> b", "arrow"},
                        {"Jan 15 2004 notes", "date"},
                        {"up/", ""},
                        {"up/data", Noise(70000)},
                        {"up/UP/", ""},
                        {"up/UP/deep", "deep"},
                        {"~home/", ""},
                        {"~home/file", "tilde"},
                        {"say \"hi\"/", ""},
                        {"say \"hi\"/x", "quote"},
                        {"nothing here/", ""},
                        {" ../", ""},
                        {" ../in dots", "dots"},
                        {" ./", ""},
                        {"~tilde", "tilde file"},
                        {"empty", ""},
                        {"up/UP/empty", ""}};

/// Servers list an entry older than half a year with its year in place of its time.
enum class Age { kRecent, kYearOld };

// Sorted keys put a folder entry such as "up/" before "up/data". Callers also pass files whose
// folder has no entry of its own, so this relies on folder.Write to make missing parents.
void WriteTree(const TempFolder& folder, const QString& top, const Tree& tree, Age age = Age::kRecent)
{
    for (const auto [name, content] : tree.asKeyValueRange()) {
        if (name.endsWith(u'/'))
            QDir().mkpath(folder.Path(top + name));
        else
            folder.Write(top + name, content);
    }
    if (age == Age::kYearOld) {
        // The times are set in a second pass, after the whole tree exists: creating an entry
        // renews the modification time of the folder that holds it, so a folder aged earlier would
        // look recent again.
        const auto yearAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(365);
        for (const QString& name : tree.keys())
            std::filesystem::last_write_time(folder.Path(top + name).toStdString(), yearAgo);
    }
}

// Puts a prefix before the names, so "up/data" below "old/" becomes "old/up/data". The prefix
// folder gets no entry of its own; a caller that expects it must add "old/" itself.
Tree Below(const QString& folder, const Tree& tree)
{
    Tree moved;
    for (const auto [name, content] : tree.asKeyValueRange())
        moved[folder + name] = content;
    return moved;
}

// The inverse of WriteTree. The top must be empty or end with "/", because its length is cut off
// the front of the paths to get the relative names.
Tree ReadTree(const TempFolder& folder, const QString& top)
{
    Tree tree;
    // Without the Hidden flag, names that begin with a dot, such as ".hidden", would be missing
    // from the comparison. The iterator does not descend into linked folders, since FollowSymlinks
    // is not given.
    QDirIterator items(folder.Path(top),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QString name = items.next().mid(folder.Path(top).size());
        // isDir looks through links, so a link to a folder would appear here as a folder entry and
        // spoil the comparison.
        tree[items.fileInfo().isDir() ? name + u'/' : name] = folder.Read(top + name);
    }
    return tree;
}

struct Mode {
    const char* name;
    bool passive;
    bool tls;
};

class RealServer : public SessionTest, public testing::WithParamInterface<Mode> {
protected:
    void SetUp() override
    {
        AimAt(server.Port());
        session.PassiveMode = GetParam().passive;
        session.FTPS = GetParam().tls;
        session.SetServerEncoding(QStringConverter::Utf8);
        // The certificate has to be trusted before the logon, or the handshake fails as in the
        // last test of this file. A failed assertion in SetUp keeps the test body from running.
        if (session.FTPS)
            server.TrustCertificate();
        ASSERT_EQ(Run(&Session::Logon), kConnected);
    }

    // The directory stays set after the run, so later operations on the same session still use it
    // until another one is set.
    QString RunIn(const QString& directory, const Starter& start)
    {
        session.SetServerDirectoryPathName(directory);
        return Run(start);
    }

    // The session takes names from the end of the queue. That matters for renames, where the new
    // name is queued before the old one.
    QString RunOn(const QStringList& names, const Starter& start)
    {
        Queue(names);
        return Run(start);
    }

    // Must be declared before the server, whose initializer needs the path. Destruction runs the
    // other way round, so the server goes before the folder that it serves.
    TempFolder remote;
    RealFtpServer server{remote.Path(), GetParam().tls ? RealFtpServer::kTlsOnly : RealFtpServer::kOpen};
};

// The name function ends test names in the mode, as in "Ftp/RealServer.UploadsATree/PassiveTls",
// which lets a filter pick one mode.
INSTANTIATE_TEST_SUITE_P(Ftp, RealServer,
                         testing::Values(Mode{"Passive", true, false}, Mode{"Active", false, false},
                                         Mode{"PassiveTls", true, true}, Mode{"ActiveTls", false, true}),
                         [](const auto& test) { return test.param.name; });

TEST_P(RealServer, ListsAndDownloadsOnAnOpenSession)
{
    const Tree files{{"big.hex", Noise(12'000'000)}, {"empty", ""}, {"notes.rtf", "new"}};
    WriteTree(remote, "ZMR/firmware/", files);
    // The old content is longer than the new "new", so a download that overwrote the file without
    // shortening it would leave a tail behind.
    local.Write("notes.rtf", "old and longer");

    EXPECT_THAT(RunIn("/nowhere", &Session::ChangeDir), Has("Error: 550"));
    EXPECT_EQ(RunIn("/ZMR/firmware", &Session::ChangeDir), kChanged);
    // With bare names the whole list can be compared exactly; the full listing carries sizes and
    // dates, which is why the next test only looks for " 5000 " in it.
    session.UseNameList = true;
    EXPECT_EQ(Run(&Session::GetDirList), kListed);
    EXPECT_EQ(session.DirectoryFileList, "big.hex\r\nempty\r\nnotes.rtf\r\n");
    EXPECT_EQ(session.CurrentWorkingDirectory, "/ZMR/firmware");

    EXPECT_THAT(RunOn({"missing"}, &Session::GetSingleFile), Has("Error: 550"));
    for (const QString& name : files.keys())
        EXPECT_EQ(RunOn({name}, &Session::GetSingleFile), kFileDone);
    EXPECT_EQ(ReadTree(local, ""), files);

    // The local file is cut to its first 1500 bytes, so the restart asks from offset 1500 and
    // appends the rest. A wrong offset would show in the comparison of contents.
    local.Write("big.hex", files["big.hex"].left(1500));
    EXPECT_EQ(RunOn({"big.hex"}, &Session::RestartGetSingleFile), kFileDone);
    EXPECT_THAT(reports->trace, Has("REST 1500"));
    EXPECT_EQ(ReadTree(local, ""), files);
    EXPECT_EQ(Run(&Session::Logoff), Ok("Logoff Complete."));
}

TEST_P(RealServer, ListsAndDownloadsInSessionsOfTheirOwn)
{
    const Tree files{{"a", Noise(5000)}, {"b", ""}, {"c", "c"}};
    WriteTree(remote, "pub/", files);
    WriteTree(remote, "", {{"void/", ""}});

    EXPECT_EQ(RunIn("pub", &Session::StartGetDirList), kListed);
    EXPECT_THAT(session.DirectoryFileList, Has(" 5000 "));
    EXPECT_EQ(RunOn(files.keys(), &Session::StartGetFile), kFileDone);
    EXPECT_EQ(ReadTree(local, ""), files);
    // "void" lies beside "pub", not in it. It is found because this run logs on afresh instead of
    // staying in the directory of the last one.
    EXPECT_EQ(RunIn("void", &Session::StartGetDirList), kListed);
    EXPECT_EQ(session.DirectoryFileList, "");
    EXPECT_EQ(Run(&Session::GetWorkingDir), "Data Socket is no longer active.");
}

TEST_P(RealServer, DownloadsATreeHoweverItsPathIsWritten)
{
    Tree expected = kAwkwardTree;
    expected["zero"] = "";
    WriteTree(remote, "top/", expected);
    WriteTree(remote, "top/old/", kAwkwardTree, Age::kYearOld);
    QFile::link("README", remote.Path("top/to file"));
    // Following this link would lead round in a circle, so it must be skipped with a report, and
    // the expected tree has no entry for it.
    QFile::link("..", remote.Path("top/up/to parent"));
    // In a listing this link reads "c -> d -> café", so its name cannot be found by cutting at the
    // first arrow. It must arrive as a file with the content of "café".
    QFile::link("café", remote.Path("top/c -> d"));
    expected["to file"] = "upper";
    expected["c -> d"] = kAwkwardTree["café"];
    expected.insert(Below("old/", kAwkwardTree));
    expected["old/"] = "";

    // The three spellings give the same result: "/top" and "top/" create the folder "top" in the
    // target, while "/" copies the content of the root, which is "top" alone.
    const QList<std::pair<QString, Starter>> cases{
        {"/top", &Session::GetDir}, {"/", &Session::GetDir}, {"top/", &Session::StartGetDir}};
    for (const auto& [directory, start] : cases) {
        SCOPED_TRACE(directory.toStdString());
        const TempFolder target;
        session.SetLocalDirectoryPathName(target.Path());
        EXPECT_EQ(RunIn(directory, start), kTreeDone);
        EXPECT_THAT(target.Names(), ElementsAre("top"));
        EXPECT_EQ(ReadTree(target, "top/"), expected);
    }
    EXPECT_THAT(reports->statuses, Has("Skipped link /top/up/to parent"));
}

TEST_P(RealServer, UploadsAndResumesFiles)
{
    // The sizes lie around the 2048-byte pieces of an upload: nothing, exactly two pieces, two
    // pieces and a rest of 904, and many pieces.
    const Tree files{{"0", ""}, {"4096", Noise(4096)}, {"5000", Noise(5000)}, {"big", Noise(300'000)}};
    WriteTree(local, "", files);
    for (const QString& name : files.keys())
        EXPECT_EQ(RunOn({name}, &Session::PutSingleFile), kFileDone);
    EXPECT_EQ(ReadTree(remote, ""), files);

    // The progress counts what this run sends, not what the server already had: 3000 bytes present
    // leave 2000, none leave 5000, and a complete file ends with a report of 0.
    for (const int present : {3000, 0, 5000}) {
        remote.Write("5000", files["5000"].left(present));
        EXPECT_EQ(RunOn({"5000"}, &Session::RestartPutSingleFile), kFileDone);
        EXPECT_EQ(reports->progress.last(), 5000 - present);
        EXPECT_EQ(ReadTree(remote, ""), files);
    }

    QFile::remove(local.Path("4096"));
    EXPECT_EQ(RunOn({"4096"}, &Session::PutSingleFile), "Cannot Find File: 4096");
    EXPECT_EQ(ReadTree(remote, ""), files);

    WriteTree(local, "", files);
    EXPECT_EQ(RunIn("in", &Session::MakeDir), Ok("Directory Created."));
    EXPECT_EQ(RunOn(files.keys(), &Session::StartPutFile), kFileDone);
    EXPECT_EQ(ReadTree(remote, "in/"), files);
}

TEST_P(RealServer, UploadsATree)
{
    WriteTree(local, "", kAwkwardTree);
    // One folder of the tree already exists on the server, so the upload has to cope with a folder
    // that it need not create.
    WriteTree(remote, "", {{"here/up/", ""}});

    EXPECT_EQ(RunIn("/here", &Session::ChangeDir), kChanged);
    // The name queued beforehand is neither uploaded nor left in the queue: the remote tree
    // matches exactly and the count is -1 afterwards.
    EXPECT_EQ(RunOn({"queued earlier"}, &Session::PutDir), kTreeDone);
    EXPECT_EQ(ReadTree(remote, "here/"), kAwkwardTree);
    EXPECT_EQ(session.GetFileCount(), -1);
    EXPECT_EQ(Run(&Session::GetDirList), kListed);
    EXPECT_EQ(session.CurrentWorkingDirectory, "/");

    EXPECT_EQ(RunIn("/new", &Session::StartPutDir), kTreeDone);
    EXPECT_EQ(ReadTree(remote, "new/"), kAwkwardTree);
}

TEST_P(RealServer, DeletesATreeAndNothingBesideIt)
{
    // "Top" differs from "top" only in case, and the links below point into it. Deleting must
    // remove the links themselves and leave their targets alone.
    const Tree survivors{{"Top/", ""}, {"Top/kept", "kept"}};
    WriteTree(remote, "", survivors);

    for (const Starter start : {&Session::DeleteDir, &Session::StartDeleteDir}) {
        WriteTree(remote, "top/", kAwkwardTree);
        WriteTree(remote, "top/old/", kAwkwardTree, Age::kYearOld);
        QFile::link("../Top", remote.Path("top/to folder"));
        QFile::link("../../Top/kept", remote.Path("top/up/to file"));
        EXPECT_EQ(RunIn("/top/", &Session::ChangeDir), kChanged);
        EXPECT_EQ(Run(start), Ok("The directory has been deleted."));
        EXPECT_EQ(ReadTree(remote, ""), survivors);
    }
}

TEST_P(RealServer, RenamesAndDeletesFiles)
{
    // Pairs are queued as new name, then old name: {"new a", "a"} turns "a" into "new a".
    WriteTree(remote, "", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});

    EXPECT_EQ(RunOn({"new a", "a"}, &Session::RenameSingleFile), Ok("File Rename Complete."));
    EXPECT_EQ(RunOn({"d"}, &Session::DeleteSingleFile), Ok("File has been deleted."));
    EXPECT_EQ(RunOn({"new b", "b", "new c", "c"}, &Session::StartRenameFile), Ok("File Rename Complete."));
    EXPECT_EQ(ReadTree(remote, ""), (Tree{{"new a", "1"}, {"new b", "2"}, {"new c", "3"}}));
    EXPECT_EQ(RunOn({"new a", "new c"}, &Session::StartDeleteFile), Ok("File has been deleted."));
    EXPECT_THAT(remote.Names(), ElementsAre("new b"));
}

TEST_P(RealServer, RunsSingleCommands)
{
    EXPECT_EQ(RunIn("made", &Session::MakeDir), Ok("Directory Created."));
    // The order matters: the path "made" is relative, so it can be removed only after ParentDir
    // has led back out of it.
    EXPECT_EQ(Run(&Session::ChangeDir), kChanged);
    EXPECT_EQ(Run(&Session::GetWorkingDir), Ok("The working directory has been transferred."));
    EXPECT_EQ(Run(&Session::ParentDir), kChanged);
    EXPECT_EQ(Run(&Session::RemoveDir), Ok("Empty Directory Removed."));
    EXPECT_EQ(Run(&Session::GetStatus), Ok("System information received."));
    EXPECT_EQ(Run(&Session::GetSystemInfo), Ok("System information received."));
    EXPECT_EQ(Run(&Session::AbortTransfer), Ok("Transfer Aborted"));
    EXPECT_EQ(Run([](Session& s) { s.SITECommand("HELP"); }), Ok("FTP SITE command complete"));

    const QString path = remote.Write("file", "x");
    session.ChmodMask = "700";
    EXPECT_EQ(RunOn({"file"}, &Session::ChmodSingleFile), Ok("Chmod Command Complete."));
    EXPECT_TRUE(QFileInfo(path).isExecutable());
    EXPECT_THAT(remote.Names(), ElementsAre("file"));
}

using Ftps = SessionTest;

TEST_F(Ftps, TheLogonGoesOnlyToAVerifiedServer)
{
    RealFtpServer server(local.Path(), RealFtpServer::kTlsOnly);
    const QString handshakeFailed = "Error: 213";
    AimAt(server.Port());
    session.FTPS = true;
    // The server is tried untrusted first, then trusted but under a name that its certificate
    // lacks. Both fail in the handshake, and the trace shows that not even the user name was sent.
    EXPECT_EQ(Run(&Session::Logon), handshakeFailed);

    server.TrustCertificate();
    session.ServerAddress = "localhost"; // which the certificate does not name
    EXPECT_EQ(Run(&Session::Logon), handshakeFailed);
    EXPECT_THAT(reports->trace, Not(Contains(Has("USER"))));
}

} // namespace
} // namespace zmr::test
