#pragma once

#include "help/help_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <optional>

namespace zmr {

class RozUvuzViewer;
struct VolumeItem;

/// The application's handle on help: it holds the settings and keeps at most one viewer open.
class RozUvuzEngine : public HelpSettings {
public:
    /// The first viewer opens a little below and to the right of `mainWindowCorner`.
    explicit RozUvuzEngine(QPoint mainWindowCorner, bool useVirtualVolume = false);
    virtual ~RozUvuzEngine();

    /// Replaces the viewer with a new one that shows a page; QFileInfo() stands for the home page.
    void Run(const QFileInfo& page);
    /// Replaces the viewer with a new one that shows a search and its first hit.
    void Run(const QString& term);

    /// Where "HelpScript:" links arrive. This application runs no scripts.
    virtual void RunScript(const QString& script);

    /// Unpacks a volume, by default one beside the program, into a private temporary folder. That is the
    /// help folder from then on, and it is removed with the engine.
    void VVInitialize(const QString& name);

    const bool UseVirtualVolume;
    bool AutoSet = false; ///< a new viewer opens in the middle of the screen, not where the last one was
    QObject* ScriptObject = QCoreApplication::instance(); ///< what a script would act on

private:
    Q_DISABLE_COPY_MOVE(RozUvuzEngine)

    /// False when the viewer failed its start-up checks; the user has then been told why.
    bool ShowNewViewer();
    void CloseViewer();
    static void VVExtract(const VolumeItem& source, const QString& destinationFolder);

    QPointer<RozUvuzViewer> m_viewer; ///< deletes itself when it is closed
    std::optional<QTemporaryDir> m_extractionFolder;
};

} // namespace zmr
