/*
 * Drives the engine through its Run calls, with a page, a search term or an empty file info, and
 * reads the outcome from the one viewer on screen and from what the fake desktop recorded. Each
 * test starts with a fresh book and engine from the fixture. Within a test the order matters,
 * because bounds, messages and beeps carry over from one run to the next, while changes to the
 * book files take effect at the next run.
 */
#include "help/viewer_fixture.h"

#include <QTest>

namespace zmr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HelpEngine = HelpFixture;

// QWidget::pos includes the window frame and size leaves it out, the same measures that move and
// resize take, so the values set in a test can be compared directly.
QRect Bounds(const QWidget& window)
{
    return {window.pos(), window.size()};
}

TEST_F(HelpEngine, ANewViewerReplacesTheOldOneInItsPlace)
{
    Open();
    EXPECT_EQ(Viewer().windowTitle(), "ZMR700 Vovadoz Help");
    // The fixture's engine is built with {20, 30}, and the first viewer stands 80 further right
    // and down, at 100, 110.
    EXPECT_EQ(Bounds(Viewer()), QRect(100, 110, 800, 400));
    EXPECT_EQ(Page(), "start page");

    Viewer().move(40, 50);
    Viewer().resize(600, 300);
    Engine().Run(QFileInfo());
    EXPECT_EQ(Bounds(Viewer()), QRect(40, 50, 600, 300));
    EXPECT_EQ(Page(), "home page");

    // AutoSet overrides the size taken over from the old viewer: 700 by 400 here, not the 600 by
    // 300 set above.
    Engine().AutoSet = true;
    Open();
    EXPECT_EQ(Viewer().size(), QSize(700, 400));
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(HelpEngine, ADeactivatedViewerStoresItsBounds)
{
    Open();
    Viewer().resize(640, 300);
    // Sending the event directly makes the test independent of whether the platform really
    // activates windows.
    QEvent deactivation(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&Viewer(), &deactivation);
    EXPECT_EQ(RozUvuzGlobals::HelpWidth, 640);
}

TEST_F(HelpEngine, CommandWClosesTheViewer)
{
    Open();
    QTest::keyClick(&Find("HelpList"), Qt::Key_W);
    // Viewer() throws unless one viewer is shown, so this line also proves that a plain W left it
    // open.
    const QPointer viewer = &Viewer();
    QTest::keyClick(&Find("HelpList"), Qt::Key_W, Qt::ControlModifier);
    EXPECT_THAT(ShownViewers(), IsEmpty());
    // The closed viewer is deleted later, and no event loop runs here, so the deferred deletion
    // has to be delivered by hand before the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer);
}

TEST_F(HelpEngine, ReportsBothBookFilesAndKeepsItsBounds)
{
    // Two runs with two bad files each give four reports, contents before index. The first run has
    // an unclosed contents file and no index, the second no contents file and a malformed index.
    help.Write("helptoc.xml", "<helpbook>");
    QFile::remove(help.Path("helpindex.xml"));
    Open();
    QFile::remove(help.Path("helptoc.xml"));
    help.Write("helpindex.xml", "<");
    Open();

    EXPECT_THAT(ShownViewers(), IsEmpty());
    EXPECT_EQ(desktop.messages, QStringList(4, "The Help System encounted a problem."));
    EXPECT_EQ(desktop.beeps, 4);
    EXPECT_THAT(desktop.explanations,
                ElementsAre(Has("helptoc.xml file. Please make sure that it is a valid"),
                            Has("helpindex.xml file. Please make sure that it is located"),
                            Has("helptoc.xml file. Please make sure that it is located"),
                            Has("RozUvuz's Index format.")));

    // One good file is not enough, as the index is still malformed. Once both can be read, the
    // viewer appears at its first place, so the failed runs have not shifted it.
    help.Write("helptoc.xml", "<helpbook/>");
    Open();
    EXPECT_THAT(ShownViewers(), IsEmpty());
    help.Write("helpindex.xml", "<helpindex/>");
    Open();
    EXPECT_EQ(Bounds(Viewer()), QRect(100, 110, 800, 400));
}

TEST_F(HelpEngine, NamesAMissingOrUnsetHelpFolder)
{
    // A path is reported by the name of its last folder, "Gone", and an unset one as "Help".
    for (const QString& folder : {help.Path("Gone/"), QString()}) {
        Engine().HelpFolder = folder;
        Open();
    }
    EXPECT_THAT(ShownViewers(), IsEmpty());
    EXPECT_THAT(
        desktop.explanations,
        ElementsAre("The \"Gone\" folder is missing! This folder must remain in the same directory as "
                    "the application.",
                    Has("The \"Help\" folder is missing!")));
}

TEST_F(HelpEngine, AContentsFileOfAnotherKindSelectsNoRow)
{
    // A wrong root element is reported but does not stop the viewer. Its pages are listed, though
    // the open page's row lacks the "*" of a selection.
    help.Write("helptoc.xml", R"(<book><page name="Start" source="start.htm"/></book>)");
    Open();
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start"));
    EXPECT_THAT(desktop.explanations, ElementsAre(Has("compatible with RozUvuz.")));
}

TEST_F(HelpEngine, RunsWithASearch)
{
    Engine().Run("twin");
    EXPECT_TRUE(Find("SearchList").isVisible());
    EXPECT_THAT(Rows("SearchList"), ElementsAre("Same", "Same"));
    EXPECT_EQ(Page(), "first TWIN");
    EXPECT_THAT(HistoryMenu(), IsEmpty());

    // Blank and unmatched terms both fall back to the home page, with one beep each and no message
    // box.
    for (const char* term : {"  ", "nowhere"}) {
        Engine().Run(term);
        EXPECT_EQ(Page(), "home page");
        EXPECT_EQ(Status(), "Sorry, No Matches Were Found.");
    }
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_THAT(desktop.messages, IsEmpty());

    // The term matches the page's name. Its web address goes to the desktop, so the viewer itself
    // shows the home page.
    help.Write("helptoc.xml", R"(<helpbook><page name="Web" source="https://a.test/"/></helpbook>)");
    Engine().Run("web");
    EXPECT_EQ(Page(), "home page");
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("https://a.test/")));
}

} // namespace
} // namespace zmr::test
