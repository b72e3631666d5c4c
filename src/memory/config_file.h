#pragma once

#include "platform/serial_port.h"
#include "shell/file_types.h"

#include <QIODevice>

#include <bitset>

// A configuration file is ASCII lines ended by CR LF:
//
//     *ZMR Configuration saved on 2024-01-31 at 09:05:07        and two more "*" lines
//     ZMR Vovadoz Version = ...                                 firmware version, serial number
//     MEM2 00 A0 20 <64 hexadecimal digits>                     page, address, count, data; seven of these
//     CRC32 = 0x<8 hexadecimal digits>                          over the lines above, without their ends

namespace zmr::SaveRestoreY6Config {

/// The configuration is this many bytes from the start of EEPROM page 0.
constexpr int kConfigSize = 224;

/// Continues the CRC-32 (that of ZIP and PNG) of earlier text, which is 0 for none.
quint32 CalcCrc32(quint32 crc, QByteArrayView text);

/// "SN01234.20240131T090507.ZMRConfig". Asks the amplifier for its serial number, and does without.
QString CreateTimeStampedFilename(SerialPort& port, const FileType& type);
/// Asks the user where to save, suggesting that name. The path has the type's extension, or is empty when
/// the user cancels.
QString ChooseFileToSave(SerialPort& port, const FileType& type, const QString& folder);

/// Writes the lines of a configuration or fault-table file. Each operation tells whether it succeeded.
class FileWriter {
public:
    explicit FileWriter(QIODevice& stream) : filestream(stream) {}

    /// What to say when the step that was begun last has failed.
    QString m_ErrorText;

    bool WriteLine(const QString& text);
    /// "*<what> saved on <date> at <time>"
    bool WriteSavedOnLine(const QString& what);
    bool SaveCreationTime();
    /// The three lines that name the program's version, the firmware's version and the serial number.
    bool SaveInformationLines(SerialPort& port);
    bool WriteMemLine(int address, const QByteArray& digits);
    bool WriteCrcLine();

private:
    bool SaveZMRUtilVersionInfo();
    bool SaveFirmwareRevisionInfo();
    bool SaveZMRSerialNumber(SerialPort& port);

    QIODevice& filestream;
    quint32 m_dwCrc32 = 0;
};

/// One pass over the lines of a configuration file.
class ConfigReader {
public:
    explicit ConfigReader(QByteArray content) : m_content(std::move(content)) {}

    /// Moves to the next line. Only CR ends a line, and LF is dropped wherever it stands.
    bool GetLine();

    bool IsSerialNumber() const;
    bool IsCrc32() const;
    bool IsMem() const;

    qint64 SerialNumber() const;
    /// True when the line's value is that of the lines before it; a different value is shown in a box.
    bool DoCrcLine();
    /// Copies the line's bytes into the image, unless anything about the line is wrong.
    void DoMemLine();

    bool IsImageComplete() const { return m_given.all(); }

    QByteArray m_bytearray = QByteArray(kConfigSize, '\0');
    int m_wLines = 0;
    bool m_fCrcLineFound = false;
    bool m_fCrcVerified = false; ///< a matching CRC line has come after the last memory line

private:
    QByteArray m_content;
    qsizetype m_position = 0;
    QString strLine;
    quint32 m_dwCrc32 = 0;
    std::bitset<kConfigSize> m_given;
};

} // namespace zmr::SaveRestoreY6Config
