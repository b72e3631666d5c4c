/*
 * Sends typed commands and stored macros to the amplifier and shows the exchange in a terminal.
 * TesterField_KeyDown and ProcessCommandMacro each echo the text first and then write it to
 * Serial1; replies come back separately through Serial1_DataAvailable, which shows them while this
 * tab is in front. Macro labels and commands are two tables matched by index, which the editor
 * replaces together when it is accepted and Event_Close stores.
 */
#include "mainwindow/window1.h"

#include "platform/input.h"

namespace zmr {
namespace {

// Fills rows of five from the left: index 7 is column 2 of row 1, so it lands at 251, 132. The
// terminal starts at 202, so three rows fit above it; index 15 would begin a fourth at 192 and
// overlap.
QRect MacroPlace(int index)
{
    constexpr std::array kColumnLefts = {17, 134, 251, 368, 483};
    constexpr int kColumns = kColumnLefts.size();
    return {kColumnLefts[index % kColumns], 102 + 30 * (index / kColumns), 100, 20};
}

} // namespace

void Window1::CreateTesterTab(Layout& layout)
{
    QWidget* tab = AddTab("Command Tester");
    QLabel* prompt = NewLabel(tab, "Enter ZMR command. Return key or semicolon sends:");
    SetTextStyle(*prompt, 12);
    TesterTermField = new Terminal(tab);
    TesterField = new QLineEdit(tab);
    EditMacrosButton = NewButton(tab, "Edit Macros");
    ClearButton = NewButton(tab, "Clear");

    layout.Place({
        {prompt, "StaticText19", {15, 36, 347, 20}},
        {TesterTermField, "TesterTermField", {15, 202, 568, 304}, kFill},
        {TesterField, "TesterField", {15, 65, 568, 25}, kWiden},
        {EditMacrosButton, "EditMacrosButton", {391, 39, 90, 20}},
        {ClearButton, "ClearButton", {493, 39, 90, 20}},
    });

    std::vector<QWidget*> focusOrder{EditMacrosButton, TesterField};
    for (int i = 0; i < kMacroCount; ++i) {
        CommandMacroButton[i] = NewButton(tab, {});
        layout.Place({{CommandMacroButton[i], "CommandMacroButton", MacroPlace(i)}});
        // The index is captured by value, as the loop variable is gone by the time of a click.
        connect(CommandMacroButton[i], &QPushButton::clicked, this, [this, i] { ProcessCommandMacro(i); });
        focusOrder.push_back(CommandMacroButton[i]);
    }
    focusOrder.insert(focusOrder.end(), {TesterTermField, ClearButton});
    SetFocusOrder(focusOrder);

    OnKeyDown(*TesterField, [this](const QKeyEvent& event) { return TesterField_KeyDown(event); });
    OnClick(EditMacrosButton, &Window1::EditMacrosButton_Action);
    connect(ClearButton, &QPushButton::clicked, TesterTermField, &Terminal::clear);
}

// Edit Macros is left out, so the macros can be edited even when nothing answers on the port.
void Window1::EnableTesterTab(bool enabled)
{
    TesterField->setEnabled(enabled);
    ClearButton->setEnabled(enabled);
    for (QPushButton* button : CommandMacroButton)
        button->setEnabled(enabled);
}

void Window1::ShowMacroCaptions()
{
    // A label of any length is kept; one that its button cannot hold is shown with an ellipsis.
    constexpr int kButtonMargins = 12;
    for (int i = 0; i < kMacroCount; ++i) {
        QPushButton& button = *CommandMacroButton[i];
        // Elided before LiteralCaption is applied, so the width is measured on the label as the
        // user wrote it.
        button.setText(LiteralCaption(button.fontMetrics().elidedText(
            mCommandMacroButtonText[i], Qt::ElideRight, button.width() - kButtonMargins)));
    }
}

// Returns false for a key that sends nothing, and true once the key has been dealt with. The
// semicolon is part of the command and the Return is not: AB followed by a semicolon sends "AB;",
// while AB followed by Return sends "AB".
bool Window1::TesterField_KeyDown(const QKeyEvent& event)
{
    const bool semicolon = event.text() == ";";
    if (!semicolon && !IsReturnOrEnter(event))
        return false;
    if (DeviceRefused())
        return true; // the echo would show it as sent
    // The echo ends with the key, so after a Return the reply begins on a line of its own; what goes out
    // is trimmed, which drops the Return.
    const QString command = TesterField->text() + (semicolon ? u';' : u'\n');
    TesterTermField->Echo(command);
    Serial1->Write(command.trimmed().toUtf8());
    TesterField->clear();
    return true;
}

void Window1::ProcessCommandMacro(int index)
{
    // Sent exactly as stored, without the trimming that typed text gets, so any semicolon the
    // command needs must be in the macro itself.
    const QString& command = mCommandMacroCommandText[index];
    if (command.isEmpty() || DeviceRefused())
        return;
    TesterTermField->Echo(command);
    Serial1->Write(command.toUtf8());
}

CommandMacroWin& Window1::MacroEditor()
{
    // An open editor is reused, so the connection below is made once for each editor and an
    // acceptance is applied once.
    if (CommandMacroWin* open = CommandMacroWin::existing())
        return *open;
    auto& editor = CommandMacroWin::instance(this, mCommandMacroButtonText, mCommandMacroCommandText);
    connect(&editor, &QDialog::accepted, this, [this, &editor] {
        mCommandMacroButtonText = editor.Labels();
        mCommandMacroCommandText = editor.Commands();
        ShowMacroCaptions();
    });
    return editor;
}

void Window1::EditMacrosButton_Action()
{
    CommandMacroWin& editor = MacroEditor();
    PlaceOver(editor, *this, 40);
    editor.ShowModal();
}

void Window1::EditCommandMacros_Action()
{
    // Nothing needs to follow show(): the connection made in MacroEditor delivers the texts
    // however the editor was opened.
    MacroEditor().show();
}

} // namespace zmr
