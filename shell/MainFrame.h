#pragma once
// The main window: its menu of the administrator's commands (the command
// table of shell/commands), the backup timer with the automatic backup that
// it ticks, and shut-down. On this platform the window is the console.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shell/AutoBackup.h"

class CAccountSetDb;
class CServerApp;
class CUserInfoRec;

class CMainFrame {
 public:
  // The window of that application, which outlives it.
  explicit CMainFrame(CServerApp& app);

  // The menu, by caption and command id.
  void ShowMenu();
  // A line typed at the console while no dialog waits: a command id, a
  // caption, "?" for the menu or "log" for the log view.
  void OnConsoleLine(const std::string& line);
  // Runs the command of a menu item or of the window; false for an unknown
  // id, or when there is no console to run it on.
  bool OnCommand(int commandId);

  // Every timer of the window; timer 6 checks the automatic backup.
  void OnTimer(unsigned timerId);
  // The same check with a given time stamp ("%Y%m%d-%H:%M:%S").
  void CheckAutoBackup(std::string_view nowStamp) { m_autoBackup.Check(nowStamp); }
  // Start-up's part of the automatic backup (CAutoBackup::Start).
  void EnsureAutoBackupSettings() { m_autoBackup.Start(); }
  // Runs a command that empties or replaces the rows of the set (the
  // initialisation wizard's first step, the clearing, an import, a base-data
  // copy): set 1 keeps the automatic backup's rows of every set as they
  // stood (CAutoBackup::KeepSettingsThrough).
  int ReplaceAccountSetRows(int32_t set, const std::function<int()>& work) {
    return m_autoBackup.KeepSettingsThrough(set, work);
  }
  CAutoBackup& AutoBackup() { return m_autoBackup; }

  // A close request: asks as the menu's shut-down does.
  void OnClose();

  // The company of the UserInfo row that a logout marks, whatever company
  // the user logged in as.
  static constexpr std::string_view kLoggedOffCompany = "001";
  // The logout of an ended connection (EngineOfflineRecorder): the user's
  // row of company kLoggedOffCompany gets active "N" and the exit time,
  // unless servedElsewhere (when given) says of the row found that another
  // connection still serves it.
  static void RecordUserOffline(CAccountSetDb& accountSet, const std::string& userId,
                                const std::function<bool(const CUserInfoRec& row)>& servedElsewhere = {});

 private:
  CServerApp& m_app;
  CAutoBackup m_autoBackup;
};
