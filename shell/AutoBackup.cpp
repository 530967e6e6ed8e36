#include "shell/AutoBackup.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/RequestTransaction.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "shell/Console.h"

namespace {

constexpr char kDefaultHour[] = "13";

bool IsBlank(const std::string& text) { return TrimWhiteSpace(text).empty(); }

// What a target row keeps in dd of the day in its tt.
constexpr double kMade = 0;      // the backup was made
constexpr double kFailed = 1;    // it failed to the hour's end, or was refused
constexpr double kRetrying = 2;  // it failed and waits for a retry in its hour

// Whether the text begins with a day "%Y%m%d": eight digits.
bool IsDay(std::string_view text) {
  return text.size() >= 8 && std::all_of(text.begin(), text.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

// The day that a row keeps in tt, "" where it keeps none.
std::string DayOf(const CGlobalConfigRec& row) { return IsDay(row.tt) ? row.tt.substr(0, 8) : std::string(); }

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
  CAccountSetDb* settings = m_host.sets.Open(1);
  if (!settings) return false;
  CGlobalConfigRec hour = BackupHourKey();
  bool found = false;
  try {
    found = settings->FindGlobalConfigByKey(hour) == 1;
  } catch (const std::exception& error) {
    if (tellFailure) Tell(std::string("自动备份设置读写失败: ") + error.what());
    return false;
  }
  // A stored day never replaces a later one that this run backed up on
  // ("%Y%m%d" compares as text) but could not store.
  if (found && DayOf(hour) > m_strLastDay) {
    m_strLastDay = DayOf(hour);
    m_bStoredDayUntold = true;
  }
  if (found && !IsBlank(hour.content)) m_strHour = hour.content;
  else WriteDefaultRowsTold(*settings);
  if (!IsBackupHour(m_strHour)) {
    Tell("自动备份不会运行: 备份时间 \"" + m_strHour + "\" 不是00到23中的钟点，请在自动备份设置中改正");
  }
  return true;
}

void CAutoBackup::WriteDefaultRowsTold(CAccountSetDb& settings, const AutoBackupRows* standing) {
  try {
    InOneTransaction(settings, [&] { WriteDefaultRows(standing); });
  } catch (const std::exception& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what());
  }
}

// The default rows carry this run's day of the last backup, so that a blank
// hour written again makes no second backup that day.
void CAutoBackup::WriteDefaultRows(const AutoBackupRows* standing) {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    if (standing && standing->targets[set - 1]) continue;
    CGlobalConfigRec target = BackupTargetKey(set);
    target.content = BackupTargetText(m_host.ProgramPath("flowfile/data" + FormatInt(set)));
    target.Changer = "Y";
    SaveBackupSetting(m_host, target);
  }
  CGlobalConfigRec hour = BackupHourKey();
  hour.content = kDefaultHour;
  hour.tt = m_strLastDay;
  hour.Changer = "Y";
  SaveBackupSetting(m_host, hour);
  m_strHour = hour.content;
}

// At most one automatic backup a day, across restarts, and none on a day
// before the last one's. Until start-up's reading of the hour and the stored
// day has succeeded (set 1 was away), each tick tries it again, a read that
// fails untold. The first tick of the hour backs up the sets; one whose
// backup failed is tried again at later ticks of that hour, and the day
// counts once each set's backup was made or the hour ended. A tick that the
// clock carried over a day's whole hour makes that day's backup, at that
// tick or, where set 1 cannot be read then, at a later one.
void CAutoBackup::Check(std::string_view nowStamp) {
  if (!m_bSettingsTaken) m_bSettingsTaken = TakeSettings(false);
  const std::string now(nowStamp);
  const std::string lastTick = std::exchange(m_strLastTick, now);
  const std::string day = SafeMid(now, 0, 8);
  const std::string hour = SafeMid(now, 9, 2);
  if (!m_strRetryDay.empty() && (day != m_strRetryDay || now > m_strRetryDay + "-" + m_strRetryHour + ":59:59")) {
    EndTheHour();
  }
  if (day < m_strLastDay) return TellClockBehindOnce(day);
  m_bClockBehindTold = false;
  if (day == m_strRetryDay) {
    if (hour == m_strRetryHour) RetryDue(day, MinuteOf(now));
    return;
  }
  const std::string passedOver = PassedOverDay(lastTick, now, m_strHour);
  if (passedOver > m_strLastDay && passedOver > m_strOwedDay) m_strOwedDay = passedOver;
  if (hour == m_strHour) {
    if (day == m_strLastDay) return TellSkippedOnce(day);
    m_strOwedDay.clear();  // this day's backup is made now
    return BackUpTheDay(day, MinuteOf(now), false);
  }
  if (m_strOwedDay > m_strLastDay) BackUpTheDay(m_strOwedDay, MinuteOf(now), true);
}

