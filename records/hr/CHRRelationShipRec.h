#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A related person of a person.
// Table HRRelationShip, code "232".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRRelationShipRec : public CRecord<CHRRelationShipRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  std::string sRName;
  std::string sRelationShip;
  std::string sRWorkCorp;
  std::string sRTitle;
  std::string sRDept;
  std::string sRPhone;
  std::string sRPolity;
  std::string sRMemo;
  std::string updatetime;
};
