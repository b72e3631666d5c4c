#pragma once

#include "help/viewer/topic_list.h"

#include <QLineEdit>

namespace zmr {

/// The index, and above it a field that scrolls it to what is typed.
class IndexPane : public QWidget {
public:
    IndexPane();

    /// Reads and lists "helpindex.xml"; false after the user has been told why it could not.
    bool ListIndex(const QString& helpFolder);

    QLineEdit* const IndexField = new QLineEdit(this);
    TopicList* const IndexList = new TopicList(this);

private:
    void IndexField_TextChange(const QString& typed);
};

} // namespace zmr
