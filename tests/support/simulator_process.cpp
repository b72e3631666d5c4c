/*
 * Drives the simulator over its standard input and output, one line at a time, and gives its
 * pseudo-terminal a stable name through a link to the path it prints first.
 */
#include "support/simulator_process.h"

namespace zmr::test {

void SimulatorProcess::PlugIn()
{
    m_process.start(ZMR_SIM, QStringList());
    QFile::link(ReadLine(), PortName());
}

QString SimulatorProcess::Cue(const QString& cue)
{
    m_process.write(cue.toUtf8() + '\n');
    return ReadLine();
}

void SimulatorProcess::Unplug()
{
    // The link has to go, because PlugIn cannot create it again while the name is taken.
    QFile::remove(PortName());
    m_process.kill();
    m_process.waitForFinished();
}

// Gives an empty string when the process ends or stays silent until the wait times out.
QString SimulatorProcess::ReadLine()
{
    while (!m_process.canReadLine() && m_process.waitForReadyRead()) {
    }
    return m_process.readLine().trimmed();
}

} // namespace zmr::test
