#include "platform/desktop.h"

#include "platform/clock.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace zmr {
namespace {

int RunMessageBox(const Desktop::Message& message, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(message.caution ? QMessageBox::Warning : QMessageBox::Information,
                    QApplication::applicationName(), {}, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    // The second label has no format setting, so its text is made literal by escaping it.
    if (!message.explanation.isEmpty())
        box.setInformativeText("<p>" + message.explanation.toHtmlEscaped().replace("\n", "<br>") + "</p>");
    box.setDefaultButton(defaultButton);
    return box.exec();
}

QString RunFileDialog(QFileDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

class SystemDesktop final : public Desktop {
public:
    void Beep() override { QApplication::beep(); }

    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

private:
    void RunMessage(const Message& message) override
    {
        RunMessageBox(message, QMessageBox::Ok, QMessageBox::Ok);
    }

    bool RunQuestion(const Message& question) override
    {
        return RunMessageBox(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    }

    QString RunFileToOpenChooser(const FileChoice& choice) override
    {
        QFileDialog dialog(nullptr, choice.title, choice.folder, choice.filters.join(";;"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        return RunFileDialog(dialog);
    }

    QString RunFileToSaveChooser(const FileChoice& choice) override
    {
        QFileDialog dialog(nullptr, choice.title, choice.folder, choice.filters.join(";;"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(choice.suggestedName);
        return RunFileDialog(dialog);
    }

    QString RunFolderChooser(const QString& start, const QString& actionCaption) override
    {
        QFileDialog dialog(nullptr, QApplication::applicationName(), start);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, actionCaption);
        return RunFileDialog(dialog);
    }
};

} // namespace

Desktop& Desktop::System()
{
    static SystemDesktop desktop;
    return desktop;
}

void Desktop::ShowMessage(const Message& message)
{
    NoEventLoop::Check("A message box");
    RunMessage(message);
}

bool Desktop::AskYesNo(const Message& question)
{
    NoEventLoop::Check("A question box");
    return RunQuestion(question);
}

QString Desktop::ChooseFileToOpen(const FileChoice& choice)
{
    NoEventLoop::Check("A file chooser");
    return RunFileToOpenChooser(choice);
}

QString Desktop::ChooseFileToSave(const FileChoice& choice)
{
    NoEventLoop::Check("A file chooser");
    return RunFileToSaveChooser(choice);
}

QString Desktop::ChooseFolder(const QString& start, const QString& actionCaption)
{
    NoEventLoop::Check("A folder chooser");
    return RunFolderChooser(start, actionCaption);
}

void Beep()
{
    Desktop::current().Beep();
}

void MsgBox(const QString& text)
{
    Desktop::current().ShowMessage({.text = text});
}

QString ReportMissingFile(const QString& name)
{
    QString report = "ERROR: File not found! (" + name + ")";
    MsgBox(report);
    return report;
}

bool OpenDocument(const QString& path)
{
    return Desktop::current().OpenUrl(QUrl::fromLocalFile(path));
}

} // namespace zmr
