#pragma once

#include "amplifier/commands.h"
#include "firmware/firmware_folder.h"
#include "firmware/ftp_download.h"
#include "macros/macro_editor.h"
#include "macros/terminal.h"
#include "mainwindow/menu_bar.h"
#include "platform/layout.h"
#include "platform/timer.h"
#include "shell/globals.h"
#include "shell/preferences.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QTabWidget>

namespace zmr {

enum Tab { kPortTab, kFirmwareTab, kOperateTab, kConfigurationTab, kTesterTab, kTabCount };

/// The main window. It owns the serial port, the preferences and its controls. A handler reads its
/// controls, calls a lower floor and shows the result.
///
/// Handlers let the event loop run, so the window may be closed under one. The object therefore
/// outlives the event loop, and such a handler returns early.
class Window1 : public QMainWindow {
public:
    /// The first call makes the window and runs its start-up, which shows it unless the licence is declined.
    static Window1& instance();
    /// Ends the instance. No handler may be running.
    static void Release();

    MenuBar1* const Menus = new MenuBar1(this);
    QTabWidget* TabPanel1{};

    // Port tab
    QComboBox* SerialPortMenu{};
    QPushButton *RefreshPortButton{}, *TestCommunications{};

    // Firmware tab
    QLineEdit* FolderPath{};
    QPushButton *DefaultButton{}, *Browse{}, *GetRevButton{}, *CopyNewFilesButton{}, *SendZMRButton{};
    QLabel *MCUinstalledText{}, *MCUavailableText{};
    LogArea* StatusField{};

    // Operate tab
    QLineEdit *PAVoltage{}, *PACurrent{}, *Temperature{}, *Band{}, *Power{}, *SWR{}, *CurrentFault{};
    QLabel *Oper{}, *Stby{};
    QPushButton *ClearCurrentFaultButton{}, *OperStby{}, *OnOff{};
    std::array<QPushButton*, kBandCount> BandSelected{};

    // Configuration tab
    QPushButton *SaveConfig{}, *RestoreConfig{}, *DisplayFaultTable{}, *EditBannerButton{};

    // Command Tester tab
    QLineEdit* TesterField{};
    Terminal* TesterTermField{};
    QPushButton *EditMacrosButton{}, *ClearButton{};
    std::array<QPushButton*, kMacroCount> CommandMacroButton{};

    const std::unique_ptr<SerialPort> Serial1 = SerialSystem::current().NewPort();
    Timer Timer1{[this] { Timer1_Action(); }};

    /// Set during the start-up and during a change of tab, port or power: serial input, the port menu and
    /// the Trace command are then ignored, and new firmware is announced in the log only.
    bool mStartup = false;

    // Commands that no menu item or control starts
    void FileExit_Action();
    void EditCommandMacros_Action();
    void FileSaveAs_Action() {}
    void DoDownLoad();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// What the device on the port answered when asked whether it is the amplifier. A refused device stays
    /// refused until an identification finds the amplifier: nothing that the user or the poll starts reaches
    /// it.
    enum class Device { kUnasked, kConfirmed, kRefused };

    Window1();

    // window1.cpp
    void CreateControls();
    QWidget* AddTab(const QString& caption);
    void OnClick(QPushButton* button, void (Window1::*handler)());
    void TabPanel1_Change();
    void Serial1_DataAvailable();
    void EnableControls(bool enabled);
    void UIElementsEnable(bool enabled);
    void WithPortToItself(const std::function<void()>& operation);
    void SetStatus(const QString& line);
    void MyMsgBox(const QString& text);

    // start_up.cpp
    void Event_Open();
    void ReadPreferences();
    bool AskForAgreement();
    void CreateDataFolders();
    void OpenSavedPort();

    // shut_down.cpp
    void FileQuit_Action();
    void Event_Close();

    // commands.cpp
    void AddMenuHandlers();
    void HelpAboutZMRUtil_Action();
    void ViewTraceMenu_Action();
    void WindowZoom_Action();
    void WindowSettodefaultposition_Action();
    QPoint DefaultPosition() const;
    /// The size without the menu bar, which the layout and the stored bounds go by.
    QSize ContentSize() const;

    // port_tab.cpp
    void CreatePortTab(Layout& layout);
    void FillPortMenu();
    bool OpenPort();
    void SerialPortMenu_Change();
    void RefreshPortButton_Action();
    void Serial1_Lost();
    void TestCommunications_Action();
    void CheckZMRVersion();
    bool RefuseOtherDevice();
    void SetDevice(Device device);
    bool DeviceRefused() const { return m_device == Device::kRefused; }
    QString VersionReport(const QString& speedFormat) const;
    static QString StateReport(const QString& ifRunning);
    void ReportState(const QString& report);
    void ShowIdentity();

    // firmware_tab.cpp
    void CreateFirmwareTab(Layout& layout);
    void Checklocalfiles();
    /// The newest firmware file that the last scan found, which the tab shows as "Available".
    std::optional<FirmwareName> AvailableFirmware() const;
    void CheckNewVersion();
    void GetRevisions();
    bool FolderPath_KeyDown(const QKeyEvent& event);
    void CheckFolderPath();
    void DefaultButton_Action();
    void Browse_Action();
    void SendZMRButton_Action();
    void LoadMcu();

    // update.cpp
    enum class Road { kOwnClient, kCurl };
    void CopyNewFilesButton_Action();
    void DoMacDownload();
    bool ReportAfterDownload(Road road);

    // operate_tab.cpp
    void CreateOperateTab(Layout& layout);
    void StartPolling();
    void Timer1_Action();
    void processZMRdata();
    void ShowBand(int band);
    void BandSelected_Action(int band);
    void OperStby_Action();
    void OnOff_Action();

    // configuration_tab.cpp
    void CreateConfigurationTab(Layout& layout);
    void EnableConfigurationTab(bool enabled);
    bool MayWriteMemory();
    void SaveConfig_Action();
    void RestoreConfig_Action();
    void DisplayFaultTable_Action();
    void EditBannerButton_Action();

    // tester_tab.cpp
    void CreateTesterTab(Layout& layout);
    void EnableTesterTab(bool enabled);
    void ShowMacroCaptions();
    bool TesterField_KeyDown(const QKeyEvent& event);
    void ProcessCommandMacro(int index);
    CommandMacroWin& MacroEditor();
    void EditMacrosButton_Action();

    VORAEasyPrefs m_prefs;
    FTP m_ftp;
    bool m_Agree = false;
    int m_Port = -1; ///< the row of the port menu
    QString m_portName;
    LocalFirmwareScan m_localFirmware;
    QString hmcuVersion; ///< the version digits of the newest local firmware file that can be loaded
    MacroTexts mCommandMacroButtonText;
    MacroTexts mCommandMacroCommandText;

    /// The controls of the Operate tab that are live only while the main firmware answers.
    std::vector<QWidget*> m_liveControls;
    StatusSink m_statusSink{StatusSink::kActivityLog, [this](const QString& line) { SetStatus(line); }};

    Device m_device = Device::kUnasked;
    bool m_portTaken = false; ///< a load or a memory tool has the port to itself
    bool m_quitWanted = false;
    Timer m_closeAgain{[this] { close(); }};
};

/// The preference that holds a text of the macro with this index: "Macro1Button", "Macro1Command".
QString MacroKey(int index, const char* kind);

} // namespace zmr
