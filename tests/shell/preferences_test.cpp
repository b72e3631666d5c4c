/*
 * Checks the preferences file, in which a line with a name is followed by a line with its value.
 * Tests load a content, read or set values and write the file back. Names match in any letter
 * case, and the first of several equal names counts.
 */
#include "platform/folders.h"
#include "shell/preferences.h"
#include "support/full_disk.h"
#include "support/support.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace zmr::test {
namespace {

struct Preferences : testing::Test {
    // Points the configuration folder at the temporary one, so that InitPrefFile finds the file
    // that Load has written.
    Preferences() { qputenv("XDG_CONFIG_HOME", folder.Path().toUtf8()); }

    void Load(const QByteArray& content)
    {
        folder.Write("Prefs", content);
        prefs.InitPrefFile("Prefs");
    }

    TempFolder folder;
    VORAEasyPrefs prefs;
};

TEST_F(Preferences, ReadsPairsWhateverTheLineEndsAndLetterCase)
{
    // Only "true" is true, in any letter case; "1" gives false even where the default is true.
    // "Last" has no value line and reads as empty, not as its default.
    Load("Tab\r\n3\rtab\n4\nOn\nTRUE\nOne\n1\nHalf\n-3.9\nName\nGrüße\nLast");
    EXPECT_EQ(prefs.GetPrefNumber("TAB", 0), 3);
    EXPECT_TRUE(prefs.GetPrefBoolean("On", false));
    EXPECT_FALSE(prefs.GetPrefBoolean("One", true));
    EXPECT_EQ(prefs.GetPrefNumber("Half", 0), -3);
    EXPECT_EQ(prefs.GetPrefString("Name", {}), "Grüße");
    EXPECT_EQ(prefs.GetPrefString("Last", "default"), "");
    EXPECT_EQ(prefs.GetPrefNumber("Absent", -7), -7);
}

TEST_F(Preferences, WritesBackWhatItDoesNotKnowAndKeepsPairsInStep)
{
    Load("Tab\n3\nForeign\n\ntab\n4\n");
    prefs.SetPrefNumber("TAB", -5);
    // Line breaks in a value become blanks, since a value of three lines would shift every pair
    // after it.
    prefs.SetPrefString("Macro", "a\r\nb\nc");
    prefs.SetPrefBoolean("Verbose", true);
    prefs.WritePrefsFile();
    EXPECT_EQ(folder.Read("Prefs"), "Tab\n-5\nForeign\n\ntab\n4\nMacro\na b c\nVerbose\ntrue\n");
}

TEST_F(Preferences, AFailedWriteLeavesTheOldFile)
{
    Load("Tab\n3\n");
    prefs.SetPrefNumber("Tab", 4);
    {
        const FullDisk full;
        prefs.WritePrefsFile();
    }
    EXPECT_EQ(folder.Read("Prefs"), "Tab\n3\n");
    // No temporary file may be left beside the old one.
    EXPECT_EQ(folder.Names(), QStringList{"Prefs"});
}

TEST_F(Preferences, WhatCouldNotBeReadIsNotOverwritten)
{
    // A pipe, since no permission keeps a file from the superuser.
    ASSERT_EQ(mkfifo(qPrintable(folder.Path("Prefs")), 0600), 0);
    prefs.InitPrefFile("Prefs");
    prefs.SetPrefNumber("Tab", 4);
    prefs.WritePrefsFile();
    // The pipe is still there, so the write was skipped instead of putting a new file in its
    // place.
    EXPECT_FALSE(QFileInfo(folder.Path("Prefs")).isFile());
}

} // namespace
} // namespace zmr::test
