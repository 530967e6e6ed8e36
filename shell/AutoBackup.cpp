#include "shell/AutoBackup.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <utility>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/InitialisedMark.h"
#include "db/RequestTransaction.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/Charsets.h"
#include "platform/Dao.h"
#include "platform/DaoFileCopy.h"
#include "shell/Console.h"
#include "shell/ProgramFiles.h"

namespace {

// Why a set's try failed, for a line that names the set already.
std::string WhyTheTryFailed(const std::exception& error) {
  if (const auto* notOpen = dynamic_cast<const CSetNotOpenError*>(&error)) return "未打开: " + notOpen->Reason();
  return error.what();
}

constexpr char kDefaultHour[] = "13";

bool IsBlank(const std::string& text) { return TrimWhiteSpace(text).empty(); }

// A waiting set's pause doubles from a minute up to this.
constexpr int kLongestPause = 8;
// The last minute of an hour, at which a try is the hour's last.
constexpr int kLastMinute = 59;

// The day that a row keeps in tt, "" where it keeps none.
std::string DayOf(const CGlobalConfigRec& row) { return BackupRowDay(row.tt); }

int MinuteOf(std::string_view stamp) { return ParseInt(SafeMid(stamp, 12, 2)); }

std::string SetName(int32_t set) { return "套账" + FormatInt(set); }

// The day before a day "%Y%m%d", counted in the calendar.
std::string DayBefore(const std::string& day) {
  std::tm date{};
  if (!strptime(day.c_str(), "%Y%m%d", &date)) return {};
  date.tm_mday -= 1;
  date.tm_hour = 12;
  const std::time_t noon = timegm(&date);
  char text[16] = {};
  std::strftime(text, sizeof text, "%Y%m%d", gmtime_r(&noon, &date));
  return text;
}

// The latest day whose whole backup hour lies between the last tick and this
// one, "" where none: the clock set forward, a machine that slept (over
// midnight too), an hour that summer time leaves out. Stamps compare as text.
std::string PassedOverDay(const std::string& lastTick, std::string_view now, const std::string& hour) {
  if (lastTick.empty() || !IsBackupHour(hour)) return {};
  auto start = [&](const std::string& day) { return day + "-" + hour + ":00:00"; };
  const std::string today = SafeMid(now, 0, 8);
  if (std::string(now) > today + "-" + hour + ":59:59") return lastTick < start(today) ? today : std::string();
  const std::string yesterday = DayBefore(today);
  if (std::string(now) < start(today) && lastTick < start(yesterday)) return yesterday;
  return {};
}

// The ring number before a number: what a day that took number and made no
// copy into it gives back, so that the next day takes that number again.
int32_t NumberBefore(int32_t number) { return number > 1 && number <= kBackupRingFiles ? number - 1 : 0; }

// The clock's rule for a day that a record keeps, one rule for every record:
// a day later than the clock's is one that the clock ran ahead to, and once a
// tick has seen the clock before it, an outcome there counts for nothing (the
// day dropped, so that the real day gets its backup at its hour) and a wait
// there moves to the clock's day (tried in its hour, its ring number kept).
// Whether the record changed.
bool SeeTheClockFrom(std::string& recordDay, bool waiting, const std::string& clockDay) {
  if (recordDay.empty() || recordDay <= clockDay) return false;
  recordDay = waiting ? clockDay : std::string();
  return true;
}

// What names a file as it stands: a file renamed into its place is another.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {true, info.st_dev, info.st_ino};
}

// Whether the database file holds the initialised mark (db/InitialisedMark.h).
// A file that is not a readable database holds none. Only read: the ring file
// keeps its bytes and its time of change, by which the newest copy is found.
bool FileHoldsTheMark(const std::string& path) {
  const CGlobalConfigRec mark = InitialisedMark();
  try {
    return RunOnClosedFile(path,
                           "select content from GlobalConfig where mainid = ? and subid = ? and CompCode = ? and "
                           "content = ?",
                           {mark.mainid, mark.subid, mark.CompCode, mark.content});
  } catch (const CDbError&) {
    return false;
  }
}

// Set 1's copy holds the backup's rows as they stood during the copy, its own
// saying "begun": once the copy is in place that row is made to say made, so
// that set 1 restored from the copy reads as backed up that day, not as a
// server stopped inside its copy. A copy whose row cannot be changed stays
// whole all the same.
void MarkSetOnesCopyMade(const std::string& path, int made) {
  const CGlobalConfigRec key = BackupTargetKey(1);
  try {
    RunOnClosedFile(
        path, "update GlobalConfig set dd = " + FormatInt(made) + " where mainid = ? and subid = ? and CompCode = ?",
        {key.mainid, key.subid, key.CompCode});
  } catch (const CDbError&) {
  }
}

}  // namespace

