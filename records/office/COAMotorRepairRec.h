#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A repair of a vehicle.
// Table OAMotorRepair, code "144".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorRepairRec : public CRecord<COAMotorRepairRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MotorCode;
  std::string DriverCode;
  std::string RepairDate;
  std::string FinishDate;
  std::string RepairPlace;
  double Distance = 0;
  std::string RepairItem;
  std::string ReplaceMaterial;
  std::string ToPerson;
  std::string BackPerson;
  double LaborFee = 0;
  double MaterialFee = 0;
  std::string BackupMaterial;
  double BackupMaterialCost = 0;
  std::string Status;
  std::string Memo;
  std::string CompCode;
  std::string updatetime;
};
