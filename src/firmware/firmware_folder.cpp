/*
 * Finds the firmware file that a load may use and looks after the folder it lies in.
 * GetNewestVersion ranks bare file names, and LocalFirmwareScan runs it over a shrinking list
 * until a file passes MCULoader::Verify. The files it rejects stay in m_passedOver, the kind of
 * list from which WhyNothingIsSent words its message. EnsureFirmwareFolder may replace
 * Globals::m_FolderPath, and OpenReleaseNotes appends a file name to it directly, so that path
 * must end in a slash.
 */
#include "firmware/firmware_folder.h"

#include "amplifier/radio_state.h"
#include "firmware/mcu_loader.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/data_folders.h"
#include "shell/globals.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace zmr {

std::optional<FirmwareName> GetNewestVersion(const QString& prefix, const QStringList& names)
{
    const QString extension = ".hex";
    std::optional<FirmwareName> newest;
    for (const QString& name : names) {
        if (!StartsWithText(name, prefix) || !EndsWithText(name, extension))
            continue;
        // "ZMR700FP0215.hex" loses four characters at its end and eight at its front, which leaves
        // "0215".
        const QString version = name.chopped(extension.size()).mid(prefix.size());
        if (LeadingNumber(version) > (newest ? LeadingNumber(newest->version) : 0))
            newest = {name, version};
    }
    return newest;
}

std::optional<FirmwareName> LocalFirmwareScan::Newest(const QString& folder)
{
    // Named pipes, devices and sockets are listed too, so that they are passed over with a word. A link
    // that leads nowhere names nothing.
    QStringList names;
    // Sorting by name settles which of two equal versions wins, because GetNewestVersion keeps the
    // first it meets.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        if (entry.exists())
            names << entry.fileName();
    }
    // Only this list starts afresh with each search. m_reported lives on, or a repeated search
    // would log the same fault again.
    m_passedOver.clear();
    // Each failed round takes one name off the list, so the loop ends at the latest when no name
    // fits.
    while (auto newest = GetNewestVersion(kFirmwarePrefix, names)) {
        QStringList complaints;
        if (MCULoader::Verify(folder + newest->name, complaints))
            return newest;
        // A check can fail without leaving a complaint, and the user still needs a reason.
        m_passedOver.append(
            {newest->name, complaints.isEmpty() ? QString("it cannot be read") : complaints.join("; ")});
        const UnloadableFile& unloadable = m_passedOver.last();
        const QFileInfo file(folder + newest->name);
        // Path, size and time of change form one key, so a file replaced under the same name is
        // logged again if it fails too.
        const QString state = file.absoluteFilePath() + u'\n' + QString::number(file.size()) + u'\n' +
                              QString::number(file.lastModified().toMSecsSinceEpoch());
        if (!m_reported.contains(state)) {
            m_reported.insert(state);
            Globals::SetStatusText(Quoted(unloadable.name) +
                                   " is passed over, since it cannot be loaded: " + unloadable.reason);
        }
        names.removeOne(newest->name);
    }
    return std::nullopt;
}

std::optional<QString> WhyNothingIsSent(const std::optional<FirmwareName>& shown,
                                        const std::optional<FirmwareName>& newest,
                                        const QList<UnloadableFile>& passedOver)
{
    // No file counts as 0, below any version that GetNewestVersion returns.
    const auto value = [](const std::optional<FirmwareName>& file) {
        return file ? LeadingNumber(file->version) : 0.0;
    };
    // With 0215 shown, finding 0215 or 0216 lets the load go on, while finding only 0214 stops it.
    // With nothing shown, any file found will do.
    if (newest && value(newest) >= value(shown))
        return std::nullopt;

    const auto unloadable = [](const UnloadableFile& file) {
        return Quoted(file.name) + " cannot be loaded: " + file.reason;
    };
    const auto shownFile = std::ranges::find_if(
        passedOver, [&](const UnloadableFile& file) { return shown && file.name == shown->name; });
    // The shown file's own fault comes first, since that is the file the user meant to send.
    // Failing that, the first entry passed over is the newest one.
    QString why;
    if (shownFile != passedOver.end())
        why = unloadable(*shownFile);
    else if (shown && newest)
        why = Quoted(shown->name) + " is no longer in the firmware folder.";
    else if (!passedOver.isEmpty())
        why = unloadable(passedOver.first());
    else
        why = "A required firmware file is missing.";
    return why + (newest ? "\n\nNothing was sent. The newest firmware of the folder that can be loaded is " +
                               FormatVersion(value(newest)) + "."
                         : "\n\nCopy new files from Varnholt server.");
}

bool EnsureFirmwareFolder()
{
    if (QFileInfo::exists(Globals::m_FolderPath))
        return true;
    Beep();
    MsgBox("The firmware folder path is invalid.  It will be set to the default.");

    // An empty path means that there is no default, and the old setting is then kept.
    const QString fallback = CreateDataFolder(DataFolder::Firmware);
    if (!fallback.isEmpty())
        Globals::m_FolderPath = fallback;
    if (QFileInfo::exists(fallback))
        return true;
    Beep();
    MsgBox("Unable to create default folder.. Something appears to wrong with your hard drive!! "
           "You may be out of disk space.");
    return !fallback.isEmpty();
}

bool IsOutdated(const QString& installed, const QString& available)
{
    // The two placeholder texts are ruled out first, so that neither is compared as if it were a
    // version.
    return installed != kBadVersion && installed != kNoVersion &&
           LeadingNumber(installed) < LeadingNumber(available);
}

std::optional<QString> ExistingFolder(const QString& typed)
{
    // Only an absolute path counts, as a relative one would depend on the directory the program
    // runs in.
    if (typed.startsWith(u'/') && QFileInfo(AsFolderPath(typed)).isDir())
        return AsFolderPath(typed);
    return std::nullopt;
}

FolderCreation CreateTypedFolder(QString typed)
{
    // Once the separators are alike, the text before the first "/" tells the cases apart: "C:\fw"
    // gives "C:" and is turned down, while "/home/fw" gives nothing and goes on.
    typed.replace(u'\\', u'/');
    // "/" is the one volume.
    if (const QString volume = typed.section(u'/', 0, 0); !volume.isEmpty())
        return {FolderCreation::kNoSuchVolume,
                "Volume " + Quoted(volume) + " does not exist. Cannot create folder.."};
    // mkpath also succeeds when the folder already exists, so that is no failure here.
    if (!QDir().mkpath(AsFolderPath(typed)))
        return {FolderCreation::kFailed, "Cannot create folder!\nInvalid Path!"};
    return {FolderCreation::kCreated, AsFolderPath(typed)};
}

void OpenReleaseNotes(MissingNotes missing)
{
    const QString path = Globals::m_FolderPath + kReleaseNotesName;
    if (QFileInfo::exists(path))
        OpenDocument(path);
    else if (missing == MissingNotes::Report || !QFileInfo::exists(Globals::m_FolderPath))
        ReportMissingFile(kReleaseNotesName);
}

} // namespace zmr
