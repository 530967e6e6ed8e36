/*
 * Fills a newly initialised account set in three steps, each a Check function for the dialog's
 * entries, where there are any, and a Write function that saves the rows inside InOneTransaction.
 * The Check functions trim and capitalise the caller's entries in place, so the Write functions
 * expect entries that have already passed them. Step 1 empties the set, so it has to come before
 * the other two. Step 1 saves through SaveWhole, which throws on a row that does not fit, while
 * steps 2 and 3 use SaveIfItFits, which leaves such a row out and carries on.
 */
#include "shell/AccountSetInit.h"

#include <algorithm>
#include <utility>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "db/InitialisedMark.h"
#include "db/RequestTransaction.h"
#include "msg/TextHelpers.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CACVoucherTypeRec.h"
#include "records/account/CAccountRec.h"
#include "records/account/CPeriodRec.h"
#include "records/base/CCompanyRec.h"
#include "records/base/CGenericDefineRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CUserInfoRec.h"

namespace {

// The template files its check items under this company; CopyCheckItems selects by it and then
// stores the copies under kInitCompany.
constexpr char kCheckItemCompany[] = "INSIDESP";
constexpr int kFirstLevelLength = 4;

// An unknown column counts as width 0, so WidthRefusal then refuses any text but an empty one, and
// WidenAccountCode adds no zeros.
int ColumnWidth(const RecordLayout& layout, std::string_view name) {
  const RecordColumn* column = layout.FindColumn(name);
  return column ? column->column->width : 0;
}

// "" when the text fits the column, else the refusal that names its field.
std::string WidthRefusal(std::string_view text, const RecordLayout& layout, std::string_view column,
                         std::string_view field) {
  int width = ColumnWidth(layout, column);
  if (static_cast<int>(text.size()) <= width) return "";
  return std::string(field) + "长度不能超过" + FormatInt(width) + "字节";
}

// "" when the text holds no ".", else the refusal that names its field: the
// login text cuts its parts at every ".", so such a user id or password could
// never log in.
std::string LoginPartRefusal(std::string_view text, std::string_view field) {
  if (text.find('.') == std::string_view::npos) return "";
  return std::string(field) + "不能含有\".\"";
}

std::string Trimmed(std::string_view text) { return std::string(TrimWhiteSpace(text)); }

std::string TwoDigits(int32_t n) { return (n < 10 ? "0" : "") + FormatInt(n); }

// A save that the widths refuse would leave the step without that row.
template <class Rec>
void SaveWhole(CAccountSetDb& set, Rec& row) {
  // The exception leaves the work given to InOneTransaction, so step 1 cannot end with the mark
  // stored but the company or administrator absent.
  if (!set.Save(row)) throw CDbError(std::string(Rec::Layout().Table().name) + ": a value is wider than its column");
}

CGlobalConfigRec Setting(const std::string& mainid, const std::string& subid, const std::string& content,
                         const std::string& company = kInitCompany) {
  CGlobalConfigRec row;
  row.mainid = mainid;
  row.subid = subid;
  row.CompCode = company;
  row.content = content;
  return row;
}

// A row too wide for its columns is not written; the step goes on.
template <class Rec>
void SaveIfItFits(CAccountSetDb& set, Rec& row) {
  // The result of Save is dropped on purpose: false means only that this row was refused, while a
  // database error still leaves as an exception.
  set.Save(row);
}

CPeriodRec PeriodOfMonth(int32_t year, int32_t month, int32_t startPeriod) {
  CPeriodRec row;
  const std::string mm = TwoDigits(month);
  row.Period = mm;
  row.PeriodType = "11";
  row.CompCode = kInitCompany;
  row.StartDate = FormatInt(year) + "-" + mm + "-01";
  row.EndDate = FormatInt(year) + "-" + mm + "-" + TwoDigits(DaysInMonth(year, month));
  // Both statuses get the same value. With start period 4, months 1 to 3 get 2 and months 4 to 12
  // get 1.
  row.Status = row.SecondStatus = month < startPeriod ? 2 : 1;
  return row;
}

// The template's rows of a table that belong to the company, in the order
// in which the template gives them.
std::unique_ptr<CRowCursor> RowsOfCompany(CAccountSetDb& templateDb, const std::string& table, const char* company) {
  // A table name cannot be a bound parameter, so it is joined into the statement and must be a
  // fixed name from this code; the company is bound.
  return templateDb.Store().OpenRows({"select * from " + table + " where CompCode = ?", {CDbValue::Text(company)}});
}

void CopyChartOfAccounts(CAccountSetDb& set, CAccountSetDb& templateDb, int32_t secondLevelLength) {
  auto rows = RowsOfCompany(templateDb, "Account", kInitCompany);
  CAccountRec account;
  for (; !rows->IsEOF(); rows->MoveNext()) {
    // One record serves all rows, so each row is loaded before its code, company, class and grade
    // are replaced.
    rows->Load(account, CAccountRec::Layout());
    InitAccountCode code = WidenAccountCode(account.AccountCode, secondLevelLength);
    account.AccountCode = code.code;
    account.CompCode = kInitCompany;
    account.CClass = code.cclass;
    account.Grade = code.grade;
    SaveIfItFits(set, account);
  }
}

void CreateVoucherTypes(CAccountSetDb& set) {
  const char* const kTypes[][2] = {{"付", "付款凭证"}, {"转", "转账凭证"}, {"收", "收款凭证"}, {"记", "记账凭证"}};
  CACVoucherTypeRec type;
  type.CompCode = kInitCompany;
  for (const auto& [code, name] : kTypes) {
    type.ACVType = code;
    type.ACVName = name;
    SaveIfItFits(set, type);
  }
}

void CopyCheckItems(CAccountSetDb& set, CAccountSetDb& templateDb) {
  auto rows = RowsOfCompany(templateDb, "ACCheck", kCheckItemCompany);
  CACCheckRec item;
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(item, CACCheckRec::Layout());
    item.CompCode = kInitCompany;
    SaveIfItFits(set, item);
  }
}

}  // namespace

