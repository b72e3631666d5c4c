#include "ftp/session.h"

#include "ftp/steps/operations.h"

namespace zmr {

using namespace steps;

double FTPSessionClass::CalcSessionTime() const
{
    return std::chrono::duration<double>(SessionStartTime.Elapsed()).count();
}

// clang-format off
void FTPSessionClass::Logon()                { Start(ExecuteLogonSteps()); }
void FTPSessionClass::Logoff()               { Start(SingleCommand("Logoff")); }
void FTPSessionClass::ChangeDir()            { Start(SingleCommand("ChangeDir")); }
void FTPSessionClass::ParentDir()            { Start(SingleCommand("ParentDir")); }
void FTPSessionClass::MakeDir()              { Start(SingleCommand("MakeDir")); }
void FTPSessionClass::RemoveDir()            { Start(SingleCommand("RemoveDir")); }
void FTPSessionClass::GetWorkingDir()        { Start(SingleCommand("GetWorkingDir")); }
void FTPSessionClass::ChmodSingleFile()      { Start(SingleCommand("ChmodSingleFile")); }
void FTPSessionClass::GetStatus()            { Start(SingleCommand("GetStatus")); }
void FTPSessionClass::GetSystemInfo()        { Start(SingleCommand("GetSystemInfo")); }
void FTPSessionClass::AbortTransfer()        { Start(SingleCommand("AbortTransfer")); }

void FTPSessionClass::GetDirList()           { Start(ExecuteGetDirListImmediateSteps()); }
void FTPSessionClass::GetSingleFile()        { Start(ExecuteGetSingleFileSteps()); }
void FTPSessionClass::RestartGetSingleFile() { Start(ExecuteRestartGetSingleFileSteps()); }
void FTPSessionClass::GetDir()               { Start(ExecuteGetDirImmediateSteps()); }
void FTPSessionClass::PutSingleFile()        { Start(ExecutePutSingleFileSteps()); }
void FTPSessionClass::RestartPutSingleFile() { Start(ExecuteRestartPutSingleFileSteps()); }
void FTPSessionClass::PutDir()               { Start(ExecutePutDirImmediateSteps()); }
void FTPSessionClass::DeleteSingleFile()     { Start(ExecuteDeleteSingleFileSteps()); }
void FTPSessionClass::DeleteDir()            { Start(ExecuteDeleteDirImmediateSteps()); }
void FTPSessionClass::RenameSingleFile()     { Start(ExecuteRenameSingleFileSteps()); }

void FTPSessionClass::StartGetDirList()      { Start(ExecuteGetDirListSteps()); }
void FTPSessionClass::StartGetFile()         { Start(ExecuteGetFileSteps()); }
void FTPSessionClass::StartGetDir()          { Start(ExecuteGetDirSteps()); }
void FTPSessionClass::StartPutFile()         { Start(ExecutePutFileSteps()); }
void FTPSessionClass::StartPutDir()          { Start(ExecutePutDirSteps()); }
void FTPSessionClass::StartDeleteFile()      { Start(ExecuteDeleteFileSteps()); }
void FTPSessionClass::StartDeleteDir()       { Start(ExecuteDeleteDirSteps()); }
void FTPSessionClass::StartRenameFile()      { Start(ExecuteRenameFileSteps()); }
// clang-format on

void FTPSessionClass::SITECommand(const QString& command)
{
    DirectCommandText = command;
    Start(SingleCommand("SITECommand"));
}

void FTPSessionClass::DirectCommand(const QString& command)
{
    DirectCommandText = command;
    Start(SingleCommand("DirectCommand"));
}

} // namespace zmr
