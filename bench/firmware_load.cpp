// Times the check of a full-size firmware file against srec_info, the choice of the newest file in a folder
// against one check, and the blocks of a load against the wire.

#include "amplifier/radio_state.h"
#include "bench.h"
#include "firmware/firmware_folder.h"
#include "firmware/load_window.h"
#include "platform/child_process.h"
#include "platform/folders.h"
#include "simulator/firmware_file.h"
#include "support/simulator_process.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

using namespace zmr;

constexpr size_t kFirmwareSize = sim::kFirmwareEnd - sim::kFirmwareStart;
const QString kVersion = "02.16";

bool TimeCheck(const QString& path)
{
    bool sound = true;
    const double own = bench::MedianSeconds(15, [&] { sound &= MCULoader::Verify(path).has_value(); });
    const double theirs = bench::MedianSeconds(15, [&] {
        sound &= RunProcess("srec_info", {path, "-intel"}, {}, [](const QString&) {}).exitStatus == 0;
    });
    std::printf("Check of a %lld KB firmware file: %.1f ms, srec_info %.1f ms, ratio %.2f (aim: at most 1)\n",
                QFile(path).size() / 1024, own * 1000, theirs * 1000, own / theirs);
    return sound;
}

/// The scan of a folder of many versions checks only the newest, so it should cost one check.
bool TimeScan(const QString& folder, const QByteArray& file)
{
    for (int version = 201; version <= 220; ++version) {
        if (!ReplaceFile(folder + QString("ZMR700FP0%1.hex").arg(version), file))
            return false;
    }
    LocalFirmwareScan scan;
    bool found = true;
    const double scanned =
        bench::MedianSeconds(15, [&] { found &= scan.Newest(folder).value().version == "0220"; });
    const double checked = bench::MedianSeconds(
        15, [&] { found &= MCULoader::Verify(folder + "ZMR700FP0220.hex").has_value(); });
    std::printf("Newest of 20 firmware files: %.1f ms, one check %.1f ms, ratio %.2f (aim: about 1)\n",
                scanned * 1000, checked * 1000, scanned / checked);
    return found;
}

/// Through the real load window, so that its log and its bar are paid for too.
bool TimeLoad()
{
    const test::SimulatorProcess simulator;
    const auto port = SerialSystem::current().NewPort();
    if (!port->Open(simulator.PortName()) || !RadioState::Refresh(*port, 0))
        return false;

    Stopwatch watch;
    double seconds = 0;
    const StatusSink marks(StatusSink::kLoadLog, [&](const QString& line) {
        if (line.startsWith("Sending firmware file"))
            watch = {};
        else if (line.startsWith("Waiting for ZMR reset"))
            seconds = bench::Seconds(watch.Elapsed());
        else if (line == "ZMR firmware load failed")
            QTimer::singleShot(1s, LoadWindow::existing(), &QDialog::reject);
    });
    QWidget mainWindow;
    if (!LoadWindow::instance(*port, mainWindow, kVersion, [](const QString&) {}).ShowModal())
        return false;

    // With the final one; each is 68 bytes and its acknowledgement, of 10 bits each.
    constexpr int kBlocks = kFirmwareSize / 64 + 1;
    constexpr double kWireSeconds = kBlocks * 69 * 10 / 38400.0;
    std::printf("Load of %d blocks: %.2f s, on the wire %.2f s, ratio %.3f (aim: at most 1.03)\n", kBlocks,
                seconds, kWireSeconds, seconds / kWireSeconds);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    Globals::m_FolderPath = AsFolderPath(folder.path());
    VersionedFilename::m_mstrPath = "ZMR700FP0216.hex";
    const QString path = Globals::m_FolderPath + VersionedFilename::m_mstrPath;
    const std::string file = sim::ToIntelHex(sim::MakeFirmware(kVersion.toStdString(), kFirmwareSize));

    const QTemporaryDir many;
    if (ReplaceFile(path, QByteArray::fromStdString(file)) && TimeCheck(path) &&
        TimeScan(AsFolderPath(many.path()), QByteArray::fromStdString(file)) && TimeLoad())
        return 0;
    std::fputs("Firmware: the check or the load failed.\n", stderr);
    return 1;
}
