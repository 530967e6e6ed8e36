#pragma once
// A warehouse of a company (key WhCode, CompCode). Table Warehouse, code "41".
#include <string>

#include "records/RecordPattern.h"

class CWarehouseRec : public CRecord<CWarehouseRec> {
 public:
  // No SeekKey: the table cache keeps no indexed recordset for this table.
  static constexpr bool kHasSeekKey = false;

  static const RecordLayout& Layout();

  std::string WhCode;
  std::string CompCode;
  std::string WhName;
  std::string DepCode;
  std::string Address;
  std::string Phone;
  std::string PersonCode;
  std::string ValueStyle;
  unsigned char Pos = 0;
  double FundQuota = 0;
  std::string Memo;
  std::string updatetime;
};