// A set whose backup fails is told; the other sets are still backed up and
// the timer goes on. Each set's target row keeps the day (tt) and how its
// backup went that day (dd): a start after a crash inside a later set's
// copy backs up only the sets that had not counted that day, so that
// restarts do not fill the rings of the others with copies of one day, and
// one inside the hour tries a failed set again into the file of its first
// try. A backup that the clock passed over has no hour left to try again in.
void CAutoBackup::BackUpTheDay(const std::string day, int minute, bool passedOver) {
  AutoBackupRows rows;
  const std::string problem = ReadRowsForTheBackup(rows);
  if (!problem.empty()) return TellUnreadable(day, problem);
  if (passedOver) {
    m_strOwedDay.clear();
    if (day == SafeMid(m_strLastTick, 0, 8)) {
      Tell("自动备份: 时钟越过了备份时间(" + m_strHour + "点)，现在做今天(" + day + ")的备份");
    } else {
      Tell("自动备份: 时钟越过了" + day + "的备份时间(" + m_strHour + "点)，现在补做那天的备份");
    }
  }
  m_bStoredDayUntold = false;
  const std::array<int32_t, kAutoBackupSets> shared = SharedRings(rows);
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
    if (!target || target->Changer != "Y") continue;
    const bool retrying = DayOf(*target) == day && target->dd == kRetrying;
    if (DayOf(*target) == day && !retrying) continue;
    const Retry resumed{target->nn, minute, 1, {}};
    SetResult result = BackUpSet(set, *target, shared[set - 1], retrying ? &resumed : nullptr);
    result.numberTaken |= retrying;  // the number of the try before the restart stays the set's
    const bool mayRetry = !passedOver && minute < 59;
    if (result.outcome == Outcome::kFailed) TellOutcome(set, "失败", result.failure + (mayRetry ? "，稍后再试" : ""));
    Settle(set, *target, result, day, minute, mayRetry);
  }
  if (std::any_of(m_retries.begin(), m_retries.end(), [](const auto& retry) { return retry.has_value(); })) {
    m_strRetryDay = day;
    m_strRetryHour = m_strHour;
  } else {
    FinishDay(day);
  }
}

// A retry reads the rows anew: a set turned off meanwhile is not tried
// again, and a changed target takes the retry's ring number.
void CAutoBackup::RetryDue(const std::string& day, int minute) {
  auto due = [&](const std::optional<Retry>& retry) { return retry && retry->nextMinute <= minute; };
  if (std::none_of(m_retries.begin(), m_retries.end(), due)) return;
  AutoBackupRows rows;
  const std::string problem = ReadRows(rows);
  if (!problem.empty()) return TellUnreadable(day, problem);
  const std::array<int32_t, kAutoBackupSets> shared = SharedRings(rows);
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    std::optional<Retry>& retry = m_retries[set - 1];
    if (!due(retry)) continue;
    std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
    if (!target || target->Changer != "Y") {
      DropRetry(set);
      continue;
    }
    Settle(set, *target, BackUpSet(set, *target, shared[set - 1], &*retry), day, minute, true);
  }
  if (std::none_of(m_retries.begin(), m_retries.end(), [](const auto& retry) { return retry.has_value(); })) {
    FinishDay(day);
  }
}

