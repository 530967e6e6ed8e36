#include "shell/AutoBackup.h"

#include <time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <utility>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/RequestTransaction.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/Charsets.h"
#include "shell/Console.h"

namespace {

constexpr char kDefaultHour[] = "13";

bool IsBlank(const std::string& text) { return TrimWhiteSpace(text).empty(); }

// A waiting set's pause doubles from a minute up to this.
constexpr int kLongestPause = 8;
// The last minute of an hour, at which a try is the hour's last.
constexpr int kLastMinute = 59;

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
// hour written again makes no second backup that day. New target rows start
// their sets' days over: they are taken from the rows at the next reading.
void CAutoBackup::WriteDefaultRows(CAccountSetDb& settings, const AutoBackupRows* standing) {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    if (standing && standing->targets[set - 1]) continue;
    CGlobalConfigRec target = BackupTargetKey(set);
    target.content = BackupTargetText(m_host.ProgramPath("flowfile/data" + FormatInt(set)));
    target.Changer = "Y";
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

// At most one automatic backup a day, across restarts. Until start-up's
// reading of the hour and the stored day has succeeded (set 1 was away), each
// tick tries it again, a read that fails untold. The first tick of the hour
// backs up the sets; one whose backup failed is tried again at later ticks
// of that hour, and the day counts once each set's backup was made or the
// hour ended. A tick that the clock carried over a day's whole hour makes
// that day's backup, at that tick or, where set 1 cannot be read then, at a
// later one. A stored day later than the clock's is a wrong clock's (one
// that ran ahead, or was set back): told, it stops no backup.
void CAutoBackup::Check(std::string_view nowStamp) {
  if (!m_bSettingsTaken) m_bSettingsTaken = TakeSettings(false);
  const std::string now(nowStamp);
  const std::string lastTick = std::exchange(m_strLastTick, now);
  const std::string day = SafeMid(now, 0, 8);
  const std::string hour = SafeMid(now, 9, 2);
  if (m_bRowsRead && std::any_of(m_sets.begin(), m_sets.end(), [](const SetDay& set) { return set.unstored; })) {
    ReadSettings();
  } else if (m_bLastDayUnstored && SettingsSet()) {
    StoreLastDay(false);
  }
  if (!m_strOpenDay.empty() && day < m_strOpenDay) MoveTheRetriesTo(day);
  if (!m_strOpenDay.empty() && HourEnded(now)) EndTheHour();
  m_bOpenDayFromRows = false;
  if (day < m_strLastDay) TellClockBehindOnce(day);
  else m_bClockBehindTold = false;
  if (!m_strOpenDay.empty()) {
    if (day == m_strOpenDay && hour == m_strOpenHour) TryTheHour(MinuteOf(now));
    return;
  }
  const std::string passedOver = PassedOverDay(lastTick, now, m_strHour);
  if (!passedOver.empty() && passedOver != m_strLastDay && passedOver != m_strWalkedDay) m_strOwedDay = passedOver;
  if (hour == m_strHour) {
    if (m_strOwedDay == day) m_strOwedDay.clear();  // this day's backup is made now
    if (day != m_strWalkedDay) BeginTheDay(day, MinuteOf(now), false);
    return;
  }
  if (!m_strOwedDay.empty()) BeginTheDay(m_strOwedDay, MinuteOf(now), true);
}

// A clock set back to an earlier day (one that ran ahead, corrected) takes
// the retries along to that day: they go on in its hour, or end where the
// clock stands past it, so that no clock step leaves them waiting for a day
// the clock may not reach for a year. A waiting set keeps its ring number.
void CAutoBackup::MoveTheRetriesTo(const std::string& day) {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    SetDay& record = m_sets[set - 1];
    if (!record.Waiting() || record.day != m_strOpenDay) continue;
    record.day = day;
    StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
  }
  if (m_strWalkedDay == m_strOpenDay) m_strWalkedDay = day;
  m_strOpenDay = day;
}

// The rows of an earlier run's day end at a first tick outside its hour.
bool CAutoBackup::HourEnded(const std::string& now) const {
  if (now > m_strOpenDay + "-" + m_strOpenHour + ":59:59") return true;
  return m_bOpenDayFromRows && !(SafeMid(now, 0, 8) == m_strOpenDay && SafeMid(now, 9, 2) == m_strOpenHour);
}

// A backup that the clock passed over has no hour left to try again in; one
// whose settings no reading of this run has found waits for them in its
// hour (or, passed over, at the later ticks).
void CAutoBackup::BeginTheDay(const std::string day, int minute, bool passedOver) {
  if (!SettingsForAWalk(day, true)) {
    if (!passedOver) {
      m_strOpenDay = day;
      m_strOpenHour = m_strHour;
    }
    return;
  }
  if (passedOver) {
    m_strOwedDay.clear();
    if (day == SafeMid(m_strLastTick, 0, 8)) {
      Tell("自动备份: 时钟越过了备份时间(" + m_strHour + "点)，现在做今天(" + day + ")的备份");
    } else {
      Tell("自动备份: 时钟越过了" + day + "的备份时间(" + m_strHour + "点)，现在补做那天的备份");
    }
  }
  m_strOpenDay = day;
  m_strOpenHour = m_strHour;
  m_strWalkedDay = day;
  WalkSets(day, minute, passedOver ? Walk::kPassedOver : Walk::kFirst);
}

void CAutoBackup::TryTheHour(int minute) {
  const std::string day = m_strOpenDay;
  const bool first = m_strWalkedDay != day;
  if (!SettingsForAWalk(day, first)) return;
  m_strWalkedDay = day;
  WalkSets(day, minute, first ? Walk::kFirst : Walk::kRetries);
}

// A run that never read set 1's rows has no sets to back up: the day stays
// uncounted.
void CAutoBackup::EndTheHour() {
  const std::string day = m_strOpenDay;
  if (!m_bRowsRead) {
    m_strOpenDay.clear();
    TellOutcome(1, "失败", "备份时间已过，" + day + "没有备份任何套账: 读不到自动备份设置: " + m_strUnreadableReason);
    return;
  }
  SettingsForAWalk(day, false);
  WalkSets(day, kLastMinute, Walk::kHourEnded);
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
// retry when the last run ended) is taken up.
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
    if (stored >= 1 && stored <= static_cast<int32_t>(DayState::kWaiting)) taken.state = static_cast<DayState>(stored);
    if (taken.Waiting() && m_strOpenDay.empty() && !taken.day.empty()) {
      m_strOpenDay = taken.day;
      m_strOpenHour = m_strHour;
      m_bOpenDayFromRows = true;
    }
  }
  m_bRowsRead = true;
  m_bDaysLoaded = true;
}

