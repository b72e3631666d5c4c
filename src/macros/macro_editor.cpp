#include "macros/macro_editor.h"

#include "platform/input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zmr {
namespace {

int RowTop(int row)
{
    return (row < 10 ? 39 : 38) + 28 * row;
}

QLineEdit* NewField(QWidget* parent, const QString& text)
{
    auto* field = new QLineEdit(parent);
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(text);
    field->setCursorPosition(0);
    return field;
}

MacroTexts TextsOf(const std::array<QLineEdit*, kMacroCount>& fields)
{
    MacroTexts texts;
    std::ranges::transform(fields, texts.begin(), &QLineEdit::text);
    return texts;
}

void Paste(QLineEdit& field)
{
    field.insert(QGuiApplication::clipboard()->text());
}

/// Every key with Command held stops here, also one that does nothing.
bool MacroCommand_KeyDown(QLineEdit& field, const QKeyEvent& event)
{
    const int key = CommandKey(event);
    if (key == Qt::Key_A)
        field.selectAll();
    else if (key == Qt::Key_C)
        field.copy();
    else if (key == Qt::Key_X)
        field.cut();
    else if (key == Qt::Key_V)
        Paste(field);
    return key != 0;
}

void MacroCommand_MouseDown(QLineEdit& field, QPoint where)
{
    field.setFocus();
    const bool selected = field.hasSelectedText();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    PopUpMenu(field, field.mapToGlobal(where),
              {{"Cut", selected, [&field] { field.cut(); }},
               {"Copy", selected, [&field] { field.copy(); }},
               {"Paste", clipboard && clipboard->hasText(), [&field] { Paste(field); }},
               {"Delete", selected, [&field] { field.del(); }},
               {"-"},
               {"Select All", true, [&field] { field.selectAll(); }}});
}

QLineEdit* NewCommandField(QWidget* parent, const QString& text)
{
    QLineEdit* field = NewField(parent, text);
    OnKeyDown(*field, [field](const QKeyEvent& event) { return MacroCommand_KeyDown(*field, event); });
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested,
                     [field](QPoint where) { MacroCommand_MouseDown(*field, where); });
    return field;
}

} // namespace

CommandMacroWin::CommandMacroWin(QWidget* parent, const MacroTexts& labels, const MacroTexts& commands)
    : SingleWindow(parent)
{
    Layout& layout = LayOutFixedWindow(*this, "Edit Macros", {594, 500},
                                       {{NewLabel(this, "Macro Label"), "StaticText1", {20, 14, 100, 20}},
                                        {NewLabel(this, "Macro Commands"), "StaticText2", {129, 14, 193, 20}},
                                        {PushButton1, "PushButton1", {382, 464, 90, 20}},
                                        {PushButton2, "PushButton2", {484, 464, 90, 20}}});
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    std::vector<QWidget*> focusOrder;
    for (int row = 0; row < kMacroCount; ++row) {
        MacroField[row] = NewField(this, labels[row]);
        MacroCommand[row] = NewCommandField(this, commands[row]);
        layout.Place({{MacroField[row], "MacroField", {20, RowTop(row), 97, 22}},
                      {MacroCommand[row], "MacroCommand", {129, RowTop(row), 445, 22}}});
        focusOrder.insert(focusOrder.end(), {MacroField[row], MacroCommand[row]});
    }
    focusOrder.insert(focusOrder.end(), {PushButton1, PushButton2});
    SetFocusOrder(focusOrder);

    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::reject);
    MacroField[0]->setFocus();
    MacroField[0]->selectAll();
}

MacroTexts CommandMacroWin::Labels() const
{
    return TextsOf(MacroField);
}

MacroTexts CommandMacroWin::Commands() const
{
    return TextsOf(MacroCommand);
}

} // namespace zmr
