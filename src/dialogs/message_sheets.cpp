/*
 * Builds two small sheets, a message with one button and a question with two, and fits their size
 * to the text. Both are laid out at a design size first, and GrowToFit then adds what one label
 * needs beyond its design place. The message sheet can be given a new text each time, while the
 * question gets its texts once, in the constructor.
 */
#include "dialogs/message_sheets.h"

#include "dialogs/program_icon.h"
#include "shell/versions.h"

namespace zmr {
namespace {

constexpr QSize kMessageSheetSize{382, 137};
constexpr QRect kMessagePlace{96, 14, 266, 76};
constexpr QSize kQuestionSheetSize{440, 156};
constexpr QRect kDetailPlace{96, 62, 324, 48};

/// Enlarges a sheet by what a label needs beyond its design place, as it may for a long path.
void GrowToFit(QWidget& sheet, QSize designSize, const QLabel& label, const QRect& place)
{
    constexpr int kLargestText = 900;
    // The design width is the lower limit and kLargestText the upper. A message that needs 400
    // instead of 266 widens its sheet by 134, from 382 to 516.
    const int width = std::clamp(label.minimumSizeHint().width(), place.width(), kLargestText);
    // Asked for the width just chosen, since wrapped text gets taller as it gets narrower. A label
    // that reports no height, as -1, is raised to the design height.
    const int height = std::clamp(label.heightForWidth(width), place.height(), kLargestText);
    sheet.setFixedSize(designSize + QSize(width, height) - place.size());
}

} // namespace

MyMsgBoxWin::MyMsgBoxWin(QWidget* parent) : SingleWindow(parent)
{
    SetTextStyle(*MyMsgBoxText, kDefaultTextSize, true);
    LayOutFixedWindow(*this, kProgramName, kMessageSheetSize,
                      {{NewIconLabel(this, 48), "Icon", {24, 14, 48, 48}},
                       {MyMsgBoxText, "MyMsgBoxText", kMessagePlace, kFill},
                       {OKButton, "OKButton", {282, 101, 80, 22}, kFollowRight | kFollowBottom}});
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);
}

void MyMsgBoxWin::ShowMessage(const QString& text)
{
    MyMsgBoxText->setText(text);
    // Measured after the new text is set, and from the design size, so a short message after a
    // long one shrinks the sheet again.
    GrowToFit(*this, kMessageSheetSize, *MyMsgBoxText, kMessagePlace);
    show();
    raise();
}

MyYesWindow::MyYesWindow(QWidget* parent, const QString& question, const QString& detail)
    : SingleWindow(parent)
{
    SetTextStyle(*LabelText, kDefaultTextSize, true);
    LabelText->setText(question);
    LabelText2->setText(detail);
    LayOutFixedWindow(*this, kProgramName, kQuestionSheetSize,
                      {{NewIconLabel(this, 48), "Icon", {24, 14, 48, 48}},
                       {LabelText, "LabelText", {96, 14, 324, 40}},
                       {LabelText2, "LabelText2", kDetailPlace, kFill},
                       {CancelButton, "CancelButton", {248, 120, 80, 22}, kFollowRight | kFollowBottom},
                       {YesButton, "YesButton", {340, 120, 80, 22}, kFollowRight | kFollowBottom}});
    // Only the detail is measured; the question has to fit its fixed place of 324 by 40.
    GrowToFit(*this, kQuestionSheetSize, *LabelText2, kDetailPlace);
    // With the focus on "Cancel", a stray press of the space bar does not answer "Yes".
    CancelButton->setFocus();
    connect(YesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace zmr
