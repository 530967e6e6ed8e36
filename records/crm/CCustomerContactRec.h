#pragma once
// A contact person of a customer. Table CustomerContact, code "304".
#include <string>
#include <vector>

#include "records/crm/ContactPersonRecord.h"

class CCustomerContactRec : public ContactPersonRecord<CCustomerContactRec> {
 public:
  static constexpr const char* kTable = "CustomerContact";
  static std::vector<ColumnBinding> OwnPartner() { return {{&CCustomerContactRec::CusCode, "CusCode"}}; }

  std::string CusCode;
};