CAutoBackup::CReadGuard::CReadGuard(CAutoBackup& backup, std::string file)
    : m_backup(backup), m_strFile(std::move(file)) {
  m_backup.m_heldFiles.push_back(m_strFile);
}

CAutoBackup::CReadGuard::~CReadGuard() {
  std::vector<std::string>& held = m_backup.m_heldFiles;
  const auto found = std::find(held.begin(), held.end(), m_strFile);
  if (found != held.end()) held.erase(found);
}

void CAutoBackup::Start() { m_bSettingsTaken = TakeSettings(true); }

// The settings count as taken once the hour's row has been read: writing
// the defaults after that is tried once, so that a set 1 that can be read
// but not written never brings the stored day back over this run's.
bool CAutoBackup::TakeSettings(bool tellFailure) {
  CAccountSetDb* settings = SettingsSet();
  if (!settings) return false;
  CGlobalConfigRec hour = BackupHourKey();
  bool found = false;
  try {
    found = settings->FindGlobalConfigByKey(hour) == 1;
  } catch (const std::exception& error) {
    if (tellFailure) Tell(std::string("自动备份设置读写失败: ") + error.what());
    return false;
  }
  if (found) m_strLastDay = DayOf(hour);
  if (found && !IsBlank(hour.content)) m_strHour = hour.content;
  else WriteDefaultRowsTold(*settings);
  if (!IsBackupHour(m_strHour)) {
    Tell("自动备份不会运行: 备份时间 \"" + m_strHour + "\" 不是00到23中的钟点，请在自动备份设置中改正");
  }
  ReadSettings();
  return true;
}

void CAutoBackup::WriteDefaultRowsTold(CAccountSetDb& settings, const AutoBackupRows* standing) {
  try {
    InOneTransaction(settings, [&] { WriteDefaultRows(settings, standing); });
  } catch (const std::exception& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what());
  }
}

// The default rows carry this run's day of the last backup, so that a blank
// hour written again makes no second backup that day (a target row of that
// day with no outcome counts: Counts). New target rows start their sets'
// ring numbers over: they are taken from the rows at the next reading.
void CAutoBackup::WriteDefaultRows(CAccountSetDb& settings, const AutoBackupRows* standing) {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    if (standing && standing->targets[set - 1]) continue;
    CGlobalConfigRec target = BackupTargetKey(set);
    target.content = BackupTargetText(DefaultBackupPrefix(m_host.programDir, set));
    target.Changer = "Y";
    target.tt = m_strLastDay;
    settings.SaveGlobalConfig(target);
    m_bDaysLoaded = false;
  }
  CGlobalConfigRec hour = BackupHourKey();
  hour.content = kDefaultHour;
  hour.tt = m_strLastDay;
  hour.Changer = "Y";
  settings.SaveGlobalConfig(hour);
  m_strHour = hour.content;
}

// At most one automatic backup a day for each set, across restarts: the
// day's state lives in the sets' rows, each written before the work it tells
// of, and every tick reads what to do from them and the clock. Until
// start-up's reading of the hour and the stored day has succeeded (set 1 was
// away), each tick tries it again, a read that fails untold. A tick of the
// hour tries each enabled set whose row holds no outcome of that day (its
// first try: at the hour's first tick, or added or switched on since), and
// the retries due of those that wait; the day counts once none waits. A
// wait whose hour is over ends at the next tick. A tick that the clock
// carried over a day's whole hour makes that day's backup, at that tick or,
// where set 1 cannot be read then, at a later one. A day kept that is later
// than the clock's is a wrong clock's (SeeTheClockFrom).
void CAutoBackup::Check(std::string_view nowStamp) {
  Tick(std::string(nowStamp));
  if (!m_strUnreadableLine.empty()) TellOutcome(1, "失败", std::exchange(m_strUnreadableLine, std::string()));
}

void CAutoBackup::Tick(const std::string& now) {
  if (!m_bSettingsTaken) m_bSettingsTaken = TakeSettings(false);
  const std::string lastTick = std::exchange(m_strLastTick, now);
  const std::string day = SafeMid(now, 0, 8);
  const std::string hour = SafeMid(now, 9, 2);
  if (m_bRowsRead && std::any_of(m_sets.begin(), m_sets.end(), [](const SetDay& set) { return set.unstored; })) {
    ReadSettings();
  } else if (m_bLastDayUnstored && SettingsSet()) {
    StoreLastDay(false);
  }
  SeeTheClock(day);
  EndTheHoursPast(now, lastTick);
  const std::string passedOver = PassedOverDay(lastTick, now, m_strHour);
  if (!passedOver.empty() && passedOver != m_strLastDay && passedOver != m_strWalkedDay) m_strOwedDay = passedOver;
  if (hour == HourOfTries(day)) return TryTheHour(day, MinuteOf(now));
  if (!m_strOwedDay.empty()) BackUpThePassedOverDay(MinuteOf(now));
}

