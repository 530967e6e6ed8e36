#include "records/hr/CHREmplyTrainRec.h"

const RecordLayout& CHREmplyTrainRec::Layout() {
  using R = CHREmplyTrainRec;
  static const RecordLayout layout("HREmplyTrain", {
      {&R::TrainCode, "TrainCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sTrainTitle, "sTrainTitle"},
      {&R::sTrainContent, "sTrainContent"},
      {&R::sBeginDate, "sBeginDate"},
      {&R::sEndDate, "sEndDate"},
      {&R::sMoney, "sMoney"},
      {&R::sTrainer, "sTrainer"},
      {&R::sResult, "sResult"},
      {&R::sPersonMemo, "sPersonMemo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
