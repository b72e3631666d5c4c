#pragma once

#include <QIODevice>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zmr {

struct DataRecord {
    quint32 address = 0;
    QByteArray data;
};

/// Where a reader's complaints about a file go.
struct HexComplaints {
    std::function<void(const QString&)> log;
    std::function<void(const QString&)> alert; ///< a bad digit

    /// Into the log, and a box for a bad digit.
    static HexComplaints Reported();
    /// Only into a list, in the order they arise.
    static HexComplaints CollectedIn(QStringList& complaints);
};

/// One pass over an Intel HEX file. It tells what is wrong with the file.
class IntelHexReader {
public:
    explicit IntelHexReader(QIODevice& stream, HexComplaints complaints = HexComplaints::Reported())
        : bs(stream), m_complaints(std::move(complaints))
    {
    }

    /// Reads on to the next data record or to the end-of-file record. After a failure it reads no more.
    bool ReadNext();

    bool IsEndOfFile() const { return m_fIsEndOfFile; }
    const DataRecord& Record() const { return m_record; }

private:
    std::optional<char> ReadChar();
    quint8 NibbleToBin(std::optional<char> digit);
    quint8 ReadByte();
    quint16 ReadWord();
    void SetOffset(int shift);
    bool Fail(const QString& report);

    QIODevice& bs;
    HexComplaints m_complaints;
    DataRecord m_record;
    quint32 m_dwOffset = 0;
    quint8 m_wCheckSum = 0;
    bool m_fIsReadOK = true;
    bool m_fIsEndOfFile = false;
    bool m_endReported = false;
    bool m_badDigitReported = false;
};

/// The data records of a file that is valid up to its end-of-file record.
std::optional<std::vector<DataRecord>>
ReadIntelHexFile(const QString& path, const HexComplaints& complaints = HexComplaints::Reported());

} // namespace zmr