// The stored day of the backup told where it is ahead, as the administrator
// may have set the clock back on purpose; the sets' days are dropped or moved
// untold, their tries telling what follows.
void CAutoBackup::SeeTheClock(const std::string& today) {
  const std::string stored = m_strLastDay;
  if (SeeTheClockFrom(m_strLastDay, false, today)) {
    Tell("自动备份: 上次自动备份的日期(" + stored + ")晚于时钟的日期(" + today + ")，按时钟的日期照常备份");
    StoreLastDay(true);
  }
  if (!m_bDaysLoaded) return;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    SetDay& record = m_sets[set - 1];
    if (SeeTheClockFrom(record.day, record.Waiting(), today))
      StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
  }
}

bool CAutoBackup::AnyWaitsFor(const std::string& day) const {
  return std::any_of(m_sets.begin(), m_sets.end(), [&](const SetDay& set) { return set.WaitsFor(day); });
}

std::string CAutoBackup::HourOfTries(const std::string& day) const {
  return AnyWaitsFor(day) && !m_strTriesHour.empty() ? m_strTriesHour : m_strHour;
}

// A run that never read set 1's rows has no sets to back up: the day stays
// uncounted. Waits end day by day, the earliest first. A tick that the
// clock or a busy machine carried past the hour's last minute, from a tick
// inside the hour, makes the waiting sets' last try; a start after the hour
// tells them, and where a set's row says its copy had begun (a crash inside
// it), the sets that the day's walk had not reached yet too.
void CAutoBackup::EndTheHoursPast(const std::string& now, const std::string& lastTick) {
  auto hourOver = [&](const std::string& day) { return now > day + "-" + HourOfTries(day) + ":59:59"; };
  if (!m_strUnreadHourDay.empty() && hourOver(m_strUnreadHourDay)) {
    const std::string day = std::exchange(m_strUnreadHourDay, std::string());
    if (!m_bRowsRead) {
      TellOutcome(1, "失败", "备份时间已过，" + day + "没有备份任何套账: 读不到自动备份设置: " + m_strUnreadableReason);
    }
  }
  for (;;) {
    std::string day;
    for (const SetDay& set : m_sets) {
      if (set.Waiting() && !set.day.empty() && (day.empty() || set.day < day)) day = set.day;
    }
    if (day.empty() || !hourOver(day)) return;
    SettingsForAWalk(day, false);
    const bool inTheHour = SafeMid(lastTick, 0, 8) == day && SafeMid(lastTick, 9, 2) == HourOfTries(day);
    if (inTheHour) WalkSets(day, kLastMinute, Walk::kLastTry, false);
    const bool crashed = !inTheHour && std::any_of(m_sets.begin(), m_sets.end(), [&](const SetDay& set) {
      return set.WaitsFor(day) && set.state == DayState::kBegun;
    });
    for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
      const SetDay& record = m_sets[set - 1];
      if (record.WaitsFor(day)) EndWait(set);
      else if (crashed && record.enabled && !Counts(record, day) && HasSomethingToCopy(set)) EndUnreached(set, day);
    }
    if (!AnyWaitsFor(day)) FinishDay(day);
    m_strTriesHour.clear();
  }
}

// A backup that the clock passed over has no hour left to try again in.
void CAutoBackup::BackUpThePassedOverDay(int minute) {
  const std::string day = m_strOwedDay;
  if (!SettingsForAWalk(day, true)) return;
  m_strOwedDay.clear();
  if (day == SafeMid(m_strLastTick, 0, 8)) {
    Tell("自动备份: 时钟越过了备份时间(" + m_strHour + "点)，现在做今天(" + day + ")的备份");
  } else {
    Tell("自动备份: 时钟越过了" + day + "的备份时间(" + m_strHour + "点)，现在补做那天的备份");
  }
  m_strWalkedDay = day;
  WalkSets(day, minute, Walk::kPassedOver, true);
}

// One whose settings no reading of this run has found waits for them in its
// hour (told at its end where they never come). A start's first walk that
// finds the day counted and has nothing to try says so, naming the sets
// that failed: a reader would take them as made.
void CAutoBackup::TryTheHour(const std::string& day, int minute) {
  if (m_strOwedDay == day) m_strOwedDay.clear();  // this day's backup is made now
  if (!SettingsForAWalk(day, true)) {
    m_strUnreadHourDay = day;
    return;
  }
  m_strUnreadHourDay.clear();
  const bool firstWalk = m_strWalkedDay != day;
  m_strWalkedDay = day;
  if (!AnyWaitsFor(day)) m_strTriesHour = m_strHour;
  const bool counted = firstWalk && day == m_strLastDay;
  if (WalkSets(day, minute, Walk::kInTheHour, firstWalk) || !counted) return;
  std::string failedSets;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    const SetDay& record = m_sets[set - 1];
    if (record.enabled && record.day == day && record.state == DayState::kFailed) {
      failedSets += (failedSets.empty() ? "" : "、") + SetName(set);
    }
  }
  TellSkipped(day, failedSets);
}

