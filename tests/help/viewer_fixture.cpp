/*
 * Builds a small help book in a temporary folder, puts a recording engine into the global slot and
 * operates the viewer through real mouse and key events. Controls are found by object name inside
 * the single visible viewer, so nearly every helper needs a successful Open or Run first and
 * throws otherwise. Results come back as plain strings, in which "*" marks a selected row or a
 * checked menu item.
 */
#include "help/viewer_fixture.h"

#include <QApplication>
#include <QTest>

namespace zmr::test {
namespace {

// Keeps scripts from being run: each one is only appended to the fixture's list, where tests
// compare it.
class ScriptRecorder final : public RozUvuzEngine {
public:
    explicit ScriptRecorder(QStringList& scripts) : RozUvuzEngine({20, 30}), m_scripts(scripts) {}
    void RunScript(const QString& script) override { m_scripts << script; }

private:
    // Refers to the fixture's list, so the engine must be gone before the fixture's members are.
    QStringList& m_scripts;
};

} // namespace

HelpFixture::HelpFixture()
{
    // The book has two chapters and two pages of equal name, so rows must be told apart by source.
    // Sources are percent-encoded: "it's%20Q%26A.htm" stands for the file "it's Q&A.htm". The home
    // page is in neither list.
    help.Write("helptoc.xml", R"(<helpbook>
        <page name="Start" source="start.htm"/>
        <chapter name="Guide">
          <page name="Bands" source="bands.htm" key="frequency"/>
          <chapter name="Deep"><page name="Q&amp;A" source="sub%20folder/it's%20Q%26A.htm"/></chapter>
        </chapter>
        <chapter name="Guide"><page name="Same" source="same1.htm"/><page name="Same" source="same2.htm"/></chapter>
        </helpbook>)");
    help.Write("helpindex.xml", R"(<helpindex>
        <topic name="Bands" source="bands.htm"/> <topic name="Second" source="same2.htm"/></helpindex>)");
    help.Write("start.htm", "<body>start page");
    help.Write("ZMR700Vovadoz.html", "<body>home page");
    help.Write("bands.htm", "<body>eleven bands");
    help.Write("sub folder/it's Q&A.htm", "<body>answers");
    help.Write("same1.htm", "<body>first twin");
    help.Write("same2.htm", "<body>second twin");

    Globals::appHelpFolder = help.Path();
    RozUvuzGlobals::RozUvuz = std::make_unique<ScriptRecorder>(scripts);
}

HelpFixture::~HelpFixture()
{
    // The global outlives the fixture. Resetting it here, before the members are destroyed, keeps
    // the engine from holding a dangling reference to scripts.
    RozUvuzGlobals::RozUvuz.reset();
}

void HelpFixture::Open(const QString& page)
{
    Engine().Run(QFileInfo(help.Path(page)));
}

QList<RozUvuzViewer*> HelpFixture::ShownViewers()
{
    QList<RozUvuzViewer*> viewers;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed viewer can remain a top-level widget until its deferred deletion, hence the
        // visibility check.
        if (auto* viewer = dynamic_cast<RozUvuzViewer*>(window); viewer && viewer->isVisible())
            viewers << viewer;
    }
    return viewers;
}

RozUvuzViewer& HelpFixture::Viewer()
{
    const QList<RozUvuzViewer*> viewers = ShownViewers();
    if (viewers.size() != 1)
        throw std::logic_error("there is not exactly one viewer");
    return *viewers.front();
}

void HelpFixture::Press(const char* button, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(&Find(button), Qt::LeftButton);
}

void HelpFixture::ClickRow(const char* list, const QString& text)
{
    auto& rows = Find<QTreeWidget>(list);
    // MatchRecursive alone means an exact match at every depth. Of several equal names the first
    // is taken, so "Guide" is the upper chapter.
    const QTreeWidgetItem* row = rows.findItems(text, Qt::MatchRecursive).value(0);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(row) << text.toStdString();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(row).center());
}

/// Puts a link into the page that is shown, and clicks it.
void HelpFixture::ClickLink(const QString& href)
{
    auto& view = Find<PageView>("HelpView");
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(href);
    // The cursor starts at position 0, so a new link stands before any earlier one. Position 2
    // lies inside the word "link", and the page must be scrolled to its top for the click to hit
    // it.
    QTextCursor cursor(view.document());
    cursor.insertText("link ", link);
    cursor.setPosition(2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(cursor).center());
}

void HelpFixture::Search(const QString& term)
{
    Press("BtnSearch");
    Find<QLineEdit>("SearchField").setText(term);
    QTest::keyClick(&Find("SearchField"), Qt::Key_Return);
}

QStringList HelpFixture::Rows(const char* list)
{
    QStringList texts;
    // The iterator also visits children of collapsed items, so a closed chapter whose pages are
    // absent from the result has no items for them in the tree.
    for (QTreeWidgetItemIterator row(&Find<QTreeWidget>(list)); *row; ++row) {
        QString text = (*row)->text(0) + ((*row)->isSelected() ? "*" : "");
        // One blank for each ancestor: "Q&A" in "Deep" in "Guide" becomes "  Q&A".
        for (const QTreeWidgetItem* above = (*row)->parent(); above; above = above->parent())
            text.prepend(u' ');
        texts << text;
    }
    return texts;
}

QString HelpFixture::Page()
{
    // Takes out the text that ClickLink inserts, however many links were added to the page.
    return Find<PageView>("HelpView").toPlainText().remove("link ");
}

QString HelpFixture::Status()
{
    return Find<QLabel>("StatusLabel").text();
}

QStringList HelpFixture::HistoryMenu()
{
    Press("BtnHistory");
    auto& menu = Find<QMenu>("HistoryMenu");
    if (!menu.isVisible())
        return {};
    // An open popup would catch the clicks that follow. Its actions outlive the closing, so they
    // can still be read here and triggered by a test.
    menu.close();
    QStringList items;
    for (const QAction* item : menu.actions())
        items << item->text() + (item->isChecked() ? "*" : "");
    return items;
}

} // namespace zmr::test