void CAutoBackup::EndTheHour() {
  const std::string day = m_strRetryDay;
  AutoBackupRows rows;
  const bool read = ReadRows(rows).empty();
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    std::optional<Retry>& retry = m_retries[set - 1];
    if (!retry) continue;
    std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
    if (read && (!target || target->Changer != "Y")) {
      DropRetry(set);
      continue;
    }
    TellOutcome(set, "失败", "备份时间已过，今天没有备份: " + retry->failure);
    // A set that never got as far as its ring (not open) keeps its day.
    if (read && target && retry->number != 0) StoreSetDay(set, *target, day, kFailed);
    retry.reset();
  }
  FinishDay(day);
}

void CAutoBackup::FinishDay(const std::string& day) {
  m_strRetryDay.clear();
  if (day > m_strLastDay) m_strLastDay = day;
  if (m_strOwedDay <= m_strLastDay) m_strOwedDay.clear();
  StoreLastDay();
}

void CAutoBackup::DropRetry(int32_t set) {
  m_retries[set - 1].reset();
  Tell("自动备份: " + SetName(set) + "的自动备份已关闭，不再重试");
}

// The ring number of a failed try is kept in the row (dd kRetrying) once
// taken, so that a restart inside the hour writes the same ring file.
void CAutoBackup::Settle(int32_t set, CGlobalConfigRec& target, const SetResult& result, const std::string& day,
                         int minute, bool mayRetry) {
  std::optional<Retry>& retry = m_retries[set - 1];
  if (result.outcome == Outcome::kFailed && mayRetry) {
    const int32_t number = result.numberTaken ? target.nn : 0;
    const bool numberIsNew = number != 0 && (!retry || retry->number == 0);
    if (!retry) retry = Retry{number, minute + 1, 2, result.failure};
    else *retry = Retry{number, minute + retry->pause, retry->pause * 2, result.failure};
    if (numberIsNew) StoreSetDay(set, target, day, kRetrying);
    return;
  }
  retry.reset();
  if (result.outcome == Outcome::kNothingToCopy || result.outcome == Outcome::kClosed) return;
  StoreSetDay(set, target, day, result.outcome == Outcome::kMade ? kMade : kFailed);
}

// A set that waits for a retry is left to it, whose ring file it keeps.
void CAutoBackup::BackUpAll() {
  AutoBackupRows rows;
  const std::string problem = ReadRows(rows);
  if (!problem.empty()) return TellUnreadable(SafeMid(NowStamp(), 0, 8), problem);
  const std::array<int32_t, kAutoBackupSets> shared = SharedRings(rows);
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
    if (!target || target->Changer != "Y" || m_retries[set - 1]) continue;
    const SetResult result = BackUpSet(set, *target, shared[set - 1], nullptr);
    if (result.outcome == Outcome::kFailed) TellOutcome(set, "失败", result.failure);
  }
}

std::string CAutoBackup::ReadRows(AutoBackupRows& rows) {
  const SetStatus settingsSet = m_host.sets.Status(1);
  CAccountSetDb* settings = settingsSet.open;
  if (!settings) return settingsSet.reason.empty() ? "未打开" : "未打开: " + settingsSet.reason;
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (settings->FindGlobalConfigByKey(hour) == 1) rows.hour = hour;
    for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
      CGlobalConfigRec target = BackupTargetKey(set);
      if (settings->FindGlobalConfigByKey(target) == 1) rows.targets[set - 1] = target;
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// A set 1 without the hour's row (a command's put-back of the rows failed)
// gets the default rows that it lacks, so that its sets are backed up; the
// target rows that stand keep their targets and ring numbers.
std::string CAutoBackup::ReadRowsForTheBackup(AutoBackupRows& rows) {
  const std::string problem = ReadRows(rows);
  if (!problem.empty() || rows.hour) return problem;
  Tell("自动备份设置: 套账1 缺少自动备份的设置，写入所缺的默认设置");
  if (CAccountSetDb* settings = m_host.sets.Open(1)) WriteDefaultRowsTold(*settings, &rows);
  rows = {};
  return ReadRows(rows);
}

// The lower set keeps a ring that two enabled sets lead to, the one whose
// rows it holds; a set with nothing to copy or a blank target claims none.
std::array<int32_t, kAutoBackupSets> CAutoBackup::SharedRings(const AutoBackupRows& rows) {
  std::array<int32_t, kAutoBackupSets> sharedWith{};
  std::vector<std::pair<int32_t, std::string>> claimed;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    const std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
    if (!target || target->Changer != "Y" || IsBlankBackupTarget(target->content) || !CanBackUp(m_host, set)) continue;
    for (const auto& [owner, prefix] : claimed) {
      if (IsSameBackupRing(prefix, target->content)) {
        sharedWith[set - 1] = owner;
        break;
      }
    }
    if (sharedWith[set - 1] == 0) claimed.emplace_back(set, target->content);
  }
  return sharedWith;
}

