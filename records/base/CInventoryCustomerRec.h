#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An item-customer code (key InvCusCode, CompCode).
// Table InventoryCustomer, code "12B".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CInventoryCustomerRec : public CRecord<CInventoryCustomerRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCusCode;
  std::string CompCode;
  std::string InvCusName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
