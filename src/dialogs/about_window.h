/*
 * Declares the about dialog, whose buttons are made by the member initialisers and so exist before
 * the constructor body places them.
 */
#pragma once

#include "platform/layout.h"
#include "platform/single_window.h"

namespace zmr {

class AboutWindow : public SingleWindow<AboutWindow> {
public:
    explicit AboutWindow(QWidget* parent);

    QPushButton* const LicenseButton = NewButton(this, "License");
    QPushButton* const CloseButton = NewButton(this, "Close");

private:
    void LicenseButton_Action();
};

} // namespace zmr
