#pragma once
// The main window: its menu of the administrator's commands, the backup
// timer, and shut-down. On this platform the window is the console.
#include <cstdint>
#include <string>
#include <string_view>

class CAccountSetDb;
class CGlobalConfigRec;
class CServerApp;

class CMainFrame {
 public:
  // The window of that application, which outlives it.
  explicit CMainFrame(CServerApp& app) : m_app(app) {}

  // The menu, by caption and command id.
  void ShowMenu();
  // A line typed at the console while no dialog waits: a command id, a
  // caption, "?" for the menu or "log" for the log view.
  void OnConsoleLine(const std::string& line);
  // Runs the command of a menu item or of the window; false for an unknown id.
  bool OnCommand(int commandId);

  // Every timer of the window; timer 6 checks the automatic backup.
  void OnTimer(unsigned timerId);
  // The same check with a given time stamp ("%Y%m%d-%H:%M:%S").
  void CheckAutoBackup(std::string_view nowStamp);
  void AutoBackupAll();
  // Writes start-up's default automatic-backup rows when the hour is missing.
  void EnsureAutoBackupSettings();
  void OnAutoBackupSettings();

  void OnBackup();
  void OnImport();
  void OnClearData();
  void OnClose();
  void OnAppExit();
  void OnHelp();
  void OnAppAbout();

  // The logout of an ended connection: the user's row (company "001") gets
  // active "N" and the exit time.
  void RecordUserOffline(CAccountSetDb& accountSet, const std::string& userId);

  std::string m_strCompCode;

 private:
  void BackupAccountSet(int32_t set, const std::string& target);
  // The application's open account set n, or nullptr.
  CAccountSetDb* OpenAccountSet(int32_t set);
  // The settings row of that key in account set 1; false when there is none.
  bool FindSetting(CGlobalConfigRec& row);
  void SaveSetting(CGlobalConfigRec& row);

  CServerApp& m_app;
  std::string m_strLastBackupDay;
  std::string m_strBackupHour;
};

// The set number chosen in a dialog's combo box ("套账" and a number 1 to
// 19), or 0 when the text is not accepted.
int32_t ReadSetChoice(std::string_view text);
// The next number of a set's ring of eleven backup files.
int32_t NextBackupNumber(int32_t stored);
