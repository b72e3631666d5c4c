#include "platform/layout.h"

#include <QApplication>
#include <QEvent>

namespace zmr {

Layout::Layout(QWidget& window, QSize designSize)
    : QObject(&window), m_window(window), m_designSize(designSize)
{
    window.resize(designSize);
    window.installEventFilter(this);
}

void Layout::Place(std::initializer_list<Placement> rows)
{
    for (const Placement& row : rows) {
        row.control->setObjectName(row.name);
        m_rows.push_back(row);
        Apply(row);
    }
}

bool Layout::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // A tab panel settles where its pages lie only when it is shown.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        for (const Placement& row : m_rows)
            Apply(row);
    }
    return false;
}

void Layout::Apply(const Placement& row) const
{
    const QSize growth = m_window.size() - m_designSize;
    const auto across = [&](Anchor anchor) { return (row.anchors & anchor) ? growth.width() : 0; };
    const auto down = [&](Anchor anchor) { return (row.anchors & anchor) ? growth.height() : 0; };

    const QPoint corner = row.place.topLeft() + QPoint(across(kFollowRight), down(kFollowBottom));
    const QSize size = row.place.size() + QSize(across(kWiden), down(kHeighten));
    PlaceControl(*row.control, m_window, {corner, size});
}

void PlaceControl(QWidget& control, const QWidget& window, const QRect& place)
{
    control.setGeometry({control.parentWidget()->mapFrom(&window, place.topLeft()), place.size()});
}

Layout& LayOutFixedWindow(QWidget& window, const QString& title, QSize size,
                          std::initializer_list<Placement> rows)
{
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(title);
    window.setFixedSize(size);
    auto* layout = new Layout(window, size);
    layout->Place(rows);
    return *layout;
}

void SetFocusOrder(const std::vector<QWidget*>& controls)
{
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void PlaceOver(QWidget& window, const QWidget& base, int below)
{
    window.move(static_cast<int>(base.x() + (base.width() - window.width()) / 2.0), base.y() + below);
}

void UseDesignFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(kDefaultTextSize);
    QApplication::setFont(font);
}

void SetTextStyle(QWidget& control, int pixelSize, bool bold)
{
    QFont font = control.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    control.setFont(font);
}

QLabel* NewLabel(QWidget* parent, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setText(text);
    return label;
}

QLabel* NewParagraph(QWidget* parent, const QString& text, Qt::Alignment alignment)
{
    QLabel* label = NewLabel(parent, text);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton* NewButton(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    button->setText(LiteralCaption(caption));
    return button;
}

QString LiteralCaption(QString caption)
{
    return caption.replace("&", "&&");
}

} // namespace zmr
