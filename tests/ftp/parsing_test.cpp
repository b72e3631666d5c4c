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
        {"-rw-r--r--   1 operator operator        7 Feb 03  2024  x",
         {" x", false, true, 7, "2024", "Feb 03", "rw-r--r--"}},
        {"-rw------- 1 may 20 2024 Jan 15 12:34 x", {"x", false, true, 2024, "12:34", "Jan 15", "rw-------"}},
        {"-rw 7 Jan 15 12:34 x", {"x", false, true, 0, "12:34", "Jan 15", "rw"}},
        {"lrwxrwxrwx 1 u g 3 Jan 15 12:34 new -> old",
         {"new", true, true, 3, "12:34", "Jan 15", "rwxrwxrwx"}},
        {"01-15-04  12:34PM       <dir>          my  docs",
         {"my  docs", true, false, 0, "12:34PM", "01-15-04"}},
        {"01-15-2004  02:34 99 a May 5 2020 b", {"a May 5 2020 b", false, true, 99, "02:34", "01-15-2004"}},
        {"01-15-04 12:34PM <DIR> ..", {"..", true, false, 0, "12:34PM", "01-15-04"}},
        {"12-01-24  10:00AM       <DIR>          ..", {"..", true, false, 0, "10:00AM", "12-01-24"}},
        {"12-29-26  07:45                    5  lead.txt",
         {" lead.txt", false, true, 5, "07:45", "12-29-26"}},
        {"01-15-04  12:34PM 7                     x", {"x", false, true, 7, "12:34PM", "01-15-04"}},
    };
    for (const auto& [line, entry] : cases)
        EXPECT_EQ(ParseDirListLine(line), entry) << line.toStdString();

    // Outside the columns of IIS a DOS line does not show the blanks that a name begins with, so its "."
    // or ".." may be " ." or " ..".
    for (const char* line :
         {"", "      ", "total 24", "Jan 15 12:34 a b", "-rw-r--r-- 1 u g 5 Jan 15",
          "-rw-r--r-- 1 u g 5 Jan 15 ", "01-15-04 12:34PM <DIR>", "01-15-04 12:34PM <DIR>  .",
          "01-15-04  12:34PM        <DIR>          ..", "01-15-04  12:34PM      <DIR>            ..",
          "+i8388621.48594,m825718503,r,s280,\tdjb.html", "type=file;size=7;modify=20240203; a"})
        EXPECT_EQ(ParseDirListLine(line), Entry()) << line;
}