// A set that the configuration names and that is not open fails before it
// takes a ring number: one on a data source that start-up could not reach is
// tried again (Open opens it once it answers), one whose file could not be
// opened (damaged, locked) is told and waits for a restart. Another set
// that is not open is backed up from its file in the "Data" folder when
// there is one; a set without either has nothing to copy, takes no ring
// number and says nothing. A blank target, or one whose ring is an earlier
// set's, is not backed up: its copies would land in the current directory or
// replace that set's. The ring number is then used up whether the copy
// succeeds or not, but for a retry, which writes the file of its first try.
// A target that the server has open is skipped: the copy would replace the
// file under the connection that holds it. One that an open command reads
// waits for a later tick. Once the folder is known to be usable, what an
// earlier run's copy into the ring left unfinished (a crash inside it) goes.
// A backup that copied every row names its file.
CAutoBackup::SetResult CAutoBackup::BackUpSet(int32_t set, CGlobalConfigRec& target, int32_t sharedWith,
                                              const Retry* retry) {
  const SetStatus status = m_host.sets.Status(set);
  if (status.state == SetState::kConnecting) return {Outcome::kFailed, "未打开: " + status.reason};
  if (status.state == SetState::kClosed) {
    TellOutcome(set, "失败", "未打开: " + status.reason + "，服务器重新启动之前不能备份");
    return {Outcome::kClosed, {}};
  }
  if (!CanBackUp(m_host, set)) return {Outcome::kNothingToCopy, {}};
  if (IsBlankBackupTarget(target.content)) {
    TellOutcome(set, "失败", "目标文件为空，不备份，请在自动备份设置中给出目标文件");
    return {Outcome::kRefused, {}};
  }
  if (sharedWith != 0) {
    TellOutcome(set, "失败",
                "目标文件 " + target.content + " 与" + SetName(sharedWith) + "的是同一组备份文件，" + SetName(set) +
                    "不备份，以免替换" + SetName(sharedWith) + "的备份");
    return {Outcome::kRefused, {}};
  }
  if (retry && retry->number != 0) {
    target.nn = retry->number;
  } else {
    target.nn = NextBackupNumber(LastRingNumber(set, target));
    SaveTarget(set, target,
               "自动备份序号保存失败: " + SetName(set) + " 的序号 " + FormatInt(target.nn) + " 未能存入套账1: ");
  }
  // The lines name the file as the row does; the file system by its own name.
  const std::string file = BackupRingFile(target.content, target.nn);
  const std::string path = BackupFileName(file);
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
  for (int32_t number = 1; number <= kBackupRingFiles; ++number) {
    RemoveUnfinishedBackup(BackupFileName(BackupRingFile(target.content, number)));
  }
  const std::string setName = "自动备份 " + SetName(set) + " ";
  int refused = 0;
  try {
    refused = BackupAccountSet(m_host, set, path, [&](std::string_view table, std::string_view key) {
      std::string line = setName + RefusedRowLine(table, key);
      line.pop_back();  // the line break: Tell ends the line
      Tell(line);
    });
  } catch (const std::exception& error) {
    return {Outcome::kFailed, error.what(), true};
  }
  if (refused > 0) Tell("警告：" + setName + "有 " + FormatInt(refused) + " 行数据未能复制到 " + file);
  else TellOutcome(set, "成功", file);
  return {Outcome::kMade, {}, true};
}

