/*
 * Shows the amplifier's fault log in a list and saves it on request. Event_Open reads the log once
 * into m_log, fills the list from it and only then enables Save. SaveButton_Action asks for a path
 * and writes that same log, so the file matches what is on the screen.
 */
#include "memory/fault_table_window.h"

#include "memory/config_file.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "shell/data_folders.h"
#include "shell/globals.h"

namespace zmr {

FaultTableWindow::FaultTableWindow(SerialPort& port, QWidget& mainWindow)
    : SingleWindow(&mainWindow), m_port(port)
{
    LayOutFixedWindow(*this, "ZMR Fault Table", {540, 400},
                      {{FaultList, "FaultList", {20, 20, 500, 324}},
                       {StatusText, "StatusText", {20, 358, 296, 36}},
                       {SaveButton, "SaveButton", {328, 358, 90, 22}},
                       {CloseButton, "CloseButton", {430, 358, 90, 22}}});
    PlaceOver(*this, mainWindow, 40);

    FaultList->setHeaderLabels({"Number", "Fault", "Description", "Band"});
    FaultList->setRootIsDecorated(false);
    FaultList->setAlternatingRowColors(true);
    FaultList->setColumnWidth(0, 70);
    FaultList->setColumnWidth(1, 90);
    FaultList->setColumnWidth(2, 220);
    // Save stays disabled until the log has been read, which is what lets SaveButton_Action use
    // m_log without a test.
    SaveButton->setEnabled(false);

    // The whole action runs as an exchange, because suggesting a file name and writing the
    // information lines both talk to the amplifier.
    connect(SaveButton, &QPushButton::clicked, this, [this] { Exchange([this] { SaveButton_Action(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void FaultTableWindow::Event_Open()
{
    Exchange([this] { m_log = FaultLog::Read(m_port); });
    if (!m_log) {
        StatusText->setText("The ZMR did not answer.\nIts fault table could not be read.");
        return;
    }
    const QList<QStringList> rows = m_log->Rows();
    // The list takes ownership of the items. An empty log adds none but can still be saved.
    for (const QStringList& row : rows)
        FaultList->addTopLevelItem(new QTreeWidgetItem(row));
    StatusText->setText(rows.isEmpty() ? "The ZMR has recorded no faults." : "The newest fault comes first.");
    SaveButton->setEnabled(true);
}

void FaultTableWindow::SaveButton_Action()
{
    // The folder chosen last is kept in Globals and so outlives this window; the standard folder
    // serves until there is one.
    const QString folder = Globals::m_FaultFolderPath.isEmpty() ? DataFolderPath(DataFolder::FaultTables)
                                                                : Globals::m_FaultFolderPath;
    const QString path = SaveRestoreY6Config::ChooseFileToSave(m_port, FileTypes1::ZMRFaultTableFile, folder);
    if (path.isEmpty())
        return;
    Globals::m_FaultFolderPath = ParentFolder(path);

    const bool saved = m_log->Save(m_port, path);
    const QString report = saved ? "Fault table was saved" : "Fault table was not saved";
    StatusText->setText(report);
    Globals::SetStatusText(report);
    if (!saved)
        MsgBox(report + " - Error writing the file.");
}

} // namespace zmr
