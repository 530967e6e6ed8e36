#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A customer of a company, with the receivable, points and last-dispatch figures that the posting rules keep
// (key CusCode, CompCode).
// Table Customer, code "05".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCustomerRec : public CRecord<CCustomerRec> {
 public:
  static const RecordLayout& Layout();

  std::string CusCode;
  std::string CompCode;
  std::string CusName;
  std::string CusShort;
  std::string CCCode;
  std::string DistCode;
  std::string TradeCode;
  std::string Address;
  std::string PostCode;
  std::string RegCode;
  std::string Bank;
  std::string Account;
  std::string DevDate;
  std::string LegelPerson;
  std::string cuspassword;
  std::string Email;
  std::string Web;
  std::string ContactPerson;
  std::string Phone;
  std::string Fax;
  std::string BP;
  std::string BusPerson;
  std::string CellPhone;
  double DisRate = 0;
  std::string CreGrade;
  double CreLine = 0;
  std::string CreDate;
  std::string PayCode;
  std::string OutAddress;
  std::string OutType;
  std::string HeadCode;
  std::string WhCode;
  std::string DepCode;
  double ARMoney = 0;
  std::string LastDate;
  double LastMoney = 0;
  std::string LRDate;
  double LRMoney = 0;
  std::string Products;
  std::string StartDate;
  std::string EndDate;
  int32_t Frequency = 0;
  std::string Maker;
  std::string Changer;
  std::string Memo;
  std::string updatetime;
};
