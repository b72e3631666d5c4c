#pragma once

#include <QSet>
#include <QStringList>

#include <optional>

namespace zmr {

// A firmware file is named "ZMR700FP", its version's digits and ".hex", in either letter case.
inline const QString kFirmwarePrefix = "ZMR700FP";
inline const QString kReleaseNotesName = "zmrfwnotes.rtf";

struct FirmwareName {
    QString name;
    QString version; ///< the text between prefix and extension, such as "0215"
};

/// The name with the highest version value above 0; of equals, the first.
std::optional<FirmwareName> GetNewestVersion(const QString& prefix, const QStringList& names);

/// A firmware file that cannot be loaded, and why.
struct UnloadableFile {
    QString name;
    QString reason;
};

/// Finds the newest firmware file of a folder that can be loaded. It checks the files newest first and
/// stops at the first sound one, so an old file is read only when every newer one is unsound.
class LocalFirmwareScan {
public:
    /// Passes over the newer files that cannot be loaded, and logs why, once for each file as it stands.
    std::optional<FirmwareName> Newest(const QString& folder);
    /// What the last search passed over, newest first.
    const QList<UnloadableFile>& PassedOver() const { return m_passedOver; }

private:
    QList<UnloadableFile> m_passedOver;
    /// The files whose faults have been logged, with the size and time of change that they had then.
    QSet<QString> m_reported;
};

/// Why a press of "Send Firmware" must load nothing, where the last search found `newest` and passed over
/// `passedOver`. A press never loads a version older than `shown`, which the window showed when it was
/// pressed, so a file that has gone bad since gives way to no older one unasked.
std::optional<QString> WhyNothingIsSent(const std::optional<FirmwareName>& shown,
                                        const std::optional<FirmwareName>& newest,
                                        const QList<UnloadableFile>& passedOver);

/// When the firmware folder does not exist, says so and falls back to the default one. False when
/// the system names no place for that.
bool EnsureFirmwareFolder();

/// Compares two versions as the Firmware tab shows them; an unknown installed one is never outdated.
bool IsOutdated(const QString& installed, const QString& available);

/// The path of the folder that a typed text names, if that exists.
std::optional<QString> ExistingFolder(const QString& typed);

struct FolderCreation {
    enum Outcome { kCreated, kNoSuchVolume, kFailed };
    Outcome outcome;
    QString text; ///< the folder's path, or the message for the user
};
/// Creates every missing folder of a typed path, in which "\" separates names too.
FolderCreation CreateTypedFolder(QString typed);

/// Hands the release notes to the desktop. A missing firmware folder is always reported.
enum class MissingNotes { Ignore, Report };
void OpenReleaseNotes(MissingNotes missing);

} // namespace zmr
