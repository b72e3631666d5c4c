/*
 * Builds the fixed-size notice of newer firmware, in which one button opens the release notes and
 * the other closes the window.
 */
#include "firmware/new_firmware_notice.h"

#include "firmware/firmware_folder.h"
#include "platform/input.h"

namespace zmr {

MessageWindow::MessageWindow(QWidget* parent) : SingleWindow(parent)
{
    // Each rectangle is x, y, width and height: PushButton1 ends at 36 + 160 = 196, 12 short of
    // PushButton2.
    LayOutFixedWindow(*this, "ZMR New Firmware", {333, 120},
                      {{StaticText1, "StaticText1", {20, 28, 293, 40}},
                       {PushButton1, "PushButton1", {36, 78, 160, 22}},
                       {PushButton2, "PushButton2", {208, 78, 90, 22}}});
    connect(PushButton1, &QPushButton::clicked, this, [] { OpenReleaseNotes(MissingNotes::Report); });
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::reject);
    // The notice has no cancel button.
    OnKeyDown(*this, [](const QKeyEvent& event) { return event.key() == Qt::Key_Escape; });
}

} // namespace zmr
