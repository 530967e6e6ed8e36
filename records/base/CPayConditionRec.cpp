/*
 * Ties a payment condition's fields to table PayCondition; after the code, company and name come
 * CreDays and then four pairs of FaDays and FaRate, numbered 1 to 4.
 */
#include "records/base/CPayConditionRec.h"

const RecordLayout& CPayConditionRec::Layout() {
  using R = CPayConditionRec;
  static const RecordLayout layout("PayCondition", {
      {&R::PayCode, "PayCode"},
      {&R::CompCode, "CompCode"},
      {&R::PayName, "PayName"},
      {&R::CreDays, "CreDays"},
      {&R::FaDays1, "FaDays1"},
      {&R::FaRate1, "FaRate1"},
      {&R::FaDays2, "FaDays2"},
      {&R::FaRate2, "FaRate2"},
      {&R::FaDays3, "FaDays3"},
      {&R::FaRate3, "FaRate3"},
      {&R::FaDays4, "FaDays4"},
      {&R::FaRate4, "FaRate4"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
