// The viewer's search tab at work.

#include "help/content/search.h"
#include "help/help_hooks.h"
#include "help/viewer/help_viewer.h"
#include "platform/desktop.h"

namespace zmr {
namespace {

// Has to stay in lower case, because the typed term is lowered before the two are compared.
constexpr auto kCreditsPhrase = "rozuvuz credits";
constexpr auto kCreditsHeadline = "RozUvuz";
constexpr auto kCreditsText = "The help system of Varnholt ZMR Vovadoz, made by the program's developers.";
constexpr auto kCreditsAddress = ""; ///< the web page that the box's button opens; there is none yet

} // namespace

// Old hits and messages are cleared before the term is looked at, so a blank term does not leave
// the previous result standing.
void RozUvuzViewer::StartSearch()
{
    ClearSearch();
    const QString term = m_search->SearchField->text();
    if (IsBlankTerm(term)) {
        m_search->SearchList->setFocus();
        RozUvuzGlobals::HelpError("Please enter a keyword or phrase that you wish to search for.");
    } else if (term.toLower() == kCreditsPhrase) {
        m_search->SearchList->setFocus();
        ShowCredits();
    } else {
        if (SearchTOC(term).empty())
            ReportNoMatches();
        m_search->SearchField->setFocus();
        // With the whole term selected, the next key typed replaces it.
        m_search->SearchField->selectAll();
    }
}

// A blank term counts as a search without hits: the field is left empty, the home page is shown
// and the notice appears. Otherwise the first hit decides what is opened.
void RozUvuzViewer::OpenSearch(const QString& term)
{
    TabSelected(HelpTab::Search);
    ClearSearch();
    m_search->SearchField->setText(IsBlankTerm(term) ? QString() : term);
    const std::vector<Topic> hits = IsBlankTerm(term) ? std::vector<Topic>() : SearchTOC(term);
    if (hits.empty()) {
        ShowFirstPage(HomePage());
        return ReportNoMatches();
    }

    const QString file = PathOfSource(m_settings.HelpFolder, hits.front().source);
    if (QFileInfo::exists(file))
        return ShowFirstPage(file, term);
    // The first hit is no existing file, but may be a link or a script. The home page fills the
    // view while HandOver passes the source on.
    ShowFirstPage(HomePage());
    HandOver(hits.front().source);
}

/// Lists the hits, and returns them.
std::vector<Topic> RozUvuzViewer::SearchTOC(const QString& term)
{
    // Searches the contents held by the contents pane, so CustomizeHelp has to have loaded them.
    std::vector<Topic> hits =
        SearchContents(m_contents->tocxml(), m_settings.HelpFolder, term, m_settings.UseFullTextSearch);
    m_search->SearchList->SetTopics(hits, m_settings.IconPage);
    return hits;
}

void RozUvuzViewer::ClearSearch()
{
    m_search->SearchList->clear();
    StatusLabel->clear();
}

void RozUvuzViewer::ReportNoMatches()
{
    Beep();
    StatusLabel->setText("Sorry, No Matches Were Found.");
}

void RozUvuzViewer::ShowCredits()
{
    Beep();
    Desktop::current().ShowMessage({.text = kCreditsHeadline, .explanation = kCreditsText});
    HandOver(kCreditsAddress);
}

} // namespace zmr
