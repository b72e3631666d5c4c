#pragma once

#include "platform/layout.h"
#include "platform/single_window.h"

#include <QTextEdit>

namespace zmr {

inline const QString kLicenseFileName = "License.rtf";

/// The agreement of the first run. ShowModal gives true for "Accept"; closing the window declines.
class LicenseAgreement : public SingleWindow<LicenseAgreement> {
public:
    LicenseAgreement();

    QTextEdit* const LicenseText = new QTextEdit(this);
    QPushButton* const DeclineButton = NewButton(this, "Decline");
    QPushButton* const AcceptButton = NewButton(this, "Accept");
};

/// Shows the file of the help folder that Globals::fileToDisplay names.
class LicenseViewer : public SingleWindow<LicenseViewer> {
public:
    explicit LicenseViewer(QWidget* parent);

    QTextEdit* const LicenseText = new QTextEdit(this);
    QPushButton* const CloseButton = NewButton(this, "Close");
};

} // namespace zmr
