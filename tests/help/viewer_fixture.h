#pragma once

#include "help/help_hooks.h"
#include "help/viewer/help_viewer.h"
#include "support/fake_desktop.h"
#include "support/support.h"

namespace zmr::test {

/// An engine on a small help book, and a user's hands and eyes for its viewer.
class HelpFixture : public testing::Test {
protected:
    HelpFixture();
    ~HelpFixture() override;

    static RozUvuzEngine& Engine() { return *RozUvuzGlobals::RozUvuz; }
    void Open(const QString& page = "start.htm");

    static QList<RozUvuzViewer*> ShownViewers();
    static RozUvuzViewer& Viewer();
    template <class Control = QWidget>
    static Control& Find(const char* name)
    {
        auto* control = Viewer().findChild<Control*>(name);
        if (!control)
            throw std::logic_error(name);
        return *control;
    }

    static void Press(const char* button, int times = 1);
    static void ClickRow(const char* list, const QString& text);
    static void ClickLink(const QString& href);
    static void Search(const QString& term);

    /// The rows on view, with a blank for each level and "*" behind the selected one.
    static QStringList Rows(const char* list);
    static QString Page();
    static QString Status();
    /// The items of the history menu, "*" behind the checked one; none when the button opens no menu.
    static QStringList HistoryMenu();

    TempFolder help;
    FakeDesktop desktop;
    QStringList scripts;
};

} // namespace zmr::test