// The day's first walk tries each enabled set whose day has not counted; on
// the day that counted before this start only a set whose row was left
// without its outcome that day (a waiting set, a row of an earlier
// version), and the others are told once. Its ring numbers are claimed as
// the settings dialog claims them. The day counts once no set waits.
void CAutoBackup::WalkSets(const std::string& day, int minute, Walk walk) {
  std::array<BackupTarget, kAutoBackupSets> targets;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    targets[set - 1] = {m_sets[set - 1].target, m_sets[set - 1].enabled};
  }
  const std::array<int32_t, kAutoBackupSets> owners = RingOwners(targets);
  const bool countedBefore = walk == Walk::kFirst && day == m_strLastDay;
  std::string failedSets;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    SetDay& record = m_sets[set - 1];
    if (record.Waiting() && !record.enabled) TurnOff(set);
    if (walk == Walk::kHourEnded) {
      if (record.Waiting()) EndWait(set);
      continue;
    }
    if (IsDue(record, day, minute, walk)) {
      record.turnedOff = false;
      Settle(set, day, minute, walk, BackUpSet(set, day, owners[set - 1]));
    } else if (countedBefore && record.enabled && record.day == day && record.state == DayState::kFailed) {
      failedSets += (failedSets.empty() ? "" : "、") + SetName(set);
    }
  }
  if (countedBefore) TellSkipped(day, failedSets);
  if (std::none_of(m_sets.begin(), m_sets.end(), [](const SetDay& set) { return set.Waiting(); })) FinishDay(day);
}

bool CAutoBackup::IsDue(const SetDay& set, const std::string& day, int minute, Walk walk) const {
  if (!set.enabled) return false;
  if (walk == Walk::kRetries) {
    return set.Waiting() && set.day == day && (set.turnedOff || set.nextMinute <= minute);
  }
  if (set.CountsFor(day)) return false;
  return day != m_strLastDay || set.day == day;
}

void CAutoBackup::TurnOff(int32_t set) {
  SetDay& record = m_sets[set - 1];
  if (record.turnedOff) return;
  record.turnedOff = true;
  Tell("自动备份: " + SetName(set) + "的自动备份已关闭，不再重试");
  StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
}

// A set turned off while it waited does not count as failed; one that an
// earlier run left waiting has no reason of this run's.
void CAutoBackup::EndWait(int32_t set) {
  SetDay& record = m_sets[set - 1];
  const bool told = !record.turnedOff;
  if (told) {
    const std::string why = record.reason.empty() ? "服务器在重试之前停止了" : record.reason;
    TellOutcome(set, "失败", "备份时间已过，" + record.day + "没有备份: " + why);
  }
  record.state = told ? DayState::kFailed : DayState::kUnknown;
  record.turnedOff = false;
  StoreDay(set, "自动备份日期保存失败: " + SetName(set) + " ");
}

void CAutoBackup::FinishDay(const std::string& day) {
  m_strOpenDay.clear();
  if (m_strOwedDay == day) m_strOwedDay.clear();
  if (m_strLastDay == day) return;
  m_strLastDay = day;
  StoreLastDay(true);
}

