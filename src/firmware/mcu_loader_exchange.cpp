/*
 * Carries out the exchanges with the boot loader: entering it, sending a block, and finding the
 * block boundary again after a send that went wrong. EnterDownloadMode comes first, since it sets
 * the speed at which the blocks are sent. WriteBlockToRadio then alternates between sending the
 * block and, when the acknowledgement fails to come, sending fill bytes until the boot loader
 * answers. The port is flushed before each block and each run of fill bytes, so that a late answer
 * is not taken for the new one.
 */
#include "firmware/mcu_loader.h"

#include "amplifier/commands.h"
#include "platform/text.h"
#include "shell/globals.h"

namespace zmr {
namespace {

using Globals::kTraceOnly;
using Globals::SetStatusText;
using Waiting = SerialPort::Waiting;

// Rounds up, so that a converted limit is never shorter than the ticks it was given in.
constexpr Micros Duration(Ticks ticks)
{
    return std::chrono::ceil<Micros>(ticks);
}

constexpr Millis kBootLoaderStartPause = 2000ms;
constexpr Micros kEchoLimit = Duration(Ticks(1200));
constexpr Micros kAcknowledgementLimit = Duration(Ticks(150));
constexpr Micros kFillAnswerLimit = Duration(Ticks(10));
constexpr int kMostSends = 10;
constexpr char kFillByte = '\xAA';

void TraceResponse(const QByteArray& answer, const char* gap, const Stopwatch& watch)
{
    const auto milliseconds = std::chrono::round<Millis>(watch.Elapsed()).count();
    SetStatusText("Response " + Quoted(answer) + gap + QString::number(milliseconds) + " msec", kTraceOnly);
}

} // namespace

bool MCULoader::EnterDownloadMode()
{
    if (Globals::m_FirmwareStatus != FirmwareStatus::Bootloader) {
        m_port.Write("^LDM;");
        // The command has to leave at the old speed, before SetBaud changes it.
        m_port.XmitWait();
        SleepCurrentThread(kBootLoaderStartPause);
    }
    m_port.SetBaud(kBootLoaderBaud);
    SetStatusText("Send \"D\"", kTraceOnly);
    m_port.Flush();
    m_port.Write("D");

    const Stopwatch watch;
    const bool echoed = m_port.WaitFor([](const QByteArray& input) { return input.toUpper().contains('D'); },
                                       kEchoLimit, Waiting::Asleep);
    // Serves only the trace. Whether the echo came was settled above, where other bytes around the
    // "D" do no harm.
    const QByteArray tcResponse = m_port.ReadAll().right(1);
    TraceResponse(tcResponse, "   ", watch);
    if (!echoed) {
        SetStatusText("ZMR Bootstrap Loader did not echo \"D\"");
        SetStatusText("Remove ZMR power and retry firmware load");
    }
    return echoed;
}

bool MCULoader::WriteBlockToRadio(const FirmwareBlock& block, const QByteArray& acknowledgement)
{
    const QByteArray dump =
        Globals::m_Verbose && Globals::m_loadingfirmware ? block.bytes.toHex().toUpper() : "";
    SetStatusText(QString("Send %1 bytes 0x").arg(block.bytes.size()) + dump, kTraceOnly);

    int retries = 0;
    bool acknowledged = false;
    // `retries` counts the resends, not the sends: an acknowledgement of the third send leaves it
    // at 2, and ten sends without one leave it at 10.
    for (; retries < kMostSends; ++retries) {
        // The whole answer must match. "a" passes for "A", but "AA" does not, nor does the empty
        // answer of a time-out.
        acknowledged = SendAndAwaitAnswer(block.bytes).toUpper() == acknowledgement;
        // Without a known block boundary the boot loader would take a resent block from the wrong
        // byte, so the loop gives up.
        if (acknowledged || !SynchronizeToBlockBoundary(block.bytes.size()))
            break;
    }
    if (acknowledged && retries > 0) {
        SetStatusText(QString("Retry %1 successful at address ").arg(retries) +
                      FormatHex(block.LastRecordAddress()));
    }
    m_dwHighestBlockRetries = std::max(m_dwHighestBlockRetries, retries);
    m_dwTotalBlockRetries += retries;
    return acknowledged;
}

QByteArray MCULoader::SendAndAwaitAnswer(const QByteArray& bytes)
{
    m_port.Flush();
    m_port.Write(bytes);
    const Stopwatch watch;
    m_port.WaitForAnyInput(kAcknowledgementLimit, Waiting::Asleep);
    QByteArray answer = m_port.ReadAll();
    TraceResponse(answer, "    ", watch);
    return answer;
}

bool MCULoader::SynchronizeToBlockBoundary(qsizetype maximum)
{
    return SynchronizeCommon(kFillByte, maximum);
}

/// The boot loader answers only a complete block. So when it answers a fill byte, the next byte
/// begins a block again.
bool MCULoader::SynchronizeCommon(char fill, qsizetype maximum)
{
    m_port.Flush();
    // One lost byte leaves the boot loader one short, and the first fill byte completes the block.
    // If nothing of a 64-byte block had arrived, it would take all 64, hence the block's size as
    // the limit.
    for (qsizetype sent = 1; sent <= maximum; ++sent) {
        m_port.Write(QByteArray(1, fill));
        if (m_port.WaitForAnyInput(kFillAnswerLimit, Waiting::RunningEvents)) {
            // Only the verbose message reads the answer. Otherwise it stays in the port until the
            // flush before the resend.
            if (Globals::m_Verbose) {
                SetStatusText("Regained synchronization with " + m_port.Read(1) + " after " +
                              QString::number(sent) + " bytes");
            }
            return true;
        }
    }
    SetStatusText("Did not resynchronize... Resending Block", kTraceOnly);
    return false;
}

} // namespace zmr
