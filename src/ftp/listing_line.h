#pragma once

#include <QString>
#include <QStringConverter>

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

/// Reads a line in the form of `ls -l` or in the DOS form, that came in the encoding given.
FTPParsedDirListLineClass ParseDirListLine(const QString& line,
                                           QStringConverter::Encoding encoding = QStringConverter::Latin1);

/// True for a line that surely names no entry: one of blanks alone, or the total of `ls -l`.
bool NamesNothing(const QString& line);

/// Reduces every run of one of the characters to a single one.
QString Squeeze(QString text, QStringView characters);

} // namespace zmr
