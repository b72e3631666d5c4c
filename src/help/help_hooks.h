#pragma once

#include "help/help_engine.h"

#include <memory>

/// What outlives a viewer, and the hooks through which help reports to the application.
namespace zmr::RozUvuzGlobals {

/// The one engine; the application makes it once the main window has started.
inline std::unique_ptr<RozUvuzEngine> RozUvuz;

// Where the last viewer was, and so where the next one opens
inline int HelpTop = 0;
inline int HelpLeft = 0;
inline int HelpWidth = 0;
inline int HelpHeight = 0;

void HelpError(const QString& text);
void HelpViewerError(int code, const QString& text);

/// The application's chance to veto the page view.
bool HelpViewerStatus(bool available);

// This application has nothing to do on either occasion.
void HelpPrint();
void HelpClosed();

} // namespace zmr::RozUvuzGlobals
