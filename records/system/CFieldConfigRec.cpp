#include "records/system/CFieldConfigRec.h"

const RecordLayout& CFieldConfigRec::Layout() {
  using R = CFieldConfigRec;
  static const RecordLayout layout("FieldConfig", {
      {&R::TableName, "TableName"},
      {&R::TableIndex, "TableIndex"},
      {&R::field, "field"},
      {&R::show, "show"},
      {&R::type, "type"},
      {&R::val, "val"},
      {&R::col, "col"},
      {&R::colsize, "colsize"},
      {&R::row, "row"},
      {&R::rowsize, "rowsize"},
      {&R::halign, "halign"},
      {&R::valign, "valign"},
      {&R::font, "font"},
      {&R::fontsize, "fontsize"},
      {&R::prop, "prop"},
      {&R::textcolor, "textcolor"},
      {&R::backcolor, "backcolor"},
      {&R::title, "title"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