std::string CompanyNameRefusal(std::string_view name) {
  return WidthRefusal(name, CCompanyRec::Layout(), "CompName", "公司名称");
}

std::string CheckStep1(InitStep1Entries& entries) {
  // Trimming comes before the checks for empty entries, so a password of blanks alone is refused
  // as missing, and WriteStep1 later stores exactly the text that was checked.
  entries.adminId = gbk::UpperAscii(Trimmed(entries.adminId));
  entries.password = Trimmed(entries.password);
  entries.confirmation = Trimmed(entries.confirmation);
  if (entries.adminId.empty()) return "管理员用户名必填";
  if (entries.password.empty()) return "管理员密码必填";
  if (entries.confirmation != entries.password) return "管理员密码确认失败";
  const RecordLayout& user = CUserInfoRec::Layout();
  // All the refusals are worked out first, and the first that is not empty is returned, so the
  // order of this list decides which message the user sees.
  for (std::string refusal :
       {CompanyNameRefusal(entries.companyName), WidthRefusal(entries.adminId, user, "userid", "管理员用户名"),
        WidthRefusal(entries.adminName, user, "username", "管理员姓名"),
        WidthRefusal(entries.password, user, "userpassword", "管理员密码"),
        LoginPartRefusal(entries.adminId, "管理员用户名"), LoginPartRefusal(entries.password, "管理员密码")}) {
    if (!refusal.empty()) return refusal;
  }
  return "";
}

void WriteStep1(CAccountSetDb& set, const InitStep1Entries& entries) {
  InOneTransaction(set, [&] {
    // The tables are emptied inside the same transaction as the new rows, and before them: done
    // later, it would delete the rows just saved.
    DeleteAllTables(set);
    CCompanyRec company;
    company.CompCode = kInitCompany;
    company.CompName = entries.companyName;
    SaveWhole(set, company);
    CUserInfoRec admin;
    admin.userid = entries.adminId;
    admin.CompCode = kInitCompany;
    admin.username = entries.adminName;
    admin.status = "正常";
    admin.userright = "一级";
    admin.userpassword = entries.password;
    SaveWhole(set, admin);
    CGlobalConfigRec mark = InitialisedMark();
    SaveWhole(set, mark);
  });
}

InitStep2Entries Step2Defaults() {
  InitStep2Entries entries;
  const std::string today = TodayIso();  // "%Y-%m-%d"
  // From "2024-03-05" the first four characters give the year "2024" and the two from offset 5
  // give the period "03".
  entries.year = today.substr(0, 4);
  entries.period = today.substr(5, 2);
  return entries;
}

std::string CheckStep2(InitStep2Entries& entries) {
  // The period is checked first, and a refusal returns at once, leaving the year and the
  // additional code untrimmed.
  entries.period = Trimmed(entries.period);
  int32_t period = ParseLeadingInt(entries.period);
  if (period < 1 || period > 12) return "会计期间不正确";
  entries.year = Trimmed(entries.year);
  int32_t year = ParseLeadingInt(entries.year);
  if (year < 2000 || year > 3010) return "会计年份不正确";
  entries.extraCode = Trimmed(entries.extraCode);
  // The limit counts bytes, not characters.
  if (entries.extraCode.size() > 2) return "附加码长度不能超过二";
  return "";
}

