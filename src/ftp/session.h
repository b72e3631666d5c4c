#pragma once

#include "ftp/session_core.h"

namespace zmr {

/// The FTP client. Set what an operation needs (FTPSettings) and call its starter, which returns at once.
/// The work runs on the event loop and ends with one report to FTPStatusInstance.
class FTPSessionClass final : public FTPSessionCore {
public:
    explicit FTPSessionClass(QString id = {}) : ID(std::move(id)) {}

    QString ID; ///< the user's own name for the session
    /// Seconds since the session was made.
    double CalcSessionTime() const;

    /// Connects and logs on. The session stays open, also after an operation on it has failed.
    void Logon();
    void Logoff();

    // On the open session, with the server directory
    void ChangeDir();
    void MakeDir();
    void RemoveDir();
    /// Copies its tree into a folder of its name in the local directory.
    void GetDir();
    /// Deletes its tree. It must be the working directory, written as the server writes it.
    void DeleteDir();

    // On the open session, in the working directory
    void ParentDir();
    void GetWorkingDir();
    /// Fills DirectoryFileList.
    void GetDirList();
    /// Copies the content of the local directory, and ends in the parent of the working directory.
    void PutDir();

    // On the open session, with the name that was queued last
    void GetSingleFile();
    void RestartGetSingleFile();
    void PutSingleFile();
    void RestartPutSingleFile();
    void DeleteSingleFile();
    void ChmodSingleFile();
    /// Queue the new name first, then the old one.
    void RenameSingleFile();

    // On the open session
    void GetStatus();
    void GetSystemInfo();
    void SITECommand(const QString& command);
    void DirectCommand(const QString& command);
    /// The transfer that it cuts short reports an error, and then this operation reports its own outcome.
    void AbortTransfer();

    // In a session of their own, from logon to QUIT: in the server directory, and with the whole queue
    void StartGetDirList();
    void StartGetFile();
    void StartGetDir();
    void StartPutFile();
    void StartPutDir();
    void StartDeleteFile();
    void StartDeleteDir();
    void StartRenameFile();

private:
    Stopwatch SessionStartTime;
};

} // namespace zmr
