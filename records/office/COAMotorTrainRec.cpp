#include "records/office/COAMotorTrainRec.h"

const RecordLayout& COAMotorTrainRec::Layout() {
  using R = COAMotorTrainRec;
  static const RecordLayout layout("OAMotorTrain", {
      {&R::IDKey, "IDKey"},
      {&R::MotorUnitCode, "MotorUnitCode"},
      {&R::BeginDate, "BeginDate"},
      {&R::EndDate, "EndDate"},
      {&R::Content, "Content"},
      {&R::FeedBack, "FeedBack"},
      {&R::DriverList1, "DriverList1"},
      {&R::DriverList2, "DriverList2"},
      {&R::Memo, "Memo"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