// Where set 1 cannot be read, the sets are backed up with the settings that
// this run last read from it; their days are stored once it can be written.
bool CAutoBackup::SettingsForAWalk(const std::string& day, bool writeMissingDefaults) {
  const std::string problem = ReadSettings(writeMissingDefaults);
  if (!problem.empty()) TellUnreadable(day, problem);
  return m_bRowsRead;
}

// A tick that cannot read set 1's rows reads as a set 1 that is not open, why
// included; a row that is not there is empty.
std::string CAutoBackup::ReadRows(AutoBackupRows& rows) {
  const SetStatus setOne = m_host.sets.Status(1);
  if (!setOne.open) return setOne.reason.empty() ? "未打开" : "未打开: " + setOne.reason;
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (setOne.open->FindGlobalConfigByKey(hour) == 1) rows.hour = hour;
    for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
      CGlobalConfigRec target = BackupTargetKey(set);
      if (setOne.open->FindGlobalConfigByKey(target) == 1) rows.targets[set - 1] = target;
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// A set 1 without the hour's row (a command's put-back of the rows failed)
// gets, with writeMissingDefaults, the default rows that it lacks, so that
// its sets are backed up; the target rows that stand keep their targets and
// ring numbers.
std::string CAutoBackup::ReadSettings(bool writeMissingDefaults) {
  AutoBackupRows rows;
  std::string problem = ReadRows(rows);
  if (problem.empty() && !rows.hour && writeMissingDefaults) {
    Tell("自动备份设置: 套账1 缺少自动备份的设置，写入所缺的默认设置");
    if (CAccountSetDb* settings = SettingsSet()) WriteDefaultRowsTold(*settings, &rows);
    rows = {};
    problem = ReadRows(rows);
  }
  m_bSetOneAway = !problem.empty();
  if (!problem.empty()) return problem;
  TakeRows(rows);
  StoreWhatSetOneLacks();
  return {};
}

// The settings come from the rows at every reading; the days only at the
// first, since this run keeps them from then on (a day that set 1 could not
// store included). A day under way that the rows keep (a set waiting for a
// retry, or inside its copy, when the last run ended) is taken up by the ticks.
void CAutoBackup::TakeRows(const AutoBackupRows& rows) {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    const std::optional<CGlobalConfigRec>& row = rows.targets[set - 1];
    SetDay& taken = m_sets[set - 1];
    taken.target = row ? row->content : std::string();
    taken.enabled = row && row->Changer == "Y";
    if (m_bDaysLoaded) continue;
    SetDay fresh;
    fresh.target = taken.target;
    fresh.enabled = taken.enabled;
    taken = fresh;
    if (!row) continue;
    taken.number = row->nn;
    taken.day = DayOf(*row);
    const int32_t stored = static_cast<int32_t>(row->dd);
    if (stored >= 1 && stored <= static_cast<int32_t>(DayState::kBegun)) taken.state = static_cast<DayState>(stored);
  }
  m_bRowsRead = true;
  m_bDaysLoaded = true;
}

// Each enabled set whose day has not counted is tried, a waiting one when its
// retry is due; its ring numbers are claimed as the settings dialog claims
// them. Set 1's unreadable rows, told at this tick, are told in set 1's own
// line where its try fails. The day counts once no set waits.
bool CAutoBackup::WalkSets(const std::string& day, int minute, Walk walk, bool told) {
  std::array<BackupTarget, kAutoBackupSets> targets;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    targets[set - 1] = {m_sets[set - 1].target, m_sets[set - 1].enabled};
  }
  const std::array<int32_t, kAutoBackupSets> owners = RingOwners(targets);
  bool tried = false;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    SetDay& record = m_sets[set - 1];
    if (record.Waiting() && !record.enabled) TurnOff(set);
    if (!IsDue(record, day, minute, walk)) continue;
    const bool retry = record.WaitsFor(day);
    record.turnedOff = false;
    const TryResult result = BackUpSet(set, day, owners[set - 1]);
    tried = tried || result.outcome != Outcome::kNothingToCopy;
    Settle(set, day, minute, walk, told || !retry, result);
  }
  if (!AnyWaitsFor(day)) FinishDay(day);
  return tried;
}

