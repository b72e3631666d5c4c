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
    virtual void ShowMessage(const Message& message) = 0;
    /// True for "Yes"; "No" is the default button.
    virtual bool AskYesNo(const Message& question) = 0;

    // The choosers return an absolute path, or an empty text when the user cancels.
    virtual QString ChooseFileToOpen(const FileChoice& choice) = 0;
    virtual QString ChooseFileToSave(const FileChoice& choice) = 0;
    virtual QString ChooseFolder(const QString& start, const QString& actionCaption) = 0;

    /// Hands an address or a local file to the application that the user has set for it. No shell is
    /// involved.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

void Beep();
/// Shows a text in a modal box with one button.
void MsgBox(const QString& text);
/// Shows a box that names a file which is not there, and returns the box's text.
QString ReportMissingFile(const QString& name);
bool OpenDocument(const QString& path);

} // namespace zmr
