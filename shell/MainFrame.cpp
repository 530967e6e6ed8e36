#include "shell/MainFrame.h"

#include "db/AccountSetDb.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "records/system/CUserInfoRec.h"
#include "shell/ServerApp.h"
#include "shell/commands/ConsoleCommand.h"

namespace {

constexpr int kIdAppExit = 57665;
constexpr unsigned kBackupTimer = 6;

}  // namespace

CMainFrame::CMainFrame(CServerApp& app) : m_app(app), m_autoBackup(app.BackupHost()) {}

void CMainFrame::ShowMenu() {
  std::string text;
  for (const ConsoleCommand& item : ConsoleCommands()) {
    if (!item.menu) continue;
    if (!item.caption) {
      text += "  " + std::string(item.menu) + "  ----\n";
      continue;
    }
    text += "  " + std::string(item.menu) + "  " + item.caption + "  (" + FormatInt(item.commandId) + ")\n";
  }
  m_app.Print(text + "输入命令号或名称; ? 显示菜单, log 显示日志\n");
}

void CMainFrame::OnConsoleLine(const std::string& line) {
  if (line.empty()) return;
  if (line == "?") return ShowMenu();
  if (line == "log") return m_app.Print(m_app.MainLoop().LogView().Text() + "\n");
  for (const ConsoleCommand& item : ConsoleCommands()) {
    if (item.menu && item.caption && (line == item.caption || line == FormatInt(item.commandId))) {
      OnCommand(item.commandId);
      return;
    }
  }
  if (ParseInt(line) > 0 && OnCommand(ParseInt(line))) return;
  m_app.Print("? " + line + "\n");
}

bool CMainFrame::OnCommand(int commandId) {
  const ConsoleCommand* command = FindConsoleCommand(commandId);
  if (!command || !m_app.Console()) return false;
  RunConsoleCommand(*command, m_app, *m_app.Console());
  return true;
}

void CMainFrame::OnClose() { OnCommand(kIdAppExit); }

void CMainFrame::RecordUserOffline(CAccountSetDb& accountSet, const std::string& userId,
                                   const std::function<bool(const CUserInfoRec& row)>& servedElsewhere) {
  CUserInfoRec user;
  user.userid = userId;
  user.CompCode = kLoggedOffCompany;
  if (!accountSet.FindUserInfoByKey(user)) return;
  if (servedElsewhere && servedElsewhere(user)) return;
  user.active = "N";
  user.exittime = NowStamp();
  accountSet.SaveUserInfo(user);
}

// After the tick's backups, a set whose connection a backup found lost starts
// its new connection, so that the set's retry a minute later finds it
// standing; a set whose pause has ended starts its next try, where its
// pause's own wake has not.
void CMainFrame::OnTimer(unsigned timerId) {
  if (timerId != kBackupTimer) return;
  CheckAutoBackup(NowStamp());
  m_app.AccountSets().StartDueConnects();
}