// A failure is told when a day's first walk meets it, with "稍后再试" where
// the hour leaves time for a retry; a retry's failure is told at the hour's
// end, or by the retry in the hour's last minute. A try in that minute, or
// after a tick that passed over the hour, is the day's last.
void CAutoBackup::Settle(int32_t set, const std::string& day, int minute, Walk walk, const TryResult& result) {
  SetDay& record = m_sets[set - 1];
  if (result.outcome == Outcome::kNothingToCopy) return;
  const std::string what = "自动备份日期保存失败: " + SetName(set) + " ";
  if (result.outcome != Outcome::kFailed) {
    record.day = day;
    record.state = result.outcome == Outcome::kMade ? DayState::kMade : DayState::kFailed;
    return StoreDay(set, what);
  }
  const bool mayRetry = walk != Walk::kPassedOver && minute < kLastMinute;
  if (walk != Walk::kRetries) TellOutcome(set, "失败", result.failure + (mayRetry ? "，稍后再试" : ""));
  record.reason = result.failure;
  if (!mayRetry && walk == Walk::kRetries) return EndWait(set);
  if (!mayRetry) {
    record.day = day;
    record.state = DayState::kFailed;
    return StoreDay(set, what);
  }
  const bool keepsItsNumber = record.day == day && record.state == DayState::kWaitingInRing;
  const DayState waiting = result.numberTaken || keepsItsNumber ? DayState::kWaitingInRing : DayState::kWaiting;
  if (walk != Walk::kRetries) record.pause = 1;
  record.nextMinute = std::min(minute + record.pause, kLastMinute);
  record.pause = std::min(record.pause * 2, kLongestPause);
  const bool changed = record.day != day || record.state != waiting;
  record.day = day;
  record.state = waiting;
  if (changed) StoreDay(set, what);
}

// A set that the configuration names and that is not open fails before it
// takes a ring number: one on a data source that is being connected is
// tried again, one whose file could not be opened (damaged, locked) is told
// and waits for a restart. A set that the configuration does not name is
// backed up from its file in the "Data" folder when there is one; a set
// without either has nothing to copy, takes no ring number and says nothing.
// A blank target, or one whose ring a lower set claims, is not backed up:
// its copies would land in the current directory or replace that set's. The
// ring number is then used up whether the copy succeeds or not, but for a
// retry, which writes the file of its day's first number. A target that the
// server has open is skipped: the copy would replace the file under the
// connection that holds it. One that an open command reads waits for a later
// tick. Once the folder is known to be usable, what an earlier run's copy
// into the ring left unfinished (a crash inside it) goes. A copy that fails
// the database's check is not tried again: the books it was copied from are
// damaged, and the ring file it would have replaced is kept. A backup that
// copied every row names its file.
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
  const SetDay& record = m_sets[set - 1];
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
  const std::string setName = "自动备份 " + SetName(set) + " ";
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
    return {Outcome::kFailed, error.what(), true};
  }
  if (refused > 0) Tell("警告：" + setName + "有 " + FormatInt(refused) + " 行数据未能复制到 " + file);
  else TellOutcome(set, "成功", file);
  return {Outcome::kMade, {}, true};
}

// A retry writes the file of the number that its day's earlier tries took.
int32_t CAutoBackup::TakeRingNumber(int32_t set, const std::string& day) {
  SetDay& record = m_sets[set - 1];
  if (record.day == day && record.state == DayState::kWaitingInRing) return record.number;
  record.number = NextBackupNumber(record.number);
  StoreDay(set, "自动备份序号保存失败: " + SetName(set) + " 的序号 " + FormatInt(record.number) + " 未能存入套账1: ");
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
  CAccountSetDb* settings = SettingsSet();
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
  CAccountSetDb* settings = SettingsSet();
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

// A reader of this line alone would take the sets whose backup failed that
// day as made: they are named.
void CAutoBackup::TellSkipped(const std::string& day, const std::string& failedSets) {
  Tell("自动备份跳过: 今天(" + day + ")的自动备份已在这次启动前运行过" +
       (failedSets.empty() ? "" : "，其中" + failedSets + "的备份失败"));
}

void CAutoBackup::TellClockBehindOnce(const std::string& day) {
  if (m_bClockBehindTold) return;
  m_bClockBehindTold = true;
  Tell("自动备份: 上次自动备份的日期(" + m_strLastDay + ")晚于时钟的日期(" + day + ")，按时钟的日期照常备份");
}

// The sets are backed up with the settings that this run last read, where it
// read them.
void CAutoBackup::TellUnreadable(const std::string& day, const std::string& reason) {
  m_strUnreadableReason = reason;
  if (day == m_strUnreadableToldDay) return;
  m_strUnreadableToldDay = day;
  TellOutcome(
      1, "失败",
      reason + "，读不到自动备份设置，" + (m_bRowsRead ? "按这次运行上次读到的设置备份" : "读到之前不备份任何套账"));
}

void CAutoBackup::TellOutcome(int32_t set, std::string_view outcome, std::string_view detail) {
  Tell("自动备份" + std::string(outcome) + ": " + SetName(set) + " " + std::string(detail));
}

// A database's error text may hold line breaks: the line stays one line.
void CAutoBackup::Tell(std::string_view line) { m_host.report(NowStamp() + " " + CleanLogText(line)); }
