/*
 * Finds out whether a server offers newer firmware than the local folder, and stores files there
 * without spoiling the earlier ones. The server comes from the preferences and the choice from a
 * listing that the caller has obtained; the transfer itself is left to the caller's FetchFile.
 * Refusals are explained in the status text and returned as an empty optional, false or a lower
 * count.
 */
#include "firmware/update.h"

#include "firmware/firmware_folder.h"
#include "firmware/mcu_loader.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "shell/globals.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace zmr {
namespace {

bool Store(const QString& name, const QString& folder, const FetchFile& fetch)
{
    // `folder` must end in a separator, since names are simply appended to it. The staging folder
    // lies inside it, and QTemporaryDir deletes it on return with whatever a failed fetch left
    // there.
    const QTemporaryDir staging(folder + ".incoming-XXXXXX");
    const bool stored = staging.isValid() && fetch(name, AsFolderPath(staging.path())) &&
                        MoveFileOver(staging.filePath(name), folder + name);
    if (!stored)
        Globals::SetStatusText("Unable to copy file " + Quoted(name));
    return stored;
}

} // namespace

std::optional<FirmwareServer> ConfiguredServer(const VORAEasyPrefs& prefs)
{
    QUrl url;
    url.setScheme("ftp");
    url.setAuthority(prefs.GetPrefString(kServerPreference, {}).trimmed(), QUrl::StrictMode);
    // A missing preference gives an empty host and is refused. "host:2121" passes, but "user@host"
    // does not.
    if (url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty())
        return FirmwareServer{url, prefs.GetPrefString("FTPPassword", "anonymous@")};

    Globals::SetStatusText(
        "No firmware server is set.\nQuit, and write host or host:port on the line below " +
        Quoted(kServerPreference) + " in the file\n" + prefs.Path());
    return std::nullopt;
}

std::optional<QString> ChooseNewerFirmware(const QString& listing, const QString& localVersion)
{
    QStringList names;
    for (const QString& line : listing.split(QRegularExpression("[\r\n]"))) {
        // The server's name becomes part of a local path, and on Windows a colon could make it
        // mean a drive or a file's alternate stream.
        if (IsPlainFileName(line) && !line.contains(u':'))
            names << line.trimmed();
    }
    const auto newest = GetNewestVersion(kFirmwarePrefix, names);
    // An equal number is not newer. A listing without a firmware file ends in the same message.
    if (newest && LeadingNumber(newest->version) > LeadingNumber(localVersion))
        return newest->name;
    Globals::SetStatusText("Your folder has the most recent ZMR firmware files from Varnholt.");
    return std::nullopt;
}

bool FTPHexVerify(const QString& name, const QString& folder)
{
    if (MCULoader::Verify(folder + name)) {
        Globals::SetStatusText(Quoted(name) + " verification succeeded", Globals::kTraceOnly);
        return true;
    }
    Globals::SetStatusText(Quoted(name) + " verification failed");
    // An object rather than the static QFile::remove, because the message needs its error code.
    QFile file(folder + name);
    const bool deleted = file.remove();
    Globals::SetStatusText(deleted ? "Deleted file " + Quoted(name)
                                   : "Delete failed on " + Quoted(name) + ". Error " +
                                         QString::number(file.error()) + u'.');
    return false;
}

int StoreNewFiles(const QString& firmwareName, const QString& folder, const FetchFile& fetch)
{
    // The log names this folder, whichever the user chooses meanwhile.
    Globals::FTPFolder = folder;
    // Each result is kept before adding, so the notes are fetched even when the firmware failed. A
    // return of 1 does not tell which was stored.
    const bool firmwareStored = Store(firmwareName, folder, fetch);
    const bool notesStored = Store(kReleaseNotesName, folder, fetch);
    return int{firmwareStored} + int{notesStored};
}

} // namespace zmr
