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

#include "db/AccountSets.h"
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
  // The hour that the next ticks compare with, as the settings dialog saved it.
  void SetHour(const std::string& hour) { m_strHour = hour; }
  // Runs work, a command that empties or replaces the rows of the set, and
  // returns what it returns. Where the set is set 1, the automatic backup's
  // rows are then written back as they stood before it (those it lacked
  // removed), also when the work throws; after work that ended, the defaults
  // where the hour was missing or blank. Rows that could not be read before
  // the work are not written back: what it left stands, with the defaults
  // where it left no hour. A database error there is told, not raised, and
  // so is a set 1 that is not open after the work (nothing put back).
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
  // How a set's backup went on the day of its row, as the row keeps it in
  // dd. 0, the column's default, tells nothing: a row that no backup wrote,
  // one of an earlier version, which kept 0 for a failure too, or a default
  // row written again. The row is written before the work it tells of: a
  // copy begins only once its row says so.
  enum class DayState {
    kUnknown = 0,
    kFailed = 1,         // failed to the hour's end, or refused; nn is the ring's last copy made
    kWaitingInRing = 2,  // failed after taking its ring number, which its retries keep
    kMade = 3,
    kWaiting = 4,  // failed before taking a ring number (its set not open)
    kBegun = 5,    // its copy into ring number nn under way: a crash inside it leaves this
  };
  // A set's backup: its settings as this run last read them from set 1, and
  // its day, as its row keeps it (or will, where set 1 could not store it).
  struct SetDay {
    std::string target;
    bool enabled = false;
    int32_t number = 0;  // the ring number of the day's try, else of the last copy made (nn)
    std::string day;     // the day that state tells of (tt)
    DayState state = DayState::kUnknown;
    int nextMinute = 0;      // the minute of the hour from which a waiting set is tried again
    int pause = 1;           // the minutes from that try to the one after it
    std::string reason;      // why its last try in this run failed
    bool turnedOff = false;  // it waits, and its backup was turned off since
    bool unstored = false;   // set 1 does not hold it as it stands

    bool Waiting() const {
      return state == DayState::kWaitingInRing || state == DayState::kWaiting || state == DayState::kBegun;
    }
    bool WaitsFor(const std::string& when) const { return day == when && Waiting(); }
    // Whether its number is one the day's try took and no copy was made into.
    bool HoldsAnUnmadeNumber() const { return state == DayState::kWaitingInRing || state == DayState::kBegun; }
  };
  // How a set's try ended.
  enum class Outcome {
    kNothingToCopy,  // neither named nor with its file: nothing kept, nothing said
    kMade,           // its ring file written (rows it refused told)
    kRefused,        // it cannot be backed up that day: told, failed for the day
    kFailed,         // tried again later in the hour
  };
  struct TryResult {
    Outcome outcome;
    std::string failure;       // why, for kFailed
    bool numberTaken = false;  // whether the try took (or kept) a ring number
  };
  // What a walk over the sets does: the tries of a tick in the hour (each
  // set's first, or its retry due), the day's only tries after a tick that
  // passed over its hour, or the last try of a waiting set whose hour's last
  // minute no tick reached.
  enum class Walk { kInTheHour, kPassedOver, kLastTry };

  // Set 1, which holds the settings, where it is open.
  CAccountSetDb* SettingsSet() { return m_host.sets.Status(1).open; }
  // Start-up's reading of the hour, the stored day and the sets' rows (and
  // the defaults where the hour is blank); false where set 1 could not be read.
  bool TakeSettings(bool tellFailure);
  // Reads every row of the backup into rows; "" when read, else why not.
  std::string ReadRows(AutoBackupRows& rows);
  // Takes the sets' settings from set 1's rows (their days too, the first
  // time) and stores what set 1 does not hold yet; "" when read, else why not.
  std::string ReadSettings(bool writeMissingDefaults = false);
  void TakeRows(const AutoBackupRows& rows);
  // The tick's work; Check then tells what waited for set 1's line.
  void Tick(const std::string& now);
  // The clock's rule applied to every day kept (the sets' and the hour's).
  void SeeTheClock(const std::string& today);
  // The hour of the tries of a day: that of its first tries where sets wait
  // for it, else the hour set.
  std::string HourOfTries(const std::string& day) const;
  bool AnyWaitsFor(const std::string& day) const;
  // Ends the waits whose hour is over at this tick (now): the last try where
  // the tick before this one was in that hour, else each set told.
  void EndTheHoursPast(const std::string& now, const std::string& lastTick);
  // A tick in the hour of its day: each set's first try, or its retry due.
  void TryTheHour(const std::string& day, int minute);
  // A tick after a day's whole hour passed over: that day's only tries.
  void BackUpThePassedOverDay(int minute);
  // Takes set 1's rows for a walk; false where the walk cannot run (no
  // settings read in this run), told once a day.
  bool SettingsForAWalk(const std::string& day, bool writeMissingDefaults);
  // The one walk over sets 1 to 10; whether a set's try did anything (made,
  // refused or failed), the sets with nothing to copy aside. told: whether a
  // failure of a retry is told at once (this run's first tries that day).
  bool WalkSets(const std::string& day, int minute, Walk walk, bool told);
  bool IsDue(const SetDay& set, const std::string& day, int minute, Walk walk) const;
  // Whether the set's day counted: made, or failed, or a row of an earlier
  // version on the day the hour's row counted.
  bool Counts(const SetDay& set, const std::string& day) const;
  // Whether the set has anything to copy: named, or its file in "Data".
  bool HasSomethingToCopy(int32_t set);
  // A waiting set whose backup was turned off is not tried again while it
  // stays off, told once.
  void TurnOff(int32_t set);
  // A waiting set at its hour's end, told with why (the reason of this run's
  // last try, else what its row tells of how the last run ended).
  void EndWait(int32_t set);
  // A set that the day's walk never reached, as a crash inside another
  // set's copy leaves it: told as without its backup that day.
  void EndUnreached(int32_t set, const std::string& day);
  // The day's backups have all counted: the day is kept.
  void FinishDay(const std::string& day);
  // The set's day failed: its ring number, where its try took one that no
  // copy was made into, is given back, so that the next day writes that file.
  void Fail(SetDay& record, const std::string& day, bool numberTaken);
  // One set's try into the next file of its ring, or into the file whose
  // number its earlier tries that day took.
  TryResult BackUpSet(int32_t set, const std::string& day, int32_t sharedWith);
  // The copy itself, into path (the file system's name; file as the lines
  // name it), once the set's row says it has begun.
  TryResult CopyInto(int32_t set, const std::string& path, const std::string& file);
  // Why the set's copy may not replace the ring file at path: a set without
  // the initialised mark (made anew, emptied) over a file that holds it;
  // "" where it may.
  std::string EmptyOverBooks(int32_t set, const std::string& path);
  int32_t TakeRingNumber(int32_t set, const std::string& day);
  // What a set's try leaves: its day counted, or a retry whose pause doubles
  // from a minute to at most kLongestPause.
  void Settle(int32_t set, const std::string& day, int minute, Walk walk, bool told, const TryResult& result);
  // Stores the set's day into its row; a failure is told with what where it
  // is given, and the day is stored at a later tick that can write set 1.
  void StoreDay(int32_t set, std::string_view what);
  void StoreLastDay(bool tellFailure);
  void StoreWhatSetOneLacks();
  bool IsHeldByACommand(const std::string& file);
  // Writes the default rows into set 1 (inside the caller's transaction),
  // but for the target rows that standing holds where it is given.
  void WriteDefaultRows(CAccountSetDb& settings, const AutoBackupRows* standing = nullptr);
  // The same in a transaction of its own; a failure is told.
  void WriteDefaultRowsTold(CAccountSetDb& settings, const AutoBackupRows* standing = nullptr);
  void PutBack(const AutoBackupRows& kept, Defaults defaults);
  void PutDefaultsWhereTheHourIsBlank();
  // Set 1 for the put-back after a command; nullptr, told, where it is not open.
  CAccountSetDb* SettingsForThePutBack();
  // A try's failure told; set 1's carries the unreadable rows told at its tick.
  void TellFailure(int32_t set, const std::string& failure, std::string_view retry);
  void TellSkipped(const std::string& day, const std::string& failedSets);
  // Set 1's rows unreadable at a tick of day: told once that day, in set 1's
  // own line where its try fails at that tick (TellOutcome).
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
  // read back at start-up, so that a start on the day of a backup says so.
  std::string m_strLastDay;
  bool m_bLastDayUnstored = false;
  // Each set's backup, sets 1 to 10.
  std::array<SetDay, kAutoBackupSets> m_sets;
  // Whether this run has read set 1's rows (the sets' settings), and whether
  // the sets' days have been taken from them.
  bool m_bRowsRead = false;
  bool m_bDaysLoaded = false;
  // Whether the last reading of set 1's rows failed: the days are then kept
  // for a later tick, untold.
  bool m_bSetOneAway = false;
  // The hour of this run's first tries of the day that sets wait for: a new
  // hour saved meanwhile does not end their retries. "" for the hour set.
  std::string m_strTriesHour;
  // The day in whose hour this run has walked the sets: a start's first walk
  // says that the day counted before it.
  std::string m_strWalkedDay;
  // A day whose hour the clock passed over and whose backup a tick could not
  // make yet (set 1 unreadable), "" when none.
  std::string m_strOwedDay;
  // The day whose hour ticked while this run had never read set 1's rows:
  // told at its end as without any backup.
  std::string m_strUnreadHourDay;
  // The time stamp of the last tick, to see the clock jump over the hour.
  std::string m_strLastTick;
  // The files that open commands read (CReadGuard).
  std::vector<std::string> m_heldFiles;
  // Whether start-up's reading of set 1's settings has succeeded; until it
  // has, each tick tries it again.
  bool m_bSettingsTaken = false;
  // The day on which a tick last told that set 1's rows cannot be read, and
  // why; the line waits in m_strUnreadableLine for set 1's try at that tick.
  std::string m_strUnreadableToldDay;
  std::string m_strUnreadableReason;
  std::string m_strUnreadableLine;
};
