#include "support/fake_desktop.h"

namespace zmr::test {

void FakeDesktop::ShowMessage(const Message& message)
{
    messages << message.text;
    explanations << message.explanation;
}

bool FakeDesktop::AskYesNo(const Message& question)
{
    ShowMessage(question);
    return answersYes;
}

QString FakeDesktop::ChooseFileToOpen(const FileChoice& choice)
{
    lastChoice = choice;
    return chosenPath;
}

QString FakeDesktop::ChooseFolder(const QString& start, const QString& actionCaption)
{
    return ChooseFileToOpen({.title = actionCaption, .folder = start});
}

bool FakeDesktop::OpenUrl(const QUrl& url)
{
    opened << url;
    return canOpen;
}

} // namespace zmr::test
