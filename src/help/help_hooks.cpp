/*
 * Reports help's problems to the user: both error functions put their text under a fixed headline
 * and end in Caution, which beeps and then shows the message, while the other hooks leave help's
 * course unchanged.
 */
#include "help/help_hooks.h"

#include "platform/desktop.h"

namespace zmr::RozUvuzGlobals {
namespace {

void Caution(const QString& headline, const QString& explanation)
{
    Beep();
    Desktop::current().ShowMessage({.text = headline, .explanation = explanation, .caution = true});
}

} // namespace

void HelpError(const QString& text)
{
    Caution("The Help System encounted a problem.", text);
}

void HelpViewerError(int code, const QString& text)
{
    Caution("The Help System's HTML Viewer encounted a problem.",
            "HTMLViewer.Error (" + QString::number(code) + "): " + text);
}

bool HelpViewerStatus(bool available)
{
    return available;
}

void HelpPrint() {}

void HelpClosed() {}

} // namespace zmr::RozUvuzGlobals
