/*
 * Ties a producer class's fields to table ProducerClass, with Grade as an int32_t and EndFlag as
 * one byte.
 */
#include "records/base/CProducerClassRec.h"

const RecordLayout& CProducerClassRec::Layout() {
  using R = CProducerClassRec;
  static const RecordLayout layout("ProducerClass", {
      {&R::PCCode, "PCCode"},
      {&R::CompCode, "CompCode"},
      {&R::PCName, "PCName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
