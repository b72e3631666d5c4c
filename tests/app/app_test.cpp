#include "app/app.h"
#include "support/window_rig.h"

namespace zmr::test {
namespace {

using Application = SimulatedWindowTest;

TEST_F(Application, StartsOnlyBesideItsBundle)
{
    const TempFolder folder;
    WritePreferences({"First", "1"});
    App app;
    EXPECT_FALSE(app.Event_Open(folder.Path()));
    EXPECT_EQ(desktop.messages, QStringList{"Varnholt ZMR Vovadoz.app not found!"});
    EXPECT_EQ(port, nullptr) << "no main window may have been made";

    const QString licence = folder.Write("Varnholt ZMR Vovadoz.app/Contents/Resources/Help/License.rtf", "");
    EXPECT_TRUE(app.Event_Open(folder.Path()));
    EXPECT_EQ(Globals::appHelpFolder + "License.rtf", licence);
}

} // namespace
} // namespace zmr::test
