#pragma once
// The automatic backup: once a day, in the configured hour, each of the
// account sets 1 to 10 whose backup is on is copied into the next file of
// its ring of eleven backup files. Its settings (the hour, and per set a
// target prefix, the on/off flag and the ring number) are GlobalConfig rows
// of account set 1 (shell/Backup.h). They belong to the server, not to the
// books: the commands that empty or replace set 1's rows keep them as they
// stood.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/system/CGlobalConfigRec.h"
#include "shell/Backup.h"

class CAccountSetDb;
class CServerApp;

// The automatic backup's rows as set 1 holds them: the hour's, and the
// target row of each of the sets 1 to 10; a row that is not there is empty.
struct AutoBackupRows {
  std::optional<CGlobalConfigRec> hour;
  std::array<std::optional<CGlobalConfigRec>, kAutoBackupSets> targets;
};

class CAutoBackup {
 public:
  explicit CAutoBackup(CServerApp& app) : m_app(app) {}

  // Start-up: takes the hour and the day of the last backup from set 1,
  // writes the default rows where the hour is missing or blank, and tells an
  // hour that no clock reaches. Where set 1 cannot be read, the ticks use the
  // default hour until one of them reads set 1's. A database error is told,
  // not raised.
  void Start();
  // The minute tick's check, at the time stamp ("%Y%m%d-%H:%M:%S").
  void Check(std::string_view nowStamp);
  // Runs the backups of sets 1 to 10 once, from the rows as set 1 holds them.
  void BackUpAll();
  // The hour that the next ticks compare with, as the settings dialog saved it.
  void SetHour(const std::string& hour) { m_strHour = hour; }
  // Runs work, a command that empties or replaces the rows of the set, and
  // returns what it returns. Where the set is set 1, the automatic backup's
  // rows are then written back as they stood before it (those it lacked
  // removed), also when the work throws; after work that ended, the defaults
  // where the hour was missing or blank. Rows that could not be read before
  // the work are not written back: what it left stands, with the defaults
  // where it left no hour. A database error there is told, not raised.
  int KeepSettingsThrough(int32_t set, const std::function<int()>& work);

 private:
  // Where the default rows are written after a command that replaced set 1's.
  enum class Defaults { kWhereTheHourIsBlank, kNotWritten };

  // Start-up's reading of the hour and the stored day (and the defaults
  // where the hour is blank); false where set 1 could not be read.
  bool TakeSettings(bool tellFailure);
  // Reads every row of the backup into rows; "" when read, else why not.
  std::string ReadRows(AutoBackupRows& rows);
  // The backups of the rows' enabled sets; on a tick's day, those whose
  // backup has not ended that day.
  void BackUpAll(AutoBackupRows& rows, const std::string& day);
  void StoreSetDay(int32_t set, CGlobalConfigRec& target, const std::string& day);
  void BackUpSet(int32_t set, CGlobalConfigRec& target);
  // The ring number of the target row saved into set 1; a failure is told
  // naming set 1, and the copy goes on.
  void SaveRingNumber(int32_t set, CGlobalConfigRec& target);
  // Writes the default rows into set 1 (inside the caller's transaction).
  void WriteDefaultRows();
  // The same in a transaction of its own; a failure is told.
  void WriteDefaultRowsTold(CAccountSetDb& settings);
  void PutBack(const AutoBackupRows& kept, Defaults defaults);
  void PutDefaultsWhereTheHourIsBlank();
  // Keeps m_strLastDay in the hour's row where it holds another day.
  void StoreLastDay();
  void TellSkippedOnce(const std::string& day);
  void TellUnreadable(const std::string& day, const std::string& reason);
  // "自动备份" + outcome + ": 套账n " + detail.
  void TellOutcome(int32_t set, std::string_view outcome, std::string_view detail);
  // A line of the automatic backup, stamped with the time as the log view's
  // lines are, on the console and on stderr.
  void Tell(std::string_view line);

  CServerApp& m_app;
  // The hour ("00" to "23") that the ticks compare with: the program-wide
  // copy of the hour's row, "13" until start-up has read one.
  std::string m_strHour = "13";
  // The day ("%Y%m%d") on which the automatic backup last ran. It is kept in
  // the column tt of the hour's row once the day's backups have ended, and
  // read back at start-up, so that a start on the day of a backup does not
  // back up again, and one after a crash inside the backups backs up the
  // sets whose backup had not ended.
  std::string m_strLastDay;
  // Whether start-up's reading of set 1's settings has succeeded; until it
  // has, each tick tries it again.
  bool m_bSettingsTaken = false;
  // Whether m_strLastDay was read back at start-up and the first tick in the
  // hour has not yet told that the day's backup ran before.
  bool m_bStoredDayUntold = false;
  // The day on which a tick last told that set 1's rows cannot be read.
  std::string m_strUnreadableToldDay;
};
