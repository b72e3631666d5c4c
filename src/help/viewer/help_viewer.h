#pragma once

#include "help/content/page_history.h"
#include "help/help_settings.h"
#include "help/viewer/button_rows.h"
#include "help/viewer/contents_pane.h"
#include "help/viewer/geometry.h"
#include "help/viewer/index_pane.h"
#include "help/viewer/page_view.h"
#include "help/viewer/search_pane.h"

#include <QLabel>
#include <QMenu>
#include <QStackedWidget>

namespace zmr {

/// The help window: contents, index and search on the left, the page on the right. The engine makes one
/// for every request; it starts hidden, and deletes itself when it is closed.
class RozUvuzViewer : public QWidget {
public:
    explicit RozUvuzViewer(const HelpSettings& settings);

    /// Checks and reads the help folder. After a failure the user has been told, and StartError is set.
    void CustomizeHelp();
    bool StartError = false;

    /// Starts on the contents tab; without a file, on the home page.
    void OpenPage(const QString& file);
    /// Starts on the search tab, with the first hit shown.
    void OpenSearch(const QString& term);
    void LoadHistoryTopic(const QString& title, const QString& file);

protected:
    bool event(QEvent* event) override;

private:
    // help_viewer.cpp: the window and its tools
    void CreateControls();
    void BindEvents();
    void ConfigureGraphics();
    void Arrange();
    void TabSelected(HelpTab tab);
    void StepTopic(TopicList::Direction direction);
    void StepFontSize(int step);
    void SetFontSize(int size);
    void SetFontName(const QString& name);
    static bool FontCheck(const QString& name);
    QWidgetList TextControls() const;
    bool IsCursorGrabbing(QPoint point) const;
    void Event_KeyDown(const QKeyEvent& key);
    void Event_MouseMove(QPoint point);
    void Event_MouseDrag(QPoint point);
    void Event_Resized();
    void Event_Close();
    void RememberBounds();

    // help_viewer_pages.cpp: pages, links and the history
    enum class Record { No, InHistory };
    QString HomePage() const;
    void ShowFirstPage(const QString& file, const QString& term = {});
    void ShowPage(const QString& file, Record record, const QString& term = {});
    void LoadHelpFile(const QString& file, Record record, const QString& term = {});
    void GetSelectedTopic(const TopicList& list);
    static void HandOver(const QString& source);
    static bool HelpView_CancelLoad(const QString& address);
    void HelpView_DocumentComplete(const QString& file);
    void HelpView_StatusChanged(const QString& address);
    void HelpView_Error(int code, const QString& text);
    void AddToHistory(const QString& file);
    void RecordVisit(const QString& file);
    void Revisit(const std::optional<QString>& file);
    void PaintHistoryButtons();
    void ShowHistoryMenu();
    void AddHistoryMenu(size_t index);

    // help_viewer_search.cpp
    void StartSearch();
    std::vector<Topic> SearchTOC(const QString& term);
    void ClearSearch();
    void ReportNoMatches();
    static void ShowCredits();

    HelpSettings m_settings;
    PageHistory m_history;
    bool IsHelpLink = false; ///< the viewer itself has started the running load, and needs no report of it
    int m_divider = kLeftmostDivider;
    bool m_dragging = false;

    // In the order in which they cover one another
    QWidget* const TopNavSpacer = new QWidget(this);
    NavigationBar* const TopNavBar = new NavigationBar(this);
    QStackedWidget* const HelpTabs = new QStackedWidget(this);
    ContentsPane* const m_contents = new ContentsPane(m_settings);
    IndexPane* const m_index = new IndexPane;
    SearchPane* const m_search = new SearchPane;
    QLabel* const VertGrabber = new QLabel(this);
    QLabel* const StatusLabel;
    PageView* const HelpView = new PageView(this);
    const TabButtons m_tabs{this};
    const ListTools m_tools{this};
    QMenu* const HistoryMenu = new QMenu(this);
};

} // namespace zmr
