#pragma once

#include <QStringList>

namespace zmr {

/// The settings, kept in a UTF-8 file of line pairs: a name, then its value. Names are compared without
/// regard to letter case; of two equal names the first counts, and unknown ones are written back.
class VORAEasyPrefs {
public:
    /// Reads the file of this name in the user's preferences folder, or creates it empty.
    void InitPrefFile(const QString& fileName);
    /// Replaces the file in one step, unless it exists and could not be read.
    void WritePrefsFile() const;
    const QString& Path() const { return prefFile; }

    QString GetPrefString(const QString& name, const QString& defaultValue) const;
    qint64 GetPrefNumber(const QString& name, qint64 defaultValue) const;
    bool GetPrefBoolean(const QString& name, bool defaultValue) const;

    /// A line end in the value is stored as a blank.
    void SetPrefString(const QString& name, QString value);
    void SetPrefNumber(const QString& name, qint64 value);
    void SetPrefBoolean(const QString& name, bool value);

private:
    qsizetype IndexOf(const QString& name) const;

    QString prefFile;
    QStringList prefNames;
    QStringList prefItems;
    bool m_mayWrite = false;
};

} // namespace zmr
