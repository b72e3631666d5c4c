#include "ftp/fixture.h"
#include "ftp/paths.h"

namespace zmr::test {
namespace {

TEST(FtpPaths, AreCutAtTheirDelimiters)
{
    const QList<QStringList> cases{
        // path, GetDirFromPath, UpOneLocalDirectory, GetFileFromPath
        {"/docs/a.txt", "/docs/", "/docs/", "a.txt"},
        {"/docs/sub/", "/docs/sub/", "/docs/", ""},
        {"/", "/", "", ""},
        {"a:b", "", "", "a:b"},
        {"", "", "", ""},
    };
    for (const QStringList& row : cases) {
        const QString& path = row.first();
        EXPECT_EQ(QStringList({path, GetDirFromPath(path), UpOneLocalDirectory(path), GetFileFromPath(path)}),
                  row);
    }
}

TEST(FtpSettings, QueuesAreLastInFirstOut)
{
    const TempFolder folder;
    FTPSettings settings;
    for (const char* name : {"first", "drop", "DROP"})
        settings.AddFileName(name);
    settings.SetLocalFolderItem(QFileInfo(folder.Write("sub/last", "x")));
    EXPECT_EQ(settings.GetLocalDirectoryPathName(), folder.Path("sub/"));
    settings.SetLocalFolderItem(QFileInfo(folder.Path("sub")));
    EXPECT_EQ(settings.GetLocalDirectoryPathName(), folder.Path("sub/"));

    settings.DeleteFileName("Drop");
    for (const char* name : {"last", "first", ""})
        EXPECT_EQ(settings.GetNextFileName(), name);

    settings.AddFile(QFileInfo("/a"));
    settings.AddFile(QFileInfo("/b"));
    for (const char* path : {"/b", "/a", "none"})
        EXPECT_EQ(settings.GetNextFolderItem().value_or(QFileInfo("none")).filePath(), path);
}

TEST(FtpSettings, DeleteLocalFileTakesOnlyAFileOfTheLocalFolder)
{
    const TempFolder folder;
    folder.Write("outside", "x");
    folder.Write("in/file", "x");
    QDir().mkdir(folder.Path("in/empty"));
    FTPSettings settings;
    settings.SetLocalDirectoryPathName(folder.Path("in/"));

    for (const char* name : {"file", "empty", "", ".", "../outside", "missing"})
        settings.DeleteLocalFile(name);
    EXPECT_THAT(folder.Names("in"), ElementsAre("empty"));
    EXPECT_THAT(folder.Names(), ElementsAre("in", "outside"));
}

TEST(FtpUploadList, ListsEmptyFilesAndFollowsLinksButNoCycleAndStopsAtABrokenOne)
{
    const TempFolder folder;
    folder.Write("other/file", "");
    QDir().mkdir(folder.Path("top"));
    QFile::link("../other", folder.Path("top/link"));
    QFile::link("../top", folder.Path("other/back"));
    QFile::link("..", folder.Path("top/up"));

    UploadList list;
    EXPECT_EQ(GetFiles(folder.Path("top/"), list), std::nullopt);
    const auto entry = [](UploadEntry::Kind kind, const char* name) {
        return testing::FieldsAre(kind, name, testing::_);
    };
    EXPECT_THAT(list,
                ElementsAre(entry(UploadEntry::kFolderStart, "top"), entry(UploadEntry::kFolderStart, "link"),
                            entry(UploadEntry::kFile, "file"), entry(UploadEntry::kFolderEnd, "link"),
                            entry(UploadEntry::kFolderEnd, "top")));

    QFile::link("gone", folder.Path("other/broken"));
    EXPECT_EQ(GetFiles(folder.Path("top/"), list),
              "Cannot find this path: " + folder.Path("top/link/broken"));
}

} // namespace
} // namespace zmr::test
