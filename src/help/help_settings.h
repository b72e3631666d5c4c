#pragma once

#include "help/viewer/pictures.h"

#include <QString>

namespace zmr {

/// What the engine hands to every new viewer.
struct HelpSettings {
    QString HelpFolder; ///< ends with "/"; empty when there is none
    QString HomePage = "ZMR700Vovadoz.html";
    QString HelpTitle = "ZMR700 Vovadoz Help";

    // The row pictures: a closed chapter, an open chapter, a page
    QImage IconCategory = HelpPictures::bookblue();
    QImage IconCategoryOpen = HelpPictures::bookblueopen();
    QImage IconPage = HelpPictures::docwhite();

    // The text of the lists, the fields and the status line
    QString FontName = "Arial";
    QString AltFont = "Helvetica";
    int FontSize = 11;

    bool UseFullTextSearch = true;
    bool ShowSearchHighlights = true;
    bool ShowPrintButton = false;
    QString PrintSettings; ///< for a print hook that prints
};

} // namespace zmr
