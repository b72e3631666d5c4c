#include "help/viewer/search_pane.h"

namespace zmr {

SearchPane::SearchPane()
{
    SearchBtn->setToolTip("Find");
    SearchBtn->setAccessibleName("Find");
    SearchBtn->setFocusPolicy(Qt::NoFocus);
    connect(SearchField, &QLineEdit::returnPressed, this, &SearchPane::SearchRequested);
    connect(SearchBtn, &QToolButton::clicked, this, &SearchPane::SearchRequested);
}

} // namespace zmr
