/*
 * Takes a firmware load from the file on disk to the amplifier's answer after its restart. The
 * file is parsed and built into an image before anything goes out. Then the boot loader is
 * entered, the blocks are sent in the image's order, the final block follows, and the amplifier is
 * restarted and asked for its version. Each step runs only if the one before it succeeded, and
 * Load closes a failure at any of them with the same advice. What the user sees goes through the
 * Display callbacks and the status text, while the amplifier's state and version are read from
 * Globals.
 */
#include "firmware/mcu_loader.h"

#include "amplifier/radio_state.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QFileInfo>

namespace zmr {
namespace {

using Globals::kTraceOnly;
using Globals::SetStatusText;

constexpr Millis kRestartPause = 4000ms;
constexpr int kIdentificationRetries = 10;

// The bar runs over the file's length and is moved by flash address; these bring both to one scale.
constexpr int kFileBytesPerStep = 128;
// With records of 16 data bytes and CR LF line ends, 45 characters each, 128 bytes of file carry
// about 45.5 bytes of flash, so a step means nearly the same in either unit.
constexpr int kFlashBytesPerStep = 46;
constexpr int kFlashBytesPerRepaint = 0x100;

} // namespace

std::optional<FirmwareImage> MCULoader::Verify(const QString& path)
{
    return Check(path, HexComplaints::Reported());
}

std::optional<FirmwareImage> MCULoader::Verify(const QString& path, QStringList& complaints)
{
    return Check(path, HexComplaints::CollectedIn(complaints));
}

// Both forms of Verify end here and differ only in where the complaints go, so a file passes or
// fails by the same rules with either.
std::optional<FirmwareImage> MCULoader::Check(const QString& path, const HexComplaints& complaints)
{
    const auto records = ReadIntelHexFile(path, complaints);
    if (!records)
        return std::nullopt;
    // ReadIntelHexFile is handed `complaints`, but this call is not: it returns its reason in a
    // Refusal, which has to be logged here.
    auto built = BuildFirmwareImage(*records);
    if (const auto* refusal = std::get_if<Refusal>(&built)) {
        complaints.log(refusal->reason);
        return std::nullopt;
    }
    return std::get<FirmwareImage>(std::move(built));
}

std::optional<FirmwareImage> MCULoader::ValidateIntelHex(const QString& name)
{
    auto image = Verify(Globals::m_FolderPath + name);
    SetStatusText(image ? "ZMR firmware file " + Quoted(name) + " verified"
                        : "Verification of ZMR firmware file " + Quoted(name) + " failed");
    return image;
}

bool MCULoader::Load(const QString& fileVersion)
{
    // Copied once, so that the check, the file size and the messages keep to one name throughout
    // the load.
    const QString name = VersionedFilename::m_mstrPath;
    bool loaded = false;
    // The image that was checked is the one sent, so nothing about the file can stop a load half way.
    if (const auto image = ValidateIntelHex(name)) {
        m_display.setProgressMaximum(
            static_cast<int>(QFileInfo(Globals::m_FolderPath + name).size() / kFileBytesPerStep));
        loaded = Load2(name, *image, fileVersion);
        // Runs after a failed Load2 as well, because Load2 may have left the word "Loading" in the
        // display.
        m_display.setInstalledVersion(Globals::m_strMcuVersion);
    }
    if (!loaded)
        SetStatusText("ZMR programming failed.\n\nPower cycle ZMR and re-try the firmware load.");
    return loaded;
}

bool MCULoader::Load2(const QString& name, const FirmwareImage& image, const QString& fileVersion)
{
    m_dwTotalBlockRetries = m_dwHighestBlockRetries = 0;
    if (!EnterDownloadMode())
        return false;
    m_display.setInstalledVersion("Loading");
    SetStatusText("Sending firmware file " + Quoted(name) + " to ZMR");

    const bool sent = SendBlocks(image);
    // Comes before the result is looked at, so that the bar is reset on both paths.
    m_display.setProgressMaximum(0);
    if (!sent) {
        Beep();
        SetStatusText("ZMR firmware load failed.");
        return false;
    }
    // The order matters: the restart command goes out only once the final block has been
    // acknowledged.
    return SendFinalBlock(image) && StartAndCheckFirmware(fileVersion);
}

bool MCULoader::SendBlocks(const FirmwareImage& image)
{
    for (const FirmwareBlock& block : image.blocks) {
        if (block.address == kFirmwareStart)
            SetStatusText("ZMR firmware file checksum word is x" + FormatHex(image.checksumWord, 4),
                          kTraceOnly);
        if (!WriteBlockToRadio(block, "A")) {
            SetStatusText("ZMR Block write failed at address: x" + FormatHex(block.address));
            return false;
        }
        // Only a block that begins on a multiple of 256 moves the bar. Address 0x1200 is 4608 and
        // gives 4608 / 46 = 100, while a block at 0x1240 leaves the bar as it is.
        if (block.address % kFlashBytesPerRepaint == 0)
            m_display.setProgressValue(static_cast<int>(block.address) / kFlashBytesPerStep);
    }
    return true;
}

bool MCULoader::SendFinalBlock(const FirmwareImage& image)
{
    if (image.computedWord) {
        SetStatusText("ZMR checksum was replaced with computed value 0x" + FormatHex(*image.computedWord, 4),
                      kTraceOnly);
    }
    // The final block must be answered with "B". The "A" that acknowledges the other blocks counts
    // as a failed send here.
    if (WriteBlockToRadio(image.finalBlock, "B"))
        return true;
    SetStatusText("ZMR firmware final block load failed.");
    return false;
}

bool MCULoader::StartAndCheckFirmware(const QString& fileVersion)
{
    m_port.Write("P;");
    SetStatusText("Waiting for ZMR reset to complete");
    SleepCurrentThread(kRestartPause);

    RadioState::Refresh(m_port, kIdentificationRetries);
    // Both must hold: a matching version does not count unless the main firmware is the one
    // running. The versions are compared as text, so "1.20" and "01.20" would differ.
    const bool runsFile =
        Globals::m_FirmwareStatus == FirmwareStatus::Main && Globals::m_strMcuVersion == fileVersion;
    SetStatusText("Loaded ZMR firmware version " + fileVersion + "\nZMR responded with version " +
                  FormatVersion(Globals::m_dwMcuVersion));
    SetStatusText(runsFile ? "ZMR firmware load is complete"
                           : "ZMR verification failed. Reload ZMR firmware.");
    return runsFile;
}

} // namespace zmr
