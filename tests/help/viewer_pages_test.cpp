/*
 * Follows pages through the viewer, from contents, index, search, link or button to the text
 * shown, the selected row, the history and the status line. Most tests open a page, act on it and
 * then check both the viewer and the fake desktop, since a target may be shown, handed to the
 * system, run as a script or refused. The history menu lists the newest position first, so Back
 * moves down the expected lists and Next moves up.
 */
#include "help/viewer_fixture.h"

#include <QScrollBar>
#include <QTest>

namespace zmr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HelpPages = HelpFixture;

TEST_F(HelpPages, APageFindsItsRowAndTitle)
{
    Open("sub folder/it's Q&A.htm");
    // Only the chapters that lead to the page are open; the second "Guide" stays closed.
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start", "Guide", " Bands", " Deep", "  Q&A*", "Guide"));

    Press("BtnIndex");
    ClickRow("IndexList", "Second");
    EXPECT_EQ(Page(), "second twin");
    // The row is found by source: the topic "Second" points to same2.htm, which selects the lower
    // "Same" and closes the first chapter.
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start", "Guide", "Guide", " Same", " Same*"));

    Press("BtnHome");
    EXPECT_THAT(Rows("HelpList"), ElementsAre("Start", "Guide", "Guide"));
    // Entries carry the name from the contents, "Same" and not the topic's "Second", or the file
    // name if the contents lack the page. A doubled ampersand is how menu text shows a single one.
    EXPECT_THAT(HistoryMenu(), ElementsAre("ZMR700Vovadoz.html*", "Same", "Q&&A"));
}

TEST_F(HelpPages, TheFirstClickInTheContentsOpensItsPage)
{
    // A missing opening page gives no message and no history entry, so the first row clicked
    // becomes the only entry.
    Open("missing.htm");
    ClickRow("HelpList", "Start");
    EXPECT_EQ(Page(), "start page");
    ClickRow("HelpList", "Guide");
    EXPECT_EQ(Page(), "start page");
    EXPECT_THAT(HistoryMenu(), ElementsAre("Start*"));

    // The only entry has nothing behind it.
    Press("BtnBack");
    EXPECT_THAT(HistoryMenu(), IsEmpty());
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(HelpPages, TheHistoryBranchesAndKeepsDuplicates)
{
    Open();
    // With nothing but the opening page, Back changes nothing and the history button opens no
    // menu.
    Press("BtnBack");
    EXPECT_THAT(HistoryMenu(), IsEmpty());

    ClickLink("bands.htm");
    ClickLink("same1.htm");
    // Two steps reach the start page; the third has no effect.
    Press("BtnBack", 3);
    EXPECT_EQ(Page(), "start page");
    Press("BtnNext");
    EXPECT_EQ(Page(), "eleven bands");
    EXPECT_THAT(Rows("HelpList"), testing::Contains(" Bands*"));

    ClickLink("start.htm");
    // The new entry goes in right after the present one, "Bands", and the later "Same" is kept
    // instead of being cut off.
    EXPECT_THAT(HistoryMenu(), ElementsAre("Same", "Start*", "Bands", "Start"));
    // Choosing an entry does not move to it but inserts a further copy after the present one,
    // which makes five entries.
    Find<QMenu>("HistoryMenu").actions()[2]->trigger();
    EXPECT_EQ(Page(), "eleven bands");
    EXPECT_THAT(HistoryMenu(), ElementsAre("Same", "Bands*", "Start", "Bands", "Start"));
    Press("BtnNext", 2);
    EXPECT_EQ(Page(), "first twin");

    // Twenty more visits on top of five entries show the limit of 15, and that repeated visits to
    // one page each count.
    Press("BtnHome", 20);
    EXPECT_EQ(HistoryMenu().size(), 15);
}

TEST_F(HelpPages, TheHistoryButtonsShowThePresentState)
{
    const auto faces = [] {
        return QList{Find("BtnBack").grab().toImage(), Find("BtnHistory").grab().toImage()};
    };
    // With no page loaded both buttons have their inactive faces. Home adds the first entry, and
    // Back from it must restore those faces exactly.
    Open("missing.htm");
    const QList<QImage> inactive = faces();
    Press("BtnHome");
    EXPECT_NE(faces()[0], inactive[0]);
    EXPECT_NE(faces()[1], inactive[1]);
    Press("BtnBack");
    EXPECT_EQ(faces(), inactive);
}

TEST_F(HelpPages, TopicsGoWhereTheirSourceSays)
{
    const TempFolder elsewhere;
    // Climbs out of the help folder to a file that does exist, so its absence from the page is not
    // due to a missing file.
    const QByteArray outside = "../.." + elsewhere.Write("secret.htm", "secret").toUtf8();
    QByteArray index;
    for (const QByteArray& source :
         QByteArrayList{"#top", "mailto:a@b.test", "file:///bin/sh", "smb://a/http://b", outside,
                        "missing.htm", "HelpScript:say%20'a'%26bHelpScript:c", "helptoc.xml", "gone/a.htm"})
        index += "<topic name='Row' source=\"" + source + "\"/>";
    help.Write("helpindex.xml", "<helpindex>" + index + "</helpindex>");

    Open();
    Press("BtnIndex");
    // Starts at the first topic and passes the first eight. Of these only the mail address and the
    // script have an effect; the others, missing.htm included, are passed over silently.
    Press("BtnDown", 8);
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("mailto:a@b.test")));
    // Escapes are decoded, single quotes become double ones, and the text from the second
    // "HelpScript:" on is dropped.
    EXPECT_THAT(scripts, ElementsAre("say \"a\"&b"));
    EXPECT_THAT(desktop.messages, IsEmpty());
    // The ninth topic lies in a folder that does not exist, and this one is reported. The page and
    // the history are still those of the start.
    Press("BtnDown");
    EXPECT_THAT(desktop.explanations, ElementsAre(Has("The requested file is either invalid")));
    EXPECT_EQ(Page(), "start page");
    EXPECT_THAT(HistoryMenu(), IsEmpty());
}