bool CAutoBackup::IsDue(const SetDay& set, const std::string& day, int minute, Walk walk) const {
  if (!set.enabled) return false;
  if (set.WaitsFor(day)) return walk != Walk::kInTheHour || set.turnedOff || set.nextMinute <= minute;
  return walk != Walk::kLastTry && !Counts(set, day);
}

// A row of an earlier version (0 for made and failed alike) counts on the day
// that the hour's row counted: such a set was backed up or failed that day.
bool CAutoBackup::Counts(const SetDay& set, const std::string& day) const {
  if (set.day != day) return false;
  return set.state == DayState::kMade || set.state == DayState::kFailed ||
         (set.state == DayState::kUnknown && day == m_strLastDay);
}

bool CAutoBackup::HasSomethingToCopy(int32_t set) {
  if (m_host.sets.Status(set).state != SetState::kNotNamed) return true;
  std::error_code error;
  return std::filesystem::exists(m_host.AccountSetFilePath(set), error);
}

void CAutoBackup::TurnOff(int32_t set) {
  SetDay& record = m_sets[set - 1];
  if (record.turnedOff) return;
  record.turnedOff = true;
  Tell("自动备份: " + SetName(set) + "的自动备份已关闭，不再重试");
  StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
}

// A set turned off while it waited does not count as failed.
void CAutoBackup::EndWait(int32_t set) {
  SetDay& record = m_sets[set - 1];
  const bool toldFailed = !record.turnedOff;
  if (toldFailed) {
    std::string why = record.reason;
    if (why.empty()) why = record.state == DayState::kBegun ? "服务器在备份中途停止了" : "服务器在重试之前停止了";
    TellOutcome(set, "失败", "备份时间已过，" + record.day + "没有备份: " + why);
  }
  const std::string day = record.day;
  if (toldFailed) {
    Fail(record, day, false);
  } else {
    if (record.HoldsAnUnmadeNumber()) record.number = NumberBefore(record.number);
    record.state = DayState::kUnknown;
  }
  record.turnedOff = false;
  record.reason.clear();
  StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
}

void CAutoBackup::EndUnreached(int32_t set, const std::string& day) {
  TellOutcome(set, "失败", "备份时间已过，" + day + "没有备份: 服务器在备份中途停止了");
  Fail(m_sets[set - 1], day, false);
  StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
}

void CAutoBackup::Fail(SetDay& record, const std::string& day, bool numberTaken) {
  if (numberTaken || (record.day == day && record.HoldsAnUnmadeNumber())) record.number = NumberBefore(record.number);
  record.day = day;
  record.state = DayState::kFailed;
}

void CAutoBackup::FinishDay(const std::string& day) {
  if (m_strOwedDay == day) m_strOwedDay.clear();
  if (m_strLastDay == day) return;
  m_strLastDay = day;
  StoreLastDay(true);
}

// A failure is told where told is given, with "稍后再试" where the hour
// leaves time for a retry; a retry's failure is told at the hour's end, or by
// the retry in the hour's last minute. A try in that minute, after a tick
// that passed over the hour, or after one that passed over its last minute,
// is the day's last.
void CAutoBackup::Settle(int32_t set, const std::string& day, int minute, Walk walk, bool told,
                         const TryResult& result) {
  SetDay& record = m_sets[set - 1];
  if (result.outcome == Outcome::kNothingToCopy) return;
  const std::string what = "自动备份日期保存失败: " + SetName(set) + " ";
  if (result.outcome == Outcome::kMade) {
    record.day = day;
    record.state = DayState::kMade;
    record.reason.clear();
    return StoreDay(set, what);
  }
  if (result.outcome == Outcome::kRefused) {
    Fail(record, day, result.numberTaken);
    return StoreDay(set, what);
  }
  const bool mayRetry = walk == Walk::kInTheHour && minute < kLastMinute;
  record.reason = result.failure;
  if (told && walk != Walk::kLastTry) TellFailure(set, result.failure, mayRetry ? "，稍后再试" : "");
  const bool keepsItsNumber = record.WaitsFor(day) && record.HoldsAnUnmadeNumber();
  if (!mayRetry && (walk == Walk::kLastTry || (record.WaitsFor(day) && !told))) {
    if (result.numberTaken && !keepsItsNumber) record.state = DayState::kWaitingInRing;  // its number given back
    record.day = day;
    return EndWait(set);
  }
  if (!mayRetry) {
    Fail(record, day, result.numberTaken);
    return StoreDay(set, what);
  }
  const DayState waiting = result.numberTaken || keepsItsNumber ? DayState::kWaitingInRing : DayState::kWaiting;
  if (told || !record.WaitsFor(day)) record.pause = 1;
  record.nextMinute = std::min(minute + record.pause, kLastMinute);
  record.pause = std::min(record.pause * 2, kLongestPause);
  const bool changed = record.day != day || record.state != waiting;
  record.day = day;
  record.state = waiting;
  if (changed) StoreDay(set, what);
}

