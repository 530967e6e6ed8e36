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
#include <vector>

#include "records/system/CGlobalConfigRec.h"
#include "shell/Backup.h"

class CAccountSetDb;

// The automatic backup's rows as set 1 holds them: the hour's, and the
// target row of each of the sets 1 to 10; a row that is not there is empty.
struct AutoBackupRows {
  std::optional<CGlobalConfigRec> hour;
  std::array<std::optional<CGlobalConfigRec>, kAutoBackupSets> targets;
};

class CAutoBackup {
 public:
  explicit CAutoBackup(CBackupHost host) : m_host(std::move(host)) {}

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

  // A file that an open command reads (an import's source, named as the
  // file system names it), kept from the backup while the guard lives: no
  // set's backup writes it, by any name, until the command has read it.
  class CReadGuard {
   public:
    CReadGuard(CAutoBackup& backup, std::string file);
    ~CReadGuard();
    CReadGuard(const CReadGuard&) = delete;
    CReadGuard& operator=(const CReadGuard&) = delete;

   private:
    CAutoBackup& m_backup;
    std::string m_strFile;
  };

 private:
  // Where the default rows are written after a command that replaced set 1's.
  enum class Defaults { kWhereTheHourIsBlank, kNotWritten };
  // How a set's backup at a tick ended.
  enum class Outcome {
    kNothingToCopy,  // neither open nor with its file: nothing kept, nothing said
    kMade,           // its ring file written (rows it refused told)
    kRefused,        // its target cannot take its backup today: told, not tried again
    kFailed,         // tried again at a later tick of the hour
    kClosed,         // named but not open, and not to be opened in this run: told
  };
  struct SetResult {
    Outcome outcome;
    std::string failure;       // why, for kFailed
    bool numberTaken = false;  // whether the try took (or reused) a ring number
  };
  // A set whose backup failed in the hour, tried again at later ticks of it
  // into the ring file of the number that its first try took.
  struct Retry {
    int32_t number = 0;  // 0 until a try took one
    int nextMinute = 0;  // the minute of the hour from which it is tried again
    int pause = 1;       // the minutes from that try to the one after it
    std::string failure;
  };

  // Start-up's reading of the hour and the stored day (and the defaults
  // where the hour is blank); false where set 1 could not be read.
  bool TakeSettings(bool tellFailure);
  // Reads every row of the backup into rows; "" when read, else why not.
  std::string ReadRows(AutoBackupRows& rows);
  // The first backups of the day's hour (or of a day whose hour the clock
  // passed over): the enabled sets whose backup has not counted that day.
  // The day is a copy: the day owed, which it may be, is cleared inside.
  void BackUpTheDay(const std::string day, int minute, bool passedOver);
  // The retries whose pause has ended at this minute of the day's hour.
  void RetryDue(const std::string& day, int minute);
  // The hour of the day whose retries are left has ended: each is told once
  // more, and counts as failed.
  void EndTheHour();
  // The day's backups have all counted: the day is kept.
  void FinishDay(const std::string& day);
  // Reads the rows where the hour's row is there, writing the defaults (told)
  // where set 1 holds none; "" when read, else why not.
  std::string ReadRowsForTheBackup(AutoBackupRows& rows);
  // For each set, the earlier set whose ring its target leads to (0 for
  // none), among the enabled sets with something to copy.
  std::array<int32_t, kAutoBackupSets> SharedRings(const AutoBackupRows& rows);
  // One set's backup into the next file of its ring, or into the retry's.
  SetResult BackUpSet(int32_t set, CGlobalConfigRec& target, int32_t sharedWith, const Retry* retry);
  // What a set's result leaves: its day kept, or (where it may be tried
  // again) a retry whose pause doubles from a minute.
  void Settle(int32_t set, CGlobalConfigRec& target, const SetResult& result, const std::string& day, int minute,
              bool mayRetry);
  // Keeps in the set's row the day (tt) and how its backup went that day
  // (dd: made 0, failed 1, waiting for a retry 2).
  void StoreSetDay(int32_t set, CGlobalConfigRec& target, const std::string& day, double how);
  // A set turned off while it waited for a retry is not tried again, told.
  void DropRetry(int32_t set);
  // The target row saved into set 1 with its ring number; a failure is told
  // with what, and this run keeps the number for the set's next backup.
  bool SaveTarget(int32_t set, CGlobalConfigRec& target, std::string_view what);
  // The ring number that the set's next backup follows: the one this run
  // could not store, else the row's.
  int32_t LastRingNumber(int32_t set, const CGlobalConfigRec& target) const;
  bool IsHeldByACommand(const std::string& file);
  // Writes the default rows into set 1 (inside the caller's transaction),
  // but for the target rows that standing holds where it is given.
  void WriteDefaultRows(const AutoBackupRows* standing = nullptr);
  // The same in a transaction of its own; a failure is told.
  void WriteDefaultRowsTold(CAccountSetDb& settings, const AutoBackupRows* standing = nullptr);
  void PutBack(const AutoBackupRows& kept, Defaults defaults);
  void PutDefaultsWhereTheHourIsBlank();
  // Keeps m_strLastDay in the hour's row where it holds an earlier day.
  void StoreLastDay();
  void TellSkippedOnce(const std::string& day);
  void TellClockBehindOnce(const std::string& day);
  void TellUnreadable(const std::string& day, const std::string& reason);
  // "自动备份" + outcome + ": 套账n " + detail.
  void TellOutcome(int32_t set, std::string_view outcome, std::string_view detail);
  // A line of the automatic backup, stamped with the time as the log view's
  // lines are, on the console and on stderr.
  void Tell(std::string_view line);

  CBackupHost m_host;
  // The hour ("00" to "23") that the ticks compare with: the program-wide
  // copy of the hour's row, "13" until start-up has read one.
  std::string m_strHour = "13";
  // The day ("%Y%m%d") whose backups have all counted, each made, or failed
  // to the end of its hour. It is kept in the column tt of the hour's row and
  // read back at start-up, so that a start on the day of a backup does not
  // back up again. It only moves forward: a clock set back makes no backup.
  std::string m_strLastDay;
  // The day and the hour in which retries are left, "" when none.
  std::string m_strRetryDay;
  std::string m_strRetryHour;
  // A day whose hour the clock passed over and whose backup a tick could not
  // make yet (set 1 unreadable), "" when none.
  std::string m_strOwedDay;
  std::array<std::optional<Retry>, kAutoBackupSets> m_retries;
  // Ring numbers that this run used but could not store in set 1 (a full
  // disk), so that the next day still writes the ring's next file.
  std::array<std::optional<int32_t>, kAutoBackupSets> m_unstoredNumbers;
  // The time stamp of the last tick, to see the clock jump over the hour.
  std::string m_strLastTick;
  // The files that open commands read (CReadGuard).
  std::vector<std::string> m_heldFiles;
  // Whether start-up's reading of set 1's settings has succeeded; until it
  // has, each tick tries it again.
  bool m_bSettingsTaken = false;
  // Whether m_strLastDay was read back at start-up and the first tick in the
  // hour has not yet told that the day's backup ran before.
  bool m_bStoredDayUntold = false;
  // Whether a tick has told that the clock stands before m_strLastDay, since
  // a tick last stood on or after it.
  bool m_bClockBehindTold = false;
  // The day on which a tick last told that set 1's rows cannot be read.
  std::string m_strUnreadableToldDay;
};
