#pragma once

#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <vector>

namespace zmr {

/// How a control follows its window's growth; without an anchor it keeps its place and size.
enum Anchor { kWiden = 1, kHeighten = 2, kFollowRight = 4, kFollowBottom = 8, kFill = kWiden | kHeighten };

/// A row of a layout table. `place` is in the window's coordinates, whatever the control's parent is.
struct Placement {
    QWidget* control;
    const char* name;
    QRect place;
    int anchors = 0;
};

/// Keeps the controls of a window where its layout table puts them. The window owns it.
class Layout : public QObject {
public:
    Layout(QWidget& window, QSize designSize);

    /// Names and places controls. A parent's row comes before those of its children.
    void Place(std::initializer_list<Placement> rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(const Placement& row) const;

    QWidget& m_window;
    QSize m_designSize;
    std::vector<Placement> m_rows;
};

/// Moves a control to `place`, which is in the window's coordinates.
void PlaceControl(QWidget& control, const QWidget& window, const QRect& place);

/// Gives a dialog that cannot be resized its title, a close box, its size and its controls.
Layout& LayOutFixedWindow(QWidget& window, const QString& title, QSize size,
                          std::initializer_list<Placement> rows);

void SetFocusOrder(const std::vector<QWidget*>& controls);

/// Centres `window` horizontally over `base`, with its top `below` pixels under that of `base`.
void PlaceOver(QWidget& window, const QWidget& base, int below);

/// Makes the system font the size that the layout tables are drawn for.
void UseDesignFont();
constexpr int kDefaultTextSize = 13;
void SetTextStyle(QWidget& control, int pixelSize, bool bold = false);

/// A label that shows its text literally.
QLabel* NewLabel(QWidget* parent, const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);
/// A label of several lines that starts at its top.
QLabel* NewParagraph(QWidget* parent, const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);
/// A push button that Return does not press.
QPushButton* NewButton(QWidget* parent, const QString& caption);
/// The text that shows a caption literally on a button or menu item, where "&" marks a mnemonic.
QString LiteralCaption(QString caption);

/// Disables a control for as long as the guard lives, and enables it afterwards.
class DisabledWhile {
public:
    explicit DisabledWhile(QWidget& control) : m_control(control) { m_control.setEnabled(false); }
    ~DisabledWhile() { m_control.setEnabled(true); }

private:
    Q_DISABLE_COPY_MOVE(DisabledWhile)

    QWidget& m_control;
};

} // namespace zmr
