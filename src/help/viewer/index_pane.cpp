/*
 * Fills the index list from its XML file and scrolls the list to the first entry that begins with
 * the typed text.
 */
#include "help/viewer/index_pane.h"

#include "help/content/book.h"
#include "help/help_hooks.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace zmr {
namespace {

constexpr auto kIndexMissing =
    "RozUvuz cannot read the helpindex.xml file. Please make sure that it is located in the help folder and "
    "that it is compatible with RozUvuz.";
constexpr auto kIndexMalformed =
    "RozUvuz cannot read the helpindex.xml file. Please make sure that it is a valid XML file that is "
    "compatible with RozUvuz's Index format.";

} // namespace

IndexPane::IndexPane()
{
    connect(IndexField, &QLineEdit::textChanged, this, &IndexPane::IndexField_TextChange);
}

bool IndexPane::ListIndex(const QString& helpFolder)
{
    // The file name is appended as it is, so the folder has to end in a slash: "/app/help/" gives
    // "/app/help/helpindex.xml".
    const auto xml = ReadWholeFile(helpFolder + "helpindex.xml");
    const auto topics = xml ? ParseIndex(*xml) : std::nullopt;
    if (topics)
        IndexList->SetTopics(*topics);
    else
        RozUvuzGlobals::HelpError(xml ? kIndexMalformed : kIndexMissing);
    return topics.has_value();
}

void IndexPane::IndexField_TextChange(const QString& typed)
{
    for (int i = 0; i < IndexList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = IndexList->topLevelItem(i);
        if (StartsWithText(row->text(0), typed))
            return IndexList->scrollToItem(row, QAbstractItemView::PositionAtTop);
    }
}

} // namespace zmr
