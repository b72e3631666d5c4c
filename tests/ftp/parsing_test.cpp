#include "ftp/directory_tree.h"
#include "ftp/listing_line.h"
#include "ftp/protocol.h"
#include "support/support.h"

namespace zmr {
namespace {

QList<int> CodesOf(const QStringList& lines)
{
    ReplyReader reader;
    QList<int> codes;
    for (const QString& line : lines) {
        if (const std::optional<Reply> reply = reader.Read(line))
            codes << reply->code;
    }
    return codes;
}

TEST(FtpReplies, AreFramedByTheirCodes)
{
    const QList<std::pair<QStringList, QList<int>>> cases{
        {{"150 Opening", "226"}, {150, 226}},
        {{"211-Status", "The end is near", "", " 211 indented", "226 another code", "211-more", "211 End"},
         {211}},
        {{"220-Hello", "2200 users", "220", "331 Password"}, {220, 331}},
        {{"", " stray", "250 Done"}, {250}},
        {{"SSH-2.0", "22", "2500 too long", "-50 x", "٢٢٠ other digits"}, {0, 0, 0, 0, 0}},
    };
    for (const auto& [lines, codes] : cases)
        EXPECT_EQ(CodesOf(lines), codes) << lines.first().toStdString();
}

TEST(FtpReplies, APassivePortNeedsSixBytes)
{
    for (const char* reply : {"227 Passive (192,168,1,2,117,48).", "227 =192,168,1,2,117,48",
                              "227 (mode) (192, 168, 1, 2, 117, 48"}) {
        EXPECT_EQ(CalculatePassivePort(reply), 30000) << reply;
        EXPECT_EQ(CalculatePassiveAddress(reply), "192.168.1.2.117.48") << reply;
    }
    for (const char* reply :
         {"227", "227 ()", "227 (1,2,3,4,5)", "227 (1,2,3,4,5,6,7)", "227 (1,2,3,4,256,1)",
          "227 (1,2,3,4,0,0)", "227 (1,2,3,4,-5,6)", "227 (1,2,3,4,5,4294967302)"})
        EXPECT_EQ(CalculatePassivePort(reply), std::nullopt) << reply;
}

TEST(FtpReplies, PathsAndSizes)
{
    EXPECT_EQ(PathOfReply(R"(257 "/a b" is "current")"), "/a b");
    EXPECT_EQ(PathOfReply(R"(257 "/say ""hi""" is it)"), R"(/say "hi")");
    EXPECT_EQ(PathOfReply(R"(257 "/unclosed)"), "/unclosed");
    EXPECT_EQ(PathOfReply("257 /unquoted"), "");

    EXPECT_EQ(SizeOfReply("213 5000000000"), 5'000'000'000);
    for (const char* reply : {"213", "213 many", "213 12 KB", "213 -1", "213 99999999999999999999"})
        EXPECT_EQ(SizeOfReply(reply), std::nullopt) << reply;
}

using Entry = FTPParsedDirListLineClass;

TEST(FtpListingLine, FillsTheWholeRecord)
{
    const QList<std::pair<QString, Entry>> cases{
        {"-rw-r--r-- 1 owner group 1234 Jan 15 12:34 notes.txt",
         {"notes.txt", false, true, 1234, "12:34", "Jan 15", "rw-r--r--"}},
        {"-rw-r--r--   1   owner   group   1234   Jan   15   12:34   notes.txt",
         {"notes.txt", false, true, 1234, "12:34", "Jan 15", "rw-r--r--"}},
        {"drwxr-xr-x 2 may dec 512 FEB  5  2004 docs",
         {"docs", true, false, 512, "2004", "FEB 5", "rwxr-xr-x"}},
        {"-rw------- 1 may 20 2024 Jan 15 12:34 x", {"x", false, true, 2024, "12:34", "Jan 15", "rw-------"}},
        {"-rw 7 Jan 15 12:34 x", {"x", false, true, 0, "12:34", "Jan 15", "rw"}},
        {"lrwxrwxrwx 1 u g 3 Jan 15 12:34 new -> old",
         {"new", true, true, 3, "12:34", "Jan 15", "rwxrwxrwx"}},
        {"01-15-04  12:34PM       <dir>          my  docs",
         {"my  docs", true, false, 0, "12:34PM", "01-15-04"}},
        {"01-15-2004  02:34 99 a May 5 2020 b", {"a May 5 2020 b", false, true, 99, "02:34", "01-15-2004"}},
    };
    for (const auto& [line, entry] : cases)
        EXPECT_EQ(ParseDirListLine(line), entry) << line.toStdString();

    for (const char* line : {"", "      ", "total 24", "Jan 15 12:34 a b", "-rw-r--r-- 1 u g 5 Jan 15",
                             "-rw-r--r-- 1 u g 5 Jan 15 ", "01-15-04 12:34PM <DIR>"})
        EXPECT_EQ(ParseDirListLine(line), Entry()) << line;
}

TEST(FtpListingLine, KeepsANameAsItIs)
{
    for (const QString name : {"my old  file", "padded ", "May 5 2020 minutes", "a -> b", "12:34", " x"})
        EXPECT_EQ(ParseDirListLine("-rw-r--r-- 1 u g 1 Jan 15 12:34 " + name).Name, name);

    // Blanks that a name begins with show where the line puts more before it than between day and time.
    const QList<std::pair<QString, QString>> padded{
        {"-rw-r--r--   1   u   g   1   Jan   15   12:34   x", "x"},
        {"-rw-r--r--   1   u   g   1   Jan   15   12:34     x", "  x"},
        {"-rw-r--r-- 1 u g 1 Jan 15  2004 x", "x"},
        {"-rw-r--r-- 1 u g 1 Jan 15  2004   x", " x"},
        {"-rw-r--r-- 1 u g 1 Jan  5 12:34  x", " x"},
    };
    for (const auto& [line, name] : padded)
        EXPECT_EQ(ParseDirListLine(line).Name, name) << line.toStdString();

    const QString link = "lrwxrwxrwx 1 u g %1 Jan 15 12:34 a -> b -> c";
    EXPECT_EQ(ParseDirListLine(link.arg(1)).Name, "a -> b");
    EXPECT_EQ(ParseDirListLine(link.arg(6)).Name, "a");
    EXPECT_EQ(ParseDirListLine(link.arg("99999999999999999999")).Name, "a");
    EXPECT_EQ(Squeeze("a   b--  -cc", u" -"), "a b- -cc");
}

TEST(FtpDirectoryTree, AListingIsFiledAndHandedOutLastFirst)
{
    const QString listing = "total 12\r\n"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 .\r\n"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 ..\n"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 A\r"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 a\r\n"
                            "prw-r--r-- 1 u g 0 Jan 15 12:34 pipe\r\n"
                            "-rw-r--r-- 1 u g 0 Jan 15 12:34 LINK\r\n"
                            "lrwxrwxrwx 1 u g 1 Jan 15 12:34 link -> a";
    DirectoryList tree{FTPDirectoryClass("/")};
    ASSERT_EQ(ParseDirectoryList(listing, tree, 0), std::nullopt);
    ASSERT_EQ(tree.size(), 3U);
    EXPECT_EQ(GetCurrentDirectoryIndex(tree, "/a"), 2);
    EXPECT_EQ(GetCurrentDirectoryIndex(tree, "/link"), -1);
    EXPECT_EQ(tree[2].GetParentDirectoryName(), "/");

    FTPDirectoryClass& top = tree[0];
    for (const QString name : {"link", "LINK", ""}) {
        EXPECT_EQ(top.GetNextFileName(), name);
        EXPECT_EQ(top.IsLink(name), name == "link");
        top.DeleteFile(name);
    }
    for (const QString path : {"/a", "/A", "", ""}) {
        EXPECT_EQ(top.GetNextSubDirectoryName(), path);
        top.DeleteSubDirectory(path);
    }
}

TEST(FtpDirectoryTree, TwoEntriesThatReadAsOneNameEndTheWalk)
{
    // An older entry's year is padded, so its line does not show the blank that " x" begins with.
    const QString listing = "-rw-r--r-- 1 u g 0 Jan 15 12:34 x\r\n"
                            "-rw-r--r-- 1 u g 0 Jan 15 12:34 a  b\r\n"
                            "-rw-r--r-- 1 u g 0 Jan 15  2004  x\r\n";
    DirectoryList tree{FTPDirectoryClass("/top")};
    EXPECT_EQ(ParseDirectoryList(listing, tree, 0),
              R"(Error: The directory list names this twice: "/top/x")");

    tree = {FTPDirectoryClass("/top")};
    const QString apart = "drwxr-xr-x 2 u g 0 Jan 15 12:34 x\r\n"
                          "-rw-r--r-- 1 u g 0 Jan 15 12:34  x\r\n";
    ASSERT_EQ(ParseDirectoryList(apart, tree, 0), std::nullopt);
    EXPECT_EQ(tree[0].GetNextFileName(), " x");
    EXPECT_EQ(tree[0].GetNextSubDirectoryName(), "/top/x");
}

} // namespace
} // namespace zmr