TEST_F(HelpPages, OnlyWebAndMailLinksReachTheSystem)
{
    Open();
    for (const char* href : {"https://a.test/x?y=1", "HelpScript:Open%20it%26go", "smb://a/http://b",
                             "missing.htm?http://a.test"})
        ClickLink(href);
    EXPECT_THAT(desktop.opened, ElementsAre(QUrl("https://a.test/x?y=1")));
    EXPECT_THAT(scripts, ElementsAre("Open it&go"));
    EXPECT_EQ(desktop.messages, QStringList(2, "The Help System's HTML Viewer encounted a problem."));
    // The number is no running count: a film that fails as the first error of its viewer is
    // reported with 3.
    EXPECT_THAT(desktop.explanations,
                ElementsAre(Has("HTMLViewer.Error (1): "), Has("HTMLViewer.Error (2): ")));

    desktop.canOpen = false;
    ClickLink("ftp://a.test/");
    // Moving the pointer out empties the global while the local keeps the engine alive to the end
    // of the test. Engine() must not be called from here on; ClickLink and Page find the viewer
    // without it.
    const auto engine = std::move(RozUvuzGlobals::RozUvuz);
    ClickLink("bands.htm?HelpScript:x");
    EXPECT_EQ(desktop.explanations.filter("The requested file").size(), 2);
    EXPECT_EQ(Page(), "start page");
}

TEST_F(HelpPages, TheStatusLineNamesLinksThatLeaveTheBook)
{
    Open();
    // The order matters: each empty status follows a filled one, which proves that the line is
    // cleared.
    const std::pair<const char*, const char*> cases[] = {{"https://a.test/", "https://a.test/"},
                                                         {"a.htm", ""},
                                                         {"HelpScript:x", "Click to Run Script"},
                                                         {"", ""}};
    for (const auto& [link, status] : cases) {
        emit Find<PageView>("HelpView").highlighted(QUrl(link));
        EXPECT_EQ(Status(), status);
    }
}

TEST_F(HelpPages, TextsAreShownLiterallyAndPicturesAreNotRecorded)
{
    help.Write("sub folder/notes.txt", "<b>literal</b>");
    ASSERT_TRUE(QImage(HelpPictures::docwhite()).save(help.Path("sub folder/a #1.png")));
    Open("sub folder/it's Q&A.htm");
    ClickLink("notes.txt");
    EXPECT_EQ(Page(), "<b>literal</b>");
    // "%20" and "%23" stand for the blank and the "#" in the file name; a bare "#" would begin an
    // anchor. The link is resolved against the folder of the text page.
    ClickLink("a%20%231.png");
    EXPECT_EQ(Page(), QString(QChar::ObjectReplacementCharacter));
    // The picture is on view, yet the entry of the text before it remains the checked one.
    EXPECT_THAT(HistoryMenu(), ElementsAre("notes.txt*", "Q&&A"));
}

