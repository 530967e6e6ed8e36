#include "records/office/COAMotorRec.h"

const RecordLayout& COAMotorRec::Layout() {
  using R = COAMotorRec;
  static const RecordLayout layout("OAMotor", {
      {&R::MotorCode, "MotorCode"},
      {&R::CompCode, "CompCode"},
      {&R::MotorName, "MotorName"},
      {&R::MoterUnitCode, "MoterUnitCode"},
      {&R::StartDate, "StartDate"},
      {&R::Model, "Model"},
      {&R::Type, "Type"},
      {&R::Prop, "Prop"},
      {&R::Status, "Status"},
      {&R::Address, "Address"},
      {&R::DriverCode, "DriverCode"},
      {&R::YearCheckDate, "YearCheckDate"},
      {&R::YearCheckFee, "YearCheckFee"},
      {&R::InsuranceDate, "InsuranceDate"},
      {&R::InsuranceFee, "InsuranceFee"},
      {&R::RoadFeeDate, "RoadFeeDate"},
      {&R::RoadFee, "RoadFee"},
      {&R::OtherFeeDate, "OtherFeeDate"},
      {&R::OtherFee, "OtherFee"},
      {&R::Memo, "Memo"},
      {&R::PersonCode, "PersonCode"},
      {&R::DepCode, "DepCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
