#include "records/hr/CHRPersonDefineRec.h"

const RecordLayout& CHRPersonDefineRec::Layout() {
  using R = CHRPersonDefineRec;
  static const RecordLayout layout("HRPersonDefine", {
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sField01, "sField01"},
      {&R::sValue01, "sValue01"},
      {&R::sField02, "sField02"},
      {&R::sValue02, "sValue02"},
      {&R::sField03, "sField03"},
      {&R::sValue03, "sValue03"},
      {&R::sField04, "sField04"},
      {&R::sValue04, "sValue04"},
      {&R::sField05, "sField05"},
      {&R::sValue05, "sValue05"},
      {&R::sField06, "sField06"},
      {&R::sValue06, "sValue06"},
      {&R::sField07, "sField07"},
      {&R::sValue07, "sValue07"},
      {&R::sField08, "sField08"},
      {&R::sValue08, "sValue08"},
      {&R::sField09, "sField09"},
      {&R::sValue09, "sValue09"},
      {&R::sField10, "sField10"},
      {&R::sValue10, "sValue10"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
