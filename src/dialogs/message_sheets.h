#pragma once

#include "platform/layout.h"
#include "platform/single_window.h"

namespace zmr {

/// A short message with an "OK" button, which nobody waits for.
class MyMsgBoxWin : public SingleWindow<MyMsgBoxWin> {
public:
    explicit MyMsgBoxWin(QWidget* parent);

    /// Shows the text, and grows when it would not fit.
    void ShowMessage(const QString& text);

    QLabel* const MyMsgBoxText = NewParagraph(this);
    QPushButton* const OKButton = NewButton(this, "OK");
};

/// A question about a path. ShowModal gives true for "Yes".
class MyYesWindow : public SingleWindow<MyYesWindow> {
public:
    MyYesWindow(QWidget* parent, const QString& question, const QString& detail);

    QLabel* const LabelText = NewParagraph(this);
    QLabel* const LabelText2 = NewParagraph(this);
    QPushButton* const YesButton = NewButton(this, "Yes");
    QPushButton* const CancelButton = NewButton(this, "Cancel");
};

} // namespace zmr