// With only the month box off, the first text ends in 'SXDD' + '05' + '31' + '000001' and the
// second in 'SXDD0531000001'. The additional code is not shown in either.
std::array<std::string, 2> NumberRuleExamples(const InitStep2Entries& entries) {
  std::string example = "例如：有编号 'SXDD'";
  std::string full = "完整表示为  'SXDD";
  const std::pair<const std::string*, const char*> parts[] = {
      {&entries.yearInNumber, "05"}, {&entries.monthInNumber, "12"}, {&entries.dayInNumber, "31"}};
  for (const auto& [box, part] : parts) {
    if (*box != "Y") continue;
    example += std::string(" + '") + part + "'";
    full += part;
  }
  return {example + " + '000001'", full + "000001'"};
}

int32_t SecondLevelLength(const InitStep2Entries& entries) { return ParseLeadingInt(entries.lengths[1]); }

// Opens no transaction itself, so a caller that wants all or nothing wraps it as WriteStep2 does.
// For year "2024" and period "3", "initial" becomes "202403" while "period" stays "3".
void WriteAccountingStart(CAccountSetDb& set, const std::string& yearText, const std::string& periodText) {
  const int32_t year = ParseLeadingInt(yearText);
  const int32_t startPeriod = ParseLeadingInt(periodText);
  // Each row is taken by value because the elements of the braced list are const and SaveIfItFits
  // needs a row it may change.
  for (CGlobalConfigRec row :
       {Setting("account", "status", "1"), Setting("account", "initial", yearText + TwoDigits(startPeriod)),
        Setting("account", "year", yearText), Setting("account", "period", periodText)}) {
    SaveIfItFits(set, row);
  }
  for (int32_t month = 1; month <= 12; ++month) {
    CPeriodRec period = PeriodOfMonth(year, month, startPeriod);
    SaveIfItFits(set, period);
  }
}

void WriteStep2(CAccountSetDb& set, const InitStep2Entries& entries) {
  InOneTransaction(set, [&] {
    WriteAccountingStart(set, entries.year, entries.period);
    // The lengths are joined with commas, the first without one in front: the default entries give
    // "4,3,2,2,2,2". The number of levels goes into tt of the same row.
    std::string lengths = entries.lengths[0];
    for (std::size_t level = 1; level < entries.lengths.size(); ++level) lengths += "," + entries.lengths[level];
    CGlobalConfigRec structure = Setting("AccountLength", "Length", lengths);
    structure.tt = entries.levels;
    SaveIfItFits(set, structure);
    CGenericDefineRec rule;
    rule.DefineCode = "VCode Set";
    rule.DefineType = "rule";
    rule.CompCode = kInitCompany;
    // The three boxes come first, one letter each, then the additional code: year and day on,
    // month off and code "AB" give "YNYAB".
    rule.DefineName = entries.yearInNumber + entries.monthInNumber + entries.dayInNumber + entries.extraCode;
    SaveIfItFits(set, rule);
  });
}

int32_t DaysInMonth(int32_t year, int32_t month) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 0;
  }
}

InitAccountCode WidenAccountCode(std::string_view templateCode, int32_t secondLevelLength) {
  std::string head = SafeMid(templateCode, 0, kFirstLevelLength);
  std::string tail = SafeMidFrom(templateCode, kFirstLevelLength);
  // A code is never wider than its column, so a length beyond that width
  // widens to a code that the save refuses all the same, without filling
  // memory with zeros first.
  const int32_t width = std::min(secondLevelLength, ColumnWidth(CAccountRec::Layout(), "AccountCode"));
  // With length 3, "100201" splits into "1002" and "01" and becomes "1002001". An empty tail is
  // left alone, or the first-level code "1002" would turn into "1002000". A tail already long
  // enough is kept whole, and the size test also keeps the subtraction below from going under
  // zero.
  if (!tail.empty() && static_cast<int32_t>(tail.size()) < width) {
    tail.insert(0, static_cast<std::size_t>(width) - tail.size(), '0');
  }
  InitAccountCode result;
  result.code = head + tail;
  result.cclass = SafeMid(templateCode, 0, 1);
  result.grade = tail.empty() ? 1 : 2;
  return result;
}

void WriteStep3(CAccountSetDb& set, CAccountSetDb& templateDb, int32_t secondLevelLength) {
  InOneTransaction(set, [&] {
    CGlobalConfigRec businessType = Setting("Business", "Type", kInitCompany);
    SaveIfItFits(set, businessType);
    CopyChartOfAccounts(set, templateDb, secondLevelLength);
    CreateVoucherTypes(set);
    CopyCheckItems(set, templateDb);
  });
}
