#include "app/app.h"
#include "help/viewer_fixture.h"
#include "mainwindow/window1.h"
#include "platform/folders.h"
#include "support/test_clock.h"

namespace zmr::test {
namespace {

using HelpMenu = HelpFixture;

TEST_F(HelpMenu, OpensTheShippedBookInTheViewerAndInTheBrowser)
{
    const TestClock clock;
    const QString preferences = PreferencesFolder();
    ASSERT_TRUE(QDir().mkpath(preferences));
    ASSERT_TRUE(ReplaceFile(preferences + "ZMRUtilPrefs", "First\n1\nwinLEFT\n15\nwinTOP\n25\n"));
    App app;
    ASSERT_TRUE(app.Event_Open(ZMR_DIST_DIR));
    desktop.messages.clear(); // a computer without serial ports has said so
    const auto choose = [](const char* item) { Window1::instance().findChild<QAction*>(item)->trigger(); };

    choose("HelpZMRUtilHelp");
    EXPECT_TRUE(Page().startsWith("Welcome\n"));
    EXPECT_EQ(Rows("HelpList").value(0), "Welcome*");
    EXPECT_EQ(Viewer().pos(), QPoint(95, 105));
    Press("BtnHome");
    EXPECT_TRUE(Page().startsWith("All topics\n"));

    // The test program stands in for the real one, whose folder is the one that the build lays out.
    choose("BrowserHelp");
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString page = QDir(ApplicationFolder()).relativeFilePath(desktop.opened[0].toLocalFile());
    EXPECT_EQ(page, "Help/ZMRVovadoz.htm");
    EXPECT_TRUE(QFileInfo::exists(ZMR_DIST_DIR + page));
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

} // namespace
} // namespace zmr::test
