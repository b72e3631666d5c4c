// The viewer's pages: opening topics, following links, and the history.

#include "help/content/page_text.h"
#include "help/help_hooks.h"
#include "help/viewer/help_viewer.h"
#include "help/viewer/history_menu.h"
#include "platform/desktop.h"

#include <QDir>

#include <algorithm>

namespace zmr {
namespace {

using namespace RozUvuzGlobals;

constexpr size_t kLongestHistoryMenu = 15;

constexpr auto kCannotOpen =
    "The requested file is either invalid or could not be found or there is not enough memory to open it.";

// An address of another kind is dropped without a word; the message appears only when the system
// fails to open one.
void OpenWebAddress(const QString& address)
{
    if (IsWebOrMailAddress(address) && !Desktop::current().OpenUrl(QUrl(address)))
        HelpError(kCannotOpen);
}

void RunScriptLink(const QString& address)
{
    if (RozUvuz)
        RozUvuz->RunScript(ScriptOfLink(address));
    else
        HelpError(kCannotOpen);
}

} // namespace

QString RozUvuzViewer::HomePage() const
{
    return PathOfSource(m_settings.HelpFolder, m_settings.HomePage);
}

void RozUvuzViewer::OpenPage(const QString& file)
{
    TabSelected(HelpTab::Contents);
    ShowFirstPage(file.isEmpty() ? HomePage() : file);
}

// The title is not needed, since AddToHistory looks the name up again from the file.
void RozUvuzViewer::LoadHistoryTopic(const QString& /*title*/, const QString& file)
{
    ShowPage(file, Record::InHistory);
}

/// The first page has its history entry, but leaves Back inactive.
void RozUvuzViewer::ShowFirstPage(const QString& file, const QString& term)
{
    // RecordVisit would also enable Back, so the entry is added directly. The load below then has
    // to pass Record::No, or the page would be recorded a second time.
    AddToHistory(file);
    m_contents->ListTOC(file);
    LoadHelpFile(file, Record::No, term);
}

/// Loads a file and has the contents follow it.
void RozUvuzViewer::ShowPage(const QString& file, Record record, const QString& term)
{
    if (file.isEmpty())
        return;
    m_contents->ListTOC(file);
    LoadHelpFile(file, record, term);
}

void RozUvuzViewer::LoadHelpFile(const QString& file, Record record, const QString& term)
{
    const FileKind kind = KindOfFile(file);
    // Leaves before IsHelpLink is set: no load follows here that could clear it again.
    if (!QFileInfo::exists(file) || kind == FileKind::None)
        return;
    if (record == Record::InHistory && BelongsInHistory(file))
        RecordVisit(file);

    const bool highlight = kind == FileKind::Page && !term.isEmpty() && m_settings.UseFullTextSearch &&
                           m_settings.ShowSearchHighlights;
    const QString marked = highlight ? SearchHighlight(term, file) : QString();
    // Has to be set before the load, because the view reports DocumentComplete before LoadFile or
    // LoadPage returns. Set afterwards, it would stay on and keep the next followed link out of
    // the history.
    IsHelpLink = true;
    if (marked.isEmpty())
        HelpView->LoadFile(file);
    else
        HelpView->LoadPage(marked, file);
}

void RozUvuzViewer::GetSelectedTopic(const TopicList& list)
{
    const Topic topic = list.SelectedTopic();
    if (topic.name.isEmpty())
        return;
    // A chapter has no source, and so no path either.
    const QString file = PathOfSource(m_settings.HelpFolder, topic.source);
    // A topic without a path may still be a link or a script. A missing folder is reported, while
    // a missing file in an existing folder does nothing. The contents already have their topic
    // selected and load it directly; the other two lists go through ShowPage, which makes the
    // contents follow.
    if (file.isEmpty())
        HandOver(topic.source);
    else if (!QFileInfo(file).dir().exists())
        HelpError(kCannotOpen);
    else if (&list == m_contents->HelpList)
        LoadHelpFile(file, Record::InHistory);
    else if (QFileInfo::exists(file))
        ShowPage(file, Record::InHistory, topic.term);
}

/// Passes a link to the system and a script to the engine; any other source goes nowhere.
void RozUvuzViewer::HandOver(const QString& source)
{
    const SourceKind kind = KindOfSource(source);
    if (kind == SourceKind::Link)
        OpenWebAddress(source);
    else if (kind == SourceKind::Script)
        RunScriptLink(source);
}

// True means that the link was dealt with here, even if opening it failed, so the view does not
// try to load such an address itself.
bool RozUvuzViewer::HelpView_CancelLoad(const QString& address)
{
    if (IsWebOrMailAddress(address))
        OpenWebAddress(address);
    else if (IsScriptLink(address))
        RunScriptLink(address);
    else
        return false;
    return true;
}

void RozUvuzViewer::HelpView_DocumentComplete(const QString& file)
{
    // Reads and clears the mark in one step, and comes first so that it is cleared whatever the
    // file is. Loads started by the viewer end here, as LoadHelpFile has seen to their entry; what
    // goes on is a page reached by a link inside the view.
    if (std::exchange(IsHelpLink, false) || !BelongsInHistory(file))
        return;
    RecordVisit(file);
    m_contents->ListTOC(file);
}

void RozUvuzViewer::HelpView_StatusChanged(const QString& address)
{
    if (IsWebOrMailAddress(address))
        StatusLabel->setText(address);
    else
        StatusLabel->setText(IsScriptLink(address) ? "Click to Run Script" : "");
}

// A failed load sends no DocumentComplete, so the mark has to be cleared here or the next followed
// link would be taken for the viewer's own load.
void RozUvuzViewer::HelpView_Error(int code, const QString& text)
{
    IsHelpLink = false;
    HelpViewerError(code, text);
}

void RozUvuzViewer::AddToHistory(const QString& file)
{
    if (!QFileInfo::exists(file))
        return;
    const Contents& contents = m_contents->tocxml();
    const auto page = contents.FindPage(m_settings.HelpFolder, file);
    // A page that the contents do not list is entered under its file name, so "/help/notes.txt"
    // appears as "notes.txt".
    m_history.Add({file, page ? contents.entries[*page].topic.name : QFileInfo(file).fileName()});
}

void RozUvuzViewer::RecordVisit(const QString& file)
{
    AddToHistory(file);
    // The buttons are painted last, because both the new entry and EnableBack can change what they
    // show.
    m_history.EnableBack();
    PaintHistoryButtons();
}

// Back() or Next() has already run when this is called, so the buttons are painted from the new
// position. Record::No keeps the step from becoming an entry of its own.
void RozUvuzViewer::Revisit(const std::optional<QString>& file)
{
    if (!file)
        return;
    PaintHistoryButtons();
    ShowPage(*file, Record::No);
}

void RozUvuzViewer::PaintHistoryButtons()
{
    TopNavBar->PaintBack(m_history.IsBackHistory());
    TopNavBar->PaintNext(m_history.IsNextHistory());
    TopNavBar->PaintHistory(m_history.HasOtherEntries());
}

void RozUvuzViewer::ShowHistoryMenu()
{
    if (!m_history.HasOtherEntries())
        return;
    // This also deletes the old items, which belong to the menu.
    HistoryMenu->clear();
    // Of a history with 20 entries, those numbered 0 to 14 are listed.
    for (size_t i = 0; i < std::min(m_history.Entries().size(), kLongestHistoryMenu); ++i)
        AddHistoryMenu(i);
    // popup() returns at once, so the items have to outlive this method; the menu owns them.
    HistoryMenu->popup(QCursor::pos());
}

void RozUvuzViewer::AddHistoryMenu(size_t index)
{
    auto* item = new RozUvuzHistory(*HistoryMenu, *this, m_history.Entries()[index]);
    // Only a checked item is checkable: the others would show empty boxes.
    item->setCheckable(index == m_history.HistoryNum());
    // Has no visible effect on an item that is not checkable, so the current page alone is marked.
    item->setChecked(true);
    HistoryMenu->addAction(item);
}

} // namespace zmr
