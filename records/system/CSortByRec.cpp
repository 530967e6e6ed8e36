#include "records/system/CSortByRec.h"

const RecordLayout& CSortByRec::Layout() {
  using R = CSortByRec;
  static const RecordLayout layout("SortBy", {
      {&R::key1, "key1"},
      {&R::num1, "num1"},
      {&R::key2, "key2"},
      {&R::num2, "num2"},
      {&R::key3, "key3"},
      {&R::num3, "num3"},
      {&R::content1, "content1"},
      {&R::content2, "content2"},
      {&R::content3, "content3"},
      {&R::content4, "content4"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
