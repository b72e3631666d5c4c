#pragma once

#include "ftp/steps/blocks.h"

namespace zmr::steps {

/// What an operation does on its way through a server's tree, and in which words it tells of it.
struct TreeWork {
    Steps files;    ///< in a directory that has been listed; may leave early for "NEXTSUBDIR"
    Steps entering; ///< before the walk changes into a subdirectory, already the CurrentWorkingDirectory
    Steps left;     ///< after it has changed out of a directory, still the CurrentWorkingDirectory
    Steps returned; ///< when it is back in the parent

    /// The top directory is wherever the walk starts. Otherwise it must be the one that SeedTree named.
    bool adoptsTop = false;

    QString linkPrefix;    ///< of the step names of a subdirectory's data connection
    QString descentPrefix; ///< of the status texts on the way down
    QString returnPrefix;  ///< of the status text on the way up
    QString lostOnArrival; ///< error text when the server names another directory than the one entered
    QString lostOnReturn;  ///< the same for the one returned to
};

/// Makes the tree a single node.
void SeedTree(Session& s, const QString& top);
/// The node of the directory that the walk is in.
FTPDirectoryClass& CurrentNode(Session& s);
/// Takes the next file name off that node.
QString TakeListedName(Session& s);
bool HasNoFileLeft(const Session& s);
/// True once the walk has left the top directory.
bool HasLeftTop(const Session& s);

/// OpenLink, after which both modes meet in the step PORT.
Steps OpenTreeLink(const QString& namePrefix = {}, const QString& statusPrefix = {});

/// Walks the working directory depth first, files before subdirectories, and ends in its parent.
/// The data connection for the first listing must be open.
Steps TreeWalk(const TreeWork& work);

} // namespace zmr::steps
