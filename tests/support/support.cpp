/*
 * Supplies the tests with readable failure output, waiting in real time, temporary files and a
 * measure of peak memory. WaitUntil keeps the Qt event loop turning while it polls a condition.
 * PeakMemory resets the kernel's peak mark, notes the memory in use, and later subtracts that from
 * the new peak.
 */
#include "support/support.h"

#include "platform/folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

// GoogleTest finds PrintTo by the argument's type, so these must stand in the namespace of the Qt
// classes.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Only the first 400 bytes are printed, which keeps a failure with a large buffer readable.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(400).toStdString());
}

QT_END_NAMESPACE

namespace zmr::test {

bool WaitUntil(const Condition& done, Millis limit)
{
    const QDeadlineTimer deadline(limit);
    // Without this timer, processEvents could block past the deadline when no other event arrives.
    QTimer wakeUp;
    wakeUp.start(2ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asked once more, so a condition that the last events fulfilled counts even after the
    // deadline.
    return done();
}

QString TempFolder::Write(const QString& name, const QByteArray& content) const
{
    QString path = Path(name);
    QFile file(path);
    EXPECT_TRUE(QDir().mkpath(ParentFolder(path)) && file.open(QIODevice::WriteOnly) &&
                file.write(content) == content.size())
        << "cannot write " << path.toStdString();
    return path;
}

QByteArray TempFolder::Read(const QString& name) const
{
    return ReadWholeFile(Path(name)).value_or(QByteArray());
}

QStringList NamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

namespace {

/// A field of /proc/self/status, in bytes; 0 when it cannot be read.
qint64 StatusBytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:  1234 kB" yields 1234 * 1024 = 1263616.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

PeakMemory::PeakMemory()
{
    // Linux sets the peak back to what is in use now.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    m_startBytes = StatusBytes("VmRSS");
}

std::optional<qint64> PeakMemory::GrowthBytes() const
{
#ifdef __SANITIZE_ADDRESS__
    return std::nullopt;
#else
    return StatusBytes("VmHWM") - m_startBytes;
#endif
}

} // namespace zmr::test
