#include "support/support.h"

#include "platform/folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(400).toStdString());
}

QT_END_NAMESPACE

namespace zmr::test {

bool WaitUntil(const Condition& done, Millis limit)
{
    const QDeadlineTimer deadline(limit);
    QTimer wakeUp;
    wakeUp.start(2ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

} // namespace zmr::test
