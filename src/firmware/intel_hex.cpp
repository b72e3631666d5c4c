/*
 * Reads Intel HEX text into data records with full addresses. ReadNext takes one record at a time
 * through ReadByte, which also adds to the checksum, and handles address records itself by
 * changing m_dwOffset. Any fault clears m_fIsReadOK, which ends the reading for good.
 * ReadIntelHexFile drives the reader and hands out records only if the end-of-file record is
 * reached.
 */
#include "firmware/intel_hex.h"

#include "platform/desktop.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace zmr {
namespace {

// The order matters: the values 0 to 5 are compared with the type byte of a record.
enum RecordType : quint8 {
    kData,
    kEndOfFile,
    kExtendedSegmentAddress,
    kStartSegmentAddress,
    kExtendedLinearAddress,
    kStartLinearAddress
};

} // namespace

HexComplaints HexComplaints::Reported()
{
    return {[](const QString& text) { Globals::SetStatusText(text); }, MsgBox};
}

HexComplaints HexComplaints::CollectedIn(QStringList& complaints)
{
    // The list is held by reference and must outlive the returned object.
    const auto collect = [&complaints](const QString& text) { complaints << text; };
    return {collect, collect};
}

bool IntelHexReader::ReadNext()
{
    while (m_fIsReadOK) {
        m_wCheckSum = 0;
        // At the end of the file ReadChar gives nullopt, which fails this test too, so the log
        // gets both complaints.
        if (ReadChar() != ':')
            return Fail("Expected start character \":\" not found");
        m_record.data.resize(ReadByte());
        const quint16 address = ReadWord();
        const quint8 type = ReadByte();
        for (char& byte : m_record.data)
            byte = static_cast<char>(ReadByte());
        // Read only for its effect on the sum. The bytes of a sound record add up to 0 modulo 256:
        // for ":00000001FF" 01 and FF make 0x100.
        ReadByte();
        if (m_wCheckSum != 0)
            return Fail("Intel Hex checksum verification failed");

        switch (type) {
        case kData:
            m_record.address = m_dwOffset + address;
            // Not simply true, because a bad digit counts as 0 and the sum may still come out
            // right.
            return m_fIsReadOK;
        case kEndOfFile:
            m_fIsEndOfFile = true;
            return m_fIsReadOK;
        case kExtendedSegmentAddress:
            // A segment is counted in units of 16 bytes, so 0x1000 gives an offset of 0x10000. A
            // linear record gives the upper 16 bits, so there 0x0001 does the same.
            SetOffset(4);
            break;
        case kExtendedLinearAddress:
            SetOffset(16);
            break;
        case kStartSegmentAddress:
        case kStartLinearAddress:
            break;
        default:
            return Fail("Intel Hex file contains an unrecognized record type");
        }
    }
    return false;
}

std::optional<char> IntelHexReader::ReadChar()
{
    for (char c = 0; bs.getChar(&c);) {
        // Line ends are skipped wherever they stand, even between the two digits of a byte.
        if (c != '\r' && c != '\n')
            return c;
    }
    // A record cut short asks for many more characters, and each request would repeat the report.
    if (!std::exchange(m_endReported, true))
        Fail("End File record was not found");
    return std::nullopt;
}

quint8 IntelHexReader::NibbleToBin(std::optional<char> digit)
{
    if (const auto value = HexDigitValue(digit.value_or('\0')))
        return *value;
    m_fIsReadOK = false;
    if (!std::exchange(m_badDigitReported, true))
        m_complaints.alert("ERROR: Bad character in BIN file");
    return 0;
}

quint8 IntelHexReader::ReadByte()
{
    // The high digit is read in a statement of its own, since C++ does not fix which operand of
    // "+" is evaluated first. ReadWord does the same with its bytes.
    const quint8 high = NibbleToBin(ReadChar());
    const quint8 byte = high * 16 + NibbleToBin(ReadChar());
    m_wCheckSum += byte;
    return byte;
}

quint16 IntelHexReader::ReadWord()
{
    const quint8 high = ReadByte();
    return high * 256 + ReadByte();
}

void IntelHexReader::SetOffset(int shift)
{
    // The offset replaces the earlier one and holds for all data records up to the next address
    // record.
    if (m_record.data.size() == 2)
        m_dwOffset = quint32{qFromBigEndian<quint16>(m_record.data.constData())} << shift;
    else
        Fail("Intel Hex extended address record does not hold two data bytes");
}

bool IntelHexReader::Fail(const QString& report)
{
    m_fIsReadOK = false;
    m_complaints.log(report);
    return false;
}

std::optional<std::vector<DataRecord>> ReadIntelHexFile(const QString& path, const HexComplaints& complaints)
{
    // Opening a named pipe would wait for a writer, and a device may never end.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        complaints.log("Not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    // A file that cannot be opened, or does not exist, gives nullopt without any complaint.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<DataRecord> records;
    for (IntelHexReader reader(file, complaints); reader.ReadNext();) {
        // Must be tested before the record is used, because the end-of-file record is not data.
        // Whatever follows it in the file is not read.
        if (reader.IsEndOfFile())
            return records;
        records.push_back(reader.Record());
    }
    return std::nullopt;
}

} // namespace zmr
