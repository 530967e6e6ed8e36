#include "records/hr/CHRTrainRec.h"

const RecordLayout& CHRTrainRec::Layout() {
  using R = CHRTrainRec;
  static const RecordLayout layout("HRTrain", {
      {&R::TrainCode, "TrainCode"},
      {&R::sTrainTitle, "sTrainTitle"},
      {&R::sTrainContent, "sTrainContent"},
      {&R::sBeginDate, "sBeginDate"},
      {&R::sEndDate, "sEndDate"},
      {&R::sMoney, "sMoney"},
      {&R::sTrainer, "sTrainer"},
      {&R::sResult, "sResult"},
      {&R::sMemo, "sMemo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
