#pragma once

#include "platform/clock.h"
#include "shell/preferences.h"

#include <QUrl>

#include <optional>

// What the two roads to the maker's server have in common.

namespace zmr {

inline const QString kServerPreference = "FTPServer";
inline const QString kServerDirectory = "/ZMR/firmware";
constexpr std::chrono::seconds kStallLimit = 60s;
/// The largest file that the update fetches. The firmware area holds under 128 KB, so no real file comes
/// near it.
constexpr qint64 kMostFileBytes = 4 << 20;

struct FirmwareServer {
    QUrl url; ///< "ftp://host" or "ftp://host:port"
    QString password;
};

/// What a download brings up to date. It is a copy, since the user may choose another folder meanwhile.
struct LocalFirmware {
    QString folder;
    QString version; ///< of its newest firmware file
};

/// The server of the preferences. When they name none, the log says what to fill in.
std::optional<FirmwareServer> ConfiguredServer(const VORAEasyPrefs& prefs);

/// The name of the newest firmware file in a listing, if it is newer than the local one. Otherwise the
/// log says that there is nothing to fetch.
std::optional<QString> ChooseNewerFirmware(const QString& listing, const QString& localVersion);

/// Brings one file of the server into a folder, and tells whether it is there and sound.
using FetchFile = std::function<bool(const QString& name, const QString& folder)>;

/// Keeps a fetched firmware file only if it can be loaded, and otherwise deletes it; the log says why.
bool FTPHexVerify(const QString& name, const QString& folder);

/// Fetches a firmware file and the release notes, and returns how many of the two were stored. Each is
/// fetched into a hidden folder and moved into `folder` only when it is whole, so a failed fetch leaves the
/// earlier copy.
int StoreNewFiles(const QString& firmwareName, const QString& folder, const FetchFile& fetch);

} // namespace zmr
