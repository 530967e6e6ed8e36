#pragma once
// The rows of the five balance tables: for one year, account and company and
// one further code (customer, department, department and check item, person or
// vendor), the opening balances and movements of the twelve periods and the
// year's sums. The tables differ only in the code columns that follow Year,
// AccountCode and CompCode in the key; each record class names them and binds
// them in Rec::OwnKey(), and binds its table through Rec::kTable.
#include <string>

#include "records/RecordPattern.h"

template <class Rec>
class AccountBalanceRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using B = AccountBalanceRecord;
    static const RecordLayout layout(Rec::kTable, JoinBindings({
        {{&B::Year, "Year"}, {&B::AccountCode, "AccountCode"}, {&B::CompCode, "CompCode"}},
        Rec::OwnKey(),
        {
            {&B::ExchName, "ExchName"},
            {&B::DrBegin1, "DrBegin1"},
            {&B::CrBegin1, "CrBegin1"},
            {&B::Dr1, "Dr1"},
            {&B::Cr1, "Cr1"},
            {&B::DrBegin2, "DrBegin2"},
            {&B::CrBegin2, "CrBegin2"},
            {&B::Dr2, "Dr2"},
            {&B::Cr2, "Cr2"},
            {&B::DrBegin3, "DrBegin3"},
            {&B::CrBegin3, "CrBegin3"},
            {&B::Dr3, "Dr3"},
            {&B::Cr3, "Cr3"},
            {&B::DrBegin4, "DrBegin4"},
            {&B::CrBegin4, "CrBegin4"},
            {&B::Dr4, "Dr4"},
            {&B::Cr4, "Cr4"},
            {&B::DrBegin5, "DrBegin5"},
            {&B::CrBegin5, "CrBegin5"},
            {&B::Dr5, "Dr5"},
            {&B::Cr5, "Cr5"},
            {&B::DrBegin6, "DrBegin6"},
            {&B::CrBegin6, "CrBegin6"},
            {&B::Dr6, "Dr6"},
            {&B::Cr6, "Cr6"},
            {&B::DrBegin7, "DrBegin7"},
            {&B::CrBegin7, "CrBegin7"},
            {&B::Dr7, "Dr7"},
            {&B::Cr7, "Cr7"},
            {&B::DrBegin8, "DrBegin8"},
            {&B::CrBegin8, "CrBegin8"},
            {&B::Dr8, "Dr8"},
            {&B::Cr8, "Cr8"},
            {&B::DrBegin9, "DrBegin9"},
            {&B::CrBegin9, "CrBegin9"},
            {&B::Dr9, "Dr9"},
            {&B::Cr9, "Cr9"},
            {&B::DrBegin10, "DrBegin10"},
            {&B::CrBegin10, "CrBegin10"},
            {&B::Dr10, "Dr10"},
            {&B::Cr10, "Cr10"},
            {&B::DrBegin11, "DrBegin11"},
            {&B::CrBegin11, "CrBegin11"},
            {&B::Dr11, "Dr11"},
            {&B::Cr11, "Cr11"},
            {&B::DrBegin12, "DrBegin12"},
            {&B::CrBegin12, "CrBegin12"},
            {&B::Dr12, "Dr12"},
            {&B::Cr12, "Cr12"},
            {&B::DrSum, "DrSum"},
            {&B::CrSum, "CrSum"},
            {&B::DrInitial, "DrInitial"},
            {&B::CrInitial, "CrInitial"},
            {&B::DrYearSum, "DrYearSum"},
            {&B::CrYearSum, "CrYearSum"},
            {&B::Memo, "Memo"},
            {&B::updatetime, "updatetime"},
        },
    }));
    return layout;
  }

  std::string Year;  // a text, as "2026"
  std::string AccountCode;
  std::string CompCode;
  std::string ExchName;
  double DrBegin1 = 0;
  double CrBegin1 = 0;
  double Dr1 = 0;
  double Cr1 = 0;
  double DrBegin2 = 0;
  double CrBegin2 = 0;
  double Dr2 = 0;
  double Cr2 = 0;
  double DrBegin3 = 0;
  double CrBegin3 = 0;
  double Dr3 = 0;
  double Cr3 = 0;
  double DrBegin4 = 0;
  double CrBegin4 = 0;
  double Dr4 = 0;
  double Cr4 = 0;
  double DrBegin5 = 0;
  double CrBegin5 = 0;
  double Dr5 = 0;
  double Cr5 = 0;
  double DrBegin6 = 0;
  double CrBegin6 = 0;
  double Dr6 = 0;
  double Cr6 = 0;
  double DrBegin7 = 0;
  double CrBegin7 = 0;
  double Dr7 = 0;
  double Cr7 = 0;
  double DrBegin8 = 0;
  double CrBegin8 = 0;
  double Dr8 = 0;
  double Cr8 = 0;
  double DrBegin9 = 0;
  double CrBegin9 = 0;
  double Dr9 = 0;
  double Cr9 = 0;
  double DrBegin10 = 0;
  double CrBegin10 = 0;
  double Dr10 = 0;
  double Cr10 = 0;
  double DrBegin11 = 0;
  double CrBegin11 = 0;
  double Dr11 = 0;
  double Cr11 = 0;
  double DrBegin12 = 0;
  double CrBegin12 = 0;
  double Dr12 = 0;
  double Cr12 = 0;
  double DrSum = 0;
  double CrSum = 0;
  double DrInitial = 0;
  double CrInitial = 0;
  double DrYearSum = 0;
  double CrYearSum = 0;
  std::string Memo;
  std::string updatetime;

 protected:
  // Only as the base of its record classes.
  AccountBalanceRecord() = default;
};