TEST(FtpListingLine, KeepsANameAsItIs)
{
    // As servers list an entry of today and one of a year ago: the year is aligned to the right of the
    // time's five places, and then one blank sets the name apart. Or all columns are set apart alike.
    // In the DOS form of IIS and of ProFTPD's Windows style, the name has a column of its own.
    const QStringList forms{"-rw-r--r-- 1 u g 1 Jan 15 12:34 ",
                            "-rw-r--r--   1 operator operator        7 Feb 03  2024 ",
                            "-rw-r--r--    1 0        0               3 Feb 03  2024 ",
                            "drwxr-xr-x    2 0          0                4096 Feb  3  2024 ",
                            "-rw-r--r--   1 root     root            3 Feb  3 09:07 ",
                            "-rw-r--r--   1   u   g   1   Jan   15   12:34   ",
                            "-rw-r--r--   1   u   g   1   Jan   15   2004   ",
                            "12-29-26  07:45       <DIR>          ",
                            "12-29-26  07:44                    6 ",
                            "01-15-24  10:00AM       <dir>          ",
                            "01-15-2024  10:00AM           4294967296 "};
    for (const QString& form : forms) {
        for (const QString name : {"my old  file", "padded ", "May 5 2020 minutes", "a -> b", "12:34", "x",
                                   " x", "  x", " ..", " ."})
            EXPECT_EQ(ParseDirListLine(form + name).Name, name) << (form + name).toStdString();
    }

    // Blanks that a name begins with show where the line puts more before it than between its columns.
    const QList<std::pair<QString, QString>> padded{
        {"-rw-r--r--   1   u   g   1   Jan   15   12:34   x", "x"},
        {"-rw-r--r--   1   u   g   1   Jan   15   12:34     x", "  x"},
        {"-rw-r--r-- 1 u g 1 Jan 15  2004 x", "x"},
        {"-rw-r--r-- 1 u g 1 Jan 15  2004   x", "  x"},
        {"-rw-r--r-- 1 u g 1 Jan  5 12:34  x", " x"},
        {"-rw-r--r--  1  u  g  1  Jan  15  2004 x", "x"},
    };
    for (const auto& [line, name] : padded)
        EXPECT_EQ(ParseDirListLine(line).Name, name) << line.toStdString();

    // A link's size is the length of its target in the bytes that the server sent.
    const QString link = "lrwxrwxrwx 1 u g %1 Jan 15 12:34 a -> b -> %2";
    const QList<std::tuple<QString, QString, QStringConverter::Encoding, QString>> links{
        {"1", "c", QStringConverter::Latin1, "a -> b"},
        {"6", "c", QStringConverter::Latin1, "a"},
        {"99999999999999999999", "c", QStringConverter::Latin1, "a"},
        {"2", "ü", QStringConverter::Utf8, "a -> b"},
        {"7", "ü", QStringConverter::Utf8, "a"},
        {"1", "ü", QStringConverter::Latin1, "a -> b"},
    };
    for (const auto& [size, target, encoding, name] : links)
        EXPECT_EQ(ParseDirListLine(link.arg(size, target), encoding).Name, name) << size.toStdString();
    EXPECT_EQ(Squeeze("a   b--  -cc", u" -"), "a b- -cc");
}

TEST(FtpDirectoryTree, AListingIsFiledAndHandedOutLastFirst)
{
    const QString listing = "total 12\r\n"
                            "   \r\n"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 .\r\n"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 ..\n"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 A\r"
                            "drwxr-xr-x 2 u g 0 Jan 15 12:34 a\r\n"
                            "-rw-r--r-- 1 u g 0 Jan 15 12:34 LINK\r\n"
                            "lrwxrwxrwx 1 u g 1 Jan 15 12:34 link -> a";
    DirectoryList tree{FTPDirectoryClass("/")};
    ASSERT_EQ(ParseDirectoryList(listing, QStringConverter::Latin1, tree, 0), std::nullopt);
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
    // A DOS line outside the columns of IIS does not show the blanks that " x" begins with.
    const QString listing = "01-15-04 12:34PM 0 x\r\n"
                            "01-15-04 12:34PM 0 a  b\r\n"
                            "01-15-04 12:34PM 0  x\r\n";
    DirectoryList tree{FTPDirectoryClass("/top")};
    EXPECT_EQ(ParseDirectoryList(listing, QStringConverter::Latin1, tree, 0),
              R"(Error: The directory list names this twice: "/top/x")");

    for (const QString apart : {"drwxr-xr-x 2 u g 0 Jan 15 12:34 x\r\n"
                                "-rw-r--r-- 1 u g 0 Jan 15  2004  x\r\n"
                                "-rw-r--r-- 1 u g 0 Jan 15  2004 a  b\r\n",
                                "01-15-04  12:34PM       <DIR>          x\r\n"
                                "01-15-04  12:34PM                    0  x\r\n"
                                "01-15-04  12:34PM                    0 a  b\r\n"}) {
        tree = {FTPDirectoryClass("/top")};
        ASSERT_EQ(ParseDirectoryList(apart, QStringConverter::Latin1, tree, 0), std::nullopt);
        EXPECT_EQ(tree[0].GetNextFileName(), "a  b");
        tree[0].DeleteFile("a  b");
        EXPECT_EQ(tree[0].GetNextFileName(), " x");
        EXPECT_EQ(tree[0].GetNextSubDirectoryName(), "/top/x");
    }
}

} // namespace
} // namespace zmr