// Set 1's rows unreadable at this tick are told in set 1's own line, their
// reason once where it is the try's.
void CAutoBackup::TellFailure(int32_t set, const std::string& failure, std::string_view retry) {
  if (set != 1 || m_strUnreadableLine.empty()) return TellOutcome(set, "失败", failure + std::string(retry));
  std::string unreadable = std::exchange(m_strUnreadableLine, std::string());
  if (unreadable.starts_with(failure + "，")) return TellOutcome(set, "失败", unreadable + std::string(retry));
  TellOutcome(set, "失败", failure + std::string(retry) + "；" + unreadable);
}

// A set that the configuration names and that is not open fails before it
// takes a ring number: one on a data source that is being connected is
// tried again, one whose file could not be opened (damaged, locked) is told
// and waits for a restart. A set that the configuration does not name is
// backed up from its file in the "Data" folder when there is one; a set
// without either has nothing to copy, takes no ring number and says nothing.
// A blank target, or one whose ring a lower set claims, is not backed up:
// its copies would land in the current directory or replace that set's. A
// retry writes the file of its day's first number. A target that the server
// has open is skipped: the copy would replace the file under the connection
// that holds it. One that an open command reads waits for a later tick. Once
// the folder is known to be usable, what an earlier run's copy into the ring
// left unfinished (a crash inside it) goes.
CAutoBackup::TryResult CAutoBackup::BackUpSet(int32_t set, const std::string& day, int32_t sharedWith) {
  const SetStatus availability = m_host.sets.Status(set);
  switch (availability.state) {
    case SetState::kConnecting: return {Outcome::kFailed, "未打开: " + availability.reason};
    case SetState::kClosed:
      TellOutcome(set, "失败", "未打开: " + availability.reason + "，服务器重新启动之前不能备份");
      return {Outcome::kRefused, {}};
    case SetState::kNotNamed: {
      std::error_code error;
      if (!std::filesystem::exists(m_host.AccountSetFilePath(set), error)) return {Outcome::kNothingToCopy, {}};
      break;
    }
    case SetState::kOpen: break;
  }
  SetDay& record = m_sets[set - 1];
  if (IsBlankBackupTarget(record.target)) {
    TellOutcome(set, "失败", "目标文件为空，不备份，请在自动备份设置中给出目标文件");
    return {Outcome::kRefused, {}};
  }
  if (sharedWith != 0) {
    TellOutcome(set, "失败",
                "目标文件 " + FileNameToGbk(BackupFileName(record.target)) + " 与" + SetName(sharedWith) +
                    "的是同一组备份文件，" + SetName(set) + "不备份，以免替换" + SetName(sharedWith) + "的备份");
    return {Outcome::kRefused, {}};
  }
  const int32_t number = TakeRingNumber(set, day);
  // The file system takes the file by its own name, and the lines show that
  // name converted once, so that a character GBK lacks never names another file.
  const std::string path = BackupFileName(BackupRingFile(record.target, number));
  const std::string file = FileNameToGbk(path);
  if (IsHeldByACommand(path)) return {Outcome::kFailed, "目标文件 " + file + " 是正在进行的导入要读的文件", true};
  // Between commands the spare connection only keeps the file that the last
  // import read: it lets go of it (its log moved into it) for the ring.
  if (IsOpenDatabaseFile(m_host, path, SpareFile::kIncluded) &&
      !IsOpenDatabaseFile(m_host, path, SpareFile::kExcluded)) {
    m_host.workSet.Close();
  }
  if (IsOpenDatabaseFile(m_host, path, SpareFile::kIncluded)) {
    TellOutcome(set, "跳过", "目标文件 " + file + " 是服务器打开的数据库");
    return {Outcome::kRefused, {}, true};
  }
  const std::string folderProblem = BackupFolderProblem(path);
  if (!folderProblem.empty()) return {Outcome::kFailed, file + ": " + folderProblem, true};
  for (int32_t ring = 1; ring <= kBackupRingFiles; ++ring) {
    RemoveUnfinishedBackup(BackupFileName(BackupRingFile(record.target, ring)));
  }
  try {
    const std::string emptyOverBooks = EmptyOverBooks(set, path);
    if (!emptyOverBooks.empty()) {
      TellOutcome(set, "失败", emptyOverBooks);
      return {Outcome::kRefused, {}, true};
    }
  } catch (const std::exception& error) {
    return {Outcome::kFailed, WhyTheTryFailed(error), true};
  }
  // The row says that the copy has begun, in one write, before it begins: a
  // crash inside it leaves the set to be tried again in the hour, or told.
  record.day = day;
  record.state = DayState::kBegun;
  StoreDay(set, "自动备份序号保存失败: " + SetName(set) + " 的序号 " + FormatInt(number) + " 未能存入套账1: ");
  return CopyInto(set, path, file);
}

