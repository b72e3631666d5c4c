/*
 * Builds the viewer's drawn buttons, puts them in place and gives them their pictures. The
 * navigation and tab buttons have no face until a Paint method hands one to DrawnButton::SetFace,
 * whereas NewTool gives the list tools theirs at once. The navigation buttons are children of
 * their bar; the tabs and list tools are children of the window passed in.
 */
#include "help/viewer/button_rows.h"

#include "help/viewer/pictures.h"
#include "help/viewer/shades.h"
#include "platform/layout.h"

#include <QPainter>

namespace zmr {
namespace {

using namespace HelpPictures;
using Look = DrawnButton::Look;

constexpr QPoint kTabIconCorner(10, 8);

DrawnButton* NewTool(QWidget* window, Look look, const Picture& picture, const QString& helpTag)
{
    // The face starts one pixel in, clear of the frame along the top and left.
    auto* tool = new DrawnButton(window, look, {1, 1}, helpTag);
    tool->SetFace(picture());
    return tool;
}

void Offer(QWidget& button, bool offered)
{
    button.setVisible(offered);
    button.setEnabled(offered);
}

} // namespace

NavigationBar::NavigationBar(QWidget* window)
    : QWidget(window), BtnBack(new DrawnButton(this, Look::Navigation, {2, 4}, "Go Back in the History")),
      BtnNext(new DrawnButton(this, Look::Navigation, {4, 4}, "Go Forward in the History")),
      BtnHome(new DrawnButton(this, Look::Navigation, {4, 4}, "Go to the Home Page")),
      BtnPrint(new DrawnButton(this, Look::Navigation, {4, 4}, "Print the Selected Page")),
      BtnHistory(new DrawnButton(this, Look::Navigation, {3, 4}, "History List"))
{
}

void NavigationBar::Place(Layout& layout) const
{
    // Next starts where Back ends, 117 + 21 = 138, and History where Next ends, 138 + 21 = 159.
    // All three share a bottom at 32, which is 5 + 27 or 18 + 14.
    layout.Place({
        {BtnBack, "BtnBack", {117, 5, 21, 27}},
        {BtnNext, "BtnNext", {138, 5, 21, 27}},
        {BtnHome, "BtnHome", {175, 5, 27, 27}},
        {BtnPrint, "BtnPrint", {203, 5, 27, 27}},
        {BtnHistory, "BtnHistory", {159, 18, 15, 14}},
    });
}

void NavigationBar::PaintBack(bool active) const
{
    // The flag picks the picture and is also the lit state, without which the button shows no
    // frame under the pointer.
    BtnBack->SetFace(Masked(active ? navbackcr() : navback(), navbackmask()), active);
}

void NavigationBar::PaintNext(bool active) const
{
    BtnNext->SetFace(Masked(active ? navnextcr() : navnext(), navnextmask()), active);
}

void NavigationBar::PaintHistory(bool active) const
{
    BtnHistory->SetFace(Masked(active ? navhistorycr() : navhistory(), navhistorymask()), active);
}

void NavigationBar::PaintHome() const
{
    BtnHome->SetFace(Masked(navhome(), navhomemask()));
}

void NavigationBar::PaintPrint(bool offered) const
{
    BtnPrint->SetFace(Masked(navprint(), navprintmask()));
    Offer(*BtnPrint, offered);
}

void NavigationBar::paintEvent(QPaintEvent* /*event*/)
{
    const Shades shades(palette());
    QPainter painter(this);
    // The same shade as the background of the navigation buttons, so they merge with the bar.
    painter.fillRect(rect(), shades.darkBevel);
    DrawEdges(painter, rect(), Qt::LeftEdge | Qt::BottomEdge, shades.DarkShade);
}

TabButtons::TabButtons(QWidget* window)
    : BtnContents(new DrawnButton(window, Look::FirstTab, kTabIconCorner, "Contents")),
      BtnIndex(new DrawnButton(window, Look::Tab, kTabIconCorner, "Index")),
      BtnSearch(new DrawnButton(window, Look::Tab, kTabIconCorner, "Search"))
{
}

// Each tab is 37 wide but the next starts 36 further on, so columns 36 and 72 belong to two tabs.
void TabButtons::Place(Layout& layout) const
{
    // Neighbours share the line between them.
    layout.Place({
        {BtnContents, "BtnContents", {0, 4, 37, 32}},
        {BtnIndex, "BtnIndex", {36, 4, 37, 32}},
        {BtnSearch, "BtnSearch", {72, 4, 37, 32}},
    });
}

void TabButtons::PaintContents(bool selected, const QImage& iconCategory) const
{
    // The selected tab is the lit one, which has no line towards the list. The mask stays the same
    // whatever icon the caller passes.
    BtnContents->SetFace(Masked(iconCategory, contentsmask()), selected);
}

void TabButtons::PaintIndex(bool selected) const
{
    BtnIndex->SetFace(Masked(navindex(), navindexmask()), selected);
}

void TabButtons::PaintSearch(bool selected) const
{
    BtnSearch->SetFace(Masked(navsearch(), navsearchmask()), selected);
}

ListTools::ListTools(QWidget* window)
    : BtnSmaller(NewTool(window, Look::LeftTool, navtssmall, "Make List Text Smaller")),
      BtnLarger(NewTool(window, Look::RightTool, navtslarge, "Make List Text Bigger")),
      BtnUp(NewTool(window, Look::LeftTool, navlstup, "Select the Previous Topic")),
      BtnDown(NewTool(window, Look::RightTool, navlstdown, "Select the Next Topic")),
      BtnCollapse(NewTool(window, Look::LeftTool, navlstcoll, "Collapse Contents List")),
      BtnExpand(NewTool(window, Look::RightTool, navlstexp, "Expand Contents List"))
{
}

void ListTools::Place(Layout& layout) const
{
    // The halves of a pair touch, as in 10 + 16 = 26. The right half is one pixel wider because it
    // draws a line on both sides, the left half only on its left: 17 - 2 and 16 - 1 both leave 15.
    layout.Place({
        {BtnUp, "BtnUp", {10, 376, 16, 18}, kFollowBottom},
        {BtnDown, "BtnDown", {26, 376, 17, 18}, kFollowBottom},
        {BtnSmaller, "BtnSmaller", {53, 376, 16, 18}, kFollowBottom},
        {BtnLarger, "BtnLarger", {69, 376, 17, 18}, kFollowBottom},
        {BtnCollapse, "BtnCollapse", {96, 376, 16, 18}, kFollowBottom},
        {BtnExpand, "BtnExpand", {112, 376, 17, 18}, kFollowBottom},
    });
}

void ListTools::OfferChapterTools(bool offered) const
{
    Offer(*BtnCollapse, offered);
    Offer(*BtnExpand, offered);
}

} // namespace zmr
