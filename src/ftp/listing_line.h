#pragma once

#include <QString>

namespace zmr {

/// One line of a directory listing. A line that names no entry is neither directory nor file.
struct FTPParsedDirListLineClass {
    /// As listed, without the blanks of its column; of a link, without the arrow and the target.
    QString Name;
    bool IsDir = false;
    bool IsFile = false;
    qint64 Size = 0;
    QString ModTime; ///< a time of day, or the year of an older entry
    QString ModDate;
    QString Permissions;

    /// A listing does not tell what a link leads to, so a link may be either.
    bool IsLink() const { return IsDir && IsFile; }
    bool operator==(const FTPParsedDirListLineClass&) const = default;
};

/// Reads a line in the form of `ls -l` or in the DOS form.
FTPParsedDirListLineClass ParseDirListLine(const QString& line);

/// True when a line begins as `ls -l` begins that of a file, a directory or a link, or with a date.
bool BeginsLikeEntry(const QString& line);

/// Reduces every run of one of the characters to a single one.
QString Squeeze(QString text, QStringView characters);

} // namespace zmr
