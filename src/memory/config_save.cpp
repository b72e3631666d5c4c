/*
 * Copies the configuration from the amplifier's EEPROM into a text file. Save picks the path,
 * opens the file and runs the writing steps in the order of the file format, with SaveEEPROMData
 * reading one block at a time and closing with the CRC line. The first step that fails ends the
 * chain, and the writer's m_ErrorText then supplies the reason for the status text.
 */
#include "memory/config_tools.h"

#include "amplifier/eeprom.h"
#include "memory/config_file.h"
#include "memory/progress_window.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "shell/globals.h"

#include <QSaveFile>

namespace zmr::SaveRestoreY6Config {
namespace {

const QString kSavingText = "Saving ZMR Configuration";

void LeaveHiddenCommandMode(SerialPort& port)
{
    port.Write("Y60;AI0;");
}

bool SaveEEPROMData(SerialPort& port, FileWriter& writer, ProgressWin& progress)
{
    // This text also stands for a failure of the commit in Save, which sets none of its own.
    writer.m_ErrorText = "Error writing EEPROM Data.";
    // Seven blocks of 32 bytes add up to 224 steps against a maximum of 223; Advance caps the last
    // one, so the bar ends full.
    progress.Begin(kSavingText, kConfigSize - 1);
    for (int address = 0; address < kConfigSize; address += kBlockSize) {
        const auto digits = ReadMemoryDigits(port, 0, address, kBlockSize);
        if (!digits) {
            MsgBox("*Unable to read EEPROM address 00 " + Globals::Hex2(address));
            return false;
        }
        if (!writer.WriteMemLine(address, *digits))
            return false;
        progress.Advance(kBlockSize);
    }
    const bool written = writer.WriteCrcLine();
    LeaveHiddenCommandMode(port);
    return written;
}

bool ReportNotSaved(const QString& reason)
{
    Globals::SetStatusText("Configuration was not saved - " + reason);
    return false;
}

} // namespace

bool Save(SerialPort& port, QWidget& mainWindow)
{
    const QString path = ChooseFileToSave(port, FileTypes1::ZMRConfigFile, Globals::m_ConfigFolderPath);
    if (path.isEmpty())
        return false;
    Globals::m_ConfigFolderPath = ParentFolder(path);

    if (Globals::m_FirmwareStatus != FirmwareStatus::Main)
        return ReportNotSaved("The ZMR is switched off or not responding.");
    // QSaveFile writes to a temporary file and replaces the target on commit, so a return before
    // that leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ReportNotSaved("Error creating the file.");

    Globals::SetStatusText(kSavingText);
    ProgressWin progress(mainWindow, kSavingText);
    FileWriter writer(file);
    if (!writer.SaveCreationTime() || !writer.SaveInformationLines(port) ||
        !SaveEEPROMData(port, writer, progress) || !CommitFile(file))
        return ReportNotSaved(writer.m_ErrorText);

    Globals::SetStatusText("Configuration was saved");
    return true;
}

} // namespace zmr::SaveRestoreY6Config
