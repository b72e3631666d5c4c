#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace zmr::test {

/// zmr-sim on its pseudo-terminal, for as long as the object lives.
class SimulatorProcess {
public:
    SimulatorProcess() { PlugIn(); }
    ~SimulatorProcess() { Unplug(); }

    /// A link to the pseudo-terminal. Its own number soon serves another test, and so would its lock file.
    QString PortName() const { return m_folder.filePath("port"); }
    /// Gives a cue and returns the first line of the answer.
    QString Cue(const QString& cue);
    void Unplug();
    /// Starts a new amplifier under the same port name.
    void PlugIn();

private:
    QString ReadLine();

    QProcess m_process;
    QTemporaryDir m_folder;
};

} // namespace zmr::test
