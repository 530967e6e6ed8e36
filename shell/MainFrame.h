#pragma once
// The main window: its menu of the administrator's commands (the command
// table of shell/commands), the backup timer, and shut-down. On this
// platform the window is the console.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

class CAccountSetDb;
class CServerApp;
class CUserInfoRec;

class CMainFrame {
 public:
  // The window of that application, which outlives it.
  explicit CMainFrame(CServerApp& app) : m_app(app) {}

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
  void CheckAutoBackup(std::string_view nowStamp);
  void AutoBackupAll();
  // Writes start-up's default automatic-backup rows when the hour is missing,
  // and takes the day of the last automatic backup from the hour's row; a
  // database error is reported, not raised.
  void EnsureAutoBackupSettings();
  // After a command emptied a set or replaced its tables (the initialisation
  // wizard's first step, the clearing, an import, a base-data copy): set 1,
  // which keeps the automatic backup's rows of every set, gets the defaults
  // again at once where its hour is gone, the hour that it holds now takes
  // effect, and its hour row gets this run's day of the last automatic backup
  // in place of the one that came with the rows.
  void OnAccountSetReplaced(int32_t set);
  // The hour that the next ticks compare with, as the settings saved it.
  void SetBackupHour(const std::string& hour) { m_strBackupHour = hour; }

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
  void BackUpForTheDay(int32_t set);
  // "自动备份" + outcome + ": 套账n " + detail, on the console and on stderr.
  void ReportAutoBackup(int32_t set, std::string_view outcome, std::string_view detail);
  void WriteDefaultBackupSettings();
  void ReportSettingsNotWritten(const std::exception& error);
  // Takes the day of the last automatic backup from the hour's row (start-up).
  void TakeStoredBackupDay();
  // Keeps m_strLastBackupDay in the hour's row where it holds another day.
  void StoreLastBackupDay();

  CServerApp& m_app;
  // The day ("%Y%m%d") on which the automatic backup last ran. It is kept in
  // the column tt of the hour's row as well, and read back at start-up, so
  // that a start on the day of a backup does not back up again.
  std::string m_strLastBackupDay;
  // Whether m_strLastBackupDay was read back at start-up and the first tick
  // in the hour has not yet told that the day's backup was made before.
  bool m_bStoredDayUntold = false;
  std::string m_strBackupHour;
};
