#pragma once

#include "help/content/topic.h"

#include <QTreeWidget>

#include <vector>

namespace zmr {

struct TopicRow : QTreeWidgetItem {
    TopicRow(Topic rowTopic, const QImage& picture);
    void SetPicture(const QImage& picture);

    const Topic topic;
};

/// What the three lists have in common: one column of TopicRows, at most one of them selected.
class TopicList : public QTreeWidget {
public:
    explicit TopicList(QWidget* parent);

    void SetTopics(const std::vector<Topic>& topics, const QImage& picture = {});

    /// Empty when no row is selected.
    Topic SelectedTopic() const;

    /// Selects the row shown above or below the selected one; false when there is no such row. Without a
    /// selection, down leads to the first row.
    enum class Direction { Up, Down };
    bool MoveSelection(Direction direction);
};

} // namespace zmr
