#include "mainwindow/window1.h"

#include "amplifier/radio_state.h"
#include "dialogs/message_sheets.h"
#include "firmware/firmware_folder.h"
#include "firmware/load_window.h"
#include "firmware/new_firmware_notice.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/text.h"
#include "shell/data_folders.h"

namespace zmr {
namespace {

constexpr int kSmallText = 12;
const QString kNoFirmwareFile = "-";

QLabel* NewSmallLabel(QWidget* parent, const QString& text, Qt::Alignment alignment = Qt::AlignHCenter)
{
    QLabel* label = NewLabel(parent, text, alignment);
    SetTextStyle(*label, kSmallText);
    return label;
}

QLabel* NewHeading(QWidget* parent, const QString& text)
{
    QLabel* label = NewSmallLabel(parent, text, Qt::AlignLeft);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = label->palette();
    const bool dark = colours.window().color().lightness() < 128;
    colours.setColor(QPalette::WindowText, dark ? QColor(0x7FB0FF) : QColor(0x0046D7));
    label->setPalette(colours);
    return label;
}

bool HasRequiredFiles()
{
    VersionedFilename::m_strpath = VersionedFilename::m_mstrPath;
    return !VersionedFilename::m_strpath.isEmpty() && VersionedFilename::m_strpath != kNoFirmwareFile;
}

} // namespace

void Window1::CreateFirmwareTab(Layout& layout)
{
    QWidget* tab = AddTab("Firmware");
    auto* folderGroup = new QGroupBox(tab);
    FolderPath = new QLineEdit(folderGroup);
    DefaultButton = NewButton(folderGroup, "Default");
    Browse = NewButton(folderGroup, "Browse");
    auto* checkGroup = new QGroupBox(tab);
    GetRevButton = NewButton(checkGroup, "Check Versions Now");
    CopyNewFilesButton = NewButton(checkGroup, "Copy New Files from Varnholt");
    auto* versionGroup = new QGroupBox(tab);
    MCUinstalledText = NewSmallLabel(versionGroup, kNoVersion);
    MCUavailableText = NewSmallLabel(versionGroup, "missing");
    SendZMRButton = NewButton(versionGroup, "Send Firmware to ZMR700");
    auto* logGroup = new QGroupBox(tab);
    StatusField = new LogArea(logGroup);
    SetTextStyle(*StatusField, kSmallText);

    layout.Place({
        {NewHeading(tab, "Folder Location"), "StaticText1", {37, 36, 149, 20}},
        {folderGroup, "GroupBox2", {27, 52, 546, 78}, kWiden},
        {FolderPath, "FolderPath", {37, 95, 525, 22}, kWiden},
        {NewSmallLabel(folderGroup, "Local folder for firmware files:", Qt::AlignLeft),
         "StaticText21",
         {37, 72, 213, 20}},
        {DefaultButton, "DefaultButton", {380, 63, 80, 20}},
        {Browse, "Browse", {482, 63, 80, 20}},

        {NewHeading(tab, "Check for New Files"), "StaticText22", {37, 139, 149, 20}},
        {checkGroup, "CheckNewFilesGroup", {27, 155, 546, 54}, kWiden},
        {GetRevButton, "GetRevButton", {37, 171, 200, 20}},
        {CopyNewFilesButton, "CopyNewFilesButton", {343, 175, 220, 20}},

        {NewHeading(tab, "Firmware Version"), "SerialNumberText", {37, 214, 387, 20}},
        {versionGroup, "DownloadGroup", {27, 230, 546, 61}, kWiden},
        {NewSmallLabel(versionGroup, "Installed in ZMR"), "StaticText5", {52, 240, 110, 20}},
        {NewSmallLabel(versionGroup, "Available"), "StaticText6", {194, 240, 70, 20}},
        {MCUinstalledText, "MCUinstalledText", {59, 261, 95, 20}},
        {MCUavailableText, "MCUavailableText", {194, 261, 70, 20}},
        {SendZMRButton, "SendZMRButton", {362, 250, 200, 20}},

        {NewHeading(tab, "Activity Log"), "StaticText23", {37, 302, 82, 20}},
        {logGroup, "GroupBox1", {27, 318, 546, 191}, kFill},
        {StatusField, "StatusField", {35, 326, 528, 174}, kFill},
    });
    SetFocusOrder(
        {DefaultButton, Browse, FolderPath, GetRevButton, CopyNewFilesButton, SendZMRButton, StatusField});

    OnKeyDown(*FolderPath, [this](const QKeyEvent& event) { return FolderPath_KeyDown(event); });
    OnClick(DefaultButton, &Window1::DefaultButton_Action);
    OnClick(Browse, &Window1::Browse_Action);
    OnClick(GetRevButton, &Window1::GetRevisions);
    OnClick(CopyNewFilesButton, &Window1::CopyNewFilesButton_Action);
    OnClick(SendZMRButton, &Window1::SendZMRButton_Action);
}

void Window1::Checklocalfiles()
{
    if (!EnsureFirmwareFolder())
        return;
    FolderPath->setText(Globals::m_FolderPath);

    const auto newest = m_localFirmware.Newest(Globals::m_FolderPath);
    hmcuVersion = newest ? newest->version : QString();
    VersionedFilename::m_mstrPath = newest ? newest->name : kNoFirmwareFile;
    MCUavailableText->setText(newest ? FormatVersion(LeadingNumber(hmcuVersion)) : "Missing");
    SendZMRButton->setEnabled(newest.has_value() && !DeviceRefused());
}

std::optional<FirmwareName> Window1::AvailableFirmware() const
{
    if (!HasRequiredFiles())
        return std::nullopt;
    return FirmwareName{VersionedFilename::m_mstrPath, hmcuVersion};
}

void Window1::CheckNewVersion()
{
    if (Globals::m_FirmwareStatus == FirmwareStatus::Unknown ||
        !IsOutdated(MCUinstalledText->text(), MCUavailableText->text()))
        return;
    // The window may have been closed under the handler that asks.
    if (Globals::m_FirmwareStatus == FirmwareStatus::Main && !mStartup && isVisible() &&
        !MessageWindow::existing()) {
        Beep();
        MessageWindow::instance(this).ShowModal();
    }
    Globals::SetStatusText("New firmware is available for your ZMR");
}

void Window1::GetRevisions()
{
    const DisabledWhile checking(*GetRevButton);
    Checklocalfiles();
    CheckZMRVersion();
    CheckNewVersion();
}

bool Window1::FolderPath_KeyDown(const QKeyEvent& event)
{
    const bool entered = IsReturnOrEnter(event);
    if ((entered || event.key() == Qt::Key_Tab) && FolderPath->text() != Globals::m_FolderPath)
        CheckFolderPath();
    if (entered)
        TabPanel1->setFocus();
    return entered;
}

void Window1::CheckFolderPath()
{
    const QString typed = FolderPath->text();
    if (const auto folder = ExistingFolder(typed)) {
        Globals::m_FolderPath = *folder;
        return;
    }
    const QString question = "The folder path entered does not exist\nDo you want to create this folder?";
    if (!MyYesWindow::instance(this, question, typed).ShowModal() || typed.isEmpty()) {
        FolderPath->setText(Globals::m_FolderPath);
        return;
    }

    const auto [outcome, text] = CreateTypedFolder(typed);
    if (outcome == FolderCreation::kCreated) {
        Globals::m_FolderPath = text;
        Checklocalfiles();
        return;
    }
    MyMsgBox(text);
    if (outcome == FolderCreation::kNoSuchVolume)
        FolderPath->setText(Globals::m_FolderPath);
}

void Window1::DefaultButton_Action()
{
    if (const QString folder = DataFolderPath(DataFolder::Firmware); !folder.isEmpty()) {
        Globals::m_FolderPath = folder;
        FolderPath->setText(folder);
    }
    GetRevisions();
}

void Window1::Browse_Action()
{
    if (const QString folder = Desktop::current().ChooseFolder(Globals::m_FolderPath, "Select");
        !folder.isEmpty())
        Globals::m_FolderPath = AsFolderPath(folder);
    Checklocalfiles();
    CheckNewVersion();
}

void Window1::SendZMRButton_Action()
{
    // The port is taken from the first moment: clicks made while the device is questioned arrive later.
    WithPortToItself([this] {
        // Asking a refused device again would let it past without an identification.
        if (DeviceRefused() || RefuseOtherDevice())
            return;
        const auto shown = AvailableFirmware();
        Checklocalfiles();
        if (const auto why = WhyNothingIsSent(shown, AvailableFirmware(), m_localFirmware.PassedOver())) {
            MsgBox(*why);
        } else {
            Globals::SetStatusText("Loading firmware from " + Globals::m_FolderPath);
            LoadMcu();
        }
        Globals::SetStatusText("Ready");
        SendZMRButton->setEnabled(true);
    });
}

void Window1::LoadMcu()
{
    const auto showVersion = [this](const QString& version) { MCUinstalledText->setText(version); };
    LoadWindow::instance(*Serial1, *this, MCUavailableText->text(), showVersion).ShowModal();
}

} // namespace zmr
