/*
 * Builds help volumes byte by byte and checks how they are parsed and unpacked. The helpers nest:
 * a volume wraps files and folders, and every length or count in them is written by the same
 * number helper. The first test hands the bytes straight to the parser. The other tests go through
 * the engine, look at the temporary folder it fills on disk, and read the messages that the
 * fixture's desktop records.
 */
#include "help/content/virtual_volume.h"
#include "help/viewer_fixture.h"

#include <QDir>
#include <QtEndian>

namespace zmr::test {
namespace {

using testing::ElementsAre;
using HelpVolume = HelpFixture;

// Lengths and counts take four bytes, highest byte first: 4 becomes 00 00 00 04. The cast keeps
// the low 32 bits, so 0xFFFFFFFF can be passed as it stands.
QByteArray Number(qsizetype value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(static_cast<quint32>(value), bytes.data());
    return bytes;
}

// Sizes count bytes, not characters. File("a", "text") takes 1 + 4 + 1 + 4 + 4 = 14 bytes.
QByteArray File(const QByteArray& name, const QByteArray& data = {})
{
    return "F" + Number(name.size()) + name + Number(data.size()) + data;
}

// Unlike in a file, the second number counts the direct items and not their bytes, so a reader
// finds the end of a folder only by reading its items.
QByteArray Folder(const QByteArray& name, const QByteArrayList& items)
{
    return "D" + Number(name.size()) + name + Number(items.size()) + items.join();
}

QByteArray Volume(const QByteArrayList& items)
{
    return "ZMRVV1" + Number(items.size()) + items.join();
}

// Wraps from the inside out: depth 2 gives d/d/leaf, and depth 0 the bare file.
QByteArray NestedFolders(int depth)
{
    QByteArray item = File("leaf");
    for (int i = 0; i < depth; ++i)
        item = Folder("d", {item});
    return item;
}

TEST_F(HelpVolume, ChecksLengthsAndDepth)
{
    const QByteArray sound = Volume({File("a", "text"), NestedFolders(kMaxVolumeDepth)});
    EXPECT_TRUE(ParseVolume(sound));
    // Cuts the volume at every place, from no bytes at all to one byte short, so a cut inside a
    // number, a name, the data or a list of items has to be noticed.
    for (qsizetype length = 0; length < sound.size(); ++length)
        EXPECT_FALSE(ParseVolume(sound.first(length))) << length;

    // In order: a byte too many at the end, one folder too deep, an unknown item letter, and then
    // a count and a name length of 4294967295 with next to nothing behind them.
    for (const QByteArray& broken : QByteArrayList{
             sound + "x", Volume({NestedFolders(kMaxVolumeDepth + 1)}), Volume({"X" + File("a").mid(1)}),
             "ZMRVV1" + Number(0xFFFFFFFF), Volume({"F" + Number(0xFFFFFFFF) + "a"})})
        EXPECT_FALSE(ParseVolume(broken)) << broken.toHex().toStdString();
}

TEST_F(HelpVolume, BecomesAPrivateHelpFolderThatEndsWithTheEngine)
{
    Open();
    Engine().VVInitialize(help.Write(
        "book.vv", Volume({File("helptoc.xml", "<helpbook/>"), Folder("é", {File("a.htm", "packed")}),
                           File("helpindex.xml", "<helpindex/>")})));
    EXPECT_TRUE(ShownViewers().isEmpty());
    const QString folder = Engine().HelpFolder;
    Engine().Run(QFileInfo(folder + "é/a.htm"));
    EXPECT_EQ(Page(), "packed");
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_FALSE(QFile::permissions(folder) &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    // The unpacked folder belongs to the engine and has to go when the engine does.
    RozUvuzGlobals::RozUvuz.reset();
    EXPECT_FALSE(QFile::exists(folder));
}

TEST_F(HelpVolume, ReportsWhatItRefusesOrCannotCopyAndGoesOn)
{
    const QByteArray escape = "../.." + help.Path("escaped").toUtf8();
    // The name with a zero byte is given its length of 3, since a plain literal would end at the
    // zero.
    Engine().VVInitialize(help.Write(
        "book.vv",
        Volume({File(""), File("."), Folder("..", {File("up")}), File(escape), File({"a\0b", 3}),
                Folder("folder", {}), File("folder"), File("file"), Folder("file", {File("x")})})));

    // Of the nine items, five have unusable names and two clash with an earlier item of the same
    // name, which makes seven messages. One of them is worded differently.
    EXPECT_EQ(desktop.explanations.size(), 7);
    EXPECT_EQ(desktop.explanations.filter("One or more VirtualVolume files could not be copied").size(), 6);
    // QDir sorts by name, so "file" comes first although the volume holds the folder earlier.
    EXPECT_THAT(QDir(Engine().HelpFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("file", "folder"));
    EXPECT_FALSE(QFile::exists(help.Path("escaped")));
}

TEST_F(HelpVolume, AMissingVolumeLeavesAnEmptyHelpFolder)
{
    const RozUvuzEngine engine({}, true);
    EXPECT_THAT(desktop.explanations, ElementsAre(Has("A temporary help folder")));
    // QDir also calls a folder empty that does not exist, hence the separate check.
    EXPECT_TRUE(QDir(engine.HelpFolder).exists() && QDir(engine.HelpFolder).isEmpty());
}

} // namespace
} // namespace zmr::test
