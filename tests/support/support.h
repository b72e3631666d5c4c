#pragma once

#include "platform/clock.h"
#include "shell/globals.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

namespace zmr::test {

using testing::AllOf, testing::ElementsAre, testing::Not;

/// Runs the event loop in real time until `done` holds. A TestClock stands still meanwhile.
[[nodiscard]] bool WaitUntil(const Condition& done, Millis limit = 30s);

/// The sorted names in a folder, hidden ones included.
QStringList NamesIn(const QString& folder);

/// A folder that is removed with the object.
class TempFolder {
public:
    /// The folder's path with its final "/", and a name appended.
    QString Path(const QString& name = {}) const { return m_folder.path() + u'/' + name; }
    /// Writes a file, with any folders above it, and returns its path.
    QString Write(const QString& name, const QByteArray& content) const;
    /// Empty when there is no such file.
    QByteArray Read(const QString& name) const;
    QStringList Names(const QString& subfolder = {}) const { return NamesIn(Path(subfolder)); }

private:
    QTemporaryDir m_folder;
};

/// The growth of this process's peak memory from the moment it is made. Under the address sanitizer, whose
/// own records of freed memory would swamp it, it is never known.
class PeakMemory {
public:
    PeakMemory();
    std::optional<qint64> GrowthBytes() const;

private:
    qint64 m_startBytes = 0;
};

/// Collects the lines of the activity log, without their time stamps.
class StatusLines {
public:
    QStringList lines;

private:
    StatusSink m_sink{StatusSink::kActivityLog,
                      [this](const QString& line) { lines << line.mid(Globals::mTIMESTAMP.size()); }};
};

/// Matches a QString or QByteArray that holds `piece`.
MATCHER_P(Has, piece, "")
{
    return arg.contains(piece);
}

} // namespace zmr::test