TEST_F(HelpPages, ADeviceIsNotReadAsAPicture)
{
    // The device never reaches an end, so reading it whole would keep the test from finishing.
    help.Write("device.htm", "<img src='/dev/zero'>shown");
    Open("device.htm");
    EXPECT_THAT(Page(), Has("shown"));
}

TEST_F(HelpPages, AnAnchorScrollsThePage)
{
    // Two hundred paragraphs make the page taller than its view, so the anchor can only be reached
    // by scrolling.
    help.Write("long.htm",
               "<body>" + QByteArray("<p>line</p>").repeated(200) + "<p><a name='end'>end</a></p>");
    Open();
    QScrollBar& scrollBar = *Find<PageView>("HelpView").verticalScrollBar();
    ClickLink("long.htm#end");
    EXPECT_GT(scrollBar.value(), 0);

    // Back at the top, the inserted link is in view again and a renewed scroll can be noticed. A
    // jump within the page adds no history entry.
    scrollBar.setValue(0);
    ClickLink("#end");
    EXPECT_GT(scrollBar.value(), 0);
    EXPECT_THAT(HistoryMenu(), ElementsAre("long.htm*", "Start"));
}

TEST_F(HelpPages, AFailedLoadDoesNotSwallowTheNextLink)
{
    help.Write("film.mov", "");
    help.Write("helpindex.xml", "<helpindex><topic name='Film' source='film.mov'/></helpindex>");
    Open();
    Press("BtnIndex");
    ClickRow("IndexList", "Film");
    EXPECT_THAT(desktop.explanations, ElementsAre(Has("HTMLViewer.Error (3): ")));
    ClickLink("bands.htm");
    // The failed film leaves no entry, and the link after it is recorded as usual.
    EXPECT_THAT(HistoryMenu(), ElementsAre("Bands*", "Start"));
}

TEST_F(HelpPages, ASearchListsItsHitsAndMarksThemWhenOpened)
{
    Open();
    Search("Eleven");
    EXPECT_THAT(Rows("SearchList"), ElementsAre("Bands"));
    // The term stays selected, so typing replaces it. The page changes only when a hit is opened.
    EXPECT_EQ(Find<QLineEdit>("SearchField").selectedText(), "Eleven");
    EXPECT_EQ(Page(), "start page");

    ClickRow("SearchList", "Bands");
    // Hits are put into capitals as well as coloured, and case does not matter: "Eleven" finds
    // "eleven".
    EXPECT_EQ(Page(), "ELEVEN bands");
    EXPECT_EQ(Find<PageView>("HelpView").document()->find("ELEVEN").charFormat().background().color(),
              QColor(0xFFFF66));

    // Without highlights a search leaves the text in its own spelling.
    Engine().ShowSearchHighlights = false;
    Engine().Run("eleven");
    EXPECT_EQ(Page(), "eleven bands");
}

TEST_F(HelpPages, ASearchWithoutHitsSaysSo)
{
    Open();
    Search("twin");
    // The first search leaves two rows, so the empty list shows that a blank term clears earlier
    // hits.
    Find<QLineEdit>("SearchField").setText("   ");
    Press("SearchBtn");
    EXPECT_THAT(Rows("SearchList"), IsEmpty());
    EXPECT_EQ(Status(), "Sorry, No Matches Were Found.");
    EXPECT_EQ(desktop.beeps, 1);
    Press("BtnIndex");
    EXPECT_EQ(Status(), "");

    // Here the blank term is entered with Return and asks for a keyword, where the button above
    // reported no matches. The second term brings up an explanation instead of a search.
    Search("  ");
    Search("RozUvuz Credits");
    EXPECT_THAT(desktop.explanations,
                ElementsAre("Please enter a keyword or phrase that you wish to search for.",
                            Has("The help system of")));
    EXPECT_THAT(desktop.opened, IsEmpty());
    EXPECT_EQ(Status(), "");
}

} // namespace
} // namespace zmr::test
