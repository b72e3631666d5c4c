#pragma once

#include "firmware/firmware_image.h"
#include "platform/serial_port.h"

namespace zmr {

/// Puts a firmware file into the amplifier through its boot loader, and logs every step.
class MCULoader {
public:
    /// What a load shows while it runs.
    struct Display {
        std::function<void(int)> setProgressMaximum = [](int) {}; ///< 0 once the blocks are sent
        std::function<void(int)> setProgressValue = [](int) {};
        std::function<void(const QString&)> setInstalledVersion = [](const QString&) {};
    };

    MCULoader(SerialPort& port, Display display) : m_port(port), m_display(std::move(display)) {}

    /// What a load of the file would send, if it can be loaded: Intel HEX up to its end-of-file record, that
    /// makes a sound image. Otherwise the log says why. Nothing is sent.
    static std::optional<FirmwareImage> Verify(const QString& path);
    /// The same in silence: what is wrong with the file goes into `complaints`.
    static std::optional<FirmwareImage> Verify(const QString& path, QStringList& complaints);
    /// The same for a file in the firmware folder, with the verdict logged.
    static std::optional<FirmwareImage> ValidateIntelHex(const QString& name);

    /// Loads the newest file of the firmware folder. True only when the main firmware answers afterwards
    /// with `fileVersion`. A file that would give a wrong image is refused before anything is sent.
    bool Load(const QString& fileVersion);

    // The resends of the last load
    int m_dwHighestBlockRetries = 0;
    int m_dwTotalBlockRetries = 0;

private:
    static std::optional<FirmwareImage> Check(const QString& path, const HexComplaints& complaints);

    // The sequence: mcu_loader.cpp
    bool Load2(const QString& name, const FirmwareImage& image, const QString& fileVersion);
    bool SendBlocks(const FirmwareImage& image);
    bool SendFinalBlock(const FirmwareImage& image);
    bool StartAndCheckFirmware(const QString& fileVersion);

    // The exchanges with the boot loader: mcu_loader_exchange.cpp
    bool EnterDownloadMode();
    bool WriteBlockToRadio(const FirmwareBlock& block, const QByteArray& acknowledgement);
    QByteArray SendAndAwaitAnswer(const QByteArray& bytes);
    bool SynchronizeToBlockBoundary(qsizetype maximum);
    bool SynchronizeCommon(char fill, qsizetype maximum);

    SerialPort& m_port;
    Display m_display;
};

} // namespace zmr
