#include "help/viewer/topic_list.h"

#include <QStyledItemDelegate>

namespace zmr {
namespace {

/// Rows without a picture would otherwise touch one another.
class RoomyRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int kLeading = 4;
        return QStyledItemDelegate::sizeHint(option, index)
            .expandedTo({0, option.fontMetrics.height() + kLeading});
    }
};

} // namespace

TopicRow::TopicRow(Topic rowTopic, const QImage& picture) : topic(std::move(rowTopic))
{
    setText(0, topic.name);
    if (!picture.isNull())
        SetPicture(picture);
}

void TopicRow::SetPicture(const QImage& picture)
{
    setIcon(0, QPixmap::fromImage(picture));
}

TopicList::TopicList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new RoomyRows(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TopicList::SetTopics(const std::vector<Topic>& topics, const QImage& picture)
{
    clear();
    for (const Topic& topic : topics)
        addTopLevelItem(new TopicRow(topic, picture));
}

Topic TopicList::SelectedTopic() const
{
    const auto* row = static_cast<const TopicRow*>(selectedItems().value(0));
    return row ? row->topic : Topic();
}

bool TopicList::MoveSelection(Direction direction)
{
    const QTreeWidgetItem* selected = selectedItems().value(0);
    QTreeWidgetItem* next = nullptr;
    if (direction == Direction::Down)
        next = selected ? itemBelow(selected) : topLevelItem(0);
    else if (selected)
        next = itemAbove(selected);

    if (next)
        setCurrentItem(next, 0, QItemSelectionModel::ClearAndSelect);
    return next != nullptr;
}

} // namespace zmr
