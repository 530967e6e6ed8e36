#include "records/sales/CExportDeclaresRec.h"

const RecordLayout& CExportDeclaresRec::Layout() {
  using R = CExportDeclaresRec;
  static const RecordLayout layout("ExportDeclares", {
      {&R::IDKey, "IDKey"},
      {&R::EDCode, "EDCode"},
      {&R::Project, "Project"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::Price, "Price"},
      {&R::Destination, "Destination"},
      {&R::ExchName, "ExchName"},
      {&R::Tax, "Tax"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
