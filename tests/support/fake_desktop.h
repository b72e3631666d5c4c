#pragma once

#include "platform/desktop.h"

namespace zmr::test {

/// The program's desktop for as long as it lives: it records what is shown and answers as it was told.
class FakeDesktop final : public Desktop {
public:
    // Answers
    QString chosenPath; ///< empty cancels
    bool answersYes = false;
    bool canOpen = true;

    // Records
    int beeps = 0;
    QStringList messages;
    QStringList explanations; ///< one for each message
    FileChoice lastChoice;
    QList<QUrl> opened;

    void Beep() override { ++beeps; }
    bool OpenUrl(const QUrl& url) override;

private:
    void RunMessage(const Message& message) override;
    bool RunQuestion(const Message& question) override;
    QString RunFileToOpenChooser(const FileChoice& choice) override;
    QString RunFileToSaveChooser(const FileChoice& choice) override { return RunFileToOpenChooser(choice); }
    QString RunFolderChooser(const QString& start, const QString& actionCaption) override;
};

} // namespace zmr::test
