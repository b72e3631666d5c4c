/*
 * Checks the viewer as a window: which controls each tab shows, how rows, fonts, divider and
 * pointer respond, and where everything lies after a drag or a resize. Places are measured in the
 * viewer's own coordinates and compared to the pixel, so the expected numbers depend on one
 * another and on the window size. The last tests need no viewer and look at shades and pictures
 * alone.
 */
#include "help/viewer/shades.h"
#include "help/viewer_fixture.h"

#include <QFontDatabase>
#include <QTest>

namespace zmr::test {
namespace {

using testing::ElementsAre;

class HelpWindow : public HelpFixture {
protected:
    static QRect PlaceOf(const char* name)
    {
        // Mapping to the viewer gives the same coordinates however deeply a control is nested.
        return {Find(name).mapTo(&Viewer(), QPoint()), Find(name).size()};
    }

    static void Drag(QPoint from, int toX)
    {
        QTest::mousePress(&Viewer(), Qt::LeftButton, {}, from);
        // The pointer ends at height 10 wherever it began, so a drag can only follow its
        // horizontal position.
        QTest::mouseMove(&Viewer(), {toX, 10});
        QTest::mouseRelease(&Viewer(), Qt::LeftButton, {}, {toX, 10});
    }
};

TEST_F(HelpWindow, TabsShowTheirPaneAndTools)
{
    Open();
    const auto shown = [] {
        QStringList names;
        for (const char* name :
             {"HelpList", "IndexField", "SearchField", "BtnCollapse", "BtnExpand", "BtnPrint"}) {
            if (Find(name).isVisible())
                names << name;
        }
        return names;
    };
    // The pane changes on the press already; the release comes after the checks.
    QTest::mousePress(&Find("BtnSearch"), Qt::LeftButton);
    EXPECT_THAT(shown(), ElementsAre("SearchField"));
    EXPECT_EQ(Viewer().focusWidget(), &Find("SearchField"));
    QTest::mouseRelease(&Find("BtnSearch"), Qt::LeftButton);
    Press("BtnIndex");
    EXPECT_THAT(shown(), ElementsAre("IndexField"));
    Press("BtnContents");
    EXPECT_THAT(shown(), ElementsAre("HelpList", "BtnCollapse", "BtnExpand"));

    // The print button does not appear in the viewer that is open; the setting is shown by the
    // next one.
    Engine().ShowPrintButton = true;
    Open();
    EXPECT_THAT(shown(), testing::Contains("BtnPrint"));
}

TEST_F(HelpWindow, ChaptersOpenAndClose)
{
    Open("bands.htm");
    // The second press finds everything open and must change nothing. The selection stays on the
    // page through both.
    Press("BtnExpand", 2);
    EXPECT_THAT(Rows("HelpList"),
                ElementsAre("Start", "Guide", " Bands*", " Deep", "  Q&A", "Guide", " Same", " Same"));
    Press("BtnCollapse");
    // The selected page's row is gone, so the selection moves up to the chapter that held it.
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start", "Guide*", "Guide"));

    auto& list = Find<QTreeWidget>("HelpList");
    ClickRow("HelpList", "Guide");
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualItemRect(list.topLevelItem(1)).center());
    // A double click opens this chapter only, not "Deep" inside it, and the page stays as it was.
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start", "Guide*", " Bands", " Deep", "Guide"));
    EXPECT_EQ(Page(), "eleven bands");
}

TEST_F(HelpWindow, UpAndDownOpenEachTopicOnce)
{
    Open("bands.htm");
    // Two rows lie below "Bands", so three presses have no effect. The chapters passed stay closed
    // and leave no history entry.
    Press("BtnDown", 5);
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start", "Guide", " Bands", " Deep", "Guide*"));
    Press("BtnUp", 9);
    // The way up passes "Bands" again, which adds a second entry. The surplus presses at "Start"
    // add none.
    EXPECT_THAT(HistoryMenu(), ElementsAre("Start*", "Bands", "Bands"));

    Press("BtnSearch");
    // The result list is still empty, so this press does nothing.
    Press("BtnDown");
    Search("twin");
    Press("BtnDown", 3);
    EXPECT_EQ(Page(), "second TWIN");
    // Three entries from before and one for each of the two hits; the third press finds no further
    // row.
    EXPECT_EQ(HistoryMenu().size(), 5);
}

TEST_F(HelpWindow, TypingScrollsTheIndexAndSelectsNothing)
{
    // Fifty rows on either side leave room to scroll, so "Band" can really come to the top.
    help.Write("helpindex.xml", "<helpindex>" + QByteArray("<topic name='Antenna'/>").repeated(50) +
                                    "<topic name='Band'/>" +
                                    QByteArray("<topic name='Bands'/>").repeated(50) + "</helpindex>");
    Open();
    Press("BtnIndex");
    const auto& list = Find<QTreeWidget>("IndexList");
    const std::pair<const char*, const char*> cases[] = {
        {"bA", "Band"}, {"Bandwidth", "Band"}, {"", "Antenna"}};
    for (const auto& [typed, top] : cases) {
        Find<QLineEdit>("IndexField").setText(typed);
        EXPECT_EQ(list.itemAt(1, 1)->text(0), top) << typed;
    }
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST_F(HelpWindow, TheListsShareOneFontWithinItsLimits)
{
    // The font must exist on the machine running the test, so the last installed one is taken. Its
    // name in capitals shows that the lookup ignores case.
    const QString installed = QFontDatabase::families().constLast();
    Engine().FontName = "No Such Font";
    Engine().AltFont = installed.toUpper();
    Engine().FontSize = 17;
    Open();
    const auto expectSize = [&](int size) {
        for (const char* name :
             {"HelpList", "IndexList", "SearchList", "IndexField", "SearchField", "StatusLabel"}) {
            EXPECT_EQ(Find(name).font().pixelSize(), size) << name;
            EXPECT_EQ(Find(name).font().family(), installed.toUpper()) << name;
        }
    };
    // A size of 17 is above the largest allowed, and gives 11 instead of being cut to 16.
    expectSize(11);
    // Further presses stop at the limits, 9 and 16.
    Press("BtnSmaller", 4);
    expectSize(9);
    Press("BtnLarger", 9);
    expectSize(16);
}

TEST_F(HelpWindow, TheDividerFollowsADragThatBeganOnIt)
{
    Engine().AutoSet = true;
    Open();
    // Points just left of, right of and above the divider, which covers x from 231 to 239 and
    // begins at y 45. None of them may start a drag.
    for (const QPoint beside : {QPoint(230, 100), QPoint(240, 100), QPoint(235, 44)}) {
        Drag(beside, 400);
        EXPECT_EQ(PlaceOf("HelpView"), QRect(240, 0, 460, 370));
    }

    // The pointer's x itself becomes the divider's place: dropped at 400, the page begins at 410
    // and keeps 700 - 410 = 290.
    Drag({239, 45}, 400);
    EXPECT_EQ(PlaceOf("HelpList"), QRect(-1, 44, 401, 326));
    EXPECT_EQ(PlaceOf("SearchList"), QRect(-1, 72, 401, 298));
    EXPECT_EQ(PlaceOf("SearchBtn"), QRect(370, 44, 30, 22));
    EXPECT_EQ(PlaceOf("HelpView"), QRect(410, 0, 290, 370));
    EXPECT_EQ(PlaceOf("StatusLabel"), QRect(413, 375, 271, 20));

    // The page keeps at least 210, so the divider stops at 700 - 220 = 480; to the left it stops
    // at 230.
    Drag({401, 100}, 650);
    EXPECT_EQ(PlaceOf("HelpView").width(), 210);
    Drag({485, 100}, 100);
    EXPECT_EQ(PlaceOf("HelpView").left(), 240);
    // At 420 the limits cross, since 420 - 220 = 200 lies below 230. A position under 230 is
    // raised to 230, and one from 230 on is lowered to 200.
    EXPECT_EQ(DividerAfterDrag(229, 420), 230);
    EXPECT_EQ(DividerAfterDrag(230, 420), 200);
}

TEST_F(HelpWindow, ThePointerShowsWhatCanBeUsed)
{
    Open();
    // Moves are sent to the native window, so Qt itself works out which control the pointer
    // enters.
    const auto pointAt = [](QPoint point) { QTest::mouseMove(Viewer().windowHandle(), point); };
    pointAt({234, 210});
    EXPECT_EQ(Find("VertGrabber").cursor().shape(), Qt::SizeHorCursor);
    pointAt({100, 210});
    EXPECT_EQ(Find("HelpList").cursor().shape(), Qt::ArrowCursor);

    // Only the opening page has been shown, so Back has nowhere to go and must not light up under
    // the pointer.
    for (const auto& [name, isActive] : {std::pair("BtnHome", true), std::pair("BtnBack", false)}) {
        const QImage plain = Find(name).grab().toImage();
        pointAt(PlaceOf(name).center());
        EXPECT_EQ(Find(name).grab().toImage() != plain, isActive) << name;
    }
}

TEST_F(HelpWindow, ShrinkingKeepsThePageInView)
{
    Open();
    // 580 is the furthest place in a window of 800. At 600 the limit is 380, so the divider moves
    // left and the page keeps its 210.
    Drag({235, 100}, 580);
    Viewer().resize(600, 201);
    EXPECT_EQ(PlaceOf("HelpView"), QRect(390, 0, 210, 171));
    EXPECT_EQ(PlaceOf("VertGrabber").top(), 100);
    EXPECT_EQ(PlaceOf("BtnUp").top(), 177);
    Viewer().resize(10, 10);
    // The window does not go below 400 by 200. There the left limit of 230 wins and the page
    // narrows to 160.
    EXPECT_EQ(PlaceOf("HelpView"), QRect(240, 0, 160, 170));
}

TEST(HelpLook, ShadesAreDarkenedBevelColours)
{
    QPalette palette;
    palette.setColor(Shades::kLightBevel, {232, 200, 60});
    palette.setColor(Shades::kDarkBevel, {39, 255, 255});
    // Each channel falls by 50. The dark bevel, with its red of only 39, comes back unchanged in
    // all channels.
    EXPECT_EQ(Shades(palette).LightShade, QColor(182, 150, 10));
    EXPECT_EQ(Shades(palette).DarkShade, QColor(39, 255, 255));
}

TEST(HelpLook, EveryFaceIsCompiledInAndFitsItsMask)
{
    using namespace HelpPictures;
    const std::pair<const Picture&, const Picture&> pairs[] = {
        {navback, navbackmask},   {navbackcr, navbackmask},     {navnext, navnextmask},
        {navnextcr, navnextmask}, {navhistory, navhistorymask}, {navhistorycr, navhistorymask},
        {navhome, navhomemask},   {navprint, navprintmask},     {bookblue, contentsmask},
        {navindex, navindexmask}, {navsearch, navsearchmask}};
    // A face and its mask must be equal in size; the faces whose names end in "cr" share the mask
    // of the plain one.
    for (const auto& [face, mask] : pairs) {
        EXPECT_FALSE(face().isNull());
        EXPECT_EQ(face().size(), mask().size());
    }
    for (const Picture* tool : {&navtssmall, &navtslarge, &navlstup, &navlstdown, &navlstcoll, &navlstexp})
        EXPECT_EQ((*tool)().size(), QSize(15, 16));
    for (const Picture* keyed : {&navfind, &bookblueopen, &docwhite})
        EXPECT_EQ(WithoutWhite((*keyed)()).pixelColor(15, 0), Qt::transparent);
    EXPECT_EQ(grabber().size(), QSize(3, 24));
}

} // namespace
} // namespace zmr::test
