/*
 * Stands in for the desktop's dialogs: it records what would have been shown and returns at once
 * the answer or path that the test has set beforehand.
 */
#include "support/fake_desktop.h"

namespace zmr::test {

void FakeDesktop::RunMessage(const Message& message)
{
    messages << message.text;
    explanations << message.explanation;
}

bool FakeDesktop::RunQuestion(const Message& question)
{
    RunMessage(question);
    return answersYes;
}

QString FakeDesktop::RunFileToOpenChooser(const FileChoice& choice)
{
    lastChoice = choice;
    return chosenPath;
}

QString FakeDesktop::RunFolderChooser(const QString& start, const QString& actionCaption)
{
    // Shares the file chooser's record and chosen path.
    return RunFileToOpenChooser({.title = actionCaption, .folder = start});
}

bool FakeDesktop::OpenUrl(const QUrl& url)
{
    opened << url;
    return canOpen;
}

} // namespace zmr::test