// The copy asks for a named set as it starts (BackupAccountSet): a set that
// stopped being open since its state was read fails, tried again, and a copy
// that wrote no file is never told as made. A copy that fails the database's check
// is not tried again: the books it was copied from are damaged, and the ring
// file it would have replaced is kept. A backup that copied every row names
// its file.
CAutoBackup::TryResult CAutoBackup::CopyInto(int32_t set, const std::string& path, const std::string& file) {
  const std::string setName = "自动备份 " + SetName(set) + " ";
  const FileIdentity before = IdentityOf(path);
  int refused = 0;
  try {
    refused = BackupAccountSet(m_host, set, path, [&](std::string_view table, std::string_view key) {
      std::string line = setName + RefusedRowLine(table, key);
      line.pop_back();  // the line break: Tell ends the line
      Tell(line);
    });
  } catch (const CDamagedCopyError& error) {
    TellOutcome(set, "失败", "备份的副本已损坏，未替换 " + file + ": " + error.what());
    return {Outcome::kRefused, {}, true};
  } catch (const std::exception& error) {
    return {Outcome::kFailed, WhyTheTryFailed(error), true};
  }
  const FileIdentity after = IdentityOf(path);
  if (!after.exists || after == before) {
    const SetStatus now = m_host.sets.Status(set);
    return {Outcome::kFailed, "没有写出 " + file + (now.open ? std::string() : ": 未打开: " + now.reason), true};
  }
  if (set == 1) MarkSetOnesCopyMade(path, static_cast<int>(DayState::kMade));
  if (refused > 0) Tell("警告：" + setName + "有 " + FormatInt(refused) + " 行数据未能复制到 " + file);
  else TellOutcome(set, "成功", file);
  return {Outcome::kMade, {}, true};
}

// A set without the mark is one made anew at a start (its file missing or
// emptied) or emptied since: its copy would put empty books where a ring
// file keeps a set's books, one more each day until no copy of them is left.
std::string CAutoBackup::EmptyOverBooks(int32_t set, const std::string& path) {
  if (!FileHoldsTheMark(path)) return {};
  const bool initialised = m_host.sets.Status(set).state == SetState::kNotNamed
                               ? FileHoldsTheMark(m_host.AccountSetFilePath(set))
                               : IsInitialised(m_host.sets.Need(set));
  if (initialised) return {};
  return SetName(set) + "没有初始化(新建的或已清空的套账)，不替换存有已初始化套账的备份 " + FileNameToGbk(path) +
         "，请先恢复" + SetName(set) + "的数据";
}

// A retry writes the file of the number that its day's earlier tries took;
// the ring moves on only past a copy made (a failed day gives its number back).
int32_t CAutoBackup::TakeRingNumber(int32_t set, const std::string& day) {
  SetDay& record = m_sets[set - 1];
  if (record.WaitsFor(day) && record.HoldsAnUnmadeNumber()) return record.number;
  record.number = NextBackupNumber(record.number);
  return record.number;
}

// The row's other columns (the target, the on/off flag) stay as set 1 holds
// them; a set turned off while it waited keeps no waiting day. While set 1
// cannot be read, nothing is tried: the reading that finds it stores the day.
void CAutoBackup::StoreDay(int32_t set, std::string_view what) {
  SetDay& record = m_sets[set - 1];
  record.unstored = true;
  CAccountSetDb* settings = m_bSetOneAway ? nullptr : SettingsSet();
  if (!settings) return;
  try {
    CGlobalConfigRec row = BackupTargetKey(set);
    if (settings->FindGlobalConfigByKey(row) != 1) {
      row.content = record.target;
      row.Changer = record.enabled ? "Y" : "N";
    }
    row.nn = record.number;
    row.tt = record.day;
    row.dd = static_cast<double>(record.turnedOff ? DayState::kUnknown : record.state);
    settings->SaveGlobalConfig(row);
    record.unstored = false;
  } catch (const std::exception& error) {
    if (!what.empty()) Tell(std::string(what) + error.what());
  }
}

// A day that cannot be stored is told once; this run keeps it and stores it
// at a later tick.
void CAutoBackup::StoreLastDay(bool tellFailure) {
  m_bLastDayUnstored = true;
  CAccountSetDb* settings = m_bSetOneAway ? nullptr : SettingsSet();
  if (!settings) return;
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (settings->FindGlobalConfigByKey(hour) == 1 && hour.tt != m_strLastDay) {
      hour.tt = m_strLastDay;
      settings->SaveGlobalConfig(hour);
    }
    m_bLastDayUnstored = false;
  } catch (const std::exception& error) {
    if (tellFailure) Tell(std::string("自动备份日期保存失败: ") + error.what());
  }
}

