#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The columns that the tables ACSum, ACSumCheck, ACSumCustomer, ACSumDept, ACSumDeptCheck, ACSumPerson,
// ACSumVendor share, as the base of their record classes, so that code serves all of them through
// AccountBalanceRecord<Rec>; each class adds the columns of its own table.
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

template <class Rec>
class AccountBalanceRecord : public CRecord<Rec> {
 public:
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
