#pragma once

#include "ftp/command_socket.h"
#include "ftp/data_socket.h"
#include "ftp/directory_tree.h"
#include "ftp/settings.h"
#include "ftp/status.h"
#include "ftp/step.h"
#include "ftp/upload_list.h"
#include "platform/timer.h"

#include <deque>

namespace zmr {

/// Runs one FTP operation at a time by walking its table of steps, and holds what the steps work on.
///
/// A report runs the event loop, where anything may happen to the session. So reports are queued, and are
/// delivered in their order once the session is at rest, and the server's replies wait meanwhile.
/// Hence code that runs within a report must not wait for an operation of the same session.
/// A session may be destroyed at any time, within a report too, and reports nothing from then on.
class FTPSessionCore : public FTPSettings {
public:
    // Reports
    std::shared_ptr<FTPStatusClass> FTPStatusInstance; ///< without one, nothing is reported
    /// True installs a new status object; false changes nothing.
    void SetStatusReporting(bool on);

    // Results
    QString DirectoryFileList;       ///< the last listing, as the server sent it
    QString CurrentWorkingDirectory; ///< where the last listing or tree walk found itself
    qint64 RestartByteCount = 0;     ///< the offset of the last restarted transfer
    bool NT = false;                 ///< this operation met a greeting that names Microsoft

    // The running operation, or else the last one
    QString GetFTPSessionType() const { return m_operation.type; }
    QString GetCurrentFTPStep() const { return CurrentFTPStep; }
    /// Ends it; as a success when SuccessfulMessage says so, and without a report when the text is empty.
    void EndFTPSession(const QString& message);
    /// Ends it, reports even an empty text, and closes the connections of an open session too.
    void CancelFTPSession(const QString& message);
    /// Hands it a reply with this code, as though the server had sent one.
    void ParseCommandBuffer(int code);
    /// Starts the time-out anew.
    void ResetConnectionTimer();

    // For the steps
    std::unique_ptr<FTPCommandSocket> CommandSocket;
    std::unique_ptr<FTPDataSocket> DataSocket;
    Reply LastReply;
    quint16 PassivePort = 0; ///< of the last 227 reply
    QString DirectCommandText;
    QString NewName; ///< of the file being renamed
    DirectoryList DirList;
    qint64 CurrentDirectoryIndex = 0;
    QString DeleteDirectory; ///< the top of the tree being deleted
    UploadList Paths;
    qint64 CurrentFileIndex = 0;

    /// Replaces both sockets and connects to the server.
    void Connect();
    void ReportStatus(const QString& text) { Report(&FTPStatusClass::Status_FTP, text); }

protected:
    FTPSessionCore();
    ~FTPSessionCore() = default;

    /// An operation that is still running ends with an error first.
    void Start(FTPOperation operation);

private:
    Q_DISABLE_COPY_MOVE(FTPSessionCore)

    // Events
    void Event_Control();
    void Event_Timer();
    void Event_Data();

    // The walk through the table
    bool SocketsActive();
    void ParseCommandBuffer();
    Failure OverlongInput() const;
    void Dispatch(const Reply& reply);
    void Follow(Flow flow);
    Flow EnterStep();
    Flow Act() { return CurrentStep().then ? CurrentStep().then(*this) : Flow::Next(); }
    Flow NextFTPStep(const Step& step, const FTPCommand& command);
    const Step& CurrentStep() const { return m_operation.steps[m_stepIndex]; }

    // Endings and reports
    using TextReport = void (FTPStatusClass::*)(const QString&);
    void End(TextReport outcome, const QString& text);
    void Fail(const QString& text) { End(&FTPStatusClass::Error_FTP, text); }
    void Report(TextReport report, const QString& text);
    void QueueReport(std::function<void(FTPStatusClass&)> report);
    void DeliverReports();

    FTPOperation m_operation;
    bool m_running = false;
    qsizetype m_stepIndex = 0;
    QString CurrentFTPStep;
    bool IgnoreCancel = false; ///< an ending leaves the control connection open
    Timer ConnectionTimer;
    Timer m_pause;                   ///< of a step that waits for the data connection or for a while
    Micros m_deadline{0};            ///< of the time-out
    Micros m_ringsAt{0};             ///< when ConnectionTimer rings
    bool m_heardPreliminary = false; ///< a 1yz reply has answered the last command

    std::deque<std::function<void(FTPStatusClass&)>> m_reports;
    bool m_delivering = false;
    PostedCall m_delivery;
};

} // namespace zmr