// Failures here were told when first met.
void CAutoBackup::StoreWhatSetOneLacks() {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    if (m_sets[set - 1].unstored) StoreDay(set, {});
  }
  if (m_bLastDayUnstored) StoreLastDay(false);
}

bool CAutoBackup::IsHeldByACommand(const std::string& file) {
  return std::any_of(m_heldFiles.begin(), m_heldFiles.end(),
                     [&](const std::string& held) { return IsSameFile(held, file); });
}

int CAutoBackup::KeepSettingsThrough(int32_t set, const std::function<int()>& work) {
  if (set != 1) return work();
  AutoBackupRows kept;
  const std::string problem = ReadRows(kept);
  if (!problem.empty()) Tell("自动备份设置读取失败: 套账1 " + problem);
  int result = 0;
  try {
    result = work();
  } catch (...) {
    if (problem.empty()) PutBack(kept, Defaults::kNotWritten);
    throw;
  }
  if (problem.empty()) PutBack(kept, Defaults::kWhereTheHourIsBlank);
  else PutDefaultsWhereTheHourIsBlank();
  return result;
}

// In one transaction: each row as it stood, a row that did not stand
// removed; then, after a command that ended, the defaults where the hour
// was missing or blank, as start-up writes them. A command that failed may
// have changed nothing: it leaves such rows as they were.
void CAutoBackup::PutBack(const AutoBackupRows& kept, Defaults defaults) {
  CAccountSetDb* settings = SettingsForThePutBack();
  if (!settings) return;
  auto putBack = [&](const std::optional<CGlobalConfigRec>& row, CGlobalConfigRec key) {
    if (!row) return void(settings->DeleteByKey(key));
    CGlobalConfigRec stood = *row;
    settings->SaveGlobalConfig(stood);
  };
  const bool writeDefaults = defaults == Defaults::kWhereTheHourIsBlank && (!kept.hour || IsBlank(kept.hour->content));
  try {
    InOneTransaction(*settings, [&] {
      for (int32_t set = 1; set <= kAutoBackupSets; ++set) putBack(kept.targets[set - 1], BackupTargetKey(set));
      putBack(kept.hour, BackupHourKey());
      if (writeDefaults) WriteDefaultRows(*settings);
    });
  } catch (const std::exception& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what());
  }
}

// Where the rows could not be read before the command, what the command left
// stands, with the defaults where it left no hour.
void CAutoBackup::PutDefaultsWhereTheHourIsBlank() {
  CAccountSetDb* settings = SettingsForThePutBack();
  if (!settings) return;
  CGlobalConfigRec hour = BackupHourKey();
  try {
    if (settings->FindGlobalConfigByKey(hour) == 1 && !IsBlank(hour.content)) {
      m_strHour = hour.content;
      return;
    }
  } catch (const std::exception& error) {
    Tell("自动备份设置读取失败: 套账1 " + std::string(error.what()));
    return;
  }
  WriteDefaultRowsTold(*settings);
}

// A set 1 that stopped being open during the command (its source lost) keeps
// what the command left: told, since the rows may now lack the backup's.
CAccountSetDb* CAutoBackup::SettingsForThePutBack() {
  try {
    return &m_host.sets.Need(1);
  } catch (const CDbError& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what() + "，自动备份的设置未能放回");
    return nullptr;
  }
}

// A reader of this line alone would take the sets whose backup failed that
// day as made: they are named.
void CAutoBackup::TellSkipped(const std::string& day, const std::string& failedSets) {
  Tell("自动备份跳过: 今天(" + day + ")的自动备份已在这次启动前运行过" +
       (failedSets.empty() ? "" : "，其中" + failedSets + "的备份失败"));
}

// The sets are backed up with the settings that this run last read, where it
// read them.
void CAutoBackup::TellUnreadable(const std::string& day, const std::string& reason) {
  m_strUnreadableReason = reason;
  if (day == m_strUnreadableToldDay) return;
  m_strUnreadableToldDay = day;
  m_strUnreadableLine =
      reason + "，读不到自动备份设置，" + (m_bRowsRead ? "按这次运行上次读到的设置备份" : "读到之前不备份任何套账");
}

void CAutoBackup::TellOutcome(int32_t set, std::string_view outcome, std::string_view detail) {
  Tell("自动备份" + std::string(outcome) + ": " + SetName(set) + " " + std::string(detail));
}

// A database's error text may hold line breaks: the line stays one line.
void CAutoBackup::Tell(std::string_view line) { m_host.report(NowStamp() + " " + CleanLogText(line)); }
