#pragma once

#include "ftp/step.h"

// The table of every operation. Those called Single or Immediate run on an open session.

namespace zmr::steps {

// frames.cpp
FTPOperation ExecuteLogonSteps();

// single_commands.cpp
FTPOperation SingleCommand(const QString& type);

// listings.cpp
FTPOperation ExecuteGetDirListImmediateSteps();
FTPOperation ExecuteGetDirListSteps();

// downloads.cpp
FTPOperation ExecuteGetSingleFileSteps();
FTPOperation ExecuteRestartGetSingleFileSteps();
FTPOperation ExecuteGetFileSteps();
FTPOperation ExecuteGetDirImmediateSteps();
FTPOperation ExecuteGetDirSteps();

// uploads.cpp
FTPOperation ExecutePutSingleFileSteps();
FTPOperation ExecuteRestartPutSingleFileSteps();
FTPOperation ExecutePutFileSteps();
FTPOperation ExecutePutDirImmediateSteps();
FTPOperation ExecutePutDirSteps();

// deletes.cpp
FTPOperation ExecuteDeleteSingleFileSteps();
FTPOperation ExecuteDeleteFileSteps();
FTPOperation ExecuteDeleteDirImmediateSteps();
FTPOperation ExecuteDeleteDirSteps();

// renames.cpp
FTPOperation ExecuteRenameSingleFileSteps();
FTPOperation ExecuteRenameFileSteps();

} // namespace zmr::steps
