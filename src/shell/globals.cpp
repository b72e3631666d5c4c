#include "shell/globals.h"

#include "platform/clock.h"
#include "platform/text.h"

#include <vector>

namespace zmr {
namespace {

std::vector<const StatusSink*> g_sinks;

} // namespace

StatusSink::StatusSink(Log log, Writer write) : m_log(log), m_write(std::move(write))
{
    g_sinks.push_back(this);
}

StatusSink::~StatusSink()
{
    std::erase(g_sinks, this);
}

void StatusSink::Write(Log log, const QString& line)
{
    for (const StatusSink* sink : g_sinks) {
        if (sink->m_log == log)
            sink->m_write(line);
    }
}

void Globals::SetStatusText(const QString& text, bool ifVerbose)
{
    NoEventLoop::Check("The status routine");
    UpdateTimeStamp();
    m_ifVerbose = ifVerbose;
    if (!ifVerbose || m_Verbose) {
        m_StatusMsg = text;
        // The trace of a load is thousands of lines, so it stays in the load window.
        if (!m_loadingfirmware || !m_ifVerbose)
            StatusSink::Write(StatusSink::kActivityLog, mTIMESTAMP + m_StatusMsg);
        if (m_loadingfirmware)
            StatusSink::Write(StatusSink::kLoadLog, m_StatusMsg);
    }
    DoEvents();
}

void Globals::UpdateTimeStamp()
{
    mTIMESTAMP = Clock::current().LocalTime().toString("HH:mm:ss ");
}

QString Globals::Hex2(qint64 value)
{
    return FormatHex(static_cast<quint64>(value), 2);
}

} // namespace zmr
