#include "app/app.h"
#include "platform/folders.h"
#include "support/window_rig.h"

#include <QApplication>
#include <QTextBrowser>

namespace zmr::test {
namespace {

using Application = SimulatedWindowTest;

TEST_F(Application, StartsOnlyBesideItsBundle)
{
    const TempFolder folder;
    WritePreferences({"First", "1"});
    App app;
    EXPECT_FALSE(app.Event_Open(folder.Path()));
    EXPECT_EQ(desktop.messages, QStringList{"Varnholt ZMR Vovadoz.app not found!"});
    EXPECT_EQ(port, nullptr) << "no main window may have been made";

    const QString licence = folder.Write("Varnholt ZMR Vovadoz.app/Contents/Resources/Help/License.rtf", "");
    EXPECT_TRUE(app.Event_Open(folder.Path()));
    EXPECT_EQ(Globals::appHelpFolder + "License.rtf", licence);
}

TEST_F(Application, TheHelpMenuOpensTheShippedBook)
{
    WritePreferences({"First", "1", "winLEFT", "15", "winTOP", "25"});
    App app;
    ASSERT_TRUE(app.Event_Open(ZMR_DIST_DIR));
    const MenuBar1& menus = *Window1::instance().Menus;

    menus.HelpZMRUtilHelp->trigger();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto viewer = std::ranges::find(windows, "ZMR700 Vovadoz Help", &QWidget::windowTitle);
    ASSERT_NE(viewer, windows.end());
    EXPECT_EQ((*viewer)->pos(), QPoint(95, 105));
    EXPECT_TRUE((*viewer)->findChild<QTextBrowser*>()->toPlainText().startsWith("Welcome\n"));

    // The page is sought beside the running program, which here is the test and not the one in dist.
    menus.BrowserHelp->trigger();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString page = QDir(ApplicationFolder()).relativeFilePath(desktop.opened[0].toLocalFile());
    EXPECT_EQ(page, "Help/ZMRVovadoz.htm");
    EXPECT_TRUE(QFileInfo::exists(ZMR_DIST_DIR + page));
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

} // namespace
} // namespace zmr::test
