#include "ftp/session_core.h"

#include "platform/text.h"

#include <QPointer>

#include <algorithm>

namespace zmr {
namespace {

/// Stands in the trace for the reply to a step that needs no command.
const QString kLocalReply = "200 NOOP command successful.";

} // namespace

FTPSessionCore::FTPSessionCore()
    : ConnectionTimer([this] { Event_Timer(); }), m_pause([this] { Follow(Flow::Repeat()); }),
      m_delivery([this] { DeliverReports(); })
{
    SetStatusReporting(true);
}

void FTPSessionCore::SetStatusReporting(bool on)
{
    if (on)
        FTPStatusInstance = std::make_shared<FTPStatusClass>(*this);
}

/// Every piece of a transfer re-arms it, so the deadline moves, and the timer is set anew only when it
/// would ring too late.
void FTPSessionCore::ResetConnectionTimer()
{
    if (!m_running)
        return;
    m_deadline = Clock::current().Now() + Timeout;
    if (!ConnectionTimer.IsRunning() || m_deadline < m_ringsAt) {
        m_ringsAt = m_deadline;
        ConnectionTimer.StartOnce(Timeout);
    }
}

// Starting

void FTPSessionCore::Start(FTPOperation operation)
{
    IgnoreCancel = true;
    Fail("Error: " + m_operation.type + " was interrupted by " + operation.type + ".");
    if (CommandSocket) {
        // Nothing that has arrived by now, or is still owed, answers the new operation.
        ParseCommandBuffer();
        CommandSocket->Replies.Disown(!CommandSocket->Buffer.isEmpty());
    }

    m_running = true;
    if (operation.frame != FTPOperation::kInSession || SocketsActive()) {
        IgnoreCancel = operation.frame != FTPOperation::kFullSession;
        NT = false;
        m_operation = std::move(operation);
        m_stepIndex = 0;
        ResetConnectionTimer();
        Follow(EnterStep());
    }
    DeliverReports();
}

bool FTPSessionCore::SocketsActive()
{
    if (!DataSocket)
        Fail("Data Socket is no longer active.");
    else if (!CommandSocket)
        Fail("Command Socket is no longer active.");
    else if (!CommandSocket->IsConnected())
        Fail("Connection Lost.");
    else if (const Failure failure = OverlongInput())
        Fail(*failure);
    return m_running;
}

void FTPSessionCore::Connect()
{
    const auto onProgress = [this](qint64 byteCount) {
        QueueReport([byteCount](FTPStatusClass& status) { status.Progress_FTP(byteCount); });
    };
    DataSocket = std::make_unique<FTPDataSocket>([this] { Event_Data(); }, onProgress,
                                                 [this] { ResetConnectionTimer(); });
    CommandSocket =
        std::make_unique<FTPCommandSocket>(ServerAddress, CommandPort, [this] { Event_Control(); });
}

// Events

/// Also where the timer ends. A report can last as long as a dialog is open, so a time-out is only believed
/// once the replies that waited behind the report have had their turn.
void FTPSessionCore::Event_Control()
{
    if (m_delivering)
        return;
    ParseCommandBuffer();
    if (!m_running)
        return;

    if (const std::optional<int> error = CommandSocket->ErrorCode()) {
        // Closing the connection is answer enough to QUIT.
        Follow(CurrentFTPStep == u"QUIT" ? Flow::Next() : Flow::Fail("Error: " + QString::number(*error)));
    } else if (!ConnectionTimer.IsRunning()) {
        Fail("Error: The connection timed out. Ending session.");
    }
}

void FTPSessionCore::Event_Timer()
{
    const Micros left = m_deadline - Clock::current().Now();
    if (left <= Micros(0))
        return Event_Control();
    m_ringsAt = m_deadline;
    ConnectionTimer.StartOnce(std::chrono::ceil<Millis>(left));
}

void FTPSessionCore::Event_Data()
{
    if (const Failure failure = DataSocket->Poll())
        return Fail(*failure);
    if (!m_running || DataSocket->IsBusy())
        return;
    if (CurrentStep().awaitsData)
        Follow(Flow::Next());
    else if (m_pause.IsRunning())
        Follow(Flow::Repeat());
}

// The walk through the table

/// Only a whole reply re-arms the time-out: a server that never finishes one must not hold the session.
void FTPSessionCore::ParseCommandBuffer()
{
    while (CommandSocket && !OverlongInput()) {
        const std::optional<QByteArray> bytes = CommandSocket->TakeLine(ControlLineEnd);
        if (!bytes)
            break;
        const QString line = DecodeText(*bytes, ServerTextEncoding);
        Report(&FTPStatusClass::Response_FTP, line);
        const std::optional<Reply> reply = CommandSocket->Replies.Read(line);
        if (!reply)
            continue;
        // Preliminary replies without end would hold the operation for ever.
        const bool isHeadway = reply->IsFinal() || !std::exchange(m_heardPreliminary, true);
        if (m_running && CurrentStep().rearmsTimer && isHeadway)
            ResetConnectionTimer();
        Dispatch(*reply);
    }
    if (const Failure failure = OverlongInput())
        Fail(*failure);
}

/// Past a bound the replies can no longer be told apart, so every later operation fails with it too.
Failure FTPSessionCore::OverlongInput() const
{
    if (!CommandSocket)
        return std::nullopt;
    if (CommandSocket->HasOverlongLine())
        return "Error: The server sent a line longer than " +
               QString::number(FTPCommandSocket::kMostLineBytes) + " bytes.";
    if (CommandSocket->Replies.IsOverlong())
        return "Error: The server sent a reply longer than " +
               QString::number(ReplyReader::kMostReplyCharacters) + " characters.";
    return std::nullopt;
}

void FTPSessionCore::ParseCommandBuffer(int code)
{
    ResetConnectionTimer();
    Dispatch({.code = code, .line = "x     "});
    DeliverReports();
}

void FTPSessionCore::Dispatch(const Reply& reply)
{
    if (!m_running)
        return;
    const Step& step = CurrentStep();
    if (reply.late && !(step.takesLate && step.takesLate(reply)))
        return;
    LastReply = reply;
    Follow(step.accept(reply) ? Act() : Flow::Reject());
}

/// Walks on until a step waits for the server or the operation has ended.
void FTPSessionCore::Follow(Flow flow)
{
    const Steps& steps = m_operation.steps;
    m_pause.Stop();
    for (;; flow = EnterStep()) {
        switch (flow.kind) {
        case Flow::kStay:
            return;
        case Flow::kPause:
            if (DataSocket->IsBusy()) {
                m_pause.StartOnce(flow.pause);
                return;
            }
            break;
        case Flow::kRepeat:
            break;
        case Flow::kNext:
            if (++m_stepIndex == steps.size())
                return End(&FTPStatusClass::Successful_FTP, m_operation.successText);
            break;
        case Flow::kGoTo:
            m_stepIndex = std::ranges::find(steps, flow.text, &Step::name) - steps.begin();
            if (m_stepIndex == steps.size())
                return Fail("Unknown error during (" + flow.text + ").");
            break;
        case Flow::kReject:
            return Fail("Error: " + LastReply.line + CurrentStep().errorLineEnd +
                        DecodeText(CommandSocket->Buffer, ServerTextEncoding));
        case Flow::kFail:
            return Fail(flow.text);
        }
    }
}

Flow FTPSessionCore::EnterStep()
{
    const Step& step = CurrentStep();
    if (step.when && !step.when(*this))
        return Flow::Next();
    if (!step.name.isEmpty())
        CurrentFTPStep = step.name;

    if (step.send)
        return NextFTPStep(step, step.send(*this));
    if (step.accept)
        return Flow::Stay();
    if (!step.name.isEmpty())
        Report(&FTPStatusClass::Response_FTP, kLocalReply);
    return Act();
}

Flow FTPSessionCore::NextFTPStep(const Step& step, const FTPCommand& command)
{
    // The trace tells a NOOP that goes to the server from a local one by this name.
    const bool isNoop = SameText(command.text, u"FORCENOOP");
    const std::optional<QByteArray> bytes = EncodeCommand(isNoop ? "NOOP" : command.text, ServerTextEncoding);
    if (!bytes)
        return Flow::Fail("Error: This command cannot be sent: " + MaskPassword(command.text).simplified());

    if (step.rearmsTimer)
        ResetConnectionTimer();
    m_heardPreliminary = false;
    CommandSocket->Send(*bytes + ControlLineEnd);
    Report(&FTPStatusClass::Response_FTP, MaskPassword(command.text));
    ReportStatus(command.status);
    return Flow::Stay();
}

// Endings and reports

void FTPSessionCore::EndFTPSession(const QString& message)
{
    const TextReport outcome =
        SuccessfulMessage(message) ? &FTPStatusClass::Successful_FTP : &FTPStatusClass::Error_FTP;
    End(message.isEmpty() ? nullptr : outcome, message);
    DeliverReports();
}

void FTPSessionCore::CancelFTPSession(const QString& message)
{
    IgnoreCancel = false;
    if (message.isEmpty())
        Fail(message);
    EndFTPSession(message);
}

void FTPSessionCore::End(TextReport outcome, const QString& text)
{
    if (std::exchange(m_running, false) && outcome)
        Report(outcome, text);
    ConnectionTimer.Stop();
    m_pause.Stop();
    // Even on an open session: a server that is still sending would never get to the next command.
    if (DataSocket)
        DataSocket->Close();
    if (!IgnoreCancel) {
        CommandSocket.reset();
        DataSocket.reset();
    }
}

void FTPSessionCore::Report(TextReport report, const QString& text)
{
    QueueReport([report, text](FTPStatusClass& status) { (status.*report)(text); });
}

void FTPSessionCore::QueueReport(std::function<void(FTPStatusClass&)> report)
{
    m_reports.push_back(std::move(report));
    m_delivery.Post();
}

void FTPSessionCore::DeliverReports()
{
    if (std::exchange(m_delivering, true))
        return;
    const QPointer<QObject> alive(&m_delivery);
    while (!m_reports.empty()) {
        const auto report = std::move(m_reports.front());
        m_reports.pop_front();
        if (const std::shared_ptr status = FTPStatusInstance)
            report(*status);
        if (!alive)
            return;
    }
    m_delivering = false;
    if (CommandSocket)
        CommandSocket->RepeatEvent();
}

} // namespace zmr
