#include "platform/layout.h"
#include "shell/globals.h"
#include "support/support.h"

#include <QApplication>

namespace {

using namespace zmr;

/// Gives every test an empty home folder and the shared state of a program that has just started.
class FreshStart final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        m_home.emplace();
        qputenv("HOME", m_home->Path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home->Path("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home->Path("data").toUtf8());

        using namespace Globals;
        m_FolderPath = m_ConfigFolderPath = m_FaultFolderPath = appHelpFolder = m_strMcuVersion = FTPFile =
            FTPFolder = "";
        m_Verbose = m_AdvancedMode = m_loadingfirmware = FTPDone = FTPError = mRETR = false;
        m_dwMcuVersion = m_dwBaudRate = m_SerialNumber = m_TabPanel = 0;
        m_FirmwareStatus = FirmwareStatus::Unknown;
        m_MainBaudRate = 38400;
        m_ZMRdata.clear();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_home.reset();
    }

    std::optional<test::TempFolder> m_home;
};

/// A rule that the program breaks fails the test that made it break it, in a release build too.
class FailTheTest final : public BrokenRules {
    void Report(const QString& what) override { ADD_FAILURE() << what.toStdString(); }
};

} // namespace

int main(int argc, char** argv)
{
    const test::TempFolder scratch;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, scratch.Path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("no_proxy", "*");
    qputenv("LC_ALL", "C.UTF-8");

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    UseDesignFont();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    const FailTheTest failTheTest;
    return RUN_ALL_TESTS();
}
