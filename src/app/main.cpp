/*
 * Creates the App after the QApplication, so that it is destroyed first, and runs the event loop
 * only if Event_Open succeeds.
 */
#include "app/app.h"
#include "platform/folders.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    zmr::App app;
    return app.Event_Open(zmr::ApplicationFolder()) ? QApplication::exec() : 0;
}
