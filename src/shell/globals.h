#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zmr {

/// What answers on the serial line. The boot loader answers while the amplifier is switched off.
enum class FirmwareStatus { Unknown, Main, Bootloader };

/// The state that the floors of the program share. There is one thread, so nothing is locked; but any
/// of it may have changed after a call that lets the event loop run.
namespace Globals {

// Folders, each ending with "/"
inline QString m_FolderPath; ///< firmware files
inline QString m_ConfigFolderPath;
inline QString m_FaultFolderPath;
inline QString appHelpFolder;
inline QString fileToDisplay; ///< the name, in the help folder, of what the licence viewer shows

// The amplifier, as it was last identified or polled
inline FirmwareStatus m_FirmwareStatus = FirmwareStatus::Unknown;
inline QString m_strMcuVersion;    ///< "02.15"; "N/A" after a bad reply, "---" when nothing answers
inline double m_dwMcuVersion = 0;  ///< 215; 9999 after a bad reply, 0 when nothing answers
inline int m_dwBaudRate = 0;       ///< bit/s; 0 when nothing answers
inline int m_MainBaudRate = 38400; ///< bit/s at which the main firmware last answered
inline int m_SerialNumber = 0;
inline int m_BandNumber = 0;
inline QByteArray m_ZMRdata;   ///< input of the Operate tab that is not decoded yet
inline QStringList FaultCodes; ///< short name at 2 × code, description at 2 × code + 1
inline QStringList FaultBands;

// The user's choices
inline int m_TabPanel = 0;
inline bool m_Verbose = false;      ///< View, Trace
inline bool m_AdvancedMode = false; ///< lets a restore ask before it refuses; no control sets it

// The status log
inline QString m_StatusMsg;
inline QString mTIMESTAMP; ///< "HH:MM:SS "
inline bool m_ifVerbose = false;
inline bool m_loadingfirmware = false; ///< the load window is open

// The running FTP operation
inline QString FTPFile;
inline QString FTPFolder; ///< where the files of this download run go
inline bool FTPDone = false;
inline bool FTPError = false;
inline bool mRETR = false; ///< the first file request of this download run has been reported

constexpr bool kAlways = false;
constexpr bool kTraceOnly = true;

/// Logs a line, one that is `ifVerbose` only while Trace is on, and then runs the event loop once.
void SetStatusText(const QString& text, bool ifVerbose = kAlways);
void UpdateTimeStamp();

/// At least two upper-case hexadecimal digits.
QString Hex2(qint64 value);

} // namespace Globals

/// The newest firmware file in the firmware folder.
namespace VersionedFilename {
inline QString m_mstrPath; ///< its name, or "-" when the last scan found none
inline QString m_strpath;  ///< the name that was last checked for a load
} // namespace VersionedFilename

/// While it lives, the status routine hands it the lines of one of the two logs.
class StatusSink {
public:
    enum Log { kActivityLog, kLoadLog };
    using Writer = std::function<void(const QString& line)>;

    StatusSink(Log log, Writer write);
    ~StatusSink();

    static void Write(Log log, const QString& line);

private:
    Q_DISABLE_COPY_MOVE(StatusSink)

    Log m_log;
    Writer m_write;
};

} // namespace zmr
