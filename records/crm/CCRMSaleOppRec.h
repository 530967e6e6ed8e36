#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A sales opportunity, keyed by OppCode; its log and item lines carry the same OppCode.
// Table CRMSaleOpp, code "66".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMSaleOppRec : public CRecord<CCRMSaleOppRec> {
 public:
  static const RecordLayout& Layout();

  std::string OppCode;
  std::string CusCode;
  std::string CusName;
  std::string CusShort;
  std::string Address;
  std::string PostCode;
  std::string ContPerson;
  std::string Phone;
  std::string Fax;
  std::string BP;
  std::string CellPhone;
  std::string Email;
  std::string Web;
  std::string PersonCode;
  std::string CompCode;
  std::string DepCode;
  std::string SaleSubject;
  std::string RelatedDoc;
  std::string Memo;
  std::string BusType;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  double Total = 0;
  double Executed = 0;
  double Discount = 0;
  std::string Tmp1;
  std::string Tmp2;
  std::string updatetime;
};
