#pragma once

#include "platform/replaceable.h"

#include <QStringList>
#include <QUrl>

namespace zmr {

/// What the program asks of the user's desktop. Tests put one in its place that answers and records.
class Desktop : public Replaceable<Desktop> {
public:
    /// Both texts are shown literally.
    struct Message {
        QString text;
        QString explanation;
        bool caution = false;
    };

    struct FileChoice {
        QString title;
        QString folder;
        QString suggestedName;
        QStringList filters; ///< of the form "Name (*.extension)"
    };

    static Desktop& System();

    virtual void Beep() = 0;
    /// Hands an address or a local file to the application that the user has set for it. No shell is
    /// involved.
    virtual bool OpenUrl(const QUrl& url) = 0;

    // Each box and chooser runs the event loop until the user answers, so none may open while the event
    // loop must not run.

    void ShowMessage(const Message& message);
    /// True for "Yes"; "No" is the default button.
    bool AskYesNo(const Message& question);

    // The choosers return an absolute path, or an empty text when the user cancels.
    QString ChooseFileToOpen(const FileChoice& choice);
    QString ChooseFileToSave(const FileChoice& choice);
    QString ChooseFolder(const QString& start, const QString& actionCaption);

protected:
    virtual void RunMessage(const Message& message) = 0;
    virtual bool RunQuestion(const Message& question) = 0;
    virtual QString RunFileToOpenChooser(const FileChoice& choice) = 0;
    virtual QString RunFileToSaveChooser(const FileChoice& choice) = 0;
    virtual QString RunFolderChooser(const QString& start, const QString& actionCaption) = 0;
};

void Beep();
/// Shows a text in a modal box with one button.
void MsgBox(const QString& text);
/// Shows a box that names a file which is not there, and returns the box's text.
QString ReportMissingFile(const QString& name);
bool OpenDocument(const QString& path);

} // namespace zmr
