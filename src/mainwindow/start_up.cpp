/*
 * Takes the window from constructed to shown: Event_Open restores the preferences, asks for the
 * licence, opens the saved port and identifies the amplifier before show(). The order matters,
 * because the preferences supply the folders, port name and tab that later steps use. mStartup
 * stays set throughout, which keeps Serial1_DataAvailable from taking the replies that the
 * identification waits for. A declined licence ends the start-up early and leaves the window
 * hidden.
 */
#include "mainwindow/window1.h"

#include "dialogs/init_window.h"
#include "dialogs/licence_windows.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/data_folders.h"
#include "shell/versions.h"

#include <QScopedValueRollback>

namespace zmr {
namespace {

// Stored bounds are applied without regard to the screens, but only as far as a window system survives.
constexpr qint64 kFarthestPosition = 32000;
constexpr qint64 kLargestStoredSize = 8192;

void ShowInitWindow(const QWidget& mainWindow)
{
    initWin& window = initWin::instance();
    window.move(mainWindow.pos() + QPoint(200, 200));
    window.StaticText1->setText("Initializing...");
    window.show();
    // Long enough for the window manager to map it: the identification that follows processes no events.
    DoEvents(50ms);
}

} // namespace

// Loading and storing both build their keys here, so changing the pattern would orphan saved
// macros. Keys count from one: index 4 with "Command" gives "Macro5Command".
QString MacroKey(int index, const char* kind)
{
    return "Macro" + QString::number(index + 1) + kind;
}

void Window1::Event_Open()
{
    const QScopedValueRollback starting(mStartup, true);
    setWindowTitle(ProgramTitle());
    Globals::m_FirmwareStatus = FirmwareStatus::Unknown;
    ReadPreferences();
    if (!AskForAgreement()) {
        Event_Close();
        return;
    }

    ShowInitWindow(*this);
    CreateDataFolders();
    FolderPath->setText(Globals::m_FolderPath);
    LogVersions();
    OpenSavedPort();
    CreateFaultArrays();
    Checklocalfiles();
    // A row can be chosen although its port failed to open, and the identification runs then too.
    // Without a row the saved tab is not restored.
    if (m_Port >= 0) {
        CheckZMRVersion();
        CheckNewVersion();
        TabPanel1->setCurrentIndex(Globals::m_TabPanel);
    }
    // Read back from the control, since the stored tab may not be the one now in front.
    Globals::m_TabPanel = TabPanel1->currentIndex();

    if (initWin* window = initWin::existing())
        window->close();
    show();
}

void Window1::ReadPreferences()
{
    m_prefs.InitPrefFile("ZMRUtilPrefs");
    // An empty path stays empty, because CreateDataFolders takes that as the sign to fill in a
    // default.
    const auto folder = [this](const char* key) {
        const QString path = m_prefs.GetPrefString(key, {});
        return path.isEmpty() ? path : AsFolderPath(path);
    };
    // Clamped before narrowing to int: a stored winLEFT of 50000 becomes 32000, and -50000 becomes
    // -32000.
    const auto number = [this](const char* key, int present, qint64 limit) {
        return static_cast<int>(std::clamp(m_prefs.GetPrefNumber(key, present), -limit, limit));
    };

    m_portName = m_prefs.GetPrefString("PortName", {});
    Globals::m_FolderPath = folder("FolderPath");
    Globals::m_ConfigFolderPath = folder("ConfigFolderPath");
    Globals::m_FaultFolderPath = folder("FaultFolderPath");
    Globals::m_Verbose = m_prefs.GetPrefBoolean("Verbose", false);
    Menus->ViewTraceMenu->setChecked(Globals::m_Verbose);
    const qint64 tab = m_prefs.GetPrefNumber("Tab", kPortTab);
    Globals::m_TabPanel = tab >= 0 && tab < kTabCount ? static_cast<Tab>(tab) : kPortTab;

    for (int i = 0; i < kMacroCount; ++i) {
        mCommandMacroButtonText[i] =
            m_prefs.GetPrefString(MacroKey(i, "Button"), QString("Macro %1").arg(i + 1));
        mCommandMacroCommandText[i] = m_prefs.GetPrefString(MacroKey(i, "Command"), {});
    }
    ShowMacroCaptions();

    // The clamp alone would let a zero or negative size through; expandedTo below raises it to the
    // content's minimum, 600 by 540.
    const QSize content(number("winWIDTH", ContentSize().width(), kLargestStoredSize),
                        number("winHEIGHT", ContentSize().height(), kLargestStoredSize));
    // The stored size leaves out the menu bar but resize() counts it, so the difference is added
    // back: with a window 562 high around content of 540, a stored height of 600 gives 622.
    resize(size() + content.expandedTo(centralWidget()->minimumSize()) - ContentSize());
    const QPoint place = DefaultPosition();
    move(number("winLEFT", place.x(), kFarthestPosition), number("winTOP", place.y(), kFarthestPosition));
}

bool Window1::AskForAgreement()
{
    if (m_prefs.GetPrefNumber("First", 0) != 0)
        return true;
    m_Agree = LicenseAgreement::instance().ShowModal();
    return m_Agree;
}

void Window1::CreateDataFolders()
{
    const QString firmware = CreateDataFolder(DataFolder::Firmware);
    const QString configuration = CreateDataFolder(DataFolder::Configuration);
    CreateDataFolder(DataFolder::FaultTables);
    if (Globals::m_FolderPath.isEmpty())
        Globals::m_FolderPath = firmware;
    if (Globals::m_ConfigFolderPath.isEmpty())
        Globals::m_ConfigFolderPath = configuration;
}

void Window1::OpenSavedPort()
{
    // Sets m_Port, on which the test below and Event_Open depend. Filling the menu does not emit
    // activated, so the port has to be opened explicitly.
    FillPortMenu();
    if (SerialPortMenu->count() == 0) {
        Beep();
        MsgBox("System has no serial ports!  No way to communicate with ZMR!");
    }
    // A port named modem stays closed at start-up though its row is chosen; picking it in the menu
    // later does open it.
    if (m_Port >= 0 && !SameText(m_portName, u"modem") && !OpenPort()) {
        Beep();
        MsgBox("Error opening serial port");
    }
}

} // namespace zmr
