#pragma once

#include <QFile>

namespace zmr {

/// The local file of a download. A new one grows under a hidden name beside its place, so that an earlier
/// file stays as it is until Commit. Whatever still bears the hidden name goes with the object.
class DownloadFile {
public:
    ~DownloadFile();

    bool Create(const QString& path);
    /// Opens an existing file to append to it in place.
    bool Resume(const QString& path);

    bool Write(const QByteArray& bytes) { return m_file.write(bytes) == bytes.size(); }
    qint64 Length() const { return m_file.pos(); }

    /// Closes the complete file and puts it in its place.
    bool Commit();
    /// Leaves what has arrived for a restart, unless there is an earlier file.
    void KeepPartial();

private:
    QFile m_file;
    QString m_pendingPath; ///< the file's place, for as long as it has the hidden name
};

} // namespace zmr
