#pragma once
// The initialisation of an account set, in three steps, without the dialogs
// that ask for its entries (shell/commands/InitWizard.cpp): each step checks
// its entries as its dialog's OK does, and writes its rows into the set in one
// transaction of its own, so that a step either lands whole or not at all.
//  1. empties every table, then writes the company, the administrator and the
//     mark of an initialised set;
//  2. writes the accounting status, year and start period, the twelve
//     periods of the year, the account-code structure and the voucher-number
//     rule;
//  3. writes the business type, copies the template's chart of accounts of
//     company "001" (second-level codes widened) and its check items of
//     company "INSIDESP", and writes the four voucher types.
// Every row belongs to company "001". Database errors raise CDbError.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CAccountSetDb;

inline constexpr char kInitCompany[] = "001";

struct InitStep1Entries {
  std::string companyName;
  std::string adminId;
  std::string adminName;
  std::string password;
  std::string confirmation;
};

// The refusal of OK in the step-1 dialog, or "" when the entries pass. As
// OK does, it trims the user id, the password and the confirmation and turns
// the user id's letters into capitals. Entries wider than their columns are
// refused too: a set is never marked initialised without its administrator.
// So is a user id or password that holds a ".", which no login could carry.
std::string CheckStep1(InitStep1Entries& entries);

// The refusal of a company name wider than its column, or "".
std::string CompanyNameRefusal(std::string_view name);

// Empties the set and writes its company, administrator and mark.
void WriteStep1(CAccountSetDb& set, const InitStep1Entries& entries);

struct InitStep2Entries {
  std::string year;    // "%Y" of today when the dialog opens
  std::string period;  // today's month as two digits
  std::string levels = "6";
  std::array<std::string, 6> lengths = {"4", "3", "2", "2", "2", "2"};
  std::string yearInNumber = "Y";  // check boxes: "Y" or "N"
  std::string monthInNumber = "Y";
  std::string dayInNumber = "Y";
  std::string extraCode;
};

// The two example texts of the voucher-number rule, with the parts of the
// boxes that are on, as the step-2 dialog redraws them after a click on a box.
std::array<std::string, 2> NumberRuleExamples(const InitStep2Entries& entries);

// Entries with today's year and month.
InitStep2Entries Step2Defaults();
// The refusal of OK in the step-2 dialog, or ""; trims the period, the year
// and the additional code as OK does.
std::string CheckStep2(InitStep2Entries& entries);
// The accounting start of a year: the settings "status" ("1"), "initial"
// (the year text and the start period as two digits), "year" and "period"
// (as typed), and the twelve periods of the year, those before the start
// period closed (status 2). Rows too wide for their columns are skipped.
void WriteAccountingStart(CAccountSetDb& set, const std::string& yearText, const std::string& periodText);
// Writes the rows of step 2.
void WriteStep2(CAccountSetDb& set, const InitStep2Entries& entries);
// The length of second-level account codes that step 3 widens to.
int32_t SecondLevelLength(const InitStep2Entries& entries);

// The days of a month: every year divisible by 4 has a 29th of February;
// 0 for a month outside 1 to 12.
int32_t DaysInMonth(int32_t year, int32_t month);

// A template account code as the set gets it: the bytes after the fourth
// (the second-level part), when there are fewer than secondLevelLength of
// them, are filled with "0" on the left up to that length; the class is the
// code's first byte, the grade 1 for a code of four bytes or fewer, else 2.
struct InitAccountCode {
  std::string code;
  std::string cclass;
  int32_t grade = 1;
};
InitAccountCode WidenAccountCode(std::string_view templateCode, int32_t secondLevelLength);

// Writes the rows of step 3, reading the chart and the check items from the
// template. A copied row too wide for its columns is skipped.
void WriteStep3(CAccountSetDb& set, CAccountSetDb& templateDb, int32_t secondLevelLength);
