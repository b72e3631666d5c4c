/*
 * Lets the user edit the text stored at a fixed place in the amplifier's EEPROM. The window opens
 * with its field and Save button disabled; Event_Open reads the stored bytes and enables both only
 * when they arrive and are printable text. SaveButton_Action pads the edited text to full length,
 * writes it and closes the window on success. Both transfers go through Exchange, which keeps the
 * window disabled meanwhile.
 */
#include "memory/banner_window.h"

#include "amplifier/device_profile.h"
#include "amplifier/eeprom.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QRegularExpressionValidator>

namespace zmr {

using namespace DeviceProfile;

BannerWindow::BannerWindow(SerialPort& port, QWidget& mainWindow) : SingleWindow(&mainWindow), m_port(port)
{
    LayOutFixedWindow(*this, "Edit Power On Banner", {380, 146},
                      {{NewLabel(this, "Power on banner:"), "BannerLabel", {20, 20, 130, 24}},
                       {BannerField, "BannerField", {156, 20, 130, 24}},
                       {StatusText, "StatusText", {20, 56, 340, 40}},
                       {SaveButton, "SaveButton", {168, 106, 90, 22}},
                       {CancelButton, "CancelButton", {270, 106, 90, 22}}});
    PlaceOver(*this, mainWindow, 150);

    BannerField->setMaxLength(kBannerLength);
    // Space to tilde is the printable ASCII range, so each accepted character becomes exactly one
    // byte when the text is saved.
    BannerField->setValidator(new QRegularExpressionValidator(QRegularExpression("[ -~]*"), this));
    BannerField->setEnabled(false);
    SaveButton->setEnabled(false);

    connect(SaveButton, &QPushButton::clicked, this, &BannerWindow::SaveButton_Action);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void BannerWindow::Event_Open()
{
    std::optional<QByteArray> banner;
    Exchange([&] {
        banner = SaveRestoreY6Config::ReadMemory(m_port, kBannerPage, kBannerAddress, kBannerLength);
    });
    // Both early returns leave Save disabled, so nothing can be written over a place that was not
    // read as text.
    if (!banner) {
        StatusText->setText("The ZMR did not answer.\nIts banner could not be read.");
        return;
    }
    // The banner's place is unconfirmed: whatever else lies there must not be overwritten.
    if (!std::ranges::all_of(*banner, IsPrintableAscii)) {
        StatusText->setText("The ZMR holds no text where the banner is expected, so it cannot be edited.");
        return;
    }
    // The stored text is padded with spaces, which would use up the field's maximum length and
    // leave no room to type. A banner of spaces alone ends up empty, which also stops the loop.
    while (banner->endsWith(' '))
        banner->chop(1);

    StatusText->setText("Up to eight letters, digits or signs.");
    SaveButton->setEnabled(true);
    BannerField->setEnabled(true);
    BannerField->setText(*banner);
    BannerField->setFocus();
    BannerField->selectAll();
}

void BannerWindow::SaveButton_Action()
{
    // Pads to the full length so that no letters of a longer old banner remain: "AB" is written as
    // "AB" and six spaces, and an empty field as eight spaces.
    const QByteArray banner = BannerField->text().toLatin1().leftJustified(kBannerLength, ' ');
    bool saved = false;
    Exchange([&] {
        saved = SaveRestoreY6Config::WriteMemory(m_port, kBannerPage, kBannerAddress, banner);
        const QString report = saved ? "Power on banner was saved" : "Power on banner was not saved";
        Globals::SetStatusText(report);
        MsgBox(saved ? report
                     : report + " - The ZMR did not read it back. Check the connection and save again.");
    });
    // After a failure the window stays open with the text in place, ready for another try.
    if (saved)
        accept();
}

} // namespace zmr
