/*
 * Fills a fixed window with the icon, the program's name and version, and two buttons. "Close"
 * rejects the dialog, while "License" opens the LicenseViewer. The file to show is handed over
 * through Globals and not as an argument.
 */
#include "dialogs/about_window.h"

#include "dialogs/licence_windows.h"
#include "dialogs/program_icon.h"
#include "shell/globals.h"
#include "shell/versions.h"

namespace zmr {

AboutWindow::AboutWindow(QWidget* parent) : SingleWindow(parent)
{
    QLabel* name = NewLabel(this, kProgramName, Qt::AlignHCenter);
    SetTextStyle(*name, 18, true);
    QLabel* version = NewLabel(this, "Version " + ShortVersion(), Qt::AlignHCenter);
    QLabel* purpose = NewLabel(this, "The utility for the ZMR700 amplifier", Qt::AlignHCenter);

    LayOutFixedWindow(*this, "About ZMR Vovadoz", {340, 236},
                      {{NewIconLabel(this, 64), "Icon", {138, 20, 64, 64}},
                       {name, "NameText", {20, 96, 300, 26}},
                       {version, "VersionText", {20, 126, 300, 20}},
                       {purpose, "PurposeText", {20, 150, 300, 20}},
                       {LicenseButton, "LicenseButton", {74, 194, 90, 22}},
                       {CloseButton, "CloseButton", {176, 194, 90, 22}}});
    connect(LicenseButton, &QPushButton::clicked, this, &AboutWindow::LicenseButton_Action);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutWindow::LicenseButton_Action()
{
    // Has to be set before instance(), because the viewer reads the name in its constructor.
    Globals::fileToDisplay = kLicenseFileName;
    // The viewer gets this window's parent and not this window, so the two stand side by side
    // under the same owner.
    auto& viewer = LicenseViewer::instance(parentWidget());
    viewer.show();
    viewer.raise();
}

} // namespace zmr
