/*
 * Opens help viewers one at a time and, when a volume is used, unpacks it for them. Both forms of
 * Run go through ShowNewViewer, which closes the old viewer, makes another from this engine's
 * settings and shows it only if its start-up succeeded. VVInitialize sets HelpFolder: ParseVolume
 * yields a tree, and VVExtract writes it out folder by folder. Failures on that way go to
 * HelpError, not to the caller.
 */
#include "help/help_engine.h"

#include "help/content/virtual_volume.h"
#include "help/help_hooks.h"
#include "help/viewer/help_viewer.h"
#include "platform/folders.h"
#include "shell/globals.h"

#include <QDateTime>
#include <QDir>

namespace zmr {
namespace {

using namespace RozUvuzGlobals;

constexpr QSize kFirstViewerSize(800, 400);
constexpr int kFirstViewerOffset = 80;

constexpr auto kFolderNotCreated =
    "A temporary help folder for extracting the VirtualVolume files could not be created.";
constexpr auto kFileNotCopied =
    "One or more VirtualVolume files could not be copied to the temporary help folder.";

/// The time tells whose folder it is; the random tail makes it fresh and unguessable.
QString ExtractionFolderTemplate()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The numbers are not padded: day 32 at 9:05:07 gives "Help32957-" before the random tail.
    return QDir::temp().filePath(QString("Help%1%2%3%4-XXXXXX")
                                     .arg(now.date().dayOfYear())
                                     .arg(now.time().hour())
                                     .arg(now.time().minute())
                                     .arg(now.time().second()));
}

} // namespace

RozUvuzEngine::RozUvuzEngine(QPoint mainWindowCorner, bool useVirtualVolume)
    : UseVirtualVolume(useVirtualVolume)
{
    // These are variables of RozUvuzGlobals, not members of the engine.
    HelpWidth = kFirstViewerSize.width();
    HelpHeight = kFirstViewerSize.height();
    HelpTop = mainWindowCorner.y() + kFirstViewerOffset;
    HelpLeft = mainWindowCorner.x() + kFirstViewerOffset;

    if (UseVirtualVolume)
        VVInitialize("RozUvuzGuide.vv");
    else
        HelpFolder = Globals::appHelpFolder;
}

RozUvuzEngine::~RozUvuzEngine()
{
    // The viewer was built on this engine, so it goes before the settings and members do.
    delete m_viewer;
}

void RozUvuzEngine::Run(const QFileInfo& page)
{
    if (ShowNewViewer())
        m_viewer->OpenPage(page.filePath());
}

void RozUvuzEngine::Run(const QString& term)
{
    if (ShowNewViewer())
        m_viewer->OpenSearch(term);
}

void RozUvuzEngine::RunScript(const QString& /*script*/) {}

bool RozUvuzEngine::ShowNewViewer()
{
    CloseViewer();
    m_viewer = new RozUvuzViewer(*this);
    m_viewer->CustomizeHelp();
    if (m_viewer->StartError) {
        CloseViewer();
        return false;
    }
    // Placed before it is shown, so that it does not jump.
    if (!AutoSet) {
        m_viewer->move(HelpLeft, HelpTop);
        m_viewer->resize(HelpWidth, HelpHeight);
    }
    m_viewer->show();
    return true;
}

void RozUvuzEngine::CloseViewer()
{
    if (m_viewer)
        m_viewer->close();
    m_viewer.clear();
}

void RozUvuzEngine::VVInitialize(const QString& name)
{
    CloseViewer();
    // Left empty when no folder can be made.
    HelpFolder.clear();
    // Replacing the QTemporaryDir also deletes the folder of an earlier volume.
    m_extractionFolder.emplace(ExtractionFolderTemplate());
    if (!m_extractionFolder->isValid())
        return HelpError(kFolderNotCreated);
    HelpFolder = AsFolderPath(m_extractionFolder->path());

    const QString volume = QDir(ApplicationFolder()).filePath(name);
    // A volume that cannot be read becomes empty bytes, which fail the signature test like any
    // other bad volume.
    const auto root = ParseVolume(ReadWholeFile(volume).value_or(QByteArray()));
    if (!root)
        return HelpError(kFolderNotCreated);
    for (const VolumeItem& item : *root)
        VVExtract(item, HelpFolder);
}

void RozUvuzEngine::VVExtract(const VolumeItem& source, const QString& destinationFolder)
{
    // The name is tested before it becomes part of a path; a refused folder is skipped with all it
    // holds.
    if (!IsPlainFileName(source.name))
        return HelpError(kFileNotCopied);
    const QString destination = destinationFolder + source.name;

    if (!source.isFolder) {
        // One failed file does not stop its neighbours, so the message can come more than once.
        if (!ReplaceFile(destination, source.data))
            HelpError(kFileNotCopied);
        return;
    }
    if (!QDir().mkpath(destination))
        return HelpError(kFolderNotCreated);
    for (const VolumeItem& item : source.items)
        VVExtract(item, destination + u'/');
}

} // namespace zmr
