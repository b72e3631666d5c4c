#include "shell/preferences.h"

#include "platform/folders.h"
#include "platform/text.h"

#include <QDir>
#include <QRegularExpression>

namespace zmr {
namespace {

const QRegularExpression kLineEnd("\r\n|\r|\n");

QString BooleanText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void VORAEasyPrefs::InitPrefFile(const QString& fileName)
{
    const QString folder = PreferencesFolder();
    if (folder.isEmpty())
        return;
    prefFile = folder + fileName;
    if (!QFileInfo::exists(prefFile) && QDir().mkpath(folder))
        ReplaceFile(prefFile, {});

    const auto content = ReadWholeFile(prefFile);
    m_mayWrite = content || !QFileInfo::exists(prefFile);

    QStringList lines = QString::fromUtf8(QByteArrayView(content.value_or(""))).split(kLineEnd);
    if (lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        prefNames << lines[i];
        prefItems << lines.value(i + 1);
    }
}

void VORAEasyPrefs::WritePrefsFile() const
{
    if (!m_mayWrite)
        return;
    QString content;
    for (qsizetype i = 0; i < prefNames.size(); ++i)
        content += prefNames[i] + u'\n' + prefItems[i] + u'\n';
    ReplaceFile(prefFile, content.toUtf8());
}

QString VORAEasyPrefs::GetPrefString(const QString& name, const QString& defaultValue) const
{
    return prefItems.value(IndexOf(name), defaultValue);
}

qint64 VORAEasyPrefs::GetPrefNumber(const QString& name, qint64 defaultValue) const
{
    return LeadingInteger(GetPrefString(name, QString::number(defaultValue)));
}

bool VORAEasyPrefs::GetPrefBoolean(const QString& name, bool defaultValue) const
{
    return SameText(GetPrefString(name, BooleanText(defaultValue)), BooleanText(true));
}

void VORAEasyPrefs::SetPrefString(const QString& name, QString value)
{
    value.replace(kLineEnd, " ");
    if (const qsizetype index = IndexOf(name); index >= 0) {
        prefItems[index] = value;
    } else {
        prefNames << name;
        prefItems << value;
    }
}

void VORAEasyPrefs::SetPrefNumber(const QString& name, qint64 value)
{
    SetPrefString(name, QString::number(value));
}

void VORAEasyPrefs::SetPrefBoolean(const QString& name, bool value)
{
    SetPrefString(name, BooleanText(value));
}

qsizetype VORAEasyPrefs::IndexOf(const QString& name) const
{
    for (qsizetype i = 0; i < prefNames.size(); ++i) {
        if (SameText(prefNames[i], name))
            return i;
    }
    return -1;
}

} // namespace zmr
