/*
 * Builds the two windows that show a licence text, one to be accepted or declined and one only to
 * be read. They share their size, the place of the text and ShowFile, which loads a file from the
 * help folder into the view. The agreement names its file itself; the viewer takes the name from
 * Globals while it is being built.
 */
#include "dialogs/licence_windows.h"

#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/rich_text.h"
#include "shell/globals.h"
#include "shell/versions.h"

namespace zmr {
namespace {

constexpr QSize kWindowSize{500, 320};
constexpr QRect kTextPlace{20, 20, 460, 248};
constexpr QRect kLastButtonPlace{390, 282, 90, 22};

// Globals::appHelpFolder must be set by now, and must end with a slash, since the name is simply
// appended.
void ShowFile(QTextEdit& view, const QString& name)
{
    view.setReadOnly(true);
    view.document()->setDocumentMargin(12);
    if (const auto rtf = ReadWholeFile(Globals::appHelpFolder + name)) {
        ImportRtf(*rtf, *view.document());
        // Puts the cursor at the start, so that reading begins at the top.
        view.moveCursor(QTextCursor::Start);
    } else {
        // With no file to show, the text returned by ReportMissingFile takes its place, and the
        // window still opens.
        view.setPlainText(ReportMissingFile(name));
    }
}

} // namespace

LicenseAgreement::LicenseAgreement()
{
    LayOutFixedWindow(*this, kProgramName + " License Agreement", kWindowSize,
                      {{LicenseText, "LicenseText", kTextPlace},
                       {DeclineButton, "DeclineButton", kLastButtonPlace.translated(-102, 0)},
                       {AcceptButton, "AcceptButton", kLastButtonPlace}});
    connect(AcceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(DeclineButton, &QPushButton::clicked, this, &QDialog::reject);
    ShowFile(*LicenseText, kLicenseFileName);
}

LicenseViewer::LicenseViewer(QWidget* parent) : SingleWindow(parent)
{
    LayOutFixedWindow(
        *this, "License", kWindowSize,
        {{LicenseText, "LicenseText", kTextPlace}, {CloseButton, "CloseButton", kLastButtonPlace}});
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    ShowFile(*LicenseText, Globals::fileToDisplay);
}

} // namespace zmr
