/*
 * Builds the help window and runs its tools: the tabs, the topic steps, the text size, and the
 * divider between the lists and the page. The constructor creates and wires the controls;
 * CustomizeHelp then checks the help folder, applies fonts and pictures, and fills the lists.
 * Input reaches the window through event(), which hands the kinds it cares about to small
 * handlers. Drags and resizes both end in Arrange, which works out the places anew from the
 * window's size and m_divider, so no other layout state has to be kept in step.
 */
#include "help/viewer/help_viewer.h"

#include "help/help_hooks.h"
#include "help/viewer/shades.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/text.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>

namespace zmr {
namespace {

using namespace RozUvuzGlobals;
using Direction = TopicList::Direction;

// Pixels
constexpr int kSmallestText = 9;
constexpr int kUsualText = 11;
constexpr int kLargestText = 16;

// Both limits count: 9 and 16 are accepted, 8 and 17 are not.
bool IsTextSize(int size)
{
    return size >= kSmallestText && size <= kLargestText;
}

QString FolderMissing(const QString& helpFolder)
{
    // cleanPath drops a trailing slash, behind which fileName() would find nothing: "/app/docs/"
    // gives "docs".
    const QString name = helpFolder.isEmpty() ? "Help" : QFileInfo(QDir::cleanPath(helpFolder)).fileName();
    return "The " + Quoted(name) +
           " folder is missing! This folder must remain in the same directory as the application.";
}

} // namespace

// The other controls are made by the member initializers in the header, in the order of
// declaration. m_settings has to stay declared ahead of m_contents, whose constructor takes it.
RozUvuzViewer::RozUvuzViewer(const HelpSettings& settings) : m_settings(settings), StatusLabel(NewLabel(this))
{
    setWindowTitle(settings.HelpTitle);
    setMinimumSize(kViewerMinimumSize);
    setMaximumSize(kViewerMaximumSize);
    // Closing frees the object, so a viewer has to be created with new, and pointers to it end
    // with close().
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_Hover); // reports the pointer over the controls too, so that the cursor is reset
    CreateControls();
    BindEvents();
}

void RozUvuzViewer::CreateControls()
{
    auto* layout = new Layout(*this, kViewerDesignSize);
    // The order of these three calls numbers the panes, and TabSelected uses the value of HelpTab
    // as that number. The stack also becomes the owner of the panes, which were made without a
    // parent.
    HelpTabs->addWidget(m_contents);
    HelpTabs->addWidget(m_index);
    HelpTabs->addWidget(m_search);
    Arrange();
    TopNavBar->Place(*layout);
    m_tabs.Place(*layout);
    m_tools.Place(*layout);

    HistoryMenu->setObjectName("HistoryMenu");
    TopNavSpacer->setBackgroundRole(Shades::kDarkBevel);
    // A plain child widget does not paint its background role unless it is told to fill itself.
    TopNavSpacer->setAutoFillBackground(true);
    // Only the text role is set, so the label goes on inheriting its other colours.
    QPalette status;
    status.setColor(QPalette::WindowText, Shades(palette()).statusText);
    StatusLabel->setPalette(status);
    SetFocusOrder({m_contents->HelpList, m_index->IndexField, m_index->IndexList, m_search->SearchField,
                   m_search->SearchList, HelpView});
}

// With the divider at 230 in a window of 700 by 400, the page view starts at x 240 and is 460 wide
// and 370 high. The lists' places are in the window's coordinates too, although their parents are
// the panes, so PlaceControl gets the window along with each control.
void RozUvuzViewer::Arrange()
{
    const ViewerGeometry at = GeometryOf(size(), m_divider);
    const Placement rows[] = {
        {TopNavSpacer, "TopNavSpacer", at.TopNavSpacer},
        {TopNavBar, "TopNavBar", at.TopNavBar},
        {HelpTabs, "HelpTabs", at.HelpTabs},
        {m_contents->HelpList, "HelpList", at.HelpList},
        {m_index->IndexField, "IndexField", at.IndexField},
        {m_index->IndexList, "IndexList", at.listUnderField},
        {m_search->SearchField, "SearchField", at.SearchField},
        {m_search->SearchBtn, "SearchBtn", at.SearchBtn},
        {m_search->SearchList, "SearchList", at.listUnderField},
        {VertGrabber, "VertGrabber", at.VertGrabber},
        {HelpView, "HelpView", at.HelpView},
        {StatusLabel, "StatusLabel", at.StatusLabel},
    };
    for (const Placement& row : rows) {
        row.control->setObjectName(row.name);
        PlaceControl(*row.control, *this, row.place);
    }
}

