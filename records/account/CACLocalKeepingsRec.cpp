#include "records/account/CACLocalKeepingsRec.h"

const RecordLayout& CACLocalKeepingsRec::Layout() {
  using R = CACLocalKeepingsRec;
  static const RecordLayout layout("ACLocalKeepings", {
      {&R::IDKey, "IDKey"},
      {&R::ALKCode, "ALKCode"},
      {&R::Description, "Description"},
      {&R::LocalCode, "LocalCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::Dr, "Dr"},
      {&R::Cr, "Cr"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
