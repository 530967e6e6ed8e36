#pragma once
// A contact person of a vendor. Table VendorContact, code "305".
#include <string>
#include <vector>

#include "records/crm/ContactPersonRecord.h"

class CVendorContactRec : public ContactPersonRecord<CVendorContactRec> {
 public:
  static constexpr const char* kTable = "VendorContact";
  static std::vector<ColumnBinding> OwnPartner() { return {{&CVendorContactRec::VenCode, "VenCode"}}; }

  std::string VenCode;
};