void RozUvuzViewer::BindEvents()
{
    const auto onPress = [this](const DrawnButton* button, auto action) {
        connect(button, &DrawnButton::Pressed, this, action);
    };
    onPress(TopNavBar->BtnBack, [this] { Revisit(m_history.Back()); });
    onPress(TopNavBar->BtnNext, [this] { Revisit(m_history.Next()); });
    onPress(TopNavBar->BtnHistory, [this] { ShowHistoryMenu(); });
    onPress(TopNavBar->BtnHome, [this] { ShowPage(HomePage(), Record::InHistory); });
    onPress(TopNavBar->BtnPrint, HelpPrint);
    onPress(m_tabs.BtnContents, [this] { TabSelected(HelpTab::Contents); });
    onPress(m_tabs.BtnIndex, [this] { TabSelected(HelpTab::Index); });
    onPress(m_tabs.BtnSearch, [this] { TabSelected(HelpTab::Search); });
    onPress(m_tools.BtnUp, [this] { StepTopic(Direction::Up); });
    onPress(m_tools.BtnDown, [this] { StepTopic(Direction::Down); });
    onPress(m_tools.BtnSmaller, [this] { StepFontSize(-1); });
    onPress(m_tools.BtnLarger, [this] { StepFontSize(+1); });
    onPress(m_tools.BtnCollapse, [this] { m_contents->CollapseAll(); });
    onPress(m_tools.BtnExpand, [this] { m_contents->ExpandAll(); });

    // The selection of the contents follows the page, so there it takes a click to open one.
    const auto opensOn = [this](auto signal, const TopicList* list) {
        connect(list, signal, this, [this, list] { GetSelectedTopic(*list); });
    };
    // In the index and the search list a change of selection is enough, so moving through them by
    // keyboard opens topics as well.
    opensOn(&QTreeWidget::itemPressed, m_contents->HelpList);
    opensOn(&QTreeWidget::itemSelectionChanged, m_index->IndexList);
    opensOn(&QTreeWidget::itemSelectionChanged, m_search->SearchList);

    // Removes a message left by the previous tab. The signal is not sent when the current tab is
    // chosen again.
    connect(HelpTabs, &QStackedWidget::currentChanged, StatusLabel, &QLabel::clear);
    connect(m_search, &SearchPane::SearchRequested, this, &RozUvuzViewer::StartSearch);

    // A callback and not a signal, because the view needs the answer before it goes on with the
    // link.
    HelpView->CancelLoad = HelpView_CancelLoad;
    connect(HelpView, &PageView::DocumentComplete, this, &RozUvuzViewer::HelpView_DocumentComplete);
    connect(HelpView, &PageView::StatusChanged, this, &RozUvuzViewer::HelpView_StatusChanged);
    connect(HelpView, &PageView::Error, this, &RozUvuzViewer::HelpView_Error);
}

// StartError is raised first, so that each early return leaves it set. It is lowered at the end,
// and only if both the contents and the index were read.
void RozUvuzViewer::CustomizeHelp()
{
    StartError = true;
    if (!HelpViewerStatus(PageView::IsAvailable()))
        return HelpError("The WebKit library required by the HTML Help Viewer is not installed.");
    if (!QFileInfo(m_settings.HelpFolder).isDir())
        return HelpError(FolderMissing(m_settings.HelpFolder));

    // Lays the window's centre on that of the free screen area. For a window of 700 by 400 in an
    // area of 1920 by 1080 at the origin, (959, 539) minus (349, 199) puts it at (610, 340).
    move(QApplication::primaryScreen()->availableGeometry().center() - rect().center());
    SetFontName(m_settings.FontName);
    SetFontSize(m_settings.FontSize);
    ConfigureGraphics();

    // Both files are tried, so that the user learns of both problems at once.
    const bool hasContents = m_contents->LoadTOC();
    const bool hasIndex = m_index->ListIndex(m_settings.HelpFolder);
    StartError = !hasContents || !hasIndex;
}

void RozUvuzViewer::ConfigureGraphics()
{
    using namespace HelpPictures;
    VertGrabber->setPixmap(QPixmap::fromImage(WithoutWhite(grabber())));
    m_search->SearchBtn->setIcon(QPixmap::fromImage(WithoutWhite(navfind())));
    // These are the viewer's own copies, so the caller's pictures stay as they were. TabSelected
    // and SearchTOC use the converted icons, so a tab or a search should be opened only after
    // this.
    for (QImage* icon : {&m_settings.IconCategory, &m_settings.IconCategoryOpen, &m_settings.IconPage})
        *icon = WithoutWhite(*icon);

    PaintHistoryButtons();
    TopNavBar->PaintHome();
    TopNavBar->PaintPrint(m_settings.ShowPrintButton);
}

void RozUvuzViewer::TabSelected(HelpTab tab)
{
    HelpTabs->setCurrentIndex(static_cast<int>(tab));
    if (tab == HelpTab::Search)
        m_search->SearchField->setFocus();
    m_tabs.PaintContents(tab == HelpTab::Contents, m_settings.IconCategory);
    m_tabs.PaintIndex(tab == HelpTab::Index);
    m_tabs.PaintSearch(tab == HelpTab::Search);
    m_tools.OfferChapterTools(tab == HelpTab::Contents);
}