void CAutoBackup::StoreSetDay(int32_t set, CGlobalConfigRec& target, const std::string& day, double how) {
  target.tt = day;
  target.dd = how;
  target.nn = LastRingNumber(set, target);
  SaveTarget(set, target, "自动备份日期保存失败: " + SetName(set) + " ");
}

bool CAutoBackup::SaveTarget(int32_t set, CGlobalConfigRec& target, std::string_view what) {
  try {
    SaveBackupSetting(m_host, target);
    m_unstoredNumbers[set - 1].reset();
    return true;
  } catch (const std::exception& error) {
    m_unstoredNumbers[set - 1] = target.nn;
    Tell(std::string(what) + error.what());
    return false;
  }
}

int32_t CAutoBackup::LastRingNumber(int32_t set, const CGlobalConfigRec& target) const {
  return m_unstoredNumbers[set - 1].value_or(target.nn);
}

bool CAutoBackup::IsHeldByACommand(const std::string& file) {
  return std::any_of(m_heldFiles.begin(), m_heldFiles.end(),
                     [&](const std::string& held) { return IsSameFile(held, file); });
}

// A day that cannot be stored is told; this run keeps it in memory. The
// stored day only moves forward.
void CAutoBackup::StoreLastDay() {
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (!FindBackupSetting(m_host, hour) || hour.tt >= m_strLastDay) return;
    hour.tt = m_strLastDay;
    SaveBackupSetting(m_host, hour);
  } catch (const std::exception& error) {
    Tell(std::string("自动备份日期保存失败: ") + error.what());
  }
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
  CAccountSetDb* settings = m_host.sets.Open(1);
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
      if (writeDefaults) WriteDefaultRows();
    });
  } catch (const std::exception& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what());
  }
}

// Where the rows could not be read before the command, what the command left
// stands, with the defaults where it left no hour.
void CAutoBackup::PutDefaultsWhereTheHourIsBlank() {
  CAccountSetDb* settings = m_host.sets.Open(1);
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

// The sets whose backup failed that day are named: the day counted for
// them too, and a reader of this line alone would take them as made.
void CAutoBackup::TellSkippedOnce(const std::string& day) {
  if (!m_bStoredDayUntold) return;
  m_bStoredDayUntold = false;
  std::string failed;
  AutoBackupRows rows;
  if (ReadRows(rows).empty()) {
    for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
      const std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
      if (target && DayOf(*target) == day && target->dd == kFailed) {
        failed += (failed.empty() ? "" : "、") + SetName(set);
      }
    }
  }
  Tell("自动备份跳过: 今天(" + day + ")的自动备份已在这次启动前运行过" +
       (failed.empty() ? "" : "，其中" + failed + "的备份失败"));
}

void CAutoBackup::TellClockBehindOnce(const std::string& day) {
  if (m_bClockBehindTold) return;
  m_bClockBehindTold = true;
  Tell("自动备份暂停: 时钟的日期(" + day + ")早于上次自动备份的日期(" + m_strLastDay + ")，时钟改正之前不做自动备份");
}

void CAutoBackup::TellUnreadable(const std::string& day, const std::string& reason) {
  if (day == m_strUnreadableToldDay) return;
  m_strUnreadableToldDay = day;
  TellOutcome(1, "失败", reason + "，读不到自动备份设置，读到之前不备份任何套账");
}

void CAutoBackup::TellOutcome(int32_t set, std::string_view outcome, std::string_view detail) {
  Tell("自动备份" + std::string(outcome) + ": " + SetName(set) + " " + std::string(detail));
}

// A database's error text may hold line breaks: the line stays one line.
void CAutoBackup::Tell(std::string_view line) { m_host.report(NowStamp() + " " + CleanLogText(line)); }
