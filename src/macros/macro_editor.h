#pragma once

#include "platform/layout.h"
#include "platform/single_window.h"

#include <QLineEdit>

#include <array>

namespace zmr {

constexpr int kMacroCount = 15;
using MacroTexts = std::array<QString, kMacroCount>;

/// The macro editor. "Save" accepts the dialog, and its owner then takes the texts.
class CommandMacroWin : public SingleWindow<CommandMacroWin> {
public:
    CommandMacroWin(QWidget* parent, const MacroTexts& labels, const MacroTexts& commands);

    MacroTexts Labels() const;
    MacroTexts Commands() const;

    std::array<QLineEdit*, kMacroCount> MacroField{};
    std::array<QLineEdit*, kMacroCount> MacroCommand{};
    QPushButton* const PushButton1 = NewButton(this, "Save");
    QPushButton* const PushButton2 = NewButton(this, "Cancel");
};

} // namespace zmr