// In the index and the search list the moved selection opens its topic through the signal bound in
// BindEvents. The contents have no such connection, so their topic is opened here, and only when
// MoveSelection reports success.
void RozUvuzViewer::StepTopic(Direction direction)
{
    const QWidget* pane = HelpTabs->currentWidget();
    if (pane == m_index)
        m_index->IndexList->MoveSelection(direction);
    else if (pane == m_search)
        m_search->SearchList->MoveSelection(direction);
    else if (m_contents->HelpList->MoveSelection(direction))
        GetSelectedTopic(*m_contents->HelpList);
}

void RozUvuzViewer::StepFontSize(int step)
{
    // The status label's font serves as the record of the current size, since SetFontSize treats
    // all text controls alike. A step up from 16 gives 17 and is ignored; without the check below,
    // SetFontSize would turn it into 11.
    const int size = StatusLabel->font().pixelSize() + step;
    if (IsTextSize(size))
        SetFontSize(size);
}

// A size out of range, which the settings may hold, becomes the usual one and not the nearest
// limit: 20 gives 11, not 16.
void RozUvuzViewer::SetFontSize(int size)
{
    for (QWidget* control : TextControls())
        SetTextStyle(*control, IsTextSize(size) ? size : kUsualText);
}

// Takes the first family that is installed: the wanted one, then AltFont, then the application's
// own.
void RozUvuzViewer::SetFontName(const QString& name)
{
    QString family = QApplication::font().family();
    if (FontCheck(name))
        family = name;
    else if (FontCheck(m_settings.AltFont))
        family = m_settings.AltFont;

    for (QWidget* control : TextControls()) {
        // Changing a copy of the control's font replaces the family alone and keeps the size.
        QFont font = control->font();
        font.setFamily(family);
        control->setFont(font);
    }
}

bool RozUvuzViewer::FontCheck(const QString& name)
{
    return QFontDatabase::families().contains(name, Qt::CaseInsensitive);
}

// The page view is not among them, so the font tools change the lists, fields and status line but
// not the page.
QWidgetList RozUvuzViewer::TextControls() const
{
    return {m_contents->HelpList, m_index->IndexList,  m_search->SearchList,
            StatusLabel,          m_index->IndexField, m_search->SearchField};
}

bool RozUvuzViewer::event(QEvent* event)
{
    // The cast holds for hover and mouse events only, so call this in no other case. The position
    // is relative to the window, as the divider's strip is.
    const auto pointer = [event] { return static_cast<QSinglePointEvent*>(event)->position().toPoint(); };
    switch (event->type()) {
    case QEvent::KeyPress:
        Event_KeyDown(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::HoverMove:
        Event_MouseMove(pointer());
        break;
    case QEvent::MouseButtonPress:
    // The second of two quick presses arrives as a double click, and without this case it could
    // not start a drag.
    case QEvent::MouseButtonDblClick:
        m_dragging = IsCursorGrabbing(pointer());
        break;
    case QEvent::MouseMove:
        Event_MouseDrag(pointer());
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    case QEvent::Resize:
        Event_Resized();
        break;
    case QEvent::WindowDeactivate:
        RememberBounds();
        break;
    case QEvent::Close:
        Event_Close();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void RozUvuzViewer::Event_KeyDown(const QKeyEvent& key)
{
    // The deletion that follows close() is deferred to the event loop, so event() can still finish
    // with this object.
    if (CommandKey(key) == Qt::Key_W)
        close();
}

// With the divider at 230 the strip covers x from 231 to 239, and y from 45 down to the window's
// bottom.
bool RozUvuzViewer::IsCursorGrabbing(QPoint point) const
{
    return GeometryOf(size(), m_divider).dividerStrip.contains(point);
}

void RozUvuzViewer::Event_MouseMove(QPoint point)
{
    // During a drag the pointer can leave the strip, for instance once the divider has met a
    // limit, and the sizing cursor has to stay.
    setCursor(m_dragging || IsCursorGrabbing(point) ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void RozUvuzViewer::Event_MouseDrag(QPoint point)
{
    if (!m_dragging)
        return;
    // In a window 700 wide the limits are 230 and 480, so a pointer at x 500 leaves the divider at
    // 480, and one at 100 leaves it at 230.
    m_divider = DividerAfterDrag(point.x(), width());
    Arrange();
}

void RozUvuzViewer::Event_Resized()
{
    // The pushed position is kept: a divider at 480 goes to 380 when the window shrinks from 700
    // to 600, and stays there when it grows again.
    m_divider = DividerAfterResize(m_divider, width());
    Arrange();
}

void RozUvuzViewer::Event_Close()
{
    // The window is still visible while its close event is handled, so its bounds can be read
    // here. HelpClosed is called even if they were not kept.
    RememberBounds();
    HelpClosed();
}

void RozUvuzViewer::RememberBounds()
{
    // A viewer that failed its start was never placed, and has no bounds worth keeping.
    if (!isVisible())
        return;
    // x() and y() include the window's frame, width() and height() do not. The values therefore
    // fit move() and resize(), not setGeometry().
    HelpLeft = x();
    HelpTop = y();
    HelpWidth = width();
    HelpHeight = height();
}

} // namespace zmr
