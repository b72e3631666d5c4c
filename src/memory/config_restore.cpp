/*
 * Reads a chosen configuration file, checks it in full and writes its image to the amplifier block
 * by block. Restore asks for the path and hands it to VerifyAndRestore, which runs ReadPass twice:
 * the first pass decides whether the file is acceptable, the second supplies the bytes for
 * RestoreData. No block is written until both passes have succeeded. A refusal travels back as an
 * empty optional or false, and Restore turns the outcome into the final status text.
 */
#include "memory/config_tools.h"

#include "amplifier/eeprom.h"
#include "memory/config_file.h"
#include "memory/progress_window.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QFileInfo>

namespace zmr::SaveRestoreY6Config {
namespace {

/// A thousand times what a save writes.
constexpr qint64 kLargestFile = 1024 * 1024;
constexpr Millis kResetPause = 100ms;

const QString kNotAConfigFile = "This is not a valid ZMRConfig file!\nRestore canceled.";
const QString kOtherSerialNumber = "The Serial Number within the restore file\n"
                                   "does not match the Serial Number of your Y6.\n";

/// True when the restore may go on.
bool DoSerialNumberLine(const ConfigReader& reader)
{
    // The comparison uses the number already held in Globals; the amplifier is not asked for it
    // here.
    if (reader.SerialNumber() == Globals::m_SerialNumber)
        return true;
    // Outside advanced mode a different number ends the restore; in advanced mode the user may
    // choose to go on.
    if (!Globals::m_AdvancedMode) {
        MsgBox(kOtherSerialNumber + "Restore cannot continue.");
        return false;
    }
    return Desktop::current().AskYesNo(
        {.text = kOtherSerialNumber + "You really shouldn't restore this radio from\n"
                                      "this file. It very probably won't help.\n"
                                      "If you continue anyway, you will need to\n"
                                      "reconfigure your crystal filters (including offsets)\n"
                                      "perform synthesizer calibration\n"
                                      "perform optional wattmeter calibration\n"
                                      "and perform Tx Gain calibration.",
         .explanation = "Press No to abandon restore\nPress Yes to continue anyway.",
         .caution = true});
}

std::nullopt_t Refuse(const QString& message)
{
    // Returning nullopt lets ReadPass show a message and give up in one statement.
    MsgBox(message);
    return std::nullopt;
}

/// One pass over the file. It gives a result only when the CRC vouches for every byte of the image.
std::optional<ConfigReader> ReadPass(const QString& path)
{
    // The size is tested before the content is read, so a huge file is not loaded into memory
    // first. A file of exactly 1,048,576 bytes still passes.
    if (QFileInfo(path).size() > kLargestFile)
        return Refuse(kNotAConfigFile);
    const auto content = ReadWholeFile(path);
    if (!content)
        return std::nullopt;

    ConfigReader reader(*content);
    while (reader.GetLine()) {
        if (reader.IsSerialNumber() && !DoSerialNumberLine(reader))
            return std::nullopt;
        if (reader.IsCrc32() && !reader.DoCrcLine()) {
            return Refuse(reader.m_fCrcLineFound ? "The configuration file has been modified since it\n"
                                                   "as written. Cannot restore from a modified \n"
                                                   "configuration file."
                                                 : "The configuration file is incomplete\n"
                                                   "as written. Cannot restore from an incomplete \n"
                                                   "configuration file.");
        }
        // A faulty memory line raises no message here. It leaves its bytes unmarked, and the
        // completeness test after the loop then refuses the file.
        if (reader.IsMem())
            reader.DoMemLine();
    }
    // A matching CRC line counts only if no memory line follows it, so data appended below the CRC
    // line is refused here although the CRC itself was right.
    if (reader.m_fCrcLineFound && !reader.m_fCrcVerified) {
        return Refuse("The configuration file has been altered after it was saved.\n\n"
                      "Cannot  restore from a modified configuration file.");
    }
    if (!reader.m_fCrcLineFound || !reader.IsImageComplete()) {
        return Refuse("The configuration file is incomplete.\n\n"
                      "Cannot restore from an incomplete configuration file.");
    }
    return reader;
}

void ResetMcu(SerialPort& port)
{
    port.Write("^rpm;");
}

bool RestoreData(SerialPort& port, const QByteArray& image, ProgressWin& progress)
{
    // The blocks go out in ascending order, and the first failure stops the loop. Blocks before it
    // stay written and the MCU is not reset, hence the advice in the message to restore again.
    for (int address = 0; address < kConfigSize; address += kBlockSize) {
        progress.Advance(1);
        if (!WriteMemory(port, 0, address, image.mid(address, kBlockSize))) {
            MsgBox("Unable to write EEPROM address 00 " + Globals::Hex2(address) +
                   "\n\nThe ZMR may now hold only a part of the configuration. "
                   "Check the connection and restore the file again.");
            return false;
        }
    }
    progress.Begin("Resetting MCU", 0);
    ResetMcu(port);
    // This blocks the thread without running events, so the port is left alone for the whole pause
    // before the flush.
    SleepCurrentThread(kResetPause);
    port.Flush();
    return true;
}

bool VerifyAndRestore(SerialPort& port, QWidget& mainWindow, const QString& path)
{
    const QString verifying = "Verifying configuration file";
    Globals::SetStatusText(verifying, Globals::kTraceOnly);
    ProgressWin progress(mainWindow, verifying);
    const auto verified = ReadPass(path);
    if (!verified)
        return false;

    const QString restoring = "Restoring configuration";
    Globals::SetStatusText(restoring);
    // RestoreData advances one step for each block. A file as Save writes it has three "*" lines,
    // three information lines, seven memory lines and a CRC line: 14 lines, and 14 / 2 gives the
    // seven steps.
    progress.Begin(restoring, verified->m_wLines / 2);
    // The file is read afresh and goes through all the checks again, so the bytes that are sent
    // come from a pass that has itself succeeded.
    const auto file = ReadPass(path);
    return file && RestoreData(port, file->m_bytearray, progress);
}

} // namespace

bool Restore(SerialPort& port, QWidget& mainWindow)
{
    const QString path =
        Desktop::current().ChooseFileToOpen({.title = "Select ZMRConfig file",
                                             .folder = Globals::m_ConfigFolderPath,
                                             .filters = FileTypes1::Filters(FileTypes1::All())});
    if (path.isEmpty())
        return false;
    // The folder is remembered before the file is judged, so the next dialog opens there even
    // after a refusal.
    Globals::m_ConfigFolderPath = ParentFolder(path);
    if (!EndsWithText(path, u"ZMRConfig")) {
        MsgBox(kNotAConfigFile);
        return false;
    }

    // With any status but Main the file is not even read, and the outcome is logged as not
    // restored.
    const bool restored =
        Globals::m_FirmwareStatus == FirmwareStatus::Main && VerifyAndRestore(port, mainWindow, path);
    Globals::SetStatusText(restored ? "Configuration was restored" : "Configuration was not restored");
    return restored;
}

} // namespace zmr::SaveRestoreY6Config
