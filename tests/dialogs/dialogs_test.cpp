#include "dialogs/about_window.h"
#include "dialogs/licence_windows.h"
#include "dialogs/message_sheets.h"
#include "support/fake_desktop.h"
#include "support/widgets.h"

namespace zmr::test {
namespace {

TEST(About, OpensTheLicenceOrReportsItMissing)
{
    FakeDesktop desktop;
    QWidget owner;
    auto& about = AboutWindow::instance(&owner);
    about.show();
    EXPECT_EQ(CutOffCaptions(about), QStringList());

    Globals::appHelpFolder = ZMR_SOURCE_DIR "/resources/help/";
    Click(about.LicenseButton);
    EXPECT_THAT(LicenseViewer::existing()->LicenseText->toPlainText(), Has("at your own risk"));
    Click(LicenseViewer::existing()->CloseButton);
    EXPECT_EQ(LicenseViewer::existing(), nullptr);

    Globals::appHelpFolder = ZMR_SOURCE_DIR "/nowhere/";
    Click(about.LicenseButton);
    EXPECT_EQ(desktop.messages, QStringList{"ERROR: File not found! (License.rtf)"});
}

TEST(MessageSheet, ASecondMessageReplacesTheFirstAndALongOneFits)
{
    QWidget owner;
    auto& sheet = MyMsgBoxWin::instance(&owner);
    sheet.ShowMessage("short");
    EXPECT_EQ(sheet.size(), QSize(382, 137));

    const QString text = "<b>" + QString(50, u'w') + QString(" and more").repeated(60);
    MyMsgBoxWin::instance(&owner).ShowMessage(text);
    DoEvents();
    EXPECT_EQ(sheet.MyMsgBoxText->text(), text);
    EXPECT_EQ(CutOffCaptions(sheet), QStringList());
}

} // namespace
} // namespace zmr::test
