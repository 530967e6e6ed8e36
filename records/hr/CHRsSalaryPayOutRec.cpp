#include "records/hr/CHRsSalaryPayOutRec.h"

const RecordLayout& CHRsSalaryPayOutRec::Layout() {
  using R = CHRsSalaryPayOutRec;
  static const RecordLayout layout("HRsSalaryPayOut", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::PersonName, "PersonName"},
      {&R::sPayDate, "sPayDate"},
      {&R::sSalaryDate, "sSalaryDate"},
      {&R::sBeginDate, "sBeginDate"},
      {&R::sEndDate, "sEndDate"},
      {&R::sReceiver, "sReceiver"},
      {&R::sTotal, "sTotal"},
      {&R::sRemark, "sRemark"},
      {&R::sPayer, "sPayer"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
