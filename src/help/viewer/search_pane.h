#pragma once

#include "help/viewer/topic_list.h"

#include <QLineEdit>
#include <QToolButton>

namespace zmr {

/// The search field with its Find button, and the list of hits.
class SearchPane : public QWidget {
    Q_OBJECT

public:
    SearchPane();

    QLineEdit* const SearchField = new QLineEdit(this);
    QToolButton* const SearchBtn = new QToolButton(this);
    TopicList* const SearchList = new TopicList(this);

signals:
    void SearchRequested();
};

} // namespace zmr
