#include "records/office/COAMotorRepairRec.h"

const RecordLayout& COAMotorRepairRec::Layout() {
  using R = COAMotorRepairRec;
  static const RecordLayout layout("OAMotorRepair", {
      {&R::IDKey, "IDKey"},
      {&R::MotorCode, "MotorCode"},
      {&R::DriverCode, "DriverCode"},
      {&R::RepairDate, "RepairDate"},
      {&R::FinishDate, "FinishDate"},
      {&R::RepairPlace, "RepairPlace"},
      {&R::Distance, "Distance"},
      {&R::RepairItem, "RepairItem"},
      {&R::ReplaceMaterial, "ReplaceMaterial"},
      {&R::ToPerson, "ToPerson"},
      {&R::BackPerson, "BackPerson"},
      {&R::LaborFee, "LaborFee"},
      {&R::MaterialFee, "MaterialFee"},
      {&R::BackupMaterial, "BackupMaterial"},
      {&R::BackupMaterialCost, "BackupMaterialCost"},
      {&R::Status, "Status"},
      {&R::Memo, "Memo"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
